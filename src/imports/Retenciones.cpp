// The dividend-distribution retentions: fields as read, ten to a line.
#include "imports/Columnas.h"
#include "imports/frmImportarDetalle.h"
#include "platform/family/CheckCode.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::imports {

namespace {

// The use code passed to TipoDocExiste for this import.
constexpr std::int16_t kContexto = 88;
// The last payment date the return admits.
constexpr const char* kUltimoPago = "20060407";

// True for document type 6 and for a blank or non-numeric type, which Valor reads as 0.
bool RucUOtros(const Registro& r) { return r.Valor(1) == 6 || r.Valor(1) == 0; }
bool SinNombres(const Registro& r) { return r.Blanco(4) || r.Blanco(6); }
// Years are compared as four-character text, which orders them the same way as numbers.
std::string Anno(const Registro& r, int k) { return rt::Trim(rt::Left(r.Campo(k), 4)); }
std::string AnnoSiguiente(const Registro& r) { return rt::CStr(rt::Val(r.ctx.sPeriodoDecl) + 1); }

constexpr ChequeoRegistro kChequeos[] = {
    /* 0 */ {"El tipo de documento está en blanco", [](const Registro& r) { return r.Blanco(1); }},
    // A code that is no whole number names no row of the table.
    /* 1 */ {"El tipo de documento no es válido.",
             [](const Registro& r) { return !r.Entero(1) || !r.TipoDocExiste(1, kContexto); }, 0},
    /* 2 */ {"El tipo de documento no es válido.", [](const Registro& r) { return r.Valor(1) == 99; }, 1},
    /* 3 */ {"El número de documento está en blanco", [](const Registro& r) { return r.Blanco(2); }},
    /* 4 */ {"El número de documento es inválido",
             [](const Registro& r) { return !r.NumeroDocValido(1, r.Recortado(2)); }},
    /* 5 */ {"El número de RUC es inválido",
             [](const Registro& r) { return r.Valor(1) == 6 && !r.ctx.oUtil->ValidaRuc(r.Recortado(2)); }, 4},
    /* 6 */ {"Si el tipo de documento es diferente de RUC debe registrar por lo menos Apellido Paterno y Nombres.",
             [](const Registro& r) { return !RucUOtros(r) && SinNombres(r); }},
    /* 7 */ {"Debe registar 1 o 0 según vaya a consignar : 1=Nombres  0=Razón Social",
             [](const Registro& r) {
               // For the types RucUOtros accepts, field 3 chooses between names ("1") and a
               // business name ("0").
               return RucUOtros(r) && r.Recortado(3) != "1" && r.Recortado(3) != "0";
             }},
    /* 8 */ {"Si indicó 0 debe registrar Razón Social.",
             [](const Registro& r) { return RucUOtros(r) && r.Recortado(3) == "0" && r.Blanco(7); }, 7},
    /* 9 */ {"Si indicó 1 debe registrar por lo menos Apellido Paterno y Nombres.",
             [](const Registro& r) { return RucUOtros(r) && r.Recortado(3) == "1" && SinNombres(r); }, 7},
    /* 10 */ {"Debe registar la fecha de Acuerdo.", [](const Registro& r) { return r.Blanco(8); }},
    /* 11 */ {"La fecha de Acuerdo no es válida.", [](const Registro& r) { return !r.Fecha(8); }, 10},
    /* 12 */ {"El año de la fecha de Acuerdo no es válida.",
              [](const Registro& r) { return Anno(r, 8) > r.ctx.sPeriodoDecl; }, 11},
    /* 13 */ {"Debe registar la fecha de Pago.", [](const Registro& r) { return r.Blanco(10); }},
    /* 14 */ {"La fecha de Pago no es válida.", [](const Registro& r) { return !r.Fecha(10); }, 13},
    /* 15 */ {"El año de la fecha de Pago no es válida.",
              [](const Registro& r) { return Anno(r, 10) < r.ctx.sPeriodoDecl || Anno(r, 10) > AnnoSiguiente(r); }, 14},
    /* 16 */ {"La fecha de Pago no puede ser mayor a 07/04/2006.",
              [](const Registro& r) { return rt::Left(r.Campo(10), 8) > kUltimoPago; }, 15},
    /* 17 */ {"Debe registar la Base Imponible. Numérico de hasta 12 posiciones sin Decimales ni comas",
              [](const Registro& r) { return r.Blanco(9); }},
    /* 18 */ {"La Base Imponible debe ser Numérico de hasta 12 posiciones sin Decimales ni comas",
              [](const Registro& r) { return !r.ctx.oUtil->EsNumerico(r.Recortado(9) + "000"); }, 17},
    /* 19 */ {"La Base Imponible debe ser mayor a 0.", [](const Registro& r) { return r.Valor(9) <= 0; }, 18},
    /* 20 */ {"La Base Imponible debe ser Numérico de hasta 12 posiciones sin Decimales ni comas",
              [](const Registro& r) { return rt::Len(r.Recortado(9)) > 12; }, 18},
};

// Field k must hold a valid yyyymmdd date, as checks 11 and 14 require for fields 8 and 10.
db::Value Fecha(const Registro& r, int k) { return *r.Fecha(k); }

Filtro Clave(const Registro& r) {
  // The values follow the order of the "?" marks: type, number, the two dates, then the week
  // appended by ClaveDeclaracionSemanal.
  return ClaveDeclaracionSemanal(r, " AND tipo_doc=? AND nro_doc=? AND fec_dist_div=? AND fec_pago=?",
                          {static_cast<long>(r.Valor(1)), r.Campo(2), Fecha(r, 8), Fecha(r, 10)});
}

void Nueva(const Registro& r, db::Row& fila) {
  // Writes the same key columns that Clave filters on, so the next import finds this row again.
  LlenaClaveSemanal(r, fila);
  fila["Tipo_doc"] = static_cast<long>(r.Valor(1));
  fila["nro_doc"] = r.Campo(2);
  fila["fec_dist_div"] = Fecha(r, 8);
  fila["fec_pago"] = Fecha(r, 10);
}

void Escribe(const Registro& r, db::Row& fila) {
  const bool razonSocial = RucUOtros(r) && r.Recortado(3) == "0";
  // Document types outside RucUOtros are always stored as "1" (names).
  fila["tipo_des"] = RucUOtros(r) ? r.Recortado(3) : "1";
  if (razonSocial) {
    fila["des_nom_razon"] = rt::UCase(r.Campo(7));
    // des_nom_razon keeps the whole business name in capitals, while des_razon keeps only its
    // first 40 characters.
    fila["des_razon"] = rt::Left(rt::UCase(r.Campo(7)), 40);
  } else {
    fila["des_nom_razon"] = NombreCompleto(r);
    fila["des_apellido_p"] = rt::UCase(r.Campo(4));
    fila["des_apellido_m"] = rt::UCase(r.Campo(5));
    fila["des_nombres"] = rt::UCase(r.Campo(6));
  }
  // The base amount is stored as the text read, because recorta is false.
  fila["mto_imp_base"] = r.Campo(9);
  // The rate is a multiplier as stored; the retention keeps every decimal of the product.
  fila["mto_retenc"] = (rt::Currency::FromVal(r.Campo(9)) * r.decl.cTasaRetencion).ToString();
  fila[family::kColumnaCodigo] = "000000";
}

}  // namespace

// Ten fields a line, read untrimmed; the check table, the key and the row writers defined above
// make up this import.
const Descriptor kImportarU41{
    .nombre = "frmImportarU41",
    .titulo = "Importar Detalle de Retención 4.1% - Distribución de Utilidades",
    .sufijo = "RETENC41.TXT",
    .campos = 10,
    .recorta = false,
    .codigoReporte = "RPJ021",
    .tituloReporte = "ERRORES AL IMPORTAR DETALLE DE RETENCION - DISTRIBUCION DE UTILIDADES (4.1%)",
    .ayuda = 1055,
    .carga = Descriptor::Carga::Tasa,
    .chequeos = kChequeos,
    .columnas = ColumnasPorCodigo,
    .tabla = "TMPF917REDUIT",
    .clave = Clave,
    .nueva = Nueva,
    .escribe = Escribe,
};

}  // namespace zev::imports
