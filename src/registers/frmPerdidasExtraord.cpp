/*
 * Builds the extraordinary-loss dialog over the working table TMPF917PEREXTRA: kArbol lays out the
 * controls, kCampos maps them to columns, kLlave numbers new rows by correlative, and
 * kVerificaciones holds the entry rules. Clicks on the useless-action and proven questions go to
 * Responde, which applies kReglas to enable or disable the proven question and the court's date
 * and list, emptying what it disables. MuestraFila loads a row following the same question order,
 * and VaciaCampos closes the dependent parts after the base empties the fields. Both amount boxes
 * share txtvalor and are told apart by index 0 and 1.
 */
#include "registers/frmPerdidasExtraord.h"

#include "platform/forms/Design.h"
#include "registers/EntradaRegistro.h"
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
using shell::ComoSeGuarda;

constexpr forms::FormSpec kVentana = forms::FixedDialog("Detalle de Pérdidas Extraordinarias", 7710, 6150);

// Aliases for the three option arrays. In each one, index 1 is "Si" and index 0 is "No", matching
// kSi and kNo, so an option's index is the answer itself.
constexpr const char* kSeguro = ctl::OptPerdidaExtraorIndem;
constexpr const char* kInutil = ctl::OptPerdExtraorHInutil;
constexpr const char* kProbado = ctl::OptPerdidaExtraorHecho;

constexpr int kAlto = 315;
constexpr int kPaso = 450;
constexpr int kCampoX = 4560;
constexpr forms::In kDatos = Inside(ctl::fraPerdidas);

// Top of row n in the frame: rows start at 300 and are 450 apart, so Fila(3) is 1650.
constexpr int Fila(int n) { return 300 + n * kPaso; }

// All labels share the Label1 array. The index given here is what Responde and AbreJuzgado look up
// later (73, 74, 80). Rows 7 and 8 pass x 450 and a narrower width to indent them.
constexpr Node Rotulo(int index, const char* texto, int n, int x = 150, int ancho = 4350) {
  return Fixed(Kind::Label, kDatos, ctl::Label1, index, texto).At(x, Fila(n) + 45, ancho, 255);
}
// A yes/no answer in a frame of its own, "Si" to the left.
constexpr Node Respuestas(const char* marco, int n) {
  // The frame starts 60 above the row, so the option buttons placed 60 inside it line up with the
  // row.
  return Fixed(Kind::Frame, kDatos, marco).At(kCampoX, Fila(n) - 60, 1800, 390).Borderless();
}
constexpr Node Opcion(const char* marco, const char* nombre, int index, const char* texto, int x) {
  return Fixed(Kind::OptionButton, Inside(marco), nombre, index, texto).At(x, 60, 735, 255);
}
// Amount box 0 or 1 on row n. Its tab index is 6 or 7, after the court list's 5.
constexpr Node Importe(int index, int n) {
  return Fixed(Kind::TextBox, kDatos, ctl::txtvalor, index).At(kCampoX, Fila(n), 1815, kAlto).Limit(12)
      .Aligned(Align::Right).Colour(White).TabIndex(6 + index);
}

// The proven question and the court's date, list and labels start disabled, the same state a close
// from Responde leaves. Only the "Si" option of each question is given a tab index.
constexpr Node kArbol[] = {
    Fixed(Kind::Frame, kForm, ctl::fraPerdidas, -1, "Pérdidas Extraordinarias").At(120, 60, 7455, 4935),
    Rotulo(70, "Fecha de la Pérdida Extraord. :", 0),
    Date(kDatos, ctl::mkePerdidaExtraord).At(kCampoX, Fila(0), 1215, kAlto).Limit(10).TabIndex(0),
    Rotulo(71, "¿La Pérdida está cubierta por indemnizaciones o seguros?", 1),
    Respuestas(ctl::fraSeguro, 1),
    Opcion(ctl::fraSeguro, kSeguro, 1, "Si", 0).TabIndex(1),
    Opcion(ctl::fraSeguro, kSeguro, 0, "No", 900),
    Rotulo(72, "¿Es inútil ejercitar acción judicial por el hecho delictuoso?", 2),
    Respuestas(ctl::fraInutil, 2),
    Opcion(ctl::fraInutil, kInutil, 1, "Si", 0).TabIndex(2),
    Opcion(ctl::fraInutil, kInutil, 0, "No", 900),
    Rotulo(80, "¿El hecho delictuoso ha sido probado judicialmente ?", 3).Disabled(),
    Respuestas(ctl::fraProbado, 3),
    Opcion(ctl::fraProbado, kProbado, 1, "Si", 0).Disabled().TabIndex(3),
    Opcion(ctl::fraProbado, kProbado, 0, "No", 900).Disabled(),
    Rotulo(73, "Fecha de Resolución Judicial :", 4).Disabled(),
    Date(kDatos, ctl::mkeFecResolJudic).At(kCampoX, Fila(4), 1215, kAlto).Limit(10).Disabled().Colour(ButtonFace)
        .TabIndex(4),
    Rotulo(74, "Identificación del Juzgado :", 5).Disabled(),
    List(kDatos, ctl::cboIdentifJuzgado).At(kCampoX, Fila(5), 2700, kAlto).Disabled().Colour(ButtonFace).TabIndex(5),
    Rotulo(75, "Importe de las pérdidas en S/. :", 6),
    Rotulo(76, "Por Caso Fortuito o Fuerza Mayor :", 7, 450, 4050),
    Importe(0, 7),
    Rotulo(77, "Por delitos cometidos por dependientes o terceros :", 8, 450, 4050),
    Importe(1, 8),
    Fixed(Kind::CommandButton, kForm, ctl::CmdGrabar, -1, "&Grabar").At(4920, 5145, 1215, 375).TabIndex(8),
    Fixed(Kind::CommandButton, kForm, ctl::CmdCancelar, -1, "&Salir").At(6360, 5145, 1215, 375).TabIndex(9),
};

constexpr shell::IngresoDetalle::Diseno kDiseno{
    .tabla = "TMPF917PEREXTRA", .botones = ctl::CmdGrabar, .cancelar = ctl::CmdCancelar, .cargandoAlCargar = false};

// An unanswered question, an empty date box and no court are stored as the column takes them:
// "" or Null.
constexpr shell::Campo kCampos[] = {
    {.nombre = ctl::mkePerdidaExtraord, .vaciaPortapapeles = false, .columna = "fec_perd_extra",
     .guardado = ComoSeGuarda::Fecha},
    {.nombre = kSeguro, .columna = "ind_perd_cub", .guardado = ComoSeGuarda::Opcion},
    {.nombre = kInutil, .columna = "ind_hech_inut", .guardado = ComoSeGuarda::Opcion},
    {.nombre = kProbado, .columna = "ind_hech_delic", .guardado = ComoSeGuarda::Opcion},
    {.nombre = ctl::mkeFecResolJudic, .vaciaPortapapeles = false, .columna = "fec_res_judic",
     .guardado = ComoSeGuarda::Fecha},
    {.nombre = ctl::cboIdentifJuzgado, .columna = "ind_ident_juz", .guardado = ComoSeGuarda::CodigoFinal, .largoCodigo = 10},
    {.nombre = ctl::txtvalor, .index = 0, .filtro = shell::Filtro::Digitos, .vaciaConTeclado = true,
     .columna = "mto_caso_fort", .guardado = ComoSeGuarda::Numero},
    {.nombre = ctl::txtvalor, .index = 1, .filtro = shell::Filtro::Digitos, .vaciaConTeclado = true,
     .columna = "mto_del_comet", .guardado = ComoSeGuarda::Numero},
};

// A new loss takes the next correlative on saving.
constexpr CampoLlave kLlave[] = {Correlativo("num_corr_perd", "sNumPerdida")};

// Option indexes of the answers, used by kReglas, the conditions and MuestraFila.
constexpr int kNo = 0;
constexpr int kSi = 1;

// What each answer opens: the proven question behind a useless action "No", the court's
// data behind a proven "Si". Whatever closes empties what it held.
enum class Efecto : std::uint8_t { AbreProbado, CierraProbado, AbreJuzgado, CierraJuzgado };
// A row of kReglas: when pregunta's option at index is chosen, efecto applies.
struct ReglaRespuesta {
  const char* pregunta;
  int index;
  Efecto efecto;
};
// The insurance question has no rule here. A useless-action "No" opens the proven question, while
// "Si" closes it together with the court's data.
constexpr ReglaRespuesta kReglas[] = {
    {kInutil, kNo, Efecto::AbreProbado},
    {kInutil, kSi, Efecto::CierraProbado},
    {kProbado, kSi, Efecto::AbreJuzgado},
    {kProbado, kNo, Efecto::CierraJuzgado},
};

// Label1 indexes. 80 is the proven question's label, and kRotulosJuzgado includes it too, so
// opening or closing the court also sets that label.
constexpr int kRotuloProbado = 80;
constexpr int kRotulosJuzgado[] = {73, 74, kRotuloProbado};
// kAnchoJuzgados is the width passed to AnchoLista for the court list. kLargoJuzgado is the code
// length given to BuscaCodigoFinal when a row is shown.
constexpr std::int16_t kAnchoJuzgados = 20;
constexpr std::int16_t kLargoJuzgado = 1;
constexpr const char* kCero = "El importe debe ser mayor a 0 .";

// An amount typed as nothing; a blank one is told by its own row.
bool CeroEn(const ConsultaRegistro& c, int index) {
  // For example, "000" and " 0 " give true, while "" and "15" give false.
  const std::string texto = rt::Trim(c.Text(ctl::txtvalor, index));
  return !texto.empty() && rt::Val(texto) == 0;
}
// These adapt CeroEn to the question signature; the second argument is ignored.
bool FortuitoCero(const ConsultaRegistro& c, std::string_view) { return CeroEn(c, 0); }
bool DelitoCero(const ConsultaRegistro& c, std::string_view) { return CeroEn(c, 1); }

// Useless action "No" with neither proven option chosen.
constexpr CondicionRegistro kSinProbar[] = {forms::Chosen<ConsultaRegistro>(kInutil, kNo),
                                            forms::Not(forms::Answered<ConsultaRegistro>(kProbado))};
// The court's data is asked of a useless action "No" proven "Si".
constexpr CondicionRegistro kResolucionFuera[] = {forms::Chosen<ConsultaRegistro>(kInutil, kNo),
                                                  forms::Chosen<ConsultaRegistro>(kProbado, kSi),
                                                  Pregunta(pregunta::FueraDe1950AHoy, ctl::mkeFecResolJudic)};
// Useless action "No" and proven "Si", but no court chosen.
constexpr CondicionRegistro kSinJuzgado[] = {forms::Chosen<ConsultaRegistro>(kInutil, kNo),
                                             forms::Chosen<ConsultaRegistro>(kProbado, kSi),
                                             Vacio(ctl::cboIdentifJuzgado)};
// Both amounts empty. kDosImportes is both filled, so together the two rules require exactly one
// amount.
constexpr CondicionRegistro kSinImportes[] = {Vacio(ctl::txtvalor, 0), Vacio(ctl::txtvalor, 1)};
constexpr CondicionRegistro kDosImportes[] = {forms::Not(Vacio(ctl::txtvalor, 0)),
                                              forms::Not(Vacio(ctl::txtvalor, 1))};

// The rules are listed in this order: the loss date, the two first answers, the proven answer, the
// court's data, and then the amounts. The entries that end with a control name and index carry the
// box they concern, e.g. the zero rules name txtvalor 0 and 1.
constexpr Verificacion kVerificaciones[] = {
    Si(pregunta::FechaIncompleta, ctl::mkePerdidaExtraord,
       "Registre correctamente la fecha de pérdida extraordinaria."),
    Si(pregunta::FueraDe1950AHoy, ctl::mkePerdidaExtraord,
       "La Fecha de pérdida extraordinaria registrada no es Válida."),
    {forms::Not(forms::Answered<ConsultaRegistro>(kSeguro)),
     "Debe seleccionar si la Pérdida está cubierta por indemnizaciones o seguros."},
    {forms::Not(forms::Answered<ConsultaRegistro>(kInutil)),
     "Debe seleccionar si es un hecho delictuoso inútil de ejercitar acción judicial."},
    {forms::All<ConsultaRegistro>(kSinProbar), "Debe seleccionar si el hecho delictuoso ha sido probado judicialmente."},
    {forms::All<ConsultaRegistro>(kResolucionFuera), "La fecha de resolución judicial no es válida.",
     ctl::mkeFecResolJudic},
    {forms::All<ConsultaRegistro>(kSinJuzgado), "Debe seleccionar la identificación del juzgado.",
     ctl::cboIdentifJuzgado},
    {forms::All<ConsultaRegistro>(kSinImportes), "Registre uno de los dos importes.", ctl::txtvalor, 0},
    {forms::All<ConsultaRegistro>(kDosImportes), "Registre solo uno de los dos importes.", ctl::txtvalor, 0},
    {Pregunta(FortuitoCero, ctl::txtvalor), kCero, ctl::txtvalor, 0},
    {Pregunta(DelitoCero, ctl::txtvalor), kCero, ctl::txtvalor, 1},
};

}  // namespace

// sNumPerdida is exposed under the member name that kLlave's correlative uses. A change in any
// kCampos box calls Marca.
frmPerdidasExtraord::frmPerdidasExtraord(shell::Context& ctx)
    : RegistroCampos(ctx, "frmPerdidasExtraord", kDiseno, kVentana, kArbol, {kCampos, kLlave}) {
  Expose("sNumPerdida", sNumPerdida);
  forms::Bind(*this, Manejadores());
  shell::EnlazaCampos(ctx_, *this, kCampos, [this] { Marca(); });
}

// Only the two questions that have rules in kReglas get click handlers. The static array keeps the
// span valid.
std::span<const forms::On<frmPerdidasExtraord>> frmPerdidasExtraord::Manejadores() {
  using E = forms::Event;
  using W = frmPerdidasExtraord;
  static const forms::On<W> kManejadores[] = {
      {kInutil, E::Click, &W::OptPerdExtraorHInutil_Click},
      {kProbado, E::Click, &W::OptPerdidaExtraorHecho_Click},
  };
  return kManejadores;
}

std::span<const shell::Campo> frmPerdidasExtraord::Campos() { return kCampos; }

// Scans the option array and returns the index of the first option that is set.
int frmPerdidasExtraord::Respuesta(const char* pregunta) const {
  for (const auto& [index, opcion] : Array<forms::OptionButton>(pregunta))
    if (opcion->Value()) return index;
  return -1;
}

void frmPerdidasExtraord::Elige(const char* pregunta, int index) {
  Get<forms::OptionButton>(pregunta, index).SetValue(true);
}

// ---- the answers ----

void frmPerdidasExtraord::Responde(const char* pregunta, int index) {
  // Each rule matching both the question and the index applies. With this table at most one rule
  // matches, and an index with no rule changes nothing but still reaches Marca.
  for (const auto& regla : kReglas) {
    if (std::string_view(regla.pregunta) != pregunta || regla.index != index) continue;
    // Court effects go to AbreJuzgado. Proven effects set label 80 and the proven options; a close
    // also closes the court and clears both proven options, so no answer stays behind a disabled
    // question.
    const bool abre = regla.efecto == Efecto::AbreProbado || regla.efecto == Efecto::AbreJuzgado;
    if (regla.efecto == Efecto::AbreJuzgado || regla.efecto == Efecto::CierraJuzgado) {
      AbreJuzgado(abre);
    } else {
      Get<forms::Label>(ctl::Label1, kRotuloProbado).SetEnabled(abre);
      if (!abre) AbreJuzgado(false);
      for (const auto& miembro : Array<forms::OptionButton>(kProbado)) {
        miembro.second->SetEnabled(abre);
        if (!abre) miembro.second->SetValue(false);
      }
    }
  }
  // Marca runs whether or not a rule matched, so every click on either question marks the dialog
  // changed.
  Marca();
}

// Closing puts the empty mask in the resolution date and clears the court choice before disabling
// both, so neither keeps a value while disabled.
void frmPerdidasExtraord::AbreJuzgado(bool abierto) {
  auto& fecha = Fecha(ctl::mkeFecResolJudic);
  if (!abierto) {
    fecha.SetMaskedText(shell::kFechaVacia);
    Juzgados().SetListIndex(-1);
  }
  Habilita(fecha, abierto);
  Habilita(Juzgados(), abierto);
  for (int rotulo : kRotulosJuzgado) Get<forms::Label>(ctl::Label1, rotulo).SetEnabled(abierto);
}

// The clicked option's index is the answer: 0 for No, 1 for Si.
void frmPerdidasExtraord::OptPerdExtraorHInutil_Click(int index) { Responde(kInutil, index); }

void frmPerdidasExtraord::OptPerdidaExtraorHecho_Click(int index) { Responde(kProbado, index); }

// ---- the frame's slots ----

std::vector<shell::IngresoDetalle::Chequeo> frmPerdidasExtraord::Chequeos() { return ChequeosDe(kVerificaciones); }

void frmPerdidasExtraord::LlenaListas() {
  // The court list is filled through CargaComboParam, and its width is then set to kAnchoJuzgados.
  mfg::CargaComboParam(ctx_, Juzgados(), "836", "", 20, 1, true, true, 1);
  shell::mod_Combo::AnchoLista(ctx_, Juzgados(), kAnchoJuzgados);
}

void frmPerdidasExtraord::MuestraFila(const db::Row& fila) {
  shell::MuestraFecha(Fecha(ctl::mkePerdidaExtraord), fila["fec_perd_extra"]);
  // A stored "0" means No. Any other text, "" included, means Si.
  const auto respuesta = [&fila](const char* columna) { return fila[columna].Text() == "0" ? kNo : kSi; };
  Elige(kSeguro, respuesta("ind_perd_cub"));
  Elige(kInutil, respuesta("ind_hech_inut"));
  // The proven answer is read only after a useless-action "No", and the court's date and code only
  // after a proven "Si". For example, a row with ind_hech_inut "1" leaves the proven options
  // unset.
  if (Respuesta(kInutil) == kNo) Elige(kProbado, respuesta("ind_hech_delic"));
  if (Respuesta(kProbado) == kSi) {
    shell::MuestraFecha(Fecha(ctl::mkeFecResolJudic), fila["fec_res_judic"]);
    mfg::BuscaCodigoFinal(ctx_, Juzgados(), fila["ind_ident_juz"].Text(), kLargoJuzgado);
  }
  // Both amounts are shown as their stored text.
  Importe(0).SetText(fila["mto_caso_fort"].Text());
  Importe(1).SetText(fila["mto_del_comet"].Text());
}

// The proven question and the court's data close again.
void frmPerdidasExtraord::VaciaCampos() {
  RegistroCampos::VaciaCampos();
  // Responde(kInutil, kSi) closes and empties the proven question and the court, and it ends with
  // Marca, so emptying the fields also marks the dialog changed.
  Responde(kInutil, kSi);
}

// Focus starts on the loss date, the box the first two rules check.
forms::Control& frmPerdidasExtraord::PrimerCampo() { return Fecha(ctl::mkePerdidaExtraord); }

int frmPerdidasExtraord::Ayuda() const { return 1052; }

}  // namespace zev::registers
