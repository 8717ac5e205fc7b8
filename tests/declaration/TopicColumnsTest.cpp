// The grids that show a topic's working rows against the family's table of topics: a field a
// grid shows and the working table lacks is a list that cannot be bound.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "declaration/Frm917Layout.h"
#include "installer/FormSchema.h"
#include "platform/family/FormTopics.h"
#include "platform/forms/Grid.h"
#include "platform/forms/ScriptedDesktop.h"
#include "runtime/Text.h"

namespace zev::declaration {
namespace {

struct GrillaDeTema {
  const char* grilla;
  const char* tema;  // the grid shows TMPF917 and this
};

constexpr GrillaDeTema kGrillas[] = {
    {"grdAlquileres", "ALQUILER"},
    {"grdPricipalesSocios", "SOCIOS"},
    {"grdMermas", "MERMAS"},
    {"grdDesmedros", "DESMEDROS"},
    {"grdRegalias", "REGALIAS"},
    {"grdPerdidasExtraord", "PEREXTRA"},
    {"grdMineria", "MINERIA"},
    {"grdHidrocarburos", "HIDROCAR"},
    {"grdOperAdministradas", "OPERFIN"},
    {"grdAdmistOperaciones", "OPERFIN"},
    {"grdVehiculos", "VEHIC"},
    {"grdBalanceAPP", "BALANCE"},
};

// The working table's columns as the installer makes it, upper-case.
std::set<std::string> ColumnasDeTrabajo(std::string_view tema) {
  const std::string tabla = "TMPF917" + std::string(tema);
  for (const auto& t : installer::TablesOf(family::TopicNamed(tema))) {
    if (t.table != tabla) continue;
    std::set<std::string> columnas;
    for (const auto& c : t.columns) columnas.insert(rt::UCase(c.name));
    return columnas;
  }
  throw std::invalid_argument(std::string(tema) + " has no working table");
}

TEST(TopicColumnsTest, EveryGridOfATopicShowsColumnsOfItsWorkingTable) {
  forms::ScriptedDesktop desktop;
  forms::Form form{desktop, "Frm917"};
  form.Move(80, 80, kFrm917Width, kFrm917Height);
  BuildFrm917Controls(form);
  for (const auto& [grilla, tema] : kGrillas) {
    const auto columnas = ColumnasDeTrabajo(tema);
    const auto& grid = form.Get<forms::Grid>(grilla);
    EXPECT_GT(grid.ColumnCount(), 0) << grilla;
    for (int i = 0; i < grid.ColumnCount(); ++i) {
      const std::string& campo = grid.Column(i).dataField;
      EXPECT_TRUE(columnas.contains(rt::UCase(campo)))
          << grilla << " shows " << campo << ", which TMPF917" << tema << " lacks";
    }
  }
}

}  // namespace
}  // namespace zev::declaration
