#include "declaration/Frm917Layout.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "declaration/Frm917LayoutNodes.h"
#include "engine/Casillas.h"
#include "engine/NombresControles.h"
#include "platform/family/DataControl.h"
#include "platform/family/Montos.h"
#include "platform/family/ZEVFormaDePago.h"
#include "platform/forms/Design.h"
#include "platform/forms/Grid.h"
#include "runtime/Errors.h"

namespace zev::declaration {

namespace {

using namespace layout917;
using namespace forms::design;

constexpr std::uint32_t kWhite = forms::colors::White;
constexpr std::uint32_t kCyan = forms::colors::Cyan;
constexpr std::uint32_t kWindow = forms::colors::WindowBackground;
constexpr std::uint32_t kScrollBar = 0x80000000;

// ---- the entry boxes' design states ------------------------------------------------------

struct BoxState {
  std::uint32_t back = kWhite;
  bool locked = false;
  bool enabled = true;
  bool visible = true;
  int maxLength = 0;
  Align alignment = Align::Right;
  const char* shownFormat = nullptr;  // the trial balance's sums, kept bare, show as amounts
};

struct BoxDesign {
  Diseno design;
  BoxState state;
};

constexpr BoxDesign kBoxDesigns[] = {
    {Diseno::Abierta, {.back = kWhite}},
    {Diseno::AbiertaVentana, {.back = kWindow}},
    {Diseno::Calculada, {.back = kButtonFace, .locked = true}},
    {Diseno::AnexoBloqueada, {.back = kCyan, .locked = true}},
    {Diseno::AnexoAbierta, {.back = kCyan}},
    {Diseno::ItfCalculada, {.back = kScrollBar, .locked = true}},
    {Diseno::ItfDigitada, {.back = kScrollBar, .enabled = false}},
    {Diseno::Cerrada15, {.back = kButtonFace, .enabled = false, .maxLength = 15}},
    {Diseno::CerradaAnexo15, {.back = kButtonFace, .locked = true, .enabled = false, .maxLength = 15}},
    {Diseno::Cerrada, {.back = kButtonFace, .enabled = false}},
    {Diseno::Cerrada13, {.back = kButtonFace, .enabled = false, .maxLength = 13}},
    {Diseno::Cerrada10, {.back = kButtonFace, .enabled = false, .maxLength = 10}},
    {Diseno::Cerrada2, {.back = kButtonFace, .enabled = false, .maxLength = 2}},
    {Diseno::Cerrada12, {.back = kButtonFace, .enabled = false, .maxLength = 12, .shownFormat = family::kPlano}},
    {Diseno::UsoDeSaldo, {.back = kButtonFace, .maxLength = 1, .alignment = Align::Center}},
    {Diseno::Oculta, {.back = kWhite, .visible = false}},
    {Diseno::OcultaCerrada, {.back = kWhite, .enabled = false, .visible = false}},
    {Diseno::OcultaBarra, {.back = kScrollBar, .enabled = false, .visible = false}},
    {Diseno::FueraDeVista, {.back = kWindow, .maxLength = 30, .alignment = Align::Left}},
};

const BoxState& StateOf(int box) {
  for (const auto& design : kBoxDesigns)
    if (design.design == CasillaDe(box).diseno) return design.state;
  throw rt::RuntimeError(rt::err::InvalidCall, "Casilla sin estado de diseño: " + std::to_string(box));
}

// ---- the control tree ----------------------------------------------------------------------

constexpr const char* kBoxNumber = ctl::lblCasilla;
constexpr const char* kBoxText = ctl::lblTextoCasilla;

// The help line is written small, in a serif face.
constexpr forms::FontSpec kAyuda{.name = "MS Serif", .size = 6.75};

// Where the payment control goes in the debt frame, under its boxes.
constexpr int kPagoMargen = 60;
constexpr int kPagoTop = 3240;
constexpr int kPagoAlto = 1980;

// The main tabs first, then their pages, then the foot of the form.
constexpr Node kMainTabs[] = {
    Tabs(kForm, ctl::SSTab1,
         "&Identificación|  Estados  &Financieros| Impuest&o a  la  Renta|Créd. contra Imp. &Renta|"
         "Determinac. de la De&uda|Información C&omplement.|Imp. Transac. Financieras",
         7)
        .At(60, 60, 9495, 5820),
};

// The help line and the commands at the foot of the form.
constexpr Node kFoot[] = {
    Field(kForm, ctl::TxtAyuda, 0, Align::Left, 0).At(80, 5940, 5580, 195).Colour(kButtonFace).Face(kAyuda).NoTabStop().Borderless(),
    Field(kForm, ctl::TxtAyuda1, 0, Align::Left, 0).At(80, 6180, 5640, 195).Colour(kButtonFace).Face(kAyuda).NoTabStop().Borderless(),
    Button(kForm, ctl::CmdValidar, "&Validar").At(5790, 5955, 1215, 375),
    Button(kForm, ctl::CmdCancelar, "&Salir").At(7065, 5955, 1215, 375),
    Button(kForm, ctl::CmdGrabar, "&Grabar").At(8340, 5955, 1215, 375),
    // Holds the representative's document type last chosen; never shown.
    Text(kForm, ctl::lblocul, -1, ctl::lblocul).At(0, 0, 0, 0).Hidden(),
};

// ---- the entry boxes spread out --------------------------------------------------------------

// Box numbers show with three digits, as the declaration's rows carry them.
std::string BoxNumber(int box) {
  std::string digits = std::to_string(box);
  return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// A box's number takes its three digits and a margin, leaving the rest of the row to its text.
constexpr int kNumberWidth = 420;

// The width of an entry box: its length limit's digits, or a whole amount.
int BoxWidth(const BoxState& state) { return state.maxLength > 0 ? std::max(300, state.maxLength * 90 + 150) : 1500; }

// The tree with its runs of entry boxes: each box in its design state, after its text (or the
// room of one) and its number. A box on a row of its own without a text of its node's shows its
// description; one beside another control is named by what stands before it.
class Frm917Spread : public forms::Spread {
 public:
  // The boxes shown with their number only, and the words a screen reader names each by.
  std::vector<std::pair<int, std::string>> spokenNames;

 protected:
  void Run(const Node& n) override {
    for (int box = n.index; box <= n.last; ++box) AddBox(n, box);
  }

 private:
  static const char* TextOf(const Node& n, int box) {
    if (n.caption) return *n.caption ? n.caption : nullptr;
    return n.flow == Flow::Row && n.numbered ? CasillaDe(box).descripcion : nullptr;
  }

  // The words that describe `box`: its own, else those of the box it stands beside on its
  // row (an ITF amount beside its income-tax one).
  std::string Described(const Node& n, int box) const {
    const auto words = [](int b) -> std::string {
      const char* d = CasillaDe(b).descripcion;
      return d ? d : TextoImpreso(b);
    };
    if (std::string own = words(box); !own.empty()) return own;
    if (n.flow != Flow::Beside || items.empty()) return {};
    const forms::ControlSpec& before = items.back().spec;
    const bool besideABox = before.kind == Kind::TextBox && before.name && std::string_view(before.name) == kBox;
    return besideABox ? words(before.index) : std::string();
  }

  void AddBox(const Node& n, int box) {
    const BoxState& state = StateOf(box);
    if (n.numbered && !TextOf(n, box))
      if (std::string words = Described(n, box); !words.empty())
        spokenNames.emplace_back(box, words + " " + BoxNumber(box));
    Item entry = Of(n);
    entry.spec.index = box;
    entry.spec.caption = nullptr;
    entry.spec.maxLength = state.maxLength;
    entry.spec.alignment = state.alignment;
    entry.spec.visible = state.visible;
    entry.spec.enabled = state.enabled;
    entry.spec.locked = state.locked;
    entry.spec.shownFormat = state.shownFormat;
    entry.back = state.back;
    if (n.flow == Flow::Fixed) {
      items.push_back(entry);
      return;
    }
    Flow next = n.flow;
    const auto label = [&](const char* name, const char* caption, int width) {
      Item l = Of(n);
      l.spec = {.kind = Kind::Label, .name = name, .index = box, .container = n.in.name,
                .containerIndex = n.in.index, .tab = n.in.tab, .width = width, .caption = caption,
                .visible = state.visible};
      l.flow = next;
      l.back = kKindColour;
      l.chosen = -1;
      l.lines = 0;
      next = Flow::Beside;
      return l;
    };
    if (const char* text = TextOf(n, box)) {
      Item described = label(kBoxText, text, n.width);
      described.lines = n.lines;
      items.push_back(described);
    } else if (n.flow == Flow::Row) {
      Item room = label("", nullptr, n.width);
      room.spacer = true;
      items.push_back(room);
    }
    if (n.numbered) items.push_back(label(kBoxNumber, Keep(BoxNumber(box)), kNumberWidth));
    entry.flow = next;
    entry.spec.width = BoxWidth(state);
    items.push_back(entry);
  }
};

}  // namespace

void BuildFrm917Controls(forms::Form& form) {
  Frm917Spread spread;
  for (const std::span<const Node> part : {std::span<const Node>(kMainTabs), IdentificationTree(), DeterminationTree(),
                                          ComplementaryTree(), std::span<const Node>(kFoot)})
    spread.Add(part);
  forms::Place(spread.items);
  form.Provide(forms::Kind::DataControl, family::DataControl::Make);
  forms::Build(form, spread.items, GridSpecs());
  for (const auto& [box, words] : spread.spokenNames) form.Find(kBox, box)->SetAccessibleName(words);
  // The family's payment control, in the room the debt boxes leave at the foot of their tab.
  auto& deuda = *form.Find(ctl::frame1, 4);
  form.Add<family::ZEVFormaDePago>(ctl::FormaDePagoZEV1, -1, &deuda)
      .Coloca(kPagoMargen, kPagoTop, deuda.Width() - 2 * kPagoMargen, kPagoAlto);
}

}  // namespace zev::declaration
