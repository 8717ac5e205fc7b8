// The principal partners: fields trimmed, eight to a line.
#include "imports/Columnas.h"
#include "imports/frmImportarDetalle.h"
#include "platform/family/CheckCode.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"

namespace zev::imports {

namespace {

namespace mfg = shell::ModFuncionesGenerales;

// kContexto is the context in which TipoInvalido looks up the document type given in field 2; kRuc
// and kDni are compared with field 2's code by Tipo.
constexpr std::int16_t kContexto = 97;
constexpr const char* kRuc = "6";
constexpr const char* kDni = "1";

double Clase(const Registro& r) { return r.Valor(1); }
// NoDomiciliado holds for classes 3 and 4 of field 1, the only classes that must give a country in
// field 6 (checks 13 and 14).
bool NoDomiciliado(const Registro& r) { return Clase(r) == 3 || Clase(r) == 4; }
bool Tipo(const Registro& r, const char* codigo) { return r.Codigo(2) == codigo; }
// A date passes only when oUtil finds it within the given range and it also parses as a date.
bool FechaValida(const Registro& r, int k, const char* desde, const char* hasta) {
  return r.ctx.oUtil->ValidaFecha(r.Campo(k), desde, hasta) && rt::IsDate(r.Campo(k));
}

// A partner of kinds 1 to 3 is keyed by its document type: without one it is refused here.
bool TipoInvalido(const Registro& r) {
  // Class 4 never fails here, because check 2 refuses any type it gives. With field 2 blank, class
  // 3 fails and class 5 does not, since check 1 already refuses class 5. Otherwise the type must
  // be an integer that exists under kContexto.
  if (Clase(r) == 4) return false;
  if (r.Blanco(2)) return Clase(r) >= 1 && Clase(r) <= 3;
  return !r.Entero(2) || !r.TipoDocExiste(2, kContexto);
}

// Each entry pairs a report message with the test that raises it. A third number is the index of
// an earlier entry on the same field, such as the blank test that a format test follows: entries
// 7, 8 and 9 point at 6, and 6 points at 5.
constexpr ChequeoRegistro kChequeos[] = {
    /* 0 */ {"El tipo de socio está en blanco", [](const Registro& r) { return r.Blanco(1); }},
    /* 1 */ {"El tipo de socio no es válido.",
             [](const Registro& r) { return Clase(r) != 1 && Clase(r) != 2 && Clase(r) != 3 && Clase(r) != 4; }, 0},
    /* 2 */ {"No debe Registrar Tipo de documento.", [](const Registro& r) { return Clase(r) == 4 && !r.Blanco(2); }},
    /* 3 */ {"El tipo de documento no es válido.", TipoInvalido},
    /* 4 */ {"El tipo de documento no es válido. Para Persona Juridica Domiciliado solo se debe registrar RUC",
             [](const Registro& r) { return Clase(r) == 2 && !Tipo(r, kRuc); }, 3},
    /* 5 */ {"El número de documento está en blanco", [](const Registro& r) { return r.Blanco(3); }},
    /* 6 */ {"El número de documento es inválido",
             [](const Registro& r) { return !r.NumeroDocValido(2, r.Campo(3)); }, 5},
    /* 7 */ {"El número de RUC es inválido",
             [](const Registro& r) { return Tipo(r, kRuc) && !r.ctx.oUtil->ValidaRuc(r.Campo(3)); }, 6},
    /* 8 */ {"El RUC no puede ser igual al RUC del Contribuyente.",
             [](const Registro& r) { return Tipo(r, kRuc) && r.Campo(3) == rt::Trim(r.decl.sRuc); }, 6},
    /* 9 */ {"El Número de DNI debe ser de 8 dígitos",
             [](const Registro& r) { return Tipo(r, kDni) && rt::Len(r.Campo(3)) != 8; }, 6},
    /* 10 */ {" Debe registrar Razón Social o Apellidos y Nombres.",
              [](const Registro& r) { return r.Blanco(4) ? Clase(r) != 5 : !r.ctx.oUtil->ValidaNombre(r.Campo(4)); }},
    /* 11 */ {"Debe registar la fecha de Nacimiento.", [](const Registro& r) { return Tipo(r, kDni) && r.Blanco(5); }},
    /* 12 */ {"La fecha de nacimiento no es válida.",
              [](const Registro& r) { return Tipo(r, kDni) && !FechaValida(r, 5, "01/01/1850", "01/01/2500"); }, 11},
    /* 13 */ {"Debe registrar el país de Residencia.",
              [](const Registro& r) { return NoDomiciliado(r) && r.Blanco(6); }},
    /* 14 */ {"El código de país es inválido.",
              [](const Registro& r) { return NoDomiciliado(r) && !mfg::ExisteParam(r.ctx, "976", r.Campo(6)); }, 13},
    /* 15 */ {"Debe registrar el Porcentaje de participación.", [](const Registro& r) { return r.Blanco(7); }},
    /* 16 */ {"El Porcentaje no puede ser mayor a 100%.", [](const Registro& r) { return r.Valor(7) > 100; }, 15},
    /* 17 */ {"El Porcentaje no puede ser negativo.", [](const Registro& r) { return r.Valor(7) < 0; }, 15},
    /* 18 */ {"El Porcentaje no puede ser 0.", [](const Registro& r) { return r.Valor(7) == 0; }, 15},
    /* 19 */ {"Debe registar la fecha en que se constituye como socio.", [](const Registro& r) { return r.Blanco(8); }},
    /* 20 */ {"La fecha en que se constituye como socio no es válida.",
              [](const Registro& r) { return !FechaValida(r, 8, "01/01/1900", "31/12/2005"); }, 19},
    /* 21 */ {"La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la "
              "fecha de nacimiento.",
              [](const Registro& r) { return !r.Blanco(5) && AmdDeDma(r.Campo(5)) > AmdDeDma(r.Campo(8)); }},
};

// Class 3 becomes "03", which is the text stored in tipo_socio and later matched by Escribe.
std::string TipoSocio(const Registro& r) { return rt::Format(Clase(r), "00"); }
// A partner not domiciled as a company may have no document type: it is stored as type 0.
bool SinTipo(const Registro& r) { return r.Blanco(2) && Clase(r) == 4; }

// For class 4 with field 2 blank, the filter leaves out tipo_doc_socio. Class 4 with number 123
// then matches the row of "04" and 123, whatever type that row was stored with.
Filtro Clave(const Registro& r) {
  if (SinTipo(r)) return ClaveDeclaracion(r, " AND tipo_socio=? AND nro_doc_socio=?", {TipoSocio(r), r.Campo(3)});
  return ClaveDeclaracion(r, " AND tipo_socio=? AND tipo_doc_socio=? AND nro_doc_socio=?",
                          {TipoSocio(r), static_cast<long>(r.Valor(2)), r.Campo(3)});
}

// Only a new row gets its key columns here; a rewritten row keeps the ones it was found by.
void Nueva(const Registro& r, db::Row& fila) {
  LlenaClave(r, fila);
  fila["tipo_socio"] = TipoSocio(r);
  fila["tipo_doc_socio"] = static_cast<long>(r.Valor(2));
  fila["nro_doc_socio"] = r.Campo(3);
}

void Escribe(const Registro& r, db::Row& fila) {
  const std::string tipoSocio = fila["tipo_socio"].Text();
  // Classes 01, 02 and 05 store an empty cod_pais, while class "03" keeps field 6. The name is
  // uppercased and cut to 40 characters.
  const bool domiciliado = tipoSocio == "01" || tipoSocio == "02" || tipoSocio == "05";
  fila["des_nom_razon"] = rt::Left(rt::UCase(r.Campo(4)), 40);
  fila["fec_nac_socio"] = FechaDma(r.Campo(5));
  fila["cod_pais"] = domiciliado ? std::string() : r.Campo(6);
  fila["porcentaje"] = r.Campo(7);
  fila["fec_cosnt_socio"] = FechaDma(r.Campo(8));
  fila[family::kColumnaCodigo] = "000000";
}

}  // namespace

// Every line must carry 8 separators. limiteSocios makes the dialog stop at the 50-partner limit
// and expose sRegActuales. The fields are trimmed because recorta keeps its default.
const Descriptor kImportarSocios{
    .nombre = "frmImportarSocios",
    .titulo = "Importar Detalle de Socios",
    .sufijo = "SOCIOS.TXT",
    .campos = 8,
    .codigoReporte = "RPJ022",
    .tituloReporte = "ERRORES AL IMPORTAR DETALLE DE SOCIOS",
    .ayuda = 1048,
    .limiteSocios = true,
    .chequeos = kChequeos,
    .columnas = ColumnasPorNombreCorto,
    .tabla = "TMPF917SOCIOS",
    .clave = Clave,
    .nueva = Nueva,
    .escribe = Escribe,
};

}  // namespace zev::imports
