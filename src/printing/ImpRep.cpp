/*
 * Writes report output to a file. Texts and frames become markup lines built by the markup
 * helpers, while page breaks and setting lines go through as given. The highest sheet number
 * written is kept in ultimaHoja_.
 */
#include "printing/ImpRep.h"

#include <algorithm>

#include "platform/printer/Markup.h"

namespace zev::printing {

namespace markup = printer::markup;

void ImpRep::ImprimeLinea(std::string_view texto) { archivo_.Print(texto); }

void ImpRep::ImprimePos(std::int16_t x, std::int16_t y, std::string_view texto, bool negrita, int tamano,
                        std::int16_t hoja) {
  // Page breaks and settings are printed raw rather than wrapped as text, and they do not raise
  // ultimaHoja_.
  if (texto == markup::kPageBreak || markup::IsSettingOrSwitch(texto)) {
    archivo_.Print(texto);
    return;
  }
  ImprimeValor(x, y, texto, negrita, tamano, hoja);
}

void ImpRep::ImprimeValor(std::int16_t x, std::int16_t y, std::string_view texto, bool negrita, int tamano,
                          std::int16_t hoja) {
  Escribe(markup::TextLine(x, y, texto, negrita, tamano, hoja), hoja);
}

void ImpRep::ImprimeCuadro(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::int16_t hoja) {
  Escribe(markup::BoxLine(x1, y1, x2, y2, hoja), hoja);
}

void ImpRep::Escribe(const std::string& linea, std::int16_t hoja) {
  archivo_.Print(linea);
  // Keeps the highest sheet seen, so writing an earlier sheet after a later one leaves it
  // unchanged.
  ultimaHoja_ = std::max<int>(ultimaHoja_, hoja);
}

void ImpRep::ImprimeLineaArchivo(std::string_view texto) { archivo_.Print(texto); }

std::string ImpRep::AlineaDerecha(std::string_view texto, int n) { return markup::RightAlign(texto, n); }

}  // namespace zev::printing
