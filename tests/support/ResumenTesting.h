/*
 * Fills a family's database for the summary printer's tests. SetUp adds a spool row and the
 * contributor for kRucEjemplo. Declara then adds one declaration: a form 0917 header built from a
 * Cabecera, and three box rows under the same period. Db reopens ZEVBASE.MDB in the family folder
 * for each step, and Path and Lines read files the printer leaves there.
 */
#pragma once
// A family holding one declaration for the summary printer: its header, four box rows, the
// contributor and a spool whose highest file is 00000041.PRN.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/FamilyTables.h"
#include "runtime/TextFile.h"
#include "support/Contribuyente.h"
#include "support/FamilyTesting.h"

namespace zev::testing {

// The header's payment and rectification columns; Null where a value is none.
struct Cabecera {
  std::string periodo = "2005";
  db::Value efectivo = "1500";
  db::Value cheque = " ";
  db::Value banco = " ";
  db::Value nroCheque = " ";
  db::Value rectifica = "0";
};

class ResumenFamilyTest : public FamilyTest {
 protected:
  // Cash 1500, box 146 and 180 1234567, 165 0, no 181.
  static constexpr const char* kLinea = "0620100066603    0917200500000001234";

  void SetUp() override {
    // The base fixture's SetUp runs first, so these rows go into the family it prepares.
    FamilyTest::SetUp();
    auto db = Db();
    db.Execute("INSERT INTO SPOOL (CodRep, Secuencia, Archivo, Fecha, Usuario, TIP_DOC_D, Doc_id_d) "
               "VALUES ('RPJ020', '000007', '00000041.PRN', '2005-03-01', 'ADMIN', 6, ?)",
               {kRucEjemplo});
    db.Execute("INSERT INTO CONT (Tip_doc_d, Doc_id_d, Tipo_Ingreso, Nombre, Usuario) VALUES (6, ?, 1, 'EMPRESA DEMO SAC', 'ADMIN')",
               {kRucEjemplo});
  }

  // A fresh handle on each call, with the family's tables declared on it.
  db::Database Db() const {
    auto db = db::Database::Open(Family() + "ZEVBASE.MDB");
    db.Declare(family::FamilyTables());
    return db;
  }

  void Declara(const Cabecera& c = {}) {
    auto db = Db();
    db.Execute("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, fec_pro, Efectivo, cheque, bcolibrad, "
               "nrocheque, estado, rectifica, cNumero) VALUES (6, ?, ?, '0917', '01/03/2006', ?, ?, ?, ?, 0, ?, '1')",
               {kRucEjemplo, c.periodo, c.efectivo, c.cheque, c.banco, c.nroCheque, c.rectifica});
    // Boxes 146 and 180 take 1234567 and box 165 takes 0. Each row carries the header's period and
    // cNumero '1', so a Cabecera with another periodo keeps its boxes with its header.
    for (const auto& [casilla, valor] : std::vector<std::pair<std::string, std::string>>{{"146", "1234567"}, {"180", "1234567"}, {"165", "0"}})
      db.Execute("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, idcasilla, cNumero) "
                 "VALUES (6, ?, ?, '0917', ?, ?, '00', '1')",
                 {kRucEjemplo, c.periodo, casilla, valor});
  }

  std::filesystem::path Path(const std::string& relative) const { return std::filesystem::path(Family()) / relative; }
  std::vector<std::string> Lines(const std::string& relative) const { return rt::ReadLines(Path(relative).string()); }
};

}  // namespace zev::testing
