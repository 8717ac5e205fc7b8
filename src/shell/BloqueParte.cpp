/*
 * Runs the party block of an entry dialog: a choice between razón social and person with one panel
 * each, the name boxes, and an embedded BloqueDocumento for the party's document. A type choice
 * (TipoElegido) decides which classes the party may take and picks one. The class choice
 * (OpcionElegida) then shows its panel. Both skip the focus and the change mark while cargando_
 * reports a load. Valores and Muestra write and read the same columns, Chequeos holds the name
 * checks and ChequeosNumero holds the document's.
 */
#include "shell/BloqueParte.h"

#include <algorithm>

#include "platform/family/Teclas.h"
#include "platform/forms/FormQuery.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "shell/CodeTables.h"
#include "shell/FilasChequeo.h"
#include "shell/ModFuncionesGenerales.h"

namespace zev::shell {

// A party as its checks ask it: its controls, its document and the context's look-ups.
struct ConsultaParte : forms::FormQuery {
  ConsultaParte(Context& ctx, const forms::Form& form, const Parte& parte, const BloqueDocumento& documento)
      : FormQuery(form), ctx(ctx), parte(parte), documento(documento) {}
  Context& ctx;
  const Parte& parte;
  const BloqueDocumento& documento;
};

namespace {

namespace mfg = ModFuncionesGenerales;

// Number of the general message used for a person without names; kLargoNombre caps the combined
// name stored in des_nom_razon.
constexpr int kErrorNombre = 8;
constexpr int kLargoNombre = 60;

// Siempre counts for both moments, so a Siempre field marks a change on each key and on each
// change.
bool AlTeclear(MarcaNombre m) { return m == MarcaNombre::AlTeclear || m == MarcaNombre::Siempre; }
bool AlCambiar(MarcaNombre m) { return m == MarcaNombre::AlCambiar || m == MarcaNombre::Siempre; }

using CondicionParte = forms::Condition<ConsultaParte>;

bool Blanco(const ConsultaParte& c, const char* campo) { return rt::Trim(c.Text(campo, -1)).empty(); }
bool EsRazonSocial(const ConsultaParte& c) { return c.Chosen(c.parte.opciones, BloqueParte::kRazonSocial); }
bool SinRazon(const ConsultaParte& c) { return Blanco(c, c.parte.razon); }
bool SinPaterno(const ConsultaParte& c) { return Blanco(c, c.parte.paterno); }
bool SinNombres(const ConsultaParte& c) { return Blanco(c, c.parte.nombres); }

constexpr CondicionParte kRazonVacia[] = {forms::Asks(&EsRazonSocial), forms::Asks(&SinRazon)};
constexpr CondicionParte kFaltaNombre[] = {forms::Asks(&SinPaterno), forms::Asks(&SinNombres)};
// A person lacks a name when the paternal surname or the given names are blank after trimming; the
// maternal surname is not required.
constexpr CondicionParte kPersonaSinNombre[] = {forms::Not(forms::Asks(&EsRazonSocial)),
                                                forms::Any<ConsultaParte>(kFaltaNombre)};

}  // namespace

BloqueParte::BloqueParte(Context& ctx, forms::Form& form, const Parte& parte, UsoDocumento uso,
                         const VarianteNombre& variante, std::function<bool()> cargando, std::function<void()> marca)
    : ctx_(ctx),
      form_(form),
      parte_(parte),
      variante_(variante),
      documento_(ctx, form, parte.documento, uso),
      cargando_(std::move(cargando)),
      marca_(std::move(marca)) {
  // The handlers bound here capture this, so the block has to keep its address while the form can
  // raise them.
  Enlaza();
}

void BloqueParte::Enlaza() {
  form_.Array<forms::OptionButton>(parte_.opciones).On(forms::Event::Click, [this](forms::EventArgs& a) {
    OpcionElegida(a.index);
  });
  // TeclaNumero takes a.keyAscii by reference, so setting it to 0 there swallows the key.
  documento_.CajaNumero().On(forms::Event::KeyPress, [this](forms::EventArgs& a) { TeclaNumero(a.keyAscii); });
  const auto campo = [this](const char* nombre, bool persona) {
    auto& caja = Caja(nombre);
    const MarcaNombre marca = persona ? variante_.persona : variante_.razon;
    caja.On(forms::Event::KeyPress, [this, persona](forms::EventArgs& a) { TeclaNombre(a.keyAscii, persona); });
    if (AlCambiar(marca)) caja.On(forms::Event::Change, [this](forms::EventArgs&) { marca_(); });
    if (persona ? variante_.recortaPersona : variante_.recortaRazon)
      caja.On(forms::Event::LostFocus, [&caja](forms::EventArgs&) { caja.SetText(rt::Trim(caja.Text())); });
  };
  campo(parte_.razon, false);
  for (const char* nombre : {parte_.paterno, parte_.materno, parte_.nombres}) campo(nombre, true);
}

bool BloqueParte::PuedeSerEmpresa(const std::string& tipo) const {
  return std::ranges::find(variante_.empresas, tipo) != variante_.empresas.end();
}

int BloqueParte::ClasePrevia(const std::string& tipo) const {
  // Example: type "06" gives Val 6. If 6 is in razonPrevia the party starts as razón social,
  // otherwise as a person.
  const int valor = static_cast<int>(rt::Val(tipo));
  const bool razon = std::ranges::find(variante_.razonPrevia, valor) != variante_.razonPrevia.end();
  return razon ? kRazonSocial : kPersona;
}

void BloqueParte::TipoElegido() {
  documento_.Elegido();
  const std::string tipo = documento_.Tipo();
  auto& numero = documento_.CajaNumero();
  const bool empresa = PuedeSerEmpresa(tipo);
  if (!empresa) {
    numero.SetEnabled(true);
    Elige(kPersona);
  }
  Opcion(kRazonSocial).SetEnabled(empresa);
  Opcion(kPersona).SetEnabled(empresa);
  Elige(ClasePrevia(tipo));
  // While a stored row is being loaded, the focus and the change mark are skipped so that loading
  // does not count as an edit.
  if (cargando_()) return;
  if (numero.Enabled()) numero.SetFocus();
  marca_();
}

void BloqueParte::Elige(int opcion) {
  // Setting Value on an already chosen button would change nothing, so its handling is called
  // directly. Otherwise, setting the value is left to raise the Click bound in Enlaza.
  if (Opcion(opcion).Value()) OpcionElegida(opcion);
  else Opcion(opcion).SetValue(true);
}

void BloqueParte::OpcionElegida(int index) {
  const bool razon = index == kRazonSocial;
  auto paneles = form_.Array<forms::Frame>(parte_.paneles);
  paneles(kRazonSocial).SetVisible(razon);
  paneles(kPersona).SetVisible(!razon);
  paneles(index).SetEnabled(true);
  if (razon) {
    Caja(parte_.razon).SetEnabled(true);
  } else {
    for (const char* caja : {parte_.paterno, parte_.materno, parte_.nombres}) Caja(caja).SetEnabled(true);
  }
  if (cargando_()) return;
  Caja(razon ? parte_.razon : parte_.paterno).SetFocus();
  marca_();
}

// A number needs its type first.
void BloqueParte::TeclaNumero(int& keyAscii) {
  // Enter passes without the type check unless the variant wants the warning on Enter too. Any
  // other key marks a change and needs a type chosen first.
  if (keyAscii != forms::keys::Return || variante_.avisaConEnter) {
    marca_();
    if (documento_.Tipo().empty()) {
      ctx_.desktop.MsgBox("Tipo de Documento Inválido", forms::mb::Critical, form_.Caption());
      keyAscii = 0;
      documento_.Lista().SetFocus();
      return;
    }
  }
  keyAscii = documento_.Tecla(keyAscii);
}

void BloqueParte::TeclaNombre(int& keyAscii, bool persona) {
  if (keyAscii == forms::keys::Return) {
    mfg::EnviaTecla(form_, "TAB");
    keyAscii = 0;
    return;
  }
  if (AlTeclear(persona ? variante_.persona : variante_.razon)) marca_();
  const auto& util = *ctx_.oUtil;
  // Razón social keys, and person keys when personaComoRazon, are upper-cased before the name
  // filter. Other person keys keep their case and also go through the text filter, unless the name
  // filter already refused them with 0.
  if (!persona || variante_.personaComoRazon) {
    keyAscii = util.TeclaNombre(family::MayusculaDePagina(keyAscii));
    return;
  }
  keyAscii = util.TeclaNombre(keyAscii);
  if (keyAscii != 0) keyAscii = util.TeclaTexto(keyAscii);
}

std::vector<std::pair<std::string, db::Value>> BloqueParte::Valores() const {
  const auto tipo = [this](int kind) {
    return parte_.tipoNumerico ? db::Value(kind) : db::Value(std::to_string(kind));
  };
  if (EsRazonSocial()) {
    const std::string razon = Caja(parte_.razon).Text();
    // A razón social puts the same text in the combined name column and in its own column.
    return {{Columna("tipo_des"), tipo(kRazonSocial)}, {Columna("des_nom_razon"), razon}, {Columna("des_razon"), razon}};
  }
  const std::string paterno = Caja(parte_.paterno).Text();
  const std::string materno = Caja(parte_.materno).Text();
  const std::string nombres = Caja(parte_.nombres).Text();
  return {{Columna("tipo_des"), tipo(kPersona)},
          {Columna("des_nom_razon"), rt::Left(paterno + " " + materno + ", " + nombres, kLargoNombre)},
          {Columna("des_apellido_p"), paterno},
          {Columna("des_apellido_m"), materno},
          {Columna("des_nombres"), nombres}};
}

std::vector<Chequeo> BloqueParte::Chequeos() const {
  const std::string sinNombre = mfg::MensajeError(ctx_, kErrorNombre) + parte_.sufijoPersona;
  const FilaChequeo<ConsultaParte> filas[] = {
      {forms::All<ConsultaParte>(kRazonVacia), parte_.faltaRazon, parte_.razon},
      {forms::All<ConsultaParte>(kPersonaSinNombre), sinNombre, parte_.paterno},
  };
  return ChequeosDe<ConsultaParte>(Consulta(), filas);
}

// No declarant RUC is passed, so a declarant check named by kNumeroDeParte would compare the
// number with an empty text.
std::vector<Chequeo> BloqueParte::ChequeosNumero() const { return documento_.Chequeos({}, kNumeroDeParte); }

ConsultaParte BloqueParte::Consulta() const { return {ctx_, form_, parte_, documento_}; }

void BloqueParte::Muestra(const db::Row& fila) {
  // A column without a value shows as an empty field.
  if (fila[Columna("tipo_des")].Text() == "0") {
    // Elige runs before the texts are set, so the right panel and boxes are already enabled when
    // they are filled.
    Elige(kRazonSocial);
    Caja(parte_.razon).SetText(fila[Columna("des_razon")].Text());
    return;
  }
  Elige(kPersona);
  Caja(parte_.paterno).SetText(fila[Columna("des_apellido_p")].Text());
  Caja(parte_.materno).SetText(fila[Columna("des_apellido_m")].Text());
  Caja(parte_.nombres).SetText(fila[Columna("des_nombres")].Text());
}

void BloqueParte::VaciaNombre() const {
  for (const char* caja : {parte_.razon, parte_.nombres, parte_.materno, parte_.paterno}) Caja(caja).SetText("");
}

}  // namespace zev::shell
