#pragma once
// The writers through which every report of the program appends its lines of the report
// mark-up to the spool file that its owner (the report job, an import form) has opened. They
// keep no page state: each caller names the sheet of what it writes.
//
// Builders write their own texts with ImprimePos and every value (a stored, typed or imported
// text) with ImprimeValor, so that a value can never become a page break or a setting. The
// writer remembers only the last sheet it wrote on, which tells how many pages the file holds.
// Errors of the file (closed, disk full) reach the caller.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/TextFile.h"

namespace zev::printing {

class ImpRep {
 public:
  // Writes to `archivo`, which stays its owner's.
  explicit ImpRep(rt::TextFile& archivo) : archivo_(archivo) {}

  // A setting or switch line, as it is.
  void ImprimeLinea(std::string_view texto);
  // The builders' own text: "pNuevaHoja" ends the page; a whole setting or switch is written
  // bare; anything else is a positioned text.
  void ImprimePos(std::int16_t x, std::int16_t y, std::string_view texto, bool negrita, int tamano, std::int16_t hoja);
  // A value: always a positioned text.
  void ImprimeValor(std::int16_t x, std::int16_t y, std::string_view texto, bool negrita, int tamano,
                    std::int16_t hoja);
  void ImprimeCuadro(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t hoja);
  // A line of the trial-balance export, written to the file this writer was made on.
  void ImprimeLineaArchivo(std::string_view texto);

  // `texto` right-aligned in `n` characters, with at most 80 blanks added.
  static std::string AlineaDerecha(std::string_view texto, int n);

  // The highest sheet a text or rectangle was written on; -1 before any.
  int UltimaHoja() const { return ultimaHoja_; }

 private:
  void Escribe(const std::string& linea, std::int16_t hoja);

  rt::TextFile& archivo_;
  int ultimaHoja_ = -1;
};

}  // namespace zev::printing
