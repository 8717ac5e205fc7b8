#pragma once
// The error report an import writes while it reads its file: a heading on every page and one
// line for each failed check or rewritten row, 50 lines a page, in the report mark-up. The
// report keeps its own line and page; the writer only appends.
#include <cstdint>
#include <string>
#include <string_view>

#include "printing/ImpRep.h"
#include "runtime/Dates.h"
#include "runtime/TextFile.h"

namespace zev::imports {

struct Encabezado {
  std::string sRuc;
  std::string titulo;  // line 3 of the heading
  bool conHojas = true;  // whether the page-count setting is written
};

class ReporteErrores {
 public:
  ReporteErrores(rt::TextFile& archivo, Encabezado encabezado, const rt::Clock& clock)
      : imp_(archivo), encabezado_(std::move(encabezado)), clock_(clock) {}

  // The heading of a page given as four digits ("0000" is the first).
  void CabeceraReporte(std::string_view pagina);
  // One line at the next place of the page; a full page goes on to a new one. A line the
  // file refuses is passed over.
  void InsertaLineaRep(std::string_view texto);

  std::int16_t iLineaRep = 1;
  std::int16_t iPaginaRep = 0;

 private:
  printing::ImpRep imp_;
  Encabezado encabezado_;
  const rt::Clock& clock_;
};

}  // namespace zev::imports
