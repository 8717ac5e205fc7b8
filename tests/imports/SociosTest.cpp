// The partner records: their checks, the row written, and the limit of 50 partners.
#include <gtest/gtest.h>

#include "imports/ImportaTesting.h"

namespace zev::imports {
namespace {

// Position where each partner message starts in a report line: 15 + 20 + 1 = 36.
constexpr int kMensaje = 15 + 20 + 1;

class SociosTest : public testing::ImportaTest {};

// Fields of a line: partner type, document type, document number, name, birth date, country code,
// percentage and the date of becoming a partner, with dates as dd/mm/yyyy. Each case must give
// exactly its messages and leave TMPF917SOCIOS empty. The percentage is refused above 100, below 0
// and at exactly 0. "1234567" is one digit short of the eight in accepted lines. A blank name with
// a blank birth date yields two messages.
TEST_F(SociosTest, EachCheckWritesItsLinesAndRefusesTheRecord) {
  const std::string noValido = "El tipo de documento no es válido.";
  struct Caso {
    const char* linea;
    std::vector<std::string> mensajes;
  };
  const Caso casos[] = {
      {"4|6|20100070970|EMPRESA||9589|10|01/01/2000|", {"No debe Registrar Tipo de documento."}},
      {"2|1|12345678|JUAN PEREZ|01/01/1970||10|01/01/2000|",
       {"El tipo de documento no es válido. Para Persona Juridica Domiciliado solo se debe registrar RUC"}},
      {"2|6|20100066603|EMPRESA|||10|01/01/2000|", {"El RUC no puede ser igual al RUC del Contribuyente."}},
      {"1|1|1234567|JUAN PEREZ|01/01/1970||10|01/01/2000|", {"El número de documento es inválido"}},
      {"1||12345678|JUAN PEREZ|01/01/1970||10|01/01/2000|", {noValido}},
      {"3|1|12345678|JUAN PEREZ|01/01/1970|9'1|10|01/01/2000|", {"El código de país es inválido."}},
      {"3|1|12345678|JUAN PEREZ|01/01/1970||10|01/01/2000|", {"Debe registrar el país de Residencia."}},
      {"1|1|12345678|JUAN PEREZ|01/01/1970||100.5|01/01/2000|", {"El Porcentaje no puede ser mayor a 100%."}},
      {"1|1|12345678|JUAN PEREZ|01/01/1970||-1|01/01/2000|", {"El Porcentaje no puede ser negativo."}},
      {"1|1|12345678|JUAN PEREZ|01/01/1970||0|01/01/2000|", {"El Porcentaje no puede ser 0."}},
      {"1|1|12345678|JUAN PEREZ|01/01/1970||10|01/01/2006|",
       {"La fecha en que se constituye como socio no es válida."}},
      {"1|1|12345678|JUAN PEREZ|01/01/2001||10|01/01/2000|",
       {"La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la "
        "fecha de nacimiento."}},
      {"1|1|12345678||||10|01/01/2000|",
       {" Debe registrar Razón Social o Apellidos y Nombres.", "Debe registar la fecha de Nacimiento."}},
      {"|1|12345678|JUAN PEREZ|01/01/1970||10|01/01/2000|", {"El tipo de socio está en blanco"}},
      {"7|1|12345678|JUAN PEREZ|01/01/1970||10|01/01/2000|", {"El tipo de socio no es válido."}},
      // Rows the table refuses: the table's words, nothing written.
      {"1|1|12345678|JUAN PEREZ|01/01/1970||10.12345|01/01/2000|",
       {"El campo 'TMPF917SOCIOS.porcentaje' es demasiado pequeño para aceptar la cantidad de datos que intentó agregar."}},
      {"2|6|20100070970|EMPRESA|31/02/1970||10|01/01/2000|",
       {"No coinciden los tipos de datos del campo 'TMPF917SOCIOS.fec_nac_socio'."}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    EXPECT_EQ(Mensajes(testing::Socios(), c.linea, true, kMensaje), c.mensajes);
    EXPECT_EQ(Cuenta("TMPF917SOCIOS"), 0);
  }
}

// The third line's partner type "01" and the first line's "1" both become "01" with the same
// document. So the third line replaces the first row's name, country and percentage instead of
// adding a row: two added, one modified. The type-4 line with no document type is stored with type
// 0 and a Null birth date. An empty country is stored as empty text rather than Null, and cNumero
// is "000000".
TEST_F(SociosTest, AcceptedPartnersAreStoredAndTheKindFindsTheSameRow) {
  Archivo(testing::Socios().archivo, {
                                         "1|1|12345678|juan perez|01/01/1970|9589|10|01/01/2000|",
                                         "4||X778|foreign co||9589|20|02/02/2002|",
                                         "01|1|12345678|juan perez lopez|01/01/1970||15|01/01/2000|",
                                     });
  Importa(testing::Socios(), {}, true, [&](forms::Form& f) {
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), "2  Registros Adicionados.");
    EXPECT_EQ(Rotulo(f, "lblModificados"), "1  Registros Modificados.");
  });
  EXPECT_EQ(Filas("TMPF917SOCIOS",
                  {"tipo_socio", "tipo_doc_socio", "nro_doc_socio", "des_nom_razon", "fec_nac_socio", "cod_pais",
                   "porcentaje", "fec_cosnt_socio", "cNumero"},
                  "tipo_socio"),
            (std::vector<std::string>{
                "01|1|12345678|JUAN PEREZ LOPEZ|1970-01-01||15|2000-01-01|000000",
                "04|0|X778|FOREIGN CO|<null>|9589|20|2002-02-02|000000",
            }));
}

TEST_F(SociosTest, TheFiftyFirstPartnerStopsTheRun) {
  // Five distinct document numbers, 10000000 to 10000004, so no line can modify an earlier row and
  // each counts as an addition.
  std::vector<std::string> lineas;
  for (int i = 0; i < 5; ++i)
    lineas.push_back("1|1|1000000" + std::to_string(i) + "|JUAN PEREZ|01/01/1970||1|01/01/2000|");
  Archivo(testing::Socios().archivo, lineas);
  // Only two lines are added before the limit message appears, with an exclamation icon and the
  // dialog's title. The table ends holding just those two rows.
  Importa(testing::Socios("48"), {"Solo deben registrarse los 50 principales socios"}, false, [&](forms::Form& f) {
    EXPECT_EQ(Rotulo(f, "lblTransferidos"), "2  Registros Adicionados.");
    EXPECT_EQ(desktop.Messages().back().Icon(), forms::mb::Exclamation);
    EXPECT_EQ(desktop.Messages().back().title, "Importar Detalle de Socios");
  });
  EXPECT_EQ(Cuenta("TMPF917SOCIOS"), 2);
}

}  // namespace
}  // namespace zev::imports
