/*
 * Reads the INI configuration into the shared context and opens the family database. Also holds
 * the helpers the windows share: running a statement with the standard error box, looking up the
 * user's type and message texts, building the contributor query, and centring or sizing windows.
 * Configuration and connection failures show a message and throw EndProgram, so callers continue
 * only after success; statement failures are shown and answered with false. The main-window
 * helpers act through ctx.mdi and do nothing while no main window is registered.
 */
#include "shell/ModFuncionesGenerales.h"

#include <cmath>

#include "platform/family/FamilyDatabase.h"
#include "platform/profile/Profile.h"
#include "runtime/Dates.h"
#include "runtime/Errors.h"
#include "runtime/FileSystem.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/MainWindow.h"

namespace zev::shell {

namespace {

constexpr std::string_view kIni = "ZEVBASE.INI";
constexpr std::string_view kSection = "Options";
constexpr std::string_view kWorkgroup = "ZEVBASE.MDW";

// A key read as the program reads it: at most 254 characters, trimmed.
std::string ReadKey(const profile::ProfileFile& ini, std::string_view key) { return rt::Trim(ini.Read(kSection, key)); }

// Never returns. After the box closes it throws EndProgram(1), which also leaves any catch block
// it is called from.
void FatalMessage(Context& ctx, const std::string& text, int style, std::string_view title) {
  ctx.desktop.MsgBox(text, style, title);
  throw EndProgram(1);
}

}  // namespace

namespace ModFuncionesGenerales {

void LeeIni(Context& ctx) {
  const profile::ProfileFile ini(kIni);
  ctx.sSysPath = ReadKey(ini, "SysPath");
  // Without a usable family folder nothing later can work: say so and stop.
  if (ctx.sSysPath.empty())
    FatalMessage(ctx, "No se ha indicado la carpeta del sistema (SysPath) en " + ini.Path().string() + ".",
                 forms::mb::Critical, "Error de configuración");
  try {
    rt::ChDir(ctx.sSysPath);
  } catch (const rt::RuntimeError&) {
    FatalMessage(ctx, "No se encuentra la carpeta del sistema (SysPath) " + rt::FullPath(ctx.sSysPath) + " indicada en " + ini.Path().string() + ".",
                 forms::mb::Critical, "Error de configuración");
  }
  ctx.sDirTemporal = ctx.sSysPath + "TMP\\";
  (void)ReadKey(ini, "SysVersion");
  ctx.sBaseDatos = ReadKey(ini, "DBPath") + ReadKey(ini, "DBName");
  (void)ReadKey(ini, "SysMenu");
  ctx.sRutaRPT = ctx.sSysPath + "RPT";
  ctx.sSysUser = ReadKey(ini, "SysUser");
}

// Returns true whenever it returns, since every failure ends the program by exception. The
// workgroup path is written to the INI before the open, so it is recorded even when the open
// fails.
bool AbreBaseDatos(Context& ctx) {
  const std::string workgroup = ctx.sSysPath + std::string(kWorkgroup);
  // The result is not looked at: a configuration that cannot be written does not stop the start.
  (void)profile::ProfileFile(kIni).Write(kSection, "SystemDB", workgroup);
  try {
    db::OpenOptions options;
    options.workgroupFile = workgroup;
    options.busyTimeout = ctx.busyTimeout;
    ctx.dbDatos = family::OpenFamilyDatabase(ctx.sBaseDatos, options);
  } catch (const rt::RuntimeError& e) {
    // A locked database gets a short message led by its error number. Any other error shows its
    // description, then the number on the next line.
    const std::string text = e.Number() == db::jet::Locked ? rt::Str(e.Number()) + "- Base esta bloqueda"
                                                           : e.Description() + "\n" + rt::Str(e.Number());
    FatalMessage(ctx, text, forms::mb::OKOnly, "Error de Conección");
  }
  return true;
}

bool EjecutaSQL(Context& ctx, std::string_view sql, const db::Params& params) {
  try {
    ctx.dbDatos.Execute(sql, params);
    return true;
  } catch (const rt::RuntimeError& e) {
    MuestraErrorSQL(ctx, e);
    return false;
  }
}

void MuestraErrorSQL(Context& ctx, const rt::RuntimeError& e) { MuestraError(ctx, e, "Error al Ejecutar Sentencia SQL"); }

void MuestraError(Context& ctx, const rt::RuntimeError& e, std::string_view titulo, std::string_view antes,
                  std::string_view despues) {
  const std::string linea = antes.empty() ? std::string() : std::string(antes) + "\n";
  const std::string cola = despues.empty() ? std::string() : "\n" + std::string(despues);
  ctx.desktop.MsgBox(linea + "Error Número : " + std::to_string(e.Number()) + "\n" + e.Description() + cola,
                     forms::mb::Critical, titulo);
}

void EnviaTecla(forms::Form& form, std::string_view keys) {
  if (keys == "TAB") form.PostTab();
}

std::string TipoUsuario(Context& ctx) {
  // The first matching row decides. With no row the user gets type "1", which SQLContribuyentes
  // restricts to the user's own contributors.
  const auto rows = ctx.dbDatos.Query("SELECT * FROM CLAVES WHERE Usuario=?", {ctx.sSysUser});
  return rows.Empty() ? "1" : rows.First()["Tipo"].Text();
}

std::string MensajeError(Context& ctx, int code) {
  // Codes are stored as four-digit text, so code 12 is looked up as "0012".
  const auto rows = ctx.dbDatos.Query("SELECT * FROM ERROR WHERE CodError=?", {rt::Format(double(code), "0000")});
  return rows.Empty() ? std::string() : rows.First()["DescError"].Text();
}

Sql SQLContribuyentes(Context& ctx, std::string_view) {
  std::string where = " WHERE Tip_doc_d=6 ";
  const auto ruc = ctx.dbDatos.Query("SELECT * FROM PARAM WHERE Numero ='044' AND Argumento='6' ");
  if (!ruc.Empty()) {
    const std::string funcion = ruc.First()["Funcion"].Text();
    // The RUC's length (46-47) and its length rule (130: 1 fixed).
    if (rt::Val(rt::Mid(funcion, 46, 2)) == 11 && rt::Val(rt::Mid(funcion, 130, 1)) == 1)
      where += " AND len(trim(Doc_id_d))=11 ";
  }
  // Users whose type is not "0" see only rows whose Usuario equals sSysUser, which is passed as a
  // parameter.
  if (TipoUsuario(ctx) != "0")
    return {" SELECT * FROM CONT " + where + " AND Usuario =? Order by Tip_doc_d, doc_id_d ", {ctx.sSysUser}};
  return {" SELECT * FROM CONT " + where + " ORDER BY Tip_doc_d, doc_id_d ", {}};
}

// Scans from the end with 1-based positions, so the first hit is the last occurrence: in "a.b.c"
// the last "." is at 4.
std::int16_t PosicionUltima(std::string_view text, std::string_view character) {
  for (long i = static_cast<long>(rt::Len(text)); i >= 1; --i)
    if (rt::Mid(text, i, 1) == character) return static_cast<std::int16_t>(i);
  return 0;
}

void CentraEnMDI(const forms::Form& mdi, forms::Form& window) {
  // Whole twips: the left edge rounded down, the top likewise (a form keeps no half twip).
  const int left = static_cast<int>(std::floor((mdi.Width() - window.Width()) / 2.0));
  const int top = static_cast<int>(std::floor((mdi.Height() - window.Height()) / 2.0));
  window.Move(left, top, window.Width(), window.Height());
}

}  // namespace ModFuncionesGenerales

namespace ModGen00 {

void CentraFormulario(Context& ctx, forms::Form& window) {
  if (ctx.mdi) ModFuncionesGenerales::CentraEnMDI(ctx.mdi->Window(), window);
}

// The sum is taken in int, so the check sees it before the 16-bit counter changes: 32767 + 1
// throws Overflow and leaves counter at 32767.
std::string Incrementa(std::int16_t& counter, std::int16_t step) {
  const int next = counter + step;
  if (next < INT16_MIN || next > INT16_MAX) throw rt::RuntimeError(rt::err::Overflow);
  counter = static_cast<std::int16_t>(next);
  return std::to_string(next);
}

}  // namespace ModGen00

namespace ModFuncion {

std::string FormatoFecha(std::string_view ymd) {
  if (ymd.empty()) return {};
  // "20050131" is split into day 31, month 01 and year 2005, parsed as "31/01/2005" and written
  // back by ToDmy.
  const auto date = rt::ParseDmy(rt::Mid(ymd, 7, 2) + "/" + rt::Mid(ymd, 5, 2) + "/" + rt::Left(ymd, 4));
  if (!date) throw rt::RuntimeError(rt::err::TypeMismatch);
  return date->ToDmy();
}

// Three moves, each adding one value: the position first with the current size, then the height,
// then the width.
void PosicionaForm(forms::Form& window, int left, int top, int height, int width) {
  window.Move(left, top, window.Width(), window.Height());
  window.Move(left, top, window.Width(), height);
  window.Move(left, top, width, height);
}

void ActualizaBarra(Context& ctx, std::string_view ruc, std::string_view nombre, std::string_view periodo,
                    std::string_view formulario) {
  if (ctx.mdi) ctx.mdi->ShowDeclaration(ruc, nombre, periodo, formulario);
}

void LimpiaRazonSocial(Context& ctx) {
  if (ctx.mdi) ctx.mdi->ClearCompanyName();
}

}  // namespace ModFuncion

namespace mod_Combo {

std::int32_t AnchoCaracter(Context& ctx) { return ctx.desktop.AverageCharWidth(); }

// For n = 20 and an average width of 7 pixels, the drop-down is 7 × 18 = 126 pixels wide.
void AnchoLista(Context& ctx, forms::ComboBox& list, std::int16_t n) { list.SetDropDownWidth(AnchoCaracter(ctx) * (n - 2)); }

}  // namespace mod_Combo

}  // namespace zev::shell
