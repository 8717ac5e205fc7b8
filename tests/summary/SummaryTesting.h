#pragma once
// The summary printer over the test's family, its messages answered and kept, its clock set.
#include <memory>

#include "platform/forms/ScriptedDesktop.h"
#include "runtime/Dates.h"
#include "summary/Main000.h"
#include "support/ResumenTesting.h"

namespace zev::summary {

class SummaryTest : public testing::ResumenFamilyTest {
 protected:
  void SetUp() override {
    testing::ResumenFamilyTest::SetUp();
    ASSERT_TRUE(resum.LeeIni());
  }
  // The summary of `linea` written and put in place, as a complete run does; its name.
  std::string Genera(std::string_view linea = kLinea) {
    rt::StagedFiles nuevos;
    const std::string nombre = resum.GeneraResumen(CortaLinea(linea), nuevos).nombre;
    nuevos.Commit();
    return nombre;
  }
  // The prompts shown, each after its title.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const auto& m : desktop.Messages()) out.push_back(m.title + ": " + m.prompt);
    return out;
  }

  forms::ScriptedDesktop desktop;
  rt::FixedClock clock{rt::DateTime::Serial(2006, 3, 9)};
  Main000 resum{desktop, clock};
};

}  // namespace zev::summary
