#pragma once
// The descriptors of the portrait lists: a list is its query, its heading and its fields,
// laid out by ListaDetalle, 50 rows a sheet under the heading repeated.
#include <cstdint>
#include <span>
#include <string>

#include "platform/database/Value.h"

#include "printing/Cuentas.h"
#include "printing/Reporte.h"

namespace zev::printing::hoja5 {

// How a field's text is made from its column.
enum class Dato : std::uint8_t {
  Texto,      // as stored (a date dd/mm/yyyy)
  TipoDoc,    // the document type's short name
  Persona,    // a natural person's joined name, else the business name
  SiNo,       // "1" SI, "0" NO, else two blanks
  Juzgado,    // the court kind's name
  Pais,       // the country's name
  TipoSocio,  // the partner kind's short name
  Mascara,    // the amount or date with `mascara`
  Parametro,  // the code table `grupo`'s text of the code, `largo` characters from the first
};

struct Campo {
  int x;
  const char* columna;
  Dato dato;
  int ancho;
  bool derecha = false;          // right-aligned, else left
  int corte = 0;                 // at most these characters first; 0 all
  const char* mascara = nullptr;
  bool nadaSiNulo = false;       // a Null writes no command
  const char* grupo = nullptr;   // for Parametro
  std::int16_t largo = 0;
};

struct LineaLeyenda {
  const char* codigo;  // "": the line is the text alone
  const char* texto;
};

struct Lista {
  bool Temas::*bandera;
  Reporte::Consulta consulta;
  const char* tema;  // the topic whose key orders the rows
  void (*cabecera)(Reporte&, std::int16_t, std::int16_t, int, std::int16_t);
  std::uint8_t tipoOperacion;  // for CabeceraOperFin; 0 the others
  std::span<const Campo> campos;
  std::span<const LineaLeyenda> leyenda;
  // A box's annex: its heading names the box.
  void (*cabeceraCasilla)(Reporte&, std::int16_t, std::int16_t, int, std::int16_t, std::int16_t) = nullptr;
  std::int16_t casilla = 0;
};

// The list's rows from sheet `hoja` on; the last sheet it wrote.
std::int16_t ListaDetalle(Reporte& r, const Lista& lista, std::int16_t hoja);

// The columns of the topic's key after the declaration key, for an ORDER BY.
std::string OrdenClave(const char* tema);
// A date as dd/mm/yyyy; any other value as its text.
std::string TextoDe(const db::Value& v);

}  // namespace zev::printing::hoja5
