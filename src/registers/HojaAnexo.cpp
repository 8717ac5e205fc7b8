/*
 * Builds an annex sheet form from a DescriptorHoja: boxes laid out in two columns, fields in the
 * topic's stored column order, and rules and calculations tying boxes together. RegistroCampos
 * gets the design, fields and key, and calls the slots here when rows are added, loaded or
 * cleared. Change marks the sheet modified and runs the first rule covering the box, then its
 * calculation. Focus changes swap between plain digits for typing and masked amounts for display.
 * Amounts are read as whole units through Unidades.
 */
#include "registers/HojaAnexo.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/database/Schema.h"
#include "platform/family/CheckCode.h"
#include "platform/family/FormTopics.h"
#include "platform/family/Montos.h"
#include "platform/forms/Design.h"
#include "registers/NombresControles.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CajaFecha.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::registers {

namespace {

using namespace forms::design;
namespace mfg = shell::ModFuncionesGenerales;

constexpr int kAyuda = 1039;
// Masks: digits only while a box is typed in, parentheses for a negative or deduction amount when
// a row is shown, grouping for a positive one.
constexpr const char* kPlanoConSigno = "###########0";
constexpr const char* kCargaParentesis = "(#####,###,###,##0)";
constexpr const char* kCargaPositivo = "#######,###,###,##0";
constexpr int kMenos = '-';
// Impuesto divides the product of amount and rate by this, so a rate of 19 takes 19/100 of the
// amount.
constexpr long long kCentesimo = 100;

// The design: two columns of labelled boxes inside the frame, the buttons under it.
constexpr int kFila = 360;
constexpr int kAlto = 315;
constexpr int kRotulo = 4620;
constexpr int kCaja = 1905;
// A column is a label, a box and a 300 gap: 4620 + 1905 + 300 = 6825, so the frame is 2 × 6825 +
// 120 = 13770 wide.
constexpr int kColumna = kRotulo + kCaja + 300;
constexpr int kMargen = 120;
constexpr int kPrimeraFila = 660;
constexpr int kBoton = 1215;
constexpr forms::In kDatos = Inside(ctl::fraAnexo);

// The key, text and date boxes hold no amounts; every other class is read as a number.
bool Numerica(Clase c) { return c != Clase::Llave && c != Clase::Texto && c != Clase::Fecha; }
bool EsDeduccion(Clase c) { return c == Clase::Deduccion || c == Clase::CalculadoDeduccion; }
bool EsCalculada(Clase c) { return c == Clase::Calculado || c == Clase::CalculadoDeduccion; }

// Dates are stored as dates, amounts as whole numbers, and key and text as typed.
shell::ComoSeGuarda GuardadoDe(Clase c) {
  if (c == Clase::Fecha) return shell::ComoSeGuarda::Fecha;
  return Numerica(c) ? shell::ComoSeGuarda::Entero : shell::ComoSeGuarda::ComoSeEscribe;
}

std::string Texto(long long valor, const char* mascara) { return rt::Format(static_cast<double>(valor), mascara); }

struct Filas {
  int izquierda = 0, derecha = 0;
  int& De(int lado) { return lado == 0 ? izquierda : derecha; }
  // The taller column sets the height: 5 rows on the left and 3 on the right give 5 × 360 = 1800.
  int Alto() const { return std::max(izquierda, derecha) * kFila; }
};

// Row 0 sits at 660 and each row adds 360, so row 2 is at 1380.
int Y(int fila) { return kPrimeraFila + fila * kFila; }
int X(int lado) { return kMargen + lado * kColumna; }
int AnchoMarco() { return 2 * kColumna + kMargen; }

// Rows of each column: a box each, and a section heading before its first box.
Filas Cuenta(const DescriptorHoja& hoja) {
  Filas filas;
  // Each section whose antesDe is this box's indice takes a row on the box's side before it.
  for (const auto& c : hoja.casillas) {
    for (const auto& s : hoja.secciones)
      if (s.antesDe == c.indice) ++filas.De(c.lado);
    ++filas.De(c.lado);
  }
  return filas;
}
// Headings and boxes, plus the 660 above the first row and a 120 margin below.
int AltoMarco(const DescriptorHoja& hoja) { return kPrimeraFila + Cuenta(hoja).Alto() + kMargen; }

Node NodoCasilla(const Casilla& c, int y, int tab) {
  const int x = X(c.lado) + kRotulo;
  // A date box is a separate Date control, narrower, with no length limit and no array index.
  if (c.clase == Clase::Fecha) return Date(kDatos, c.control).At(x, y, 1215, kAlto).TabIndex(tab);
  Node n = Fixed(Kind::TextBox, kDatos, c.control, c.indice).At(x, y, kCaja, kAlto).Limit(c.limite).TabIndex(tab);
  if (Numerica(c.clase)) n = n.Aligned(Align::Right);
  if (c.deshabilitada) n = n.Disabled();
  if (c.bloqueada) n = n.ReadOnly();
  return n.Colour(c.deshabilitada || EsCalculada(c.clase) ? ButtonFace : White);
}

std::vector<Node> Arbol(const DescriptorHoja& hoja) {
  std::vector<Node> arbol;
  Filas filas;
  int tab = 0;
  int rotulo = 0;
  for (std::size_t i = 0; i < hoja.casillas.size(); ++i) {
    const Casilla& c = hoja.casillas[i];
    // Headings use their section's index, box labels a counter of their own, and tab order follows
    // the casillas' order across both columns.
    for (std::size_t s = 0; s < hoja.secciones.size(); ++s)
      if (hoja.secciones[s].antesDe == c.indice)
        arbol.push_back(Fixed(Kind::Label, kDatos, ctl::lblSeccion, static_cast<int>(s), hoja.secciones[s].texto)
                            .At(X(c.lado), Y(filas.De(c.lado)++) + 45, kRotulo, 255));
    const int y = Y(filas.De(c.lado)++);
    arbol.push_back(
        Fixed(Kind::Label, kDatos, ctl::lblCasilla, rotulo++, c.rotulo).At(X(c.lado), y + 45, kRotulo - 60, 255));
    arbol.push_back(NodoCasilla(c, y, tab++));
  }
  const int ancho = AnchoMarco();
  const int alto = AltoMarco(hoja);
  // The frame and the annex label go first, ahead of every node placed inside the frame.
  arbol.insert(arbol.begin(), {Fixed(Kind::Frame, kForm, ctl::fraAnexo, -1, hoja.marco).At(kMargen, 60, ancho, alto),
                               Fixed(Kind::Label, kDatos, ctl::lblTab2, 0).At(kMargen, 300, kRotulo, 255)});
  // Buttons sit 180 under the frame at its right edge and take the last two tab stops.
  const int yBotones = alto + 180;
  arbol.push_back(Fixed(Kind::CommandButton, kForm, ctl::CmdGrabar, -1, "&Grabar")
                      .At(ancho - 2 * kBoton - 60, yBotones, kBoton, 375).TabIndex(tab++));
  arbol.push_back(Fixed(Kind::CommandButton, kForm, ctl::CmdCancelar, -1, "&Salir")
                      .At(ancho - kBoton + kMargen, yBotones, kBoton, 375).TabIndex(tab));
  return arbol;
}

forms::FormSpec Ventana(const DescriptorHoja& hoja) {
  return {.caption = hoja.titulo,
          .width = AnchoMarco() + 4 * kMargen,
          .height = AltoMarco(hoja) + 1200,
          .border = forms::BorderStyle::FixedDialog,
          .controlBox = false,
          .minButton = false,
          .maxButton = false,
          .showInTaskbar = false};
}

shell::IngresoDetalle::Diseno DisenoDe(const DescriptorHoja& hoja) {
  return {.tabla = hoja.tabla, .duplicado = hoja.duplicado, .botones = ctl::CmdGrabar, .cancelar = ctl::CmdCancelar};
}

// A topic's column that a box of the sheet shows: none of the key, nor the check code.
bool EnCasilla(const family::TopicColumn& columna) {
  // Key columns and the check code column have no box on the sheet.
  return columna.key == 0 && !db::SameName(columna.name, family::kColumnaCodigo);
}

// The fields in the stored column order of the topic; the key box is written as the key.
std::vector<shell::Campo> CamposDe(const DescriptorHoja& hoja) {
  std::vector<shell::Campo> campos;
  // All key boxes come first, so the key is field 0; the other fields follow the topic's column
  // order, and a column no casilla names throws logic_error. Date fields are not emptied from the
  // clipboard or keyboard.
  for (const auto& c : hoja.casillas)
    if (c.clase == Clase::Llave)
      campos.push_back({.nombre = c.control, .index = c.indice, .vaciaConTeclado = true});
  for (const auto& columna : family::TopicNamed(hoja.tema).columns) {
    if (!EnCasilla(columna)) continue;
    const Casilla* casilla = nullptr;
    for (const auto& c : hoja.casillas)
      if (columna.name == c.columna) casilla = &c;
    if (!casilla) throw std::logic_error("Columna sin casilla: " + std::string(columna.name));
    const bool fecha = casilla->clase == Clase::Fecha;
    campos.push_back({.nombre = casilla->control, .index = casilla->indice, .vaciaPortapapeles = !fecha,
                      .vaciaConTeclado = !fecha, .columna = casilla->columna, .guardado = GuardadoDe(casilla->clase)});
  }
  return campos;
}

const char* ColumnaLlave(const DescriptorHoja& hoja) {
  // The first key casilla names the key column; a sheet without one throws.
  for (const auto& c : hoja.casillas)
    if (c.clase == Clase::Llave) return c.columna;
  throw std::logic_error("Hoja sin llave");
}

}  // namespace

// A number is whole already; a text that only begins with one ("1.5x") rounds half away from zero.
long long Unidades(std::string_view texto) {
  const rt::Currency monto = family::Monto(texto);
  // Raw holds the amount scaled by kScale, so dividing gives whole units once the decimals are
  // rounded off: "2.5" gives 3 and "-2.5" gives -3.
  return rt::Currency::FromDecimal(monto.ToDecimal().Rounded(0, rt::Rounding::HalfAwayFromZero)).Raw() /
         rt::Currency::kScale;
}

// The key box comes first among the fields.
CamposHoja::CamposHoja(const DescriptorHoja& hoja)
    : campos_(CamposDe(hoja)), llave_{{.campo = 0, .columna = ColumnaLlave(hoja), .miembro = hoja.miembroLlave}} {}

// CamposHoja is the first base, so campos_ and llave_ are built before RegistroCampos is handed
// references to them.
HojaAnexo::HojaAnexo(shell::Context& ctx, const DescriptorHoja& hoja)
    : CamposHoja(hoja),
      RegistroCampos(ctx, hoja.nombre, DisenoDe(hoja), Ventana(hoja), Arbol(hoja), {campos_, llave_}),
      hoja_(hoja) {
  Expose("sNumAnexo", sNumAnexo);
  Expose(hoja.miembroLlave, sNumLlave);
  Expose("bActivaRei", bActivaRei);
  // The loss flag is exposed only on a sheet that has a PerdidaCierra rule.
  if (ReglaDe(Efecto::PerdidaCierra)) Expose("bActivaPerdOtrCont", bActivaPerdOtrCont);
  shell::EnlazaCampos(ctx_, *this, campos_, {});
  for (const auto& c : hoja.casillas) {
    if (c.clase != Clase::Fecha) continue;
    // A date box is no edit of the sheet's amounts: it does not mark the sheet changed.
    shell::EnlazaFecha(ctx_, *this, {c.control}, {});
    // Enter in a date box moves on as Tab does and is dropped.
    Fecha(c).On(forms::Event::KeyPress, [this](forms::EventArgs& a) {
      if (a.keyAscii != forms::keys::Return) return;
      mfg::EnviaTecla(*this, "TAB");
      a.keyAscii = 0;
    });
  }
  using E = forms::Event;
  auto cajas = Array<forms::TextBox>(ctl::TxtValor);
  cajas.On(E::Change, [this](forms::EventArgs& a) { TxtValor_Change(a.index); });
  cajas.On(E::KeyPress, [this](forms::EventArgs& a) { TxtValor_KeyPress(a); });
  cajas.On(E::GotFocus, [this](forms::EventArgs& a) { TxtValor_GotFocus(a.index); });
  cajas.On(E::LostFocus, [this](forms::EventArgs& a) { TxtValor_LostFocus(a.index); });
}

const Casilla* HojaAnexo::CasillaDe(int indice) const {
  // Date casillas are skipped, so a date box never matches an amount handler's index.
  for (const auto& c : hoja_.casillas)
    if (c.indice == indice && c.clase != Clase::Fecha) return &c;
  return nullptr;
}

const ReglaHoja* HojaAnexo::ReglaDe(Efecto efecto) const {
  for (const auto& r : hoja_.reglas)
    if (r.efecto == efecto) return &r;
  return nullptr;
}

const Casilla& HojaAnexo::CasillaDeColumna(std::string_view columna) const {
  for (const auto& c : hoja_.casillas)
    if (columna == c.columna) return c;
  throw std::logic_error("Columna sin casilla: " + std::string(columna));
}

long long HojaAnexo::Valor(int indice) const { return Unidades(Caja(indice).Text()); }

void HojaAnexo::Cierra(int indice, bool abierta) {
  auto& caja = Caja(indice);
  // Closing empties the box; opening keeps whatever text it has.
  if (!abierta) caja.SetText("");
  caja.SetEnabled(abierta);
  caja.SetBackColor(abierta ? White : ButtonFace);
}

void HojaAnexo::MuestraAnexo() { Get<forms::Label>(ctl::lblTab2, 0).SetCaption("Anexo " + sNumAnexo); }

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas HojaAnexo::AlAgregar() const {
  // The annex number is stored as a number: " 3" gives 3.
  return {{"nro_anexo", static_cast<long>(rt::Val(rt::Trim(sNumAnexo)))}};
}

void HojaAnexo::Prepara() {
  // Only a sheet with no key loaded takes the next annex number: "4" becomes "5".
  if (sNumLlave.empty()) sNumAnexo = std::to_string(static_cast<long>(rt::Val(sNumAnexo)) + 1);
}

// The declaration may no longer allow the REI or the other contracts' loss: a loaded sheet
// loses them here, and that counts as an edit.
void HojaAnexo::Completa() {
  MuestraAnexo();
  if (const ReglaHoja* rei = ReglaDe(Efecto::Excluyentes); rei && !bActivaRei) {
    Cierra(rei->fuente, false);
    Cierra(rei->destino, false);
  }
  if (const ReglaHoja* otros = ReglaDe(Efecto::PerdidaCierra); otros && !bActivaPerdOtrCont) Cierra(otros->destino, false);
}

int HojaAnexo::Ayuda() const { return kAyuda; }

void HojaAnexo::MuestraFila(const db::Row& fila) {
  // Box 0 shows the key held in sNumLlave, not the row's column.
  Caja(0).SetText(sNumLlave);
  for (const auto& columna : family::TopicNamed(hoja_.tema).columns) {
    if (!EnCasilla(columna)) continue;
    const Casilla& c = CasillaDeColumna(columna.name);
    const db::Value& valor = fila[std::string(columna.name)];
    if (c.clase == Clase::Fecha) {
      shell::MuestraFecha(Fecha(c), valor);
      continue;
    }
    // A null column shows an empty box, and an empty text is never masked.
    std::string texto = valor.IsNull() ? std::string() : valor.Text();
    const long long monto = Unidades(texto);
    if (!texto.empty() && c.muestra == Muestra::Parentesis) texto = Texto(std::llabs(monto), kCargaParentesis);
    // Parentesis shows the absolute amount in parentheses either way; Signo puts only a negative
    // amount in parentheses and groups a positive one.
    if (!texto.empty() && c.muestra == Muestra::Signo)
      texto = monto < 0 ? Texto(-monto, kCargaParentesis) : Texto(monto, kCargaPositivo);
    Caja(c.indice).SetText(texto);
  }
}

void HojaAnexo::VaciaCampos() {
  for (const auto& c : hoja_.casillas) {
    if (c.clase == Clase::Fecha)
      Fecha(c).SetMaskedText(shell::kFechaVacia);
    else
      Caja(c.indice).SetText("");
  }
  // Clearing readies the next annex: number "3" becomes "4".
  sNumAnexo = std::to_string(static_cast<long>(rt::Val(sNumAnexo)) + 1);
  MuestraAnexo();
}

// ---- the computations ----

void HojaAnexo::Calcula(std::string_view nombre) {
  // The first calculation with that name runs; an unknown name throws logic_error.
  for (const auto& calculo : hoja_.calculos)
    if (nombre == calculo.nombre) return Ejecuta(calculo);
  throw std::logic_error("Cálculo desconocido: " + std::string(nombre));
}

void HojaAnexo::Ejecuta(const Calculo& calculo) {
  long long r = 0;
  if (calculo.operacion == Operacion::Impuesto) {
    // Whole amounts by a whole rate: the hundredth rounds half away from zero, exactly.
    const long long producto =
        std::llabs(Valor(calculo.terminos[0].casilla)) * std::llabs(Valor(calculo.terminos[1].casilla));
    // Adding 50 before dividing rounds the hundredth: 12345 × 19 = 234555, plus 50 is 234605, so
    // the result is 2346.
    r = (producto + kCentesimo / 2) / kCentesimo;
  } else {
    int n = 0;
    for (const auto& t : calculo.terminos) {
      // A term with a negative box index ends the list.
      if (t.casilla < 0) break;
      r += t.signo * std::llabs(Valor(t.casilla));
      // After pisoTras terms a negative running sum is raised to 0: +1000 and -1500 give -500,
      // floored to 0, then +200 gives 200.
      if (++n == calculo.pisoTras && r < 0) r = 0;
    }
  }
  // A result of 0 or more goes to the positive box with its mask, and the negative box, if any,
  // gets calculo.cero.
  if (r >= 0) {
    Caja(calculo.positivo).SetText(Texto(r, calculo.mascara));
    if (calculo.negativo >= 0) Caja(calculo.negativo).SetText(calculo.cero);
    return;
  }
  // A negative result shows 0 in the positive box and its absolute value in the negative box;
  // without a negative box only the 0 is shown.
  Caja(calculo.positivo).SetText("0");
  if (calculo.negativo >= 0) Caja(calculo.negativo).SetText(Texto(-r, calculo.mascaraNegativa));
}

void HojaAnexo::ValidaExcluyentes(int a, int b) {
  // a is the box being edited; nothing is asked unless both boxes hold a nonzero amount.
  if (Valor(a) == 0 || Valor(b) == 0) return;
  const std::string rotuloA = CasillaDe(a)->rotulo, rotuloB = CasillaDe(b)->rotulo;
  const auto respuesta = ctx_.desktop.MsgBox("Las casillas " + rotuloA + " y " + rotuloB + " son excluyentes.\n" +
                                                 "¿Desea registrar información en la casilla " + rotuloA + "?.",
                                             forms::mb::YesNo | forms::mb::Question | forms::mb::DefaultButton1,
                                             Caption());
  const bool si = respuesta == forms::MsgResult::Yes;
  // "Sí" empties b and stays in a; "No" empties a and moves to b.
  Caja(si ? b : a).SetText("");
  // "Sí" keeps what is being typed: the next digits go on after it.
  if (si) Caja(a).SetFocusKeepingCaret();
  else Caja(b).SetFocus();
}

void HojaAnexo::Aplica(const ReglaHoja& regla, int index) {
  switch (regla.efecto) {
    case Efecto::Ninguno:
      return;
    case Efecto::Excluyentes:
      // While a row is loading, boxes that both hold amounts raise no question.
      if (bCargando) return;
      if (index == regla.fuente) ValidaExcluyentes(regla.fuente, regla.destino);
      if (index == regla.destino) ValidaExcluyentes(regla.destino, regla.fuente);
      return;
    case Efecto::PerdidaCierra:
      // A nonzero loss closes the target; a zero one reopens it only when the declaration allows
      // other contracts' loss.
      if (Valor(regla.fuente) != 0)
        Cierra(regla.destino, false);
      else if (bActivaPerdOtrCont)
        Cierra(regla.destino, true);
      return;
    case Efecto::PositivoAbre:
      // The target is open only while the source is above 0, and closing it empties it.
      Cierra(regla.destino, Valor(regla.fuente) > 0);
      return;
  }
}

// ---- handlers ----

// Every change counts as an edit, also those the sheet makes itself while it loads.
void HojaAnexo::TxtValor_Change(int index) {
  bModificado = true;
  // Only the first rule whose desde..hasta holds the index runs, with its calculation; later
  // overlapping rules are never reached.
  for (const auto& regla : hoja_.reglas) {
    if (index < regla.desde || index > regla.hasta) continue;
    Aplica(regla, index);
    if (regla.calculo >= 0) Ejecuta(hoja_.calculos[static_cast<std::size_t>(regla.calculo)]);
    return;
  }
}

void HojaAnexo::TxtValor_KeyPress(forms::EventArgs& a) {
  if (a.keyAscii == forms::keys::Return) {
    mfg::EnviaTecla(*this, "TAB");
    a.keyAscii = 0;
    return;
  }
  const Casilla* c = CasillaDe(a.index);
  // Date boxes have no casilla here and keep every key.
  if (!c) return;
  auto& caja = Caja(a.index);
  if (c->clase == Clase::ConSigno && a.keyAscii == kMenos) {
    // A second minus is refused; in an empty box the minus is typed as is.
    if (rt::InStr(caja.Text(), "-") > 0) {
      a.keyAscii = 0;
      return;
    }
    bModificado = true;
    if (caja.Text().empty()) return;
    // Otherwise the minus is dropped and the sign goes to the front: "250" becomes "-250".
    a.keyAscii = 0;
    caja.SetText("-" + caja.Text());
    return;
  }
  // The sheet counts as changed even when the filter then refuses the key.
  bModificado = true;
  // The key box takes document characters with letters, text boxes upper case and blanks, and
  // amount boxes digits.
  if (c->clase == Clase::Llave)
    a.keyAscii = family::Filtra(*ctx_.oUtil, family::Filtro::Documento, a.keyAscii, {.documentoConLetras = true});
  else if (c->clase == Clase::Texto)
    a.keyAscii = family::Filtra(*ctx_.oUtil, family::Filtro::MayusculasYBlanco, a.keyAscii);
  else
    a.keyAscii = family::Filtra(*ctx_.oUtil, family::Filtro::Digitos, a.keyAscii);
}

void HojaAnexo::TxtValor_GotFocus(int index) {
  const Casilla* c = CasillaDe(index);
  if (!c) return;
  auto& caja = Caja(index);
  if (c->limite > 0) caja.SetMaxLength(c->limite);
  // Text-like boxes and Plazo keep their text.
  if (!Numerica(c->clase) || c->clase == Clase::Plazo) return;
  // Signed and rate boxes keep their sign and get only the plain mask.
  if (c->clase == Clase::ConSigno || c->clase == Clase::Tasa) {
    caja.SetText(rt::Format(caja.Text(), kPlanoConSigno));
    return;
  }
  // Other amounts show their absolute whole value for typing; an empty box stays empty.
  if (!rt::Trim(caja.Text()).empty()) caja.SetText(Texto(std::llabs(Valor(index)), kPlanoConSigno));
}

void HojaAnexo::TxtValor_LostFocus(int index) {
  const Casilla* c = CasillaDe(index);
  auto& caja = Caja(index);
  if (!c || !Numerica(c->clase) || c->clase == Clase::Plazo || rt::Trim(caja.Text()).empty()) return;
  const long long valor = Valor(index);
  // Deductions, and signed amounts below 0, are shown as absolute values in parentheses; the rest
  // are shown plain.
  if (EsDeduccion(c->clase) || (c->clase == Clase::ConSigno && valor < 0))
    caja.SetText(Texto(std::llabs(valor), family::kParentesis));
  else
    caja.SetText(Texto(valor, family::kPlano));
}

std::vector<shell::Chequeo> HojaAnexo::Chequeos() { return ChequeosDe(hoja_.verificaciones); }

}  // namespace zev::registers
