#pragma once
// Every control a window's tables name is one of the window's controls. A table that names a
// control by string (its handlers, its entry fields, its grids, its frame's design) would
// otherwise meet a misspelt name only when the window is made, or never where the name is
// read only on a rare path. Each folder's test builds its windows and lists their tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/forms/Conditions.h"
#include "platform/forms/Layout.h"
#include "platform/forms/ScriptedDesktop.h"
#include "runtime/Errors.h"
#include "shell/Context.h"

namespace zev::testing {

// The controls a window's tables name; each row is the table that names it.
using Nombrados = std::vector<forms::NamedControl>;

// The control `control(fila)` of each row of `filas`.
template <class Filas, class Control>
Nombrados Nombres(const std::string& tabla, const Filas& filas, Control control) {
  Nombrados out;
  for (const auto& fila : filas) out.push_back({tabla, control(fila)});
  return out;
}

// A handler table: each row's control, every member of an array.
template <class W>
Nombrados Nombres(const std::string& tabla, std::span<const forms::On<W>> manejadores) {
  return Nombres(tabla, manejadores, [](const forms::On<W>& m) { return forms::ControlName{m.control}; });
}

// Entry fields, or any table whose rows name a control by `nombre` and `index`.
template <class Fila>
  requires requires(const Fila& f) {
    f.nombre;
    f.index;
  }
Nombrados Nombres(const std::string& tabla, std::span<const Fila> filas) {
  return Nombres(tabla, filas, [](const Fila& f) { return forms::ControlName{f.nombre, f.index}; });
}

// Grids: each grid and the data control it is bound to.
inline Nombrados Nombres(const std::string& tabla, std::span<const forms::GridSpec> grillas) {
  Nombrados out;
  for (const auto& g : grillas) {
    out.push_back({tabla, {g.grid}});
    if (g.data) out.push_back({tabla, {g.data}});
  }
  return out;
}

// The names of several tables, in their order.
template <class... Mas>
Nombrados Junta(Nombrados nombres, const Mas&... mas) {
  (nombres.insert(nombres.end(), mas.begin(), mas.end()), ...);
  return nombres;
}

// A member by its index; a name alone is a lone control or an array named whole, whatever
// index its members start at.
inline bool Resuelve(const forms::Form& ventana, const forms::ControlName& n) {
  if (n.index >= 0) return ventana.Find(n.name, n.index) != nullptr;
  return std::ranges::any_of(ventana.Controls(), [&](const auto& c) { return c->Name() == n.name; });
}

// "ventana: tabla nombra control(indice)" for each name the window lacks; a window whose
// tables name nothing is told too, as its tables were not found.
inline std::vector<std::string> NoResueltos(const forms::Form& ventana, const Nombrados& nombres) {
  std::vector<std::string> out;
  if (nombres.empty()) out.push_back(ventana.Name() + ": sus tablas no nombran ningún control");
  for (const auto& n : nombres)
    if (!Resuelve(ventana, n.control))
      out.push_back(ventana.Name() + ": " + n.row + " nombra " + std::string(n.control.name) + "(" +
                    std::to_string(n.control.index) + ")");
  return out;
}

// The class `W` as the code names it.
template <class W>
std::string Clase() {
  int estado = 0;
  const std::unique_ptr<char, decltype(&std::free)> nombre(
      abi::__cxa_demangle(typeid(W).name(), nullptr, nullptr, &estado), &std::free);
  return estado == 0 ? nombre.get() : typeid(W).name();
}

// A check of one window: it makes a `W` on the context given (with `args` after it, which
// must outlive the check) and answers what the window lacks of the names its handler table
// and `mas(ventana)` hold. A handler the window lacks stops the window being made: that is
// told with the window's class.
template <class W, class Mas, class... Args>
auto Ventana(Mas mas, const Args&... args) {
  return [mas, &args...](auto& ctx) -> std::vector<std::string> {
    try {
      W ventana(ctx, args...);
      return NoResueltos(ventana, Junta(Nombres("los manejadores", W::Manejadores()), mas(std::as_const(ventana))));
    } catch (const rt::RuntimeError& e) {
      return {Clase<W>() + ": " + e.Description()};
    }
  };
}
template <class W>
auto Ventana() {
  return Ventana<W>([](const W&) { return Nombrados{}; });
}

// What `Ventana` makes: the names a window lacks.
using Comprobacion = std::function<std::vector<std::string>(shell::Context&)>;

// The windows are made on a context of their own, not loaded: their tables are bound as
// they are made.
class VentanasTest : public ::testing::Test {
 protected:
  // What the windows lack, all of them together.
  std::vector<std::string> Faltan(std::span<const Comprobacion> ventanas) {
    std::vector<std::string> out;
    for (const auto& ventana : ventanas) std::ranges::copy(ventana(ctx), std::back_inserter(out));
    return out;
  }

  forms::ScriptedDesktop desktop;
  rt::FixedClock clock{rt::DateTime::Serial(2006, 3, 15)};
  shell::Context ctx{desktop, clock};
};

}  // namespace zev::testing
