// A dialog written as the kit has it: its control tree as data and a table of its handlers,
// with no constructor code that places or colours a control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Layout.h"
#include "platform/forms/ScriptedDesktop.h"
#include "platform/forms/User.h"

namespace zev::forms {
namespace {

using namespace tree;

// The same colour is used as one control's back colour and another's fore colour, so a test can
// compare both against one constant.
constexpr std::uint32_t kRojo = 0x0000FF;
constexpr FontSpec kTitulo{.name = "MS Sans Serif", .size = 12, .bold = true};

// The control box is left unset here, and TheWindowTakesItsOwnDesign still expects it to be on, so
// it keeps its default.
constexpr FormSpec kDialogo{.caption = "Prueba",
                            .width = 6000,
                            .height = 4000,
                            .border = BorderStyle::FixedDialog,
                            .minButton = false,
                            .maxButton = false};

// Only the frame and the two buttons are given positions with At; the nodes placed Inside the
// frame get no coordinates, and Build lays them out in rows in array order. lblNombre therefore
// lands above lblTipo, and the Beside pair shares lblTipo's row.
constexpr Node kArbol[] = {
    tree::Frame(kForm, "fraDatos", -1, "Datos").At(120, 120, 5700, 2400),
    Text(Inside("fraDatos"), "lblNombre", -1, "Nombre :").Wide(1200),
    Field(Inside("fraDatos"), "txtNombre", 40, Align::Left, 0),
    Text(Inside("fraDatos"), "lblTipo", -1, "Tipo :").Wide(1200),
    Pair(Inside("fraDatos"), "OptTipo", "Persona|Empresa", Flow::Beside).Chosen(1),
    Check(Inside("fraDatos"), "chkActivo", "Activo").Colour(kRojo),
    Text(Inside("fraDatos"), "lblTitulo", -1, "Título").Face(kTitulo).ForeColour(kRojo),
    Button(kForm, "cmdAceptar", "&Aceptar").At(1800, 3000, 1200, 375).Default(),
    Button(kForm, "cmdSalir", "&Salir").At(3100, 3000, 1200, 375).Cancel(),
};

// Build must run before Bind, because Bind looks each handler's control up by name and refuses a
// name the window lacks with error 340.
class DlgPrueba : public Form {
 public:
  explicit DlgPrueba(Desktop& d) : Form(d, "DlgPrueba") {
    forms::Build(*this, kDialogo, kArbol);
    forms::Bind(*this, Manejadores());
  }
  // The handlers append to this list in the order they run, so a test can check both what was
  // called and the sequence.
  std::vector<std::string> hecho;

  // The handler receives the array index of the option that was clicked, so clicking OptTipo(0)
  // records "tipo 0".
  void OptTipo_Click(int index) { hecho.push_back("tipo " + std::to_string(index)); }
  // The key arrives by reference, and setting it to 0 drops it. Typing "A#" therefore leaves Text
  // "A" and records only one change.
  void txtNombre_KeyPress(int& key) {
    if (key == '#') key = 0;
  }
  void cmdAceptar_Click() { hecho.push_back("aceptar"); }
  // This handler asks for the event arguments and reads the sending control from them.
  void txtNombre_Change(EventArgs& a) { hecho.push_back("cambio " + a.source->Name()); }

  // The table is a function-local static, so the span it returns stays valid after the call. Its
  // entries pair handlers of four different signatures with their control and event.
  static std::span<const On<DlgPrueba>> Manejadores() {
    static const On<DlgPrueba> kManejadores[] = {
        {"OptTipo", Event::Click, &DlgPrueba::OptTipo_Click},
        {"txtNombre", Event::KeyPress, &DlgPrueba::txtNombre_KeyPress},
        {"txtNombre", Event::Change, &DlgPrueba::txtNombre_Change},
        {"cmdAceptar", Event::Click, &DlgPrueba::cmdAceptar_Click},
    };
    // The array converts to a span covering its four entries.
    return kManejadores;
  }
};

// desktop_ is declared before dlg_, so it is constructed first and is ready when dlg_'s
// constructor takes it.
class KitTest : public ::testing::Test {
 protected:
  ScriptedDesktop desktop_;
  DlgPrueba dlg_{desktop_};

  // The pointer from Find is dereferenced without a check, so a name missing from the form is not
  // caught here. An index of -1 means a control that is not an array element.
  const Control& C(const char* name, int index = -1) const { return *dlg_.Find(name, index); }
};

TEST_F(KitTest, TheWindowTakesItsOwnDesign) {
  EXPECT_EQ(dlg_.Caption(), "Prueba");
  EXPECT_EQ(dlg_.Width(), 6000);
  EXPECT_EQ(dlg_.Height(), 4000);
  EXPECT_EQ(dlg_.Border, BorderStyle::FixedDialog);
  EXPECT_FALSE(dlg_.MinButton);
  EXPECT_TRUE(dlg_.ControlBox);
}

TEST_F(KitTest, RowsFillTheirFrameInOrderAndBesideStaysOnTheRow) {
  const Control& frame = C("fraDatos");
  EXPECT_EQ(frame.Left(), 120);
  EXPECT_EQ(frame.Width(), 5700);
  const Control& etiqueta = C("lblNombre");
  const Control& nombre = C("txtNombre");
  EXPECT_EQ(etiqueta.Width(), 1200);
  EXPECT_EQ(nombre.Top(), etiqueta.Top());
  // "Greater than the right edge minus one" means the field starts at or after the label's right
  // edge, so the two do not overlap.
  EXPECT_GT(nombre.Left(), etiqueta.Left() + etiqueta.Width() - 1);
  EXPECT_LE(nombre.Left() + nombre.Width(), frame.Width());  // the shared width stays inside
  EXPECT_GT(C("lblTipo").Top(), etiqueta.Top());
  EXPECT_EQ(C("OptTipo", 0).Top(), C("lblTipo").Top());
  EXPECT_EQ(C("OptTipo", 1).Top(), C("lblTipo").Top());
  EXPECT_GT(C("OptTipo", 1).Left(), C("OptTipo", 0).Left());
  EXPECT_GT(C("chkActivo").Top(), C("lblTipo").Top());
  EXPECT_EQ(C("cmdAceptar").Left(), 1800);
  EXPECT_EQ(C("cmdAceptar").Top(), 3000);
  EXPECT_EQ(C("cmdAceptar").Height(), 375);
}

TEST_F(KitTest, TheDesignTheSpecsDoNotCarry) {
  EXPECT_EQ(C("chkActivo").BackColor(), kRojo);
  EXPECT_EQ(C("lblTitulo").GetFont().size, 12);
  EXPECT_TRUE(C("lblTitulo").GetFont().bold);
  EXPECT_TRUE(dlg_.Get<OptionButton>("OptTipo", 1).Value());
  EXPECT_FALSE(dlg_.Get<OptionButton>("OptTipo", 0).Value());
  EXPECT_EQ(dlg_.Get<OptionButton>("OptTipo", 1).Caption(), "Empresa");
  EXPECT_TRUE(dlg_.Get<CommandButton>("cmdAceptar").Default());
  EXPECT_TRUE(dlg_.Get<CommandButton>("cmdSalir").Cancel());
  EXPECT_EQ(dlg_.Get<TextBox>("txtNombre").MaxLength(), 40);
}

TEST_F(KitTest, HandlersReceiveWhatTheirSignatureAsks) {
  dlg_.Show();
  user::Click(dlg_.Get<OptionButton>("OptTipo", 0));
  user::Type(dlg_.Get<TextBox>("txtNombre"), "A#");
  user::Click(dlg_.Get<CommandButton>("cmdAceptar"));
  // "#" was dropped by KeyPress, so typing "A#" yields one change between the option click and the
  // button click.
  EXPECT_EQ(dlg_.hecho, (std::vector<std::string>{"tipo 0", "cambio txtNombre", "aceptar"}));
  EXPECT_EQ(dlg_.Get<TextBox>("txtNombre").Text(), "A");
}

TEST_F(KitTest, AHandlerForAControlTheWindowLacksIsRefused) {
  // The handler's signature fits, but the control name does not exist on the window, so only the
  // name check can refuse it.
  static const On<DlgPrueba> kMal[] = {{"txtNoExiste", Event::Change, &DlgPrueba::cmdAceptar_Click}};
  try {
    forms::Bind(dlg_, std::span<const On<DlgPrueba>>(kMal));
    FAIL() << "bound a handler to nothing";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), 340);
  }
}

// More rows than one column holds go into balanced columns of the tab page.
TEST(KitLayoutTest, RowsThatDoNotFitGoIntoBalancedColumns) {
  ScriptedDesktop desktop;
  Form form(desktop, "frmColumnas");
  std::vector<Node> arbol{Tabs(kForm, "SSTab1", "Uno", 1).At(0, 0, 9000, 2400)};
  static const char* const kNombres[] = {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9"};
  // Ten one-line fields on a single 2400-high page, each given Flow::Row so that each asks for its
  // own row.
  for (const char* nombre : kNombres) arbol.push_back(Field(Page("SSTab1", 0), nombre, 5, Align::Left, 1500, Flow::Row));
  Build(form, FormSpec{}, arbol);
  const int primera = form.Find("t0")->Left();
  int columnas = 1;
  for (int i = 1; i < 10; ++i) {
    const auto* anterior = form.Find(kNombres[i - 1]);
    const auto* esta = form.Find(kNombres[i]);
    // A change of Left between consecutive fields marks the start of a new column, and each such
    // step is counted.
    if (esta->Left() != anterior->Left()) {
      ++columnas;
      EXPECT_LT(esta->Top(), anterior->Top());  // a new column starts at the top again
    }
    // Every field, in whichever column it lands, must end within the tab's 2400 height.
    EXPECT_LE(esta->Top() + esta->Height(), 2400);
  }
  EXPECT_EQ(columnas, 2);
  EXPECT_GT(form.Find("t9")->Left(), primera);
}

// A text whose lines the design counts keeps the form's face however long it is, its row as
// high as those lines with the room that lowers its first line onto its box, and the next row
// right under that room; an uncounted text as long is written small.
TEST(KitLayoutTest, ATextWhoseLinesAreCountedKeepsItsFaceAndItsRowThatHigh) {
  // A `lines` value of 0 means the design does not count the text's lines. In that case only the
  // smaller font is checked.
  struct Case {
    int lines;
    int height;  // of the text
    int next;    // where the next row starts, under the text's top
    bool small;
  };
  // With 2 lines the text is 450 high and the next row starts 450 below it. With 1 line it is 255
  // high, yet the next row starts 315 below, more than its height.
  static constexpr Case kCases[] = {{2, 450, 450, false}, {1, 255, 285 + 30, false}, {0, 0, 0, true}};
  constexpr const char* kLargo =
      "Un texto largo que en la anchura de su columna toma varias líneas aun cuando su fila le deja el ancho entero";
  for (const auto& c : kCases) {
    ScriptedDesktop desktop;
    Form form(desktop, "frmLineas");
    const Node arbol[] = {
        tree::Frame(kForm, "fraDatos", -1).At(0, 0, 4000, 3000),
        Text(Inside("fraDatos"), "lblLargo", -1, kLargo).Lines(c.lines),
        Field(Inside("fraDatos"), "txtLargo", 0, Align::Right, 1500),
        Text(Inside("fraDatos"), "lblCorto", -1, "Corto"),
        Field(Inside("fraDatos"), "txtCorto", 0, Align::Right, 1500),
    };
    Build(form, FormSpec{}, arbol);
    const Control& largo = *form.Find("lblLargo");
    const Control& corto = *form.Find("lblCorto");
    EXPECT_EQ(largo.GetFont().size < corto.GetFont().size, c.small) << c.lines;
    // The uncounted case skips the height checks, because its text has been written small instead.
    if (c.small) continue;
    EXPECT_EQ(largo.Height(), c.height) << c.lines;
    EXPECT_EQ(corto.Top() - largo.Top(), c.next) << c.lines;
  }
}

}  // namespace
}  // namespace zev::forms
