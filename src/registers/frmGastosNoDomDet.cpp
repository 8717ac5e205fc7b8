#include "registers/frmGastosNoDomDet.h"

#include <algorithm>
#include <cstdint>

#include "assistants/CeldaMonto.h"
#include "engine/RotulosCampos.h"
#include "platform/family/Montos.h"
#include "platform/forms/Design.h"
#include "registers/NoDomic.h"
#include "registers/NombresControles.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::registers {

namespace {

using namespace forms::design;
namespace mfg = shell::ModFuncionesGenerales;
using Formato = assistants::CeldaMonto::Formato;

constexpr forms::FormSpec kVentana = forms::FixedDialog(kTituloGastosNoDom, 6090, 4200);

constexpr int kAlto = 315;
constexpr forms::In kServicio = Inside(ctl::fraServicio);
constexpr forms::In kBase = Inside(ctl::fraBase);

constexpr Node Rotulo(forms::In in, const char* nombre, const char* texto, int x, int y, int ancho) {
  return Fixed(Kind::Label, in, nombre, -1, texto).At(x, y, ancho, 255);
}
constexpr Node Monto(const char* nombre, int x, int y, int ancho, int largo) {
  return Fixed(Kind::TextBox, kBase, nombre).At(x, y, ancho, kAlto).Limit(largo).Aligned(forms::Align::Right);
}

constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fraServicio, -1, "Identificación del Servicio Prestado").At(120, 120, 5775, 1095),
    Rotulo(kServicio, ctl::lblCodigo, declaration::RotuloDe(declaration::kRotulosGastoNoDomiciliado, "cod_denom"), 180, 300, 900),
    List(kServicio, ctl::cboGastos).At(180, 570, 900, kAlto).TabIndex(0),
    Rotulo(kServicio, ctl::lblDescripcion, "Descripción :", 1260, 300, 1200),
    Fixed(Kind::Label, kServicio, ctl::lblGastos).At(1260, 570, 4335, kAlto).Bordered(),
    Fixed(Kind::Frame, kForm, ctl::fraBase, -1, "Determinación de la Base Imponible y Tributo").At(120, 1320, 5775, 1635),
    Rotulo(kBase, ctl::lblGastoCosto, declaration::RotuloDe(declaration::kRotulosGastoNoDomiciliado, "mto_gasto_costo"), 180, 300, 1695),
    Monto(ctl::txtGastoCosto, 180, 570, 1695, 18).Colour(White).TabIndex(1),
    Rotulo(kBase, ctl::lblTasa, declaration::RotuloDe(declaration::kRotulosGastoNoDomiciliado, "mto_tasa"), 2160, 300, 1200),
    Monto(ctl::txtTasa, 2160, 570, 735, 3).Disabled().ReadOnly().Colour(ButtonFace).TabIndex(2),
    Rotulo(kBase, ctl::lblPorc, "%", 2940, 615, 240),
    Rotulo(kBase, ctl::lblBaseImp, declaration::RotuloDe(declaration::kRotulosGastoNoDomiciliado, "mto_base"), 180, 1005, 1695),
    Monto(ctl::txtBaseImp, 180, 1245, 1695, 18).Disabled().ReadOnly().Colour(ButtonFace).TabIndex(3),
    Rotulo(kBase, ctl::lblTributo, declaration::RotuloDe(declaration::kRotulosGastoNoDomiciliado, "mto_retenc"), 2160, 1005, 1695),
    Monto(ctl::txtTributo, 2160, 1245, 1695, 15).Disabled().ReadOnly().Colour(ButtonFace).TabIndex(4),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 0, "&Aceptar").At(3240, 3120, 1215, 375).TabIndex(5),
    Fixed(Kind::CommandButton, kForm, ctl::cmdAccion, 1, "&Salir").At(4680, 3120, 1215, 375).TabIndex(6),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{
    .tabla = "TMPF917GNDOMRRTA", .accionNueva = 0, .duplicado = "El servicio ya se encuentra registrado "};

// A service item: the code in 12, five blanks, the text, then the percentage and rate fields.
constexpr int kAnchoCodigo = 12;
constexpr int kAnchoTexto = 70;
constexpr long kPosTexto = 18;
constexpr long kPosPorcentaje = 148;
constexpr long kPosTasa = 159;
constexpr long kAnchoCampo = 6;
constexpr std::int16_t kLargoServicio = 2;

// The service is the one field: the amounts are written formatted by the dialog itself.
constexpr shell::Campo kCampos[] = {
    {.nombre = ctl::cboGastos, .guardado = shell::ComoSeGuarda::CodigoInicio, .largoCodigo = kLargoServicio},
};
// The beneficiary's document, passed by the opener, and the service.
constexpr CampoLlave kLlave[] = {
    DelMiembro("tipo_doc", "sTipoDoc", false),
    DelMiembro("nro_doc", "sNumeroDoc", false),
    {.campo = 0, .columna = "cod_denom", .miembro = "sCodServ"},
};
constexpr std::int16_t kAnchoLista = 85;
constexpr const char* kBaseTecleada = "999.99";
constexpr double kTopePorcentaje = 100;
constexpr const char* kMontoDecimal = "###,###,###,##0.00";

// Their treaties leave the percentage and the tax to be typed, but for one service whose base
// is typed and whose rate then is too.
constexpr const char* kPaisesEspeciales[] = {"9764", "9211", "9149"};
constexpr const char* kServicioConservado = "34";

// What a service does to each box on its choice, by its percentage field.
enum class Estado : std::uint8_t {
  Abierta,    // enabled, unlocked, white
  Bloqueada,  // disabled, locked, button-face
  Apagada,    // disabled and button-face, its lock as it was
};
struct Paso {
  Estado estado;
  bool vacia;
};
struct ReglaServicio {
  const char* porcentaje;  // "" blank, "999.99", nullptr any other
  Paso tasa, base, tributo;
  Estado tributoEspecial;  // the tax's state in the special countries
};
constexpr ReglaServicio kReglas[] = {
    {"", {Estado::Abierta, true}, {Estado::Bloqueada, true}, {Estado::Abierta, true}, Estado::Abierta},
    {kBaseTecleada, {Estado::Bloqueada, true}, {Estado::Abierta, true}, {Estado::Bloqueada, true}, Estado::Abierta},
    {nullptr, {Estado::Apagada, false}, {Estado::Bloqueada, true}, {Estado::Bloqueada, false}, Estado::Bloqueada},
};

const ReglaServicio& ReglaDelPorcentaje(const std::string& porcentaje) {
  for (const auto& r : kReglas)
    if (!r.porcentaje || porcentaje == r.porcentaje) return r;
  return kReglas[std::size(kReglas) - 1];
}

void Aplica(forms::TextBox& caja, const Paso& paso, Estado estado) {
  caja.SetEnabled(estado == Estado::Abierta);
  if (estado != Estado::Apagada) caja.SetLocked(estado == Estado::Bloqueada);
  caja.SetBackColor(estado == Estado::Abierta ? White : ButtonFace);
  if (paso.vacia) caja.SetText("");
}

bool EsPaisEspecial(const std::string& pais) {
  return std::ranges::find_if(kPaisesEspeciales, [&pais](const char* p) { return pais == p; }) !=
         std::end(kPaisesEspeciales);
}

// The amount boxes: limits and patterns on entering and on leaving, the decimal point, and
// whether the right button empties the clipboard.
struct CajaMonto {
  const char* nombre;
  Formato entrando, saliendo;
  bool punto = false;
  bool raton = true;
};
constexpr CajaMonto kCajas[] = {
    {ctl::txtGastoCosto, {"############", 12}, {"###,###,###,###", 15}},
    {ctl::txtTasa, {}, {}},
    {ctl::txtBaseImp, {"############", 12}, {}},
    {ctl::txtTributo, {"#########0.00", 13}, {"#,###,###,##0.00", 17}, true, false},
};
// While typing the tax: ten whole digits, and room for two decimals once a point is there.
constexpr int kLargoEntero = 10;
constexpr int kLargoDecimal = 13;

// A second point is refused; otherwise the limit follows the point.
bool TeclaConPunto(forms::TextBox& caja, int& tecla) {
  const bool conPunto = rt::InStr(caja.Text(), ".") > 0;
  if (tecla == '.' && conPunto) {
    tecla = 0;
    return false;
  }
  caja.SetMaxLength(conPunto || tecla == '.' ? kLargoDecimal : kLargoEntero);
  return true;
}

db::Value TextoONulo(const std::string& texto) { return texto.empty() ? db::Value() : db::Value(texto); }

std::string Servicio(const ConsultaRegistro& c, std::string_view lista) {
  return c.Window().Get<forms::ComboBox>(lista).Text();
}
bool SinServicio(const ConsultaRegistro& c, std::string_view lista) {
  return rt::Trim(rt::Left(Servicio(c, lista), kLargoServicio)).empty();
}
// A service whose base is typed takes no percentage.
bool PidePorcentaje(const ConsultaRegistro& c, std::string_view lista) {
  return rt::Trim(rt::Mid(Servicio(c, lista), kPosPorcentaje, kAnchoCampo)) != kBaseTecleada;
}
bool MontoCero(const ConsultaRegistro& c, std::string_view caja) {
  return family::Monto(c.Text(caja, -1)) == rt::Currency();
}
bool PorcentajeFuera(const ConsultaRegistro& c, std::string_view caja) {
  const double porcentaje = rt::Val(c.Text(caja, -1));
  return porcentaje <= 0 || porcentaje > kTopePorcentaje;
}
bool TributoInvalido(const ConsultaRegistro& c, std::string_view caja) {
  const std::string texto = c.Recortado(caja);
  return texto.empty() || !rt::IsNumeric(texto);
}

constexpr CondicionRegistro kSinPorcentaje[] = {Pregunta(PidePorcentaje, ctl::cboGastos), Vacio(ctl::txtTasa)};
constexpr CondicionRegistro kPorcentajeFuera[] = {Pregunta(PidePorcentaje, ctl::cboGastos),
                                                  Pregunta(PorcentajeFuera, ctl::txtTasa)};
constexpr Verificacion kVerificaciones[] = {
    Si(SinServicio, ctl::cboGastos, "Debe seleccionar el servicio."),
    SiVacio(ctl::txtGastoCosto, "Debe ingresar el Monto de Gasto-Costo."),
    Si(MontoCero, ctl::txtGastoCosto, "El Monto Gasto-Costo debe ser mayor a 0."),
    {forms::All<ConsultaRegistro>(kSinPorcentaje), "Debe ingresar el Porcentaje.", ctl::txtTasa},
    {forms::All<ConsultaRegistro>(kPorcentajeFuera), "El porcentaje debe ser de 1 a 100.", ctl::txtTasa},
    Si(TributoInvalido, ctl::txtTributo, "Debe ingresar el Tributo correctamente."),
};

}  // namespace

frmGastosNoDomDet::frmGastosNoDomDet(shell::Context& ctx)
    : RegistroCampos(ctx, "frmGastosNoDomDet", kDiseno, kVentana, kArbol, {kCampos, kLlave}) {
  Expose("sTipoDoc", sTipoDoc);
  Expose("sNumeroDoc", sNumeroDoc);
  Expose("sCodServ", sCodServ);
  Expose("sCodPais", sCodPais);
  forms::Bind(*this, Manejadores());
  EnlazaCajas();
}

std::span<const shell::Campo> frmGastosNoDomDet::Campos() { return kCampos; }

std::span<const forms::On<frmGastosNoDomDet>> frmGastosNoDomDet::Manejadores() {
  using E = forms::Event;
  using W = frmGastosNoDomDet;
  static const forms::On<W> kManejadores[] = {
      {ctl::cboGastos, E::Click, &W::cboGastos_Click},
      {ctl::txtGastoCosto, E::Change, &W::txtGastoCosto_Change},
      {ctl::txtTasa, E::Change, &W::txtTasa_Change},
      {ctl::txtBaseImp, E::Change, &W::txtBaseImp_Change},
  };
  return kManejadores;
}

// Every key marks a change, refused or not, but for a second point in the tax.
void frmGastosNoDomDet::EnlazaCajas() {
  for (const auto& c : kCajas) {
    assistants::CeldaMonto celda(ctx_);
    if (c.entrando.mascara || c.saliendo.mascara) celda.ConFormatos(c.entrando, c.saliendo);
    else celda.SinFormato();
    if (c.punto) celda.ConPunto();
    if (!c.raton) celda.SinRaton();
    celda.ConTecla([this, punto = c.punto](forms::TextBox& caja, int& tecla) {
      if (punto && !TeclaConPunto(caja, tecla)) return;
      Marca();
    });
    celda.Adjunta(Caja(c.nombre));
  }
}

void frmGastosNoDomDet::CargaComboGastos(forms::ComboBox& cboCombo, const std::string& sNumParm,
                                         const std::string& slike, bool pbElementoBlanco) {
  const auto& util = *ctx_.oUtil;
  const bool especial = EsPaisEspecial(sCodPais);
  mfg::CargaComboParamFilas(ctx_, cboCombo, sNumParm, slike, pbElementoBlanco, [&](const db::Row& fila) {
    const std::string codigo = fila["Argumento"].Text();
    const std::string funcion = fila["Funcion"].Text();
    std::string porcentaje = rt::Mid(funcion, 71, kAnchoCampo);
    std::string tasa = rt::Mid(funcion, 78, kAnchoCampo);
    if (especial) {
      if (rt::Trim(codigo) != kServicioConservado) porcentaje = rt::Space(kAnchoCampo);
      tasa = rt::Space(kAnchoCampo);
    }
    return util.AlineaIzquierda(codigo, kAnchoCodigo) + rt::Space(5) +
           util.AlineaIzquierda(rt::Mid(funcion, 1, kAnchoTexto), kAnchoTexto) + rt::Space(60) +
           util.AlineaIzquierda(porcentaje, kAnchoCampo) + rt::Space(5) + util.AlineaIzquierda(tasa, kAnchoCampo);
  });
  // The percentage and the rate, past the blanks, are read by the dialog, not shown.
  cboCombo.SetShownLength(kAnchoCodigo + 5 + kAnchoTexto);
}

std::string frmGastosNoDomDet::Porcentaje() const {
  return rt::Trim(rt::Mid(Servicios().Text(), kPosPorcentaje, kAnchoCampo));
}
std::string frmGastosNoDomDet::Tasa() const { return rt::Trim(rt::Mid(Servicios().Text(), kPosTasa, kAnchoCampo)); }

// In doubles, in this order: the percentage over 100, times the whole expense.
std::string frmGastosNoDomDet::BaseCalculada() const {
  const double base = (rt::Val(Caja(ctl::txtTasa).Text()) / 100) * family::MontoBinario(Caja(ctl::txtGastoCosto).Text());
  return rt::Format(base, kMontoDecimal);
}

void frmGastosNoDomDet::CalculaBase() {
  const bool falta = Caja(ctl::txtGastoCosto).Text().empty() || Caja(ctl::txtTasa).Text().empty();
  Caja(ctl::txtBaseImp).SetText(falta ? std::string() : BaseCalculada());
}

// ---- the frame's slots ----

shell::IngresoDetalle::Columnas frmGastosNoDomDet::AlAgregar() const { return {{"Semana", 0}}; }

// A blank percentage or base is no empty text but Null.
shell::IngresoDetalle::Columnas frmGastosNoDomDet::Valores() const {
  return {{"mto_tasa", TextoONulo(rt::Format(Caja(ctl::txtTasa).Text(), "############"))},
          {"mto_gasto_costo", TextoONulo(rt::Format(Caja(ctl::txtGastoCosto).Text(), "############"))},
          {"mto_base", TextoONulo(rt::Format(Caja(ctl::txtBaseImp).Text(), "############0.00"))},
          {"mto_retenc", TextoONulo(rt::Format(Caja(ctl::txtTributo).Text(), "###########0.00"))}};
}

std::vector<shell::IngresoDetalle::Chequeo> frmGastosNoDomDet::Chequeos() { return ChequeosDe(kVerificaciones); }

void frmGastosNoDomDet::LlenaListas() {
  CargaComboGastos(Servicios(), "840", "*", false);
  shell::mod_Combo::AnchoLista(ctx_, Servicios(), kAnchoLista);
}

// The stored amounts run their rules: what the service computes is computed again.
void frmGastosNoDomDet::MuestraFila(const db::Row& fila) {
  RegistroCampos::MuestraFila(fila);
  Caja(ctl::txtGastoCosto).SetText(fila["mto_gasto_costo"].Text());
  Caja(ctl::txtBaseImp).SetText(fila["mto_base"].Text());
  Caja(ctl::txtTributo).SetText(fila["mto_retenc"].Text());
  Caja(ctl::txtTasa).SetText(fila["mto_tasa"].Text());
}

void frmGastosNoDomDet::VaciaCampos() {
  Get<forms::Label>(ctl::lblGastos).SetCaption("");
  for (const char* nombre : {ctl::txtTasa, ctl::txtGastoCosto, ctl::txtBaseImp, ctl::txtTributo}) Caja(nombre).SetText("");
}

forms::Control& frmGastosNoDomDet::PrimerCampo() { return Servicios(); }

int frmGastosNoDomDet::Ayuda() const { return 1042; }

// ---- handlers ----

void frmGastosNoDomDet::cboGastos_Click() {
  Get<forms::Label>(ctl::lblGastos).SetCaption(rt::Mid(Servicios().Text(), kPosTexto, kAnchoTexto));
  const std::string porcentaje = Porcentaje();
  const ReglaServicio& regla = ReglaDelPorcentaje(porcentaje);
  Aplica(Caja(ctl::txtTasa), regla.tasa, regla.tasa.estado);
  Aplica(Caja(ctl::txtBaseImp), regla.base, regla.base.estado);
  Aplica(Caja(ctl::txtTributo), regla.tributo, EsPaisEspecial(sCodPais) ? regla.tributoEspecial : regla.tributo.estado);
  if (regla.porcentaje) return;
  Caja(ctl::txtTasa).SetText(rt::CStr(rt::Val(porcentaje)));
  Caja(ctl::txtBaseImp).SetText(BaseCalculada());
}

// A typed base is left alone by the expense when the service has a rate.
void frmGastosNoDomDet::txtGastoCosto_Change() {
  if (Tasa().empty() || Porcentaje() != kBaseTecleada) CalculaBase();
}

void frmGastosNoDomDet::txtTasa_Change() {
  auto& tasa = Caja(ctl::txtTasa);
  if (!tasa.Text().empty() && rt::Val(tasa.Text()) > 100) return tasa.SetText("100");
  txtGastoCosto_Change();
}

// The tax is taken on the base rounded to whole units.
void frmGastosNoDomDet::txtBaseImp_Change() {
  const std::string tasa = Tasa();
  if (!tasa.empty()) {
    // In doubles as the base: the rate over 100, times the whole base.
    const double tributo = (rt::Val(tasa) / 100) * family::MontoBinario(Caja(ctl::txtBaseImp).Text());
    Caja(ctl::txtTributo).SetText(rt::Format(tributo, kMontoDecimal));
  }
  Marca();
}

}  // namespace zev::registers
