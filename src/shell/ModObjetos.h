#pragma once
// The router through which every detail dialog of a declaration is opened, and the openers
// of the declaration form, the print dialog and the spool viewer. The windows themselves come
// from later parts of the program: `apps/zevdecl` registers their factories in the context
// (dialogs in `ctx.dialogs` under the router's keys, the other three in `ctx.windows` under
// the names below). A key or name without a factory opens nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/Currency.h"
#include "shell/Context.h"

namespace zev::shell {

// A list window told its mode before it is shown (1 modify, 3 delete).
class ListWindow {
 public:
  virtual ~ListWindow() = default;
  std::int16_t iOpcion = 0;
};

// What the opener hands the declaration form before it loads.
class DeclarationWindow {
 public:
  virtual ~DeclarationWindow() = default;
  std::int16_t iAccion = 0;  // 0 new declaration, 1 opened one
  std::string sRuc, sRazon;
  bool bHistorico = false;  // a sent copy
  std::string sCorrel, sNumControl;
};

// The print dialog: registered (False) or sent (True) declarations.
class PrintWindow {
 public:
  virtual ~PrintWindow() = default;
  bool bHistorico = false;
};

// The spool viewer: shown on `sRut`, or told to print a file without being shown.
class PreviewWindow {
 public:
  virtual ~PreviewWindow() = default;
  std::string sRut;
  virtual void pDesencripta(const std::string& sArchivo, const std::string& sTipo) = 0;
};

// A dialog the router opens. The router writes the public members before the dialog is
// shown (writing has no side effect: the dialog reads them when it loads) and reads its
// total after it has closed. Members beyond the common ones are fields the dialog declares
// itself and names with Expose in its constructor, so the router reaches them by the names
// of its key table. A dialog whose `dTotal` is a text declares its own `std::string dTotal`
// and exposes it, which takes the place of the amount below.
class DetailDialog : public forms::Form {
 public:
  using MemberValue = std::variant<std::string, rt::Currency, bool>;

  DetailDialog(Context& ctx, std::string name);

  std::string sRuc;
  std::int16_t iAccion = 0;  // a dialog marked byte in the key table gets only 0..255
  bool bHistorico = false;
  std::string sCorrel;
  rt::Currency dTotal;  // box assistants: the total handed back
  std::string sTotal;  // breakdown lists: the total handed back

  // A named member. Error 438 when the dialog has none of that name, 13 when its type is
  // not the value's.
  void SetMember(std::string_view name, const MemberValue& value);
  MemberValue GetMember(std::string_view name) const;

 protected:
  void Expose(std::string name, std::string& field);
  void Expose(std::string name, rt::Currency& field);
  void Expose(std::string name, bool& field);

  Context& ctx_;

 private:
  using Field = std::variant<std::string*, rt::Currency*, bool*>;
  std::map<std::string, Field, std::less<>> members_;
};

// What the router hands back: nothing (no dialog opened), a text, or an amount.
class RouterResult {
 public:
  RouterResult() = default;
  explicit RouterResult(std::string text) : value_(std::move(text)) {}
  explicit RouterResult(rt::Currency amount) : value_(amount) {}

  bool IsNothing() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsText() const { return std::holds_alternative<std::string>(value_); }
  bool IsNumber() const { return std::holds_alternative<rt::Currency>(value_); }
  const std::string* AsText() const { return std::get_if<std::string>(&value_); }
  const rt::Currency* AsNumber() const { return std::get_if<rt::Currency>(&value_); }
  // The text a caller writes into an entry box: "" for nothing, a text as it is, a number
  // in plain decimal digits without grouping, a negative one with a leading minus.
  std::string BoxText() const;

  bool operator==(const RouterResult&) const = default;

 private:
  std::variant<std::monostate, std::string, rt::Currency> value_;
};

namespace ModObjetos {

// Names of the windows the openers make from `ctx.windows`.
inline constexpr const char* kDeclaracion = "Frm917";
inline constexpr const char* kImpresion = "FrmImpresion";
inline constexpr const char* kVistaPrevia = "frmPreview";

// Opens the dialog of key `sFormulario` (compared exactly, case included), hands it the
// declaration and the row it works on, shows it modally and returns its result. A key
// outside the table, or one whose dialog is not registered, opens nothing. Errors of the
// dialog reach the caller; a position that `aDatos` lacks is error 9, a mode outside 0..255
// for a byte dialog error 6.
RouterResult AbreFormulario(Context& ctx, const std::string& sRuc, std::int16_t iAccion,
                            const std::string& sFormulario, const std::string& sValor,
                            const std::string& sCasilla, bool bHistorico, const std::string& sCorrel,
                            const std::vector<std::string>& aDatos);

// Every key of the router, in the order of its table.
std::vector<std::string> Keys();
// The keys whose dialog is registered in `ctx.dialogs`, in the same order.
std::vector<std::string> WiredKeys(const Context& ctx);

// Opens the declaration form for `iAccion` (0 new). With 1, `aDatos` holds the RUC, the
// name and whether it is a sent copy ("True" or "False"; also "Verdadero", "Falso" or a
// number, non-zero true); a sent copy adds its correlative and control number.
void AbreDeclaracion(Context& ctx, int iAccion, const std::vector<std::string>& aDatos);
// Opens the print dialog on registered (False) or sent (True) declarations.
void AbreImpresion(Context& ctx, bool bHistorico);
// Shows the report file `sNombreArchivo` of the spool folder when `sTipo` is exactly
// "Vprevia"; any other word prints it without showing the viewer.
void AbreVistaPrevia(Context& ctx, const std::string& sNombreArchivo, const std::string& sTipo);
// The stored value of box `sCasilla` of a registered declaration, or of the sent copy
// `sCorrel`; "0" when the box has no row.
std::string LeeValorDet(Context& ctx, const std::string& sCasilla, const std::string& sRuc,
                        const std::string& sPeriodo, const std::string& sFormulario, bool bHistorico,
                        const std::string& sCorrel);

}  // namespace ModObjetos

// Makes a fresh window from the factory table and shows it modally; false when none is
// registered under `name`. `prepare` runs before it is shown.
bool ShowFresh(Context& ctx, const std::string& name, const std::function<void(forms::Form&)>& prepare = {});

}  // namespace zev::shell
