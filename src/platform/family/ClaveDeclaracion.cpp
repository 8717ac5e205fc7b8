/*
 * Builds the SQL pieces for one declaration's key: condition texts with placeholders, the values
 * to bind in the same order, and the column list that fills new rows. A key is a sent one when it
 * holds a correlative, which adds CORREL to the key and the H prefix to the table. The document
 * type is written into every condition as a number, so Valores never carries it; only
 * ValoresColumnas does.
 */
#include "platform/family/ClaveDeclaracion.h"

#include <utility>

namespace zev::family {

namespace {

// "A." for the columns of the table aliased A; nothing without an alias.
std::string Prefijo(std::string_view alias) { return alias.empty() ? std::string() : std::string(alias) + "."; }

// The type is our own number, never the user's text: it is written into the statement.
std::string EsTipo(std::string_view alias, std::int16_t tipoDoc) {
  // tipoDoc is an int16, so to_string yields only digits and perhaps a minus sign.
  return Prefijo(alias) + "TIP_DOC_D=" + std::to_string(tipoDoc);
}

}  // namespace

ClaveDeclaracion::ClaveDeclaracion(std::string ruc, std::string periodo, std::string formulario,
                                   std::optional<std::string> correl, std::int16_t tipoDoc)
    : tipoDoc_(tipoDoc),
      ruc_(std::move(ruc)), periodo_(std::move(periodo)), formulario_(std::move(formulario)), correl_(std::move(correl)) {}

ClaveDeclaracion ClaveDeclaracion::Registrada(std::string ruc, std::string periodo, std::string formulario) {
  // No correlative makes this a registered key, and the document type takes its default of 6.
  return {std::move(ruc), std::move(periodo), std::move(formulario), std::nullopt};
}

ClaveDeclaracion ClaveDeclaracion::Registrada(std::int16_t tipoDoc, std::string documento, std::string periodo,
                                              std::string formulario) {
  // The document is stored as ruc_, so every condition compares it to DOC_ID_D.
  return {std::move(documento), std::move(periodo), std::move(formulario), std::nullopt, tipoDoc};
}

ClaveDeclaracion ClaveDeclaracion::Enviada(std::string ruc, std::string periodo, std::string formulario,
                                           std::string correl) {
  return {std::move(ruc), std::move(periodo), std::move(formulario), std::move(correl)};
}

ClaveDeclaracion ClaveDeclaracion::De(std::string ruc, std::string periodo, std::string formulario, bool historico,
                                      std::string correl) {
  // correl is used only when historico is set.
  if (historico) return Enviada(std::move(ruc), std::move(periodo), std::move(formulario), std::move(correl));
  return Registrada(std::move(ruc), std::move(periodo), std::move(formulario));
}

std::string ClaveDeclaracion::Tabla(std::string_view registrada) const { return TablaDe(registrada, EsEnviada()); }

std::string ClaveDeclaracion::Condicion(std::string_view alias) const {
  const std::string a = Prefijo(alias);
  // With alias "A" and type 6: "A.TIP_DOC_D=6 AND A.DOC_ID_D=? AND A.PERIODO=? AND
  // A.FORMULARIO=?"; the placeholders follow Valores' order.
  std::string condicion =
      EsTipo(alias, tipoDoc_) + " AND " + a + "DOC_ID_D=? AND " + a + "PERIODO=? AND " + a + "FORMULARIO=?";
  if (EsEnviada()) condicion += " AND " + a + kColumnaCorrel + "=?";
  return condicion;
}

db::Params ClaveDeclaracion::Valores() const {
  db::Params valores{ruc_, periodo_, formulario_};
  // correl_ is set only for a sent key, so there are three or four values, as Condicion has three
  // or four placeholders.
  if (correl_) valores.emplace_back(*correl_);
  return valores;
}

std::vector<std::string_view> ClaveDeclaracion::Columnas() const {
  std::vector<std::string_view> columnas{"TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO"};
  if (EsEnviada()) columnas.emplace_back(kColumnaCorrel);
  return columnas;
}

db::Params ClaveDeclaracion::ValoresColumnas() const {
  // The type leads, then Valores, pairing one to one with Columnas.
  db::Params valores{static_cast<int>(tipoDoc_)};
  for (auto& v : Valores()) valores.push_back(std::move(v));
  return valores;
}

void ClaveDeclaracion::LlenaClave(db::Row& fila) const {
  const auto columnas = Columnas();
  auto valores = ValoresColumnas();
  // Columnas and ValoresColumnas have the same length and order, so index i pairs each column with
  // its value.
  for (std::size_t i = 0; i < columnas.size(); ++i) fila[columnas[i]] = std::move(valores[i]);
}

std::string ClaveDeclaracion::CondicionEscrita() const {
  // The values are written in quoted rather than bound; the mixed case and the double space before
  // PERIODO are part of the text.
  std::string condicion = "Tip_doc_d=" + std::to_string(tipoDoc_) + " AND Doc_id_d='" + ruc_ + "'  AND PERIODO='" +
                          periodo_ + "' AND Formulario='" + formulario_ + "'";
  if (correl_) condicion += " AND " + std::string(kColumnaCorrel) + "='" + *correl_ + "'";
  return condicion;
}

// Only the document is bound, so the one value to pass is Ruc().
std::string ClaveDeclaracion::CondicionContribuyente() const { return EsTipo({}, tipoDoc_) + " AND DOC_ID_D=?"; }

ClaveDeclaracion ClaveDeclaracion::ConRuc(std::string ruc) const {
  // The document type and correlative carry over unchanged.
  return {std::move(ruc), periodo_, formulario_, correl_, tipoDoc_};
}

std::string ClaveDeclaracion::TablaDe(std::string_view registrada, bool enviada) {
  // TablaDe("CAB", true) gives "HCAB"; with false the name stays as given.
  return (enviada ? "H" : "") + std::string(registrada);
}

std::string ClaveDeclaracion::CondicionDelPeriodo(std::string_view alias, std::string_view contribuyentes) {
  const std::string a = Prefijo(alias);
  // With "A" and "C": "A.DOC_ID_D=C.DOC_ID_D AND A.TIP_DOC_D=6 AND C.TIP_DOC_D=6 AND A.PERIODO=?
  // AND A.FORMULARIO=?", leaving two placeholders.
  return a + "DOC_ID_D=" + Prefijo(contribuyentes) + "DOC_ID_D AND " + EsTipo(alias, kTipoDocRuc) + " AND " +
         EsTipo(contribuyentes, kTipoDocRuc) + " AND " + a + "PERIODO=? AND " + a + "FORMULARIO=?";
}

db::Params ClaveDeclaracion::ValoresDelPeriodo(std::string periodo, std::string formulario) {
  return {std::move(periodo), std::move(formulario)};
}

}  // namespace zev::family
