// The two annex sheets as data: their boxes, change rules, computations and checks.
#include <array>
#include <cstdlib>

#include "registers/HojaAnexo.h"
#include "registers/NombresControles.h"
#include "runtime/Text.h"
#include "shell/CajaFecha.h"

namespace zev::registers {

namespace {

// Every box built by Caja, Ded and Calc lives in this one control array, reached by its
// Casilla::indice.
constexpr const char* kTxt = ctl::TxtValor;
constexpr Muestra kParen = Muestra::Parentesis;
constexpr const char* kFechaFirma = ctl::mkeFecFirma;
constexpr const char* kFechaVigencia = ctl::mkeFecVigencia;

// The designated initializers must follow Casilla's declaration order, so `.muestra` comes before
// `.lado` even though the parameters list them the other way round. A plain box has no disabled or
// locked flag.
constexpr Casilla Caja(int i, const char* rotulo, const char* columna, Clase clase, int limite, int lado = 0,
                       Muestra muestra = Muestra::Tal) {
  return {.indice = i, .control = kTxt, .rotulo = rotulo, .columna = columna, .clase = clase, .limite = limite,
          .muestra = muestra, .lado = lado};
}
// A deduction is always 12 characters wide and shown in parentheses. Only its column may change.
constexpr Casilla Ded(int i, const char* rotulo, const char* columna, int lado = 0) {
  return Caja(i, rotulo, columna, Clase::Deduccion, 12, lado, kParen);
}
// A computed box gets no length limit. `deduccion` chooses both the class and the parenthesised
// display, so a computed loss box shows as (n).
constexpr Casilla Calc(int i, const char* rotulo, const char* columna, bool deshabilitada, bool bloqueada,
                       bool deduccion, int lado) {
  return {.indice = i, .control = kTxt, .rotulo = rotulo, .columna = columna,
          .clase = deduccion ? Clase::CalculadoDeduccion : Clase::Calculado, .deshabilitada = deshabilitada,
          .bloqueada = bloqueada, .muestra = deduccion ? kParen : Muestra::Tal, .lado = lado};
}
// Index -1 marks a date box, which is reached by its own masked control name and not through the
// TxtValor array.
constexpr Casilla Fecha(const char* control, const char* rotulo, const char* columna) {
  return {.indice = -1, .control = control, .rotulo = rotulo, .columna = columna, .clase = Clase::Fecha};
}
// The Amazon investment always sits in the right column and starts disabled. The PositivoAbre rule
// of each sheet names this box as its `destino`.
constexpr Casilla Amazonia(int i, const char* columna) {
  Casilla c = Ded(i, "Inversiones en la Amazonía", columna, 1);
  c.deshabilitada = true;
  return c;
}

// ---- what both sheets share ----

constexpr Casilla kFirma = Fecha(kFechaFirma, "Fecha de Firma del Convenio", "fec_firma_conv");
// Boxes 3 to 16 carry the same indices in both sheets. This lets kUtilPerd and the balance checks
// name fixed indices for either sheet.
constexpr Casilla kVigencia = Fecha(kFechaVigencia, "Fecha de Vigencia del Convenio", "fec_vigen_conv");
constexpr Casilla kActivo = Caja(5, "Total Activo", "mto_tot_activo", Clase::ConSigno, 12);
constexpr Casilla kPasivo = Caja(6, "Total Pasivo", "mto_tot_pasivo", Clase::Monto, 12);
// The equity may be negative and then shows in parentheses. The assets box accepts a sign but
// shows its stored text.
constexpr Casilla kPatrimonio = Caja(7, "Total Patrimonio", "mto_tot_patrim", Clase::ConSigno, 12, 0, Muestra::Signo);
constexpr Casilla kVentas = Caja(8, "Ventas Netas", "mto_vtas_netas", Clase::Monto, 12);
constexpr Casilla kCosto = Ded(9, "Costo de Ventas", "mto_cost_vntas");
constexpr Casilla kOtrosIngresos = Caja(10, "Otros Ingresos", "mto_otros_ingr", Clase::Monto, 12);
constexpr Casilla kReiPositivo = Caja(11, "REI del ejercicio positivo", "mto_rei_positi", Clase::Monto, 12);
constexpr Casilla kReiNegativo = Ded(12, "REI del ejercicio negativo", "mto_rei_negati");
constexpr Casilla kOtrosGastos = Ded(13, "Otros Gastos", "mto_otros_gast");
constexpr Casilla kDistribucion = Ded(14, "Distribución Legal de la Renta", "mto_dis_le_rta");
// Both result boxes are disabled but not locked. Box 16 shows its value in parentheses.
constexpr Casilla kUtilidad = Calc(15, "Resultado antes de Impto (Utilidad)", "mto_res_utilid", true, false, false, 0);
constexpr Casilla kPerdida = Calc(16, "Resultado antes de Impto (Pérdida)", "mto_res_perdid", true, false, true, 0);

// Each heading is placed before the box it names, at index 5 and at index 8.
constexpr Seccion kSecciones[] = {{5, "I - BALANCE GENERAL"}, {8, "II - ESTADO GANANCIAS Y PERDIDAS "}};

// Box 15 gets 8 − 9 + 10 + 11 − 12 − 13 − 14, each term taken as an absolute value, so a cost
// typed as 400 or (400) subtracts the same. For example, sales 1000, cost 400, other income 50 and
// nothing else gives 650 in box 15. Sales 100 against cost 300 gives a loss of 200, meant for box
// 16.
constexpr Calculo kUtilPerd{.nombre = "Calcular_Util_Perd",
                            .operacion = Operacion::Suma,
                            .terminos = {{8, 1}, {9, -1}, {10, 1}, {11, 1}, {12, -1}, {13, -1}, {14, -1}},
                            .positivo = 15,
                            .negativo = 16};

// ---- the checks ----

constexpr long long kPlazoMayor = 99;
// A rate of exactly 100 passes. Only a value above it is flagged.
constexpr long long kTasaTope = 100;
// The check flags an investment when total < 5 × investment. With a total of 1000, an investment
// of 200 passes (1000 < 1000 is false), while 201 is flagged (1000 < 1005).
constexpr long long kQuinto = 5;  // an investment may reach a fifth of the total

// Reads box `indice` of the named control array and converts it through Unidades. Parentheses make
// the value negative and a blank reads as 0.
long long Valor(const ConsultaRegistro& c, std::string_view caja, int indice) { return Unidades(c.Text(caja, indice)); }

bool VigenciaFuera(const ConsultaRegistro& c, std::string_view fecha) {
  // The range is checked by oUtil->ValidaFecha with the bounds 01/01/1950 and 01/01/2500. The
  // firma date uses a different question instead.
  return !c.Ctx().oUtil->ValidaFecha(c.Text(fecha, -1), "01/01/1950", "01/01/2500");
}
// An empty box sorts last.
bool VigenciaAntesDeFirma(const ConsultaRegistro& c, std::string_view fecha) {
  // The comparison is strict, so a vigencia date equal to the firma date passes.
  return shell::FechaAaaammdd(c.Text(fecha, -1)) < shell::FechaAaaammdd(c.Text(kFechaFirma, -1));
}
// A term given as 0 or above 99 years.
bool PlazoFuera(const ConsultaRegistro& c, std::string_view caja, int indice) {
  // A blank term is not flagged by this check. Only a typed 0 or a value above 99 is.
  if (rt::Trim(c.Text(caja, indice)).empty()) return false;
  const long long plazo = Valor(c, caja, indice);
  return plazo == 0 || plazo > kPlazoMayor;
}
bool TasaMayor(const ConsultaRegistro& c, std::string_view caja, int indice) {
  return Valor(c, caja, indice) > kTasaTope;
}
// The investment, however typed, above a fifth of a positive total.
template <int kTotal>
bool InversionSobreQuinto(const ConsultaRegistro& c, std::string_view caja, int indice) {
  // The total is read from box kTotal of the same array. The investment is taken as an absolute
  // value, so 200 and (200) weigh the same. A total of 0 or below, or an empty investment, is
  // never flagged.
  const long long total = Valor(c, caja, kTotal), inversion = std::llabs(Valor(c, caja, indice));
  return total > 0 && inversion != 0 && total < kQuinto * inversion;
}
bool ActivoDistinto(const ConsultaRegistro& c, std::string_view caja, int indice) {
  // Unidades reads parentheses as negative, so an equity of (100) subtracts. For example,
  // liabilities 500 plus equity (100) make 400, and assets of 400 pass.
  return Valor(c, caja, kPasivo.indice) + Valor(c, caja, kPatrimonio.indice) != Valor(c, caja, indice);
}

// The emptiness condition of TxtValor[indice], used by every box-emptiness check below.
constexpr CondicionRegistro Vacia(int indice) { return Vacio(kTxt, indice); }
template <std::size_t N>
constexpr std::array<CondicionRegistro, N> Vacias(const int (&cajas)[N]) {
  std::array<CondicionRegistro, N> vacias;
  for (std::size_t i = 0; i < N; ++i) vacias[i] = Vacia(cajas[i]);
  return vacias;
}

// A date box complete but no date; a date outside its range; a date begun and left unfinished.
struct PruebasFecha {
  // Each group is meant to be joined with Todas, so every condition in the group must hold.
  CondicionRegistro invalida[2];
  CondicionRegistro fuera[3];
  CondicionRegistro incompleta[2];
};
// The invalid-date test counts only for a complete date. The out-of-range test counts only for a
// complete and valid one, so a single fault yields a single message. The unfinished-date test
// skips an empty box.
constexpr PruebasFecha Pruebas(const char* fecha, PreguntaCampo fuera) {
  const CondicionRegistro completa = forms::Not(Pregunta(pregunta::FechaIncompleta, fecha));
  const CondicionRegistro valida = forms::Not(Pregunta(pregunta::FechaNoValida, fecha));
  return {.invalida = {completa, Pregunta(pregunta::FechaNoValida, fecha)},
          .fuera = {completa, valida, Pregunta(fuera, fecha)},
          .incompleta = {Pregunta(pregunta::FechaIncompleta, fecha),
                         forms::Not(Pregunta(pregunta::FechaVacia, fecha))}};
}
// The firma date is bounded by the predefined 1950–2005 question, the vigencia date by
// VigenciaFuera.
constexpr PruebasFecha kFirmaPrueba = Pruebas(kFechaFirma, pregunta::FueraDe1950A2005);
constexpr PruebasFecha kVigenciaPrueba = Pruebas(kFechaVigencia, VigenciaFuera);

// True only when every part holds.
constexpr CondicionRegistro Todas(std::span<const CondicionRegistro> partes) {
  return forms::All<ConsultaRegistro>(partes);
}
// True when at least one part holds.
constexpr CondicionRegistro Alguna(std::span<const CondicionRegistro> partes) {
  return forms::Any<ConsultaRegistro>(partes);
}

// The dates keep the focus where it is.
constexpr Verificacion kFechas[] = {
    {Todas(kFirmaPrueba.invalida), "La Fecha de firma del contrato no es Válida"},
    {Todas(kFirmaPrueba.fuera), "La Fecha Registrada No es Válida "},
    {Todas(kFirmaPrueba.incompleta), "La Fecha de firma del contrato no es válida "},
    {Todas(kVigenciaPrueba.invalida), "La Fecha de vigencia del contrato no es Válida"},
    {Todas(kVigenciaPrueba.fuera), "La Fecha de vigencia No es Válida "},
    {Todas(kVigenciaPrueba.incompleta), "La Fecha de vigencia del contrato no es válida "},
    {Pregunta(VigenciaAntesDeFirma, kFechaVigencia), "La fecha de vigencia debe ser mayor a la de firma."},
    {Pregunta(PlazoFuera, kTxt, 4), "El Plazo de Duración del Convenio (Años) debe ser entre 1 y 99.", kTxt, 4},
};
// Shown only when every box in the sheet's results list is blank.
constexpr const char* kSinResultados = "Debe registrar Información en el Estado de Ganancias y Pérdidas.";
constexpr const char* kAmazonia =
    "El valor de Inversión en la Amazonía no debe ser  mayor al 20% del Total de la Renta Imponible.";
constexpr const char* kSinTasa = "Debe registrar la tasa del impuesto a la renta aplicada.";
constexpr const char* kTasaMayor = "La tasa del Tasa del Impto a la Renta aplicada no puede ser mayor a 100";
// If any of assets, liabilities or equity is blank, kBalanceIncompleto fires and moves the focus
// to the assets box.
constexpr CondicionRegistro kBalanceVacio[] = {Vacia(kActivo.indice), Vacia(kPasivo.indice), Vacia(kPatrimonio.indice)};
constexpr Verificacion kBalanceIncompleto{Alguna(kBalanceVacio), "Debe registrar Activo, pasivo y patrimonio.", kTxt,
                                          kActivo.indice};
// Runs after the completeness check in both lists, so the sum is compared only once all three
// boxes hold values.
constexpr Verificacion kBalanceDistinto{Pregunta(ActivoDistinto, kTxt, kActivo.indice),
                                        "El Activo debe ser igual al pasivo más patrimonio.", kTxt, kActivo.indice};
// The tax rate, box `tasa`, is given and at most 100.
constexpr Verificacion SinTasa(int tasa) { return {Vacia(tasa), kSinTasa, kTxt, tasa}; }
// Flags only a rate above 100. A blank rate is caught first by SinTasa, which comes before it in
// both lists.
constexpr Verificacion TasaMayor100(int tasa) { return {Pregunta(TasaMayor, kTxt, tasa), kTasaMayor, kTxt, tasa}; }
// The sheet's key and its description.
constexpr CondicionRegistro kLlaveVacia[] = {Vacia(0), Vacia(1)};

// ---- hydrocarbons ----

constexpr Casilla kHidrocarburos[] = {
    Caja(0, "N°de Lote en Exploración y/o Explotación o Actividad", "nro_lote", Clase::Llave, 15),
    Caja(1, "Descripción del Lote en Exploración y/o Explotación o Actividad", "des_activ_rel", Clase::Texto, 40),
    kFirma,
    kVigencia,
    Caja(4, "Plazo de Duración del Convenio (Años)", "num_plazo_dura", Clase::Plazo, 2),
    kActivo, kPasivo, kPatrimonio, kVentas, kCosto, kOtrosIngresos, kReiPositivo, kReiNegativo, kOtrosGastos,
    kDistribucion, kUtilidad, kPerdida,
    Ded(17, "Pérdida de otros contratos o activid. relacionad.", "mto_per_ot_cnt", 1),
    Caja(18, "Adiciones", "mto_adiciones", Clase::Monto, 12, 1),
    Ded(19, "Deducciones", "mto_deduccione", 1),
    Calc(20, "Total Renta Imponible", "mto_tot_renta", false, true, false, 1),
    Calc(21, "Total Pérdida ", "mto_tot_perdida", false, true, true, 1),
    Ded(22, "Pérdida de Ejercicios anteriores", "mto_per_ejer_a", 1),
    Amazonia(23, "mto_inv_amazon"),
    Calc(24, "Renta Neta Imponible", "mto_rta_neta_im", true, true, false, 1),
    Caja(25, "Tasa del Impto a la Renta aplicada", "tasa_imp_renta", Clase::Tasa, 3, 1),
    Calc(26, "Impuesto a la Renta", "mto_imp_renta", false, true, false, 1),
};

// The position in this array is the `calculo` index used by kReglasHidrocarburos, so the order
// must stay. Index 1 gives 15 − 16 − 17 + 18 − 19 with wider masks. Index 3 rounds |24| × |25| /
// 100, so 1234 at 29% gives 35786 / 100 = 357.86, stored as 358.
constexpr Calculo kCalculosHidrocarburos[] = {
    kUtilPerd,
    {.nombre = "CalcularTot_RtaImp_Perd",
     .operacion = Operacion::Suma,
     .terminos = {{15, 1}, {16, -1}, {17, -1}, {18, 1}, {19, -1}},
     .positivo = 20,
     .negativo = 21,
     .mascara = "######,###,###,##0",
     .mascaraNegativa = "(######,###,###,##0)"},
    {.nombre = "CalcularRenta_Neta_Imponible",
     .operacion = Operacion::Suma,
     .terminos = {{20, 1}, {21, -1}, {22, -1}, {23, -1}},
     .positivo = 24},
    {.nombre = "CalcularImpuesto_a_la_Renta", .operacion = Operacion::Impuesto, .terminos = {{24, 1}, {25, 1}},
     .positivo = 26},
};

// Each entry covers the boxes from `desde` to `hasta`. Boxes 0–7 and 26 run nothing. A change in
// 8–14 keeps REI positive (11) and negative (12) exclusive, then runs computation 0. A loss in 16
// closes box 17. Box 23 stays open only while box 20 is above 0.
constexpr ReglaHoja kReglasHidrocarburos[] = {
    {0, 7},
    {8, 14, Efecto::Excluyentes, 11, 12, 0},
    {15, 16, Efecto::PerdidaCierra, 16, 17, 1},
    {17, 19, Efecto::Ninguno, -1, -1, 1},
    {20, 21, Efecto::PositivoAbre, 20, 23, 2},
    {22, 23, Efecto::Ninguno, -1, -1, 2},
    {24, 25, Efecto::Ninguno, -1, -1, 3},
    {26, 26},
};

// These are the typed boxes of the results statement. The computed boxes 15, 16, 20, 21 and 24 and
// the rate box 25 are left out.
constexpr int kResultadosHidrocarburos[] = {8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 22, 23};

constexpr auto kSinResultadosHidrocarburos = Vacias(kResultadosHidrocarburos);

// Checks run in this order: key, dates, term, results, investment, rate, balance. The results and
// investment entries name no box, like the dates.
constexpr Verificacion kVerificacionesHidrocarburos[] = {
    {Alguna(kLlaveVacia),
     "Debe registrar el N°de Lote en Exploración y/o Explotación o Actividad y la Descripción del Lote en "
     "Exploración y/o Explotación o Actividad.",
     kTxt, 0},
    kFechas[0], kFechas[1], kFechas[2], kFechas[3], kFechas[4], kFechas[5], kFechas[6], kFechas[7],
    {Todas(kSinResultadosHidrocarburos), kSinResultados},
    {Pregunta(InversionSobreQuinto<20>, kTxt, 23), kAmazonia},
    SinTasa(25),
    TasaMayor100(25),
    kBalanceIncompleto,
    kBalanceDistinto,
};

// `miembroLlave` names the exposed member holding the lot under change.
constexpr DescriptorHoja kHojaHidrocarburos{.nombre = "frmDetalleHidrocarburos",
                                            .titulo = "Hidrocarburos - Anexo",
                                            .marco = "Anexo de Hidrocarburos",
                                            .tabla = "TMPF917HIDROCAR",
                                            .tema = "HIDROCAR",
                                            .miembroLlave = "sNumLote",
                                            .duplicado = "Ya se registró este lote.",
                                            .casillas = kHidrocarburos,
                                            .secciones = kSecciones,
                                            .calculos = kCalculosHidrocarburos,
                                            .reglas = kReglasHidrocarburos,
                                            .verificaciones = kVerificacionesHidrocarburos};

// ---- mining: renumbered from box 17 on, with the credits and the balances ----

constexpr Casilla kMineras[] = {
    Caja(0, "N°de Código de Concesión o U.E.A.", "nro_concesion", Clase::Llave, 15),
    Caja(1, "Nombre de la Concesión o U.E.A.", "des_activ_rel", Clase::Texto, 40),
    kFirma,
    kVigencia,
    Caja(4, "Plazo Duración del Convenio (Años)", "num_plazo_dura", Clase::Plazo, 2),
    kActivo, kPasivo, kPatrimonio, kVentas, kCosto, kOtrosIngresos, kReiPositivo, kReiNegativo, kOtrosGastos,
    kDistribucion, kUtilidad, kPerdida,
    Caja(17, "Adiciones", "mto_adiciones", Clase::Monto, 12),
    Ded(18, "Deducciones", "mto_deduccione", 1),
    Calc(19, "Total Renta Imponible", "mto_tot_renta", true, true, false, 1),
    Calc(20, "Total Pérdida ", "mto_tot_perdida", true, true, true, 1),
    Ded(21, "Pérdida de Ejercicios anteriores", "mto_per_ejer_a", 1),
    Amazonia(22, "mto_inv_amazon"),
    Calc(23, "Renta Neta Imponible", "mto_rta_neta_im", true, true, false, 1),
    Caja(24, "Tasa del Impto a la Renta aplicada  (%)", "tasa_imp_renta", Clase::Tasa, 3, 1),
    Calc(25, "Impuesto a la Renta", "mto_imp_renta", true, true, false, 1),
    Ded(26, "Otros Créditos s/der.Devolución ", "mto_crd_sd_dev", 1),
    Ded(27, "Saldo a favor del ejercicio anterior", "mto_sld_ej_ant", 1),
    Ded(28, "Pagos a cuenta", "mto_pag_cuenta", 1),
    Ded(29, "Pagos de ITAN", "mto_pagos_itan", 1),
    Ded(30, "Otros Créditos c/der.Devolución ", "mto_crd_cd_dev", 1),
    Calc(31, "Saldo a favor del Fisco", "mto_sld_fa_fis", true, true, false, 1),
    Calc(32, "Saldo a favor del Contribuyente", "mto_sld_fa_con", true, true, true, 1),
};

// Indices 0–4 are the `calculo` values of kReglasMineras. In the last computation the floor
// applies after 25 − 26. For example, a tax of 300 with a credit of 500 floors to 0, and payments
// of 100 then leave −100, meant for box 32. Without the floor the result would be −300.
constexpr Calculo kCalculosMineras[] = {
    kUtilPerd,
    {.nombre = "CalcularTot_RtaImp_Perd",
     .operacion = Operacion::Suma,
     .terminos = {{15, 1}, {16, -1}, {17, 1}, {18, -1}},
     .positivo = 19,
     .negativo = 20},
    {.nombre = "CalcularRenta_Neta_Imponible",
     .operacion = Operacion::Suma,
     .terminos = {{19, 1}, {20, -1}, {21, -1}, {22, -1}},
     .positivo = 23},
    {.nombre = "CalcularImpuesto_a_la_Renta", .operacion = Operacion::Impuesto, .terminos = {{23, 1}, {24, 1}},
     .positivo = 25},
    // The credit without refund brings the tax down to 0 at most; the others may pass it.
    {.nombre = "CalcularSaldo_a_Favor",
     .operacion = Operacion::Suma,
     .terminos = {{25, 1}, {26, -1}, {27, -1}, {28, -1}, {29, -1}, {30, -1}},
     .pisoTras = 2,
     .positivo = 31,
     .negativo = 32},
};

// Mining has no PerdidaCierra rule. A change in 25–30 runs computation 4, the balance in favour.
constexpr ReglaHoja kReglasMineras[] = {
    {0, 7},
    {8, 14, Efecto::Excluyentes, 11, 12, 0},
    {15, 18, Efecto::Ninguno, -1, -1, 1},
    {19, 20, Efecto::PositivoAbre, 19, 22, 2},
    {21, 22, Efecto::Ninguno, -1, -1, 2},
    {23, 24, Efecto::Ninguno, -1, -1, 3},
    {25, 30, Efecto::Ninguno, -1, -1, 4},
    {31, 32},
};

// Unlike the hydrocarbons list, this one includes the credit and payment boxes 26–30.
constexpr int kResultadosMineras[] = {8, 9, 10, 11, 12, 13, 14, 17, 18, 21, 22, 26, 27, 28, 29, 30};

constexpr auto kSinResultadosMineras = Vacias(kResultadosMineras);

// Same order as hydrocarbons, with the box 32 entry placed just before the balance checks.
constexpr Verificacion kVerificacionesMineras[] = {
    {Alguna(kLlaveVacia), "Debe registrar el código y nombre de la concesión", kTxt, 0},
    kFechas[0], kFechas[1], kFechas[2], kFechas[3], kFechas[4], kFechas[5], kFechas[6], kFechas[7],
    {Todas(kSinResultadosMineras), kSinResultados},
    {Pregunta(InversionSobreQuinto<19>, kTxt, 22), kAmazonia},
    SinTasa(24),
    TasaMayor100(24),
    {Vacia(32), "Debe registrar datos en el balance.", kTxt, 0},
    kBalanceIncompleto,
    kBalanceDistinto,
};

// The key member here is sNumConcesion, and duplicates are detected by concession.
constexpr DescriptorHoja kHojaMineras{.nombre = "frmDetalleMineras",
                                      .titulo = "Mineras - Anexo",
                                      .marco = "Anexo de Mineras",
                                      .tabla = "TMPF917MINERIA",
                                      .tema = "MINERIA",
                                      .miembroLlave = "sNumConcesion",
                                      .duplicado = "Ya se registró esta concesión.",
                                      .casillas = kMineras,
                                      .secciones = kSecciones,
                                      .calculos = kCalculosMineras,
                                      .reglas = kReglasMineras,
                                      .verificaciones = kVerificacionesMineras};

}  // namespace

// Returns a reference to static data, which HojaAnexo keeps as `hoja_` for its whole life.
const DescriptorHoja& HojaHidrocarburos() { return kHojaHidrocarburos; }
const DescriptorHoja& HojaMineras() { return kHojaMineras; }

// Each form only chooses its descriptor. All behaviour comes from HojaAnexo.
frmDetalleHidrocarburos::frmDetalleHidrocarburos(shell::Context& ctx) : HojaAnexo(ctx, kHojaHidrocarburos) {}
frmDetalleMineras::frmDetalleMineras(shell::Context& ctx) : HojaAnexo(ctx, kHojaMineras) {}

}  // namespace zev::registers
