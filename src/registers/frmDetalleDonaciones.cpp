/*
 * Edits the detail behind box 227: up to five donations, each with a RUC, a name, a date and an
 * amount, kept in two ranges of numbered declaration boxes. Carga reads both ranges into a map
 * keyed by box number and fills the grid, joining the two halves of each name. Amount edits
 * recompute the total, which goes back to the caller in sTotal. Saving runs the row checks in
 * Rechazo, then GrabaDonaciones rewrites both ranges whole inside Acepta. bCargando keeps loading
 * from marking the dialog changed, and bModificado decides whether leaving asks to save.
 */
#include "registers/frmDetalleDonaciones.h"

#include <array>
#include <map>
#include <optional>

#include "assistants/CasillasDet.h"
#include "engine/Casillas.h"
#include "platform/family/Teclas.h"
#include "platform/forms/Design.h"
#include "registers/NombresControles.h"
#include "runtime/Errors.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CajaFecha.h"
#include "shell/Campos.h"
#include "shell/IngresoDetalle.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::registers {

namespace {

using namespace forms::design;
namespace mfg = shell::ModFuncionesGenerales;

// One donation: its boxes and the controls that show them (a RUC or amount field's index is
// its box).
struct Donacion {
  int ruc;
  int nombre;  // the first half's box; the second half's is the next
  int fecha;
  int monto;
  int indiceNombre;
  int indiceFecha;
};
// The boxes of the first donation; each next one takes the next box of each kind (two for a
// name).
constexpr int kPrimerRuc = 250, kPrimerNombre = 510, kPrimeraFecha = 255, kPrimerMonto = 260;
// Boxes for donation i. For example, Fila(2) gives RUC 252, name halves 514 and 515, date 257 and
// amount 262, with name index 4 and date index 2.
constexpr Donacion Fila(int i) {
  return {kPrimerRuc + i, kPrimerNombre + 2 * i, kPrimeraFecha + i, kPrimerMonto + i, 2 * i, i};
}
constexpr Donacion kDonaciones[] = {Fila(0), Fila(1), Fila(2), Fila(3), Fila(4)};

// The two ranges of boxes the donations are stored in, each deleted and written whole.
constexpr assistants::Rango kCasillas{declaration::Filas::Donaciones};
constexpr assistants::Rango kNombres{declaration::Filas::Donatarios};

constexpr int kAyuda = 1043;
// A name is split into two stored boxes of 15 characters each, so the name box takes at most 30.
constexpr int kMitadNombre = 15;
constexpr const char* kPatronTotal = "#,###,###,##0";
// The only year a donation date may fall in, checked by RechazoFecha.
constexpr const char* kDesde = "01/01/2005";
constexpr const char* kHasta = "31/12/2005";
// The blanks a masked field leaves: they are no value.
constexpr const char* kSinFechaCorta = "________";

// ---- the grid's design ----

constexpr forms::FormSpec kVentana{.caption = "Detalle de Donaciones -  Casilla 227",
                                   .left = 255,
                                   .top = 1830,
                                   .width = 9345,
                                   .height = 3930 + assistants::kPieVentana,
                                   .border = forms::BorderStyle::FixedDialog,
                                   .controlBox = false,
                                   .minButton = false,
                                   .maxButton = false,
                                   .showInTaskbar = false};
constexpr forms::In kGrilla = Inside(ctl::Frame1);
// Top of each donation's row, one per entry of kDonaciones.
constexpr int kTopes[] = {780, 1110, 1425, 1755, 2085};
constexpr int kAlto = 315;
struct Columna {
  int left, width;
};
constexpr Columna kNumeroRuc{180, 495}, kRuc{660, 1480}, kNombre{2160, 3165}, kNumeroFecha{5340, 495},
    kFecha{5820, 1125}, kNumeroMonto{6945, 495}, kMonto{7425, 1530};
constexpr int kTopeEncabezado = 360, kAltoEncabezado = 405;
struct Encabezado {
  const char* texto;
  Columna columna;
};
constexpr Encabezado kEncabezados[] = {
    {"Numero de RUC", {180, 1960}},
    {"Apellidos y Nombres, o Razón Social", {2160, 3165}},
    {"Fecha de Donación", {5340, 1620}},
};
constexpr Encabezado kEncabezadoMonto{"Monto de la Donación", {6960, 1995}};
constexpr forms::FontSpec kNegrita{.bold = true};
constexpr int kCamposPorFila = 4;
// The amounts and the total are single-line boxes: several lines served only the right
// alignment, and Enter never reaches them as a character.

constexpr Node Gris(Node n) { return n.ReadOnly().NoTabStop().Colour(ButtonFace); }
// Grey, bold, read-only box that shows a box number before its field; the constructor fills the
// number in.
constexpr Node NumeroGris(int casilla, Columna c, int y) {
  return Gris(Fixed(Kind::TextBox, kGrilla, ctl::txtCasilla, casilla).At(c.left, y, c.width, kAlto))
      .Aligned(Align::Center)
      .Face(kNegrita);
}
// White, editable grid field limited to largo characters, sharing the control name nombre at the
// given index.
constexpr Node Campo(const char* nombre, int index, Columna c, int y, int largo) {
  return Fixed(Kind::TextBox, kGrilla, nombre, index).At(c.left, y, c.width, kAlto).Limit(largo).Colour(White);
}

// Frame, three grey headers and the amount header label, seven nodes per donation (5 × 7 = 35),
// then the total's label and box and two buttons: 44 nodes. A node added to Arbol without raising
// this count overruns the array during constant evaluation.
constexpr std::size_t kNodos = 1 + std::size(kEncabezados) + 1 + 7 * std::size(kDonaciones) + 4;
constexpr std::array<Node, kNodos> Arbol() {
  std::array<Node, kNodos> a{};
  std::size_t n = 0;
  a[n++] = Fixed(Kind::Frame, kForm, ctl::Frame1, -1, "Registro del Detalle de Donaciones").At(120, 180, 9135, 3015);
  int i = 0;
  for (const auto& e : kEncabezados)
    a[n++] = Gris(Fixed(Kind::TextBox, kGrilla, ctl::txtEncabezado, i++, e.texto)
                      .At(e.columna.left, kTopeEncabezado, e.columna.width, kAltoEncabezado))
                 .Aligned(Align::Center);
  a[n++] = Text(kGrilla, ctl::lblEncabezado, -1, kEncabezadoMonto.texto)
               .At(kEncabezadoMonto.columna.left, kTopeEncabezado, kEncabezadoMonto.columna.width, kAltoEncabezado)
               .Bordered()
               .Aligned(Align::Center);
  // Tab order runs across each row (RUC, name, date, amount) for 0 to 19, then Grabar gets 20 and
  // Salir 21.
  int orden = 0;
  for (std::size_t r = 0; r < std::size(kDonaciones); ++r) {
    const Donacion& d = kDonaciones[r];
    const int y = kTopes[r];
    a[n++] = NumeroGris(d.ruc, kNumeroRuc, y);
    a[n++] = Campo(ctl::TxtValor, d.ruc, kRuc, y, 11).Aligned(Align::Right).TabIndex(orden++);
    a[n++] = Campo(ctl::txtNombres, d.indiceNombre, kNombre, y, 2 * kMitadNombre).TabIndex(orden++);
    a[n++] = NumeroGris(d.fecha, kNumeroFecha, y);
    a[n++] = Date(kGrilla, ctl::mkeFecDonacion).Member(d.indiceFecha).At(kFecha.left, y, kFecha.width, kAlto)
                 .TabIndex(orden++);
    a[n++] = Fixed(Kind::Label, kGrilla, ctl::lblCasilla, d.monto)
                 .At(kNumeroMonto.left, y, kNumeroMonto.width, kAlto)
                 .Bordered()
                 .Aligned(Align::Center)
                 .Face(kNegrita);
    a[n++] = Campo(ctl::TxtValor, d.monto, kMonto, y, 10).Aligned(Align::Right).TabIndex(orden++);
  }
  a[n++] = Text(kGrilla, ctl::Label1, -1, "Total :").At(6300, 2580, 600, 255);
  a[n++] = Fixed(Kind::TextBox, kGrilla, ctl::txtTotal)
               .At(6960, 2460, 2010, 360)
               .Limit(15)
               .Aligned(Align::Right)
               .Disabled()
               .NoTabStop()
               .Colour(ButtonFace);
  a[n++] = Button(kForm, ctl::CmdGrabar, "&Grabar").At(6720, 3420, 1220, 375).TabIndex(orden++);
  a[n++] = Button(kForm, ctl::CmdCancelar, "&Salir").At(7965, 3420, 1220, 375).TabIndex(orden);
  return a;
}
constexpr auto kArbol = Arbol();

// The row a value is written as: the text as passed, never reformatted; blanks write nothing.
std::optional<declaration::FilaDet> FilaDonacion(std::string casilla, std::string_view valor) {
  // Only the emptiness test trims; the row still carries the value with its spaces.
  const std::string limpio = rt::Trim(valor);
  if (limpio.empty() || limpio == kSinFechaCorta || limpio == shell::kFechaVacia) return std::nullopt;
  return declaration::FilaDet{std::move(casilla), std::string(valor), declaration::kIdCasilla};
}

// A stored date that does not fit the mask is left out: the row then shows as incomplete.
void MuestraFecha(forms::MaskedEdit& caja, const std::string& valor) {
  try {
    caja.SetMaskedText(valor);
  } catch (const rt::RuntimeError&) {
  }
}

}  // namespace

// Each donation's box numbers go into its grey boxes and label. The RUC and amount fields get a
// digits filter and leave marking to TxtValor_Change, while each date marks the dialog through its
// own link.
frmDetalleDonaciones::frmDetalleDonaciones(shell::Context& ctx)
    : Asistente(ctx, "frmDetalleDonaciones", kAyuda) {
  forms::Build(*this, kVentana, kArbol);
  std::vector<shell::Campo> cifras;
  for (const auto& d : kDonaciones) {
    for (int casilla : {d.ruc, d.fecha}) Get<forms::TextBox>(ctl::txtCasilla, casilla).SetText(rt::CStr(casilla));
    Get<forms::Label>(ctl::lblCasilla, d.monto).SetCaption(rt::CStr(d.monto));
    for (int casilla : {d.ruc, d.monto})
      cifras.push_back({.nombre = ctl::TxtValor, .index = casilla, .filtro = shell::Filtro::Digitos,
                        .vaciaPortapapeles = false, .marcaCambio = false});
    shell::EnlazaFecha(ctx_, *this, {ctl::mkeFecDonacion, d.indiceFecha}, [this] { Marca(); });
  }
  shell::EnlazaCampos(ctx_, *this, cifras, {});
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<frmDetalleDonaciones>> frmDetalleDonaciones::Manejadores() {
  using E = forms::Event;
  using W = frmDetalleDonaciones;
  static const forms::On<W> kManejadores[] = {
      {ctl::CmdGrabar, E::Click, &W::CmdGrabar_Click},
      {ctl::CmdCancelar, E::Click, &W::CmdCancelar_Click},
      {ctl::TxtValor, E::Change, &W::TxtValor_Change},
      {ctl::txtNombres, E::Change, &W::txtNombres_Change},
      {ctl::txtNombres, E::KeyPress, &W::txtNombres_KeyPress},
      {ctl::mkeFecDonacion, E::KeyPress, &W::mkeFecDonacion_KeyPress},
      {ctl::txtTotal, E::Change, &W::TxtTotal_Change},
  };
  return kManejadores;
}

// ---- load ----

void frmDetalleDonaciones::Carga() {
  // Setting the boxes raises their change events; while bCargando is set, those events do not mark
  // the dialog changed.
  bCargando = true;
  std::map<int, std::string> guardadas;
  for (const auto* rango : {&kCasillas, &kNombres})
    for (auto& fila : assistants::CargaRango(ctx_, Clave(), *rango)) guardadas[fila.casilla] = std::move(fila.valor);
  const auto muestra = [&guardadas](int casilla, forms::TextBox& campo) {
    // Boxes with no stored row are left as they are.
    if (auto v = guardadas.find(casilla); v != guardadas.end()) campo.SetText(v->second);
  };
  for (const auto& d : kDonaciones) {
    muestra(d.ruc, TxtValor(d.ruc));
    muestra(d.monto, TxtValor(d.monto));
    if (auto v = guardadas.find(d.fecha); v != guardadas.end()) MuestraFecha(mkeFecDonacion(d.indiceFecha), v->second);
    // The halves joined in box order, each as it was stored.
    const auto primera = guardadas.find(d.nombre), segunda = guardadas.find(d.nombre + 1);
    // A name is rebuilt when either half exists; a missing half counts as empty.
    if (primera != guardadas.end() || segunda != guardadas.end())
      txtNombres(d.indiceNombre)
          .SetText((primera != guardadas.end() ? primera->second : "") +
                   (segunda != guardadas.end() ? segunda->second : ""));
  }
  bCargando = false;
  // Kept so that leaving without saving hands back the total as loaded, not what was typed since.
  sTotalCargado = Total();
}

void frmDetalleDonaciones::MuestraEnviada() {
  for (const auto& d : kDonaciones) {
    SoloLectura(TxtValor(d.ruc), false);
    SoloLectura(TxtValor(d.monto), false);
    SoloLectura(mkeFecDonacion(d.indiceFecha), true);
    SoloLectura(txtNombres(d.indiceNombre), false);
  }
  // For a sent declaration the save button is hidden; the fields' read-only state is set per field
  // above.
  Get<forms::CommandButton>(ctl::CmdGrabar).SetVisible(false);
}

// ---- typing ----

void frmDetalleDonaciones::Marca() {
  if (!bCargando) bModificado = true;
}

// Any TxtValor change, RUC included, recomputes the total; only the amount boxes are summed.
void frmDetalleDonaciones::TxtValor_Change(int) {
  Marca();
  CalculaTotal();
}

void frmDetalleDonaciones::txtNombres_Change(int) { Marca(); }

void frmDetalleDonaciones::txtNombres_KeyPress(int& keyAscii) {
  if (keyAscii == forms::keys::Return) {
    mfg::EnviaTecla(*this, "TAB");
    return;
  }
  const int mayuscula = family::MayusculaDePagina(keyAscii);
  // The key is turned to upper case, then dropped (set to 0) unless the name rule accepts it.
  keyAscii = ctx_.oUtil->TeclaNombre(mayuscula) ? mayuscula : 0;
}

void frmDetalleDonaciones::mkeFecDonacion_KeyPress(int& keyAscii) {
  // Enter moves to the next field; other keys are left to the mask.
  if (keyAscii == forms::keys::Return) mfg::EnviaTecla(*this, "TAB");
}

void frmDetalleDonaciones::TxtTotal_Change() { Marca(); }

std::string frmDetalleDonaciones::Total() const { return rt::Trim(TxtTotal().Text()); }

void frmDetalleDonaciones::CalculaTotal() {
  bool vacio = true;
  // The total stays blank only when all five amounts are blank. For example, amounts 1500 and 250
  // give 1750, shown as "1,750".
  rt::Currency suma;
  for (const auto& d : kDonaciones) {
    const std::string monto = rt::Trim(TxtValor(d.monto).Text());
    vacio = vacio && monto.empty();
    suma += rt::Currency::FromVal(monto);
  }
  TxtTotal().SetText(vacio ? "" : rt::Format(suma, kPatronTotal));
}

// ---- checks ----

int frmDetalleDonaciones::Llenos(std::size_t fila) const {
  // Counts the filled fields of a row, from 0 to 4. The date counts as filled once it differs from
  // the empty mask, even if only partly typed.
  const Donacion& d = kDonaciones[fila];
  return int{!rt::Trim(TxtValor(d.ruc).Text()).empty()} +
         int{!rt::Trim(txtNombres(d.indiceNombre).Text()).empty()} +
         int{mkeFecDonacion(d.indiceFecha).Text() != shell::kFechaVacia} +
         int{!rt::Trim(TxtValor(d.monto).Text()).empty()};
}

std::string frmDetalleDonaciones::RechazoRuc(std::size_t fila) const {
  const int casilla = kDonaciones[fila].ruc;
  const std::string& ruc = TxtValor(casilla).Text();
  // A blank RUC is left to RechazoIncompleta. A filled one must pass ValidaRuc and differ from the
  // declarant's RUC, both compared trimmed.
  if (rt::Trim(ruc).empty()) return {};
  if (!ctx_.oUtil->ValidaRuc(ruc))
    return "El  número de RUC registrado en la casilla " + rt::Str(casilla) + " no es válido";
  if (rt::Trim(ruc) == rt::Trim(sRuc))
    return "El  número de RUC registrado en la casilla " + rt::Str(casilla) +
           " no debe ser igual al RUC del declarante ";
  return {};
}

std::string frmDetalleDonaciones::RechazoFecha(std::size_t fila) const {
  const Donacion& d = kDonaciones[fila];
  const std::string& fecha = mkeFecDonacion(d.indiceFecha).Text();
  const bool completa = shell::FechaCompleta(fecha);
  // A date begun and left unfinished is no date either.
  if ((completa && shell::FechaGuardada(fecha).IsNull()) || (!completa && fecha != shell::kFechaVacia))
    return "La Fecha no es Válida :Casilla " + rt::Str(d.fecha);
  if (completa && !ctx_.oUtil->ValidaFecha(fecha, kDesde, kHasta))
    return "La Fecha Registrada No es Válida :Casilla " + rt::Str(d.fecha);
  return {};
}

std::string frmDetalleDonaciones::RechazoIncompleta(std::size_t fila) const {
  const int llenos = Llenos(fila);
  // A row is accepted only all empty or all filled. For example, a RUC and an amount alone give 2
  // filled fields, and row index 1 is reported as donation 2.
  if (llenos == 0 || llenos == kCamposPorFila) return {};
  return "Faltan datos en la donación número " + rt::Str(static_cast<double>(fila) + 1) +
         ". Debe registrar todos los datos de la donación efectuada.";
}

std::string frmDetalleDonaciones::RechazoMonto(std::size_t fila) const {
  // Empty rows are skipped; a full row whose amount reads as 0 is rejected.
  if (Llenos(fila) == 0 || rt::Val(rt::Trim(TxtValor(kDonaciones[fila].monto).Text())) != 0) return {};
  return "El monto de la donación  " + rt::Str(static_cast<double>(fila) + 1) + " No puede ser 0. ";
}

// Each check runs over the five donations before the next check begins.
std::string frmDetalleDonaciones::Rechazo() const {
  using W = frmDetalleDonaciones;
  // Rule-major order: a bad RUC in the fifth row is reported before an incomplete first row. Only
  // the first message is returned.
  for (auto regla : {&W::RechazoRuc, &W::RechazoFecha, &W::RechazoIncompleta, &W::RechazoMonto})
    for (std::size_t fila = 0; fila < std::size(kDonaciones); ++fila)
      if (std::string rechazo = (this->*regla)(fila); !rechazo.empty()) return rechazo;
  return {};
}

bool frmDetalleDonaciones::ValidaDatos() {
  const std::string rechazo = Rechazo();
  if (rechazo.empty()) return true;
  // Shows only the first message found; the dialog stays open for correction.
  ctx_.desktop.MsgBox(rechazo, forms::mb::Critical, Caption());
  return false;
}

// ---- save and leave ----

void frmDetalleDonaciones::GrabaDonaciones() {
  // Each range's values are laid out by box number minus the range's first box, so every donation
  // box must fall inside its range.
  std::vector<std::string> casillas(static_cast<std::size_t>(kCasillas.Ultima() - kCasillas.Primera() + 1));
  std::vector<std::string> nombres(static_cast<std::size_t>(kNombres.Ultima() - kNombres.Primera() + 1));
  const auto en = [](std::vector<std::string>& valores, const assistants::Rango& rango, int casilla) -> std::string& {
    return valores[static_cast<std::size_t>(casilla - rango.Primera())];
  };
  for (const auto& d : kDonaciones) {
    en(casillas, kCasillas, d.ruc) = TxtValor(d.ruc).Text();
    en(casillas, kCasillas, d.monto) = TxtValor(d.monto).Text();
    en(casillas, kCasillas, d.fecha) = mkeFecDonacion(d.indiceFecha).Text();
    // The trimmed name is cut at 15 characters. For example, a 22-character name stores characters
    // 1 to 15 in box 510 and 16 to 22 in 511.
    const std::string nombre = rt::Trim(txtNombres(d.indiceNombre).Text());
    en(nombres, kNombres, d.nombre) = rt::Mid(nombre, 1, kMitadNombre);
    en(nombres, kNombres, d.nombre + 1) = rt::Mid(nombre, kMitadNombre + 1, kMitadNombre);
  }
  // Blank boxes produce no row (see FilaDonacion), so a cleared donation leaves nothing stored.
  assistants::GrabaRango(ctx_, sRuc, kCasillas, casillas, FilaDonacion);
  assistants::GrabaRango(ctx_, sRuc, kNombres, nombres, FilaDonacion);
}

// Header, deletes and rows as one unit; a failure keeps the dialog open with what was typed.
void frmDetalleDonaciones::Graba() {
  Acepta([this] { GrabaDonaciones(); }, [this] { sTotal = Total(); });
}

void frmDetalleDonaciones::CmdGrabar_Click() {
  if (ValidaDatos()) Graba();
}

void frmDetalleDonaciones::CmdCancelar_Click() {
  if (!bModificado) {
    // Nothing was typed, so the total shown is handed back and the dialog closes.
    sTotal = Total();
    return Sale();
  }
  const auto respuesta = ctx_.desktop.MsgBox(shell::IngresoDetalle::kPreguntaGuardar,
                                             forms::mb::YesNoCancel | forms::mb::Question, Caption());
  // Cancel keeps the dialog open as it is.
  if (respuesta == forms::MsgResult::Cancel) return;
  if (respuesta == forms::MsgResult::No) {
    // The box keeps what is stored: the rows were not touched.
    sTotal = sTotalCargado;
    return Sale();
  }
  // Yes saves as Grabar does; if a check fails, the dialog stays open.
  if (ValidaDatos()) Graba();
}

}  // namespace zev::registers
