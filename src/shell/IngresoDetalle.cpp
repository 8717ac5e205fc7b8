/*
 * Implements the entry-dialog frame. The constructor builds the window from a layout tree and
 * wires the save and leave buttons. Form_Load fills the dialog with bCargando raised. Grabar and
 * Salir run the sequence of validation, duplicate refusal and write. Every database access uses
 * the row's full key: the registered declaration's key columns (built from sRuc and the context's
 * period and form), followed by the dialog's own columns. Graba runs GrabaDatos inside a
 * transaction, so the row and whatever GrabaConLaFila stores are committed together.
 */
#include "shell/IngresoDetalle.h"

#include <optional>
#include <utility>

#include "platform/family/CheckCode.h"
#include "platform/family/ClaveDeclaracion.h"
#include "runtime/Numbers.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

namespace {

// The check code every working row is stored with unless a dialog overrides CodigoFila.
constexpr const char* kCNumeroTrabajo = "000000";
// Indexes within the cmdAccion control array.
constexpr int kGrabar = 0;
constexpr int kSalir = 1;
// The error number EnlazaMarcadores raises for a binding that cannot be made.
constexpr int kControlSinManejador = 340;

// The hourglass while the dialog writes; the normal pointer again however the write ends.
class Reloj {
 public:
  explicit Reloj(forms::Desktop& desktop) : desktop_(desktop) {
    desktop_.SetMousePointer(forms::MousePointer::Hourglass);
  }
  ~Reloj() { desktop_.SetMousePointer(forms::MousePointer::Default); }
  Reloj(const Reloj&) = delete;
  Reloj& operator=(const Reloj&) = delete;

 private:
  forms::Desktop& desktop_;
};

}  // namespace

IngresoDetalle::IngresoDetalle(Context& ctx, std::string name, const Diseno& diseno, const forms::FormSpec& ventana,
                               std::span<const forms::Node> arbol)
    : DetailDialog(ctx, std::move(name)), diseno_(diseno) {
  forms::Build(*this, ventana, arbol);
  // An array's Click passes its member index to cmdAccion_Click; two separate buttons each get
  // their own handler and ignore the index.
  if (!diseno_.cancelar) {
    Array<forms::CommandButton>(diseno_.botones).On(forms::Event::Click, [this](forms::EventArgs& a) {
      cmdAccion_Click(a.index);
    });
  } else {
    Get<forms::CommandButton>(diseno_.botones).On(forms::Event::Click, [this](forms::EventArgs&) {
      CmdGrabar_Click();
    });
    Get<forms::CommandButton>(diseno_.cancelar).On(forms::Event::Click, [this](forms::EventArgs&) {
      CmdCancelar_Click();
    });
  }
}

void IngresoDetalle::EnlazaMarcadores(std::span<const Marcador> marcadores) {
  // Every control carrying the marker's name is bound, so one marker covers all members of a
  // control array. If the name matches no control, or a control already handles that event, the
  // method throws 340 rather than replacing the handler.
  for (const auto& m : marcadores) {
    bool hallado = false;
    for (const auto& control : Controls()) {
      if (control->Name() != m.control) continue;
      if (control->Handles(m.evento))
        throw rt::RuntimeError(kControlSinManejador, "El evento de " + std::string(m.control) + " ya tiene manejador");
      control->On(m.evento, [this](forms::EventArgs&) { Marca(); });
      hallado = true;
    }
    if (!hallado) throw rt::RuntimeError(kControlSinManejador, "No existe el control " + std::string(m.control));
  }
}

void IngresoDetalle::Form_Load() {
  bModificado = false;
  // Raised before Prepara and LlenaListas, so events fired while the lists fill cannot reach
  // bModificado through Marca.
  bCargando = true;
  {
    Reloj reloj(ctx_.desktop);
    Prepara();
    LlenaListas();
  }
  // With cargandoAlCargar false, CargaDatos and Completa run with the flag down, so the events
  // their filling fires do mark the dialog changed.
  if (!diseno_.cargandoAlCargar) bCargando = false;
  if (CargaAlAbrir()) CargaDatos();
  Completa();
  bCargando = false;
}

void IngresoDetalle::Form_Activate() { HelpContextID = Ayuda(); }

// Indexes other than 0 and 1 do nothing.
void IngresoDetalle::cmdAccion_Click(int index) {
  if (index == kGrabar) Grabar();
  if (index == kSalir) Salir();
}

// The working tables hold the open declaration under the registered copy's key.
IngresoDetalle::Columnas IngresoDetalle::LlaveCompleta(const Columnas& propia) const {
  // Declaration columns and values are paired by position, one value per column. For example, a
  // three-column declaration key and a one-column `propia` give four pairs, with the declaration's
  // columns first.
  const auto clave = family::ClaveDeclaracion::Registrada(sRuc, ctx_.sPeriodoDecl, ctx_.sFormularioDecl);
  const auto columnas = clave.Columnas();
  auto valores = clave.ValoresColumnas();
  Columnas llave;
  for (std::size_t i = 0; i < columnas.size(); ++i) llave.emplace_back(columnas[i], std::move(valores[i]));
  llave.insert(llave.end(), propia.begin(), propia.end());
  return llave;
}

db::Dynaset IngresoDetalle::Fila(const Columnas& llave) {
  std::string condicion;
  db::Params valores;
  // Builds "c1=? AND c2=?" with the parameters pushed in the same order as the placeholders.
  for (const auto& [columna, valor] : LlaveCompleta(llave)) {
    condicion += (condicion.empty() ? "" : " AND ") + columna + "=?";
    valores.push_back(valor);
  }
  return ctx_.dbDatos.OpenTable(diseno_.tabla, condicion, valores);
}

void IngresoDetalle::Rechaza(const std::string& mensaje) {
  ctx_.desktop.MsgBox(mensaje, forms::mb::Critical, Caption());
}

bool IngresoDetalle::ValidaDatos() {
  for (const auto& chequeo : Chequeos()) {
    if (!chequeo.falla()) continue;
    Rechaza(chequeo.mensaje);
    if (chequeo.foco) chequeo.foco->SetFocus();
    return false;
  }
  return true;
}

long IngresoDetalle::SiguienteCorrelativo(const std::string& columna, const Columnas& condicion) const {
  std::string donde;
  db::Params valores;
  for (const auto& [nombre, valor] : LlaveCompleta(condicion)) {
    donde += (donde.empty() ? "" : " AND ") + nombre + "=?";
    valores.push_back(valor);
  }
  // val() reads a correlative kept as text ("9" < "10") as the number it is.
  const auto filas = ctx_.dbDatos.Query(
      "SELECT MAX(val(" + columna + ")) AS mayor FROM " + diseno_.tabla + " WHERE " + donde, valores);
  // No result row, or a NULL maximum because no row matches, gives 1. Otherwise the text is read
  // as a number: a greatest value of "9" gives 10.
  const db::Value mayor = filas.Empty() ? db::Value() : filas.First()["mayor"];
  return mayor.IsNull() ? 1 : static_cast<long>(rt::Val(mayor.Text())) + 1;
}

std::string IngresoDetalle::CodigoFila(const db::Row&) const { return kCNumeroTrabajo; }

// Uses the key as entered (Llave), not the key the opener named.
bool IngresoDetalle::ExisteDatos() { return !Fila(Llave()).Empty(); }

std::vector<Chequeo> IngresoDetalle::Duplicados() {
  // A single test, the key already being stored; it has the design's duplicate message and no
  // control to focus.
  return {{[this] { return ExisteDatos(); }, diseno_.duplicado, nullptr}};
}

bool IngresoDetalle::RechazaDuplicado() {
  // Stops at the first test that fails: it shows that message, runs TrasDuplicado and returns
  // true.
  for (const auto& prueba : Duplicados()) {
    if (!prueba.falla()) continue;
    Rechaza(prueba.mensaje);
    TrasDuplicado();
    return true;
  }
  return false;
}

void IngresoDetalle::GrabaDatos() {
  const Columnas llave = Llave();
  auto filas = Fila(llave);
  db::Row* fila = nullptr;
  // A missing row is added with the full key and the add-only columns; an existing row keeps its
  // key and is only overwritten.
  if (filas.Empty()) {
    fila = &filas.AddNew();
    for (const auto& [columna, valor] : LlaveCompleta(llave)) (*fila)[columna] = valor;
    for (const auto& [columna, valor] : AlAgregar()) (*fila)[columna] = valor;
  } else {
    fila = &filas[0];
  }
  // Valores is written on every save; the check code is set after it, so CodigoFila sees the row
  // with all the values it will be stored with.
  for (const auto& [columna, valor] : Valores()) (*fila)[columna] = valor;
  (*fila)[family::kColumnaCodigo] = CodigoFila(*fila);
  filas.Update();
  GrabaConLaFila();
}

void IngresoDetalle::CargaDatos() {
  // When the named row is not found, the fields keep what the load gave them; the key is locked
  // either way.
  const auto filas = Fila(LlaveAbierta());
  if (!filas.Empty()) MuestraFila(filas[0]);
  BloqueaLlave();
}

void IngresoDetalle::LimpiaDatos() {
  // The lists are refilled before the fields are emptied, both under bCargando; bModificado is
  // cleared last, so the cleared dialog counts as unchanged.
  bCargando = true;
  LlenaListas();
  VaciaCampos();
  bCargando = false;
  bModificado = false;
}

bool IngresoDetalle::Graba() {
  // The error is kept and shown only after the hourglass object is destroyed. When GrabaDatos
  // throws, Commit is never reached.
  std::optional<rt::RuntimeError> error;
  {
    Reloj reloj(ctx_.desktop);
    try {
      db::Transaction unidad(ctx_.dbDatos);
      GrabaDatos();
      unidad.Commit();
    } catch (const rt::RuntimeError& e) {
      error = e;
    }
  }
  // Shown under the normal pointer; the dialog keeps every entry for another try.
  if (error) ModFuncionesGenerales::MuestraErrorSQL(ctx_, *error);
  return !error;
}

void IngresoDetalle::Grabar() {
  if (!ValidaDatos()) return;
  // Modify mode skips the duplicate test and closes after a successful save.
  if (!EsNueva()) {
    if (Graba()) Unload();
    return;
  }
  if (RechazaDuplicado()) return;
  if (!Graba()) return;
  TrasGrabarNuevo();
  // TrasGrabarNuevo may have closed the dialog; a closed dialog is not cleared.
  if (!IsLoaded()) return;
  {
    Reloj reloj(ctx_.desktop);
    LimpiaDatos();
  }
  if (PrimerCampo().Enabled()) PrimerCampo().SetFocus();
}

void IngresoDetalle::Salir() {
  // An unchanged dialog closes without asking.
  if (!bModificado) {
    Unload();
    return;
  }
  const char* pregunta = diseno_.pregunta ? diseno_.pregunta : kPreguntaGuardar;
  const auto respuesta = ctx_.desktop.MsgBox(pregunta, forms::mb::YesNoCancel | forms::mb::Question, Caption());
  if (respuesta == forms::MsgResult::Cancel) return;
  // On No, NoGuarda decides whether the dialog closes without saving.
  if (respuesta == forms::MsgResult::No && !NoGuarda()) return;
  if (respuesta == forms::MsgResult::Yes) {
    if (!ValidaDatos()) return;
    // A new row whose key is there already would overwrite that row unseen.
    if (EsNueva() && RechazaDuplicado()) return;
    if (!Graba()) return;
  }
  Unload();
}

}  // namespace zev::shell
