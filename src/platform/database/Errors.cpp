/*
 * Turns failures into the engine's numbered rt::RuntimeError with Spanish text. JetError fills a
 * number's text with the object named. SqliteError reads a SQLite result code and message in a
 * fixed order: first a rule's own error raised by the layer's checks or triggers, then SQLite's
 * primary code, then known phrases in the message. RefusedColumn reverses a refusal's text to
 * recover the column it named.
 */
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/database/Internal.h"
#include "platform/database/Refused.h"
#include "platform/database/Rules.h"

namespace zev::db {

namespace {

// "%s" appears at most once; JetError and RefusedColumn both rely on the first occurrence.
struct Text {
  int number;
  const char* text;  // "%s" stands for the object named
};

// 3043, 3219 and 3000 have no named constant. 3000 carries SQLite's own message when nothing more
// specific applies.
constexpr std::array kTexts{
    Text{jet::TableExists, "La tabla '%s' ya existe."},
    Text{jet::NoCurrentRecord, "No hay ningún registro activo."},
    Text{jet::DiskFull, rt::kDiskFullText},
    Text{jet::ReadOnly, "No se puede actualizar. La base de datos o el objeto es de sólo lectura ('%s')."},
    Text{jet::DuplicateKey,
         "Los cambios solicitados en la tabla no se realizaron correctamente porque crearían valores "
         "duplicados en el índice o en la clave principal."},
    Text{jet::FileNotFound, "No se encuentra el archivo '%s'."},
    Text{jet::WorkgroupMissing,
         "No se puede iniciar la aplicación. Falta el archivo de información de grupo de trabajo '%s'."},
    Text{3043, "Error de disco o de red."},
    Text{jet::InvalidPath, "'%s' no es una ruta válida."},
    Text{jet::Locked,
         "No se puede abrir el archivo '%s'. Otro usuario lo tiene abierto en modo exclusivo o no tiene "
         "permiso para verlo."},
    Text{jet::NullInKey, "El índice o la clave principal no puede contener un valor nulo (campo '%s')."},
    Text{jet::TooFewParameters, "Pocos parámetros: no se reconoce '%s'."},
    Text{jet::SyntaxError, "Error de sintaxis en la instrucción SQL: %s"},
    Text{jet::TableNotFound, "No se encuentra la tabla o consulta de entrada '%s'."},
    Text{jet::FieldTooSmall,
         "El campo '%s' es demasiado pequeño para aceptar la cantidad de datos que intentó agregar."},
    Text{jet::RecordLocked, "No se pudo actualizar; los datos están bloqueados por otro usuario."},
    Text{3219, "Operación no válida: %s"},
    Text{jet::ItemNotFound, "No se encontró el elemento '%s' en esta colección."},
    Text{jet::PrimaryKeyExists, "Ya existe una clave principal en la tabla '%s'."},
    Text{jet::ZeroLength, "El campo '%s' no puede ser una cadena de longitud cero."},
    Text{jet::UnrecognizedFormat, "Formato de base de datos no reconocido: '%s'."},
    Text{jet::NumericOverflow, "Desbordamiento del campo numérico '%s'."},
    Text{jet::ConstraintNotFound, "No se encuentra la tabla o la restricción '%s'."},
    Text{jet::Closed, "El objeto no es válido o ya no está definido."},
    Text{jet::TypeMismatch, "No coinciden los tipos de datos del campo '%s'."},
    Text{3000, "Error del motor de base de datos: %s"},
};

// "CHECK constraint failed: zev:3315:TABLE.col", a rule's check broken; the bare name as the
// function and the triggers of earlier families raise it.
std::optional<rt::RuntimeError> RuleError(std::string_view message) {
  // SQLite's "CHECK constraint failed: " prefix is removed when present, so a check failure and a
  // trigger's bare message are read the same way. After kRulePrefix, the digits before the first
  // colon form the number. For example, "3315:TABLE.col" gives 3315 with "TABLE.col" as the
  // object.
  if (constexpr std::string_view check = "CHECK constraint failed: "; message.starts_with(check))
    message.remove_prefix(check.size());
  if (!message.starts_with(kRulePrefix)) return std::nullopt;
  message.remove_prefix(kRulePrefix.size());
  const auto colon = message.find(':');
  int number = 0;
  for (char c : message.substr(0, colon)) number = number * 10 + (c - '0');
  return JetError(number, colon == std::string_view::npos ? "" : message.substr(colon + 1));
}

// A null connection is never out of space. Otherwise the OS error of SQLite's last call decides.
bool OutOfSpace(sqlite3* db) { return db && rt::OutOfRoom(sqlite3_system_errno(db)); }

// An empty result means the prefix was absent, so callers test for empty.
std::string_view After(std::string_view message, std::string_view prefix) {
  const auto at = message.find(prefix);
  return at == std::string_view::npos ? std::string_view() : message.substr(at + prefix.size());
}

}  // namespace

// The first "%s" is replaced; for example, 3024 with "datos.mdb" gives "No se encuentra el archivo
// 'datos.mdb'.". A number with no entry takes `what` as its whole description.
rt::RuntimeError JetError(int number, std::string_view what) {
  for (const auto& t : kTexts) {
    if (t.number != number) continue;
    std::string text = t.text;
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, what);
    return rt::RuntimeError(number, text);
  }
  return rt::RuntimeError(number, std::string(what));
}

// These six numbers are the refusals of a row's values.
bool IsRefusal(int number) {
  constexpr std::array kRefusals{jet::DuplicateKey, jet::NullInKey,    jet::FieldTooSmall,
                                 jet::ZeroLength,   jet::TypeMismatch, jet::NumericOverflow};
  return std::ranges::find(kRefusals, number) != kRefusals.end();
}

// Strips the template's text before and after "%s" from the description and keeps what follows the
// last dot. A 3315 reading "El campo 'T.NOMBRE' no puede..." gives "NOMBRE". The result is empty
// for other numbers, for 3022 (whose text has no "%s") and for text that does not fit the
// template.
std::string RefusedColumn(const rt::RuntimeError& error) {
  if (!IsRefusal(error.Number())) return {};
  const auto t = std::ranges::find(kTexts, error.Number(), &Text::number);
  const std::string_view text = t->text, said = error.Description();
  const auto at = text.find("%s");
  if (at == std::string_view::npos) return {};
  const auto before = text.substr(0, at), after = text.substr(at + 2);
  if (!said.starts_with(before) || !said.ends_with(after) || said.size() < before.size() + after.size()) return {};
  const auto named = said.substr(before.size(), said.size() - before.size() - after.size());
  // The rules name "table.column"; a Null in a key SQLite itself refused names it so too.
  return std::string(named.substr(named.rfind('.') == std::string_view::npos ? 0 : named.rfind('.') + 1));
}

// Without a connection, as when an open fails, only SQLite's generic text for the code is
// available. Rule messages are checked first because they arrive as constraint failures. `code &
// 0xff` groups extended codes under their primary code. UNIQUE, PRIMARYKEY and NOTNULL are
// compared as full extended codes, so other constraint failures fall through to the message checks
// below.
rt::RuntimeError SqliteError(sqlite3* db, int code) {
  const std::string_view message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  if (auto rule = RuleError(message)) return *rule;
  switch (code & 0xff) {
    case SQLITE_CONSTRAINT:
      if ((code == SQLITE_CONSTRAINT_UNIQUE) || code == SQLITE_CONSTRAINT_PRIMARYKEY)
        return JetError(jet::DuplicateKey);
      // SQLite's "NOT NULL constraint failed: T.col" gives "T.col" as the object.
      if (code == SQLITE_CONSTRAINT_NOTNULL) return JetError(jet::NullInKey, After(message, "failed: "));
      break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return JetError(jet::RecordLocked);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return JetError(jet::UnrecognizedFormat, db ? sqlite3_db_filename(db, "main") : "");
    case SQLITE_FULL: return JetError(jet::DiskFull);
    // An I/O error counts as a full disk when the OS reports no room; otherwise it is 3043.
    case SQLITE_IOERR: return JetError(OutOfSpace(db) ? jet::DiskFull : 3043);
    case SQLITE_READONLY: return JetError(jet::ReadOnly, db ? sqlite3_db_filename(db, "main") : "");
    default: break;
  }
  // These are message phrases, tried in this order. An unknown column is reported as 3061, as the
  // engine reports a name it cannot resolve.
  if (auto t = After(message, "no such table: "); !t.empty()) return JetError(jet::TableNotFound, t);
  if (auto c = After(message, "no such column: "); !c.empty()) return JetError(jet::TooFewParameters, c);
  if (message.find("syntax error") != std::string_view::npos ||
      message.find("incomplete input") != std::string_view::npos)
    return JetError(jet::SyntaxError, message);
  return JetError(3000, message);
}

}  // namespace zev::db
