// The counterparts of one balance-sheet box: fields trimmed, eight to a line; balances of at
// most three UIT go together in one consolidated record of type 99.
#include "imports/Columnas.h"
#include "imports/frmImportarDetalle.h"
#include "platform/family/CheckCode.h"
#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/Text.h"

namespace zev::imports {

namespace {

constexpr std::int16_t kContexto = 88;
constexpr const char* kConsolidado = "99";
constexpr const char* kNumeroConsolidado = "000000000000";
constexpr const char* kNombreConsolidado = "CONSOLIDADO SALDOS MENORES A 3 UIT";
constexpr std::int64_t kUitsMinimas = 3;

bool Consolidado(const Registro& r) { return r.Codigo(1) == kConsolidado; }
bool RucUOtros(const Registro& r) { return r.Valor(1) == 6 || r.Valor(1) == 0; }
bool SinNombres(const Registro& r) { return r.Blanco(4) || r.Blanco(6); }

// Compared as exact decimals, since a UIT with cents makes a binary product miss the limit by
// a hair; three UIT exactly is not above them. A balance past the amounts' range lies far
// from the limit, on the side its sign says.
bool HastaTresUit(const Registro& r) {
  const rt::Currency tope = rt::Currency::FromVal(r.decl.sUit) * kUitsMinimas;
  try {
    return rt::Currency::FromVal(r.Campo(8)) <= tope;
  } catch (const rt::RuntimeError& e) {
    if (e.Number() != rt::err::Overflow) throw;
    return r.Valor(8) < 0;
  }
}

// A blank type skips the document and name checks; the balance is checked all the same.
constexpr ChequeoRegistro kChequeos[] = {
    /* 0 */ {"El tipo de documento está en blanco", [](const Registro& r) { return r.Blanco(1); }},
    /* 1 */ {"El tipo de documento no es válido.",
             [](const Registro& r) { return !r.Entero(1) || !r.TipoDocExiste(1, kContexto); }, 0},
    /* 2 */ {"El número de documento está en blanco",
             [](const Registro& r) { return !Consolidado(r) && r.Blanco(2); }, 0},
    /* 3 */ {"El número de documento es inválido",
             [](const Registro& r) { return !Consolidado(r) && !r.NumeroDocValido(1, r.Campo(2)); },
             0},
    /* 4 */ {"El número de RUC es inválido",
             [](const Registro& r) { return r.Valor(1) == 6 && !r.ctx.oUtil->ValidaRuc(r.Campo(2)); }, 3},
    /* 5 */ {"Si el tipo de documento es diferente de RUC debe registrar por lo menos Apellido Paterno y Nombres.",
             [](const Registro& r) { return !Consolidado(r) && !RucUOtros(r) && SinNombres(r); }, 0},
    /* 6 */ {"Debe registar 1 o 0 según vaya a consignar : 1=Nombres  0=Razón Social",
             [](const Registro& r) { return RucUOtros(r) && r.Campo(3) != "1" && r.Campo(3) != "0"; }, 0},
    /* 7 */ {"Si indicó 0 debe registrar Razón Social.",
             [](const Registro& r) { return RucUOtros(r) && r.Campo(3) == "0" && r.Blanco(7); }, 6},
    /* 8 */ {"Si indicó 1 debe registrar por lo menos Apellido Paterno y Nombres.",
             [](const Registro& r) { return RucUOtros(r) && r.Campo(3) == "1" && SinNombres(r); }, 6},
    /* 9 */ {"Debe registar el Saldo. Numérico de hasta 12 posiciones sin Decimales ni comas",
             [](const Registro& r) { return r.Blanco(8); }},
    /* 10 */ {"El Saldo debe ser Numérico de hasta 12 posiciones sin Decimales ni comas",
              [](const Registro& r) { return !r.ctx.oUtil->EsNumerico(r.Campo(8) + "000") || rt::Len(r.Campo(8)) > 12; },
              9},
    /* 11 */ {"El Saldo debe ser Mayor a 3 UIT",
              [](const Registro& r) { return !Consolidado(r) && HastaTresUit(r); }, 9},
    /* 12 */ {"El Saldo no puede ser 0", [](const Registro& r) { return Consolidado(r) && r.Valor(8) == 0; }, 9},
};

std::string Numero(const Registro& r) { return Consolidado(r) ? kNumeroConsolidado : r.Campo(2); }

Filtro Clave(const Registro& r) {
  return ClaveDeclaracionSemanal(r, " AND casilla=? AND tipo_doc=? AND nro_doc=?",
                          {r.decl.sCasilla, static_cast<long>(r.Valor(1)), Numero(r)});
}

void Nueva(const Registro& r, db::Row& fila) {
  LlenaClaveSemanal(r, fila);
  fila["Casilla"] = r.decl.sCasilla;
  fila["Tipo_doc"] = static_cast<long>(r.Valor(1));
  fila["nro_doc"] = Numero(r);
}

// Surnames and names: whole for a person's own document, cut to their columns otherwise.
void Personas(const Registro& r, db::Row& fila, long largo) {
  fila["des_nom_razon"] = NombreCompleto(r);
  fila["des_apellido_p"] = rt::Left(rt::UCase(r.Campo(4)), largo);
  fila["des_apellido_m"] = rt::Left(rt::UCase(r.Campo(5)), largo);
  fila["des_nombres"] = rt::Left(rt::UCase(r.Campo(6)), largo);
}

void Escribe(const Registro& r, db::Row& fila) {
  constexpr long kEntero = 1 << 20;
  if (Consolidado(r)) {
    fila["tipo_des"] = "0";
    fila["des_nom_razon"] = kNombreConsolidado;
    fila["des_razon"] = kNombreConsolidado;
  } else if (!RucUOtros(r)) {
    fila["tipo_des"] = "1";
    Personas(r, fila, kEntero);
  } else if (r.Campo(3) != "0") {
    fila["tipo_des"] = r.Campo(3);
    Personas(r, fila, 20);
  } else {
    fila["tipo_des"] = r.Campo(3);
    fila["des_nom_razon"] = rt::Left(rt::UCase(r.Campo(7)), 40);
    fila["des_razon"] = rt::Left(rt::UCase(r.Campo(7)), 40);
  }
  fila["saldo"] = r.Campo(8);
  fila[family::kColumnaCodigo] = "000000";
}

}  // namespace

const Descriptor kImportarCasEF{
    .nombre = "frmImportarCasEF",
    .titulo = "Importar Detalle de Casilla ",
    .sufijo = ".TXT",
    .conCasilla = true,
    .campos = 8,
    .codigoReporte = "RPJ021",
    .tituloReporte = "ERRORES AL IMPORTAR DETALLE DE CASILLAS EN ESTADOS FINANCIEROS - CASILLA ",
    .ayuda = 1038,
    .carga = Descriptor::Carga::Uit,
    .chequeos = kChequeos,
    .columnas = ColumnasPorCodigo,
    .tabla = "TMPF917CASEF",
    .clave = Clave,
    .nueva = Nueva,
    .escribe = Escribe,
};

}  // namespace zev::imports
