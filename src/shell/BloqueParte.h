#pragma once
// A party of an entry dialog: its document block and its name, a business or a person. The
// two name panels stand in one place and the option pair shows one of them; some document
// types may be a business, every other is a person only.
//
// The dialogs differ only in data: their controls and columns (`Parte`) and how their name
// fields take keys and mark a change (`VarianteNombre`).
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/database/Database.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "shell/BloqueDocumento.h"
#include "shell/Chequeo.h"
#include "shell/Context.h"

namespace zev::shell {

// When a name field marks its dialog changed (never while the dialog fills itself).
enum class MarcaNombre : std::uint8_t { Nunca, AlTeclear, AlCambiar, Siempre };

struct VarianteNombre {
  std::span<const char* const> empresas;  // the type codes that may be a business
  std::span<const int> razonPrevia;       // the codes' values that preset the business name
  MarcaNombre razon;
  MarcaNombre persona;
  bool personaComoRazon;  // the person's fields take keys as the business name; else name then text filter
  bool recortaRazon;      // trimmed on leaving
  bool recortaPersona;
  bool avisaConEnter;     // Enter in the number before a type is refused too
};

// What the parties' dialogs tell of a document's number (the block's checks): one its type does
// not take, a RUC that is no valid one. A dialog adds the rest it checks.
inline constexpr TextosDocumento kNumeroDeParte{.incorrecto = "Número de Documento Inválido",
                                                .rucIncorrecto = "Número de RUC es Invalido"};

// A party's controls and the columns its name is written to.
struct Parte {
  BloqueDocumento::Controles documento;
  const char* opciones = "optDesc";        // 0 business, 1 person
  const char* paneles = "fraDescripcion";  // the same indexes
  const char* razon = "TxtRazon";
  const char* paterno = "TxtApePat";
  const char* materno = "txtApeMat";
  const char* nombres = "txtNombre1";
  const char* sufijo = "";             // of the name columns
  bool tipoNumerico = false;           // the kind's column is a number
  const char* faltaRazon = "Ingrese Razón Social";
  const char* sufijoPersona = "";      // after the message of a person without names
};

// What a party's checks ask of it.
struct ConsultaParte;

class BloqueParte {
 public:
  static constexpr int kRazonSocial = 0;
  static constexpr int kPersona = 1;

  // Binds the option pair, the name fields and the number's keys. `cargando` tells whether the
  // dialog is filling itself; `marca` marks it changed.
  BloqueParte(Context& ctx, forms::Form& form, const Parte& parte, UsoDocumento uso, const VarianteNombre& variante,
              std::function<bool()> cargando, std::function<void()> marca);

  const BloqueDocumento& Documento() const { return documento_; }
  // A document type chosen: the block's width, length and description; a business type lets
  // both kinds be chosen, any other forces a person; then the preset kind.
  void TipoElegido();
  // Chooses a kind and runs its handling, also when it was chosen already.
  void Elige(int opcion);
  void OpcionElegida(int index);
  bool EsRazonSocial() const { return Opcion(kRazonSocial).Value(); }
  bool PuedeSerEmpresa(const std::string& tipo) const;
  // The kind a type presets: a business for the codes of `razonPrevia`.
  int ClasePrevia(const std::string& tipo) const;

  // The name's columns as the chosen kind writes them; the other kind's are left alone.
  std::vector<std::pair<std::string, db::Value>> Valores() const;
  // A business without its name; a person without first surname or given names.
  std::vector<Chequeo> Chequeos() const;
  // The document's checks of kNumeroDeParte: the number fits its type; a RUC is a valid one.
  std::vector<Chequeo> ChequeosNumero() const;
  // Shows the name of a stored row.
  void Muestra(const db::Row& fila);
  void VaciaNombre() const;

  forms::OptionButton& Opcion(int index) const { return form_.Get<forms::OptionButton>(parte_.opciones, index); }
  forms::TextBox& Caja(const char* nombre) const { return form_.Get<forms::TextBox>(nombre); }

 private:
  void Enlaza();
  void TeclaNumero(int& keyAscii);
  void TeclaNombre(int& keyAscii, bool persona);
  ConsultaParte Consulta() const;
  std::string Columna(const char* nombre) const { return nombre + std::string(parte_.sufijo); }

  Context& ctx_;
  forms::Form& form_;
  Parte parte_;
  const VarianteNombre& variante_;
  BloqueDocumento documento_;
  std::function<bool()> cargando_;
  std::function<void()> marca_;
};

}  // namespace zev::shell
