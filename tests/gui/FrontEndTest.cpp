// The generic front-end's rules that hold on any display, checked offscreen: the faces that
// stand in for the system's, separators, the names scripts find controls by, where a frame's
// line runs, tab stops, borders, pictures, grids and tabs in rows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/FormRenderer.h"
#include "gui/GridCells.h"
#include "gui/Pictures.h"
#include "gui/QtCanvas.h"
#include "gui/QtConvert.h"
#include "gui/QtDesktop.h"
#include "gui/TabBook.h"
#include "gui/Widgets.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/User.h"

namespace zev::gui {
namespace {

using namespace forms;

// Flushes events in four passes, each also delivering pending deferred deletions. Work that posts
// further work, and widgets released with deleteLater, are finished before a test looks at the
// window, since processEvents alone does not run deferred deletes outside an event loop.
void Settle() {
  for (int i = 0; i < 4; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// ---- faces -------------------------------------------------------------------------------

TEST(FaceTable, EverySystemFaceIsDrawnWithItsInstalledTwin) {
  // The table must have entries, or the loop below would pass without checking anything.
  ASSERT_FALSE(FaceTable().empty());
  for (const auto& face : FaceTable()) {
    // QFontInfo reports the font actually matched, not the one asked for, so each system face must
    // really resolve to its installed family and keep its fixed-pitch flag.
    const QFontInfo info(FontFor(face.system));
    EXPECT_EQ(info.family().toStdString(), face.installed) << face.system << ": scripts/install-deps installs it";
    EXPECT_EQ(info.fixedPitch(), face.fixedPitch) << face.system;
  }
  // These spellings differ from each other only in case and still resolve to the same family, so
  // the face lookup ignores case.
  for (const auto& [system, installed] : {std::pair{"MS Sans Serif", "Liberation Sans"}, {"ms sans serif", "Liberation Sans"},
                                          {"Courier New", "Liberation Mono"}, {"Courier new", "Liberation Mono"},
                                          {"MS Serif", "Liberation Serif"}})
    EXPECT_EQ(QFontInfo(FontFor(system)).family().toStdString(), installed) << system;
}

TEST(FaceTable, TheWindowsFaceKeepsItsDesignedSizeAndWidth) {
  // A default-constructed Font resolves to Liberation Sans at 8.25 points, and the size is kept
  // fractional.
  const QFont face = FontOf(Font{});
  EXPECT_EQ(QFontInfo(face).family().toStdString(), "Liberation Sans");
  EXPECT_DOUBLE_EQ(face.pointSizeF(), 8.25);
  // MS Sans Serif at 8 points has digits 6 pixels wide: a RUC's eleven digits take 66.
  EXPECT_LE(QFontMetrics(face).horizontalAdvance(QStringLiteral("20100070970")), 66);
}

// ---- a window with one of everything the rules speak of ------------------------------------

// Rows given by the test.
class Filas final : public RowSource {
 public:
  Filas(Form& f, std::string name, int index = -1) : RowSource(f, std::move(name), index) {}
  int RecordCount() const override { return static_cast<int>(rows.size()); }
  // Answers the two column names the grid binds, concepto and monto, from the pair at row; any
  // other name yields a default Cell. The row index is not checked, so callers must keep it below
  // RecordCount.
  Cell Field(int row, std::string_view name) const override {
    const auto& r = rows[static_cast<std::size_t>(row)];
    if (name == "concepto") return {r.first, false};
    if (name == "monto") return {r.second, false};
    return {};
  }
  // Replaces every row, then calls Reloaded once the new rows are in place.
  void Fill(std::vector<std::pair<std::string, std::string>> r) {
    rows = std::move(r);
    Reloaded();
  }
  std::vector<std::pair<std::string, std::string>> rows;
};

// Factory registered for DataControl specs, so that dtaFilas is made as a Filas.
std::unique_ptr<Control> MakeFilas(Form& f, std::string name, int index) {
  return std::make_unique<Filas>(f, std::move(name), index);
}

// Sizes are in twips, and the tests expect 15 to a pixel: a 4080-twip box is 272 pixels. Menus
// nest by container, and a caption of - becomes a separator. The toolbar's empty item between two
// bars is its separator. TxtAyuda has neither tab stop nor border.
constexpr ControlSpec kSpecs[] = {
    {.kind = Kind::Menu, .name = "mnuArchivo", .caption = "&Archivo"},
    {.kind = Kind::Menu, .name = "mnuAbrir", .container = "mnuArchivo", .caption = "&Abrir"},
    {.kind = Kind::Menu, .name = "mnuRaya", .container = "mnuArchivo", .caption = "-"},
    {.kind = Kind::Menu, .name = "mnuSalir", .container = "mnuArchivo", .caption = "&Salir"},
    {.kind = Kind::Toolbar, .name = "tlbBarra", .left = 0, .top = 0, .width = 7200, .height = 360,
     .caption = "Nuevo||Abrir"},
    {.kind = Kind::Frame, .name = "fraDatos", .left = 120, .top = 480, .width = 4200, .height = 1200,
     .caption = "Datos del contribuyente"},
    // The first row under a caption, as the layout kit puts it (kCaptionTop, kPad).
    {.kind = Kind::TextBox, .name = "txtNombre", .container = "fraDatos", .left = 60, .top = 210, .width = 4080,
     .height = 285, .tabIndex = 1},
    {.kind = Kind::TextBox, .name = "TxtValor", .index = 300, .container = "fraDatos", .left = 60, .top = 600,
     .width = 1500, .height = 285, .tabIndex = 2, .alignment = Align::Right},
    {.kind = Kind::Frame, .name = "fraSinTitulo", .left = 120, .top = 1800, .width = 4200, .height = 450},
    {.kind = Kind::OptionButton, .name = "OptSi", .index = 0, .container = "fraSinTitulo", .left = 60, .top = 90,
     .width = 900, .height = 255, .caption = "No", .tabIndex = 3},
    {.kind = Kind::OptionButton, .name = "OptSi", .index = 1, .container = "fraSinTitulo", .left = 1020, .top = 90,
     .width = 900, .height = 255, .caption = "Si", .tabIndex = 4},
    {.kind = Kind::TextBox, .name = "TxtAyuda", .left = 120, .top = 2400, .width = 4200, .height = 195,
     .tabIndex = 5, .tabStop = false, .border = 0},
    {.kind = Kind::CommandButton, .name = "CmdGrabar", .left = 120, .top = 2700, .width = 1215, .height = 375,
     .caption = "&Grabar", .tabIndex = 6},
    {.kind = Kind::Image, .name = "imgLogo", .left = 4440, .top = 480, .width = 4275, .height = 1005,
     .picture = "logo.bmp"},
    {.kind = Kind::TabControl, .name = "SSTab4", .left = 120, .top = 3240, .width = 9000, .height = 1500,
     .caption = "Uno|Dos|Tres|Cuatro|Cinco|Seis|Siete|Ocho|Nueve|Diez", .style = 5},
    {.kind = Kind::DataControl, .name = "dtaFilas"},
    {.kind = Kind::Grid, .name = "grdFilas", .left = 120, .top = 4860, .width = 6000, .height = 1800, .tabIndex = 7},
};

class Muestra : public Form {
 public:
  explicit Muestra(Desktop& d) : Form(d, "frmNombres") {
    // Must come before Build, so that Build makes the dtaFilas spec with MakeFilas and Get<Filas>
    // can find it.
    Provide(Kind::DataControl, MakeFilas);
    Build(kSpecs);
    SetCaption("Nombres y reglas");
    Move(0, 0, 9600, 7500);
    auto& grid = Get<Grid>("grdFilas");
    // The first column is 1200 twips wide, narrow for its caption, so the header wraps. Both
    // footers are fixed text, not computed sums.
    grid.SetColumns({{.caption = "Concepto de la operación declarada", .dataField = "concepto", .width = 1200,
                      .footerText = "Total"},
                     {.caption = "Monto", .dataField = "monto", .width = 1500, .numberFormat = "###,###,##0",
                      .alignment = Align::Right, .footerText = "1,300"}});
    grid.SetRowHeight(240);
    // The source is bound before it is filled, so the Fill on the next line reaches a grid that
    // already uses it.
    grid.SetDataSource(&Get<Filas>("dtaFilas"));
    Get<Filas>("dtaFilas").Fill({{"Ventas", "1000"}, {"Otros", "300"}});
  }
};

class FrontEndTest : public ::testing::Test {
 protected:
  // Each test gets a fresh desktop and a shown sample form, settled before the test begins.
  void SetUp() override {
    desktop_ = std::make_unique<QtDesktop>();
    form_ = std::make_unique<Muestra>(*desktop_);
    form_->Show();
    Settle();
  }
  // The form is destroyed first, since it was built on the desktop it refers to. The final Settle
  // runs any deletions the two resets posted.
  void TearDown() override {
    form_.reset();
    desktop_.reset();
    Settle();
  }
  FormRenderer& Renderer() const { return *desktop_->RendererOf(*form_); }
  template <typename W>
  W* Widget(const char* name, int index = -1) const {
    return dynamic_cast<W*>(Renderer().WidgetOf(*form_->Find(name, index)));
  }

  std::unique_ptr<QtDesktop> desktop_;
  std::unique_ptr<Muestra> form_;
};

// Depth first through the accessibility tree, as a script walks it.
QAccessibleInterface* FindAccessible(QAccessibleInterface* from, const std::function<bool(QAccessibleInterface*)>& match) {
  // Preorder: each node is tested before its children, and the first match in child order wins. A
  // null child ends that branch.
  if (!from) return nullptr;
  if (match(from)) return from;
  for (int i = 0; i < from->childCount(); ++i)
    if (QAccessibleInterface* found = FindAccessible(from->child(i), match)) return found;
  return nullptr;
}

TEST_F(FrontEndTest, MenuAndToolbarSeparatorsAreDrawnAsSeparators) {
  // The - caption in kSpecs yields a separator action with no text, while a plain item stays an
  // ordinary action.
  QAction* line = Renderer().ActionOf(*form_->Find("mnuRaya"));
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isSeparator());
  EXPECT_TRUE(line->text().isEmpty()) << "a line shows no text beside it";
  EXPECT_FALSE(Renderer().ActionOf(*form_->Find("mnuAbrir"))->isSeparator());

  auto* bar = Widget<QToolBar>("tlbBarra");
  ASSERT_NE(bar, nullptr);
  const auto actions = bar->actions();
  // Nuevo||Abrir gives three actions, and the empty item between the bars becomes the middle one,
  // a separator.
  ASSERT_EQ(actions.size(), 3);
  EXPECT_FALSE(actions[0]->isSeparator());
  ASSERT_TRUE(actions[1]->isSeparator());
  // The separator shows an etched upright line: darker than the bar in its middle.
  QWidget* separator = bar->widgetForAction(actions[1]);
  ASSERT_NE(separator, nullptr);
  EXPECT_GE(separator->width(), 8);
  const QImage picture = separator->grab().toImage();
  // Sampled one pixel left of the centre column, at half height, and compared with the bar's
  // window colour.
  const QColor middle = picture.pixelColor(separator->width() / 2 - 1, separator->height() / 2);
  EXPECT_LT(middle.lightness(), separator->palette().color(QPalette::Window).lightness());
}

TEST_F(FrontEndTest, ControlsAndWindowsAreFoundByTheirNames) {
  QWidget* window = Renderer().Window();
  // The window by its form's name, among the application's windows.
  QWidget* found = nullptr;
  // Scans every top-level widget for the description frmNombres; the last match wins.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(top);
        a && a->text(QAccessible::Description) == "frmNombres")
      found = top;
  EXPECT_EQ(found, window);

  // Builds a predicate for FindAccessible. It captures the name by value, so the predicate
  // outlives the call that made it.
  const auto byDescription = [](const QString& name) {
    return [name](QAccessibleInterface* a) { return a->text(QAccessible::Description) == name; };
  };
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
  // A member of a control array is described as name(index), here TxtValor with index 300.
  QAccessibleInterface* box = FindAccessible(root, byDescription("TxtValor(300)"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->object(), Renderer().WidgetOf(*form_->Find("TxtValor", 300)));
  EXPECT_EQ(box->role(), QAccessible::EditableText);
  QAccessibleInterface* button = FindAccessible(root, byDescription("CmdGrabar"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->role(), QAccessible::Button);
  QAccessibleInterface* option = FindAccessible(root, byDescription("OptSi(1)"));
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->role(), QAccessible::RadioButton);
  // A frame is named by its caption, or by its name when it has none.
  EXPECT_EQ(FindAccessible(root, byDescription("fraDatos"))->text(QAccessible::Name), "Datos del contribuyente");
  EXPECT_EQ(FindAccessible(root, byDescription("fraSinTitulo"))->text(QAccessible::Name), "fraSinTitulo");
  // The tabs are page tabs named by their captions.
  QAccessibleInterface* tabs = FindAccessible(root, [](QAccessibleInterface* a) { return a->role() == QAccessible::PageTabList; });
  ASSERT_NE(tabs, nullptr);
  // Each of SSTab4's ten captions becomes one page-tab child.
  ASSERT_EQ(tabs->childCount(), 10);
  EXPECT_EQ(tabs->child(3)->role(), QAccessible::PageTab);
  EXPECT_EQ(tabs->child(3)->text(QAccessible::Name), "Cuatro");
  EXPECT_TRUE(tabs->child(0)->state().selected);
  // Pressing tab 6 through its accessible action must reach the model's TabControl, which is
  // checked once events settle.
  tabs->child(6)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Settle();
  EXPECT_EQ(form_->Get<TabControl>("SSTab4").Tab(), 6);
}

TEST_F(FrontEndTest, AFrameHoldsItsControlsInsideItsLineUnderItsCaption) {
  auto* frame = Widget<FrameBox>("fraDatos");
  ASSERT_NE(frame, nullptr);
  // Its controls are placed from its outer corner.
  auto* name = Widget<QLineEdit>("txtNombre");
  EXPECT_EQ(name->parentWidget(), frame);
  // The spec's 60, 210, 4080 and 285 twips at 15 to a pixel give 4, 14, 272 and 19. These are
  // measured from the frame's outer corner, caption included.
  EXPECT_EQ(name->geometry(), QRect(4, 14, 272, 19));
  // The line runs through the caption's middle, and the first row lies under the caption.
  const int caption = frame->fontMetrics().height();
  // With a caption h pixels high the line starts at h/2; for instance h = 16 puts it at y = 8 and
  // runs it to the bottom edge.
  EXPECT_EQ(frame->LineRect(), QRect(0, caption / 2, frame->width(), frame->height() - caption / 2));
  EXPECT_GE(frame->InnerRect().top(), caption);
  // The inner area starts below the whole caption, yet no lower than 14 pixels, so txtNombre at y
  // 14 still fits.
  EXPECT_LE(frame->InnerRect().top(), 14) << "the layout's first row under a caption is 210 twips down";
  // Every direct child, not only txtNombre, must lie wholly inside the inner area.
  for (QWidget* child : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(frame->InnerRect().contains(child->geometry())) << child->objectName().toStdString();

  // Without a caption the line runs along the edge; the options keep clear of it.
  auto* bare = Widget<FrameBox>("fraSinTitulo");
  EXPECT_EQ(bare->LineRect().top(), 0);
  // Without a caption, the inner area is the frame inset by 2 pixels on every side.
  EXPECT_EQ(bare->InnerRect(), QRect(2, 2, bare->width() - 4, bare->height() - 4));
  EXPECT_TRUE(bare->InnerRect().contains(Widget<QRadioButton>("OptSi", 0)->geometry()));

  // Drawn: the line's shadow at the frame's left edge, at the caption's middle and below it.
  const QImage picture = frame->grab().toImage();
  const int window = frame->palette().color(QPalette::Window).lightness();
  // At x = 0, the pixel just under the line's start and the one halfway down are both darker than
  // the window, while 2 pixels above the line's start nothing is drawn.
  EXPECT_LT(picture.pixelColor(0, caption / 2 + 1).lightness(), window);
  EXPECT_LT(picture.pixelColor(0, frame->height() / 2).lightness(), window);
  EXPECT_EQ(picture.pixelColor(0, caption / 2 - 2).lightness(), window) << "nothing above the line";
}

TEST_F(FrontEndTest, WhatIsNotATabStopIsSkippedByTab) {
  auto* help = Widget<QLineEdit>("TxtAyuda");
  // tabStop false in kSpecs removes Qt's tab focus from this widget.
  EXPECT_FALSE(help->focusPolicy() & Qt::TabFocus);
  ASSERT_TRUE(user::Focus(form_->Get<OptionButton>("OptSi", 1)));
  Settle();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  // The Tab goes straight to the radio widget, which holds the focus after user::Focus succeeded.
  QApplication::sendEvent(Widget<QRadioButton>("OptSi", 1), &tab);
  Settle();
  // From OptSi(1) at tab index 4, the box at 5 is skipped and CmdGrabar at 6 takes the focus, in
  // the model and in Qt alike.
  EXPECT_EQ(form_->ActiveControl(), form_->Find("CmdGrabar"));
  EXPECT_EQ(QApplication::focusWidget(), Widget<QPushButton>("CmdGrabar"));
}

TEST_F(FrontEndTest, TheFocusedButtonShowsItsFocus) {
  auto* button = Widget<QPushButton>("CmdGrabar");
  // Grabbed before the focus moves, to compare with the picture once focused.
  const QImage before = button->grab().toImage();
  ASSERT_TRUE(form_->Get<CommandButton>("CmdGrabar").SetFocus());
  Settle();
  ASSERT_TRUE(button->hasFocus());
  // Qt styles draw focus indicators only once the window has this attribute set.
  EXPECT_TRUE(button->window()->testAttribute(Qt::WA_KeyboardFocusChange));
  EXPECT_NE(button->grab().toImage(), before);
}

TEST_F(FrontEndTest, BordersAndPicturesAreDrawnAsDesigned) {
  EXPECT_FALSE(Widget<QLineEdit>("TxtAyuda")->hasFrame());
  EXPECT_TRUE(Widget<QLineEdit>("txtNombre")->hasFrame());
  auto* logo = Widget<QLabel>("imgLogo");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(logo->pixmap().size(), QSize(285, 67));
  for (const std::string& name : OwnPictureNames()) EXPECT_FALSE(OwnPicture(name).isNull()) << name;
  EXPECT_FALSE(PictureOf("C:\\ZEV\\0917\\DISQUETE.BMP").isNull());
  EXPECT_FALSE(PictureOf("cruzroja.bmp").isNull());
  EXPECT_TRUE(PictureOf("ninguna.bmp").isNull());
}

TEST_F(FrontEndTest, ATextSetByCodeShowsFromItsFirstCharacter) {
  auto* name = Widget<QLineEdit>("txtNombre");
  const std::string longName = "EMPRESA DE DEMOSTRACION DE SERVICIOS GENERALES Y COMERCIALES S.A.C.";
  // The focus moves elsewhere first, so the text is set while the box has no focus.
  ASSERT_TRUE(form_->Get<CommandButton>("CmdGrabar").SetFocus());
  Settle();
  form_->Get<TextBox>("txtNombre").SetText(longName);
  Settle();
  EXPECT_EQ(name->text().toStdString(), longName);
  // Set by code, the caret sits at 0, so a text wider than the box shows its beginning.
  EXPECT_EQ(name->cursorPosition(), 0);
  // With the focus, the model's caret shows: a user types where it is.
  ASSERT_TRUE(form_->Get<TextBox>("txtNombre").SetFocus());
  Settle();
  // On focus, the widget's caret follows the model's SelStart. The X typed next lands at the end,
  // which shows SelStart was the text's length here.
  EXPECT_EQ(name->cursorPosition(), form_->Get<TextBox>("txtNombre").SelStart());
  QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "X");
  QApplication::sendEvent(name, &key);
  Settle();
  EXPECT_EQ(name->text().toStdString(), longName + "X");
  EXPECT_EQ(name->cursorPosition(), static_cast<int>(name->text().size()));
}

TEST_F(FrontEndTest, AGridHasItsRowHeightAlignmentsHeadersThatFitAndFooters) {
  auto* grid = Widget<GridTable>("grdFilas");
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(cells::Rows(*grid), 2);
  // 240 twips at 15 to a pixel.
  EXPECT_EQ(grid->rowHeight(0), 16);  // 240 twips
  // Cell (0,1) is the monto column: right-aligned and shown through ###,###,##0, so 1000 reads
  // 1,000.
  EXPECT_TRUE(cells::Alignment(*grid, 0, 1) & Qt::AlignRight);
  EXPECT_EQ(cells::Text(*grid, 0, 1), "1,000");
  // The long caption wraps within its column: the header takes the lines it needs.
  const QFontMetrics metrics(grid->horizontalHeader()->font());
  // The first column is 1200 twips, 80 pixels, so its long caption needs at least two lines.
  EXPECT_GE(grid->horizontalHeader()->height(), 2 * metrics.height());
  // The footers lie under the rows, inside the grid.
  QWidget* footer = grid->FooterRow();
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(grid->Footers(), (QStringList{"Total", "1,300"}));
  EXPECT_TRUE(footer->isVisible());
  // The footer starts at or below the viewport's bottom and ends within the grid.
  EXPECT_GE(footer->geometry().top(), grid->viewport()->geometry().bottom());
  EXPECT_LE(footer->geometry().bottom(), grid->height());
  // Both footer texts are cleared and ColumnsChanged is called; with no footer text left,
  // FooterRow must return null.
  form_->Get<Grid>("grdFilas").EditColumn(1).footerText = "";
  form_->Get<Grid>("grdFilas").EditColumn(0).footerText = "";
  form_->Get<Grid>("grdFilas").ColumnsChanged();
  Settle();
  EXPECT_EQ(grid->FooterRow(), nullptr);
}

TEST_F(FrontEndTest, TabsGoInTheirRowsWithoutScrollArrows) {
  auto* book = Widget<TabBook>("SSTab4");
  ASSERT_NE(book, nullptr);
  // Here the ten tabs sit in two rows of five. Tab 0 spans a fifth of the width, tab 5 opens the
  // second row and tab 9 ends at the right edge.
  EXPECT_EQ(book->Rows(), 2);
  // No QToolButton children means no scroll arrows were made.
  EXPECT_TRUE(book->findChildren<QToolButton*>().isEmpty());
  EXPECT_EQ(book->TabRect(0), QRect(0, 0, book->width() / 5, TabBook::kRowHeight));
  EXPECT_EQ(book->TabRect(5).top(), TabBook::kRowHeight);
  EXPECT_EQ(book->TabRect(9).right(), book->width() - 1);
  // A hidden tab gives its place to the next.
  form_->Get<TabControl>("SSTab4").SetTabVisible(1, false);
  Settle();
  // With tab 1 hidden, its rectangle is empty and tab 2 begins one pixel after tab 0 ends.
  EXPECT_TRUE(book->TabRect(1).isEmpty());
  EXPECT_EQ(book->TabRect(2).left(), book->TabRect(0).right() + 1);
  // The user's click goes to the model, which decides.
  QMouseEvent press(QEvent::MouseButtonPress, book->TabRect(7).center(), book->Strip()->mapToGlobal(book->TabRect(7).center()),
                    Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(book->Strip(), &press);
  Settle();
  // The model accepts the click and the book's Current follows it to 7.
  EXPECT_EQ(form_->Get<TabControl>("SSTab4").Tab(), 7);
  EXPECT_EQ(book->Current(), 7);
}

TEST_F(FrontEndTest, TheSampleIsPicturedForADeveloper) {
  // Tab 7, in the second row, is chosen before the window is grabbed.
  form_->Get<TabControl>("SSTab4").SetTab(7);
  Settle();
  const QImage picture = Renderer().Window()->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  // Saved one directory above the test binary's, for a developer to open.
  EXPECT_TRUE(picture.save(QCoreApplication::applicationDirPath() + "/../front-end-sample.png"));
}

}  // namespace
}  // namespace zev::gui
