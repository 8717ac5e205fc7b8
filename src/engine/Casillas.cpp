/*
 * Describes every box of the declaration from one catalogue of number runs, and answers questions
 * about boxes from it. The catalogue is expanded once into a table indexed by box number, and
 * CasillaDe serves every lookup through that table. Each list accessor scans the table with a
 * test, then either sorts the result by a place field or folds the numbers into ranges. It keeps
 * the result in a function-local static built on its first call. Every accessor builds its own
 * state lazily, so no call order is needed, and the returned spans view storage that lives until
 * the program ends.
 */
#include "engine/Casillas.h"
#include "engine/NombresControles.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace zev::declaration {

namespace {

// One row of the catalogue: the numbers desde through hasta, both included, all share the same
// description. A row whose desde is above its hasta adds no box.
struct Tramo {
  // Inclusive bounds. The expansion indexes the table with them directly, so both must lie within
  // 0..kUltimaCasilla.
  int desde, hasta;
  // Copied into the table slot of each number of the run, so every box of a run such as 240..243
  // reads the same design.
  Casilla casilla;
};

// Every box the form, the load or the locks know something of; a run shares one row. A result
// of the income statement names itself on its profit box and leaves "Pérdida" alone on its
// loss box, both words in one column, as the printed form lines them up.
constexpr Tramo kCatalogo[] = {
    {1, 1, {.diseno = Diseno::Abierta}},
    {2, 2, {.diseno = Diseno::Abierta, .destino = Destino::Ninguno, .codificada = {1, Lectura::Ruc}}},
    {3, 4, {.diseno = Diseno::Abierta}},
    {5, 5, {.diseno = Diseno::Oculta, .destino = Destino::Ninguno, .codificada = {5, Lectura::Rectifica}}},
    {6, 6, {.diseno = Diseno::Oculta}},
    {7, 7, {.destino = Destino::Ninguno, .codificada = {7, Lectura::Anio}}},
    {12, 12, {.diseno = Diseno::Oculta, .destino = Destino::Ninguno, .codificada = {52, Lectura::NumCheque}}},
    {15, 15, {.destino = Destino::Ninguno, .aspecto = Aspecto::Codigo, .codificada = {53, Lectura::CodBanco, Cuando::Cheque}}},
    {28, 28, {.destino = Destino::Campo, .control = ctl::TxtTelefono, .codificada = {6, Lectura::Texto}}},
    {100, 100, {.plana = true, .diseno = Diseno::Calculada,
                .descripcion = "Utilidad antes de adiciones y deducciones",
                .impresa = "Utilidad antes del impuesto",
                .formula = {"c100 = c487"}, .sinRenta = 1}},
    {101, 101, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::Parentesis,
                .descripcion = "Pérdida antes de adiciones y deducciones",
                .impresa = "Pérdida del ejercicio",
                .formula = {"c101 = c489"}, .sinRenta = 2}},
    {103, 103, {.plana = true, .diseno = Diseno::AnexoAbierta, .abiertaEnEnviada = true,
                .descripcion = "Adiciones para determinar la renta imponible",
                .impresa = "(+) Adiciones para determinar la renta imponible", .entrada = {.limite = 15},
                .anexo = {.clave = "frmAnexo103", .valorDe = 106, .casillaDe = 108}, .sinRenta = 5}},
    {105, 105, {.plana = true, .diseno = Diseno::AnexoAbierta, .aspecto = Aspecto::Deduccion, .abiertaEnEnviada = true,
                .descripcion = "Deducciones para determinar la renta imponible",
                .impresa = "(-) Deducciones para determinar la renta imponible",
                .entrada = {.limite = 17},
                .anexo = {.clave = "frmAnexo105", .valorDe = 106, .casillaDe = 108}, .sinRenta = 6}},
    {106, 106, {.plana = true, .diseno = Diseno::Calculada, .descripcion = "Renta neta del ejercicio",
                .formula = {"c106 = c100 - c101 + c103 - c105",
                            "(Si es negativo ‘0’)", Segunda::Texto}, .sinRenta = 3}},
    {107, 107, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::Parentesis,
                .descripcion = "Pérdida del ejercicio",
                .formula = {"c107 = c100 - c101 + c103 - c105",
                            "(Si es positivo ‘0’)", Segunda::Texto}, .sinRenta = 4}},
    {108, 108, {.plana = true, .diseno = Diseno::AnexoAbierta, .aspecto = Aspecto::Deduccion, .abiertaEnEnviada = true,
                .descripcion = "Pérdida netas compensables de ejercicios anteriores",
                .impresa = "(-) Pérdida tributaria compensable de ejercicios anteriores",
                .entrada = {.limite = 17},
                .anexo = {.clave = "frmAnexo108", .resultados = true}, .sinRenta = 7}},
    {110, 110, {.plana = true, .diseno = Diseno::Calculada, .descripcion = "Renta Neta Imponible",
                .formula = {"c110 = c106 - c108 - c150",
                            "(Si es negativo ‘0’)", Segunda::Texto}, .sinRenta = 9}},
    {111, 111, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::Parentesis,
                .descripcion = "Saldo de pérdidas no compensadas",
                .formula = {"c111 = (c106 ó c107) - Total saldo de Pérdidas al 31/12/2005              Si cas108 >= cas106",
                            "c111 =  - (Total saldo de Pérdidas al 31/12/2005 - c108)                        Si cas108 < cas106", Segunda::Texto}, .sinRenta = 11}},
    {113, 113, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "TOTAL IMPUESTO A LA RENTA",
                .impresa = "Impuesto a la Renta",
                .entrada = {.limite = 17}, .sinRenta = 10}},
    {123, 123, {.plana = true, .diseno = Diseno::AnexoBloqueada, .aspecto = Aspecto::Parentesis,
                .descripcion = "(-) Crédito por impuesto a la Renta de fuente extranjera",
                .anexo = {.clave = "frmAnexo123", .valorDe = 123}, .detalle = "RTAFTEEXT", .sinRenta = 12}},
    {125, 125, {.plana = true, .diseno = Diseno::AnexoBloqueada, .aspecto = Aspecto::Parentesis,
                .descripcion = "(-) Otros créditos sin derecho a devolución",
                .anexo = {.clave = "frmAnexo136", .valorDe = 125, .casilla = "125"}, .detalle = "CREDITOS", .sinRenta = 14}},
    {126, 126, {.plana = true, .diseno = Diseno::AnexoBloqueada, .aspecto = Aspecto::Parentesis,
                .descripcion = "(-) Pag. a cta. del imp. a la Renta acreditados contra el ITAN",
                .anexo = {.clave = "frmAnexo126", .valorDe = 126, .casilla = "126"}}},
    {127, 127, {.plana = true, .diseno = Diseno::AnexoBloqueada, .aspecto = Aspecto::Parentesis,
                .descripcion = "(-) Saldo a favor del ejercicio anterior",
                .anexo = {.clave = "frmAnexo127", .valorDe = 127}, .sinRenta = 17}},
    {128, 128, {.plana = true, .diseno = Diseno::AnexoBloqueada, .aspecto = Aspecto::Parentesis,
                .abiertaEnEnviada = true, .descripcion = "(-) Pagos a cuenta mensuales del ejercicio",
                .anexo = {.clave = "frmanexo128"}, .sinRenta = 18}},
    {129, 129, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "(-) Otros créditos con derecho a devolución",
                .sinRenta = 20}},
    {130, 130, {.plana = true, .diseno = Diseno::AnexoBloqueada, .aspecto = Aspecto::Parentesis,
                .descripcion = "Retenc. 3era Categoría (Art. 73-B de la Ley del Impto a la Rta, 54-A del Reg.)",
                .anexo = {.clave = "frmAnexo130", .valorDe = 130, .casilla = "130"}, .sinRenta = 19}},
    {131, 131, {.plana = true, .diseno = Diseno::AnexoBloqueada, .aspecto = Aspecto::Parentesis,
                .descripcion = "Pagos del ITAN",
                .anexo = {.clave = "frmAnexo131", .valorDe = 131, .casilla = "131"}, .sinRenta = 22}},
    {134, 134, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "(-) Inversión, Reinversión - Ley del Libro",
                .sinRenta = 15}},
    {136, 136, {.plana = true, .diseno = Diseno::AnexoBloqueada, .aspecto = Aspecto::Parentesis,
                .descripcion = "(-) Crédito por reinversiones",
                .anexo = {.clave = "frmAnexo136", .valorDe = 136, .casilla = "136"}, .detalle = "CREDITOS", .sinRenta = 13}},
    {137, 137, {.plana = true, .diseno = Diseno::UsoDeSaldo,
                .aspecto = Aspecto::Libre, .entrada = {.limite = 1, .teclas = Filtro::UnoODos}, .codificada = {41, Lectura::Caja}, .pagina = PaginaDeFoco::Deuda}},
    {138, 138, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::Parentesis,
                .formula = {"c138 = c504 - c127 - c128 - c129       (Si es positivo ‘0’)", nullptr, Segunda::Igual}}},
    {139, 139, {.plana = true, .diseno = Diseno::Calculada, .descripcion = "A FAVOR DEL FISCO",
                .formula = {"c139 = c504 - c127 - c128 - c129       (Si es negativo ‘0’)", nullptr, Segunda::Igual}}},
    {140, 140, {.plana = true, .diseno = Diseno::OcultaBarra}},
    {141, 141, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "Saldo a favor del exportador",
                .impresa = "(-) Saldo a favor del exportador",
                .pagina = PaginaDeFoco::Deuda}},
    {144, 144, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "Pagos realizados con anterioridad a la presentación de este form.",
                .impresa = "(-) Pagos realizados antes de presentar este form.",
                .pagina = PaginaDeFoco::Deuda}},
    {145, 145, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Interés moratorio",
                .impresa = "(+) Interés moratorio", .pagina = PaginaDeFoco::Deuda}},
    {146, 146, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::Parentesis,
                .descripcion = "SALDO DE LA DEUDA TRIBUTARIA",
                .formula = {"c146 = c505 - c141 - c144 + c145"}}},
    {150, 150, {.plana = true, .diseno = Diseno::AnexoBloqueada, .aspecto = Aspecto::Parentesis,
                .descripcion = "Inversión en la amazonía",
                .impresa = "Inversión en la Amazonía", .anexo = {.clave = "frmAnexo150", .valorDe = 150}, .detalle = "DETVAR", .sinRenta = 8}},
    {155, 155, {.plana = true, .diseno = Diseno::ItfDigitada, .itf = 1, .itfEstado = Itf::Alterna,
                .descripcion = "Monto total de pagos realizados en el ejercicio gravable"}},
    {156, 156, {.plana = true, .diseno = Diseno::ItfDigitada, .itf = 2, .itfEstado = Itf::Alterna,
                .descripcion = "Monto de pagos realiz. en el ejercicio gravable - utilizando dinero en efectivo o "
                               "Medios de Pago",
                .impresa = "Monto de pagos realiz. en el ejerc. gravable - utiliz. efect. o Medios de Pago"}},
    {157, 157, {.plana = true, .diseno = Diseno::ItfCalculada, .itf = 3, .itfEstado = Itf::Cerrada,
                .descripcion = "Pagos efectuados sin utilizar dinero en efectivo ni medios de pagos",
                .impresa = "Pago efectuados con otros medios de pago",
                .formula = {"c157 = c155 - c156"}}},
    {158, 158, {.plana = true, .diseno = Diseno::ItfCalculada, .itf = 4, .itfEstado = Itf::Cerrada,
                .descripcion = "15% sobre el total de pagos realizados en el ejercicio gravable  (15% de la Cas 155)",
                .impresa = "15% sobre el total de pagos realizados en el ejercicio gravable"}},
    {159, 159, {.plana = true, .diseno = Diseno::ItfCalculada, .itf = 5, .itfEstado = Itf::Cerrada,
                .descripcion = "Base Imponible - Alícuota del Ejercicio - Exceso del 15% del Total de Pagos  "
                               "(Cas 157 - Cas158)",
                .impresa = "Base Imponible - Alícuota del Ejercicio - Exceso del 15% Total de Pagos"}},
    {160, 160, {.plana = true, .diseno = Diseno::ItfCalculada, .itf = 6, .itfEstado = Itf::Cerrada,
                .descripcion = "ITF - Impuesto a Pagar - Base Imponible x  0.08 % x 2"}},
    {161, 161, {.plana = true, .diseno = Diseno::Calculada, .itf = 9, .itfEstado = Itf::Vaciada}},
    {163, 163, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion, .itf = 7,
                .itfEstado = Itf::Alterna}},
    {164, 164, {.plana = true, .diseno = Diseno::Abierta, .itf = 8, .itfEstado = Itf::Alterna}},
    {165, 165, {.plana = true, .diseno = Diseno::Calculada, .itf = 11, .itfEstado = Itf::Vaciada,
                .formula = {"c165 = c565 - c163 + c164"}}},
    {180, 180, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "IMPORTE A PAGAR", .idcasilla = kIdAPagar}},
    {181, 181, {.plana = true, .diseno = Diseno::Abierta, .itf = 12, .itfEstado = Itf::Alterna, .idcasilla = kIdAPagar}},
    {199, 199, {.destino = Destino::Lista, .control = ctl::cboBeneficiosTrib, .impresa = "Rubro del beneficio", .codificada = {9, Lectura::Codigo, Cuando::Renta}}},
    {200, 200, {.destino = Destino::Fecha, .aspecto = Aspecto::Codigo, .control = ctl::MkePeriodo,
                .impresa = "Fecha de Presentación del formulario de acogimiento", .codificada = {10, Lectura::Fecha, Cuando::Renta}}},
    {201, 201, {.plana = true, .diseno = Diseno::Cerrada15,
                .aspecto = Aspecto::TextoPlano, .impresa = "Otros-Especifique",
                .entrada = {.teclas = Filtro::MayusculasYBlanco}}},
    {202, 204, {.destino = Destino::Ninguno, .deAnexo = true, .filas = Filas::SaldoAFavor}},
    {208, 208, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Ruc,
                .entrada = {.limite = 11}}},
    {209, 209, {.plana = true, .diseno = Diseno::OcultaCerrada, .aspecto = Aspecto::CodigoTal}},
    {210, 210, {.destino = Destino::Lista, .control = ctl::cboBaseLegalExonera,
                .impresa = "Base Legal de la Exoneración", .codificada = {13, Lectura::Codigo, Cuando::Renta}}},
    {211, 212, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Tal,
                .entrada = {.teclas = Filtro::MayusculasYSignos}}},
    {215, 215, {.plana = true, .diseno = Diseno::Cerrada}},
    {216, 216, {.plana = true, .diseno = Diseno::Cerrada15, .aspecto = Aspecto::Texto,
                .impresa = "Otros-Especifique",
                .entrada = {.teclas = Filtro::MayusculasYBlanco}}},
    {217, 217, {.destino = Destino::Respuesta, .control = ctl::OptInafectacion, .codificada = {21, Lectura::Opcion, Cuando::Renta}}},
    {218, 218, {.destino = Destino::Respuesta, .control = ctl::OptOperFinAdmin, .codificada = {43, Lectura::Opcion}}},
    {219, 219, {.destino = Destino::Respuesta, .control = ctl::OptOperAdminFin, .codificada = {44, Lectura::Opcion}}},
    {220, 220, {.plana = true, .diseno = Diseno::Cerrada13, .aspecto = Aspecto::Tal,
                .impresa = "Número de Orden del Formulario",
                .entrada = {.limite = 13}}},
    {221, 221, {.destino = Destino::Lista, .aspecto = Aspecto::Codigo, .control = ctl::cboBaseLegalInafecta, .codificada = {22, Lectura::Codigo, Cuando::Renta}}},
    {222, 222, {.plana = true, .diseno = Diseno::Cerrada15, .aspecto = Aspecto::Texto,
                .entrada = {.teclas = Filtro::MayusculasYBlanco}}},
    {223, 223, {.destino = Destino::Campo, .control = ctl::TxtActFijAmazonia,
                .impresa = "Monto de Activos Fijos al 31/12/2005 ubicados en la Amazonía", .codificada = {50, Lectura::Texto, Cuando::Renta}}},
    {224, 224, {.plana = true, .diseno = Diseno::Cerrada10, .aspecto = Aspecto::Tal,
                .impresa = "Número de Orden del Formulario con el que comunica el convenio",
                .entrada = {.limite = 10}}},
    {225, 225, {.plana = true, .diseno = Diseno::Oculta, .aspecto = Aspecto::Tal,
                .entrada = {.teclas = Filtro::MayusculasYSignos}}},
    {226, 226, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Tal,
                .entrada = {.limite = kLimiteDelDocumento, .teclas = Filtro::Documento}}},
    {227, 227, {.plana = true, .diseno = Diseno::Calculada, .impresa = "Inf. Donaciones:",
                .entrada = {.teclas = Filtro::MayusculasYBlanco},
                .anexo = {.clave = "frmAnexo227", .valorDe = 227}}},
    {228, 228, {.plana = true, .diseno = Diseno::Cerrada2, .aspecto = Aspecto::Corto, .entrada = {.limite = 2}}},
    {233, 233, {.destino = Destino::Lista, .control = ctl::cboTipoReorganizacion, .codificada = {29, Lectura::Codigo, Cuando::Renta}}},
    {239, 239, {.destino = Destino::Fecha, .control = ctl::mkeFechaReorganiza, .codificada = {30, Lectura::Fecha, Cuando::Renta}}},
    {240, 243, {.plana = true, .diseno = Diseno::Cerrada12}},
    {245, 245, {.diseno = Diseno::Oculta, .aspecto = Aspecto::Codigo}},
    {249, 249, {.diseno = Diseno::Oculta, .aspecto = Aspecto::Codigo}},
    {247, 248, {.aspecto = Aspecto::Codigo}},
    {250, 254, {.destino = Destino::Ninguno, .aspecto = Aspecto::Codigo, .deAnexo = true, .filas = Filas::Donaciones}},
    {255, 263, {.destino = Destino::Ninguno, .deAnexo = true, .filas = Filas::Donaciones}},
    {264, 264, {.diseno = Diseno::Oculta, .destino = Destino::Ninguno, .deAnexo = true, .filas = Filas::Donaciones}},
    {275, 275, {.plana = true, .diseno = Diseno::Cerrada2, .aspecto = Aspecto::Corto, .entrada = {.limite = 2}}},
    {276, 277, {.plana = true, .diseno = Diseno::Cerrada15, .aspecto = Aspecto::Corto, .entrada = {.limite = 2}}},
    {278, 278, {.plana = true, .diseno = Diseno::CerradaAnexo15, .anexo = {.clave = "frmAnexo278", .valorDe = 278}, .detalle = "DETVAR"}},
    {279, 279, {.plana = true, .diseno = Diseno::Cerrada15}},
    {280, 280, {.destino = Destino::Campo, .control = ctl::TxtOfReg, .impresa = "Oficina Registral", .codificada = {46, Lectura::Texto, Cuando::Renta}}},
    {281, 281, {.destino = Destino::Campo, .control = ctl::TxtFicha, .impresa = "Tomo o Ficha", .codificada = {47, Lectura::Texto, Cuando::Renta}}},
    {282, 282, {.destino = Destino::Campo, .control = ctl::TxtFolio, .impresa = "Folio", .codificada = {48, Lectura::Texto, Cuando::Renta}}},
    {283, 283, {.destino = Destino::Campo, .control = ctl::TxtAsiento, .impresa = "Asiento", .codificada = {49, Lectura::Texto, Cuando::Renta}}},
    {289, 290, {.plana = true, .diseno = Diseno::AbiertaVentana}},
    {291, 291, {.plana = true, .diseno = Diseno::AbiertaVentana, .aspecto = Aspecto::Porcentaje,
                .entrada = {.limite = 6, .teclas = Filtro::Porcentaje}}},
    {300, 300, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Caja y Bancos", .pagina = PaginaDeFoco::Activo}},
    {301, 301, {.plana = true, .diseno = Diseno::AnexoBloqueada, .abiertaEnEnviada = true, .descripcion = "Clientes",
                .anexo = {.clave = "frasiscasillasef", .items = {"301", "Ingrese el Detalle de Clientes : "}}, .detalle = "CASEF"}},
    {302, 302, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Cuentas por cobrar accionistas y personal"}},
    {303, 303, {.plana = true, .diseno = Diseno::AnexoBloqueada, .aspecto = Aspecto::Parentesis,
                .abiertaEnEnviada = true, .descripcion = "Provision de Cuentas por Cobranza Dudosa",
                .anexo = {.clave = "frasiscasillasef", .items = {"303", "Ingrese el Detalle de Provisión por Cuentas de Cobranza Dudosa : "}}, .detalle = "CASEF"}},
    {304, 304, {.plana = true, .diseno = Diseno::AnexoBloqueada, .abiertaEnEnviada = true,
                .descripcion = "Cuentas por cobrar diversas",
                .anexo = {.clave = "frasiscasillasef", .items = {"304", "Ingrese el Detalle de Cuentas por Cobrar Diversas : "}}, .detalle = "CASEF"}},
    {305, 305, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Mercaderías"}},
    {306, 306, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Productos terminados"}},
    {307, 307, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Subproductos, desechos y desperdicios"}},
    {308, 308, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Productos en proceso"}},
    {310, 310, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Materia prima y Auxiliares"}},
    {311, 311, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Envases y embalajes"}},
    {313, 313, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Suministros diversos"}},
    {314, 314, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Existencias por recibir"}},
    {315, 315, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Otras cuentas del activo corriente"}},
    {316, 316, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Valores"}},
    {317, 317, {.plana = true, .diseno = Diseno::AnexoAbierta, .aspecto = Aspecto::Libre, .descripcion = "Inmuebles, Maquinarias y Equipos",
                .entrada = {.limite = 20},
                .anexo = {.clave = "frmanexo317A", .valor = "317", .casilla = "317"}}},
    {318, 319, {.destino = Destino::Ninguno, .deAnexo = true, .filas = Filas::Movimiento}},
    {321, 324, {.destino = Destino::Ninguno, .deAnexo = true, .filas = Filas::Movimiento}},
    {325, 325, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Intangibles"}},
    {326, 326, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "Amortización de Intangibles"}},
    {327, 327, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Cargas Diferidas"}},
    {328, 328, {.plana = true, .diseno = Diseno::AnexoAbierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "Depreciación de Inmueble Maquinaria y Equipo",
                .entrada = {.limite = 19},
                .anexo = {.clave = "frmanexo328B", .valor = "328", .casilla = "328"}, .deAnexo = true}},
    {329, 329, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Otras cuentas del activo no corriente"}},
    {330, 330, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::ConSigno,
                .descripcion = "TOTAL ACTIVO NETO",
                .formula = {"c330=c300+c301+c302+c304-c303+c305+c306+c307+c308+c310+c311+c313+",
                            "c314+c315+c316+c317-c328+c325-c326+c327+c329", Segunda::Texto}}},
    {331, 331, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Sobregiros bancarios", .pagina = PaginaDeFoco::PasivoPatrimonio}},
    {332, 332, {.plana = true, .diseno = Diseno::AbiertaVentana, .descripcion = "Tributos por pagar"}},
    {333, 333, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Remuneraciones y participaciones por pagar"}},
    {335, 335, {.plana = true, .diseno = Diseno::AnexoBloqueada, .abiertaEnEnviada = true,
                .descripcion = "Proveedores",
                .anexo = {.clave = "frasiscasillasef", .items = {"335", "Ingrese el Detalle de Proveedores : "}}, .detalle = "CASEF"}},
    {336, 336, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Dividendos por pagar"}},
    {337, 337, {.plana = true, .diseno = Diseno::AnexoBloqueada, .abiertaEnEnviada = true,
                .descripcion = "Cuentas por pagar diversas",
                .anexo = {.clave = "frasiscasillasef", .items = {"337", "Ingrese el Detalle de Cuentas por Pagar Diversas : "}}, .detalle = "CASEF"}},
    {338, 338, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Beneficios sociales de los trabajadores"}},
    {339, 339, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Provisiones diversas"}},
    {340, 340, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Ganancias diferidas"}},
    {341, 341, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Otras cuentas del pasivo"}},
    {342, 342, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::ConSigno, .descripcion = "TOTAL PASIVO",
                .formula = {"c342 = c331 + c332 + c333 + c335 + c336 + c337 + c338 + c339 + c340 + c341"}}},
    {344, 344, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Capital"}},
    {345, 345, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Accionariado laboral"}},
    {346, 346, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Capital adicional"}},
    {347, 347, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Excedente de revaluación"}},
    {348, 348, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Utilidades Reinvertidas - Ley 27394"}},
    {349, 349, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Reservas"}},
    {350, 350, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Otras cuentas del patrimonio neto"}},
    {352, 352, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Resultados acumulados positivo"}},
    {353, 353, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "Resultados acumulados negativo"}},
    {354, 354, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "Utilidad de ejercicio"}},
    {355, 355, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "Pérdida del ejercicio"}},
    {356, 356, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::ConSigno,
                .descripcion = "TOTAL PATRIMONIO",
                .formula = {"c356 = c344 + c345 + c346 + c347 + c349 +  c348 + c350 + c352 - c353 + c354 - c355"}}},
    {358, 358, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::ConSigno,
                .descripcion = "TOTAL PASIVO Y PATRIMONIO",
                .formula = {"c358 = c342 + c356"}}},
    {395, 397, {.destino = Destino::Ninguno, .deAnexo = true, .filas = Filas::Movimiento}},
    {461, 461, {.plana = true, .diseno = Diseno::AbiertaVentana,
                .descripcion = "Ventas Netas o ingresos por servicios", .pagina = PaginaDeFoco::Resultados}},
    {462, 462, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "(-) Descuentos, rebajas y bonificaciones concedidas"}},
    {463, 463, {.plana = true, .diseno = Diseno::Calculada, .descripcion = "Ventas Netas",
                .formula = {"c463 = c461 - c462"}}},
    {464, 464, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "(-) Costo de Ventas"}},
    {466, 466, {.plana = true, .diseno = Diseno::Calculada,
                .descripcion = "Resultado Bruto                      Utilidad",
                .formula = {"c466 = c463 - c464",
                            "(Si es negativo ‘0’)", Segunda::Texto}}},
    {467, 467, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::Parentesis,
                .descripcion = "                                     Pérdida",
                .formula = {"c467 = c463 - c464",
                            "(Si es positivo ‘0’)", Segunda::Texto}}},
    {468, 468, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "(-) Gastos de venta"}},
    {469, 469, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "(-) Gastos de administración"}},
    {470, 470, {.plana = true, .diseno = Diseno::Calculada,
                .descripcion = "Resultado de operación               Utilidad",
                .formula = {"c470 = c466 - c467 - c468 - c469",
                            "(Si es negativo ‘0’)", Segunda::Texto}}},
    {471, 471, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::Parentesis,
                .descripcion = "                                     Pérdida",
                .formula = {"c471 = c466 - c467 - c468 - c469",
                            "(Si es positivo ‘0’)", Segunda::Texto}}},
    {472, 472, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "(-) Gastos financieros"}},
    {473, 473, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "(+) Ingresos financieros gravados"}},
    {475, 475, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "(+) Otros ingresos gravados"}},
    {476, 476, {.plana = true, .diseno = Diseno::Abierta, .descripcion = "(+) Otros ingresos no gravados"}},
    {477, 477, {.plana = true, .diseno = Diseno::Abierta,
                .descripcion = "(+) Enajenación de valores y bienes del activo fijo"}},
    {478, 478, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "(-) Costo enajenación de valores y bienes activo fijo"}},
    {480, 480, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "(-) Gastos diversos"}},
    {484, 484, {.plana = true, .diseno = Diseno::Calculada,
                .descripcion = "Resultado antes de participaciones   Utilidad",
                .formula = {"c484 = c470-c471-c472+c473+c475+c476+c477-c478-c480",
                            "(Si es negativo ‘0’)", Segunda::Texto}}},
    {485, 485, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::Parentesis,
                .descripcion = "                                     Pérdida",
                .formula = {"c485 = c470-c471-c472+c473+c475+c476+c477-c478-c480",
                            "(Si es positivo ‘0’)", Segunda::Texto}}},
    {486, 486, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "(-) Distribución legal de la renta"}},
    {487, 487, {.plana = true, .diseno = Diseno::Calculada,
                .descripcion = "Resultado antes del impuesto         Utilidad",
                .formula = {"c487 = c484 - c485 - c486",
                            "(Si es negativo ‘0’)", Segunda::Texto}}},
    {489, 489, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::Parentesis,
                .descripcion = "                                     Pérdida",
                .formula = {"c489 = c484 - c485 - c486",
                            "(Si es positivo ‘0’)", Segunda::Texto}}},
    {490, 490, {.plana = true, .diseno = Diseno::Abierta, .aspecto = Aspecto::Deduccion,
                .descripcion = "(-) Impuesto a la Renta"}},
    {492, 492, {.plana = true, .diseno = Diseno::Calculada,
                .descripcion = "Resultado del ejercicio              Utilidad",
                .formula = {"c492 = c487 - c489 - c490",
                            "(Si es negativo ‘0’)", Segunda::Texto}}},
    {493, 493, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::Parentesis,
                .descripcion = "                                     Pérdida",
                .formula = {"c493 = c487 - c489 - c490",
                            "(Si es positivo ‘0’)", Segunda::Texto}}},
    {495, 497, {.destino = Destino::Ninguno, .deAnexo = true}},
    {504, 504, {.plana = true, .diseno = Diseno::Calculada,
                .descripcion = "SUBTOTAL (Cas. 113 - (123+136+134+126+125))",
                .formula = {"c504 = c113 - c123 - c136 - c134 - c125",
                            "(Si es negativo ‘0’)", Segunda::Texto}, .sinRenta = 16}},
    {505, 505, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::ConSigno,
                .descripcion = "TOTAL DEUDA TRIBUTARIA",
                .impresa = "Total Deuda Tributaria",
                .formula = {"c505 = c139", nullptr, Segunda::Igual}}},
    {506, 506, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::ConSigno,
                .descripcion = "SUBTOTAL ( Cas 504 - Cas (127 + 128 + 130 + 129)", .sinRenta = 21}},
    {510, 519, {.destino = Destino::Ninguno, .deAnexo = true, .filas = Filas::Donatarios}},
    {520, 546, {.destino = Destino::Ninguno, .deAnexo = true, .filas = Filas::Adiciones}},
    {547, 554, {.destino = Destino::Ninguno, .deAnexo = true, .filas = Filas::Deducciones}},
    {555, 559, {.destino = Destino::Ninguno, .deAnexo = true, .filas = Filas::Depreciacion}},
    {565, 565, {.plana = true, .diseno = Diseno::Calculada, .aspecto = Aspecto::ConSigno, .itf = 10,
                .itfEstado = Itf::Vaciada,
                .formula = {"c565 = c161", nullptr, Segunda::Igual}}},
    {594, 597, {.destino = Destino::Ninguno, .deAnexo = true, .filas = Filas::Depreciacion}},
    {599, 599, {.destino = Destino::TipoPago, .codificada = {51, Lectura::TipoPago}}},
    {655, 659, {.destino = Destino::Ninguno, .deAnexo = true}},
    {694, 697, {.destino = Destino::Ninguno, .deAnexo = true}},
    {721, 721, {.destino = Destino::Ninguno, .aspecto = Aspecto::Codigo, .codificada = {54, Lectura::Version}}},
    {790, 790, {.destino = Destino::Ninguno, .aspecto = Aspecto::Codigo}},
    {801, 801, {.destino = Destino::Ninguno, .control = ctl::TxtRazon, .codificada = {2, Lectura::Nombre}}},
    {802, 802, {.destino = Destino::Respuesta, .control = ctl::OptBeneficiosTrib, .codificada = {8, Lectura::Opcion, Cuando::Renta}}},
    {803, 803, {.destino = Destino::Respuesta, .control = ctl::OptTipoCont, .codificada = {11, Lectura::Opcion, Cuando::Renta}}},
    {804, 804, {.destino = Destino::Respuesta, .control = ctl::OptConvEstab, .codificada = {14, Lectura::Opcion, Cuando::Renta}}},
    {805, 805, {.destino = Destino::Respuesta, .control = ctl::OptRectifica, .codificada = {3, Lectura::Opcion}}},
    {806, 806, {.destino = Destino::Ninguno}},
    {807, 807, {.destino = Destino::Respuesta, .control = ctl::OptDomiciliado, .codificada = {35, Lectura::Opcion}}},
    {808, 808, {.destino = Destino::Respuesta, .control = ctl::OptIngAnual, .codificada = {12, Lectura::Opcion, Cuando::Renta}}},
    {809, 809, {.destino = Destino::Respuesta, .control = ctl::OptUbicAmazonia, .codificada = {15, Lectura::Opcion, Cuando::Renta}}},
    {810, 810, {.destino = Destino::Respuesta, .control = ctl::OptLeyAmazonia, .codificada = {16, Lectura::Opcion, Cuando::Renta}}},
    {811, 811, {.destino = Destino::Respuesta, .control = ctl::OptZona, .codificada = {18, Lectura::Opcion, Cuando::Renta}}},
    {812, 812, {.destino = Destino::Ubigeo, .aspecto = Aspecto::Codigo, .control = ctl::TxtUbigeo,
                .impresa = "Ubicación Geográfica de su Domicilio Fiscal", .codificada = {19, Lectura::Texto, Cuando::Renta}}},
    {813, 813, {.destino = Destino::Respuesta, .control = ctl::OptContMonExt, .codificada = {24, Lectura::Opcion, Cuando::Renta}}},
    {814, 814, {.destino = Destino::Campo, .control = ctl::TxtNombreN, .codificada = {56, Lectura::Nombre, Cuando::Renta}}},
    {815, 815, {.destino = Destino::Campo, .control = ctl::TxtNombreA, .codificada = {55, Lectura::Nombre, Cuando::Renta}}},
    {816, 816, {.destino = Destino::Respuesta, .control = ctl::OptDecPagMonExt, .codificada = {25, Lectura::Opcion, Cuando::Renta}}},
    {817, 817, {.destino = Destino::Campo, .control = ctl::txtApellidoRL, .codificada = {57, Lectura::Nombre, Cuando::Renta}}},
    {818, 818, {.destino = Destino::Campo, .control = ctl::txtNombreRL, .codificada = {58, Lectura::Nombre, Cuando::Renta}}},
    {819, 819, {.destino = Destino::Respuesta, .control = ctl::OptDonaciones, .codificada = {23, Lectura::Opcion, Cuando::Renta}}},
    {820, 820, {.destino = Destino::Respuesta, .control = ctl::OptHidrocarburos, .codificada = {27, Lectura::Opcion, Cuando::Renta}}},
    {821, 821, {.destino = Destino::Respuesta, .control = ctl::OptActEco, .codificada = {20, Lectura::Opcion, Cuando::Renta}}},
    {822, 822, {.destino = Destino::Respuesta, .control = ctl::OptMineria, .codificada = {26, Lectura::Opcion, Cuando::Renta}}},
    {823, 823, {.destino = Destino::Respuesta, .control = ctl::OptReorganizacion, .codificada = {28, Lectura::Opcion, Cuando::Renta}}},
    {824, 824, {.destino = Destino::Respuesta, .control = ctl::OptItan, .codificada = {31, Lectura::Opcion, Cuando::Renta}}},
    {825, 825, {.destino = Destino::Respuesta, .control = ctl::OptItanAnexo, .codificada = {32, Lectura::Opcion, Cuando::Renta}}},
    {826, 826, {.destino = Destino::Respuesta, .control = ctl::chkItanPagos, .indice = 0, .codificada = {33, Lectura::Marca, Cuando::Renta}}},
    {827, 827, {.destino = Destino::Respuesta, .control = ctl::OptPerdidaExtraord, .codificada = {40, Lectura::Opcion}}},
    {828, 828, {.destino = Destino::Respuesta, .control = ctl::chkItanPagos, .indice = 1, .codificada = {34, Lectura::Marca, Cuando::Renta}}},
    {829, 829, {.destino = Destino::Respuesta, .control = ctl::OptAlquileres, .codificada = {36, Lectura::Opcion}}},
    {854, 854, {.diseno = Diseno::FueraDeVista}},
    {856, 856, {.diseno = Diseno::FueraDeVista}},
    {858, 858, {.diseno = Diseno::FueraDeVista}},
    {860, 860, {.destino = Destino::Respuesta, .control = ctl::OptDomFiscal, .codificada = {17, Lectura::Opcion, Cuando::Renta}}},
    {871, 871, {.destino = Destino::Rectificadas, .aspecto = Aspecto::Codigo, .codificada = {4, Lectura::Rectificadas}}},
    {873, 873, {.destino = Destino::Respuesta, .control = ctl::OptDesmedros, .codificada = {38, Lectura::Opcion}}},
    {874, 874, {.destino = Destino::Respuesta, .control = ctl::OptMermas, .codificada = {37, Lectura::Opcion}}},
    {875, 875, {.destino = Destino::Respuesta, .control = ctl::OptRegalias, .codificada = {39, Lectura::Opcion}}},
    {876, 877, {.plana = true, .diseno = Diseno::Abierta}},
    {878, 878, {.destino = Destino::Respuesta, .control = ctl::OptITF, .codificada = {42, Lectura::Opcion}}},
    {880, 880, {.destino = Destino::Respuesta, .control = ctl::OptArrastre2005, .codificada = {45, Lectura::Opcion, Cuando::Arrastre}}},
    {881, 888, {.destino = Destino::Ninguno, .deAnexo = true, .filas = Filas::Perdidas}},
};

using Tabla = std::array<Casilla, kUltimaCasilla + 1>;

// The catalogue spread out into one description per number, built on the first call and reused
// after. Numbers no row covers keep the value-initialized description. In this table an
// uncatalogued number therefore looks the same as a catalogued box whose fields are all default;
// CasillaConocida tells the two apart.
const Tabla& Expandida() {
  // The immediately-invoked lambda fills the static once; the language makes that initialization
  // happen a single time even when first calls race.
  static const Tabla tabla = [] {
    // Value-initialized, so every slot starts as a default description before the rows are copied
    // in.
    Tabla t{};
    // Rows are applied in catalogue order, so if two rows ever cover one number, the later row's
    // description is the one kept. The rows need not be sorted: 247..248 comes after 249 and still
    // lands in its own slots.
    for (const auto& tramo : kCatalogo)
      for (int n = tramo.desde; n <= tramo.hasta; ++n) t[static_cast<std::size_t>(n)] = tramo.casilla;
    return t;
  }();
  return tabla;
}

// Every box number from 0 to kUltimaCasilla whose description passes `cumple`, in ascending order
// because the scan runs that way. The test sees CasillaDe's entries, so a test that holds for the
// default description also selects every uncatalogued number.
template <typename Cumple>
std::vector<int> Numeros(Cumple cumple) {
  std::vector<int> numeros;
  // Each call makes one pass over all kUltimaCasilla + 1 slots. The accessors below keep their
  // results in statics, so each such pass runs only once per accessor.
  for (int n = 0; n <= kUltimaCasilla; ++n)
    if (cumple(CasillaDe(n))) numeros.push_back(n);
  return numeros;
}

// The boxes that have a place in a sequence of the save, in that order.
template <typename Lugar>
std::vector<int> EnOrden(Lugar lugar) {
  // A place of zero or below means the box has no place in the sequence, so it is dropped before
  // sorting.
  auto numeros = Numeros([&](const Casilla& c) { return std::invoke(lugar, c) > 0; });
  // Sorts the numbers by their place through a projection. ranges::sort is not stable, so boxes
  // need distinct places for the order to be fixed. For sinRenta, boxes 100, 101, 106, 107, 103
  // and 105 carry places 1 to 6, so the list opens in that order rather than in box order.
  std::ranges::sort(numeros, {}, [&](int n) { return std::invoke(lugar, CasillaDe(n)); });
  return numeros;
}

// Ascending box numbers as runs of consecutive ones; with `cruza`, a run goes on over the boxes
// between that the catalogue does not know.
std::vector<Rango> Tramos(const std::vector<int>& numeros, bool cruza = false) {
  // The input must be ascending with no repeats, as Numeros gives it. A number at or below the
  // current run's end would pass `sigue` with an empty gap and set the run's end to that number.
  std::vector<Rango> r;
  // Whether `n` extends the last run: only when a run exists and no number between the run's end
  // and `n` stops it.
  const auto sigue = [&](int n) {
    // The first number always opens a run.
    if (r.empty()) return false;
    // Each number of the gap is tested. Without `cruza`, any gap breaks the run, so only the end
    // plus one continues it. With `cruza`, a gap number breaks the run only if the catalogue has a
    // row for it. For the ITF boxes 161 and 163, the gap number 162 has no row, so with `cruza`
    // they join one run.
    for (int m = r.back().hasta + 1; m < n; ++m)
      if (!cruza || CasillaConocida(m)) return false;
    // An empty gap, with n right after the run's end, also reaches here and continues the run.
    return true;
  };
  // A number that does not extend the last run opens a new one-box run, which later numbers may
  // widen.
  for (int n : numeros) {
    if (sigue(n)) r.back().hasta = n;
    else r.push_back({n, n});
  }
  // The runs come out ascending and disjoint, each as inclusive first and last numbers.
  return r;
}

}  // namespace

// Returns the description of box `n` by reference. Both sources are statics, so the reference
// stays valid for the whole program.
const Casilla& CasillaDe(int n) {
  // Shared default description for numbers outside the table, returned instead of indexing past
  // it.
  static const Casilla kNinguna{};
  // CasillaDe(-1) returns kNinguna. CasillaDe(9) returns table slot 9, which no catalogue row
  // fills; both carry default fields.
  return n < 0 || n > kUltimaCasilla ? kNinguna : Expandida()[static_cast<std::size_t>(n)];
}

// Whether some catalogue row covers `n`, found by a linear scan of the rows rather than the table,
// because the table cannot tell an uncatalogued number from a catalogued box with default fields.
// Box 248 is known through the 247..248 row; 162 and 320 are not.
bool CasillaConocida(int n) {
  return std::ranges::any_of(kCatalogo, [n](const Tramo& t) { return n >= t.desde && n <= t.hasta; });
}

// The label a box prints with: the printed wording when the row gives one, else the form
// description, else an empty string, never null. Box 100 gives its printed wording over its
// description; 106 gives its description; 138, which sets neither, gives "".
const char* TextoImpreso(int n) {
  // Looks up through CasillaDe, so any integer may be passed.
  const Casilla& c = CasillaDe(n);
  if (c.impresa) return c.impresa;
  return c.descripcion ? c.descripcion : "";
}

// Every box marked `plana`, in ascending order, computed on the first call.
std::span<const int> CasillasPlanas() {
  static const std::vector<int> planas = Numeros([](const Casilla& c) { return c.plana; });
  // The span views the static vector and stays valid for the whole program, since the vector is
  // never modified after its first fill.
  return planas;
}

// The ITF boxes ordered by their itf place rather than by number. Boxes 155 to 160 take places 1
// to 6, then 163, 164, 161, 565, 165 and 181 take places 7 to 12, so 161 follows 164.
std::span<const int> CasillasItf() {
  // std::invoke lets EnOrden take the itf member pointer directly as each box's place.
  static const std::vector<int> itf = EnOrden(&Casilla::itf);
  return itf;
}

// The boxes whose row names a detail, ascending: 123, 125, 136, 150, 278, 301, 303, 304, 335 and
// 337. A null detail means the box has none.
std::span<const int> CasillasConDetalle() {
  static const std::vector<int> conDetalle = Numeros([](const Casilla& c) { return c.detalle != nullptr; });
  return conDetalle;
}

// The boxes that carry a coded place, ordered by that place.
std::span<const int> CasillasCodificadas() {
  // The place sits inside `codificada`, so a lambda projects it where the other sequences pass a
  // member pointer. Places 1 to 5 belong to boxes 2, 801, 805, 871 and 5, so the sequence starts
  // in that order.
  static const std::vector<int> codificadas = EnOrden([](const Casilla& c) { return c.codificada.orden; });
  return codificadas;
}

// The boxes with a sinRenta place, in place order: 100, 101, 106, 107, 103, 105, 108, 150, 110,
// 113, 111, 123, 136, 125, 134, 504, 127, 128, 130, 129, 506, 131.
std::span<const int> CasillasSinRenta() {
  static const std::vector<int> sinRenta = EnOrden(&Casilla::sinRenta);
  return sinRenta;
}

// The boxes focused on page `pagina`, ascending, sorted into buckets for all pages at once on the
// first call.
std::span<const int> CasillasDeFoco(PaginaDeFoco pagina) {
  static const auto porPagina = [] {
    // One bucket per page value from 0 to Deuda, which is taken as the highest value, so `pagina`
    // must not exceed Deuda.
    std::array<std::vector<int>, static_cast<std::size_t>(PaginaDeFoco::Deuda) + 1> p;
    // Boxes without a page are filtered out first, so no box is pushed for PaginaDeFoco::Ninguna.
    // The ascending scan keeps each bucket ascending: Deuda gets 137, 141, 144 and 145, while
    // Activo, PasivoPatrimonio and Resultados get only 300, 331 and 461.
    for (int n : Numeros([](const Casilla& c) { return c.pagina != PaginaDeFoco::Ninguna; }))
      p[static_cast<std::size_t>(CasillaDe(n).pagina)].push_back(n);
    return p;
  }();
  // Returns that page's bucket as a span; a page with no boxes gets an empty span.
  return porPagina[static_cast<std::size_t>(pagina)];
}

// The annex-filled boxes folded into runs of consecutive numbers, without crossing gaps.
std::span<const Rango> RangosDeAnexos() {
  // Neighbouring catalogue rows merge when their numbers touch. The rows 250..254, 255..263 and
  // 264 become one range 250..264, and the rows from 510..519 through 555..559 become 510..559.
  // The rows 318..319 and 321..324 stay apart because 320 lies between them.
  static const std::vector<Rango> rangos = Tramos(Numeros([](const Casilla& c) { return c.deAnexo; }));
  return rangos;
}

// The ranges of the boxes whose rows belong to owner `filas`, with every owner's ranges built
// together on the first call.
std::span<const Rango> RangosDe(Filas filas) {
  static const auto porDueno = [] {
    // One slot per enumerator value from 0 to Perdidas, which is taken as the highest value, so
    // `filas` must not exceed it.
    std::array<std::vector<Rango>, static_cast<std::size_t>(Filas::Perdidas) + 1> r;
    // Each slot scans all boxes again, one pass per owner, and ranges do not cross gaps.
    // Donaciones yields the single range 250..264; Movimiento yields 318..319, 321..324 and
    // 395..397; Depreciacion yields 555..559 and 594..597.
    for (std::size_t i = 0; i < r.size(); ++i)
      r[i] = Tramos(Numeros([i](const Casilla& c) { return static_cast<std::size_t>(c.filas) == i; }));
    return r;
  }();
  // Returns the owner's slot as a span; an owner that no entry of the table carries gets an empty
  // span.
  return porDueno[static_cast<std::size_t>(filas)];
}

// The ranges of several owners, joined in the order the owners are given and neither sorted nor
// merged. An owner listed twice contributes its ranges twice, and an empty span gives an empty
// vector.
std::vector<Rango> RangosDe(std::span<const Filas> filas) {
  std::vector<Rango> rangos;
  for (Filas f : filas) {
    // Filas::Ninguna contributes nothing here, whatever the single-owner overload would return for
    // it.
    if (f == Filas::Ninguna) continue;
    const auto de = RangosDe(f);
    // For {Donaciones, Perdidas} the result is 250..264, then 881..888.
    rangos.insert(rangos.end(), de.begin(), de.end());
  }
  return rangos;
}

std::span<const Rango> RangosItf() {
  // `cruza` is set only here, so this is the one list that bridges numbers the catalogue lacks.
  static const std::vector<Rango> rangos = Tramos(Numeros([](const Casilla& c) { return c.itf > 0; }), true);
  return rangos;
}

// The first box, in ascending order, whose row is an answer bound to control `control` at index
// `indice`. Returns 0 when none matches, a number no catalogue row covers. `control` must point to
// a terminated string, since it is compared by content rather than by address.
int CasillaDeRespuesta(const char* control, int indice) {
  // Walks the whole numbered range, uncatalogued numbers included, on every call; unlike the lists
  // above, nothing is cached here.
  for (int n = 0; n <= kUltimaCasilla; ++n) {
    const Casilla& c = CasillaDe(n);
    // The destino test comes first and short-circuits, so only answer rows are compared, and every
    // one of them names a control in the catalogue. One control can bind several boxes told apart
    // by index: chkItanPagos gives 826 for index 0 and 828 for index 1.
    if (c.destino == Destino::Respuesta && std::string_view(c.control) == control && c.indice == indice) return n;
  }
  // A call with an unknown control, or with an index the control does not use, also gets 0.
  return 0;
}

}  // namespace zev::declaration
