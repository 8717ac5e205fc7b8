/*
 * Drives the document block of an entry dialog from one row of the variants table: it fills the
 * type list, reacts to a choice and to keys in the number box, and builds the block's checks.
 * Everything about the chosen type is read back by character position from the list item's text,
 * so Elegido, Tipo and Numerico depend on the fixed layout in the constants below. Chequeos turns
 * the non-null texts of a TextosDocumento into rows of all-of conditions. A ConsultaDocumento
 * answers those conditions from the block's controls, the declarant's RUC and the dialog's
 * callbacks.
 */
#include "shell/BloqueDocumento.h"

#include <span>
#include <utility>

#include "platform/family/Ruc.h"
#include "platform/family/Teclas.h"
#include "platform/forms/FormQuery.h"
#include "runtime/Errors.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/FilasChequeo.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

namespace {

namespace mfg = ModFuncionesGenerales;

// Fields per row are the use, the list's context flag, a blank first item, the characters kept as
// description, and leaving out the other documents, which only Beneficiarios sets. A use without a
// row makes Variante throw.
constexpr VarianteDocumento kVariantes[] = {
    {UsoDocumento::Contrapartes, 88, false, 60},
    {UsoDocumento::Registros, 89, false, 60},
    {UsoDocumento::Socios, 97, true, 60},
    // The rentals keep what follows the description too, out of sight.
    {UsoDocumento::Alquileres, 89, false, 65},
    {UsoDocumento::Beneficiarios, 88, false, 60, true},
    {UsoDocumento::Partes, 82, false, 60},
};

constexpr std::int16_t kAnchoLista = 40;
// Max length of the number box when the variant has a blank item and that blank item is the one
// chosen.
constexpr int kLargoEnBlanco = 15;
constexpr long kInicioDescripcion = 8;
// What a person reads of an item's description; a variant may keep more in the box.
constexpr int kLargoDescripcion = 60;
constexpr long kInicioLargo = 68;
constexpr long kInicioTipoDato = 71;
constexpr std::int16_t kLargoCodigo = 2;
constexpr const char* kRuc = "06";
constexpr const char* kDni = "01";
constexpr std::size_t kLargoDni = 8;
constexpr int kUsoDesconocido = 5;

// The block as its checks ask it: the number against its type, the declarant's RUC, and whether
// the dialog asks the document and checks its number now.
struct ConsultaDocumento : forms::FormQuery {
  ConsultaDocumento(Context& ctx, const forms::Form& form, const BloqueDocumento& bloque, std::string ruc,
                    std::function<bool()> pide, std::function<bool()> valida)
      : FormQuery(form),
        ctx(ctx),
        bloque(bloque),
        ruc(std::move(ruc)),
        pide(std::move(pide)),
        valida(std::move(valida)) {}
  Context& ctx;
  const BloqueDocumento& bloque;
  std::string ruc;
  std::function<bool()> pide, valida;
};
using CondicionDocumento = forms::Condition<ConsultaDocumento>;
using FilaDocumento = FilaChequeo<ConsultaDocumento>;

bool Pedido(const ConsultaDocumento& c) { return !c.pide || c.pide(); }
bool Validado(const ConsultaDocumento& c) { return Pedido(c) && (!c.valida || c.valida()); }
bool SinTipo(const ConsultaDocumento& c) { return c.bloque.Tipo().empty(); }
bool SinNumero(const ConsultaDocumento& c) { return rt::Trim(c.bloque.Numero()).empty(); }
bool NoDeSuTipo(const ConsultaDocumento& c) {
  return !mfg::ValidaNumeroDoc(c.ctx, c.bloque.Tipo(), c.bloque.Numero());
}
bool EsRuc(const ConsultaDocumento& c) { return c.bloque.Tipo() == kRuc; }
bool EsDni(const ConsultaDocumento& c) { return c.bloque.Tipo() == kDni; }
// A number a RUC cannot be fails here too, for the dialogs that do not check its type's rules first.
bool RucRechazado(const ConsultaDocumento& c) {
  const std::string numero = c.bloque.Numero();
  // An empty number passes here, so a missing number is reported only by kNumeroFalta. Otherwise
  // both the type rules for code 06 and family::IsValidRuc on the trimmed number must accept it.
  return !numero.empty() && !(mfg::ValidaNumeroDoc(c.ctx, kRuc, numero) && family::IsValidRuc(rt::Trim(numero)));
}
bool DelDeclarante(const ConsultaDocumento& c) { return rt::Trim(c.bloque.Numero()) == rt::Trim(c.ruc); }
// Len counts the untrimmed text: "1234567" has 7 characters and fails, while "1234567 " has 8 and
// passes.
bool NoDeOchoDigitos(const ConsultaDocumento& c) { return rt::Len(c.bloque.Numero()) != kLargoDni; }

// Chequeos joins each array with forms::All, so a check fires only when every condition holds. The
// first condition gates the check on the dialog asking (Pedido) or validating (Validado).
constexpr CondicionDocumento kTipoFalta[] = {forms::Asks(&Pedido), forms::Asks(&SinTipo)};
constexpr CondicionDocumento kNumeroFalta[] = {forms::Asks(&Pedido), forms::Asks(&SinNumero)};
constexpr CondicionDocumento kNumeroIncorrecto[] = {forms::Asks(&Validado), forms::Asks(&NoDeSuTipo)};
constexpr CondicionDocumento kRucNoValido[] = {forms::Asks(&Validado), forms::Asks(&EsRuc), forms::Asks(&RucRechazado)};
constexpr CondicionDocumento kRucDelDeclarante[] = {forms::Asks(&Validado), forms::Asks(&EsRuc),
                                                    forms::Asks(&DelDeclarante)};
constexpr CondicionDocumento kDniCorto[] = {forms::Asks(&Validado), forms::Asks(&EsDni), forms::Asks(&NoDeOchoDigitos)};

}  // namespace

// Linear search of the static table. The returned reference lasts for the whole program, which is
// why BloqueDocumento can keep it as variante_.
const VarianteDocumento& Variante(UsoDocumento uso) {
  for (const auto& v : kVariantes)
    if (v.uso == uso) return v;
  throw rt::RuntimeError(kUsoDesconocido, "Uso de documento desconocido");
}

BloqueDocumento::BloqueDocumento(Context& ctx, forms::Form& form, Controles controles, UsoDocumento uso)
    : ctx_(ctx), form_(form), controles_(controles), variante_(Variante(uso)) {}

void BloqueDocumento::Llena() const { LlenaComo(variante_.uso); }

void BloqueDocumento::LlenaComo(UsoDocumento uso) const {
  const auto& otra = Variante(uso);
  // Only the list's contents follow the other use. Elegido still reads itemEnBlanco and
  // largoDescripcion from the block's own variant.
  mfg::CargaComboTipoDoc(ctx_, Lista(), otra.contexto, otra.itemEnBlanco, otra.sinOtros);
  mod_Combo::AnchoLista(ctx_, Lista(), kAnchoLista);
}

void BloqueDocumento::Elegido() const {
  auto& lista = Lista();
  mod_Combo::AnchoLista(ctx_, lista, kAnchoLista);
  const std::string item = lista.Text();
  const bool enBlanco = rt::Trim(item).empty();
  auto& numero = CajaNumero();
  // Example: an item whose characters 68-69 read "11" limits the number to 11 characters.
  numero.SetMaxLength(variante_.itemEnBlanco && enBlanco ? kLargoEnBlanco
                                                          : static_cast<int>(rt::Val(rt::Mid(item, kInicioLargo, 2))));
  numero.SetText("");
  auto& descripcion = Descripcion();
  descripcion.SetShownLength(kLargoDescripcion);
  // The box may hold more than it shows: for Alquileres 65 characters are kept while 60 are
  // displayed.
  descripcion.SetText(rt::Mid(item, kInicioDescripcion, variante_.largoDescripcion));
}

std::string BloqueDocumento::Tipo() const { return rt::Trim(rt::Left(Lista().Text(), kLargoCodigo)); }

// A blank choice reads as data kind 0: letters and digits.
bool BloqueDocumento::Numerico() const { return rt::Val(rt::Mid(Lista().Text(), kInicioTipoDato, 1)) != 0; }

int BloqueDocumento::Tecla(int keyAscii) const {
  if (keyAscii == forms::keys::Return) {
    mfg::EnviaTecla(form_, "TAB");
    return 0;
  }
  // The key is upper-cased before filtering, so the numeric or alphanumeric filter sees the
  // capital letter. Its result, possibly 0, is what the caller gets back.
  const int key = family::MayusculaDePagina(keyAscii);
  return Numerico() ? ctx_.oUtil->TeclaNumerica(key, false) : ctx_.oUtil->TeclaAlfanumerica(key);
}

void BloqueDocumento::Posiciona(std::string_view codigo) const {
  mfg::BuscaCodigoInicio(ctx_, Lista(), codigo, kLargoCodigo);
}

std::vector<Chequeo> BloqueDocumento::Chequeos(const std::string& sRuc, const TextosDocumento& textos,
                                              std::function<bool()> pide, std::function<bool()> valida) const {
  std::vector<FilaDocumento> filas;
  // Rows are added only for non-null texts, so the order of the calls below is the order in which
  // the checks run.
  const auto fila = [&filas](const char* texto, std::span<const CondicionDocumento> partes, const char* foco) {
    if (texto) filas.push_back({forms::All<ConsultaDocumento>(partes), texto, foco});
  };
  const char* numero = controles_.numero;
  const auto tipo = [&] { fila(textos.sinTipo, kTipoFalta, controles_.lista); };
  const auto falta = [&] { fila(textos.sinNumero, kNumeroFalta, numero); };
  if (textos.numeroPrimero) {
    falta();
    tipo();
  } else {
    tipo();
    falta();
  }
  fila(textos.incorrecto, kNumeroIncorrecto, numero);
  fila(textos.rucIncorrecto, kRucNoValido, numero);
  // A null focus leaves the focus where it is for the declarant check, as kTextosBloque asks.
  fila(textos.declarante, kRucDelDeclarante, textos.declaranteConFoco ? numero : nullptr);
  fila(textos.dniCorto, kDniCorto, numero);
  const ConsultaDocumento consulta(ctx_, form_, *this, sRuc, std::move(pide), std::move(valida));
  return ChequeosDe<ConsultaDocumento>(consulta, filas);
}

}  // namespace zev::shell
