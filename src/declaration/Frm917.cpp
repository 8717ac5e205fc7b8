#include "declaration/Frm917.h"

#include <algorithm>

#include "declaration/Frm917Layout.h"
#include "platform/forms/Grid.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::declaration {

namespace {

using forms::colors::ButtonFace;
using forms::colors::Cyan;
using forms::colors::White;

struct Tramo {
  int desde, hasta;
};

// The boxes the declaration stores as plain box rows (both ends included).
constexpr Tramo kCasillas[] = {
    {100, 101}, {103, 103}, {105, 108}, {110, 111}, {113, 113}, {123, 123}, {125, 131}, {134, 134},
    {136, 141}, {144, 146}, {150, 150}, {155, 161}, {163, 165}, {180, 181}, {201, 201}, {208, 209},
    {211, 212}, {215, 216}, {220, 220}, {222, 222}, {224, 228}, {240, 243}, {275, 279}, {289, 291},
    {300, 308}, {310, 311}, {313, 317}, {325, 333}, {335, 342}, {344, 350}, {352, 356}, {358, 358},
    {461, 464}, {466, 473}, {475, 478}, {480, 480}, {484, 487}, {489, 490}, {492, 493}, {504, 506},
    {565, 565}, {876, 877},
};

// Boxes of a sent copy that stay as they are: their assistants and detail lists show the copy.
constexpr int kAbiertasEnEnviada[] = {103, 105, 108, 128, 301, 303, 304, 335, 337};

// A control, or members `desde` to `hasta` of a control array.
struct Objetivo {
  const char* nombre;
  int desde = -1, hasta = -1;
};

// What a sent copy disables once its boxes are locked.
constexpr Objetivo kEnviadaDeshabilita[] = {
    {"TxtTelefono"},      {"Frame17"},       {"OptRectifica", 0, 1}, {"frame1", 4, 4},    {"Frame4"},
    {"Frame6"},           {"Frame7"},        {"Frame8"},             {"fraAlquileres"},   {"Frame12"},
    {"Frame14"},          {"Frame15"},       {"Frame19"},            {"Frame21"},         {"Frame22"},
    {"Frame27"},          {"Frame28"},       {"Frame33"},            {"OptDonaciones", 0, 1},
    {"Frame38"},          {"Frame39"},       {"OptReorganizacion", 0, 1},                 {"cboTipoReorganizacion"},
    {"mkeFechaReorganiza"},                  {"Frame41"},            {"Frame5"},          {"TxtNombreA"},
    {"TxtNombreN"},       {"CmbZona"},       {"cboTipDocRepLegal"},  {"txtApellidoRL"},   {"txtNombreRL"},
    {"cmdNoDomic", 0, 2}, {"cmdVehiculos", 0, 2},                    {"cmdDistribucion", 0, 3},
    {"cmdHidrocarburos", 0, 2},              {"cmdMineria", 0, 2},
};

// What a sent copy disables at the end of its load, after the income tax is computed.
constexpr Objetivo kEnviadaDeshabilitaAlFinal[] = {
    {"OptMermas", 0, 1},       {"OptDesmedros", 0, 1},          {"OptRegalias", 0, 1},
    {"OptPerdidaExtraord", 0, 1}, {"OptOperFinAdmin", 0, 1},    {"OptOperAdminFin", 0, 1},
    {"cmdMermas", 0, 2},       {"cmdDesmedros", 0, 2},          {"cmdAlquileres", 0, 2},
    {"cmdSocios", 0, 3},       {"cmdRegalias", 0, 2},           {"cmdPerdidasExtraord", 0, 2},
    {"cmdOperAdminis", 0, 2},  {"cmdAdministradorOper", 0, 2},
};

// The lists filled from a code-table group: the description first, from character 1.
struct ListaParam {
  const char* lista;
  const char* grupo;
  std::int16_t largo;  // of the description
  std::int16_t ancho;  // of the drop-down, in characters
};
constexpr ListaParam kListasParam[] = {
    {"cboBaseLegalExonera", "831", 150, 90},
    {"cboBaseLegalInafecta", "832", 160, 90},
    {"cboBeneficiosTrib", "834", 130, 85},
    {"cboTipoReorganizacion", "835", 40, 40},
};

// The tabs that answers open later: the tab control and its page, in the order they hide.
constexpr std::pair<const char*, int> kPestanasOcultas[] = {{"SSTab3", 3}, {"SSTab2", 2}, {"SSTab3", 4}, {"SSTab3", 5}};

// The ITF boxes that the ITF answer closes or opens.
constexpr int kItfCerradas[] = {155, 156, 157, 158, 159, 160, 163, 164};
constexpr int kItfVaciadas[] = {161, 565, 165, 181};
constexpr int kItfAbiertas[] = {155, 156, 163, 164};

std::vector<int> Casillas() {
  std::vector<int> casillas;
  for (const auto& t : kCasillas)
    for (int n = t.desde; n <= t.hasta; ++n) casillas.push_back(n);
  return casillas;
}

// The working tables of the detail topics, as the installer named them.
std::vector<std::string> TablasDetalle(db::Database& db) {
  std::vector<std::string> tablas;
  for (auto& tabla : db.Tables())
    if (rt::UCase(tabla).starts_with("TMPF917")) tablas.push_back(std::move(tabla));
  return tablas;
}

}  // namespace

Frm917::Frm917(shell::Context& ctx) : Form(ctx.desktop, "Frm917"), ctx_(ctx) {
  // The hourglass shows from the form's creation to the end of its load.
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  SetCaption(kCaption);
  BuildFrm917Controls(*this);
  cajas_ = Array<forms::TextBox>("TxtValor");
  cajas_.On(forms::Event::Change, [this](forms::EventArgs& a) { TxtValor_Change(a.index); });
  Get<forms::TextBox>("TxtRazon").On(forms::Event::Change, [this](forms::EventArgs&) { TxtRazon_Change(); });
  BindIdentificacion();
  BindAmazonia();
}

// ---- controls ------------------------------------------------------------------------------

forms::OptionButton& Frm917::Opcion(std::string_view nombre, int index) const {
  return Get<forms::OptionButton>(nombre, index);
}
forms::TextBox& Frm917::Texto(std::string_view nombre, int index) const { return Get<forms::TextBox>(nombre, index); }
forms::ComboBox& Frm917::Lista(std::string_view nombre) const { return Get<forms::ComboBox>(nombre); }
forms::TabControl& Frm917::Pestanas(std::string_view nombre) const { return Get<forms::TabControl>(nombre); }

void Frm917::AsignaTexto(forms::TextBox& caja, std::string_view texto) {
  caja.SetText(caja.MaxLength() > 0 ? rt::Left(texto, caja.MaxLength()) : std::string(texto));
}

void Frm917::Abre(forms::Control& c, bool abierto) {
  c.SetEnabled(abierto);
  c.SetBackColor(abierto ? White : ButtonFace);
}

void Frm917::LimpiaPar(std::string_view nombre) {
  for (int i : {0, 1}) Opcion(nombre, i).SetValue(false);
}

void Frm917::HabilitaPar(std::string_view nombre, bool habilitado) {
  for (int i : {0, 1}) Opcion(nombre, i).SetEnabled(habilitado);
}

void Frm917::Habilita(std::string_view nombre, int index, bool habilitado) {
  forms::Control* c = Find(nombre, index);
  if (!c) throw rt::RuntimeError(rt::err::TypeMismatch, "No existe el control " + std::string(nombre));
  c->SetEnabled(habilitado);
}

// ---- load ----------------------------------------------------------------------------------

void Frm917::Form_Load() {
  try {
    Carga();
  } catch (const rt::RuntimeError& e) {
    FallaCarga(e);
  }
}

void Frm917::Carga() {
  shell::ModFuncion::PosicionaForm(*this, 80, 80, kFrm917Height, kFrm917Width);
  ctx_.desktop.SetMousePointer(forms::MousePointer::Hourglass);
  ctx_.sTasaRenta.clear();
  ctx_.sAceptaMens.clear();
  ctx_.iEstadoGrabacion = 0;
  Pestanas("SSTab1").SetTab(0);
  ctx_.desktop.DoEvents();

  bCargando = true;
  aCasillas = Casillas();
  LlenaListas();
  PreparaPago();
  OcultaPestanas();
  if (!bHistorico) Get<forms::Frame>("fraNOrden").SetVisible(false);
  // The stored monthly rows are there while the stored boxes recompute their sums.
  LlenaActa(sRuc);
  ctx_.dbDatos.Execute("DELETE FROM TMPF917CASEF");
  pCargaIdent(iAccion);
  if (bHistorico) NumeroOrden();
  bCargando = false;

  if (bHistorico) BloqueaEnviada();
  CasillasITF();
  // The answers' handlers may have deleted monthly rows: the load RUC's rows come back whole.
  CargaTablasTrabajo(RucCarga());
  pCargaTipoDocDistrib();
  Calcular128(128);
  Calcular131(131);
  bBalanceConDatos = false;
  AlgunCambio = false;
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  for (int i = 0; i < 3; ++i) ctx_.desktop.DoEvents();
  Calcular113();
  if (bHistorico) BloqueoFinal();
}

// The user is told, the working tables are emptied as far as they can be, and the form goes
// away without asking to save anything.
void Frm917::FallaCarga(const rt::RuntimeError& e) {
  bCargando = false;
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  MuestraError(e, "No se pudo cargar la declaración.");
  VaciaLoQueSePueda();
  AlgunCambio = false;
  Unload();
}

void Frm917::MuestraError(const rt::RuntimeError& e, std::string_view antes) {
  std::string texto = antes.empty() ? std::string() : std::string(antes) + "\n";
  texto += "Error Número : " + std::to_string(e.Number()) + "\n" + e.Description();
  ctx_.desktop.MsgBox(texto, forms::mb::Critical, Caption());
}

void Frm917::LlenaListas() {
  auto& tipoDoc = Lista("cboTipDocRepLegal");
  auto& zona = Lista("CmbZona");
  shell::mod_Combo::AnchoLista(ctx_, tipoDoc, 15);
  pCargaComboZona();
  shell::mod_Combo::AnchoLista(ctx_, zona, 40);
  shell::ModGen00::CargaComboTipoDocAbrev(ctx_, tipoDoc, 82, true);
  for (const auto& l : kListasParam)
    shell::ModFuncionesGenerales::CargaComboParam(ctx_, Lista(l.lista), l.grupo, "", l.largo, 1, true, true, 1);
  for (const auto& l : kListasParam) shell::mod_Combo::AnchoLista(ctx_, Lista(l.lista), l.ancho);
}

void Frm917::OcultaPestanas() {
  for (const auto& [pestanas, pagina] : kPestanasOcultas) Pestanas(pestanas).SetTabVisible(pagina, false);
}

void Frm917::LlenaActa(const std::string& ruc) {
  auto& db = ctx_.dbDatos;
  db::Transaction tx(db);
  db.Execute("DELETE FROM TMPACTA");
  const std::string columnas = "per_pag, saluti, compen, otrcre, pago_r, tipo_asist, factor";
  if (bHistorico) {
    db.Execute("INSERT INTO TMPACTA (" + columnas + ") SELECT " + columnas +
                   " FROM HACTA WHERE DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ?",
               {ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl, sCorrel});
  } else {
    db.Execute("INSERT INTO TMPACTA (" + columnas + ") SELECT " + columnas +
                   " FROM ACTA WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ?",
               {ruc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl});
  }
  tx.Commit();
}

void Frm917::CargaTablasTrabajo(const std::string& ruc) {
  auto& db = ctx_.dbDatos;
  db::Transaction tx(db);
  LlenaActa(ruc);
  CopiaDetalles(ruc);
  ReconstruyeBalance(ruc);
  tx.Commit();
  RefrescaListas(ruc);
}

void Frm917::VaciaLoQueSePueda() {
  auto& db = ctx_.dbDatos;
  std::vector<std::string> tablas{"TMPACTA"};
  try {
    const auto detalle = TablasDetalle(db);
    tablas.insert(tablas.end(), detalle.begin(), detalle.end());
  } catch (const rt::RuntimeError&) {
    // The catalogue itself fails: only the monthly table is tried.
  }
  for (const auto& tabla : tablas) {
    try {
      db.Execute("DELETE FROM " + tabla);
    } catch (const rt::RuntimeError&) {
      // A table that is missing or locked stays as it is; the others are still emptied.
    }
  }
}

std::string Frm917::RucCarga() const {
  if (iAccion == 0) return rt::Trim(rt::Left(Get<forms::ComboBox>("CmbRuc").Text(), 11));
  return Get<forms::TextBox>("TxtNumRuc").Text();
}

// The order number the list of sent copies shows for this copy; "0" is none.
void Frm917::NumeroOrden() {
  const auto filas = ctx_.dbDatos.Query(
      "SELECT NORDEN FROM HCAB WHERE TIP_DOC_D = 6 AND DOC_ID_D = ? AND PERIODO = ? AND FORMULARIO = ? AND CORREL = ?",
      {sRuc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl, sCorrel});
  const std::string norden = filas.Empty() ? std::string() : filas.First()[0].Text();
  Texto("TxtNumOrdenE", 0).SetText(norden == "0" ? std::string() : rt::Trim(norden));
}

// The ITF answer, already restored, opens or closes the ITF boxes; emptying them runs their
// computations, since the load no longer holds the handlers back.
void Frm917::CasillasITF() {
  if (Opcion("OptITF", 0).Value()) {
    for (int n : kItfCerradas) {
      TxtValor(n).SetText("");
      Abre(TxtValor(n), false);
    }
    for (int n : kItfVaciadas) TxtValor(n).SetText("");
    Abre(TxtValor(181), false);
  } else if (Opcion("OptITF", 1).Value()) {
    for (int n : kItfAbiertas) Abre(TxtValor(n), true);
    Abre(TxtValor(181), true);
  }
}

void Frm917::BloqueaEnviada() {
  for (int n : aCasillas) {
    if (std::ranges::find(kAbiertasEnEnviada, n) != std::end(kAbiertasEnEnviada)) continue;
    TxtValor(n).SetLocked(true);
    TxtValor(n).SetBackColor(ButtonFace);
  }
  for (const auto& o : kEnviadaDeshabilita)
    for (int i = o.desde; i <= o.hasta; ++i) Habilita(o.nombre, i, false);
  if (!TxtValor(278).Text().empty()) TxtValor(278).SetBackColor(Cyan);
  Habilita("CmdValidar", -1, false);
}

void Frm917::BloqueoFinal() {
  TxtValor(113).SetEnabled(false);
  TxtValor(113).SetBackColor(ButtonFace);
  for (const auto& o : kEnviadaDeshabilitaAlFinal)
    for (int i = o.desde; i <= o.hasta; ++i) Habilita(o.nombre, i, false);
}

// ---- activation ----------------------------------------------------------------------------

void Frm917::Form_Activate() {
  if (!AlgunCambio) {
    auto& orden = Texto("TxtNumOrdenE", 0);
    if (bHistorico && orden.Enabled()) orden.SetFocus();
    MuestraEnBarra(sRuc, sRazon);
  }
  ctx_.desktop.DoEvents();
  if (iAccion == 0) {
    if (auto& ruc = Lista("CmbRuc"); ruc.Enabled()) ruc.SetFocus();
  } else if (iAccion == 1) {
    if (auto& telefono = Texto("TxtTelefono"); telefono.Enabled()) telefono.SetFocus();
  }
  Texto("TxtUbigeo").SetText(ctx_.sCodUbigeo);
  for (int i = 0; i < 3; ++i) ctx_.desktop.DoEvents();
}

void Frm917::Form_Click() {
  if (iAccion == 0) MuestraEnBarra("", "");
  else MuestraEnBarra(sRuc, sRazon);
}

void Frm917::Form_GotFocus() { Form_Click(); }

void Frm917::MuestraEnBarra(std::string_view ruc, std::string_view nombre) {
  shell::ModFuncion::ActualizaBarra(ctx_, ruc, nombre, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
}

}  // namespace zev::declaration
