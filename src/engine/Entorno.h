#pragma once
// What the engine uses of the program around it. The program keeps these values; the engine
// reads them when it runs, so a form number or state set after the environment is made counts.
#include <cstdint>
#include <string>

#include "platform/database/Database.h"
#include "runtime/Dates.h"

namespace zev::declaration {

struct Entorno {
  db::Database& db;
  const std::string& formulario;  // "0917"
  const rt::Clock& clock;
  // Where the save leaves its outcome: 1 saved consistent, 3 with inconsistencies.
  std::int16_t& estadoGrabacion;
};

}  // namespace zev::declaration
