// The pages that determine the tax: the financial statements with the trial balance and the
// annex sheets, the income tax, the credits against it and the debt.
#include <span>

#include "declaration/Frm917LayoutNodes.h"
#include "engine/NombresControles.h"

namespace zev::declaration::layout917 {

namespace {

// Index 1 of frame1 is the frame on page 0 of SSTab3, the assets page. Each frame1 placement here
// must carry the same index as the Frame node that creates its frame, and none may reuse the 0 or
// 8 that the complementary tree gives its frames.
constexpr In kAssets = Inside(ctl::frame1, 1);
// Index 6 is the liabilities and equity page, page 1 of SSTab3.
constexpr In kLiabilities = Inside(ctl::frame1, 6);
// Index 7 is the profit and loss page, page 2 of SSTab3. Each of its twenty-five boxes sets its
// own line count below.
constexpr In kIncome = Inside(ctl::frame1, 7);
// Index 2 is not on SSTab3 but on page 2 of SSTab1, the income tax page. The loss carry-forward
// frame FrameArrastre2005 is created inside it, so that Frame node takes kTax as its place.
constexpr In kTax = Inside(ctl::frame1, 2);
// Because the 2004 word and the Total word are both 600 wide, their two balance fields sit at the
// same distance from their words.
constexpr int kAnioText = 600;  // a year's or the total's word before its balance
// Index 3 is page 3 of SSTab1, the credits. Its boxes are listed out of numeric order: 134 and 136
// come before 126, and 504 comes before 127 to 130.
constexpr In kCredits = Inside(ctl::frame1, 3);
// Index 4 is page 4 of SSTab1, the debt page, laid out in two columns below.
constexpr In kDebt = Inside(ctl::frame1, 4);
// Frame31 is a single frame, not an element of frame1. It fills page 3 of SSTab3 with the trial
// balance grid, its result boxes and its four buttons.
constexpr In kTrial = Inside(ctl::Frame31);
// Boxes of the debt tab keep their texts this wide, so the two columns of boxes line up.
constexpr int kDebtText = 4800;

// SSTab3's six captions match its pages 0 to 5 as used below. On the debt tab, the two
// use-of-balance labels share the left column. The first is 1400 wide and the second is kDebtText
// - 1460 = 3340, so they take 4740 in all against the 4800 given to each left-hand box with
// Wide(kDebtText). Boxes with no Wide that flow beside them make up the right column.
constexpr Node kTree[] = {
    Tabs(Page(ctl::SSTab1, 1), ctl::SSTab3,
         "A&ctivo|&Pasivo y Patrimonio|Estado de Gan. y Pérdidas|Balance Comprobación|Minería|Hidrocarburos", 6),
    Frame(Page(ctl::SSTab3, 0), ctl::frame1, 1, nullptr, Flow::Fill),
    Boxes(kAssets, 300, 308),
    Boxes(kAssets, 310, 311),
    Boxes(kAssets, 313, 317),
    Boxes(kAssets, 325, 330),
    Frame(Page(ctl::SSTab3, 1), ctl::frame1, 6, nullptr, Flow::Fill),
    Boxes(kLiabilities, 331, 333),
    Boxes(kLiabilities, 335, 342),
    Boxes(kLiabilities, 344, 350),
    Boxes(kLiabilities, 352, 356),
    Box(kLiabilities, 358),
    Frame(Page(ctl::SSTab3, 2), ctl::frame1, 7, nullptr, Flow::Fill),
    // Twenty-five descriptions in two columns fill this page in the window's face only with
    // each row as high as its description's lines there (checked in that face by the tests).
    Box(kIncome, 461).Lines(2),
    Box(kIncome, 462).Lines(2),
    Box(kIncome, 463).Lines(1),
    Box(kIncome, 464).Lines(1),
    Box(kIncome, 466).Lines(2),
    Box(kIncome, 467).Lines(1),
    Box(kIncome, 468).Lines(1),
    Box(kIncome, 469).Lines(1),
    Box(kIncome, 470).Lines(2),
    Box(kIncome, 471).Lines(1),
    Box(kIncome, 472).Lines(1),
    Box(kIncome, 473).Lines(1),
    Box(kIncome, 475).Lines(1),
    Box(kIncome, 476).Lines(1),
    Box(kIncome, 477).Lines(2),
    Box(kIncome, 478).Lines(2),
    Box(kIncome, 480).Lines(1),
    Box(kIncome, 484).Lines(2),
    Box(kIncome, 485).Lines(1),
    Box(kIncome, 486).Lines(1),
    Box(kIncome, 487).Lines(2),
    Box(kIncome, 489).Lines(1),
    Box(kIncome, 490).Lines(1),
    Box(kIncome, 492).Lines(2),
    Box(kIncome, 493).Lines(1),
    Frame(Page(ctl::SSTab3, 3), ctl::Frame31, -1, nullptr, Flow::Fill),
    Data(kTrial, ctl::dtaBalanceAPP),
    Table(kTrial, ctl::grdBalanceAPP),
    Text(kTrial, ctl::lblResultado, -1, "Resultado del Ejercicio :"),
    Text(kTrial, ctl::lblCuentasBalance, -1, "Cuentas de Balance"),
    Box(kTrial, 240, "Activo", Flow::Beside),
    Box(kTrial, 241, "Pasivo", Flow::Beside),
    Text(kTrial, ctl::lblResultadosNaturaleza, -1, "Resultados por Naturaleza"),
    Box(kTrial, 242, "Pérdidas", Flow::Beside),
    Box(kTrial, 243, "Ganancias", Flow::Beside),
    Button(kTrial, ctl::cmdArchivo, "Generar &Archivo").Wide(1600),
    Button(kTrial, ctl::cmdDetalleBalance, "&Detalle", Flow::Beside),
    Button(kTrial, ctl::CmdEliminar, "&Eliminar", Flow::Beside),
    Button(kTrial, ctl::CmdImportar, "&Importar", Flow::Beside),
    Data(Page(ctl::SSTab3, 4), ctl::dtaMineria),
    Table(Page(ctl::SSTab3, 4), ctl::grdMineria),
    Buttons(Page(ctl::SSTab3, 4), ctl::cmdMineria, kNuevo),
    Text(Page(ctl::SSTab3, 4), ctl::lblSaldoFavorContrib, -1, "Total Saldo a Favor del Contribuyente :"),
    Field(Page(ctl::SSTab3, 4), ctl::txtSaldoFavorContrib, 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),
    Text(Page(ctl::SSTab3, 4), ctl::lblSaldoFavorFisco, -1, "Total Saldo a Favor del Fisco :", Flow::Beside),
    Field(Page(ctl::SSTab3, 4), ctl::txtSaldoFavorFisco, 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),
    Data(Page(ctl::SSTab3, 5), ctl::dtaHidrocarburos),
    Table(Page(ctl::SSTab3, 5), ctl::grdHidrocarburos),
    Buttons(Page(ctl::SSTab3, 5), ctl::cmdHidrocarburos, kNuevo),
    Text(Page(ctl::SSTab3, 5), ctl::lblTotalHidrocar, -1, "Total Impuesto a la Renta :"),
    Field(Page(ctl::SSTab3, 5), ctl::txtTotalHidrocar, 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),

    // Income tax.
    Frame(Page(ctl::SSTab1, 2), ctl::frame1, 2, nullptr, Flow::Fill),
    Boxes(kTax, 100, 101),
    Box(kTax, 103),
    Boxes(kTax, 105, 108),
    Box(kTax, 150),
    Boxes(kTax, 110, 111),
    Box(kTax, 113),
    Frame(kTax, ctl::FrameArrastre2005, -1),
    Text(Inside(ctl::FrameArrastre2005), ctl::Label1, 26, "Seleccionar sistema de arrastre de pérdidas del ejercicio 2005"),
    Pair(Inside(ctl::FrameArrastre2005), ctl::OptArrastre2005, "A|B", Flow::Beside).Chosen(0),
    Field(kTax, ctl::TxtArrastre2004, 0, Align::Right, 1500, Flow::Row).ReadOnly().Colour(kButtonFace),
    // The prior years' loss balances, under the words of the box-108 assistant that keeps them.
    Text(kTax, ctl::lblSaldoPerdidas, -1, "Saldo de pérdidas al 31/12/2005"),
    Text(kTax, ctl::lblCasilla884, -1, "2004").Wide(kAnioText),
    Field(kTax, ctl::TxtCasilla884, 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),
    Text(kTax, ctl::lblTotalSaldo, -1, "Total", Flow::Beside).Wide(kAnioText),
    Field(kTax, ctl::TxtTotalSaldo, 0, Align::Right, 1500).ReadOnly().Colour(kButtonFace),

    // Credits against the income tax.
    Frame(Page(ctl::SSTab1, 3), ctl::frame1, 3, nullptr, Flow::Fill),
    Box(kCredits, 123),
    Box(kCredits, 125),
    Box(kCredits, 134),
    Box(kCredits, 136),
    Box(kCredits, 126),
    Box(kCredits, 504),
    Boxes(kCredits, 127, 130),
    Box(kCredits, 506),
    Box(kCredits, 131),

    // The debt: income tax on the left, ITF on the right.
    Frame(Page(ctl::SSTab1, 4), ctl::frame1, 4, nullptr, Flow::Fill),
    Text(kDebt, ctl::lblUsoSaldo, 0, "1. Devolución").Wide(1400),
    Text(kDebt, ctl::lblUsoSaldo, 1, "2. Aplicación contra futuros pagos a cuenta y/o regulariz.", Flow::Beside)
        .Wide(kDebtText - 1460),
    Box(kDebt, 137, nullptr, Flow::Beside),
    Box(kDebt, 138).Wide(kDebtText),
    Box(kDebt, 139).Wide(kDebtText),
    Box(kDebt, 161, nullptr, Flow::Beside),
    Box(kDebt, 505).Wide(kDebtText),
    Box(kDebt, 565, nullptr, Flow::Beside),
    Box(kDebt, 140).Wide(kDebtText),
    Box(kDebt, 141).Wide(kDebtText),
    Box(kDebt, 144).Wide(kDebtText),
    Box(kDebt, 163, nullptr, Flow::Beside),
    Box(kDebt, 145).Wide(kDebtText),
    Box(kDebt, 164, nullptr, Flow::Beside),
    Box(kDebt, 146).Wide(kDebtText),
    Box(kDebt, 165, nullptr, Flow::Beside),
    Box(kDebt, 180).Wide(kDebtText),
    Box(kDebt, 181, nullptr, Flow::Beside),
};

}  // namespace

// Like ComplementaryTree, this returns a view over the constexpr array, valid for the whole run.
std::span<const Node> DeterminationTree() { return kTree; }

}  // namespace zev::declaration::layout917
