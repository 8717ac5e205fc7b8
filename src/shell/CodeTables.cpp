/*
 * Fills lists and reads single values from the Param table. Each Param row is a group (Numero), a
 * code (Argumento) and a fixed-width Funcion text cut by position with mid. LlenaLista builds
 * every list. BuscaCodigo selects an entry by cutting its code back out of the entry's text, so
 * the loaders and the searches must agree on where the code sits: at the start, or within the last
 * ten characters. Document types, locations, rates and value-item lists are all Param queries
 * whose group and offsets are fixed per function.
 */
#include "shell/CodeTables.h"

#include <functional>
#include <string>

#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::shell {
namespace {

constexpr int kAnchoNombreTipoDoc = 60;
constexpr int kLargoCodigoTipoDoc = 7;  // "01  -  "
constexpr int kAnchoDescripcion = 170;
constexpr int kAnchoCodigo = 15;
constexpr int kAnchoCodigoLike = 12;
// The optional blank entry is this many spaces.
constexpr long kEntradaVacia = 75;
constexpr long kBlancosSinDescripcion = 15;
constexpr const char* kCodigoOtros = "99";

// A column of the first row as stored; "" when there is no row.
std::string PrimerValor(const db::Snapshot& rows, std::string_view columna) {
  // Only the first row is read; an empty result gives "".
  return rows.Empty() ? std::string() : rows.First()[columna].Text();
}

// A description whose first 15 characters are blank is shown as none.
std::string Descripcion(const std::string& text) {
  // Only the first 15 characters are tested, so a text that starts with 15 blanks is dropped even
  // if later characters are not blank.
  return rt::Trim(rt::Left(text, kBlancosSinDescripcion)).empty() ? std::string() : text;
}

// The one list filler: the list emptied, the optional blank entry, then one entry per row
// in the statement's order.
void LlenaLista(forms::ListControl& lista, bool entradaVacia, const db::Snapshot& rows,
                const std::function<std::string(const db::Row&)>& entrada) {
  // Clearing first keeps a reload from appending a second copy of the entries.
  lista.Clear();
  // With the blank entry present, the rows start at index 1.
  if (entradaVacia) lista.AddItem(rt::Space(kEntradaVacia));
  for (const auto& row : rows) lista.AddItem(entrada(row));
}

// Chooses the entries in turn up to the first whose key (cut from its text) is the code.
void BuscaCodigo(forms::ListControl& lista, std::string_view codigo,
                 const std::function<std::string(const std::string&)>& clave) {
  // An empty list keeps its ListIndex as it was.
  if (lista.ListCount() == 0) return;
  const std::string buscado = rt::Trim(codigo);
  // Each entry is chosen as it is tried, so when no entry matches, the last one stays chosen.
  lista.SetListIndex(0);
  for (int i = 0; i < lista.ListCount(); ++i) {
    lista.SetListIndex(i);
    if (clave(lista.List(i)) == buscado) return;
  }
}

// The document types of a use, `nombre` being the part of the record that names them.
void CargaTiposDoc(Context& ctx, forms::ListControl& lista, std::int16_t contexto, bool entradaVacia,
                   std::string_view nombre, bool sinOtros = false) {
  // `contexto` is the 1-based position in Funcion whose character must be '1' for the type to
  // belong to this use. Codes come back as two digits ("1" as "01"), and the rows are ordered by
  // Funcion's characters 56 to 57. `sinOtros` also excludes code "99".
  const std::string sql = std::string(" SELECT format(trim(Par1.Argumento),'00') as Codigo,") + std::string(nombre) +
                          " as TipoDoc, mid(Par1.Funcion,46,2) as LenDoc , mid(Par1.Funcion,128,1) as TipoDato, "
                          "mid(Par1.Funcion,130,1) as TipoLongitud FROM Param as Par1 "
                          " WHERE Par1.Numero = '044' and mid(Funcion,?,1)='1' " +
                          std::string(sinOtros ? " and format(trim(Par1.Argumento),'00') <> ? " : "") +
                          " Order By mid(Funcion,56,2)";
  // The parameters follow the placeholders' order: the use's position first, then the excluded
  // code when `sinOtros` is set.
  db::Params params{static_cast<int>(contexto)};
  if (sinOtros) params.emplace_back(kCodigoOtros);
  const auto& util = ctx.Util();
  LlenaLista(lista, entradaVacia, ctx.dbDatos.Query(sql, params), [&](const db::Row& row) {
    // Entry layout: the code, "  -  ", the description aligned in 60, then LenDoc, TipoDato and
    // TipoLongitud, each separated by a blank.
    return row["Codigo"].Text() + "  -  " +
           util.AlineaIzquierda(Descripcion(row["TipoDoc"].Text()), kAnchoNombreTipoDoc) +
           rt::Trim(row["LenDoc"].Text()) + " " + rt::Trim(row["TipoDato"].Text()) + " " +
           rt::Trim(row["TipoLongitud"].Text());
  });
  // The length and data kinds after the description are for the program, not the user.
  lista.SetShownLength(kLargoCodigoTipoDoc + kAnchoNombreTipoDoc);
}

// A code-first entry: the code left-aligned in `ancho`, five blanks, the description.
std::string EntradaCodigo(const family::ZEVUtil& util, const std::string& codigo, int ancho,
                          const std::string& descripcion) {
  return util.AlineaIzquierda(codigo, ancho) + rt::Space(5) + Descripcion(descripcion);
}

// The engine's Like pattern ("*" any text, "?" one character) as SQL's, other signs literal.
std::string PatronSql(std::string_view patron) {
  std::string sql;
  for (const char c : patron) {
    // "A*_1" becomes "A%\_1": the wildcards are translated, and SQL's own wildcards and the escape
    // sign are escaped for the queries' ESCAPE '\'.
    if (c == '*') sql += '%';
    else if (c == '?') sql += '_';
    else if (c == '%' || c == '_' || c == '\\') sql += std::string("\\") + c;
    else sql += c;
  }
  return sql;
}

// The code's value written back as text, so "03" gives "3".
std::string NumeroDe(std::string_view codigo) { return rt::CStr(rt::Val(codigo)); }

// One value item per row of `rows` (columns funcion and argumento).
std::vector<forms::ValueItem> ValoresDe(const db::Snapshot& rows, long inicio, long longitud, bool valorNumerico) {
  std::vector<forms::ValueItem> items;
  items.reserve(rows.size());
  for (const auto& row : rows) {
    const std::string argumento = row["argumento"].Text();
    // With `valorNumerico`, codes are stored by value ("03" as "3"). The display is the Funcion
    // slice, blanked by Descripcion when its first 15 characters are blank.
    items.push_back({.value = valorNumerico ? NumeroDe(argumento) : argumento,
                     .display = Descripcion(rt::Mid(row["funcion"].Text(), inicio, longitud))});
  }
  return items;
}

// The name of a location from its group, code and field width.
std::string NombreUbicacion(Context& ctx, std::string_view sql, std::string_view clave, long ancho) {
  const auto rows = ctx.dbDatos.Query(sql, {clave});
  // The first `ancho` characters of Funcion, trimmed; no row gives "".
  return rows.Empty() ? std::string() : rt::Trim(rt::Mid(rows.First()["Funcion"].Text(), 1, ancho));
}

}  // namespace

namespace ModFuncionesGenerales {

std::string DescTipoDoc(Context& ctx, std::string_view codigo, std::uint8_t cual) {
  // `cual` 1 reads the 30-character name from position 1. Any other value reads the 11 characters
  // from position 32, the same slice CargaComboTipoDocAbrev lists.
  const char* sql = cual == 1
                        ? " Select mid(Param.Funcion,1,30) as DescDoc From Param Where Numero='044' AND Argumento=?"
                        : " Select mid(Param.Funcion,32,11) as DescDoc From Param Where Numero='044' AND Argumento=?";
  // The code is trimmed before it is matched.
  return PrimerValor(ctx.dbDatos.Query(sql, {rt::Trim(codigo)}), "DescDoc");
}

bool ExisteTipoDoc(Context& ctx, std::string_view codigo, std::int16_t contexto) {
  // Each call builds a new TiposDocumento and asks it.
  return TiposDocumento().Existe(ctx, codigo, contexto);
}

bool ExisteParam(Context& ctx, std::string_view grupo, std::string_view codigo) {
  // Any matching row means the code exists; only the code is trimmed, not the group.
  return !ctx.dbDatos.Query(" Select Argumento From Param  Where Numero=? AND Argumento = ?", {grupo, rt::Trim(codigo)})
              .Empty();
}

std::string UitVigente(Context& ctx, std::string_view anno) { return family::UitVigente(ctx.dbDatos, anno); }

// A year's own rates take effect only once it has closed, so within it the last earlier rate
// holds; a table with no earlier rate gives its latest.
rt::Currency TasaRetencionVigente(Context& ctx, std::string_view anno) {
  // The rows of group '916' whose first four Argumento characters do not exceed `anno`, in the
  // order of their 8-character key Per.
  const auto filas = ctx.dbDatos.Query(
      "SELECT zev_left(Argumento, 8) AS Per, mid(Funcion, 2, 6) AS Tasa FROM PARAM WHERE Numero = '916'"
      " AND zev_left(Argumento, 4) <= ? ORDER BY zev_left(Argumento, 8)",
      {anno});
  // With no rows, the default Currency is returned.
  if (filas.Empty()) return {};
  // Text comparison: a Per key that starts with the year itself is longer than the year, so it
  // compares greater. This is how the year's own rates are set apart from the earlier ones.
  const auto anterior = [&](const db::Row& fila) { return rt::Trim(fila["Per"].Text()) <= anno; };
  const auto tasa = [](const db::Row& fila) { return rt::Currency::FromVal(rt::Trim(fila["Tasa"].Text())); };
  // Earlier rows come first. The rate just before the first row of the year itself wins. If every
  // row is earlier, the loop ends and the last row is used; if the first row already belongs to
  // the year, the last row is used as well.
  if (anterior(filas[0]))
    for (std::size_t i = 1; i < filas.size(); ++i)
      if (!anterior(filas[i])) return tasa(filas[i - 1]);
  return tasa(filas[filas.size() - 1]);
}

std::string LeeParam(Context& ctx, std::string_view grupo, std::string_view codigo, std::int16_t longitud,
                     std::int16_t inicio) {
  const auto rows = ctx.dbDatos.Query(
      " Select Argumento,mid(Funcion,?,?) as Func From Param  Where Numero = ? and Argumento =?",
      {static_cast<int>(inicio), static_cast<int>(longitud), grupo, codigo});
  // The code is matched as given, without trimming.
  std::string valor = PrimerValor(rows, "Func");
  // In group '044', a value that trims to "OTROS" is returned as "".
  if (grupo == "044" && rt::Trim(valor) == "OTROS") return {};
  return valor;
}

void CargaComboParam(Context& ctx, forms::ListControl& lista, std::string_view grupo, std::string_view condicion,
                     std::int16_t longitud, std::int16_t inicio, bool descripcionPrimero, bool entradaVacia,
                     std::uint8_t columnaOrden, const db::Params& parametros) {
  // `condicion` follows "Numero = ?" verbatim, so it must start with its own "and". Its
  // placeholders are filled from `parametros` after the three fixed ones. `columnaOrden` is a
  // position in the select list: 1 is Argumento, 2 is Func.
  const std::string sql = " Select Argumento,mid(Funcion,?,?) as Func From Param  Where Numero = ? " +
                          std::string(condicion) + " Order By " + std::to_string(columnaOrden);
  db::Params params{static_cast<int>(inicio), static_cast<int>(longitud), grupo};
  params.insert(params.end(), parametros.begin(), parametros.end());
  const auto& util = ctx.Util();
  LlenaLista(lista, entradaVacia, ctx.dbDatos.Query(sql, params), [&](const db::Row& row) {
    const std::string codigo = row["Argumento"].Text();
    // A code-first entry is what BuscaCodigoInicio reads back from the start.
    if (!descripcionPrimero) return EntradaCodigo(util, codigo, kAnchoCodigo, row["Func"].Text());
    // With the description aligned in 170 characters, the code ends the entry, where
    // BuscaCodigoFinal looks within the last ten characters.
    return util.AlineaIzquierda(Descripcion(row["Func"].Text()), kAnchoDescripcion) + codigo;
  });
  // Read from its last characters, the code follows the description out of sight.
  if (descripcionPrimero) lista.SetShownLength(kAnchoDescripcion);
}

void CargaComboParamLike(Context& ctx, forms::ListControl& lista, std::string_view grupo, std::string_view patron,
                         std::int16_t longitud, std::int16_t inicio, bool entradaVacia, std::uint8_t columnaOrden,
                         std::string_view condicion, const db::Params& parametros) {
  const std::string sql = " Select Argumento,mid(Funcion,?,?) as Func From Param  Where Numero = ? and Argumento "
                          "Like ? ESCAPE '\\' " +
                          std::string(condicion) + " Order By " + std::to_string(columnaOrden);
  // The placeholders in order: start, length, group, translated pattern, then the caller's
  // parameters for `condicion`.
  db::Params params{static_cast<int>(inicio), static_cast<int>(longitud), grupo, PatronSql(patron)};
  params.insert(params.end(), parametros.begin(), parametros.end());
  const auto& util = ctx.Util();
  LlenaLista(lista, entradaVacia, ctx.dbDatos.Query(sql, params), [&](const db::Row& row) {
    return EntradaCodigo(util, row["Argumento"].Text(), kAnchoCodigoLike, row["Func"].Text());
  });
}

void CargaComboParamFilas(Context& ctx, forms::ListControl& lista, std::string_view grupo, std::string_view patron,
                          bool entradaVacia, const std::function<std::string(const db::Row&)>& entrada) {
  // The whole Funcion is fetched, so the caller's `entrada` cuts whatever it needs from each row.
  const auto filas = ctx.dbDatos.Query(
      " Select Argumento,Funcion From Param  Where Numero = ? and Argumento Like ? ESCAPE '\\' Order By 1",
      {grupo, PatronSql(patron)});
  LlenaLista(lista, entradaVacia, filas, entrada);
}

void CargaComboTipoDoc(Context& ctx, forms::ListControl& lista, std::int16_t contexto, bool entradaVacia,
                       bool sinOtros) {
  CargaTiposDoc(ctx, lista, contexto, entradaVacia, "mid(Par1.Funcion,1,30)", sinOtros);
}

void BuscaCodigoInicio(Context&, forms::ListControl& lista, std::string_view codigo, std::int16_t n) {
  // The entry's first n characters, trimmed: n 2 on "01  -  ..." gives "01".
  BuscaCodigo(lista, codigo, [n](const std::string& item) { return rt::Trim(rt::Left(item, n)); });
}

void BuscaCodigoFinal(Context&, forms::ListControl& lista, std::string_view codigo, std::int16_t n) {
  // The entry's last ten characters, trimmed, then their first n: an entry ending in blanks and
  // "A123", with n 4, gives "A123".
  BuscaCodigo(lista, codigo, [n](const std::string& item) { return rt::Left(rt::Trim(rt::Right(item, 10)), n); });
}

bool ValidaNumeroDoc(Context& ctx, std::string_view tipo, std::string_view numero) {
  return TiposDocumento().NumeroValido(ctx, tipo, numero);
}

bool TiposDocumento::Existe(Context& ctx, std::string_view codigo, std::int16_t contexto) {
  // Both checks pass the data database to the member tipos_.
  return tipos_.Existe(ctx.dbDatos, codigo, contexto);
}

bool TiposDocumento::NumeroValido(Context& ctx, std::string_view tipo, std::string_view numero) {
  return tipos_.NumeroValido(ctx.dbDatos, tipo, numero);
}

std::vector<forms::ValueItem> CargaValoresTipoDoc(Context& ctx) {
  // "-" (no document) and "0" (other documents) share the value 0: the digits come first,
  // so a stored 0 reads as the other documents' name.
  const auto rows = ctx.dbDatos.Query(
      "Select funcion,argumento From param Where numero='044' Order by val(argumento), argumento DESC");
  // The short name (11 characters from position 32) is shown, keyed by each code's value.
  return ValoresDe(rows, 32, 11, true);
}

std::vector<forms::ValueItem> CargaValoresTipoDoc(Context& ctx, std::int16_t contexto, std::int16_t longitud) {
  const auto rows = ctx.dbDatos.Query(
      "Select funcion,argumento From param Where numero='044' and mid(funcion,?,1)='1' Order by val(argumento)",
      {static_cast<int>(contexto)});
  auto items = ValoresDe(rows, 32, longitud, true);
  // These displays are trimmed, which the other value loaders do not do.
  for (auto& item : items) item.display = rt::Trim(item.display);
  return items;
}

std::vector<forms::ValueItem> CargaValoresParam(Context& ctx, std::string_view grupo, std::int16_t inicio,
                                                std::int16_t longitud, bool valorNumerico) {
  // Rows are ordered by the code's value, so "10" follows "9".
  const auto rows =
      ctx.dbDatos.Query("Select funcion,argumento From param Where numero=? Order by val(argumento)", {grupo});
  return ValoresDe(rows, inicio, longitud, valorNumerico);
}

}  // namespace ModFuncionesGenerales

namespace ModGen00 {

std::string NombreDepartamento(Context& ctx, std::string_view ubigeo) {
  // The department is looked up by the first 2 characters of `ubigeo` and read in 25 characters.
  // The province uses the first 4 and the district the whole text, each read in 30.
  return NombreUbicacion(ctx, "SELECT * FROM PARAM WHERE Numero='030' AND Argumento=?", rt::Left(ubigeo, 2), 25);
}

std::string NombreProvincia(Context& ctx, std::string_view ubigeo) {
  return NombreUbicacion(ctx, "SELECT * FROM PARAM WHERE Numero='031' AND Argumento=?", rt::Left(ubigeo, 4), 30);
}

std::string NombreDistrito(Context& ctx, std::string_view ubigeo) {
  return NombreUbicacion(ctx, "SELECT * FROM PARAM WHERE Numero='001' AND Argumento=?", ubigeo, 30);
}

void CargaComboTipoDocAbrev(Context& ctx, forms::ListControl& lista, std::int16_t contexto, bool entradaVacia) {
  // Lists the same abbreviated slice that DescTipoDoc reads when `cual` is not 1, without the
  // option to leave out "99".
  CargaTiposDoc(ctx, lista, contexto, entradaVacia, "mid(Par1.Funcion,32,11)");
}

}  // namespace ModGen00

}  // namespace zev::shell
