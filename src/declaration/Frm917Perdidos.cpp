#include "declaration/Frm917Perdidos.h"

#include <algorithm>
#include <string_view>

#include "engine/NombresControles.h"
#include "engine/TemasDetalle.h"
#include "platform/database/Refused.h"
#include "platform/family/FormTopics.h"
#include "platform/forms/Grid.h"
#include "runtime/Text.h"

namespace zev::declaration {

namespace {

// A topic's register as the user knows it, and the list that shows its rows. A topic without
// one is the detail of a box, named by its box.
struct Registro {
  std::string_view tema;
  std::string_view nombre;
  const char* lista;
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
    {"OPERFIN", "Operaciones Financieras", ctl::grdOperAdministradas},
    {"REDUIT", "Detalle de Retención 4.1% - Distribución de Utilidades", ctl::grdDistribucion},
    {"GNDOMRRTA", "Gastos de No Domiciliados", ctl::grdGastos},
    {"VEHIC", "Vehículos", ctl::grdVehiculos},
};

// The stored parts of a name that the lists show joined, as the registers' dialogs label them.
constexpr std::pair<std::string_view, std::string_view> kPartesDelNombre[] = {
    {"des_apellido_p", "Apellido Paterno"},
    {"des_apellido_m", "Apellido Materno"},
    {"des_nombres", "Nombres"},
    {"des_razon", "Razón Social"},
};

// The declaration's key, the week, the kind of name (the name's fields tell it) and the check
// code: nothing the user types.
constexpr std::string_view kNoSonCampos[] = {"tip_doc_d", "doc_id_d", "periodo",  "formulario",
                                             "semana",    "tipo_des", temas::kCodigo};

const Registro* RegistroDe(std::string_view tema) {
  const auto r = std::ranges::find(kRegistros, tema, &Registro::tema);
  return r == std::end(kRegistros) ? nullptr : &*r;
}

std::string NombreRegistro(const ValorPerdido& p) {
  if (const auto* r = RegistroDe(p.tema)) return std::string(r->nombre);
  const auto casilla = p.guardada.Find("casilla");
  return "Detalle de la casilla " + (casilla ? rt::Trim(p.guardada[*casilla].Text()) : p.tema);
}

std::string NombreCampo(const forms::Form& f, const ValorPerdido& p, std::string_view columna) {
  if (const auto* r = RegistroDe(p.tema))
    if (const auto* lista = dynamic_cast<const forms::Grid*>(f.Find(r->lista)))
      for (int i = 0; i < lista->ColumnCount(); ++i)
        if (const auto& c = lista->Column(i); rt::SameText(c.dataField, columna) && !c.caption.empty())
          return rt::Trim(c.caption);
  for (const auto& [nombre, rotulo] : kPartesDelNombre)
    if (rt::SameText(nombre, columna)) return std::string(rotulo);
  return std::string(columna);
}

// "fila 2 (12345678)": its place in the register and, where it has one, its document.
std::string Fila(const ValorPerdido& p) {
  std::string fila = "fila " + std::to_string(p.fila);
  for (const auto documento : family::kDocumentColumns)
    if (const auto at = p.guardada.Find(documento)) return fila + " (" + rt::Trim(db::Shown(p.guardada[*at])) + ")";
  return fila;
}

bool EsCampo(std::string_view columna) {
  return std::ranges::none_of(kNoSonCampos, [&](std::string_view c) { return rt::SameText(c, columna); });
}

// Every stored value of a row left out, so that it can be typed again whole.
std::string TodaLaFila(const forms::Form& f, const ValorPerdido& p) {
  std::string texto;
  for (std::size_t i = 0; i < p.guardada.size(); ++i) {
    const std::string& columna = p.guardada.FieldAt(i).name;
    if (!EsCampo(columna) || p.guardada[i].Text().empty()) continue;
    texto += std::string(texto.empty() ? "" : "; ") + NombreCampo(f, p, columna) + " \"" +
             db::Shown(p.guardada[i]) + "\"";
  }
  return texto;
}

}  // namespace

std::string AvisoPerdidos(const forms::Form& f, const std::vector<ValorPerdido>& perdidos) {
  std::string texto = "Estos datos guardados de la declaración no son válidos y no se cargaron; ingréselos de nuevo:";
  for (std::size_t i = 0; i < perdidos.size(); ++i) {
    const auto& p = perdidos[i];
    const std::string campo = NombreCampo(f, p, p.columna) + ", guardado como \"" + p.guardado + "\"";
    texto += "\n- " + NombreRegistro(p) + ", " + Fila(p) + ": " + campo;
    if (!p.filaFuera) continue;
    // A row left out is shown whole once, after the last of its lost values.
    const bool otro = i + 1 < perdidos.size() && perdidos[i + 1].tema == p.tema && perdidos[i + 1].fila == p.fila;
    if (!otro) texto += ". La fila no se cargó, porque ese dato es parte de su clave; sus datos: " + TodaLaFila(f, p);
  }
  return texto + "\nLo guardado no cambia hasta que grabe la declaración.";
}

}  // namespace zev::declaration
