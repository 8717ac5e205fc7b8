#pragma once
// One run of the declaration report: what every page of it shares. The writer on the spool
// file the report job opened, the stored box values of the selected declaration (loaded once,
// before page 1), the payment data, the sheet counter and the code tables read once per
// report. The pages themselves are functions over it, one header per family (Hojas.h,
// Hoja5.h, Cabeceras.h, Anexos.h, ListaHorizontal.h, HojasTrabajo.h); the counts and the job
// are Cuentas.h and Trabajo.h. Each report makes a new one, so nothing of an earlier report can
// show in a later one.
//
// The declaration is the one the print dialog put into the context: sRucDecl, sRazonDecl,
// sControlDecl, sCorrelDecl, bImpHistorico, sPeriodoDecl and sFormularioDecl. Pages write
// their own texts with ImprimePos and every value with ImprimeValor.
//
// Only the layout as a whole (the job) handles an error: a failing query, a failing write or
// a position past the 16-bit range (error 6) ends it there.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"
#include "printing/ImpRep.h"
#include "runtime/TextFile.h"
#include "shell/Context.h"

namespace zev::printing {

// A position on the page; error 6 past the 16-bit range.
std::int16_t Pos(int v);

class Reporte {
 public:
  static constexpr int kUltimaCasilla = 899;  // the print box array's last entry
  static constexpr int kDonatarios = 5;

  // The declaration's rows of a stored table (of its sent copy for a sent declaration), all
  // of them or those of one condition.
  struct Consulta {
    const char* tabla;
    const char* condicion = nullptr;  // with one bound value; none: every row
    db::Value valor = {};
  };

  Reporte(shell::Context& ctx, rt::TextFile& archivo);

  shell::Context& Ctx() const { return ctx_; }
  // The writer every page writes through.
  ImpRep& Rep() { return rep_; }

  // ---- the sheet counter ------------------------------------------------------------------

  // The last sheet written by the pages after page 4.
  std::int16_t iHoja() const { return iHoja_; }
  void SetHoja(std::int16_t hoja) { iHoja_ = hoja; }
  // Begins the sheet after iHoja with a page break; iHoja becomes it.
  std::int16_t NuevaHoja();
  // The pages the file holds so far: its last sheet + 1, at least 1.
  std::int16_t HojasEscritas() const;

  // ---- the box values and the payment -----------------------------------------------------

  // Loads every stored box of the declaration, its donees' names and a sent copy's order
  // number, forgetting whatever was loaded before.
  void CargaCasillas();
  // Whether the declaration's header carries a bank code, i.e. it was paid by cheque; then
  // sCodBanco and sNumCheque hold the header's bank and cheque number.
  bool CargaPago();

  // The text of box `n` (1 to 899) exactly as stored; "" for a box without a row, a Null
  // value or a number out of range. The named box texts the pages read (sCas005, sCas802 ...
  // sCas878) are these same texts.
  const std::string& aCasilla(int n) const;
  // Donee `k` (1 to 5): the two stored halves of its name joined; " " when neither is stored.
  const std::string& sNombreDonac(int k) const;
  // A sent copy's order number; "" for a registered declaration.
  const std::string& sNumOrden() const { return sNumOrden_; }
  const std::string& sCodBanco() const { return sCodBanco_; }
  const std::string& sNumCheque() const { return sNumCheque_; }

  // `texto` right-aligned in `ancho` characters, as the utility object aligns.
  std::string Alinea(std::string_view texto, int ancho) const;
  // The amount text of a box: grouped, a negative one in parentheses, right-aligned so
  // that the last digits of all amounts stand in one column.
  std::string Monto(int casilla) const;
  // The same for a stored amount text; an empty one prints blank.
  std::string Monto(const std::string& valor) const;

  // ---- the declaration's stored rows and the code tables ----------------------------------

  family::ClaveDeclaracion Clave() const;
  // The declaration's rows of `tabla`, those of `condicion` when given (its values bound
  // after the key's), in the order `orden` when given.
  db::Snapshot Filas(std::string_view tabla, std::string_view condicion = {}, const db::Params& valores = {},
                     std::string_view orden = {}) const;
  db::Snapshot Filas(const Consulta& consulta, std::string_view orden = {}) const;
  // How many rows the query has.
  long Cuenta(const Consulta& consulta) const;
  // LeeParam's text, trimmed. The code table is read once per report: thousands of list rows
  // ask the same few codes.
  const std::string& Param(std::string_view grupo, const std::string& codigo, std::int16_t longitud,
                           std::int16_t inicio);
  // The short name of a document type enabled for the lists; "OTROS" for "0" and
  // "CONSOLIDADO" for "99" whatever the table holds; "" when not found.
  std::string DescTipoDoc(std::string_view codigo);

 private:
  // `columnas` of the declaration's rows of a query.
  db::Snapshot Lee(std::string_view columnas, std::string_view tabla, std::string_view condicion,
                   const db::Params& valores, std::string_view orden) const;
  // The document types enabled for the lists: their code as "00" and their short name.
  const std::vector<std::pair<std::string, std::string>>& TiposDocListas();

  shell::Context& ctx_;
  ImpRep rep_;
  std::array<std::string, kUltimaCasilla + 1> aCasilla_;
  std::array<std::string, kDonatarios + 1> sNombreDonac_;
  std::string sNumOrden_, sCodBanco_, sNumCheque_;
  std::int16_t iHoja_ = 0;
  std::map<std::tuple<std::string, std::string, std::int16_t, std::int16_t>, std::string> param_;
  std::optional<std::vector<std::pair<std::string, std::string>>> tiposDoc_;
};

}  // namespace zev::printing
