#pragma once
// One run of the declaration report. It holds what every builder of the report shares: the
// writer on the spool file the report job opened, the stored box values of the selected
// declaration (loaded once, before page 1), the payment data and the sheet counter. The form
// pages 1 to 4, the detail-list headers and the landscape list are built here; page 5, its
// lists and the annex worksheets take the same object. Each report makes a new one, so
// nothing of an earlier report can show in a later one.
//
// The declaration is the one the print dialog put into the context: sRucDecl, sRazonDecl,
// sControlDecl, sCorrelDecl, bImpHistorico, sPeriodoDecl and sFormularioDecl. Builders write
// their own texts with ImprimePos and every value with ImprimeValor.
//
// Only the layout as a whole (ImprimeDeclaracion) handles an error: a failing query, a failing
// write or a position past the 16-bit range (error 6) ends it there.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/database/Database.h"
#include "platform/family/ClaveDeclaracion.h"
#include "printing/ImpRep.h"
#include "runtime/Currency.h"
#include "runtime/TextFile.h"
#include "shell/Context.h"

namespace zev::printing {

namespace hojas {
struct Bloque;
struct Elemento;
struct Valor;
}  // namespace hojas
namespace cabeceras {
struct Cabecera;
}  // namespace cabeceras
namespace recuadros {
struct Hoja;
struct Linea;
}  // namespace recuadros
namespace hoja5 {
struct Campo;
struct Lista;
}  // namespace hoja5
namespace hojastrabajo {
struct Marca;
struct Seccion;
struct Columna;
struct Grilla;
struct HojaActivos;
}  // namespace hojastrabajo

class Reporte {
 public:
  static constexpr int kUltimaCasilla = 899;  // the print box array's last entry
  static constexpr int kDonatarios = 5;

  // Which detail topics have rows: the lists after page 5 print only theirs.
  struct Temas {
    bool bExisteReduit = false;
    bool bExistePerExtra = false;
    bool bExisteSocios = false;
    bool bExisteMermas = false;
    bool bExisteDesmedros = false;
    bool bExisteRegalias = false;
    bool bExisteOperFin1 = false;
    bool bExisteOperFin2 = false;
    bool bExisteAlquiler = false;
    bool bExisteReorg = false;
    bool bExisteVehic = false;
  };

  // The declaration's rows of a stored table (of its sent copy for a sent declaration), all
  // of them or those of one condition.
  struct Consulta {
    const char* tabla;
    const char* condicion = nullptr;  // with one bound value; none: every row
    db::Value valor = {};
  };

  Reporte(shell::Context& ctx, rt::TextFile& archivo);

  // ---- the report job ---------------------------------------------------------------------

  // Counts the rows of the detail topics, sets their flags and the page total, then lays out
  // the report. An error of the counts reaches the caller.
  void CuentaAnexos();
  // The counts alone: the flags and the page total.
  void CuentaTemas();
  // Lays out the report: the box values, the pages and, with annexes (ctx.impresion.bConAnexos),
  // the worksheets. An error here is shown to the user and ends the layout; what was written
  // stays in the file.
  void ImprimeDeclaracion();
  // The pages of the counterpart detail of box `casilla`, 50 rows a page; 0 without rows.
  int HojasDetalleCasilla(int casilla);
  // Rows of the hydrocarbon and mining annexes and of the reorganised companies.
  long CuentaHidrocarburos();
  long CuentaMineria();
  long CuentaReorganizacion();

  const Temas& Existe() const { return temas_; }
  // The page total counted before the layout.
  long iHojasReporte() const { return iHojasReporte_; }
  // The pages the file holds so far: its last sheet + 1, at least 1.
  std::int16_t HojasEscritas() const;

  // ---- the box values -------------------------------------------------------------------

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
  // The last sheet written by the pages after page 4.
  std::int16_t iHoja() const { return iHoja_; }
  void SetHoja(std::int16_t hoja) { iHoja_ = hoja; }

  // ---- the form pages, on sheets 0 to 3 ---------------------------------------------------

  void pHoja1();
  void pHoja2();
  void pHoja3();
  void pHoja4();
  // Page 5 on sheet 4, then the non-domiciled expenses and the detail lists that have rows;
  // iHoja is left on the last sheet written.
  void pHoja5();

  // ---- the annex worksheets ---------------------------------------------------------------

  // The additions, deductions and loss compensation on three sheets, the first being the one
  // the layout has just started (iHoja); iHoja is left on the third.
  void ReporteAnexos1();
  // The worksheet of box "317", "328" or "128" on a sheet of its own after iHoja, which is left
  // on it; any other box writes nothing. The flag is the caller's and changes nothing.
  void ReporteAnexos(std::string_view casilla, bool conSaldos = false);

  // ---- the headers of the detail lists ------------------------------------------------------
  // Each writes its title a line above box top `y1`, its block of two lines from `y1` down
  // and its captions from text line `y`, all in size `tamano` on sheet `hoja`.

  void CabeceraDistribUtil(std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
  void CabeceraPerdExtraord(std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
  void CabeceraSocios(std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
  void CabeceraMermas(std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
  void CabeceraDesmedros(std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
  void CabeceraRegalias(std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
  // Kind 1: the operations administered for the taxpayer; any other: those it administers.
  void CabeceraOperFin(std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja, std::uint8_t tipo);
  void CabeceraAlquileres(std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
  void CabeceraReorganizacion(std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja);
  // The counterpart detail of a balance-sheet box.
  void CabeceraAnexoCasEF(std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja, std::int16_t casilla);
  // The breakdown of box 136 or 125 (credits), 123 (foreign tax) or any other (150).
  void CabeceraAnexoDetalle(std::int16_t y1, std::int16_t y, int tamano, std::int16_t hoja, std::int16_t casilla);

  // ---- the annexes of boxes and registers ---------------------------------------------------
  // Each starts on the sheet after iHoja and leaves iHoja on its last sheet.

  // The counterparts of a balance-sheet box, 50 a sheet.
  void ReporteAnexosCasEF(std::int16_t casilla);
  // The items of box 150, 123, 136 or 125, 50 a sheet; another box reads box 150's table.
  void ReporteAnexosDetalle(std::int16_t casilla);
  // One sheet for each hydrocarbons block, one for each mining concession.
  void ReporteHidrocarburos();
  void ReporteMineria();
  // Those of the annexes above that have rows, in their order.
  void AnexosDetalle();

  // ---- the landscape list ---------------------------------------------------------------------

  // The declaration's rows of `tabla` on landscape pages of 23 rows from sheet `hoja` on,
  // under `titulo`; iHoja is left on the last sheet. Only the vehicle register "F917VEHIC" is
  // known: another table writes nothing.
  void ImprimeListaHorizontal(std::string_view tabla, std::string_view titulo, std::int16_t hoja);
  void CabeceraListaHorizontal(std::int16_t hoja, std::int16_t y, std::string_view tabla, int tamano);
  void ImprimeFilaHorizontal(std::int16_t hoja, std::int16_t y, const db::Row& fila, std::string_view tabla,
                             int tamano);
  // A vehicle category with its range ("A3 : 1501 a 2000 cc"); "" for an unknown one.
  static std::string DescCategoria(std::string_view codigo);
  // The short name of a document type enabled for these lists; "OTROS" for "0" and
  // "CONSOLIDADO" for "99" whatever the table holds; "" when not found.
  std::string DescTipoDoc(std::string_view codigo);

 private:
  // What a part of a page is moved by: its texts and its rectangles.
  struct Desplazamiento {
    int texto = 0;
    int cuadro = 0;
  };

  // A position on the page; error 6 past the 16-bit range.
  static std::int16_t Pos(int v);
  family::ClaveDeclaracion Clave() const;
  std::string Alinea(std::string_view texto, int ancho) const;
  // The amount text of a box: grouped, a negative one in parentheses, right-aligned so
  // that the last digits of all amounts stand in one column.
  std::string Monto(int casilla) const;
  // The same for a stored amount text; an empty one prints blank.
  std::string Monto(const std::string& valor) const;
  // The text a page prints for a value; none when nothing is to be printed.
  std::optional<std::string> Texto(const hojas::Valor& valor);
  std::string Ubigeo(const std::string& codigo);
  // The code table is read once per report: thousands of list rows ask the same few codes.
  // LeeParam's text, trimmed.
  const std::string& Param(std::string_view grupo, const std::string& codigo, std::int16_t longitud,
                           std::int16_t inicio);
  // The document types enabled for the lists: their code as "00" and their short name.
  const std::vector<std::pair<std::string, std::string>>& TiposDocListas();
  std::string Fecha(const std::string& ymd) const;

  void pHoja1_1(std::int16_t texto, std::int16_t cuadro);
  void Dibuja(const hojas::Bloque& bloque);
  void Dibuja(const hojas::Bloque& bloque, Desplazamiento d);
  void Dibuja(const hojas::Bloque& bloque, const hojas::Elemento& e, Desplazamiento d);
  void Dato(int x, int y, const hojas::Valor& valor, int tamano, bool negrita, std::int16_t hoja);

  void Cabecera(const cabeceras::Cabecera& c, std::string_view titulo, std::int16_t y1, std::int16_t y, int tamano,
                std::int16_t hoja);

  long Filas(const Consulta& consulta);

  // The parts of pHoja5; each returns the last sheet it wrote.
  void Pagina5();
  std::int16_t NoDomiciliados();
  std::int16_t ListaDetalle(const hoja5::Lista& lista, std::int16_t hoja);
  std::optional<std::string> TextoCampo(const hoja5::Campo& campo, const db::Row& fila);
  // A box's portrait list with its rows of that box.
  void Anexo(const hoja5::Lista& descriptor, std::int16_t casilla);
  // One boxed-lines sheet per row of `tabla`, under `titulo`.
  void HojasRecuadradas(const recuadros::Hoja& hoja);
  // A boxed line's value text; none when nothing is written.
  std::optional<std::string> TextoLinea(const recuadros::Linea& linea, const db::Row& fila) const;
  // The report's first page, the orientation and the worksheets of a report with annexes.
  void Anexos();

  // The parts of the annex worksheets.
  void Marcas(std::span<const hojastrabajo::Marca> marcas, std::int16_t hoja, int dy = 0);
  std::int16_t NuevaHoja();
  void CabeceraSeccion(const char* titulo, int arriba, std::int16_t hoja);
  void FilaItem(const std::array<const char*, 4>& lineas, int arriba, int alto, const std::string& monto,
                std::int16_t hoja);
  // A box's item amount, grouped; "" without a row.
  std::string TextoItem(int casilla) const;
  // The whole amounts of a range of boxes added up, grouped.
  std::string SumaTexto(const hojastrabajo::Seccion& seccion) const;
  void Compensacion();
  void FilaCompensacion(const char* etiqueta, int y, const std::string& saldo, const std::string& compensacion,
                        std::int16_t hoja);
  // Every class's column texts, the first grid's columns before the second's.
  std::vector<std::vector<std::string>> VistasActivos(const hojastrabajo::HojaActivos& h);
  void HojaMovimientos(const hojastrabajo::HojaActivos& h);
  // A grid's header, class captions and rows; its columns start at `primeraColumna` of `vistas`.
  void GrillaMovimientos(const hojastrabajo::Grilla& grilla, const std::vector<std::vector<std::string>>& vistas,
                         std::size_t primeraColumna, std::int16_t hoja);
  void CeldaActivo(const hojastrabajo::Columna& columna, const std::string& vista, int y, std::int16_t hoja);
  // The schedule's row of month `mes` of `anio` and kind `tipo`; none without one.
  std::optional<db::Row> FilaActa(const std::string& anio, int mes, const char* tipo);
  void Hoja128();
  // Payment month `i` (1 to 16) and its frames; its total.
  rt::Currency FilaPago(int i, std::int16_t hoja);
  void Retenciones(std::int16_t hoja);
  void SaldosAnteriores(std::int16_t hoja);

  shell::Context& ctx_;
  ImpRep rep_;
  Temas temas_;
  long iHojasReporte_ = 0;
  std::array<std::string, kUltimaCasilla + 1> aCasilla_;
  std::array<std::string, kDonatarios + 1> sNombreDonac_;
  std::string sNumOrden_, sCodBanco_, sNumCheque_;
  std::int16_t iHoja_ = 0;
  std::map<std::tuple<std::string, std::string, std::int16_t, std::int16_t>, std::string> param_;
  std::optional<std::vector<std::pair<std::string, std::string>>> tiposDoc_;
};

}  // namespace zev::printing
