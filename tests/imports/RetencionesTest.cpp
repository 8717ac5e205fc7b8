// The retention records: every check in its order with its exact words, and the row written
// for an accepted record.
#include <gtest/gtest.h>

#include "imports/ImportaTesting.h"

namespace zev::imports {
namespace {

// The message starts after the leading blanks and the two columns of the line.
constexpr int kMensaje = 5 + 12 + 20 + 1;

// Imports through the retentions kind with the message column fixed at kMensaje, 5 + 12 + 20 + 1 =
// 38, so each case gives only its line and whether a report is made.
class RetencionesTest : public testing::ImportaTest {
 protected:
  std::vector<std::string> Importa1(const std::string& linea, bool reporta) {
    return Mensajes(testing::Retenciones(), linea, reporta, kMensaje);
  }
};

// Each line is imported on its own and must produce exactly the listed messages, in order and with
// nothing extra. The table stays empty after every case, so any one failed check refuses the whole
// record. Where two messages are listed, the checks go on after the first failure.
TEST_F(RetencionesTest, EachCheckWritesItsLinesAndRefusesTheRecord) {
  // Shared by the unknown type "99" and the malformed type "6a".
  const std::string noValido = "El tipo de documento no es válido.";
  // Shared by the comma in "1,000" and by "1234567890123", whose thirteen digits are one past the
  // twelve allowed.
  const std::string base12 = "La Base Imponible debe ser Numérico de hasta 12 posiciones sin Decimales ni comas";
  struct Caso {
    const char* linea;
    std::vector<std::string> mensajes;
  };
  // Fields of a line, as the accepted rows show: document type, document number, indicator,
  // paternal surname, maternal surname, names, business name, agreement date, taxable base and
  // payment date, each followed by '|'. Dates are read as yyyymmdd, so "20050231" is refused as a
  // date, and "20060408" is one day past the last payment date accepted.
  const Caso casos[] = {
      {"99|12345678||perez|lopez|juan||20050301|100000|20050415|", {noValido}},
      {"6a|20100070970|0||||EMPRESA|20050301|100000|20050415|", {noValido}},
      // A blank type reads as 0, which names a business by its indicator.
      {"|12345678||perez|lopez|juan||20050301|100000|20050415|",
       {"El tipo de documento está en blanco",
        "Debe registar 1 o 0 según vaya a consignar : 1=Nombres  0=Razón Social"}},
      {"1|||perez|lopez|juan||20050301|100000|20050415|",
       {"El número de documento está en blanco", "El número de documento es inválido"}},
      {"1|1234'678||perez|lopez|juan||20050301|100000|20050415|", {"El número de documento es inválido"}},
      {"1|12345678||||| EMPRESA|20050301|100000|20050415|",
       {"Si el tipo de documento es diferente de RUC debe registrar por lo menos Apellido Paterno y Nombres."}},
      {"6|20100070970|2||||EMPRESA|20050301|100000|20050415|",
       {"Debe registar 1 o 0 según vaya a consignar : 1=Nombres  0=Razón Social"}},
      {"6|20100070970|0|perez||juan||20050301|100000|20050415|", {"Si indicó 0 debe registrar Razón Social."}},
      {"0|ABC123|1|||juan|EMPRESA|20050301|100000|20050415|",
       {"Si indicó 1 debe registrar por lo menos Apellido Paterno y Nombres."}},
      {"1|12345678||perez|lopez|juan||  |100000|20050415|", {"Debe registar la fecha de Acuerdo."}},
      {"1|12345678||perez|lopez|juan||20050231|100000|20050415|", {"La fecha de Acuerdo no es válida."}},
      {"1|12345678||perez|lopez|juan||20060301|100000|20060315|", {"El año de la fecha de Acuerdo no es válida."}},
      {"1|12345678||perez|lopez|juan||20050301|100000||", {"Debe registar la fecha de Pago."}},
      {"1|12345678||perez|lopez|juan||20050301|100000|2005-4-1|", {"La fecha de Pago no es válida."}},
      {"1|12345678||perez|lopez|juan||20050301|100000|20041231|", {"El año de la fecha de Pago no es válida."}},
      {"1|12345678||perez|lopez|juan||20050301|100000|20070101|", {"El año de la fecha de Pago no es válida."}},
      {"1|12345678||perez|lopez|juan||20050301|100000|20060408|",
       {"La fecha de Pago no puede ser mayor a 07/04/2006."}},
      {"1|12345678||perez|lopez|juan||20050301| |20050415|",
       {"Debe registar la Base Imponible. Numérico de hasta 12 posiciones sin Decimales ni comas"}},
      {"1|12345678||perez|lopez|juan||20050301|1,000|20050415|", {base12}},
      {"1|12345678||perez|lopez|juan||20050301|0|20050415|", {"La Base Imponible debe ser mayor a 0."}},
      {"1|12345678||perez|lopez|juan||20050301|1234567890123|20050415|", {base12}},
      // A name over its column is refused with the table's own words; nothing is written.
      {"1|12345678||perezperezperezperezperez|lopez|juan||20050301|100000|20050415|",
       {"El campo 'TMPF917REDUIT.des_apellido_p' es demasiado pequeño para aceptar la cantidad de datos que intentó agregar."}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    EXPECT_EQ(Importa1(c.linea, true), c.mensajes);
    EXPECT_EQ(Cuenta("TMPF917REDUIT"), 0);
  }
}

// Three accepted lines show the stored form. Names are upper-cased and the full name is built as
// "PATERNAL MATERNAL, NAMES", so an empty maternal surname leaves "RUIZ , ANA". The business name
// keeps its own blanks and apostrophe, and a blank business name is stored as Null. Dates go from
// yyyymmdd to yyyy-mm-dd. The retention is 4.1% of the base: 100000 gives 4100 and 12345 gives
// 506.145.
TEST_F(RetencionesTest, AcceptedRecordsWriteTheirNamesAndTheRetentionAtTheRate) {
  Archivo(testing::Retenciones().archivo,
          {
              "0|ABC123|0|||| Empresa O'Hara |20050301|12345|20060407|",
              "6|20100070970| 1 |ruiz||ana|  |20041201|100000|20050110|",
              "1| 12345678||perez|lopez|juan||20050301|100000|20050415|",
          });
  Importa(testing::Retenciones(), {}, false,
          [&](forms::Form& f) { EXPECT_EQ(Rotulo(f, "lblTransferidos"), "3  Registros Adicionados."); });
  // Rows come back ordered by tipo_doc and joined with '|', with Null shown as "<null>". Indicator
  // " 1 " is stored as 1, while document number " 12345678" keeps its leading blank.
  EXPECT_EQ(Filas("TMPF917REDUIT",
                  {"tipo_doc", "nro_doc", "tipo_des", "des_nom_razon", "des_razon", "des_apellido_p", "des_nombres",
                   "fec_dist_div", "fec_pago", "mto_imp_base", "mto_retenc"},
                  "tipo_doc"),
            (std::vector<std::string>{
                "0|ABC123|0| EMPRESA O'HARA | EMPRESA O'HARA |<null>|<null>|2005-03-01|2006-04-07|12345|506.145",
                "1| 12345678|1|PEREZ LOPEZ, JUAN|<null>|PEREZ|JUAN|2005-03-01|2005-04-15|100000|4100",
                "6|20100070970|1|RUIZ , ANA|<null>|RUIZ|ANA|2004-12-01|2005-01-10|100000|4100",
            }));
}

}  // namespace
}  // namespace zev::imports
