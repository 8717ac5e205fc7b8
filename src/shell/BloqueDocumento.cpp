#include "shell/BloqueDocumento.h"

#include <utility>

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

constexpr VarianteDocumento kVariantes[] = {
    {UsoDocumento::Contrapartes, 88, false, 60},
    {UsoDocumento::Registros, 89, false, 60},
    {UsoDocumento::Socios, 97, true, 60},
    // The rentals show what follows the description too.
    {UsoDocumento::Alquileres, 89, false, 65},
    {UsoDocumento::Beneficiarios, 88, false, 60, true},
    {UsoDocumento::Partes, 82, false, 60},
};

constexpr std::int16_t kAnchoLista = 40;
constexpr int kLargoEnBlanco = 15;
constexpr long kInicioDescripcion = 8;
constexpr long kInicioLargo = 68;
constexpr long kInicioTipoDato = 71;
constexpr std::int16_t kLargoCodigo = 2;
constexpr const char* kRuc = "06";
constexpr const char* kDni = "01";
constexpr std::size_t kLargoDni = 8;
constexpr int kUsoDesconocido = 5;

// The block as its checks ask it: the number against its type, and the declarant's RUC.
struct ConsultaDocumento : forms::FormQuery {
  ConsultaDocumento(Context& ctx, const forms::Form& form, const BloqueDocumento& bloque, std::string ruc)
      : FormQuery(form), ctx(ctx), bloque(bloque), ruc(std::move(ruc)) {}
  Context& ctx;
  const BloqueDocumento& bloque;
  std::string ruc;
};
using CondicionDocumento = forms::Condition<ConsultaDocumento>;

bool EsRuc(const ConsultaDocumento& c) { return c.bloque.Tipo() == kRuc; }
bool EsDni(const ConsultaDocumento& c) { return c.bloque.Tipo() == kDni; }
bool SinNumero(const ConsultaDocumento& c) { return c.bloque.Numero().empty(); }
bool RucRechazado(const ConsultaDocumento& c) {
  const std::string numero = c.bloque.Numero();
  return !(mfg::ValidaNumeroDoc(c.ctx, kRuc, numero) && c.ctx.oUtil->ValidaRuc(rt::Trim(numero)));
}
bool DelDeclarante(const ConsultaDocumento& c) { return c.bloque.Numero() == rt::Trim(c.ruc); }
bool NoDeOchoDigitos(const ConsultaDocumento& c) { return rt::Len(c.bloque.Numero()) != kLargoDni; }

constexpr CondicionDocumento kRucNoValido[] = {forms::Asks(&EsRuc), forms::Not(forms::Asks(&SinNumero)),
                                               forms::Asks(&RucRechazado)};
constexpr CondicionDocumento kRucDelDeclarante[] = {forms::Asks(&EsRuc), forms::Asks(&DelDeclarante)};
constexpr CondicionDocumento kDniCorto[] = {forms::Asks(&EsDni), forms::Asks(&NoDeOchoDigitos)};

}  // namespace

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
  mfg::CargaComboTipoDoc(ctx_, Lista(), otra.contexto, otra.itemEnBlanco, otra.sinOtros);
  mod_Combo::AnchoLista(ctx_, Lista(), kAnchoLista);
}

void BloqueDocumento::Elegido() const {
  auto& lista = Lista();
  mod_Combo::AnchoLista(ctx_, lista, kAnchoLista);
  const std::string item = lista.Text();
  const bool enBlanco = rt::Trim(item).empty();
  auto& numero = CajaNumero();
  numero.SetMaxLength(variante_.itemEnBlanco && enBlanco ? kLargoEnBlanco
                                                          : static_cast<int>(rt::Val(rt::Mid(item, kInicioLargo, 2))));
  numero.SetText("");
  Descripcion().SetText(rt::Mid(item, kInicioDescripcion, variante_.largoDescripcion));
}

std::string BloqueDocumento::Tipo() const { return rt::Trim(rt::Left(Lista().Text(), kLargoCodigo)); }

// A blank choice reads as data kind 0: letters and digits.
bool BloqueDocumento::Numerico() const { return rt::Val(rt::Mid(Lista().Text(), kInicioTipoDato, 1)) != 0; }

int BloqueDocumento::Tecla(int keyAscii) const {
  if (keyAscii == forms::keys::Return) {
    mfg::EnviaTecla(form_, "TAB");
    return 0;
  }
  const int key = family::MayusculaDePagina(keyAscii);
  return Numerico() ? ctx_.oUtil->TeclaNumerica(key, false) : ctx_.oUtil->TeclaAlfanumerica(key);
}

void BloqueDocumento::Posiciona(std::string_view codigo) const {
  mfg::BuscaCodigoInicio(ctx_, Lista(), codigo, kLargoCodigo);
}

std::vector<Chequeo> BloqueDocumento::Chequeos(const std::string& sRuc) const {
  auto* numero = &CajaNumero();
  return ChequeosDe(
      ConsultaDocumento(ctx_, form_, *this, sRuc),
      {{forms::All<ConsultaDocumento>(kRucNoValido), "El RUC no es Válido.", numero},
       {forms::All<ConsultaDocumento>(kRucDelDeclarante), "El RUC no puede ser igual al RUC del Contribuyente."},
       {forms::All<ConsultaDocumento>(kDniCorto), "El DNI debe ser de 8 dígitos.", numero}});
}

}  // namespace zev::shell
