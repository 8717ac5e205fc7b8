#pragma once
// The printed declaration's tests: an installed family database, a declaration stored in it as
// the form stores one (registered, or a sent copy), and the lines a fresh report writes for it
// into a spool file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "printing/Reporte.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "shell/InstalledContext.h"
#include "support/Contribuyente.h"
#include "support/InstallerTesting.h"

namespace zev::printing::testing {

using Casillas = std::vector<std::pair<std::string, std::string>>;
using Lineas = std::vector<std::string>;

using ::zev::testing::kRucPrueba;
inline constexpr const char* kCorrel = "001";

// What the header of a stored declaration says of its payment.
struct Pago {
  db::Value banco = " ";
  db::Value cheque = " ";
};

class ReporteTest : public shell::testing::InstalledContextTest {
 protected:
  void SetUp() override {
    InstalledContextTest::SetUp();
    carpeta_ = installer::testing::FreshTempFolder("reporte");
    ctx.sPeriodoDecl = "2005";
    ctx.sFormularioDecl = "0917";
    Selecciona(kRucPrueba, false);
    ctx.sRazonDecl = "EMPRESA DE PRUEBA SAC";
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(carpeta_, ec);
    InstalledContextTest::TearDown();
  }

  // The declaration the print dialog chose.
  void Selecciona(const std::string& ruc, bool enviada, const std::string& correl = kCorrel) {
    ctx.sRucDecl = ruc;
    ctx.bImpHistorico = enviada;
    ctx.sCorrelDecl = enviada ? correl : "";
  }

  // A registered declaration: its header and its box rows.
  void Registrada(const Casillas& casillas, const Pago& pago = {}, const std::string& ruc = kRucPrueba) {
    ctx.dbDatos.Execute(
        "INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, bcolibrad, nrocheque, estado, cNumero)"
        " VALUES (6, ?, '2005', '0917', ?, ?, 0, '000000')",
        {ruc, pago.banco, pago.cheque});
    for (const auto& [casilla, valor] : casillas) Casilla(casilla, valor, ruc);
  }
  void Casilla(const std::string& casilla, const db::Value& valor, const std::string& ruc = kRucPrueba) {
    ctx.dbDatos.Execute(
        "INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, casilla, i_valor, cNumero)"
        " VALUES (6, ?, '2005', '0917', ?, ?, '000000')",
        {ruc, casilla, valor});
  }
  // A sent copy with its order number and control number.
  void Enviada(const Casillas& casillas, const db::Value& orden, const Pago& pago = {},
               const std::string& correl = kCorrel) {
    ctx.dbDatos.Execute(
        "INSERT INTO HCAB (tip_doc_d, doc_id_d, periodo, formulario, correl, bcolibrad, nrocheque, estado, norden,"
        " CONTROL, cNumero) VALUES (6, ?, '2005', '0917', ?, ?, ?, 0, ?, '123', '000000')",
        {kRucPrueba, correl, pago.banco, pago.cheque, orden});
    for (const auto& [casilla, valor] : casillas)
      ctx.dbDatos.Execute(
          "INSERT INTO HDET (tip_doc_d, doc_id_d, periodo, formulario, correl, casilla, i_valor, cNumero)"
          " VALUES (6, ?, '2005', '0917', ?, ?, ?, '000000')",
          {kRucPrueba, correl, casilla, valor});
  }

  // `n` rows of the declaration in the detail table `tabla` (a sent copy's `correl` in an
  // "H" table); the columns of `fijas` (named in capitals) take their value, every other column a value of its
  // type that differs from row to row.
  void Detalle(const std::string& tabla, int n, const std::map<std::string, db::Value>& fijas = {},
               const std::string& correl = kCorrel) {
    for (int i = 1; i <= n; ++i) {
      std::string nombres, marcas;
      db::Params valores;
      for (const auto& c : ctx.dbDatos.Columns(tabla)) {
        nombres += (nombres.empty() ? "" : ", ") + c.name;
        marcas += marcas.empty() ? "?" : ", ?";
        const std::string nombre = rt::UCase(c.name);
        const std::string numero = std::to_string(i);
        if (const auto fija = fijas.find(nombre); fija != fijas.end()) valores.push_back(fija->second);
        else if (nombre == "TIP_DOC_D") valores.emplace_back(6);
        else if (nombre == "DOC_ID_D") valores.emplace_back(kRucPrueba);
        else if (nombre == "PERIODO") valores.emplace_back("2005");
        else if (nombre == "FORMULARIO") valores.emplace_back("0917");
        else if (nombre == "CORREL") valores.emplace_back(correl);
        else if (c.type == db::ColumnType::Text)
          valores.emplace_back(numero.substr(numero.size() - std::min<std::size_t>(numero.size(), c.size)));
        else if (c.type == db::ColumnType::Memo) valores.emplace_back(numero);
        else if (c.type == db::ColumnType::Date) valores.emplace_back(rt::DateTime::Serial(2005, 1, 1 + i % 28));
        else valores.emplace_back(i);
      }
      ctx.dbDatos.Execute("INSERT INTO " + tabla + " (" + nombres + ") VALUES (" + marcas + ")", valores);
    }
  }

  // The lines of a fresh report whose boxes are loaded and that `escribe` then writes.
  Lineas Escribe(const std::function<void(Reporte&)>& escribe) {
    const std::string ruta = (carpeta_ / "00000001.PRN").string();
    {
      rt::TextFile spool(ruta, rt::TextFile::Mode::Output);
      Reporte reporte(ctx, spool);
      reporte.CargaCasillas();
      escribe(reporte);
      spool.Close();
    }
    return rt::ReadLines(ruta);
  }

  std::filesystem::path carpeta_;
};

// ---- reading the lines ----------------------------------------------------------------------

inline std::string Pos(int x, int y, std::string_view texto, bool negrita, int tamano, int hoja) {
  return "pPos|" + std::to_string(x) + "|" + std::to_string(y) + "|" + std::string(texto) + "|" +
         (negrita ? "True" : "False") + "|" + std::to_string(tamano) + "|" + std::to_string(hoja) + "|";
}
inline std::string Cuadro(int x1, int y1, int x2, int y2, int hoja) {
  return "pCuadro|" + std::to_string(x1) + "|" + std::to_string(y1) + "|" + std::to_string(x2) + "|" +
         std::to_string(y2) + "|" + std::to_string(hoja) + "|";
}

// A box row at rectangle top t: on the narrow grid of pages 1 and 2 and on the wide grid of
// pages 3 and 4.
inline Lineas FilaAngosta(int t, const std::string& casilla, const std::string& etiqueta, const std::string& valor,
                          int hoja) {
  return {Pos(300, t + 50, etiqueta, false, 8, hoja), Cuadro(150, t, 6000, t + 270, hoja),
          Pos(6050, t + 50, casilla, false, 8, hoja), Cuadro(6000, t, 6400, t + 270, hoja),
          Pos(6500, t + 50, valor, false, 8, hoja),   Cuadro(6400, t, 8500, t + 270, hoja)};
}
inline Lineas FilaAncha(int t, const std::string& casilla, const std::string& etiqueta, const std::string& valor,
                        int hoja) {
  return {Pos(300, t + 50, etiqueta, false, 8, hoja), Cuadro(150, t, 11000, t + 270, hoja),
          Pos(8550, t + 50, casilla, false, 8, hoja), Cuadro(8500, t, 8900, t + 270, hoja),
          Pos(9000, t + 50, valor, false, 8, hoja),   Cuadro(8900, t, 11000, t + 270, hoja)};
}

inline void Agrega(Lineas& a, const Lineas& b) { a.insert(a.end(), b.begin(), b.end()); }

// The lines of one kind ("pPos", "pCuadro").
inline std::size_t Cuenta(const Lineas& lineas, std::string_view clase) {
  return static_cast<std::size_t>(std::ranges::count_if(
      lineas, [&](const std::string& l) { return l.starts_with(std::string(clase) + "|"); }));
}

// Where `parte` stands in `lineas` as consecutive lines; none when it does not.
inline std::optional<std::size_t> Busca(const Lineas& lineas, const Lineas& parte) {
  const auto found = std::search(lineas.begin(), lineas.end(), parte.begin(), parte.end());
  if (parte.empty() || found == lineas.end()) return std::nullopt;
  return static_cast<std::size_t>(found - lineas.begin());
}

inline bool Tiene(const Lineas& lineas, const std::string& linea) {
  return std::ranges::find(lineas, linea) != lineas.end();
}

// The fields of a "pPos" or "pCuadro" line.
inline std::vector<std::string> Campos(const std::string& linea) {
  std::vector<std::string> campos;
  for (auto c : rt::Split(linea, '|')) campos.emplace_back(c);
  return campos;
}

// `t` right- and left-aligned in `n` characters, as the reports place a byte string.
inline std::string Derecha(const std::string& t, int n) {
  return std::string(n > int(t.size()) ? n - t.size() : 0, ' ') + t;
}
inline std::string Izquierda(const std::string& t, int n) { return (t + std::string(n, ' ')).substr(0, n); }

// The texts placed at (x, y) of sheet `hoja`.
inline Lineas TextosEn(const Lineas& lineas, int x, int y, int hoja) {
  Lineas textos;
  for (const auto& l : lineas) {
    const auto c = Campos(l);
    if (c[0] == "pPos" && c[1] == std::to_string(x) && c[2] == std::to_string(y) && c[6] == std::to_string(hoja))
      textos.push_back(c[3]);
  }
  return textos;
}

}  // namespace zev::printing::testing
