/*
 * Imports a declaration's balance file into the working balance table. The user picks a drive and
 * folder, and Aceptar runs Transferencia, which builds the file name from the declaration's form,
 * RUC and period and reads every line. It checks the lines' shape, then, inside one database
 * transaction, lays the table out again and hands each line to TransfiereLinea. TransfiereLinea
 * checks the fields left to right through Val_Transf_CVS and either writes the account with
 * EscribeCuenta or records a refusal with Rechaza. The counters, the line's fields, the error code
 * and the account kind are member state shared by these steps and reset at each run. Salir sets
 * bCancelar, which the line loop sees after DoEvents, so the run returns before the Commit.
 */
#include "balance/frmTransferencia.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "balance/ArchivoBalance.h"
#include "balance/NombresControles.h"
#include "balance/SaldosCuenta.h"
#include "engine/TablaBalance.h"
#include "platform/database/Database.h"
#include "platform/family/ZEVStatBar.h"
#include "platform/family/ZEVUtil.h"
#include "platform/forms/Design.h"
#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "shell/MainWindow.h"

namespace zev::balance {

namespace {

using declaration::kParesBalance;
using namespace forms::design;

constexpr int kAyuda = 1041;
constexpr const char* kTitulo = "Importar";

constexpr forms::FormSpec kVentana{.caption = kTitulo,
                                   .left = 2430,
                                   .top = 1830,
                                   .width = 5280,
                                   // Room under the buttons for the window's title bar.
                                   .height = 5580,
                                   .border = forms::BorderStyle::FixedDialog,
                                   .controlBox = false,
                                   .minButton = false,
                                   .maxButton = false,
                                   .showInTaskbar = false};

// The counter captions before any line is counted; ContadoresIniciales puts them back when a run
// starts or fails.
constexpr const char* kTransferidosIniciales = "0          Registros Transferidos";
constexpr const char* kRechazadosIniciales = "0          Registros Rechazados";

constexpr Node kArbol[] = {
    Fixed(Kind::Toolbar, kForm, ctl::Toolbar1).At(0, 0, 5280, 630),
    Fixed(Kind::Frame, kForm, ctl::Frame2).At(90, -45, 5100, 885),
    Fixed(Kind::Label, Inside(ctl::Frame2), ctl::Label1, 1,
          "Seleccione el directorio donde se encuentra el archivo de datos a importar:")
        .At(225, 225, 4485, 555),
    Fixed(Kind::Frame, kForm, ctl::Frame1, -1, "Directorio :").At(120, 960, 5055, 2415),
    Fixed(Kind::DriveList, Inside(ctl::Frame1), ctl::Drive1).At(240, 345, 2175, 315),
    Fixed(Kind::FileList, Inside(ctl::Frame1), ctl::flFiles).At(240, 800, 2175, 1260).Disabled(),
    Fixed(Kind::DirList, Inside(ctl::Frame1), ctl::DirDirectorio).At(2520, 375, 2415, 1665),
    Fixed(Kind::Frame, kForm, ctl::Frame3, -1, "Resultados de la importación").At(120, 3480, 5055, 975),
    Fixed(Kind::Label, Inside(ctl::Frame3), ctl::lblTransferidos, -1, kTransferidosIniciales).At(375, 300, 2175, 255),
    Fixed(Kind::Label, Inside(ctl::Frame3), ctl::lblRechazados, -1, kRechazadosIniciales).At(360, 615, 2175, 255),
    Button(kForm, ctl::cmdTransferir, "&Aceptar").At(2400, 4635, 1305, 375),
    Button(kForm, ctl::cmCancelar, "&Salir").At(3840, 4635, 1305, 375),
};

// Why a run stops, by the error that stopped it.
struct Falla {
  int numero;
  const char* mensaje;
  const char* titulo;
  int icono;
};
// A run with no folder chosen throws this number itself, so its message comes from the same table
// as the library's errors.
constexpr int kSinDirectorio = rt::err::InvalidCall;
constexpr const char* kNoEncontrado =
    "En la ruta indicada, no se encuentra el archivo a transferir, verifique la ruta";
// Errores_Transferencia shows the first row whose number matches; several not-found errors share
// one text, and numbers not listed get a generic technical message.
constexpr Falla kFallas[] = {
    {kSinDirectorio, "Seleccionar directorio donde se encuentran\nlos archivos a transferir", "Mensaje",
     forms::mb::Information},
    {rt::err::FileNotFound, kNoEncontrado, "Error", forms::mb::Critical},
    {3011, kNoEncontrado, "Error", forms::mb::Critical},
    {db::jet::FileNotFound, kNoEncontrado, "Error", forms::mb::Critical},
    {db::jet::Locked, "El archivo se encuentra abierto!!\nIntente nuevamente por favor.", "Error", forms::mb::Critical},
};

// Lets Transferencia join folder and file name without doubling the separator: a folder ending in
// a slash or backslash gets nothing added, any other gets a backslash.
bool TerminaEnBarra(std::string_view ruta) { return !ruta.empty() && (ruta.back() == '\\' || ruta.back() == '/'); }

// A field as the table keeps it: nothing for a blank one.
db::Value Texto(const std::string& campo) { return campo.empty() ? db::Value() : db::Value(campo); }

}  // namespace

frmTransferencia::frmTransferencia(shell::Context& ctx) : Form(ctx.desktop, "frmTransferencia"), ctx_(ctx) {
  forms::Build(*this, kVentana, kArbol);
  HelpContextID = kAyuda;
  forms::Bind(*this, Manejadores());
}

std::span<const forms::On<frmTransferencia>> frmTransferencia::Manejadores() {
  using forms::Event;
  static const forms::On<frmTransferencia> kManejadores[] = {
      {ctl::DirDirectorio, Event::Change, &frmTransferencia::DirDirectorio_Change},
      {ctl::Drive1, Event::Change, &frmTransferencia::Drive1_Change},
      {ctl::cmdTransferir, Event::Click, &frmTransferencia::cmdTransferir_Click},
      {ctl::cmCancelar, Event::Click, &frmTransferencia::cmCancelar_Click},
  };
  return kManejadores;
}

// ---- opening, folder and drive ---------------------------------------------------------------

// The folder list starts at the root of the program folder; a program folder without one
// leaves no folder chosen.
void frmTransferencia::Form_Load() {
  ctx_.desktop.SetMousePointer(forms::MousePointer::Default);
  HelpContextID = kAyuda;
  try {
    // A root the folder list cannot open leaves no folder chosen, so Aceptar then stops with the
    // no-folder message.
    Get<forms::DirList>(ctl::DirDirectorio).SetPath(rt::NativePath(ctx_.sSysPath).root_path().string());
  } catch (const rt::RuntimeError&) {
    sDirectorio.clear();
  }
  // The RUC comes from the status bar when the main window exists; otherwise the one already in
  // the context stays.
  if (ctx_.mdi) ctx_.sRucDecl = ctx_.mdi->StatusBar().numdoc();
  // The file list shows only this declaration's file: form, RUC and period joined and ended with
  // .TXT, the same name Transferencia reads.
  Get<forms::FileList>(ctl::flFiles).SetPattern(ctx_.sFormularioDecl + ctx_.sRucDecl + ctx_.sPeriodoDecl + ".TXT");
}

void frmTransferencia::DirDirectorio_Change() {
  // Each folder change becomes the folder a run reads from, and the file list follows it.
  sDirectorio = Get<forms::DirList>(ctl::DirDirectorio).Path();
  Get<forms::FileList>(ctl::flFiles).SetPath(sDirectorio);
}

void frmTransferencia::Drive1_Change() {
  auto& unidad = Get<forms::DriveList>(ctl::Drive1);
  try {
    Get<forms::DirList>(ctl::DirDirectorio).SetPath(unidad.Drive());
  } catch (const rt::RuntimeError&) {
    // A drive the folder list cannot open leaves no drive selected instead of ending the dialog.
    unidad.SetListIndex(-1);
  }
}

// ---- Aceptar and Salir -----------------------------------------------------------------------

void frmTransferencia::cmdTransferir_Click() {
  if (!ctx_.oUtil->PuedeContinuar()) return;
  // A previous Salir left bCancelar true; without this reset the new run would stop before its
  // first line.
  bCancelar = false;
  // Only this run's own counts tell success.
  if (Transferencia() && nTransferidos > 0 && nRechazados == 0)
    ctx_.desktop.MsgBox("La importación fue satisfactoria.", forms::mb::Exclamation, kTitulo);
}

void frmTransferencia::cmCancelar_Click() {
  // Setting bCancelar while a run waits in DoEvents makes TransfiereLineas return false at its
  // next line; that path skips TerminaCorrida, so bEnProceso is cleared here.
  Unload();
  bCancelar = true;
  bEnProceso = false;
}

// ---- the run -----------------------------------------------------------------------------------

bool frmTransferencia::Transferencia() {
  // RUC and company name are read again so the file name and the reject header match what the
  // status bar shows now.
  if (ctx_.mdi) {
    ctx_.sRucDecl = ctx_.mdi->StatusBar().numdoc();
    ctx_.sRazonDecl = ctx_.mdi->StatusBar().razonsocial();
  }
  const std::string base = ctx_.sFormularioDecl + ctx_.sRucDecl + ctx_.sPeriodoDecl;
  bEnProceso = true;
  Get<forms::CommandButton>(ctl::cmdTransferir).SetEnabled(false);
  ContadoresIniciales();
  // Counts and reject lines start empty on every run, so an earlier run's results never mix in.
  nTransferidos = nRechazados = 0;
  rechazos_.clear();
  std::string entrada;
  try {
    // Throwing here sends the missing folder through the same catch and message table as file and
    // database errors.
    if (sDirectorio.empty()) throw rt::RuntimeError(kSinDirectorio);
    entrada = sDirectorio + (TerminaEnBarra(sDirectorio) ? "" : "\\") + base + ".TXT";
    // The reject file sits in the report folder under the same base name with the extension .Err.
    sArcErr = ctx_.sRutaRPT + "\\" + base + ".Err";
    const std::vector<std::string> lineas = rt::ReadLines(entrada);
    // An empty file would only empty the table.
    if (lineas.empty()) {
      TerminaCorrida();
      ctx_.desktop.MsgBox("El archivo de importación no tiene registros.", forms::mb::Critical, kTitulo);
      return false;
    }
    // All three shape checks cover the whole file before the transaction opens, so a file of the
    // wrong shape never reaches the table.
    if (!CuentaPye(lineas)) {
      TerminaCorrida();
      ctx_.desktop.MsgBox("El archivo de importación no tiene el número de campos correctos", forms::mb::Critical,
                          kTitulo);
      return false;
    }
    if (!std::ranges::all_of(lineas, TerminaEnSeparador)) {
      TerminaCorrida();
      ctx_.desktop.MsgBox("Cada línea del archivo debe terminar con el separador |", forms::mb::Critical,
                          "Error en archivo a cargar");
      return false;
    }
    // The reseeding and every row written are stored only by the Commit below; the early return on
    // Salir and the catch both leave without it.
    db::Transaction tx(ctx_.dbDatos);
    declaration::SiembraBalance(ctx_.dbDatos, true);
    // "&Salir" closed the dialog: the table goes back to what it was, without a word.
    if (!TransfiereLineas(lineas)) return false;
    // With no refusals an old reject file is removed so it cannot be taken for this run's;
    // otherwise the collected lines are written to it.
    if (rechazos_.empty()) BorroErr(sArcErr);
    else rt::WriteLines(sArcErr, rechazos_);
    tx.Commit();
  } catch (const rt::RuntimeError& e) {
    TerminaCorrida();
    ContadoresIniciales();
    Errores_Transferencia(e);
    return false;
  }
  TerminaCorrida();
  // Refusals are told here; a run without them is told as a success by cmdTransferir_Click.
  if (nRechazados >= 1)
    ctx_.desktop.MsgBox("El archivo " + rt::FullPath(entrada) + " tiene errores. Verifique los errores en: " +
                            rt::FullPath(sArcErr),
                        forms::mb::Critical, kTitulo);
  return true;
}

bool frmTransferencia::TransfiereLineas(const std::vector<std::string>& lineas) {
  for (const auto& linea : lineas) {
    // DoEvents lets a click on Salir run between lines; bCancelar is tested right after it.
    ctx_.desktop.DoEvents();
    if (bCancelar) return false;
    TransfiereLinea(linea);
    MuestraContadores();
  }
  return true;
}

// The fields are cut and checked from the left; the first that fails refuses the line and the
// later ones are not read, so nothing of a refused line reaches the table.
void frmTransferencia::TransfiereLinea(const std::string& linea) {
  // One pass over the line however long it is, so a huge line is refused as quickly as it is read.
  rt::LineCutter corte(linea, kSeparador);
  // With seven fields, a line that ends after its account code leaves exactly six separators
  // behind that code.
  const std::string sinMontos(kCamposPorLinea - 1, kSeparador);
  // Kind and amount flag are reset so the previous line's values do not carry over.
  sTipoCuenta.clear();
  bConDatos = true;
  // numero is 1-based to index aCampos, while Val_Transf_CVS takes the 0-based position.
  for (int numero = 1; !corte.Rest().empty(); ++numero) {
    std::string campo = rt::UCase(corte.Next());
    // An account code followed by six empty fields and nothing else carries no amounts.
    if (corte.Rest() == sinMontos) bConDatos = false;
    const bool valido = Val_Transf_CVS(campo, numero - 1);
    if (valido && bConDatos) {
      aCampos[static_cast<std::size_t>(numero)] = campo;
      if (numero < kCamposPorLinea) continue;
      // The line is counted before it is written. On a duplicate key, Errores_Transferencia moves
      // it to the refused: 5 transferred and 0 refused become 6 and 0 here, then 5 and 1.
      ++nTransferidos;
      try {
        EscribeCuenta();
      } catch (const rt::RuntimeError& e) {
        // Any other error leaves through Transferencia's catch and ends the run.
        if (e.Number() != db::jet::DuplicateKey) throw;
        Errores_Transferencia(e);
      }
      return;
    }
    if (bConDatos) {
      sDesError = MensajeDeRechazo(sCodError);
    } else {
      // A line with no amounts is refused as without information even when its account code
      // failed, because this branch replaces the earlier error code.
      aCampos[static_cast<std::size_t>(numero)] = campo;
      sCodError = kSinInformacion;
      sDesError = MensajeDeRechazo(kSinInformacion);
    }
    // A refused account code is not in aCampos, so the field itself is written; every other
    // refusal names the account from field 1.
    Rechaza(sCodError == kCuentaInvalida ? campo : aCampos[1]);
    return;
  }
}

void frmTransferencia::Rechaza(const std::string& cuenta) {
  ++nRechazados;
  // The header is made at the first refusal only, so a run without refusals leaves rechazos_
  // empty, which Transferencia takes as the sign to delete the reject file.
  if (rechazos_.empty()) rechazos_ = CabeceraDeRechazos(ctx_.clock.Now(), ctx_.sRucDecl, ctx_.sRazonDecl);
  rechazos_.push_back(LineaDeRechazo(cuenta, sDesError));
}

// The account's row takes the line's amounts and what they derive, in the columns its kind
// uses; an account of another kind (the result of the year) keeps its row as it is.
void frmTransferencia::EscribeCuenta() {
  // An account without a row in the table writes nothing, yet stays counted as transferred.
  if (!Seek_Bal(aCampos[1])) return;
  const auto monto = [this](std::size_t campo) { return rt::Currency::FromVal(aCampos[campo]); };
  // The given pairs take the fields 2 and 3, 4 and 5, 6 and 7, in their order.
  std::array<std::size_t, std::size(kParesBalance)> campoDe{};
  std::size_t siguiente = 2;
  for (std::size_t p = 0; p < std::size(kParesBalance); ++p)
    if (kParesBalance[p].dado) campoDe[p] = std::exchange(siguiente, siguiente + 2);
  const auto dados = [&](std::size_t par) { return Lados{monto(campoDe[par]), monto(campoDe[par] + 1)}; };
  const auto sumas = SumasDelMayor(sTipoCuenta, dados(declaration::kParSaldosIniciales), dados(declaration::kParMovimiento));
  // SumasDelMayor gives no value for a kind it does not derive, and the row is then left
  // untouched.
  if (!sumas) return;
  const auto saldos = SaldosDeCuenta(sTipoCuenta, *sumas, dados(declaration::kParTransferencias));

  std::string asigna;
  db::Params valores;
  // pon keeps placeholders and values in step, adding two column=? items and two values per pair,
  // and skips the whole pair when the account's kind does not use it.
  const auto pon = [&](std::size_t par, db::Value debe, db::Value haber) {
    if (UsoDe(par, sTipoCuenta) == Uso::Ninguno) return;
    for (auto* lado : {&kParesBalance[par].lados[0], &kParesBalance[par].lados[1]})
      asigna += std::string(asigna.empty() ? "" : ", ") + lado->campo + "=?";
    valores.push_back(std::move(debe));
    valores.push_back(std::move(haber));
  };
  // Derived amounts are stored as their text form.
  const auto calculados = [&](std::size_t par, const Lados& l) { pon(par, l.debe.ToString(), l.haber.ToString()); };
  for (std::size_t p = 0; p < std::size(kParesBalance); ++p)
    if (kParesBalance[p].dado) pon(p, Texto(aCampos[campoDe[p]]), Texto(aCampos[campoDe[p] + 1]));
  // A result account's ledger sums are its movements as the file spells them.
  const std::size_t movimiento = campoDe[declaration::kParMovimiento];
  if (sTipoCuenta == kCuentaDeResultado)
    pon(declaration::kParSumasDelMayor, Texto(aCampos[movimiento]), Texto(aCampos[movimiento + 1]));
  else
    calculados(declaration::kParSumasDelMayor, *sumas);
  calculados(declaration::kParSaldos, saldos->saldo);
  calculados(saldos->par, saldos->distribucion);
  // The account code goes last because its placeholder, in the WHERE clause, follows all the SET
  // ones.
  valores.emplace_back(aCampos[1]);
  ctx_.dbDatos.Execute("UPDATE TMPF917BALANCE SET " + asigna + " WHERE codigo=?", valores);
}

bool frmTransferencia::Seek_Bal(const std::string& cuenta) {
  return ctx_.dbDatos.Query("SELECT count(*) AS nReg FROM TMPF917BALANCE WHERE codigo=?", {cuenta})
             .First()["nReg"]
             .Integer() > 0;
}

bool frmTransferencia::Errores_Transferencia(const rt::RuntimeError& e) {
  // A duplicate key shows no message and does not stop the run; it only shifts the counts.
  if (e.Number() == db::jet::DuplicateKey) {
    sCodError = kClaveRepetida;
    ++nRechazados;
    --nTransferidos;
    return true;
  }
  for (const auto& f : kFallas)
    if (f.numero == e.Number()) {
      ctx_.desktop.MsgBox(f.mensaje, f.icono, f.titulo);
      return false;
    }
  // Errors not listed in kFallas show their number and description.
  ctx_.desktop.MsgBox("Error Tecnico: " + std::to_string(e.Number()) + " " + e.Description(), forms::mb::Critical,
                      "Error");
  return false;
}

// An old reject file that cannot be deleted stays; the run does not depend on it.
void frmTransferencia::BorroErr(const std::string& ruta) {
  if (!rt::FileExists(ruta)) return;
  try {
    rt::Kill(ruta);
  } catch (const rt::RuntimeError&) {
  }
}

// ---- the field rules -----------------------------------------------------------------------------

bool frmTransferencia::Val_Transf_CVS(std::string& campo, int posicion) {
  // The trimmed text is written back into the caller's field, so the trimmed form is what gets
  // stored.
  campo = rt::Trim(campo);
  if (posicion == 0) {
    // The code is set before the check so that a refused account already carries it.
    sCodError = kCuentaInvalida;
    if (!ValidaCuenta(campo)) return false;
    // The kind read here steers the rules for the later fields and the columns EscribeCuenta
    // fills.
    sTipoCuenta = TipoCuenta(campo);
    return true;
  }
  // A result account has no opening balances.
  if (posicion <= 2 && sTipoCuenta == kCuentaDeResultado) {
    // For a result account, positions 1 and 2, the opening balances, must be blank; any text there
    // refuses the line.
    sCodError = kSinSumasDelMayor;
    return campo.empty();
  }
  // MontoValido sets the error code itself when the amount fails.
  return MontoValido(campo, sCodError);
}

bool frmTransferencia::ValidaCuenta(const std::string& cuenta) {
  return ctx_.dbDatos.Query("SELECT count(*) AS nReg FROM F917BALCUEN WHERE codigo=?", {cuenta})
             .First()["nReg"]
             .Integer() > 0;
}

std::string frmTransferencia::TipoCuenta(const std::string& cuenta) {
  const auto filas = ctx_.dbDatos.Query("SELECT indica FROM F917BALCUEN WHERE codigo=?", {cuenta});
  return filas.Empty() ? std::string() : filas.First()["indica"].Text();
}

// ---- counters ------------------------------------------------------------------------------------

void frmTransferencia::MuestraContadores() {
  Get<forms::Label>(ctl::lblTransferidos).SetCaption(std::to_string(nTransferidos) + " Transferidos");
  Get<forms::Label>(ctl::lblRechazados).SetCaption(std::to_string(nRechazados) + " Rechazados");
}

void frmTransferencia::ContadoresIniciales() {
  Get<forms::Label>(ctl::lblTransferidos).SetCaption(kTransferidosIniciales);
  Get<forms::Label>(ctl::lblRechazados).SetCaption(kRechazadosIniciales);
}

void frmTransferencia::TerminaCorrida() {
  bEnProceso = false;
  Get<forms::CommandButton>(ctl::cmdTransferir).SetEnabled(true);
}

}  // namespace zev::balance
