/*
 * Maps a register's field table onto its row. The key is rebuilt either as entered (LlaveCampos,
 * through Entrado) or as the opener named it (LlaveCamposAbierta, through Abierta). An opened row
 * is shown field by field: key fields from the opener's members, the rest from their columns.
 * BloqueaLlave and VaciaCampos walk the same tables to lock the key's controls and blank every
 * field.
 */
#include "registers/RegistroCampos.h"

#include <string>

#include "registers/EntradaRegistro.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "shell/CajaFecha.h"
#include "shell/CodeTables.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::registers {

namespace {

using shell::ComoSeGuarda;
namespace mfg = shell::ModFuncionesGenerales;

db::Value EnColumna(const CampoLlave& k, const db::Value& valor) {
  // A numeric key column takes the text through rt::Val as a long, so "07" is stored as 7;
  // otherwise the value passes unchanged.
  if (k.numero) return static_cast<long>(rt::Val(valor.Text()));
  return valor;
}

void EligeOpcion(const forms::Form& form, const shell::Campo& campo, const std::string& codigo) {
  for (const auto& [index, opcion] : form.Array<forms::OptionButton>(campo.nombre)) {
    const auto i = static_cast<std::size_t>(index);
    // An option's code is its entry in codigos when there is one, else its array index written as
    // digits; only the button whose code matches is set.
    const std::string propio = i < campo.codigos.size() ? std::string(campo.codigos[i]) : std::to_string(index);
    if (propio == codigo) opcion->SetValue(true);
  }
}

}  // namespace

RegistroCampos::RegistroCampos(shell::Context& ctx, std::string name, const Diseno& diseno,
                               const forms::FormSpec& ventana, std::span<const forms::Node> arbol, FichaCampos ficha)
    : IngresoDetalle(ctx, std::move(name), diseno, ventana, arbol), ficha_(ficha), consulta_(ctx_, *this) {}

std::string RegistroCampos::Abierto(const CampoLlave& k) const {
  if (k.abierto) return k.abierto(ctx_);
  // Without a context function the member must hold a string; std::get throws
  // std::bad_variant_access otherwise.
  return std::get<std::string>(GetMember(k.miembro));
}

const CampoLlave* RegistroCampos::LlaveDe(std::size_t campo) const {
  for (const auto& k : ficha_.llave)
    if (k.campo == campo) return &k;
  return nullptr;
}

// A new row's correlative is the next on saving, so no row is ever there before it.
db::Value RegistroCampos::Entrado(const CampoLlave& k, const Columnas& antes) const {
  switch (k.fuente) {
    case FuenteLlave::Campo: return EnColumna(k, shell::ValorGuardado(*this, ficha_.campos[k.campo]));
    case FuenteLlave::Correlativo:
      // SiguienteCorrelativo sees only the key columns already built in antes, so a correlative
      // must come after the columns it numbers within in the ficha's key order. A modified row
      // keeps its opened number.
      return EsNueva() ? db::Value(SiguienteCorrelativo(k.columna, antes)) : Abierta(k);
    case FuenteLlave::Miembro:
    case FuenteLlave::Cero: break;
  }
  return Abierta(k);
}

// A date is named as it is shown, and stored as the date it is.
db::Value RegistroCampos::Abierta(const CampoLlave& k) const {
  // Cero never reads a member, whose pointer is null for it.
  if (k.fuente == FuenteLlave::Cero) return 0L;
  const std::string abierto = Abierto(k);
  const bool fecha = k.campo != kSinCampo && ficha_.campos[k.campo].guardado == ComoSeGuarda::Fecha;
  return fecha ? shell::FechaGuardada(abierto) : EnColumna(k, abierto);
}

shell::IngresoDetalle::Columnas RegistroCampos::LlaveCampos() const {
  Columnas llave;
  for (const auto& k : ficha_.llave) llave.emplace_back(k.columna, Entrado(k, llave));
  return llave;
}

shell::IngresoDetalle::Columnas RegistroCampos::LlaveCamposAbierta() const {
  Columnas llave;
  for (const auto& k : ficha_.llave) llave.emplace_back(k.columna, Abierta(k));
  return llave;
}

void RegistroCampos::MuestraFila(const db::Row& fila) {
  for (std::size_t i = 0; i < ficha_.campos.size(); ++i) {
    const shell::Campo& campo = ficha_.campos[i];
    if (const CampoLlave* k = LlaveDe(i)) MuestraLlave(campo, *k, fila);
    else if (campo.columna) MuestraColumna(campo, fila[campo.columna]);
  }
}

// A date key is shown as stored; a list is found again by its code.
void RegistroCampos::MuestraLlave(const shell::Campo& campo, const CampoLlave& k, const db::Row& fila) {
  if (campo.guardado == ComoSeGuarda::Fecha) return MuestraColumna(campo, fila[k.columna]);
  const std::string abierto = Abierto(k);
  if (campo.guardado == ComoSeGuarda::Opcion) return EligeOpcion(*this, campo, abierto);
  auto& control = ControlDe(campo);
  auto* lista = dynamic_cast<forms::ListControl*>(&control);
  // A control that is neither a list nor a text box makes this reference cast throw std::bad_cast.
  if (!lista) return dynamic_cast<forms::TextBox&>(control).SetText(abierto);
  // Here the final-code search compares k.compara characters, whereas MuestraColumna passes
  // largoCodigo.
  if (campo.guardado == ComoSeGuarda::CodigoFinal) return mfg::BuscaCodigoFinal(ctx_, *lista, abierto, k.compara);
  // A numeric code is rewritten in largoCodigo digits before the search: with largoCodigo 3, "7"
  // becomes "007".
  const std::string codigo = k.numero ? rt::Format(rt::Val(abierto), std::string(campo.largoCodigo, '0')) : abierto;
  mfg::BuscaCodigoInicio(ctx_, *lista, codigo, static_cast<std::int16_t>(campo.largoCodigo));
}

// A list whose column holds nothing stays as it is: a search for no code would stop on its last item.
void RegistroCampos::MuestraColumna(const shell::Campo& campo, const db::Value& valor) {
  if (campo.guardado == ComoSeGuarda::Fecha)
    return shell::MuestraFecha(Get<forms::MaskedEdit>(campo.nombre, campo.index), valor);
  auto& control = ControlDe(campo);
  auto* lista = dynamic_cast<forms::ListControl*>(&control);
  if (!lista) return dynamic_cast<forms::TextBox&>(control).SetText(valor.Text());
  if (valor.IsNull()) return;
  const auto largo = static_cast<std::int16_t>(campo.largoCodigo);
  if (campo.guardado == ComoSeGuarda::CodigoFinal) return mfg::BuscaCodigoFinal(ctx_, *lista, valor.Text(), largo);
  mfg::BuscaCodigoInicio(ctx_, *lista, valor.Text(), largo);
}

void RegistroCampos::BloqueaLlave() {
  for (const auto& k : ficha_.llave) {
    // Key columns that no field holds have no control to lock.
    if (k.campo == kSinCampo) continue;
    const shell::Campo& campo = ficha_.campos[k.campo];
    if (campo.guardado != ComoSeGuarda::Opcion) {
      Habilita(ControlDe(campo), false);
      continue;
    }
    // An option key locks every button in its array, so no other choice can be picked for the key.
    for (const auto& [index, opcion] : Array<forms::OptionButton>(campo.nombre)) Habilita(*opcion, false);
  }
}

void RegistroCampos::VaciaCampos() {
  for (const auto& campo : ficha_.campos) {
    if (campo.guardado == ComoSeGuarda::Opcion) {
      for (const auto& [index, opcion] : Array<forms::OptionButton>(campo.nombre)) opcion->SetValue(false);
      continue;
    }
    auto& control = ControlDe(campo);
    if (auto* lista = dynamic_cast<forms::ListControl*>(&control)) lista->SetListIndex(-1);
    else if (auto* fecha = dynamic_cast<forms::MaskedEdit*>(&control)) fecha->SetMaskedText(shell::kFechaVacia);
    else dynamic_cast<forms::TextBox&>(control).SetText("");
  }
}

}  // namespace zev::registers
