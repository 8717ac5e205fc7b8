// The dividend-retention rate in force for a year: within a year that has rates of its own,
// the last earlier rate still holds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/CodeTables.h"
#include "shell/InstalledContext.h"

namespace zev::shell {
namespace {

class TasaRetencionTest : public testing::InstalledContextTest {};

TEST_F(TasaRetencionTest, TheRateOfAYearIsTheLastOneBeforeIt) {
  struct Caso {
    const char* que;
    std::vector<std::pair<const char*, const char*>> filas;  // date, rate as stored
    const char* anno;
    const char* tasa;
  };
  const Caso casos[] = {
      {"no rate", {}, "2005", "0"},
      {"one earlier rate", {{"20030101", "0.0410"}}, "2005", "0.041"},
      {"the year's own rate waits", {{"20030101", "0.0410"}, {"20050101", "0.0500"}}, "2005", "0.041"},
      {"the next year takes it", {{"20030101", "0.0410"}, {"20050101", "0.0500"}}, "2006", "0.05"},
      {"only rates of the year", {{"20050101", "0.0300"}, {"20050601", "0.0350"}}, "2005", "0.035"},
      {"a later year is not read", {{"20030101", "0.0410"}, {"20060101", "0.0900"}}, "2005", "0.041"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    ctx.dbDatos.Execute("DELETE FROM PARAM WHERE Numero = '916'");
    for (const auto& [fecha, tasa] : c.filas)
      ctx.dbDatos.Execute("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('916', ?, ?)",
                          {fecha, std::string(" ") + tasa});
    EXPECT_EQ(ModFuncionesGenerales::TasaRetencionVigente(ctx, c.anno).ToString(), c.tasa);
  }
}

}  // namespace
}  // namespace zev::shell
