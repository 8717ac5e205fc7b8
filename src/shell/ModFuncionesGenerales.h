#pragma once
// Shared procedures of the declaration program: configuration and database connection,
// SQL execution with the standard message, the user's type and contributor list, message
// texts, window centring. Code-table look-ups and list fillers are in CodeTables.h.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/Errors.h"
#include "shell/Context.h"

namespace zev::shell {

// The program must end now (its message has been shown); `main` turns it into the exit.
class EndProgram : public std::runtime_error {
 public:
  explicit EndProgram(int status) : std::runtime_error("fin del programa"), status_(status) {}
  int Status() const { return status_; }

 private:
  int status_;
};

using Sql = db::Sql;

namespace ModFuncionesGenerales {

// Reads ZEVBASE.INI into the context and makes SysPath the current folder. An empty or
// unusable SysPath ends the program with a message.
void LeeIni(Context& ctx);
// Records the workgroup file in ZEVBASE.INI and opens the shared database; on failure shows
// the connection error and ends the program.
bool AbreBaseDatos(Context& ctx);
// Runs a statement; on failure shows "Error Número : " with the number and description and
// answers False.
bool EjecutaSQL(Context& ctx, std::string_view sql, const db::Params& params = {});
// The critical message of an error, titled `titulo`: "Error Número : " with its number, then
// its description on a line of its own; `antes` and `despues`, when given, are a line before
// and a line after them.
void MuestraError(Context& ctx, const rt::RuntimeError& e, std::string_view titulo, std::string_view antes = {},
                  std::string_view despues = {});
// A statement's failure, as EjecutaSQL shows it.
void MuestraErrorSQL(Context& ctx, const rt::RuntimeError& e);
// "TAB" (exactly) moves the focus of `form` to the next field after the running handler.
void EnviaTecla(forms::Form& form, std::string_view keys);
// The current user's type: "0" sees every contributor; "1" when the user has no row.
std::string TipoUsuario(Context& ctx);
// The text of a message code, "" when there is none.
std::string MensajeError(Context& ctx, int code);
// The statement that lists the contributors the user may choose.
Sql SQLContribuyentes(Context& ctx, std::string_view formulario);
// 1-based position of the last `character` in `text`, 0 when absent.
std::int16_t PosicionUltima(std::string_view text, std::string_view character);
// Centres `window` on the main window `mdi`.
void CentraEnMDI(const forms::Form& mdi, forms::Form& window);

}  // namespace ModFuncionesGenerales

namespace ModGen00 {
// Centres a window on the program's main window.
void CentraFormulario(Context& ctx, forms::Form& window);
// Adds `step` to `counter` (16-bit; error 6 on overflow) and returns the new value as text.
std::string Incrementa(std::int16_t& counter, std::int16_t step);
}  // namespace ModGen00

namespace ModFuncion {
// "yyyymmdd" to "dd/mm/yyyy"; "" stays ""; error 13 for a text that is no date.
std::string FormatoFecha(std::string_view ymd);
// Normal state, then Left, Top, Height and Width in that order.
void PosicionaForm(forms::Form& window, int left, int top, int height, int width);
// Shows a declaration on the main window's status bar.
void ActualizaBarra(Context& ctx, std::string_view ruc, std::string_view nombre, std::string_view periodo,
                    std::string_view formulario);
// Clears only the company name of the status bar.
void LimpiaRazonSocial(Context& ctx);
}  // namespace ModFuncion

namespace mod_Combo {
// Average character width, in pixels, of the system's variable-pitch font.
std::int32_t AnchoCaracter(Context& ctx);
// The drop-down part of `list` as wide as n − 2 average characters.
void AnchoLista(Context& ctx, forms::ComboBox& list, std::int16_t n);
}  // namespace mod_Combo

}  // namespace zev::shell
