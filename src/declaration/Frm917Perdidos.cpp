#include "declaration/Frm917Perdidos.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/Det.h"
#include "engine/NombresControles.h"
#include "engine/RotulosCampos.h"
#include "engine/TemasDetalle.h"
#include "platform/family/CheckCode.h"
#include "platform/database/Refused.h"
#include "platform/family/FamilyTables.h"
#include "platform/family/FormTopics.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Screenful.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

// A topic's register as the user knows it, and the list that shows its rows (those whose
// `columna` holds `valor`, where a topic has two lists), or the assistant that shows them. A
// topic without one is the detail of a box, named by its box.
struct Registro {
  std::string_view tema;
  std::string_view nombre;
  const char* lista;
  std::string_view columna = {}, valor = {};
  std::span<const RotuloCampo> rotulos = {};  // where its list does not head them
};
constexpr Registro kRegistros[] = {
    {"ALQUILER", "Alquileres", ctl::grdAlquileres},
    {"SOCIOS", "Registro de Principales Socios", ctl::grdPricipalesSocios},
    {"MERMAS", "Mermas", ctl::grdMermas},
    {"DESMEDROS", "Desmedros", ctl::grdDesmedros},
    {"REGALIAS", "Regalías", ctl::grdRegalias},
    {"PEREXTRA", "Pérdidas Extraordinarias", ctl::grdPerdidasExtraord},
    {"MINERIA", "Actividad Minera", ctl::grdMineria},
    {"HIDROCAR", "Hidrocarburos", ctl::grdHidrocarburos},
    {"OPERFIN", "Operaciones Financieras que le han Administrado", ctl::grdOperAdministradas, "ind_tipo_oper", "1"},
    {"OPERFIN", "Operaciones Financieras Administradas a Terceros", ctl::grdAdmistOperaciones, "ind_tipo_oper", "2"},
    {"REDUIT", "Detalle de Retención 4.1% - Distribución de Utilidades", ctl::grdDistribucion},
    {"GNDOMRRTA", "Gastos de No Domiciliados", ctl::grdGastos, {}, {}, kRotulosGastoNoDomiciliado},
    {"VEHIC", "Vehículos", ctl::grdVehiculos},
    // The monthly schedules, each kind in the assistant of its box.
    {"ACTA", "Asistente de Cálculo de Casilla 126", nullptr, "tipo_asist", "7", kRotulosActa126},
    {"ACTA", "Asistente de Cálculo de Casilla 128", nullptr, "tipo_asist", "4", kRotulosActa128},
    {"ACTA", "Asistente de Cálculo de Casilla 130", nullptr, "tipo_asist", "8", kRotulosActa130},
    {"ACTA", "Asistente de Cálculo de Casilla 131", nullptr, "tipo_asist", "9", kRotulosActa131},
};

// The fields no list heads, named where their register's window does not label them: the
// stored parts of a name that the lists show joined, as the registers' dialogs label them; the
// week the registers keep; a schedule's columns by what they hold.
constexpr std::pair<std::string_view, std::string_view> kSinRotulo[] = {
    {"des_apellido_p", "Apellido Paterno"},
    {"des_apellido_m", "Apellido Materno"},
    {"des_nombres", "Nombres"},
    {"des_razon", "Razón Social"},
    {"semana", "Semana de la declaración"},
    {"per_pag", "Mes"},
    {"saluti", "Monto"},
    {"compen", "Compensación del saldo a favor"},
    {"otrcre", "Otros créditos"},
    {"pago_r", "Monto pagado"},
    {"factor", "Factor de ajuste"},
};

// Why a row was left out, said of the value named just before, by the rule or key it broke, or
// by what the form lacks.
constexpr std::pair<int, std::string_view> kPorQue[] = {
    {db::jet::DuplicateKey, "su clave es la de otra fila"},
    {db::jet::NullInKey, "ese dato es parte de su clave"},
    {db::jet::ZeroLength, "ese dato no puede quedar vacío"},
    {db::jet::FieldTooSmall, "ese dato es más largo de lo que su campo admite"},
    {db::jet::TypeMismatch, "ese dato no es de la clase que su campo admite"},
    {db::jet::NumericOverflow, "ese dato está fuera del rango que su campo admite"},
    {kCasillaAjena, "el formulario no tiene esa casilla"},
};

// The declaration's key, the week, the kind of name (the name's fields tell it), the check code
// and the stored row's rowid: nothing the user types.
constexpr std::string_view kNoSonCampos[] = {"tip_doc_d", "doc_id_d",     "periodo",     "formulario",
                                             "semana",    "tipo_des",     family::kColumnaCodigo, kFilaGuardada,
                                             "tipo_asist", "factor"};

const Registro* RegistroDe(const ValorPerdido& p) {
  const auto r = std::ranges::find_if(kRegistros, [&](const Registro& x) {
    if (x.tema != p.tema) return false;
    const auto at = x.columna.empty() ? std::nullopt : p.guardada.Find(x.columna);
    return !at || p.guardada[*at].Text() == x.valor;
  });
  return r == std::end(kRegistros) ? nullptr : &*r;
}

std::string Guardado(const ValorPerdido& p, std::string_view columna) {
  const auto at = p.guardada.Find(columna);
  return at ? rt::Trim(db::Shown(p.guardada[*at])) : std::string();
}

// The declaration's own rows' fields, as the form of payment labels them or as what they are.
constexpr std::pair<std::string_view, std::string_view> kCamposDeLaDeclaracion[] = {
    {"casilla", "Número de casilla"},   {"i_valor", "Valor"},      {"idcasilla", "Tipo de casilla"},
    {"nrocheque", "Número de cheque"},  {"bcolibrad", "Banco"},    {"fec_pro", "Fecha de grabación"},
    {"Efectivo", "Pago en efectivo"},   {"cheque", "Pago con cheque"}, {"estado", "Estado de la grabación"},
    {"rectifica", "Rectificatoria"},
};

bool DeLaDeclaracion(const ValorPerdido& p) { return p.tema == kTemaCasilla || p.tema == kTemaCabecera; }

// "Casilla 28" for a box row stored as "028", "Casilla AB" for one stored as a text of no number;
// a row without a box number by what it is.
std::string Casilla(const ValorPerdido& p) {
  const std::string casilla = Guardado(p, "casilla");
  if (casilla.empty()) return "Fila de casillas sin número de casilla";
  const auto numero = NumeroDeCasilla(casilla);
  return "Casilla " + (numero ? std::to_string(*numero) : casilla);
}

std::string NombreRegistro(const ValorPerdido& p) {
  if (p.tema == kTemaCasilla) return Casilla(p);
  if (p.tema == kTemaCabecera) return "Cabecera de la declaración";
  if (const auto* r = RegistroDe(p)) return std::string(r->nombre);
  // A schedule of a kind no assistant shows.
  if (p.tema == "ACTA") return "Cuadro mensual de tipo " + Guardado(p, "tipo_asist");
  const auto casilla = p.guardada.Find("casilla");
  return "Detalle de la casilla " + (casilla ? rt::Trim(p.guardada[*casilla].Text()) : p.tema);
}

// A window's label as a sentence quotes it: its words, without the colon that ends it or the
// blanks that place it.
std::string EnLaFrase(std::string_view rotulo) {
  std::string frase;
  for (const auto palabra : rt::Split(rotulo, ' '))
    if (!palabra.empty() && palabra != ":") frase += std::string(frase.empty() ? "" : " ") + std::string(palabra);
  return frase;
}

std::string NombreCampo(const forms::Form& f, const ValorPerdido& p, std::string_view columna) {
  if (const auto* r = RegistroDe(p)) {
    if (const auto* lista = r->lista ? dynamic_cast<const forms::Grid*>(f.Find(r->lista)) : nullptr)
      for (int i = 0; i < lista->ColumnCount(); ++i)
        if (const auto& c = lista->Column(i); db::SameName(c.dataField, columna) && !c.caption.empty())
          return rt::Trim(c.caption);
    for (const auto& [campo, rotulo] : r->rotulos)
      if (db::SameName(campo, columna)) return EnLaFrase(rotulo);
  }
  for (const auto& [nombre, rotulo] : kSinRotulo)
    if (db::SameName(nombre, columna)) return std::string(rotulo);
  if (DeLaDeclaracion(p))
    for (const auto& [nombre, rotulo] : kCamposDeLaDeclaracion)
      if (db::SameName(nombre, columna)) return std::string(rotulo);
  return std::string(columna);
}

// "fila 2 (12345678)": its place in the register's list and, where it has one stored, its document.
std::string Fila(const ValorPerdido& p) {
  std::string fila = p.filaFuera ? "fila no cargada" : "fila " + std::to_string(p.fila);
  for (const auto documento : family::kDocumentColumns)
    if (p.guardada.Find(documento)) {
      const std::string doc = Guardado(p, documento);
      return doc.empty() ? fila : fila + " (" + doc + ")";
    }
  return fila;
}

bool EsCampo(std::string_view columna) {
  return std::ranges::none_of(kNoSonCampos, [&](std::string_view c) { return db::SameName(c, columna); });
}

// The stored table a value was lost from: the box, header and schedule tables by their own names,
// a register's by its topic's.
std::string TablaGuardada(const ValorPerdido& p) {
  return p.tema == kTemaCasilla || p.tema == kTemaCabecera || p.tema == "ACTA" ? p.tema : temas::Guardada(p.tema);
}

// Every stored value of a row left out, so that it can be typed again whole: the family's columns
// of its table, in the family's order, wherever the file's table holds them; a client's own are
// none of the form's.
std::string TodaLaFila(const forms::Form& f, const ValorPerdido& p) {
  std::string texto;
  for (const auto& c : family::FamilyTables().Get(TablaGuardada(p)).columns) {
    const auto i = p.guardada.Find(c.name);
    // A blank is how the save stores none (a header's payment not made): nothing to type again.
    if (!i || !EsCampo(c.name) || rt::Trim(p.guardada[*i].Text()).empty()) continue;
    texto += std::string(texto.empty() ? "" : "; ") + NombreCampo(f, p, p.guardada.FieldAt(*i).name) + " \"" +
             db::Shown(p.guardada[*i]) + "\"";
  }
  return texto;
}

// "Casilla 100", "Número de cheque", "Desmedros, fila 1 (1006): Fecha de destrucción".
std::string Donde(const forms::Form& f, const ValorPerdido& p) {
  if (p.tema == kTemaCasilla)
    return db::SameName(p.columna, "i_valor") ? Casilla(p) : Casilla(p) + ": " + NombreCampo(f, p, p.columna);
  // The header loaded: its values are the form's.
  if (p.tema == kTemaCabecera && !p.filaFuera) return NombreCampo(f, p, p.columna);
  const std::string fila = NombreRegistro(p) + ", " + Fila(p);
  return p.columna.empty() ? fila : fila + ": " + NombreCampo(f, p, p.columna);
}

std::string PorQue(const ValorPerdido& p) {
  if (p.repetida) return "sin ese dato su clave es la de otra fila";
  if (p.tema == kTemaCasilla && p.regla == db::jet::DuplicateKey)
    return "la casilla tiene otra fila guardada, cuyo valor \"" + p.cargado + "\" se cargó";
  for (const auto& [regla, texto] : kPorQue)
    if (regla == p.regla) return std::string(texto);
  return "ese dato es parte de su clave";
}

bool UltimoDeSuFila(const std::vector<ValorPerdido>& perdidos, std::size_t i) {
  return i + 1 == perdidos.size() || perdidos[i + 1].tema != perdidos[i].tema ||
         perdidos[i + 1].orden != perdidos[i].orden;
}

// The message with its list cut to a screenful, each long value cut to a line; the whole list in
// its details.
MensajePerdidos EnPantalla(std::string_view encabezado, const std::vector<std::string>& lista, std::string_view pie) {
  const std::size_t caben = forms::ItemsOnScreen(lista);
  MensajePerdidos m{std::string(encabezado) + forms::FirstItems(lista, caben), {}};
  if (forms::ShowsLess(lista, caben)) {
    m.texto += "\nLa lista completa se ve con \"Mostrar detalles...\".";
    for (const auto& linea : lista) m.detalles += (m.detalles.empty() ? "" : "\n") + linea;
  }
  m.texto += "\n" + std::string(pie);
  return m;
}

}  // namespace

MensajePerdidos AvisoPerdidos(const forms::Form& f, const std::vector<ValorPerdido>& perdidos) {
  std::vector<std::string> lista;
  for (std::size_t i = 0; i < perdidos.size(); ++i) {
    const auto& p = perdidos[i];
    std::string linea = "- " + Donde(f, p);
    if (!p.columna.empty()) linea += ", guardado como \"" + p.guardado + "\"";
    // A row left out is shown whole once, after the last of its lost values.
    if (p.filaFuera && UltimoDeSuFila(perdidos, i))
      linea += ". La fila no se cargó, porque " + PorQue(p) + "; sus datos: " + TodaLaFila(f, p);
    lista.push_back(std::move(linea));
  }
  return EnPantalla("Estos datos guardados de la declaración no son válidos y no se cargaron; ingréselos de nuevo:",
                    lista, "Lo guardado no cambia hasta que grabe la declaración.");
}

MensajePerdidos PreguntaFilasFuera(const forms::Form& f, const std::vector<ValorPerdido>& filas) {
  std::vector<std::string> lista;
  for (std::size_t i = 0; i < filas.size(); ++i)
    if (UltimoDeSuFila(filas, i))
      lista.push_back("- " + NombreRegistro(filas[i]) + ", " + Fila(filas[i]) + ": " + TodaLaFila(f, filas[i]));
  return EnPantalla("Estas filas guardadas no se cargaron al abrir la declaración ni se ingresaron de nuevo; "
                    "si graba, se borran:",
                    lista, "¿Desea grabar la declaración sin ellas?");
}

}  // namespace zev::declaration
