#pragma once
// A family table made again by a client with SQLite's shell, its rows kept: CREATE TABLE ... AS SELECT
// its columns, in the family's order or reversed, with or without a column of the client's own, then
// the table dropped and the copy given its name. The copy's columns are declared by their affinity
// (NUM, TEXT, INT, REAL), with no rule, key or index of the family's.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/SqlList.h"

namespace zev::testing {

// The columns' order in the copy, and where the client's own column stands among them.
enum class Rehecha {
  EnSuOrden,
  AlReves,
  ConUnaColumnaPrimero,
  ConUnaColumnaEnMedio,
  ConUnaColumnaAlFinal,
  AlRevesConUnaColumnaPrimero,
  AlRevesConUnaColumnaAlFinal,
};

inline std::string_view Nombre(Rehecha forma) {
  switch (forma) {
    case Rehecha::EnSuOrden: return "EnSuOrden";
    case Rehecha::AlReves: return "AlReves";
    case Rehecha::ConUnaColumnaPrimero: return "ConUnaColumnaPrimero";
    case Rehecha::ConUnaColumnaEnMedio: return "ConUnaColumnaEnMedio";
    case Rehecha::ConUnaColumnaAlFinal: return "ConUnaColumnaAlFinal";
    case Rehecha::AlRevesConUnaColumnaPrimero: return "AlRevesConUnaColumnaPrimero";
    case Rehecha::AlRevesConUnaColumnaAlFinal: return "AlRevesConUnaColumnaAlFinal";
  }
  return "?";
}

inline void PrintTo(Rehecha forma, std::ostream* os) { *os << Nombre(forma); }

inline bool ConColumnaDelCliente(Rehecha forma) { return forma != Rehecha::EnSuOrden && forma != Rehecha::AlReves; }

// The shell's script that makes `tabla` (named as the file names it) again from `columnas`, the
// family's in its order; `delCliente` is the client's column as the SELECT writes it, such as
// "'nota ' || rowid AS nota", where the shape has one.
inline std::string RehechaPorElShell(std::string_view tabla, const std::vector<std::string>& columnas, Rehecha forma,
                                     std::string_view delCliente = "") {
  std::vector<std::string> lista;
  for (const auto& c : columnas) lista.push_back(db::Quote(c));
  if (forma == Rehecha::AlReves || forma == Rehecha::AlRevesConUnaColumnaPrimero ||
      forma == Rehecha::AlRevesConUnaColumnaAlFinal)
    std::ranges::reverse(lista);
  switch (forma) {
    case Rehecha::ConUnaColumnaPrimero:
    case Rehecha::AlRevesConUnaColumnaPrimero: lista.emplace(lista.begin(), delCliente); break;
    case Rehecha::ConUnaColumnaEnMedio:
      lista.emplace(lista.begin() + static_cast<std::ptrdiff_t>(lista.size() / 2), delCliente);
      break;
    case Rehecha::ConUnaColumnaAlFinal:
    case Rehecha::AlRevesConUnaColumnaAlFinal: lista.emplace_back(delCliente); break;
    case Rehecha::EnSuOrden:
    case Rehecha::AlReves: break;
  }
  const std::string nombre = db::Quote(tabla);
  return "CREATE TABLE copia AS SELECT " + db::List(lista) + " FROM " + nombre + "; DROP TABLE " + nombre +
         "; ALTER TABLE copia RENAME TO " + nombre;
}

// That script run on `base`; what SQLite said and the script when it refused it.
inline ::testing::AssertionResult RehazPorElShell(sqlite3* base, std::string_view tabla,
                                                  const std::vector<std::string>& columnas, Rehecha forma,
                                                  std::string_view delCliente = "") {
  const std::string script = RehechaPorElShell(tabla, columnas, forma, delCliente);
  char* error = nullptr;
  const int rc = sqlite3_exec(base, script.c_str(), nullptr, nullptr, &error);
  const std::string dicho = error ? error : "";
  sqlite3_free(error);
  if (rc == SQLITE_OK) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << dicho << "\n" << script;
}

}  // namespace zev::testing
