/*
 * Tests the location control: three chained lists of departments, provinces and districts from the
 * code table, where the chosen district gives codigoubigeo. Districts can be filtered by an
 * Amazon-region mask and a frontier-zone mask, each applied when its selector is "A". A district
 * is offered if either active filter lets it through. Each test starts from a fresh database
 * holding the family rows plus three districts, one of each zone kind, with the control already
 * bound through Enlaza. Writing a code selects all three levels. Changing a filter drops the code
 * once its district no longer passes.
 */
#include "platform/family/ZEVUbigeo.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/family/FamilyDatabase.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScriptedDesktop.h"
#include "runtime/Text.h"
#include "support/TempFolder.h"

namespace zev::family {
namespace {

// A district record as the code table lays it out: the name at 1-30, the Amazon-region
// flags at 60-69 and the frontier-zone flags at 71-80.
std::string Distrito(std::string_view nombre, std::string_view amazonia, std::string_view frontera) {
  // Pads the name with blanks so the Amazon flags start at character 60. For example, "IQUITOS"
  // has 7 characters, so 52 blanks bring it to 59. Then come the ten Amazon flags, a blank at 70,
  // and the frontier flags from 71.
  return std::string(nombre) + rt::Space(59 - static_cast<long>(rt::Len(nombre))) + std::string(amazonia) + " " +
         std::string(frontera);
}

class ZEVUbigeoTest : public rt::TempFolderTest {
 protected:
  void SetUp() override {
    rt::TempFolderTest::SetUp();
    db_ = db::Database::Create((root_ / "ZEVBASE.MDB").string());
    CreateBaseTables(db_);
    InsertFamilyRows(db_, "ADMIN");
    // Three districts the family's rows have provinces for: one of each zone kind.
    for (const auto& [codigo, funcion] : {std::pair{"160101", Distrito("IQUITOS", "1000000000", "0000000000")},
                                          {"250101", Distrito("CALLERIA", "0100000000", "0000000000")},
                                          {"240101", Distrito("TUMBES", "0000000000", "1000000000")}})
      db_.Execute("INSERT INTO PARAM VALUES ('001', ?, ?, '000')", {codigo, funcion});
    // Enlaza binds the control to the prepared database; the lists are read only after this.
    ubigeo.Move(0, 0, 4635, 2985);
    ubigeo.Enlaza(db_);
  }

  // Every district code reachable through the lists, walking them as a user would.
  std::set<std::string> Ofrecidos() {
    // A std::set drops duplicates and sorts, so the comparison with the expected set does not
    // depend on list order.
    std::set<std::string> codigos;
    auto& departamentos = *ubigeo.Departamentos();
    for (int d = 0; d < departamentos.ListCount(); ++d) {
      // Choosing a department refills the provinces, so the province list is read only after each
      // choice. The district list works the same way inside.
      departamentos.SetListIndex(d);
      auto& provincias = *ubigeo.Provincias();
      for (int p = 0; p < provincias.ListCount(); ++p) {
        provincias.SetListIndex(p);
        auto& distritos = *ubigeo.Distritos();
        for (int i = 0; i < distritos.ListCount(); ++i) {
          distritos.SetListIndex(i);
          // The code is empty until a district is chosen, so it is read only at the innermost
          // level.
          codigos.insert(ubigeo.codigoubigeo());
        }
      }
    }
    return codigos;
  }

  static std::vector<std::string> Items(const forms::ListControl& lista) {
    std::vector<std::string> items;
    for (int i = 0; i < lista.ListCount(); ++i) items.push_back(lista.List(i));
    return items;
  }

  db::Database db_;
  forms::ScriptedDesktop desktop_;
  forms::Form form_{desktop_, "frmPrueba"};
  ZEVUbigeo& ubigeo = form_.Add<ZEVUbigeo>("UbigeoZEV1");
};

TEST_F(ZEVUbigeoTest, TheFiltersOfferTheDistrictsOfTheirZones) {
  struct Caso {
    const char* selAmazonia;
    const char* region;
    const char* selFrontera;
    const char* zona;
    std::set<std::string> esperados;
  };
  // The first two rows choose zone 1 or zone 2 by the position of the mask's 1. The third uses the
  // frontier filter alone. The fourth shows the two filters combining with "or".
  const Caso casos[] = {
      {"A", "1000000000", "T", "", {"160101"}},
      {"A", "0100000000", "T", "", {"250101"}},
      {"T", "", "A", "1000000000", {"240101"}},
      {"A", "1000000000", "A", "1000000000", {"160101", "240101"}},  // either filter lets through
      {"A", "", "T", "", {}},                                          // a filter without a mask: nothing
  };
  for (const auto& caso : casos) {
    ubigeo.set_selamazonia(caso.selAmazonia);
    ubigeo.set_regionamazonia(caso.region);
    ubigeo.set_selfrontera(caso.selFrontera);
    ubigeo.set_zonafrontera(caso.zona);
    EXPECT_EQ(Ofrecidos(), caso.esperados) << caso.selAmazonia << caso.region << caso.selFrontera << caso.zona;
  }

  // Masks alone, as designed ("T"), restrict nothing.
  ubigeo.set_selamazonia("T");
  ubigeo.set_selfrontera("T");
  ubigeo.set_regionamazonia("1000000000");
  const auto todos = Ofrecidos();
  for (const char* codigo : {"150122", "070101", "160101", "250101", "240101"}) EXPECT_EQ(todos.count(codigo), 1u) << codigo;
}

// Only Loreto leads to Iquitos under this filter. The provinces stay empty until a department is
// chosen, and the code stays empty until a district is.
TEST_F(ZEVUbigeoTest, OnlyDepartmentsAndProvincesThatLeadToAnOfferedDistrictAreListed) {
  ubigeo.set_selamazonia("A");
  ubigeo.set_regionamazonia("1000000000");
  EXPECT_EQ(Items(*ubigeo.Departamentos()), std::vector<std::string>{"LORETO"});
  EXPECT_TRUE(Items(*ubigeo.Provincias()).empty());
  ubigeo.Departamentos()->SetListIndex(0);
  EXPECT_EQ(Items(*ubigeo.Provincias()), std::vector<std::string>{"MAYNAS"});
  EXPECT_EQ(ubigeo.codigoubigeo(), "");  // a department alone is no location
  ubigeo.Provincias()->SetListIndex(0);
  EXPECT_EQ(Items(*ubigeo.Distritos()), std::vector<std::string>{"IQUITOS"});
  EXPECT_EQ(ubigeo.codigoubigeo(), "");
  ubigeo.Distritos()->SetListIndex(0);
  EXPECT_EQ(ubigeo.codigoubigeo(), "160101");
}

TEST_F(ZEVUbigeoTest, ACodeWrittenChoosesItsThreeLevelsAndSurvivesTheFiltersThatKeepIt) {
  // Writing a code selects its department, province and district by their names.
  ubigeo.set_codigoubigeo("150122");
  EXPECT_EQ(ubigeo.Departamentos()->Text(), "LIMA");
  EXPECT_EQ(ubigeo.Provincias()->Text(), "LIMA");
  EXPECT_EQ(ubigeo.Distritos()->Text(), "MIRAFLORES");
  EXPECT_EQ(ubigeo.codigoubigeo(), "150122");

  // An empty code clears the department choice and empties the province list.
  ubigeo.set_codigoubigeo("");
  EXPECT_EQ(ubigeo.codigoubigeo(), "");
  EXPECT_EQ(ubigeo.Departamentos()->ListIndex(), -1);
  EXPECT_EQ(ubigeo.Provincias()->ListCount(), 0);

  ubigeo.set_codigoubigeo("160101");
  ubigeo.set_regionamazonia("1000000000");
  // Setting the selector after the mask checks the current code against the filter; a district
  // that passes keeps its code.
  ubigeo.set_selamazonia("A");  // Iquitos is of zone 1: kept
  EXPECT_EQ(ubigeo.codigoubigeo(), "160101");
  ubigeo.set_regionamazonia("0100000000");  // and not of zone 2
  EXPECT_EQ(ubigeo.codigoubigeo(), "");

  // A code that is not in the table leaves the code empty.
  ubigeo.set_codigoubigeo("999999");  // unknown codes choose nothing
  EXPECT_EQ(ubigeo.codigoubigeo(), "");
}

}  // namespace
}  // namespace zev::family
