// The declaration form's control tree counted against what the form is made of: its entry
// boxes and their design states, its tabs, frames, option pairs, lists and grids, and a
// layout in which nothing that shows covers anything else.
#include <gtest/gtest.h>

#include "engine/Casillas.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "declaration/Frm917Layout.h"
#include "platform/family/DataControl.h"
#include "platform/forms/Grid.h"
#include "platform/forms/ScriptedDesktop.h"
#include "runtime/Text.h"

namespace zev::declaration {
namespace {

using forms::Align;
using forms::Control;
using forms::Kind;

// Background colours of the design table, compared exactly against BackColor() in the box, list,
// field and help-line tests. Changing one value here moves every box of that colour into a
// different state line of the counting test.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kWindow = 0x80000005;
constexpr std::uint32_t kFace = 0x8000000F;
constexpr std::uint32_t kCyan = 0xFFFF00;
constexpr std::uint32_t kScrollBar = 0x80000000;

// Each test gets its own fixture, so every test starts from a freshly built form and never sees
// another test's changes.
class LayoutTest : public ::testing::Test {
 protected:
  // The form is moved and sized to kFrm917Width by kFrm917Height before its controls are built.
  // The overlap test measures controls placed directly on the form against those same two
  // constants.
  LayoutTest() {
    form_.Move(80, 80, kFrm917Width, kFrm917Height);
    BuildFrm917Controls(form_);
  }

  // An index of -1 looks up a control that is not part of an array. A missing control throws
  // instead of returning null, so the test fails with a readable name such as "no control
  // frame1(5)" and never dereferences a null pointer. gtest reports the uncaught exception as a
  // failure of the current test.
  Control& At(const std::string& name, int index = -1) const {
    Control* c = form_.Find(name, index);
    if (!c) throw std::runtime_error("no control " + name + "(" + std::to_string(index) + ")");
    return *c;
  }
  // Typed lookup passed straight to the form. What happens on a missing control or a control of
  // another type is left to Form::Get.
  template <typename C>
  C& Get(const std::string& name, int index = -1) const {
    return form_.Get<C>(name, index);
  }
  // Used only to label failure messages. The chosen-options test shows that an array member's full
  // name reads as "OptRectifica(0)".
  std::string Where(const Control& c) const { return c.FullName(); }

  // The tab control and page on which a control shows, through its frames.
  std::pair<std::string, int> PageOf(const Control& c) const {
    // Walks up from the control until the next container is a tab control, then returns that tab
    // control's name and the page of the child standing directly on it. This gives the nearest tab
    // control, not the outermost. A grid in SSTab6, which itself sits on SSTab4 page 7, yields
    // {"SSTab6", page}. A control with no tab control above it yields {"", -1}.
    for (const Control* at = &c; at->Container(); at = at->Container())
      if (at->Container()->GetKind() == Kind::TabControl) return {at->Container()->Name(), at->ContainerTab()};
    return {"", -1};
  }

  // desktop_ must stay declared before form_. Members are constructed in declaration order, and
  // form_ is built from desktop_.
  forms::ScriptedDesktop desktop_;
  forms::Form form_{desktop_, "Frm917"};
};

// ---- the entry boxes ---------------------------------------------------------------------

// The boxes stored as plain rows and the thirteen the form has besides.
std::vector<int> ExpectedBoxes() {
  // 144 boxes come from the plain-row table, and 13 are added below. That gives 144 + 13 = 157,
  // the count the first box test expects. An EXPECT inside this helper still records its failure
  // against the test that called it.
  std::vector<int> boxes(CasillasPlanas().begin(), CasillasPlanas().end());
  EXPECT_EQ(boxes.size(), 144u);
  // These thirteen have no plain row. Three of them, 854, 856 and 858, are the boxes kept off
  // every page of SSTab4.
  for (int b : {1, 2, 3, 4, 5, 6, 12, 245, 249, 264, 854, 856, 858}) boxes.push_back(b);
  // Sorting is needed because the comparison with Indexes() uses vector equality, which requires
  // the same order. The test therefore also requires the form's array to list its indexes in
  // ascending order, with no duplicates.
  std::sort(boxes.begin(), boxes.end());
  return boxes;
}

TEST_F(LayoutTest, TheFormHasItsHundredAndFiftySevenEntryBoxesIndexedByBoxNumber) {
  // The box number is the array index. For example, TxtValor(330) is box 330. Every later lookup
  // by box number depends on this.
  const auto boxes = form_.Array<forms::TextBox>("TxtValor");
  EXPECT_EQ(boxes.Count(), 157);
  EXPECT_EQ(boxes.Indexes(), ExpectedBoxes());
  // Structured bindings over the array give an (index, control pointer) pair. The index is
  // streamed so that a failure names the box.
  for (const auto& [box, control] : boxes) EXPECT_EQ(control->GetKind(), Kind::TextBox) << box;
}

// One expected state of a box. The colour, lock, enabled and visible flags, maximum length and
// alignment make up a line of the design table, and the counting test groups boxes by exactly
// these six values.
struct BoxCase {
  int box;
  std::uint32_t colour;
  bool locked;
  bool enabled;
  bool visible;
  int maxLength;
  Align alignment;
};

// One or two boxes of each line of the design table.
constexpr BoxCase kBoxCases[] = {
    {1, kWhite, false, true, true, 0, Align::Right},        {300, kWhite, false, true, true, 0, Align::Right},
    {877, kWhite, false, true, true, 0, Align::Right},      {291, kWindow, false, true, true, 0, Align::Right},
    {461, kWindow, false, true, true, 0, Align::Right},     {100, kFace, true, true, true, 0, Align::Right},
    {565, kFace, true, true, true, 0, Align::Right},        {227, kFace, true, true, true, 0, Align::Right},
    {123, kCyan, true, true, true, 0, Align::Right},        {337, kCyan, true, true, true, 0, Align::Right},
    {103, kCyan, false, true, true, 0, Align::Right},       {328, kCyan, false, true, true, 0, Align::Right},
    {157, kScrollBar, true, true, true, 0, Align::Right},   {160, kScrollBar, true, true, true, 0, Align::Right},
    {155, kScrollBar, false, false, true, 0, Align::Right}, {201, kFace, false, false, true, 15, Align::Right},
    {279, kFace, false, false, true, 15, Align::Right},     {278, kFace, true, false, true, 15, Align::Right},
    {215, kFace, false, false, true, 0, Align::Right},       {220, kFace, false, false, true, 13, Align::Right},
    {224, kFace, false, false, true, 10, Align::Right},     {228, kFace, false, false, true, 2, Align::Right},
    {275, kFace, false, false, true, 2, Align::Right},      {240, kFace, false, false, true, 12, Align::Right},
    {137, kFace, false, true, true, 1, Align::Center},      {5, kWhite, false, true, false, 0, Align::Right},
    {264, kWhite, false, true, false, 0, Align::Right},     {209, kWhite, false, false, false, 0, Align::Right},
    {140, kScrollBar, false, false, false, 0, Align::Right}, {854, kWindow, false, true, true, 30, Align::Left},
};

// Each sampled box must match all six values and also start with empty text. A failure message
// carries the box number.
TEST_F(LayoutTest, EntryBoxesHaveTheirDesignStates) {
  for (const auto& c : kBoxCases) {
    const auto& box = Get<forms::TextBox>("TxtValor", c.box);
    EXPECT_EQ(box.BackColor(), c.colour) << c.box;
    EXPECT_EQ(box.Locked(), c.locked) << c.box;
    EXPECT_EQ(box.Enabled(), c.enabled) << c.box;
    EXPECT_EQ(box.Visible(), c.visible) << c.box;
    EXPECT_EQ(box.MaxLength(), c.maxLength) << c.box;
    EXPECT_EQ(box.Alignment(), c.alignment) << c.box;
    EXPECT_EQ(box.Text(), "") << c.box;
  }
}

// Every box is counted by its six-value state, and the resulting map must equal the expected table
// exactly. The test therefore fails both on a wrong count and on any state missing from the table.
// The expected counts add up to 157: 67+5+31+14+5+4+2+6+1+1+1+1+2+4+1+7+1+1+3.
TEST_F(LayoutTest, EveryLineOfTheDesignTableHoldsItsNumberOfBoxes) {
  using State = std::tuple<std::uint32_t, bool, bool, bool, int, Align>;
  std::map<State, int> counted;
  for (const auto& [index, box] : form_.Array<forms::TextBox>("TxtValor"))
    ++counted[{box->BackColor(), box->Locked(), box->Enabled(), box->Visible(), box->MaxLength(), box->Alignment()}];
  const std::map<State, int> expected = {
      {{kWhite, false, true, true, 0, Align::Right}, 67},     {{kWindow, false, true, true, 0, Align::Right}, 5},
      {{kFace, true, true, true, 0, Align::Right}, 31},       {{kCyan, true, true, true, 0, Align::Right}, 14},
      {{kCyan, false, true, true, 0, Align::Right}, 5},       {{kScrollBar, true, true, true, 0, Align::Right}, 4},
      {{kScrollBar, false, false, true, 0, Align::Right}, 2}, {{kFace, false, false, true, 15, Align::Right}, 6},
      {{kFace, true, false, true, 15, Align::Right}, 1},      {{kFace, false, false, true, 0, Align::Right}, 1},
      {{kFace, false, false, true, 13, Align::Right}, 1},     {{kFace, false, false, true, 10, Align::Right}, 1},
      {{kFace, false, false, true, 2, Align::Right}, 2},      {{kFace, false, false, true, 12, Align::Right}, 4},
      {{kFace, false, true, true, 1, Align::Center}, 1},      {{kWhite, false, true, false, 0, Align::Right}, 7},
      {{kWhite, false, false, false, 0, Align::Right}, 1},    {{kScrollBar, false, false, false, 0, Align::Right}, 1},
      {{kWindow, false, true, true, 30, Align::Left}, 3},
  };
  // std::map compares tuples lexicographically, so Align only needs to be ordered, which an enum
  // provides.
  EXPECT_EQ(counted, expected);
}

// ---- the tab tree ------------------------------------------------------------------------

struct TabCase {
  // Name of the tab control, the name of its container ("" for none), the page it stands on (-1
  // when not on a tab control), its page captions and its pages per row.
  const char* name;
  const char* container;
  int tab;
  std::vector<std::string> captions;
  int perRow;
};

// Checks the whole tab tree. SSTab1 is on the form itself. SSTab2, SSTab3 and SSTab4 sit on its
// pages 0, 1 and 5. SSTab6 and SSTab7 sit on SSTab4 pages 7 and 8. Captions are compared exactly,
// including their doubled spaces and & access-key markers.
TEST_F(LayoutTest, TabControlsHoldTheirPagesWithTheirCaptions) {
  const std::vector<TabCase> cases = {
      {"SSTab1",
       "",
       -1,
       {"&Identificación", "  Estados  &Financieros", " Impuest&o a  la  Renta", "Créd. contra Imp. &Renta",
        "Determinac. de la De&uda", "Información C&omplement.", "Imp. Transac. Financieras"},
       7},
      {"SSTab2",
       "SSTab1",
       0,
       {"&Datos generales", "Exoner.y otros benef", "Minería e Hidrocarb.", "Amazonía y Frontera",
        "Reorg.Socie. - ITAN"},
       5},
      {"SSTab3",
       "SSTab1",
       1,
       {"A&ctivo", "&Pasivo y Patrimonio", "Estado de Gan. y Pérdidas", "Balance Comprobación", "Minería",
        "Hidrocarburos"},
       6},
      {"SSTab4",
       "SSTab1",
       5,
       {"Información Genera&l", "Retención 4.1% - Distribución de Utilidades", "Pérdidas Extraordinarias",
        "Gastos y/o costos con No domic. deduc. de 3ra Cat.", "Identificación Vehículos cat. A2, A3, A4",
        "50 Principales socios, asociados y otros", "Alquileres Pagados", "Mermas  /  Desmedros",
        "Operaciones Financieras", "Regalías a Beneficiarios Domiciliados"},
       5},
      {"SSTab6", "SSTab4", 7, {"Mermas", "Desmedros"}, 2},
      {"SSTab7",
       "SSTab4",
       8,
       {"Operaciones Financieras que le han Administrado", "Operaciones Financieras Administradas a Terceros"},
       2},
  };
  // A bool adds as 0 or 1. Because the total must equal the six listed cases, no tab control
  // outside this list may exist.
  int tabControls = 0;
  for (const auto& c : form_.Controls()) tabControls += c->GetKind() == Kind::TabControl;
  EXPECT_EQ(tabControls, static_cast<int>(cases.size()));
  for (const auto& c : cases) {
    const auto& tabs = Get<forms::TabControl>(c.name);
    EXPECT_EQ(tabs.Container() ? tabs.Container()->Name() : "", c.container) << c.name;
    EXPECT_EQ(tabs.ContainerTab(), c.tab) << c.name;
    // This is an ASSERT, not an EXPECT, because the caption loop below indexes c.captions by the
    // control's own page count. A mismatch must stop the test before it reads out of range.
    ASSERT_EQ(tabs.Tabs(), static_cast<int>(c.captions.size())) << c.name;
    for (int i = 0; i < tabs.Tabs(); ++i) {
      EXPECT_EQ(tabs.TabCaption(i), c.captions[static_cast<std::size_t>(i)]) << c.name << " " << i;
      EXPECT_TRUE(tabs.TabVisible(i) && tabs.TabEnabled(i)) << c.name << " " << i;
    }
    EXPECT_EQ(tabs.TabsPerRow(), c.perRow) << c.name;
    // Every tab control must start on its first page.
    EXPECT_EQ(tabs.Tab(), 0) << c.name;
  }
}

// A control, its array index (-1 when it is not an array member), and the nearest tab control and
// page that PageOf is expected to report.
struct PlaceCase {
  const char* name;
  int index;
  const char* tabs;
  int tab;
};

// Which page each frame, list and box stands on.
constexpr PlaceCase kPlaces[] = {
    {"Frame17", -1, "SSTab2", 0},       {"Frame11", -1, "SSTab2", 0},        {"fraNOrden", -1, "SSTab2", 0},
    {"Frame27", -1, "SSTab2", 0},       {"Frame8", -1, "SSTab2", 0},         {"Frame4", -1, "SSTab2", 0},
    {"fraAlquileres", -1, "SSTab2", 0}, {"CmbRuc", -1, "SSTab2", 0},         {"TxtTelefono", -1, "SSTab2", 0},
    {"Frame37", -1, "SSTab2", 1},       {"Frame33", -1, "SSTab2", 1},        {"Frame15", -1, "SSTab2", 1},
    {"Frame12", -1, "SSTab2", 1},       {"Frame14", -1, "SSTab2", 1},        {"MkePeriodo", -1, "SSTab2", 1},
    {"Frame38", -1, "SSTab2", 2},       {"Frame39", -1, "SSTab2", 2},        {"Frame20", -1, "SSTab2", 3},
    {"Frame21", -1, "SSTab2", 3},       {"Frame19", -1, "SSTab2", 3},        {"TxtUbigeo", -1, "SSTab2", 3},
    {"Frame41", -1, "SSTab2", 4},       {"Frame40", -1, "SSTab2", 4},        {"mkeFechaReorganiza", -1, "SSTab2", 4},
    {"frame1", 1, "SSTab3", 0},         {"TxtValor", 330, "SSTab3", 0},      {"frame1", 6, "SSTab3", 1},
    {"TxtValor", 358, "SSTab3", 1},     {"frame1", 7, "SSTab3", 2},          {"TxtValor", 493, "SSTab3", 2},
    {"Frame31", -1, "SSTab3", 3},       {"grdBalanceAPP", -1, "SSTab3", 3},  {"TxtValor", 243, "SSTab3", 3},
    {"cmdArchivo", -1, "SSTab3", 3},    {"cmdDetalleBalance", -1, "SSTab3", 3}, {"CmdEliminar", -1, "SSTab3", 3},
    {"CmdImportar", -1, "SSTab3", 3},   {"grdMineria", -1, "SSTab3", 4},     {"cmdMineria", 2, "SSTab3", 4},
    {"txtSaldoFavorContrib", -1, "SSTab3", 4}, {"txtSaldoFavorFisco", -1, "SSTab3", 4},
    {"grdHidrocarburos", -1, "SSTab3", 5}, {"txtTotalHidrocar", -1, "SSTab3", 5},
    {"frame1", 2, "SSTab1", 2},         {"TxtValor", 150, "SSTab1", 2},      {"OptArrastre2005", 1, "SSTab1", 2},
    {"TxtArrastre2004", -1, "SSTab1", 2}, {"TxtTotalSaldo", -1, "SSTab1", 2}, {"TxtCasilla884", -1, "SSTab1", 2},
    {"frame1", 3, "SSTab1", 3},         {"TxtValor", 506, "SSTab1", 3},      {"frame1", 4, "SSTab1", 4},
    {"TxtValor", 565, "SSTab1", 4},     {"TxtValor", 137, "SSTab1", 4},      {"Frame30", -1, "SSTab1", 6},
    {"TxtValor", 155, "SSTab1", 6},     {"TxtValor", 160, "SSTab1", 6},      {"Frame5", -1, "SSTab4", 0},
    {"Frame6", -1, "SSTab4", 0},        {"Frame7", -1, "SSTab4", 0},         {"Frame45", -1, "SSTab4", 0},
    {"TxtNombreA", -1, "SSTab4", 0},    {"TxtValor", 208, "SSTab4", 0},      {"TxtValor", 226, "SSTab4", 0},
    {"grdDistribucion", -1, "SSTab4", 1}, {"cmdDistribucion", 3, "SSTab4", 1}, {"OptPerdidaExtraord", 0, "SSTab4", 2},
    {"grdPerdidasExtraord", -1, "SSTab4", 2}, {"cmdPerdidasExtraord", 2, "SSTab4", 2},
    {"grdGastos", -1, "SSTab4", 3},     {"cmdNoDomic", 0, "SSTab4", 3},      {"txtTotalNoSujeto", -1, "SSTab4", 3},
    {"txtTotalSujeto", -1, "SSTab4", 3}, {"grdVehiculos", -1, "SSTab4", 4},  {"TxtValor", 876, "SSTab4", 4},
    {"TxtValor", 877, "SSTab4", 4},     {"frame1", 8, "SSTab4", 5},          {"grdPricipalesSocios", -1, "SSTab4", 5},
    {"cmdSocios", 3, "SSTab4", 5},      {"TxtValor", 264, "SSTab4", 5},      {"frame1", 0, "SSTab4", 6},
    {"grdAlquileres", -1, "SSTab4", 6}, {"TxtValor", 12, "SSTab4", 6},       {"OptMermas", 1, "SSTab6", 0},
    {"grdMermas", -1, "SSTab6", 0},     {"cmdMermas", 0, "SSTab6", 0},       {"OptDesmedros", 1, "SSTab6", 1},
    {"grdDesmedros", -1, "SSTab6", 1},  {"OptOperFinAdmin", 0, "SSTab7", 0}, {"grdOperAdministradas", -1, "SSTab7", 0},
    {"OptOperAdminFin", 0, "SSTab7", 1}, {"grdAdmistOperaciones", -1, "SSTab7", 1},
    {"OptRegalias", 1, "SSTab4", 9},    {"grdRegalias", -1, "SSTab4", 9},    {"cmdRegalias", 1, "SSTab4", 9},
};

// PageOf reports the nearest tab control. Controls inside SSTab6 and SSTab7 are therefore listed
// against those controls rather than against SSTab4. Frames in the frame1 array are told apart by
// index: frame1(1) is on SSTab3 page 0, and frame1(2) is on SSTab1 page 2.
TEST_F(LayoutTest, EachPageHoldsItsFramesListsAndBoxes) {
  for (const auto& p : kPlaces) {
    const auto [tabs, tab] = PageOf(At(p.name, p.index));
    EXPECT_EQ(tabs, p.tabs) << p.name << "(" << p.index << ")";
    EXPECT_EQ(tab, p.tab) << p.name << "(" << p.index << ")";
  }
  // On the complementary tabs but on none of their pages, and out of their sight.
  for (int box : {854, 856, 858}) {
    const auto& c = At("TxtValor", box);
    EXPECT_EQ(PageOf(c), std::make_pair(std::string("SSTab4"), -1)) << box;
    EXPECT_LT(c.Left() + c.Width(), 0) << box;
  }
}

struct FrameCase {
  const char* name;
  int index;
  const char* caption;
  const char* container;
};

// Only the container's name is compared. A frame inside an element of the frame1 array therefore
// matches "frame1" whatever its index, and the last check below pins down which one.
TEST_F(LayoutTest, FramesCarryTheirCaptionsInTheirContainers) {
  const FrameCase cases[] = {
      {"Frame17", -1, "Rectificatoria", "SSTab2"},
      {"Frame11", -1, "Datos básicos del contribuyente", "SSTab2"},
      {"fraNOrden", -1, "Número de orden", "SSTab2"},
      {"Frame27", -1, "ITF por regularizar -  Inc. g) Articulo 9 Ley Nro. 28194", "SSTab2"},
      {"Frame8", -1, "Condición de domicilio", "SSTab2"},
      {"Frame4", -1, "Balance de Comprobación", "SSTab2"},
      {"fraAlquileres", -1, "Alquileres", "SSTab2"},
      {"Frame37", -1, "Donaciones", "SSTab2"},
      {"Frame33", -1, "Inafectación", "SSTab2"},
      {"Frame15", -1, "Beneficios Tributarios", "SSTab2"},
      {"Frame12", -1, "Exoneración", "SSTab2"},
      {"Frame14", -1, "Convenio de Estabilidad", "SSTab2"},
      {"Frame13", -1, "", "Frame14"},
      {"Frame16", -1, "", "Frame14"},
      {"Frame32", -1, "", "Frame14"},
      {"Frame38", -1, "Hidrocarburos Ley 26221", "SSTab2"},
      {"Frame39", -1, "Minería D.S. 014-92-EM ", "SSTab2"},
      {"Frame20", -1, "Régimen de Amazonía", "SSTab2"},
      {"Frame21", -1, "Contribuyentes ubicados en la Amazonía", "SSTab2"},
      {"Frame19", -1, "Acogimiento a la Ley de la Amazonía", "SSTab2"},
      {"Frame28", -1, "Domicilio Fiscal", "Frame20"},
      {"Frame29", -1, "", "Frame28"},
      {"Frame22", -1, "Registros Públicos", "Frame20"},
      {"Frame23", -1, "Activos Fijos", "Frame20"},
      {"Frame41", -1, "Impuesto Temporal a los Activos Netos - ITAN", "SSTab2"},
      {"Frame40", -1, "Reorganización de Sociedades", "SSTab2"},
      {"Frame30", -1, "Impuesto a las Transacciones Financieras", "SSTab1"},
      {"Frame31", -1, "", "SSTab3"},
      {"FrameArrastre2005", -1, "", "frame1"},
      {"Frame5", -1, "Monto de ingresos anuales no considerados", "SSTab4"},
      {"Frame6", -1, "Datos del contador", "SSTab4"},
      {"Frame7", -1, "Datos del representante legal", "SSTab4"},
      {"Frame45", -1, "Información de personal discapacitado empleado", "SSTab4"},
  };
  for (const auto& c : cases) {
    const auto& frame = Get<forms::Frame>(c.name, c.index);
    EXPECT_EQ(frame.Caption(), c.caption) << c.name;
    EXPECT_EQ(frame.Container()->Name(), c.container) << c.name;
  }
  // The frame1 array skips index 5, so At("frame1", 5) would throw.
  EXPECT_EQ(form_.Array<forms::Frame>("frame1").Indexes(), (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8}));
  // Pins FrameArrastre2005 to frame1(2), the income-tax frame on SSTab1 page 2, which the name
  // comparison above cannot tell apart from the other frame1 elements.
  EXPECT_EQ(At("FrameArrastre2005").Container(), &At("frame1", 2));
}

// ---- the questions -------------------------------------------------------------------------

struct PairCase {
  // Base name of a two-option array and the expected captions of index 0 (no) and index 1 (yes).
  const char* name;
  const char* no;
  const char* yes;
};

// Twenty-nine questions, so the form must hold 58 option buttons outside the payment control.
constexpr PairCase kPairs[] = {
    {"OptTipoCont", "No", "Si"},       {"OptIngAnual", "No", "Si"},         {"OptConvEstab", "No", "Si"},
    {"OptDomiciliado", "No Domiciliado", "Domiciliado"},                   {"OptActEco", "No", "Si"},
    {"OptLeyAmazonia", "No", "Si"},    {"OptUbicAmazonia", "No", "Si"},     {"OptDomFiscal", "No", "Si"},
    {"OptZona", "Zona 1", "Zona 2"},   {"OptAlquileres", "No", "Si"},       {"OptInafectacion", "No", "Si"},
    {"OptDonaciones", "No", "Si"},     {"OptContMonExt", "No", "Si"},       {"OptDecPagMonExt", "No", "Si"},
    {"OptBeneficiosTrib", "No", "Si"}, {"OptMineria", "No", "Si"},          {"OptHidrocarburos", "No", "Si"},
    {"OptReorganizacion", "No", "Si"}, {"OptItan", "No", "Si"},             {"OptItanAnexo", "No", "Si"},
    {"OptMermas", "No", "Si"},         {"OptDesmedros", "No", "Si"},        {"OptRegalias", "No", "Si"},
    {"OptPerdidaExtraord", "No", "Si"}, {"OptITF", "No", "Si"},             {"OptOperFinAdmin", "No", "Si"},
    {"OptOperAdminFin", "No", "Si"},   {"OptArrastre2005", "A", "B"},       {"OptRectifica", "No", "Si"},
};

TEST_F(LayoutTest, EachQuestionIsAPairOfOptionsAloneInItsContainer) {
  // The payment control's own options stand apart, inside it.
  int options = 0;
  // Options whose container is the payment control are left out of the count, so its own options
  // may number anything.
  for (const auto& c : form_.Controls())
    options += c->GetKind() == Kind::OptionButton && c->Container() != form_.Find("FormaDePagoZEV1");
  EXPECT_EQ(options, 2 * static_cast<int>(std::size(kPairs)));
  for (const auto& p : kPairs) {
    const auto pair = form_.Array<forms::OptionButton>(p.name);
    // Both indexes 0 and 1 must exist and nothing else. This is an ASSERT because pair(0) and
    // pair(1) are read next.
    ASSERT_EQ(pair.Indexes(), (std::vector<int>{0, 1})) << p.name;
    EXPECT_EQ(pair(0).Caption(), p.no) << p.name;
    EXPECT_EQ(pair(1).Caption(), p.yes) << p.name;
    // Choosing one clears the other options of its container: no other question may share it.
    const Control* container = pair(0).Container();
    ASSERT_NE(container, nullptr) << p.name;
    // Any option button that shares the container must carry the question's own name. Two
    // questions placed together would otherwise act as one group of mutually exclusive options, so
    // choosing an answer to one would clear the other.
    for (const Control* c : form_.ChildrenOf(container))
      if (c->GetKind() == Kind::OptionButton) {
        EXPECT_EQ(c->Name(), p.name) << Where(*c);
      }
  }
}

// Every option on the form counts here, the payment control's included. Exactly three options may
// start chosen, and each of them is the index-0 option of its pair.
TEST_F(LayoutTest, OnlyTheDesignedAnswersStartChosenAndOnlyTheForeignCurrencyPairsStartDisabled) {
  std::set<std::string> chosen;
  for (const auto& c : form_.Controls())
    if (auto* o = dynamic_cast<forms::OptionButton*>(c.get()); o && o->Value()) chosen.insert(o->FullName());
  EXPECT_EQ(chosen, (std::set<std::string>{"OptRectifica(0)", "OptIngAnual(0)", "OptArrastre2005(0)"}));
  // Both options of the two foreign-currency pairs must start disabled.
  for (const char* pair : {"OptContMonExt", "OptDecPagMonExt"})
    for (int i : {0, 1}) EXPECT_FALSE(At(pair, i).Enabled()) << pair << i;
  for (const auto& p : kPairs) {
    // Every other pair must have both options enabled. string_view is used so that the const char*
    // names compare by content, not by pointer.
    if (std::string_view(p.name) == "OptContMonExt" || std::string_view(p.name) == "OptDecPagMonExt") continue;
    EXPECT_TRUE(At(p.name, 0).Enabled() && At(p.name, 1).Enabled()) << p.name;
  }
}

// Check boxes must start with Value 0 (unticked). The two declaration-type boxes must start
// disabled, and the two ITAN payment boxes must start enabled.
TEST_F(LayoutTest, CheckBoxesCarryTheirCaptionsUnticked) {
  struct Case {
    const char* name;
    int index;
    const char* caption;
    bool enabled;
  };
  const Case cases[] = {
      {"ChkRenta", -1, "Renta 3ra. categoría", false},
      {"ChkITF", -1, "ITF", false},
      {"chkItanPagos", 0, "Gasto", true},
      {"chkItanPagos", 1, "Crédito", true},
  };
  for (const auto& c : cases) {
    const auto& check = Get<forms::CheckBox>(c.name, c.index);
    EXPECT_EQ(check.Caption(), c.caption) << c.name;
    EXPECT_EQ(check.Value(), 0) << c.name;
    EXPECT_EQ(check.Enabled(), c.enabled) << c.name;
  }
  // ChkRenta sits in the correcting-declaration frame, and chkItanPagos(1) sits in the ITAN frame.
  EXPECT_EQ(At("ChkRenta").Container(), &At("Frame17"));
  EXPECT_EQ(At("chkItanPagos", 1).Container(), &At("Frame41"));
}

// Captions are compared exactly, including the trailing spaces of Label1(52) and the doubled
// spaces elsewhere. The lblCasilla captions show the box number as three digits, so box 1 reads
// "001" and box 328 reads "328".
TEST_F(LayoutTest, QuestionsAndCaptionsReadAsTheFormShowsThem) {
  struct Case {
    const char* name;
    int index;
    const char* caption;
  };
  const Case cases[] = {
      {"Label1", 11, "¿La presente declaración rectifica o sustituye a otra?"},
      {"Label1", 29, "Ingrese el concepto que rectifica:"},
      {"Label1", 6, "¿Está acogido a Beneficios Tributarios?"},
      {"Label1", 9, "Rubro del Beneficio :"},
      {"Label1", 14, "Señale la Zona a la que corresponde la ubicación de su domicilio"},
      {"Label1", 15, "Otros - Especifique :"},
      {"Label1", 35, "Fecha de Acogimiento :"},
      {"Label1", 46, "Número de orden del formulario con el que comunica el Convenio :"},
      {"Label1", 52, "Total ingresos anuales :   "},
      {"Label1", 71, "Nro. Orden form. exonerac. o Nro.  Res. de Intendencia KOVAR que confirma la misma :"},
      {"Label1", 26, "Seleccionar sistema de arrastre de pérdidas del ejercicio 2005"},
      {"Label12", 1, "¿Ha sido ud.parte de una asociación, entidad o contrato de colaboración empresarial ?"},
      {"lblocul", -1, "lblocul"},
      {"lblTextoCasilla", 113, "TOTAL IMPUESTO A LA RENTA"},
      {"lblTextoCasilla", 227, "Información  -  Donaciones :"},
      {"lblTextoCasilla", 159,
       "Base Imponible - Alícuota del Ejercicio - Exceso del 15% del Total de Pagos  (Cas 157 - Cas158)"},
      {"lblTextoCasilla", 180, "IMPORTE A PAGAR"},
      {"lblCasilla", 328, "328"},
      {"lblCasilla", 1, "001"},
  };
  for (const auto& c : cases) EXPECT_EQ(Get<forms::Label>(c.name, c.index).Caption(), c.caption) << c.name << c.index;
  // The captions that the stability rules open and close are there, even without a text.
  for (int i : {4, 47, 48, 49, 50}) EXPECT_EQ(At("Label1", i).Container(), &At("Frame14")) << i;
  // lblocul exists with its own name as caption but must start hidden.
  EXPECT_FALSE(At("lblocul").Visible());
}

// Inclusive runs of box numbers, each checked against one frame. The frame is given by name and
// array index.
struct TabDeCasillas {
  const char* frame;
  int index;
  std::vector<std::pair<int, int>> runs;
};

// Assets, liabilities and equity, the income statement, the income tax, its credits and the ITF:
// each box on its row after its description and its number.
TEST_F(LayoutTest, TheStatementAndTaxBoxesShowTheirDescriptionsBeforeTheirNumbers) {
  // Box numbers inside a run that have no box are skipped below. The run {100, 113} therefore only
  // checks the boxes that exist.
  const TabDeCasillas tabs[] = {
      {"frame1", 1, {{300, 330}}},
      {"frame1", 6, {{331, 358}}},
      {"frame1", 7, {{461, 493}}},
      {"frame1", 2, {{100, 113}, {150, 150}}},
      {"frame1", 3, {{123, 136}, {504, 504}, {506, 506}}},
      {"Frame30", -1, {{155, 160}}},
  };
  for (const auto& tab : tabs)
    for (const auto& [first, last] : tab.runs)
      for (int box = first; box <= last; ++box) {
        // Find returns null instead of throwing, which lets gaps in a run pass silently.
        const Control* entry = form_.Find("TxtValor", box);
        if (!entry) continue;  // numbers the statement skips
        EXPECT_EQ(entry->Container(), &At(tab.frame, tab.index)) << box;
        const auto* text = dynamic_cast<const forms::Label*>(form_.Find("lblTextoCasilla", box));
        ASSERT_NE(text, nullptr) << box;
        // The description is checked for null before it is compared, so a box without a
        // description in the box table fails here rather than in the comparison.
        ASSERT_NE(CasillaDe(box).descripcion, nullptr) << box;
        EXPECT_EQ(text->Caption(), CasillaDe(box).descripcion) << box;
        EXPECT_TRUE(text->Visible()) << box;
        // The description must share the box's frame, otherwise the top and left coordinates
        // compared next would be relative to different origins.
        EXPECT_EQ(text->Container(), entry->Container()) << box;
        const Control& number = At("lblCasilla", box);
        // The description, the number and the box must share one Top, so each row reads on a
        // single line.
        EXPECT_EQ(std::make_pair(text->Top(), number.Top()), std::make_pair(entry->Top(), entry->Top())) << box;
        // The order from left to right is description, number, box. Edges may touch, since each
        // check is less-than-or-equal.
        EXPECT_LE(text->Left() + text->Width(), number.Left()) << box;
        EXPECT_LE(number.Left() + number.Width(), entry->Left()) << box;
      }
}

// The debt rows take their captions from the income-tax boxes. The ITF boxes in the second column
// have no description label at all.
TEST_F(LayoutTest, TheDebtNamesItsRowsByTheIncomeTaxBoxAndLeavesTheItfColumnBare) {
  const std::map<int, std::string> rows = {
      {139, "A FAVOR DEL FISCO"},     {505, "TOTAL DEUDA TRIBUTARIA"},       {141, "Saldo a favor del exportador"},
      {145, "Interés moratorio"},     {146, "SALDO DE LA DEUDA TRIBUTARIA"}, {180, "IMPORTE A PAGAR"},
      {144, "Pagos realizados con anterioridad a la presentación de este form."},
  };
  for (const auto& [box, caption] : rows) {
    EXPECT_EQ(Get<forms::Label>("lblTextoCasilla", box).Caption(), caption) << box;
    // With a width of 4800 for every description, all rows end at the same point when they share a
    // left edge, which keeps the column of boxes after them aligned.
    EXPECT_EQ(At("lblTextoCasilla", box).Width(), 4800) << box;  // the two columns of boxes line up
  }
  // Find returns null for these, so no description label exists for any of the listed boxes.
  for (int box : {161, 565, 163, 164, 165, 181, 137}) EXPECT_EQ(form_.Find("lblTextoCasilla", box), nullptr) << box;
}

// ---- fields, lists, buttons ---------------------------------------------------------------

TEST_F(LayoutTest, IdentificationFieldsHaveTheirLimitsAndAlignment) {
  // Maximum length and alignment of the identification fields, all of which must start enabled.
  // The two TxtNumOrdenE parts are told apart by index: part 0 takes 10 characters and part 1
  // takes 2.
  struct Case {
    const char* name;
    int index;
    int maxLength;
    Align alignment;
  };
  const Case cases[] = {
      {"TxtTelefono", -1, 8, Align::Right},   {"TxtNumRuc", -1, 11, Align::Right},
      {"TxtRazon", -1, 40, Align::Left},      {"TxtNombreA", -1, 15, Align::Left},
      {"TxtNombreN", -1, 15, Align::Left},    {"txtApellidoRL", -1, 15, Align::Left},
      {"txtNombreRL", -1, 15, Align::Left},   {"TxtOfReg", -1, 15, Align::Right},
      {"TxtFicha", -1, 15, Align::Right},     {"TxtFolio", -1, 15, Align::Right},
      {"TxtAsiento", -1, 15, Align::Right},   {"TxtActFijAmazonia", -1, 12, Align::Right},
      {"TxtNumOrdenE", 0, 10, Align::Right},  {"TxtNumOrdenE", 1, 2, Align::Right},
  };
  for (const auto& c : cases) {
    const auto& field = Get<forms::TextBox>(c.name, c.index);
    EXPECT_EQ(field.MaxLength(), c.maxLength) << c.name;
    EXPECT_EQ(field.Alignment(), c.alignment) << c.name;
    EXPECT_TRUE(field.Enabled()) << c.name;
  }
  // The location field starts disabled in the face colour. Its container is Frame29, which sits
  // inside the tax-domicile frame Frame28.
  const auto& ubigeo = Get<forms::TextBox>("TxtUbigeo");
  EXPECT_FALSE(ubigeo.Enabled());
  EXPECT_EQ(ubigeo.BackColor(), kFace);
  EXPECT_EQ(ubigeo.Container(), &At("Frame29"));
  // The taxpayer list takes the place of the RUC of an opened declaration.
  const auto& list = At("CmbRuc");
  const auto& ruc = At("TxtNumRuc");
  // The list and the RUC field must start at the same top-left corner. This is the only pair the
  // overlap test exempts.
  EXPECT_EQ(std::make_pair(list.Left(), list.Top()), std::make_pair(ruc.Left(), ruc.Top()));
}

// Every list must be a drop-down list with no items at start. The three benefit lists must also
// start disabled in the face colour.
TEST_F(LayoutTest, ListsArePickOnlyAndTheBenefitListsStartClosed) {
  for (const char* name : {"CmbRuc", "CmbZona", "cboTipDocRepLegal", "cboBaseLegalExonera", "cboBaseLegalInafecta",
                           "cboBeneficiosTrib", "cboTipoReorganizacion"}) {
    const auto& list = Get<forms::ComboBox>(name);
    EXPECT_EQ(list.Style(), forms::ComboStyle::DropDownList) << name;
    EXPECT_EQ(list.ListCount(), 0) << name;
  }
  for (const char* name : {"cboBaseLegalExonera", "cboBaseLegalInafecta", "cboBeneficiosTrib"}) {
    EXPECT_FALSE(At(name).Enabled()) << name;
    EXPECT_EQ(At(name).BackColor(), kFace) << name;
  }
  for (const char* name : {"MkePeriodo", "mkeFechaReorganiza"}) {
    const auto& date = Get<forms::MaskedEdit>(name);
    EXPECT_EQ(date.Mask(), "##/##/####") << name;
    // The mask must be two digits, two digits and four digits separated by slashes. An empty
    // masked field shows each digit place as an underscore.
    EXPECT_EQ(date.Text(), "__/__/____") << name;
  }
}

// Each button array must have exactly as many members as captions. The arrays with
// Nuevo/Modificar/Eliminar number three, and the two that add Importar number four. The six arrays
// of the answer-driven lists start disabled, and the rest start enabled.
TEST_F(LayoutTest, ButtonsCarryTheirCaptionsAndTheSixConfirmingListsStartClosed) {
  struct Case {
    const char* name;
    std::vector<std::string> captions;
    bool enabled;
  };
  const std::vector<std::string> three = {"&Nuevo", "&Modificar", "&Eliminar"};
  const std::vector<std::string> four = {"&Nuevo", "&Modificar", "&Eliminar", "&Importar"};
  const std::vector<Case> cases = {
      {"cmdMermas", three, false},       {"cmdDesmedros", three, false},        {"cmdRegalias", three, false},
      {"cmdPerdidasExtraord", three, false}, {"cmdOperAdminis", three, false},  {"cmdAdministradorOper", three, false},
      {"cmdAlquileres", three, true},    {"cmdNoDomic", three, true},           {"cmdVehiculos", three, true},
      {"cmdHidrocarburos", three, true}, {"cmdMineria", three, true},           {"cmdDistribucion", four, true},
      {"cmdSocios", four, true},
  };
  for (const auto& c : cases) {
    const auto buttons = form_.Array<forms::CommandButton>(c.name);
    // This is an ASSERT because the loop below indexes c.captions by the array's own count.
    ASSERT_EQ(buttons.Count(), static_cast<int>(c.captions.size())) << c.name;
    for (int i = 0; i < buttons.Count(); ++i) {
      EXPECT_EQ(buttons(i).Caption(), c.captions[static_cast<std::size_t>(i)]) << c.name << i;
      EXPECT_EQ(buttons(i).Enabled(), c.enabled) << c.name << i;
    }
  }
  const std::map<std::string, std::string> single = {
      {"CmdValidar", "&Validar"},      {"CmdCancelar", "&Salir"},  {"CmdGrabar", "&Grabar"},
      {"CmdZona1", "Ubigeo"},          {"cmdArchivo", "Generar &Archivo"}, {"cmdDetalleBalance", "&Detalle"},
      {"CmdEliminar", "&Eliminar"},    {"CmdImportar", "&Importar"},
  };
  for (const auto& [name, caption] : single) EXPECT_EQ(Get<forms::CommandButton>(name).Caption(), caption) << name;
  // The location button must start disabled.
  EXPECT_FALSE(At("CmdZona1").Enabled());
}

// TxtAyuda spans tops 5940 to 6135 (5940 + 195). That is below TxtAyuda1's top of 6180, so the two
// help lines cannot overlap. TxtAyuda1 ends at 80 + 5640 = 5720, and each command button must
// start to the right of that.
TEST_F(LayoutTest, TheHelpLineLiesUnderTheTabsLeftOfTheCommands) {
  struct Case {
    const char* name;
    int left, top, width, height;
  };
  for (const auto& c : {Case{"TxtAyuda", 80, 5940, 5580, 195}, Case{"TxtAyuda1", 80, 6180, 5640, 195}}) {
    const auto& line = Get<forms::TextBox>(c.name);
    EXPECT_EQ(std::make_tuple(line.Left(), line.Top(), line.Width(), line.Height()),
              std::make_tuple(c.left, c.top, c.width, c.height))
        << c.name;
    EXPECT_EQ(line.BackColor(), kFace) << c.name;
    EXPECT_EQ(line.GetFont().name, "MS Serif") << c.name;
    // Comparing a double with EXPECT_EQ is exact here because 6.75 is 27/4, which binary floating
    // point represents without rounding.
    EXPECT_EQ(line.GetFont().size, 6.75) << c.name;
    EXPECT_EQ(line.Text(), "") << c.name;
  }
  const auto& tabs = At("SSTab1");
  // The bottom of SSTab1 must be strictly above the first help line.
  EXPECT_LT(tabs.Top() + tabs.Height(), At("TxtAyuda").Top());
  for (const char* button : {"CmdValidar", "CmdCancelar", "CmdGrabar"})
    EXPECT_GT(At(button).Left(), At("TxtAyuda1").Left() + At("TxtAyuda1").Width()) << button;
}

// ---- grids ---------------------------------------------------------------------------------

TEST_F(LayoutTest, GridsAreBoundToTheirDataControlsWithTheirColumns) {
  // One sampled column of a grid: its position, caption, bound field name and number format. An
  // empty format means the column has none.
  struct Column {
    int at;
    const char* caption;
    const char* field;
    const char* format;
  };
  struct Case {
    const char* grid;
    const char* data;
    int columns;
    Column sample;
  };
  // Each grid is named with its data control, its total column count and one sample column. The
  // sample index must be below the count checked first.
  const Case cases[] = {
      {"grdAlquileres", "dtaAlquileres", 7, {6, "Monto  anual del alquiler (S/.)", "mto_alquiler", "###,###,###,###"}},
      {"grdMermas", "dtaMermas", 12, {4, "Informe Técnico Elaborado por ", "ind_inf_tecnico", ""}},
      {"grdDesmedros", "dtaDesmedros", 13, {10, "Fecha de comunicación previa a KOVAR ", "fec_com_kovar", ""}},
      {"grdRegalias", "dtaRegalias", 9, {8, "Monto Devengado (S/.)", "mto_regalia", "###,###,###,###"}},
      {"grdPerdidasExtraord", "dtaPerdidasExtraord", 13, {4, "", "num_corr_perd", ""}},
      {"grdOperAdministradas", "dtaOperAdministradas", 11,
       {8, "Apellidos y Nombres o Razón Social del Administrador", "des_nom_razon", ""}},
      {"grdAdmistOperaciones", "dtaAdministradorOper", 11,
       {8, "Apellidos y Nombres o Razón Social  del Administrado", "des_nom_razon", ""}},
      {"grdDistribucion", "dtaDistribucionUtilidades", 11, {9, "Retención del 4.1%", "mto_retenc", "###,###,###,##0.00"}},
      {"grdGastos", "dtaNoDomiciliados", 9, {8, "País", "cod_pais", ""}},
      {"grdPricipalesSocios", "dtaSocios", 8, {7, "Fecha en que se constituye como socio", "fec_cosnt_socio", ""}},
      {"grdVehiculos", "dtaVehiculos", 6, {5, "Porcentaje de Depreciación Acumulado", "por_deprec", "###.00"}},
      {"grdMineria", "dtaMineria", 32,
       {31, "Saldo a favor del Contribuyente", "mto_sld_fa_con", "###,###,###,##0;(###,###,###,##0)"}},
      {"grdHidrocarburos", "dtaHidrocarburos", 27,
       {21, "Total Renta Imponible", "mto_tot_renta", "###,###,###,###;(###,###,###,###)"}},
      {"grdBalanceAPP", "dtaBalanceAPP", 16,
       {15, "     Resultado por              Naturaleza                Ganancias", "result_nat_g", ""}},
  };
  int grids = 0, data = 0;
  for (const auto& c : form_.Controls()) {
    grids += c->GetKind() == Kind::Grid;
    data += c->GetKind() == Kind::DataControl;
  }
  // The fourteen grids each have one source, while fifteen data controls exist. At least one data
  // control therefore feeds none of the listed grids.
  EXPECT_EQ(grids, static_cast<int>(std::size(cases)));
  EXPECT_EQ(data, 15);
  for (const auto& c : cases) {
    const auto& grid = Get<forms::Grid>(c.grid);
    EXPECT_EQ(grid.DataSource(), &At(c.data)) << c.grid;
    // A grid and its data control must share a container, as the next line checks.
    EXPECT_EQ(grid.DataSource()->Container(), grid.Container()) << c.grid;
    ASSERT_EQ(grid.ColumnCount(), c.columns) << c.grid;
    const auto& column = grid.Column(c.sample.at);
    EXPECT_EQ(column.caption, c.sample.caption) << c.grid;
    EXPECT_EQ(column.dataField, c.sample.field) << c.grid;
    EXPECT_EQ(column.numberFormat, c.sample.format) << c.grid;
  }
  for (const auto& c : form_.Controls())
    if (auto* source = dynamic_cast<family::DataControl*>(c.get())) {
      // Every data control, including any not bound to a grid, must start with an empty record
      // source.
      EXPECT_EQ(source->RecordSource(), "") << source->Name();
    }
  // Values that the columns show in place of codes.
  const auto& vehicles = Get<forms::Grid>("grdVehiculos").Column(1);
  // Column 1 of the vehicle grid must show three coded values in place of codes. Entry 2 maps "A4"
  // to its displayed text.
  ASSERT_EQ(vehicles.valueItems.size(), 3u);
  EXPECT_EQ(vehicles.valueItems[2].value, "A4");
  EXPECT_EQ(vehicles.valueItems[2].display, "Mas de 2,000 cc.");
  for (int at : {6, 7, 8}) {
    // Columns 6, 7 and 8 of the extraordinary-losses grid must each show two answers, in the order
    // SI then NO.
    const auto& yesNo = Get<forms::Grid>("grdPerdidasExtraord").Column(at).valueItems;
    ASSERT_EQ(yesNo.size(), 2u) << at;
    EXPECT_EQ(yesNo[0].display, "SI");
    EXPECT_EQ(yesNo[1].display, "NO");
  }
  EXPECT_EQ(Get<forms::Grid>("grdBalanceAPP").Column(1).footerText, "Sub-Totales");
}

// A column the lists are read by but the user has no words for is kept out of sight: no field
// name ever reads as a caption.
TEST_F(LayoutTest, GridsHideTheKeysTheyAreReadByAndCaptionWhatTheyShow) {
  // The key fields, in upper case. Each dataField is upper-cased before the lookup, so a field
  // written as num_corr_perd still matches NUM_CORR_PERD.
  const std::set<std::string> keys = {"TIP_DOC_D",     "DOC_ID_D",      "PERIODO",       "FORMULARIO", "NRO_ANEXO",
                                      "NUM_CORR_DESM", "NUM_CORR_PERD", "IND_TIPO_OPER", "CORREL_CONT"};
  for (const auto& c : form_.Controls()) {
    const auto* grid = dynamic_cast<const forms::Grid*>(c.get());
    if (!grid) continue;
    for (int i = 0; i < grid->ColumnCount(); ++i) {
      const auto& column = grid->Column(i);
      // A key column must be hidden. Every other column must be visible and must have a non-empty
      // caption without an underscore. For example, grdPerdidasExtraord column 4 has field
      // num_corr_perd and an empty caption, which is allowed only because it is a key and stays
      // hidden.
      if (keys.contains(rt::UCase(column.dataField))) {
        EXPECT_FALSE(column.visible) << grid->Name() << " " << column.dataField;
      } else {
        EXPECT_TRUE(column.visible) << grid->Name() << " " << column.dataField;
        EXPECT_NE(column.caption, "") << grid->Name() << " " << column.dataField;
        EXPECT_EQ(column.caption.find('_'), std::string::npos) << grid->Name() << " " << column.caption;
      }
    }
  }
}

// ---- the tree as a whole -------------------------------------------------------------------

TEST_F(LayoutTest, EveryContainerExistsAndNoTwoControlsShareANameAndIndex) {
  // Name and index together must be unique, so two single controls (both with index -1) may never
  // share a name. insert returns false on a repeat.
  std::set<std::pair<std::string, int>> seen;
  for (const auto& c : form_.Controls()) {
    EXPECT_TRUE(seen.insert({c->Name(), c->Index()}).second) << Where(*c);
    const Control* container = c->Container();
    // Controls placed directly on the form have no container and skip the container checks.
    if (!container) continue;
    EXPECT_TRUE(container->IsContainer()) << Where(*c);
    // The container must be one of the form's own controls, compared by address, not merely a
    // control with a matching name.
    const bool owned = std::any_of(form_.Controls().begin(), form_.Controls().end(),
                                   [&](const auto& other) { return other.get() == container; });
    EXPECT_TRUE(owned) << Where(*c);
    if (const auto* tabs = dynamic_cast<const forms::TabControl*>(container)) {
      // The three boxes kept off SSTab4's pages are the only children of a tab control allowed
      // page -1. Every other child must stand on a page from 0 to Tabs() - 1.
      const bool outOfSight = c->Name() == "TxtValor" && c->ContainerTab() == -1;
      EXPECT_TRUE(outOfSight || (c->ContainerTab() >= 0 && c->ContainerTab() < tabs->Tabs())) << Where(*c);
    } else {
      // A child of a frame or any other non-tab container carries no page.
      EXPECT_EQ(c->ContainerTab(), -1) << Where(*c);
    }
  }
}

// Edges in form units. right and bottom are left + width and top + height, so they lie one step
// past the control.
struct Rect {
  int left, top, right, bottom;
};

Rect RectOf(const Control& c) { return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}; }

// All comparisons are strict, so rectangles that only touch do not overlap. For example,
// {0,0,10,10} and {10,0,20,10} fail on 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Controls are grouped by container and page, so controls on different pages of the same tab
// control are never compared with each other.
TEST_F(LayoutTest, WhatShowsFitsItsContainerAndCoversNothingElse) {
  // Controls on the same page of the same container.
  std::map<std::pair<const Control*, int>, std::vector<const Control*>> pages;
  // Hidden controls and controls with zero width and zero height are left out. So are the boxes
  // from 854 upward, which lie left of zero on purpose and would fail the bounds check.
  for (const auto& c : form_.Controls())
    if (c->Visible() && (c->Width() > 0 || c->Height() > 0) && !(c->Name() == "TxtValor" && c->Index() >= 854))
      pages[{c->Container(), c->ContainerTab()}].push_back(c.get());
  for (const auto& [page, controls] : pages) {
    const Control* container = page.first;
    // A null container means the control is on the form itself. A tab page is measured against the
    // whole tab control, header included.
    const int width = container ? container->Width() : kFrm917Width;
    const int height = container ? container->Height() : kFrm917Height - 450;  // less the title bar
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const Rect r = RectOf(*controls[i]);
      // The control must start at or after its container's origin and end within its size. An edge
      // equal to the width or height still fits.
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height)
          << Where(*controls[i]) << " at " << r.left << "," << r.top << "-" << r.right << "," << r.bottom
          << " outside " << width << "x" << height;
      // Each unordered pair is compared once, since j starts after i.
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        // Exempts the RUC field and the taxpayer list, which the identification test requires to
        // share a top-left corner.
        const bool sharedPlace = controls[i]->Name() == "TxtNumRuc" && controls[j]->Name() == "CmbRuc";
        if (!sharedPlace) {
          EXPECT_FALSE(Overlap(r, RectOf(*controls[j]))) << Where(*controls[i]) << " and " << Where(*controls[j]);
        }
      }
    }
  }
}

}  // namespace
}  // namespace zev::declaration
