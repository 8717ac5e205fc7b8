#pragma once
// The key of one declaration: the taxpayer's document (a RUC, type 6, unless told), the period
// and the form number, and for a sent copy its correlative. A sent copy lives in the tables named as the
// registered ones with an "H" before them (DET/HDET, CAB/HCAB, ACTA/HACTA, F917x/HF917x), and
// its rows carry the correlative as one more key column.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/Database.h"

namespace zev::family {

class ClaveDeclaracion {
 public:
  // The correlative's column, for the lists that show it.
  static constexpr const char* kColumnaCorrel = "CORREL";

  static ClaveDeclaracion Registrada(std::string ruc, std::string periodo, std::string formulario);
  // The registered declaration of the taxpayer known by a document of type `tipoDoc`.
  static ClaveDeclaracion Registrada(std::int16_t tipoDoc, std::string documento, std::string periodo,
                                     std::string formulario);
  static ClaveDeclaracion Enviada(std::string ruc, std::string periodo, std::string formulario, std::string correl);
  // The copy a form opened: a sent copy when `historico`.
  static ClaveDeclaracion De(std::string ruc, std::string periodo, std::string formulario, bool historico,
                             std::string correl);

  bool EsEnviada() const { return correl_.has_value(); }
  const std::string& Ruc() const { return ruc_; }
  std::int16_t TipoDoc() const { return tipoDoc_; }

  // The table of this copy named as the registered one is: "DET" gives "HDET" for a sent copy.
  std::string Tabla(std::string_view registrada) const;
  // The condition on the key, without "WHERE", for the values of Valores(), in that order;
  // with `alias`, on the columns of the table so named in the statement ("A.DOC_ID_D=?").
  std::string Condicion(std::string_view alias = {}) const;
  db::Params Valores() const;
  // The key's columns (document type included) and their values in the same order, for the
  // statements that work table by table over whatever carries the whole key.
  std::vector<std::string_view> Columnas() const;
  db::Params ValoresColumnas() const;
  // Writes the key's columns into a new row of one of the declaration's tables.
  void LlenaClave(db::Row& fila) const;
  // The condition with its values written in, spelt as a trace has always shown the header's
  // statement: a text to read, never one to run.
  std::string CondicionEscrita() const;
  // The condition, without "WHERE", on the taxpayer's row of the key's document in the
  // taxpayers' table, for the value Ruc().
  std::string CondicionContribuyente() const;

  // The same declaration and copy for another RUC: the header may keep the RUC as typed.
  ClaveDeclaracion ConRuc(std::string ruc) const;

  // ---- the form's declarations of one period, over every taxpayer (the lists) ----
  // The table named as the registered one is, in the registered copy or the sent one.
  static std::string TablaDe(std::string_view registrada, bool enviada);
  // The condition, without "WHERE", on the table so named as `alias` joined to the taxpayers'
  // table as `contribuyentes`: one RUC, both as document type RUC, the period and the form
  // number, for the values of ValoresDelPeriodo().
  static std::string CondicionDelPeriodo(std::string_view alias, std::string_view contribuyentes);
  static db::Params ValoresDelPeriodo(std::string periodo, std::string formulario);

 private:
  ClaveDeclaracion(std::string ruc, std::string periodo, std::string formulario, std::optional<std::string> correl,
                   std::int16_t tipoDoc = kTipoDocRuc);

  static constexpr std::int16_t kTipoDocRuc = 6;

  std::int16_t tipoDoc_;
  std::string ruc_, periodo_, formulario_;
  std::optional<std::string> correl_;
};

}  // namespace zev::family
