#include "balance/frmAsisCasillasEFIng.h"

#include "balance/Contrapartes.h"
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

constexpr Node Caja(forms::In in, const char* nombre, int limite, int x, int y, int ancho,
                    Align alineacion = Align::Left) {
  return Fixed(Kind::TextBox, in, nombre).At(x, y, ancho, 315).Limit(limite).Aligned(alineacion).Colour(White);
}
constexpr Node Rotulo(forms::In in, const char* texto, int x, int y, int ancho) {
  return Fixed(Kind::Label, in, "", -1, texto).At(x, y, ancho, 255);
}

constexpr forms::In kDocumento = Inside("fraDocumento");
constexpr forms::In kNombre = Inside("fraDesc");
constexpr forms::In kRazon = Inside("fraDescripcion", 0);
constexpr forms::In kPersona = Inside("fraDescripcion", 1);
constexpr forms::In kSaldo = Inside("fraSaldo");

constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, "fraDocumento", -1, "Documento").At(120, 120, 6495, 1455),
    Rotulo(kDocumento, "Codigo. :", 180, 330, 1935),
    List(kDocumento, "cboDocumento").At(2160, 300, 4155, 315).TabIndex(0),
    Rotulo(kDocumento, "Descripción :", 180, 690, 1935),
    Fixed(Kind::TextBox, kDocumento, "txtDescDoc").At(2160, 660, 4155, 315).Disabled().Colour(ButtonFace),
    Rotulo(kDocumento, "Número de Documento :", 180, 1050, 1935),
    Caja(kDocumento, "TxtNumDoc", 8, 2160, 1020, 2115, Align::Right).TabIndex(1),
    Fixed(Kind::Frame, kForm, "fraDesc", -1, "Nombre o Razón Social").At(120, 1680, 6495, 2055),
    Fixed(Kind::OptionButton, kNombre, "optDesc", 0, "Razón Social").At(240, 300, 1800, 255).TabIndex(2),
    Fixed(Kind::OptionButton, kNombre, "optDesc", 1, "Nombre ").At(2280, 300, 1800, 255).TabIndex(3),
    Fixed(Kind::Frame, kNombre, "fraDescripcion", 0).At(60, 600, 6375, 1335).Borderless(),
    Rotulo(kRazon, "Razón Social :", 120, 90, 1935),
    Caja(kRazon, "TxtRazon", 40, 2100, 60, 4155).TabIndex(4),
    Fixed(Kind::Frame, kNombre, "fraDescripcion", 1).At(60, 600, 6375, 1335).Borderless(),
    Rotulo(kPersona, "Apellido Paterno :", 120, 90, 1935),
    Caja(kPersona, "TxtApePat", 20, 2100, 60, 3000).TabIndex(5),
    Rotulo(kPersona, "Apellido Materno :", 120, 480, 1935),
    Caja(kPersona, "txtApeMat", 20, 2100, 450, 3000).TabIndex(6),
    Rotulo(kPersona, "Nombres :", 120, 870, 1935),
    Caja(kPersona, "txtNombre1", 20, 2100, 840, 3000).TabIndex(7),
    Fixed(Kind::Frame, kForm, "fraSaldo", -1, "Saldo al 31/12/2005").At(120, 3840, 3135, 735),
    Caja(kSaldo, "txtSaldo", 12, 240, 300, 2655, Align::Right).TabIndex(8),
    Fixed(Kind::CommandButton, kForm, "cmdAccion", 0, "&Grabar").At(3975, 4080, 1220, 375).TabIndex(9),
    Fixed(Kind::CommandButton, kForm, "cmdAccion", 1, "&Salir").At(5395, 4080, 1220, 375).TabIndex(10),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{.tabla = "TMPF917CASEF"};

// Nothing can be pasted into the six entry fields.
constexpr shell::Campo kCampos[] = {
    {"TxtNumDoc", -1, shell::Filtro::Ninguno, true, false, true},
    {"TxtApePat", -1, shell::Filtro::Ninguno, true, false, true},
    {"txtApeMat", -1, shell::Filtro::Ninguno, true, false, true},
    {"txtNombre1", -1, shell::Filtro::Ninguno, true, false, true},
    {"TxtRazon", -1, shell::Filtro::Ninguno, true, false, true},
    {"txtSaldo", -1, shell::Filtro::Ninguno, true, false, true, "saldo", shell::Guardado::SoloDigitos},
};

constexpr const char* kConsolidado = "99";
constexpr const char* kNumeroConsolidado = "000000000000";
constexpr const char* kRazonConsolidado = "CONSOLIDADO SALDOS MENORES A 3 UIT";
constexpr const char* kRuc = "06";
constexpr const char* kCasillaSinDeclarante = "303";
constexpr int kRazonSocial = 0;
constexpr int kPersonaNatural = 1;
constexpr int kErrorNombre = 8;
constexpr int kLargoNombre = 60;
constexpr double kUitsMinimas = 3;
constexpr const char* kSoloDigitos = "###############";

int Mayuscula(int key) { return key > 0 ? rt::Asc(rt::UCase(rt::Chr(key))) : key; }

}  // namespace

frmAsisCasillasEFIng::frmAsisCasillasEFIng(shell::Context& ctx)
    : IngresoDetalle(ctx, "frmAsisCasillasEFIng", kDiseno, kVentana, kArbol),
      documento_(ctx_, *this, {"cboDocumento", "txtDescDoc", "TxtNumDoc"}, shell::UsoDocumento::Contrapartes) {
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
      {"cboDocumento", E::Click, &W::cboDocumento_Click},
      {"optDesc", E::Click, &W::optDesc_Click},
      {"TxtNumDoc", E::KeyPress, &W::TxtNumDoc_KeyPress},
      {"TxtRazon", E::KeyPress, &W::Nombre_KeyPress},
      {"TxtApePat", E::KeyPress, &W::Nombre_KeyPress},
      {"txtApeMat", E::KeyPress, &W::Nombre_KeyPress},
      {"txtNombre1", E::KeyPress, &W::Nombre_KeyPress},
      {"TxtApePat", E::LostFocus, &W::Persona_LostFocus},
      {"txtApeMat", E::LostFocus, &W::Persona_LostFocus},
      {"txtNombre1", E::LostFocus, &W::Persona_LostFocus},
      {"TxtApePat", E::Change, &W::Persona_Change},
      {"txtApeMat", E::Change, &W::Persona_Change},
      {"txtNombre1", E::Change, &W::Persona_Change},
      {"txtSaldo", E::KeyPress, &W::txtSaldo_KeyPress},
      {"txtSaldo", E::LostFocus, &W::txtSaldo_LostFocus},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmAsisCasillasEFIng::Campos() { return kCampos; }

std::string frmAsisCasillasEFIng::TipoElegido() const { return documento_.Tipo(); }

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmAsisCasillasEFIng::Llave() const {
  return {{"casilla", sCasilla},
          {"tipo_doc", static_cast<int>(rt::Val(TipoElegido()))},
          {"nro_doc", Caja("TxtNumDoc").Text()}};
}

shell::IngresoDetalle::Columnas frmAsisCasillasEFIng::LlaveAbierta() const {
  return {{"casilla", sCasilla}, {"tipo_doc", static_cast<int>(rt::Val(sTipoDoc))}, {"nro_doc", sNumDoc}};
}

shell::IngresoDetalle::Columnas frmAsisCasillasEFIng::AlAgregar() const { return {{"semana", 0}}; }

shell::IngresoDetalle::Columnas frmAsisCasillasEFIng::Valores() const {
  Columnas valores;
  if (EsRazonSocial()) {
    const std::string razon = Caja("TxtRazon").Text();
    valores = {{"tipo_des", "0"}, {"des_nom_razon", razon}, {"des_razon", razon}};
  } else {
    const std::string paterno = Caja("TxtApePat").Text();
    const std::string materno = Caja("txtApeMat").Text();
    const std::string nombres = Caja("txtNombre1").Text();
    valores = {{"tipo_des", "1"},
               {"des_nom_razon", rt::Left(paterno + " " + materno + ", " + nombres, kLargoNombre)},
               {"des_apellido_p", paterno},
               {"des_apellido_m", materno},
               {"des_nombres", nombres}};
  }
  // A balance that formats to nothing is stored as no value: the column takes no empty text.
  for (auto& saldo : ValoresDe(kCampos)) valores.push_back(std::move(saldo));
  return valores;
}

std::vector<shell::IngresoDetalle::Chequeo> frmAsisCasillasEFIng::Chequeos() {
  const std::string tipo = TipoElegido();
  const std::string numero = Caja("TxtNumDoc").Text();
  auto& cajaNumero = Caja("TxtNumDoc");
  const bool ruc = tipo == kRuc;
  const std::string saldo = rt::Trim(Caja("txtSaldo").Text());
  return {
      {[=] { return rt::Trim(numero).empty(); }, "Número de Documento Inválido", &cajaNumero},
      {[=] { return rt::Trim(tipo).empty(); }, "Tipo de Documento Inválido", &Documento()},
      {[=, this] { return !mfg::ValidaNumeroDoc(ctx_, tipo, numero); }, "Número de Documento Inválido", &cajaNumero},
      {[=, this] { return ruc && !ctx_.oUtil->ValidaRuc(numero); }, "Número de RUC es Invalido", &cajaNumero},
      // Only the doubtful-accounts box refuses the declarant's own RUC.
      {[=, this] { return ruc && sCasilla == kCasillaSinDeclarante && numero == sRuc; },
       "El número de RUC no puede ser igual al del declarante.", &cajaNumero},
      {[=, this] { return EsRazonSocial() && rt::Trim(Caja("TxtRazon").Text()).empty(); }, "Ingrese Razón Social",
       &Caja("TxtRazon")},
      {[=, this] {
         return !EsRazonSocial() &&
                (rt::Trim(Caja("TxtApePat").Text()).empty() || rt::Trim(Caja("txtNombre1").Text()).empty());
       },
       mfg::MensajeError(ctx_, kErrorNombre), &Caja("TxtApePat")},
      {[=] { return saldo.empty(); }, "Debe ingresar el Saldo al 31/12/2005", &Caja("txtSaldo")},
      // Three UIT exactly is not above them.
      {[=, this] { return tipo != kConsolidado && rt::Val(saldo) <= kUitsMinimas * rt::Val(sUitEjercicio); },
       "El Saldo debe ser Mayor a 3 UIT", &Caja("txtSaldo")},
  };
}

void frmAsisCasillasEFIng::Prepara() {
  SetCaption("Detalle de Asistente Casilla " + sCasilla);
  Caja("txtSaldo").SetText("");
  // Until a type is chosen the dialog asks for a person, as after each row.
  Elige(kPersonaNatural);
}

// The UIT of the declaration's year; a year without one leaves no limit.
void frmAsisCasillasEFIng::Completa() { sUitEjercicio = mfg::UitVigente(ctx_, ctx_.sPeriodoDecl); }

void frmAsisCasillasEFIng::LlenaListas() {
  documento_.Llena();
}

void frmAsisCasillasEFIng::MuestraFila(const db::Row& fila) {
  documento_.Posiciona(rt::Format(rt::Val(sTipoDoc), "00"));
  Caja("TxtNumDoc").SetText(sNumDoc);
  // A column without a value shows as an empty field.
  if (fila["tipo_des"].Text() == "0") {
    Elige(kRazonSocial);
    Caja("TxtRazon").SetText(fila["des_razon"].Text());
  } else {
    Elige(kPersonaNatural);
    Caja("TxtApePat").SetText(fila["des_apellido_p"].Text());
    Caja("txtApeMat").SetText(fila["des_apellido_m"].Text());
    Caja("txtNombre1").SetText(fila["des_nombres"].Text());
  }
  Caja("txtSaldo").SetText(fila["saldo"].Text());
}

void frmAsisCasillasEFIng::BloqueaLlave() {
  for (forms::Control* llave : {static_cast<forms::Control*>(&Caja("TxtNumDoc")), static_cast<forms::Control*>(&Documento())}) {
    llave->SetEnabled(false);
    llave->SetBackColor(ButtonFace);
  }
  if (TipoElegido() == kConsolidado) Caja("TxtRazon").SetEnabled(false);
}

void frmAsisCasillasEFIng::VaciaCampos() {
  Caja("txtDescDoc").SetText("");
  Caja("TxtNumDoc").SetText("");
  Elige(kPersonaNatural);
  for (const char* caja : {"TxtRazon", "txtNombre1", "txtApeMat", "TxtApePat", "txtSaldo"}) Caja(caja).SetText("");
}

forms::Control& frmAsisCasillasEFIng::PrimerCampo() { return Documento(); }

int frmAsisCasillasEFIng::Ayuda() const { return AyudaCasilla(sCasilla); }

// ---- handlers ----

// Chooses a name option and runs its handling, also when it was chosen already.
void frmAsisCasillasEFIng::Elige(int opcion) {
  if (Opcion(opcion).Value()) optDesc_Click(opcion);
  else Opcion(opcion).SetValue(true);
}

void frmAsisCasillasEFIng::Pinta(std::initializer_list<const char*> cajas, std::uint32_t color) {
  for (const char* caja : cajas) Caja(caja).SetBackColor(color);
}

void frmAsisCasillasEFIng::cboDocumento_Click() {
  documento_.Elegido();
  auto& numero = documento_.CajaNumero();
  Get<forms::Frame>("fraDesc").SetEnabled(true);

  const std::string tipo = TipoElegido();
  const bool ambos = tipo == "00" || tipo == kRuc;
  if (tipo == kConsolidado) {
    numero.SetEnabled(false);
    numero.SetText(kNumeroConsolidado);
    Elige(kRazonSocial);
    Caja("TxtRazon").SetText(kRazonConsolidado);
    Caja("TxtRazon").SetEnabled(false);
  } else {
    numero.SetEnabled(true);
    if (!ambos) Elige(kPersonaNatural);
    Caja("TxtRazon").SetEnabled(true);
    Pinta({"TxtApePat", "txtApeMat", "txtNombre1"}, White);
    if (ambos) Pinta({"TxtRazon"}, White);
  }
  Opcion(kRazonSocial).SetEnabled(ambos);
  Opcion(kPersonaNatural).SetEnabled(ambos);
  // A business for a RUC and the consolidated line, a person otherwise; 00 and 06 may switch.
  const double codigo = rt::Val(tipo);
  const int preferida = codigo == 6 || codigo == 99 ? kRazonSocial : kPersonaNatural;
  if (!Opcion(preferida).Value()) Opcion(preferida).SetValue(true);
  if (bCargando) return;
  if (numero.Enabled()) numero.SetFocus();
  bModificado = true;
}

void frmAsisCasillasEFIng::optDesc_Click(int index) {
  const bool razon = index == kRazonSocial;
  auto marcos = Array<forms::Frame>("fraDescripcion");
  marcos(kRazonSocial).SetVisible(razon);
  marcos(kPersonaNatural).SetVisible(!razon);
  marcos(index).SetEnabled(true);
  if (razon) {
    Caja("TxtRazon").SetEnabled(true);
  } else {
    for (const char* caja : {"TxtApePat", "txtApeMat", "txtNombre1"}) Caja(caja).SetEnabled(true);
  }
  if (bCargando) return;
  Caja(razon ? "TxtRazon" : "TxtApePat").SetFocus();
  bModificado = true;
}

void frmAsisCasillasEFIng::TxtNumDoc_KeyPress(int& keyAscii) {
  // A number needs its type first.
  if (keyAscii != forms::keys::Return) {
    Marca();
    if (TipoElegido().empty()) {
      Rechaza("Tipo de Documento Inválido");
      keyAscii = 0;
      Documento().SetFocus();
      return;
    }
  }
  keyAscii = documento_.Tecla(keyAscii);
}

void frmAsisCasillasEFIng::Nombre_KeyPress(int& keyAscii) {
  if (keyAscii == forms::keys::Return) {
    mfg::EnviaTecla(*this, "TAB");
    keyAscii = 0;
    return;
  }
  Marca();
  keyAscii = ctx_.oUtil->TeclaNombre(Mayuscula(keyAscii));
}

void frmAsisCasillasEFIng::Persona_LostFocus(forms::EventArgs& a) {
  auto& caja = dynamic_cast<forms::TextBox&>(*a.source);
  caja.SetText(rt::Trim(caja.Text()));
}

void frmAsisCasillasEFIng::Persona_Change() { Marca(); }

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
  auto& saldo = Caja("txtSaldo");
  saldo.SetText(rt::Format(saldo.Text(), kSoloDigitos));
}

}  // namespace zev::balance
