/*
 * Routes each detail dialog through a constant key table. AbreFormulario finds the key's route and
 * makes a fresh dialog from ctx.dialogs, then checks the dialog's name. It writes the common
 * members and the route's own members into the dialog, shows it modally, then reads back the
 * result the route names. Dialog members are reached by name through a map of field pointers that
 * each dialog fills with Expose in its constructor, and SetMember and GetMember check the value's
 * type against the field's. The other openers make windows from ctx.windows and prepare them only
 * when the made window has the expected interface.
 */
#include "shell/ModObjetos.h"

#include <array>
#include <stdexcept>

#include "engine/Det.h"
#include "platform/family/ClaveDeclaracion.h"
#include "platform/family/Montos.h"
#include "platform/family/ZEVUtil.h"
#include "runtime/Errors.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::shell {

namespace {

// Error numbers thrown here: 9 when a rule's position lies past the end of aDatos, 438 when a
// dialog has no member of the name a rule gives.
constexpr int kSubscriptOutOfRange = 9;
constexpr int kNoSuchMember = 438;

// Where a member's value comes from, and how it is turned into the member.
enum class From : std::uint8_t { Position, Valor, Casilla };
// Each conversion yields one MemberValue alternative: Flag a bool, Number a Currency and the two
// text forms a string. It must match the type of the field the dialog exposed under that name, or
// SetMember throws error 13.
enum class As : std::uint8_t {
  Text,       // the value as it stands
  Flag,       // True only for exactly "1"
  Number,     // trimmed, read as an amount
  WholeText,  // the box text rounded to a whole number, as its decimal text ("" gives "0")
};

// A route lists at most seven rules; slots left out of its initialiser keep a null name and Hand
// skips them.
struct MemberRule {
  const char* name = nullptr;  // null: no further member
  From from = From::Position;
  int position = 0;
  As as = As::Text;
};

// Only At reads a position of aDatos; Valor and Casilla take the call's sValor or sCasilla and
// ignore position, and Casilla always hands the text unchanged.
constexpr MemberRule At(const char* name, int position, As as = As::Text) {
  return {name, From::Position, position, as};
}
constexpr MemberRule Valor(const char* name, As as = As::Text) { return {name, From::Valor, 0, as}; }
constexpr MemberRule Casilla(const char* name) { return {name, From::Casilla, 0, As::Text}; }

// Which of sRuc, iAccion, bHistorico and sCorrel the dialog receives.
enum class Common : std::uint8_t {
  Integer,  // all four
  Byte,     // all four; the dialog's iAccion is a Byte
  RucOnly,  // the imports: sRuc and their own members only
};

// What the router hands back once the dialog has closed.
enum class Result : std::uint8_t {
  Empty,      // the empty text
  Total,      // dTotal, a number
  TotalText,  // dTotal, a text
  ListTotal,  // sTotal
  TotalBox,   // the text of the total box TxtTotalImp
  Balance,    // the text of the balance box txtSaldo
  TwoTotals,  // the captions of the two total labels, 30 characters each
};

struct Route {
  const char* key;     // compared exactly, case included
  const char* dialog;  // the dialog's own name
  Common common;
  std::array<MemberRule, 7> members;
  Result result;
};

// The key is what ctx.dialogs is searched by and may differ from the dialog's name, e.g.
// "frmAnexo127" must make a dialog named "frmSaldoFavorEjercAnt". Positions need not start at 0:
// "frmDetEmpresasReorg" reads only position 1, so aDatos needs at least two entries there. A route
// whose rule hands a text into dTotal, like "frmAnexo127", needs a dialog that exposes a string
// dTotal.
constexpr Route kRoutes[] = {
    {"frmDetalleSocios", "frmDetalleSocios", Common::Byte,
     {At("sTipoSocio", 0), At("sTipoDoc", 1), At("sNumDoc", 2)}, Result::Empty},
    {"frmImportarSocios", "frmImportarSocios", Common::RucOnly, {At("sRegActuales", 0)}, Result::Empty},
    {"frmDetVehiculos", "frmDetVehiculos", Common::Byte, {At("sCategoria", 0), At("sPlaca", 1)}, Result::Empty},
    {"frmDetalleMermas", "frmDetalleMermas", Common::Integer,
     {At("sIndInfTecnico", 0), At("sNumInfTecnico", 1), At("sTipDocumento", 2), At("sNumDocumento", 3)},
     Result::Empty},
    {"frmDetalleDesmedros", "frmDetalleDesmedros", Common::Integer,
     {At("sIndDestrucc", 0), At("sTipDocumento", 1), At("sNumDocumento", 2), At("sIndJuzPaz", 3),
      At("sNumDesmedro", 4)},
     Result::Empty},
    {"frmDetalleRegalias", "frmDetalleRegalias", Common::Integer,
     {At("sTipDocumento", 0), At("sNumDocumento", 1), At("sFechaContrato", 2)}, Result::Empty},
    {"frmDetalleAlquileres", "frmDetalleAlquileres", Common::Integer, {At("sTipoDoc", 0), At("sNumDoc", 1)},
     Result::Empty},
    {"frmOperacFinancieras", "frmOperacFinancieras", Common::Integer,
     {At("sIndTipo", 0), At("sCorrContrato", 1), At("sTipDocumento", 2), At("sNumDocumento", 3)},
     Result::Empty},
    {"frmPerdidasExtraord", "frmPerdidasExtraord", Common::Integer, {At("sNumPerdida", 0)}, Result::Empty},
    {"frmDetalleHidrocarburos", "frmDetalleHidrocarburos", Common::Integer,
     {At("sNumAnexo", 0), At("sNumLote", 1), At("bActivaRei", 2, As::Flag), At("bActivaPerdOtrCont", 3, As::Flag)},
     Result::Empty},
    {"frmDetalleMineras", "frmDetalleMineras", Common::Integer,
     {At("sNumAnexo", 0), At("sNumConcesion", 1), At("bActivaRei", 2, As::Flag)}, Result::Empty},
    {"frmNoDomic", "frmNoDomic", Common::Integer, {}, Result::Empty},
    {"frmAsistGastosSujRet", "frmAsistGastosSujRet", Common::Integer,
     {At("sTipoDoc", 0), At("sNumeroDoc", 1), At("sCodPais", 2)}, Result::TwoTotals},
    {"frmGastosNoDomDet", "frmGastosNoDomDet", Common::Byte,
     {At("sTipoDoc", 0), At("sNumeroDoc", 1), At("sCodServ", 2), At("sCodPais", 3)}, Result::Empty},
    {"frmRetDistribucionUtil", "frmRetDistribucionUtil", Common::Integer,
     {At("sTipoDoc", 0), At("sNumDoc", 1), At("sFecDist", 2), At("sFecPago", 3)}, Result::Empty},
    {"frmImportarU41", "frmImportarU41", Common::RucOnly, {}, Result::Empty},
    {"frasiscasillasefimp", "frmImportarCasEF", Common::RucOnly, {At("sCasilla", 0)}, Result::Empty},
    {"frasiscasillasef", "frmAsisCasillasEF", Common::Byte, {At("sCasilla", 0), At("sTitulo", 1)},
     Result::TotalBox},
    {"frasiscasillasefing", "frmAsisCasillasEFIng", Common::Byte,
     {At("sCasilla", 0), At("sTipoDoc", 1), At("sNumDoc", 2)}, Result::Balance},
    {"frmanexo128", "FrmAnexo128", Common::Integer, {}, Result::Total},
    {"frmAnexo126", "FrmAnexo126", Common::Integer, {Casilla("sCasilla")}, Result::Total},
    {"frmAnexo130", "FrmAnexo130", Common::Integer, {Casilla("sCasilla")}, Result::TotalText},
    {"frmAnexo131", "FrmAnexo131", Common::Integer, {Casilla("sCasilla")}, Result::Total},
    {"frmAnexo127", "frmSaldoFavorEjercAnt", Common::Integer, {Valor("dTotal", As::WholeText)},
     Result::TotalText},
    {"frmAnexo103", "FrmAnexo103", Common::Integer, {Valor("sCasilla481"), Casilla("sCasilla483")},
     Result::Total},
    {"frmAnexo105", "FrmAnexo105", Common::Integer, {}, Result::Total},
    {"frmAnexo108", "FrmAnexo108", Common::Integer,
     {At("sValor106", 0, As::Number), At("sValor107", 1, As::Number)}, Result::Total},
    {"frmanexo317A", "FrmAnexo317A", Common::Integer, {}, Result::Total},
    {"frmanexo328B", "FrmAnexo328B", Common::Integer, {}, Result::Total},
    {"frmAnexo227", "frmDetalleDonaciones", Common::Integer, {}, Result::ListTotal},
    {"frmAnexo278", "frmListaDetEmpReorg", Common::Byte, {}, Result::ListTotal},
    {"frmDetEmpresasReorg", "frmDetEmpresasReorg", Common::Byte, {At("sNumRuc", 1)}, Result::Empty},
    {"frmAnexo150", "frmListDetInverAmazonia", Common::Byte, {}, Result::ListTotal},
    {"frmDetInverAmazoniaIng", "frmDetInverAmazoniaIng", Common::Byte, {At("sCasilla", 0), At("sNumRuc", 1)},
     Result::Empty},
    {"frmAnexo123", "frmLstDetFuenteExt", Common::Byte, {}, Result::ListTotal},
    {"frmDetalleFuenteExt", "frmDetalleFuenteExt", Common::Byte, {At("sCodPais", 1)}, Result::Empty},
    {"frmAnexo136", "frmLstDetalleCredReinvers", Common::Byte, {Casilla("sCasilla")}, Result::ListTotal},
    {"frmDetalleCredReinversIng", "frmDetalleCredReinversIng", Common::Byte,
     {Valor("sCasilla"), At("sTipoNorma", 0), At("sNumNorma", 1), At("sAnhoNorma", 2), At("sArticNorma", 3)},
     Result::Empty},
    {"frmInverExtranjero", "frmInverExtranjero", Common::Byte,
     {At("sEmpresa", 0), At("sPais", 1), At("sVinculo", 2), At("sOperacion", 3)}, Result::Empty},
    {"frmAnexo332", "frmDetalleCasilla332", Common::Integer, {}, Result::Empty},
    {"frmFideicomiso", "frmFideicomiso", Common::Byte,
     {At("sTipoDocFide", 0), At("sNroDocFide", 1), At("sTipoEmpFidu", 2), At("sRazonFidu", 3), At("sTipoDocBen", 4),
      At("sNroDocBen", 5), At("sCodPatFide", 6)},
     Result::Empty},
};

// Linear search returning the first route whose key is equal byte for byte; null tells
// AbreFormulario to open nothing.
const Route* FindRoute(const std::string& key) {
  for (const auto& route : kRoutes)
    if (key == route.key) return &route;
  return nullptr;
}

// Position n of a value list; reading past its end is error 9, as the callers expect.
const std::string& Position(const std::vector<std::string>& values, int n) {
  // Negative positions fail too; with two values, position 2 throws and position 1 gives the
  // second.
  if (n < 0 || static_cast<std::size_t>(n) >= values.size())
    throw rt::RuntimeError(kSubscriptOutOfRange, "El subíndice está fuera del intervalo");
  return values[static_cast<std::size_t>(n)];
}

// A truth value that travels as text.
bool Logical(const std::string& text) {
  // Words are matched trimmed and in any case, so " true " is true; other text goes to CDbl, where
  // "2" is true and "0" false.
  const std::string word = rt::UCase(rt::Trim(text));
  if (word == "TRUE" || word == "VERDADERO") return true;
  if (word == "FALSE" || word == "FALSO") return false;
  return rt::CDbl(text) != 0;  // error 13 for any other text
}

// The arguments of one routing call.
struct Call {
  const std::string& sRuc;
  std::int16_t iAccion;
  const std::string& sValor;
  const std::string& sCasilla;
  bool bHistorico;
  const std::string& sCorrel;
  const std::vector<std::string>& aDatos;
};

DetailDialog::MemberValue MemberFrom(const MemberRule& rule, const Call& call) {
  // Only an At rule touches aDatos, so a route without At rules works with an empty list.
  const std::string& raw = rule.from == From::Valor     ? call.sValor
                           : rule.from == From::Casilla ? call.sCasilla
                                                        : Position(call.aDatos, rule.position);
  switch (rule.as) {
    // Exact match, not trimmed: " 1" and "01" give false.
    case As::Flag:
      return raw == "1";
    case As::Number:
      return rt::Currency::FromVal(rt::Trim(raw));
    case As::WholeText:
      return family::Monto(raw).ToString();
    case As::Text:
      break;
  }
  return raw;
}

void Hand(const Route& route, DetailDialog& dialog, const Call& call) {
  // sRuc is written first for every route, so it is already set if the byte check below throws.
  dialog.sRuc = call.sRuc;
  if (route.common != Common::RucOnly) {
    // E.g. iAccion 256 or -1 fails here for a byte dialog; an integer dialog takes any int16
    // value.
    if (route.common == Common::Byte && (call.iAccion < 0 || call.iAccion > 255))
      throw rt::RuntimeError(rt::err::Overflow);
    dialog.iAccion = call.iAccion;
    dialog.bHistorico = call.bHistorico;
    dialog.sCorrel = call.sCorrel;
  }
  // Rules apply in table order; an error from one leaves the earlier members written and the
  // dialog unshown.
  for (const auto& rule : route.members)
    if (rule.name) dialog.SetMember(rule.name, MemberFrom(rule, call));
}

// GetMember copies the field's value; asking for the wrong type, such as a string from a dialog
// that only exposes the Currency dTotal, is error 13.
template <typename T>
T MemberOf(const DetailDialog& dialog, std::string_view name) {
  const auto value = dialog.GetMember(name);
  if (const auto* typed = std::get_if<T>(&value)) return *typed;
  throw rt::RuntimeError(rt::err::TypeMismatch);
}

// Uses the shared utility when Main has made it and a temporary one otherwise, so the result does
// not depend on start-up having run.
std::string FitLeft(const Context& ctx, const std::string& text, int width) {
  if (ctx.oUtil) return ctx.oUtil->AlineaIzquierda(text, width);
  return family::ZEVUtil(ctx.desktop).AlineaIzquierda(text, width);
}

// Runs after the modal dialog has closed, reading its members or its controls' text by name.
RouterResult ResultOf(const Route& route, const DetailDialog& dialog, const Context& ctx) {
  switch (route.result) {
    case Result::Total:
      return RouterResult(MemberOf<rt::Currency>(dialog, "dTotal"));
    case Result::TotalText:
      return RouterResult(MemberOf<std::string>(dialog, "dTotal"));
    case Result::ListTotal:
      return RouterResult(MemberOf<std::string>(dialog, "sTotal"));
    case Result::TotalBox:
      return RouterResult(dialog.Get<forms::TextBox>("TxtTotalImp").Text());
    case Result::Balance:
      return RouterResult(dialog.Get<forms::TextBox>("txtSaldo").Text());
    case Result::TwoTotals:
      // Each caption is fitted to 30 characters and the two are joined, giving 60 characters with
      // the cost total first.
      return RouterResult(FitLeft(ctx, dialog.Get<forms::Label>("lblTotalGastoCosto").Caption(), 30) +
                          FitLeft(ctx, dialog.Get<forms::Label>("lblTotMtoRet").Caption(), 30));
    case Result::Empty:
      break;
  }
  return RouterResult(std::string());
}

}  // namespace

// Every dialog starts with dTotal and sTotal exposed; a derived constructor that exposes its own
// string dTotal runs later and replaces that entry.
DetailDialog::DetailDialog(Context& ctx, std::string name) : Form(ctx.desktop, std::move(name)), ctx_(ctx) {
  Expose("dTotal", dTotal);
  Expose("sTotal", sTotal);
}

// insert_or_assign makes the last Expose of a name win.
void DetailDialog::Expose(std::string name, std::string& field) { members_.insert_or_assign(std::move(name), &field); }
void DetailDialog::Expose(std::string name, rt::Currency& field) { members_.insert_or_assign(std::move(name), &field); }
void DetailDialog::Expose(std::string name, bool& field) { members_.insert_or_assign(std::move(name), &field); }

void DetailDialog::SetMember(std::string_view name, const MemberValue& value) {
  const auto found = members_.find(name);
  if (found == members_.end())
    throw rt::RuntimeError(kNoSuchMember, "El objeto no acepta esta propiedad o método: " + std::string(name));
  // The value's alternative must be exactly the field's type; a Currency for a string field throws
  // 13 with nothing written.
  std::visit(
      [&](auto* field) {
        using T = std::remove_pointer_t<decltype(field)>;
        const auto* typed = std::get_if<T>(&value);
        if (!typed) throw rt::RuntimeError(rt::err::TypeMismatch);
        *field = *typed;
      },
      found->second);
}

DetailDialog::MemberValue DetailDialog::GetMember(std::string_view name) const {
  const auto found = members_.find(name);
  if (found == members_.end())
    throw rt::RuntimeError(kNoSuchMember, "El objeto no acepta esta propiedad o método: " + std::string(name));
  // A copy of the field's current value, of the field's own type.
  return std::visit([](auto* field) { return MemberValue(*field); }, found->second);
}

std::string RouterResult::BoxText() const {
  // A number becomes text through Currency::ToString.
  if (const auto* text = AsText()) return *text;
  if (const auto* number = AsNumber()) return number->ToString();
  return {};
}

bool ShowFresh(Context& ctx, const std::string& name, const std::function<void(forms::Form&)>& prepare) {
  auto window = ctx.windows.Make(name, ctx);
  if (!window) return false;
  // An exception from prepare leaves the window unshown and reaches the caller.
  if (prepare) prepare(*window);
  window->Show(true);
  return true;
}

namespace ModObjetos {

RouterResult AbreFormulario(Context& ctx, const std::string& sRuc, std::int16_t iAccion,
                            const std::string& sFormulario, const std::string& sValor,
                            const std::string& sCasilla, bool bHistorico, const std::string& sCorrel,
                            const std::vector<std::string>& aDatos) {
  const Route* route = FindRoute(sFormulario);
  // An unknown key gives the empty result, as does a key without a factory below.
  if (!route) return {};
  // This call owns the instance, so a dialog that calls the router again leaves its own
  // caller's dialog as it was.
  auto dialog = ctx.dialogs.Make(route->key, ctx);
  if (!dialog) return {};
  // Reports a factory that made a dialog of another name than the route expects; it is thrown as
  // logic_error, not as a runtime error.
  if (dialog->Name() != route->dialog)
    throw std::logic_error("La clave " + sFormulario + " abre " + route->dialog + ", no " + dialog->Name());
  // Members go in before the dialog is shown, because it reads them when it loads.
  Hand(*route, *dialog, Call{sRuc, iAccion, sValor, sCasilla, bHistorico, sCorrel, aDatos});
  dialog->Show(true);
  // Show(true) returns only when the dialog has closed, so the result is read from the finished
  // dialog.
  return ResultOf(*route, *dialog, ctx);
}

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  // Copies each key in table order, whether or not a factory exists for it.
  for (const auto& route : kRoutes) keys.emplace_back(route.key);
  return keys;
}

std::vector<std::string> WiredKeys(const Context& ctx) {
  std::vector<std::string> keys;
  for (const auto& route : kRoutes)
    if (ctx.dialogs.Has(route.key)) keys.emplace_back(route.key);
  return keys;
}

void AbreDeclaracion(Context& ctx, int iAccion, const std::vector<std::string>& aDatos) {
  // A window that is not a DeclarationWindow is shown without being prepared.
  ShowFresh(ctx, kDeclaracion, [&](forms::Form& form) {
    auto* declaracion = dynamic_cast<DeclarationWindow*>(&form);
    if (!declaracion) return;
    // The int is narrowed to int16 as the form's field holds it.
    declaracion->iAccion = static_cast<std::int16_t>(iAccion);
    // Only an opened declaration (1) reads aDatos; any other mode leaves the list unread, so it
    // may be empty.
    if (iAccion != 1) return;
    declaracion->sRuc = Position(aDatos, 0);
    declaracion->sRazon = Position(aDatos, 1);
    // E.g. {"R", "N", "False"} suffices; "True" needs five values, and a missing one throws error
    // 9 from inside prepare, so the form is not shown.
    declaracion->bHistorico = Logical(Position(aDatos, 2));
    if (!declaracion->bHistorico) return;
    declaracion->sCorrel = Position(aDatos, 3);
    declaracion->sNumControl = Position(aDatos, 4);
  });
}

void AbreImpresion(Context& ctx, bool bHistorico) {
  ShowFresh(ctx, kImpresion, [&](forms::Form& form) {
    if (auto* impresion = dynamic_cast<PrintWindow*>(&form)) impresion->bHistorico = bHistorico;
  });
}

void AbreVistaPrevia(Context& ctx, const std::string& sNombreArchivo, const std::string& sTipo) {
  // Made here rather than through ShowFresh because printing must not show the window.
  auto window = ctx.windows.Make(kVistaPrevia, ctx);
  if (!window) return;
  auto* preview = dynamic_cast<PreviewWindow*>(window.get());
  // sRut is set on both paths, before showing or printing.
  if (preview) preview->sRut = sNombreArchivo;
  // With a window that is not a PreviewWindow, any word other than "Vprevia" does nothing.
  if (sTipo == "Vprevia") window->Show(true);
  else if (preview) preview->pDesencripta(sNombreArchivo, sTipo);
}

std::string LeeValorDet(Context& ctx, const std::string& sCasilla, const std::string& sRuc,
                        const std::string& sPeriodo, const std::string& sFormulario, bool bHistorico,
                        const std::string& sCorrel) {
  // The key is built from all five arguments, so a sent copy and a registered declaration are read
  // apart.
  const auto clave = family::ClaveDeclaracion::De(sRuc, sPeriodo, sFormulario, bHistorico, sCorrel);
  // An absent box gives "0" rather than an empty text.
  return declaration::LeeCasillaDet(ctx.dbDatos, clave, sCasilla).value_or("0");
}

}  // namespace ModObjetos

}  // namespace zev::shell
