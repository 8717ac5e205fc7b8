#pragma once
// The declaration program's one context: the program-wide values that the original kept in
// its modules, the desktop every window shows itself through, the clock, and the tables of
// window and dialog factories that the program fills at start-up (so the shell can open
// windows of later folders without knowing them).
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/NoDomiciliados.h"
#include "platform/database/Database.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/Desktop.h"
#include "platform/forms/Form.h"
#include "runtime/Dates.h"

namespace zev::shell {

struct Context;
class MainWindow;

// Windows by name, made on demand: "fresh" instances for each use. `W` is the kind of
// window the table makes: any form, or a dialog of the router.
template <typename W>
class Factories {
 public:
  using Factory = std::function<std::unique_ptr<W>(Context&)>;
  void Register(std::string name, Factory make) { factories_[std::move(name)] = std::move(make); }
  // A window class made with the context alone.
  template <typename Window>
  void Register(std::string name) {
    Register(std::move(name), [](Context& c) { return std::make_unique<Window>(c); });
  }
  bool Has(const std::string& name) const { return factories_.count(name) != 0; }
  // A new window of that name; null when no factory is registered for it.
  std::unique_ptr<W> Make(const std::string& name, Context& ctx) const {
    const auto found = factories_.find(name);
    return found == factories_.end() ? nullptr : found->second(ctx);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& [name, f] : factories_) out.push_back(name);
    return out;
  }

 private:
  std::map<std::string, Factory> factories_;
};

class DetailDialog;  // the router's dialogs (ModObjetos.h)
using WindowFactories = Factories<forms::Form>;
using DialogFactories = Factories<DetailDialog>;

struct Context {
  Context(forms::Desktop& desktop, const rt::Clock& clock) : desktop(desktop), clock(clock) {}

  // ---- services ----

  forms::Desktop& desktop;
  const rt::Clock& clock;
  WindowFactories windows;
  // The dialogs that the router opens, by its keys.
  DialogFactories dialogs;

  // The family's utility object, one for the whole run.
  std::unique_ptr<family::ZEVUtil> oUtil;
  // The utility object; a logic error before the start-up has made it.
  const family::ZEVUtil& Util() const {
    if (!oUtil) throw std::logic_error("el objeto de utilidades no ha sido creado");
    return *oUtil;
  }
  db::Database dbDatos;
  // How long the start-up waits for a database another program is writing.
  std::chrono::milliseconds busyTimeout{5000};
  // The main window, while it is loaded (its status bar shows the declaration at hand).
  MainWindow* mdi = nullptr;

  // ---- program-wide values, named as the system names them ----

  // Declaration selected by the program.
  std::string sFormularioDecl;  // "0917"
  std::string sPeriodoDecl;     // "2005"

  // Configuration.
  std::string sSysPath;      // family folder, with its closing separator
  std::string sDirTemporal;  // sSysPath & "TMP\"
  std::string sRutaRPT;      // sSysPath & "RPT"
  std::string sBaseDatos;    // DBPath & DBName
  std::string sSysUser;
  std::string sHelpFile;     // sSysPath & "0917\" & "zevdecl.hlp"

  // Values that the windows set and read.
  std::int16_t iOpcionMenu = 0;
  // Whether an import made in the showing of an import dialog ended well. The assistant that
  // shows the dialog sets it False first; the dialog sets it True on a good import and never
  // back to False in the same showing, so that a rejected archive after a good one still
  // makes the assistant reload the rows the good one wrote.
  bool bImportado = false;
  bool bImpHistorico = false;
  std::string sRucDecl, sRazonDecl;
  std::string sCorrelDecl, sControlDecl;
  std::string sNombreArchivo;
  std::string sAceptaMens;
  std::int16_t iInconsistente = 0;
  std::int16_t iEstadoGrabacion = 0;
  std::string sMensajeError;
  std::string sTasaRenta;
  std::string sZonaUbigeo, sCodUbigeo;

  // The trial balance's file and account at hand.
  struct Balance {
    std::string sArchivoBalance;
    std::string sCuentaBalance;
  } balance;
  // A non-domiciled beneficiary passed between its list and its dialog.
  declaration::NoDomiciliado noDomiciliado;
  // The stored expense rows the open declaration's load left out: a beneficiary's save keeps
  // them, for the declaration's save to ask about.
  std::vector<std::int64_t> gastosFuera;
  // The printout in progress.
  struct Impresion {
    std::string sDestino;
    std::int16_t iNumArchivo = 0, iAncho = 0, iLinea = 0, iPagina = 0, iPosY = 0, iTotalHojas = 0;
    std::int16_t iPagDesde = 0, iPagHasta = 0;
    bool bRangoPaginas = false;
    bool bConAnexos = false;  // the declaration report adds its annex worksheets
  } impresion;
};

}  // namespace zev::shell
