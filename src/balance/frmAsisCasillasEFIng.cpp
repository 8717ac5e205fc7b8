/*
 * Edits one TMPF917CASEF row of the box in sCasilla through the shared entry frame IngresoDetalle,
 * which calls the slots below. Llave gives the key as now typed and LlaveAbierta the key as opened
 * (sTipoDoc, sNumDoc); Valores gives the columns to store and Chequeos the checks to pass first.
 * The document and the name are handled by parte_, a BloqueParte that owns the type list, the
 * number box and the two name blocks, with kNombres telling which types may be a business. The
 * balance box takes digits only and is reformatted on leaving. It must exceed three times the
 * year's UIT, loaded in Completa, unless the type is 99.
 */
#include "balance/frmAsisCasillasEFIng.h"

#include <cstdint>

#include "balance/Contrapartes.h"
#include "balance/NombresControles.h"
#include "platform/forms/Design.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/Campos.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::balance {

namespace {

using namespace forms::design;
namespace mfg = shell::ModFuncionesGenerales;

// The balance frame ends at 4575: the height leaves room below its border under this desktop's
// title bar.
constexpr forms::FormSpec kVentana = forms::FixedDialog("Detalle de Asistente Casilla", 6735, 5130);

// A white text box 315 high, with its character limit and alignment.
constexpr Node Caja(forms::In in, const char* nombre, int limite, int x, int y, int ancho,
                    Align alineacion = Align::Left) {
  return Fixed(Kind::TextBox, in, nombre).At(x, y, ancho, 315).Limit(limite).Aligned(alineacion).Colour(White);
}
// An unnamed caption (index -1), 255 high.
constexpr Node Rotulo(forms::In in, const char* texto, int x, int y, int ancho) {
  return Fixed(Kind::Label, in, "", -1, texto).At(x, y, ancho, 255);
}

constexpr forms::In kDocumento = Inside(ctl::fraDocumento);
constexpr forms::In kNombre = Inside(ctl::fraDesc);
// Members 0 and 1 of the fraDescripcion array sit at the same spot (60, 600) inside fraDesc: one
// holds the business name, the other the person's names.
constexpr forms::In kRazon = Inside(ctl::fraDescripcion, 0);
constexpr forms::In kPersona = Inside(ctl::fraDescripcion, 1);
constexpr forms::In kSaldo = Inside(ctl::fraSaldo);

constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fraDocumento, -1, "Documento").At(120, 120, 6495, 1455),
    Rotulo(kDocumento, "Codigo. :", 180, 330, 1935),
    List(kDocumento, ctl::cboDocumento).At(2160, 300, 4155, 315).TabIndex(0),
    Rotulo(kDocumento, "Descripción :", 180, 690, 1935),
    Fixed(Kind::TextBox, kDocumento, ctl::txtDescDoc).At(2160, 660, 4155, 315).Disabled().Colour(ButtonFace),
    Rotulo(kDocumento, "Número de Documento :", 180, 1050, 1935),
    Caja(kDocumento, ctl::TxtNumDoc, 8, 2160, 1020, 2115, Align::Right).TabIndex(1),
    Fixed(Kind::Frame, kForm, ctl::fraDesc, -1, "Nombre o Razón Social").At(120, 1680, 6495, 2055),
    Fixed(Kind::OptionButton, kNombre, ctl::optDesc, 0, "Razón Social").At(240, 300, 1800, 255).TabIndex(2),
    Fixed(Kind::OptionButton, kNombre, ctl::optDesc, 1, "Nombre ").At(2280, 300, 1800, 255).TabIndex(3),
    Fixed(Kind::Frame, kNombre, ctl::fraDescripcion, 0).At(60, 600, 6375, 1335).Borderless(),
    Rotulo(kRazon, "Razón Social :", 120, 90, 1935),
    Caja(kRazon, ctl::TxtRazon, 40, 2100, 60, 4155).TabIndex(4),
    Fixed(Kind::Frame, kNombre, ctl::fraDescripcion, 1).At(60, 600, 6375, 1335).Borderless(),
    Rotulo(kPersona, "Apellido Paterno :", 120, 90, 1935),
    Caja(kPersona, ctl::TxtApePat, 20, 2100, 60, 3000).TabIndex(5),
    Rotulo(kPersona, "Apellido Materno :", 120, 480, 1935),
    Caja(kPersona, ctl::txtApeMat, 20, 2100, 450, 3000).TabIndex(6),
    Rotulo(kPersona, "Nombres :", 120, 870, 1935),
    Caja(kPersona, ctl::txtNombre1, 20, 2100, 840, 3000).TabIndex(7),
    Fixed(Kind::Frame, kForm, ctl::fraSaldo, -1, "Saldo al 31/12/2005").At(120, 3840, 3135, 735),
    Caja(kSaldo, ctl::txtSaldo, 12, 240, 300, 2655, Align::Right).TabIndex(8),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 0, "&Grabar").At(3975, 4080, 1220, 375).TabIndex(9),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 1, "&Salir").At(5395, 4080, 1220, 375).TabIndex(10),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{.tabla = "TMPF917CASEF"};

// Nothing can be pasted into the six entry fields.
constexpr shell::Campo kCampos[] = {
    {ctl::TxtNumDoc, -1, shell::Filtro::Ninguno, true, false, true},
    {ctl::TxtApePat, -1, shell::Filtro::Ninguno, true, false, true},
    {ctl::txtApeMat, -1, shell::Filtro::Ninguno, true, false, true},
    {ctl::txtNombre1, -1, shell::Filtro::Ninguno, true, false, true},
    {ctl::TxtRazon, -1, shell::Filtro::Ninguno, true, false, true},
    {ctl::txtSaldo, -1, shell::Filtro::Ninguno, true, false, true, "saldo", shell::ComoSeGuarda::SoloDigitos},
};

// Types 00 and 06 may be either a business or a person.
constexpr const char* kEmpresas[] = {"00", "06"};
// The consolidated line is a business too.
constexpr int kRazonPrevia[] = {6, 99};
constexpr shell::VarianteNombre kNombres{.empresas = kEmpresas,
                                         .razonPrevia = kRazonPrevia,
                                         .razon = shell::MarcaNombre::AlTeclear,
                                         .persona = shell::MarcaNombre::Siempre,
                                         .personaComoRazon = true,
                                         .recortaRazon = false,
                                         .recortaPersona = true,
                                         .avisaConEnter = false};
// The document part: the type list, its description box and the number box.
constexpr shell::Parte kParte{.documento = {ctl::cboDocumento, ctl::txtDescDoc, ctl::TxtNumDoc}};

// Type 99 gets a fixed number of twelve zeros and a fixed business name, both set and locked by
// cboDocumento_Click.
constexpr const char* kConsolidado = "99";
constexpr const char* kNumeroConsolidado = "000000000000";
constexpr const char* kRazonConsolidado = "CONSOLIDADO SALDOS MENORES A 3 UIT";
// Box 303 is the only box whose checks refuse the declarant's own RUC.
constexpr const char* kCasillaSinDeclarante = "303";
constexpr int kRazonSocial = shell::BloqueParte::kRazonSocial;
constexpr int kPersonaNatural = shell::BloqueParte::kPersona;
constexpr std::int64_t kUitsMinimas = 3;
// Used on leaving the balance box to rewrite its text.
constexpr const char* kSoloDigitos = "###############";

}  // namespace

// parte_ takes ctx_ from the base, already built, plus two callbacks: one reports bCargando, so it
// can tell loading from typing, and one marks the row as changed.
frmAsisCasillasEFIng::frmAsisCasillasEFIng(shell::Context& ctx)
    : IngresoDetalle(ctx, "frmAsisCasillasEFIng", kDiseno, kVentana, kArbol),
      parte_(ctx_, *this, kParte, shell::UsoDocumento::Contrapartes, kNombres, [this] { return bCargando; },
             [this] { Marca(); }) {
  Expose("sCasilla", sCasilla);
  Expose("sTipoDoc", sTipoDoc);
  Expose("sNumDoc", sNumDoc);
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, {});
}

std::span<const forms::On<frmAsisCasillasEFIng>> frmAsisCasillasEFIng::Manejadores() {
  using E = forms::Event;
  using W = frmAsisCasillasEFIng;
  static const forms::On<W> kManejadores[] = {
      {ctl::cboDocumento, E::Click, &W::cboDocumento_Click},
      {ctl::txtSaldo, E::KeyPress, &W::txtSaldo_KeyPress},
      {ctl::txtSaldo, E::LostFocus, &W::txtSaldo_LostFocus},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmAsisCasillasEFIng::Campos() { return kCampos; }

std::string frmAsisCasillasEFIng::TipoElegido() const { return parte_.Documento().Tipo(); }

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmAsisCasillasEFIng::Llave() const {
  // The type code is stored as a number: "06" becomes 6. The number is taken as typed.
  return {{"casilla", sCasilla},
          {"tipo_doc", static_cast<int>(rt::Val(TipoElegido()))},
          {"nro_doc", Caja(ctl::TxtNumDoc).Text()}};
}

shell::IngresoDetalle::Columnas frmAsisCasillasEFIng::LlaveAbierta() const {
  // The row as it was opened; BloqueaLlave keeps the key boxes locked, so on a change both keys
  // name the same row.
  return {{"casilla", sCasilla}, {"tipo_doc", static_cast<int>(rt::Val(sTipoDoc))}, {"nro_doc", sNumDoc}};
}

// A new row gets semana 0; existing rows keep theirs.
shell::IngresoDetalle::Columnas frmAsisCasillasEFIng::AlAgregar() const { return {{"semana", 0}}; }

shell::IngresoDetalle::Columnas frmAsisCasillasEFIng::Valores() const {
  Columnas valores = parte_.Valores();
  // A balance that formats to nothing is stored as no value: the column takes no empty text.
  for (auto& saldo : ValoresDe(kCampos)) valores.push_back(std::move(saldo));
  return valores;
}

// Each check pairs a condition that, when true, refuses the row with its message and the box that
// gets focus. The document checks come first, then the name checks, then the empty balance, then
// the UIT limit.
std::vector<shell::IngresoDetalle::Chequeo> frmAsisCasillasEFIng::Chequeos() {
  // tipo and saldo are captured by copy, so the checks judge the text as it was when Chequeos ran.
  const std::string tipo = TipoElegido();
  const std::string saldo = rt::Trim(Caja(ctl::txtSaldo).Text());
  // A copy of the shared wording, with its own messages and the number checked before the type.
  shell::TextosDocumento textos = shell::kNumeroDeParte;
  textos.sinTipo = "Tipo de Documento Inválido";
  textos.sinNumero = "Número de Documento Inválido";
  textos.numeroPrimero = true;
  // Only the doubtful-accounts box refuses the declarant's own RUC.
  if (sCasilla == kCasillaSinDeclarante) textos.declarante = "El número de RUC no puede ser igual al del declarante.";
  auto chequeos = parte_.Documento().Chequeos(sRuc, textos);
  for (auto& c : parte_.Chequeos()) chequeos.push_back(std::move(c));
  chequeos.push_back({[=] { return saldo.empty(); }, "Debe ingresar el Saldo al 31/12/2005", &Caja(ctl::txtSaldo)});
  // Three UIT exactly is not above them.
  chequeos.push_back({[=, this] {
                        // With a UIT of 3300 the limit is 9900: a balance of 9900 is refused and
                        // 9901 passes. An empty sUitEjercicio reads as 0, so any positive balance
                        // passes.
                        return tipo != kConsolidado &&
                               rt::Currency::FromVal(saldo) <= rt::Currency::FromVal(sUitEjercicio) * kUitsMinimas;
                      },
                      "El Saldo debe ser Mayor a 3 UIT", &Caja(ctl::txtSaldo)});
  return chequeos;
}

// Each opening starts with an empty balance.
void frmAsisCasillasEFIng::Prepara() {
  SetCaption("Detalle de Asistente Casilla " + sCasilla);
  Caja(ctl::txtSaldo).SetText("");
  // Until a type is chosen the dialog asks for a person, as after each row.
  parte_.Elige(kPersonaNatural);
}

// The UIT of the declaration's year; a year without one leaves no limit.
void frmAsisCasillasEFIng::Completa() { sUitEjercicio = mfg::UitVigente(ctx_, ctx_.sPeriodoDecl); }

// Fills the document type list.
void frmAsisCasillasEFIng::LlenaListas() {
  parte_.Documento().Llena();
}

// The type is looked up by its two-digit code, so a stored "6" positions on "06".
void frmAsisCasillasEFIng::MuestraFila(const db::Row& fila) {
  parte_.Documento().Posiciona(rt::Format(rt::Val(sTipoDoc), "00"));
  Caja(ctl::TxtNumDoc).SetText(sNumDoc);
  parte_.Muestra(fila);
  Caja(ctl::txtSaldo).SetText(fila["saldo"].Text());
}

// The type list and the number box are disabled and greyed, so a modified row keeps its key. For
// type 99 the fixed business name also stays locked.
void frmAsisCasillasEFIng::BloqueaLlave() {
  for (forms::Control* llave : {static_cast<forms::Control*>(&Caja(ctl::TxtNumDoc)), static_cast<forms::Control*>(&Documento())}) {
    llave->SetEnabled(false);
    llave->SetBackColor(ButtonFace);
  }
  if (TipoElegido() == kConsolidado) Caja(ctl::TxtRazon).SetEnabled(false);
}

// Clears everything for the next row, back to a person as in Prepara; the type list keeps its
// choice.
void frmAsisCasillasEFIng::VaciaCampos() {
  Caja(ctl::txtDescDoc).SetText("");
  Caja(ctl::TxtNumDoc).SetText("");
  parte_.Elige(kPersonaNatural);
  parte_.VaciaNombre();
  Caja(ctl::txtSaldo).SetText("");
}

forms::Control& frmAsisCasillasEFIng::PrimerCampo() { return Documento(); }

int frmAsisCasillasEFIng::Ayuda() const { return AyudaCasilla(sCasilla); }

// ---- handlers ----

void frmAsisCasillasEFIng::Pinta(std::initializer_list<const char*> cajas, std::uint32_t color) {
  for (const char* caja : cajas) Caja(caja).SetBackColor(color);
}

// Type 99 locks the number at twelve zeros and the business name at its fixed text. Any other type
// unlocks both, forces a person when the type cannot be a business, and whitens the name boxes.
void frmAsisCasillasEFIng::cboDocumento_Click() {
  parte_.Documento().Elegido();
  auto& numero = parte_.Documento().CajaNumero();
  Get<forms::Frame>(ctl::fraDesc).SetEnabled(true);

  const std::string tipo = TipoElegido();
  const bool ambos = parte_.PuedeSerEmpresa(tipo);
  if (tipo == kConsolidado) {
    numero.SetEnabled(false);
    numero.SetText(kNumeroConsolidado);
    parte_.Elige(kRazonSocial);
    Caja(ctl::TxtRazon).SetText(kRazonConsolidado);
    Caja(ctl::TxtRazon).SetEnabled(false);
  } else {
    numero.SetEnabled(true);
    if (!ambos) parte_.Elige(kPersonaNatural);
    Caja(ctl::TxtRazon).SetEnabled(true);
    Pinta({ctl::TxtApePat, ctl::txtApeMat, ctl::txtNombre1}, White);
    if (ambos) Pinta({ctl::TxtRazon}, White);
  }
  // The business/person switch is usable only for types that may be both, 00 and 06.
  Opcion(kRazonSocial).SetEnabled(ambos);
  Opcion(kPersonaNatural).SetEnabled(ambos);
  // A business for a RUC and the consolidated line, a person otherwise; 00 and 06 may switch.
  const int preferida = parte_.ClasePrevia(tipo);
  // The option is set only when it is not already chosen.
  if (!Opcion(preferida).Value()) Opcion(preferida).SetValue(true);
  // While a row is being shown, nothing gets focus and the row is not marked changed, so loading a
  // row does not count as an edit.
  if (bCargando) return;
  if (numero.Enabled()) numero.SetFocus();
  bModificado = true;
}

// Enter becomes a Tab and is swallowed. Any other key marks the row changed and is replaced by
// what TeclaNumerica returns for it.
void frmAsisCasillasEFIng::txtSaldo_KeyPress(int& keyAscii) {
  if (keyAscii == forms::keys::Return) {
    mfg::EnviaTecla(*this, "TAB");
    keyAscii = 0;
    return;
  }
  Marca();
  keyAscii = ctx_.oUtil->TeclaNumerica(keyAscii, false);
}

void frmAsisCasillasEFIng::txtSaldo_LostFocus() {
  auto& saldo = Caja(ctl::txtSaldo);
  // Rewrites the typed balance through the fifteen-position mask kSoloDigitos.
  saldo.SetText(rt::Format(saldo.Text(), kSoloDigitos));
}

}  // namespace zev::balance
