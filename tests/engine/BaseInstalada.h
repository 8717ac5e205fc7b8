#pragma once
// The installed family's database for the engine's statements: each test works inside a
// transaction that is rolled back, so every test starts from the installed rows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"
#include "support/InstallerTesting.h"

namespace zev::declaration::testing {

using Campos = std::vector<std::pair<std::string, db::Value>>;

inline const family::ClaveDeclaracion kAlfa = family::ClaveDeclaracion::Registrada("20500000008", "2005", "0917");
inline const family::ClaveDeclaracion kAlfaEnviada =
    family::ClaveDeclaracion::Enviada("20500000008", "2005", "0917", "002");
inline const family::ClaveDeclaracion kBeta = family::ClaveDeclaracion::Registrada("20100000001", "2005", "0917");

class BaseInstalada : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(installer::testing::InstalledFamily::Get().Failure(), "");
    tx_.emplace(Db());
  }
  void TearDown() override { tx_.reset(); }

  static db::Database& Db() { return installer::testing::InstalledFamily::Get().Db(); }

  // A row of `tabla` with `campos`, keyed by `clave` when given.
  static void Inserta(std::string_view tabla, const family::ClaveDeclaracion* clave, const Campos& campos) {
    auto filas = Db().OpenTable(tabla, "1=0");
    auto& fila = filas.AddNew();
    if (clave) clave->LlenaClave(fila);
    for (const auto& [columna, valor] : campos) fila[columna] = valor;
    filas.Update();
  }

 private:
  std::optional<db::Transaction> tx_;
};

}  // namespace zev::declaration::testing
