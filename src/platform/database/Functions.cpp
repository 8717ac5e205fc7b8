// The engine's SQL functions that SQLite lacks, and the one operator it spells otherwise.
#include <cctype>
#include <string>

#include "platform/database/Internal.h"
#include "platform/database/Rules.h"
#include "runtime/Format.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

namespace zev::db {

namespace {

// The length comes from sqlite3_value_bytes after the text conversion, so the copy is sized by
// bytes. A Null gives an empty string.
std::string ArgText(sqlite3_value* v) {
  const auto* t = sqlite3_value_text(v);
  return t ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_value_bytes(v)))
           : std::string();
}

// SQLITE_TRANSIENT makes SQLite copy the bytes before `s`, often a temporary, goes away.
void ResultText(sqlite3_context* ctx, const std::string& s) {
  sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

// Runs a text function; Null in gives Null out, and a runtime error becomes an SQL error.
template <typename F>
void TextFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv, F&& f) {
  // Any Null argument gives a Null result without calling `f`, so mid(NULL, 2) is Null. Exceptions
  // become sqlite3_result_error, which fails the statement with the description.
  for (int i = 0; i < argc; ++i)
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  try {
    f();
  } catch (const rt::RuntimeError& e) {
    sqlite3_result_error(ctx, e.Description().c_str(), -1);
  } catch (const std::exception& e) {
    // Nothing may leave through SQLite's C code.
    sqlite3_result_error(ctx, e.what(), -1);
  } catch (...) {
    sqlite3_result_error(ctx, "error interno", -1);
  }
}

// Not run through TextFunction, so Null gives 0 rather than Null. Numbers pass through as doubles,
// and text and blobs go through rt::Val.
void Val(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: return sqlite3_result_double(ctx, 0);
    case SQLITE_INTEGER: return sqlite3_result_double(ctx, static_cast<double>(sqlite3_value_int64(argv[0])));
    case SQLITE_FLOAT: return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
    default: return sqlite3_result_double(ctx, rt::Val(ArgText(argv[0])));
  }
}

// Registered for both two and three arguments. The int64 positions are narrowed to long.
void Mid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  TextFunction(ctx, argc, argv, [&] {
    const long start = static_cast<long>(sqlite3_value_int64(argv[1]));
    ResultText(ctx, argc == 3 ? rt::Mid(ArgText(argv[0]), start, static_cast<long>(sqlite3_value_int64(argv[2])))
                              : rt::Mid(ArgText(argv[0]), start));
  });
}

void Left(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  TextFunction(ctx, argc, argv,
               [&] { ResultText(ctx, rt::Left(ArgText(argv[0]), static_cast<long>(sqlite3_value_int64(argv[1])))); });
}

void Right(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  TextFunction(ctx, argc, argv,
               [&] { ResultText(ctx, rt::Right(ArgText(argv[0]), static_cast<long>(sqlite3_value_int64(argv[1])))); });
}

void Len(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  TextFunction(ctx, argc, argv,
               [&] { sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(rt::Len(ArgText(argv[0])))); });
}

void UCase(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  TextFunction(ctx, argc, argv, [&] { ResultText(ctx, rt::UCase(ArgText(argv[0]))); });
}

void LCase(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  TextFunction(ctx, argc, argv, [&] { ResultText(ctx, rt::LCase(ArgText(argv[0]))); });
}

// Integers and floats are formatted as doubles and all else as text. With one argument the mask is
// empty.
void Format(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  TextFunction(ctx, argc, argv, [&] {
    const std::string mask = argc > 1 ? ArgText(argv[1]) : std::string();
    switch (sqlite3_value_type(argv[0])) {
      case SQLITE_INTEGER:
      case SQLITE_FLOAT: return ResultText(ctx, rt::Format(sqlite3_value_double(argv[0]), mask));
      default: return ResultText(ctx, rt::Format(ArgText(argv[0]), mask));
    }
  });
}

using Function = void (*)(sqlite3_context*, int, sqlite3_value**);

// SQLite chooses the implementation by argument count, so one name may appear once per count.
struct Registration {
  const char* name;
  int args;
  Function f;
};

// left and right are registered as zev_left and zev_right, the names Translate writes for them.
constexpr Registration kFunctions[] = {
    {"val", 1, Val},     {"mid", 2, Mid},     {"mid", 3, Mid},       {"zev_left", 2, Left},
    {"zev_right", 2, Right}, {"len", 1, Len},     {"ucase", 1, UCase},   {"lcase", 1, LCase},
    {"format", 1, Format}, {"format", 2, Format},
};

}  // namespace

// Runs once per connection. The functions are registered first, then the rules' own functions.
void RegisterFunctions(sqlite3* db) {
  for (const auto& r : kFunctions)
    sqlite3_create_function(db, r.name, r.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, r.f, nullptr, nullptr);
  RegisterRules(db);
}

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "left(" and "right(" at `at`: SQLite reserves the words for joins, so the calls are renamed.
std::size_t KeywordCall(std::string_view sql, std::size_t at, std::string_view word) {
  // A word character before the match rules it out, so "myleft(" is left as it is.
  if (at > 0 && IsWordChar(sql[at - 1])) return 0;
  // `word` is passed in capitals, and the SQL is put in capitals before comparing, so "Left"
  // matches.
  if (sql.size() - at < word.size() || rt::UCase(sql.substr(at, word.size())) != word) return 0;
  std::size_t j = at + word.size();
  while (j < sql.size() && sql[j] == ' ') ++j;
  return j < sql.size() && sql[j] == '(' ? word.size() : 0;
}

}  // namespace

// Copies the SQL, tracking whether it is inside '...', "..." or [...]; quoted text is never
// changed. Outside quotes, "a & ' ' & b" becomes "a || ' ' || b", and "Left(x, 3)" becomes
// "zev_Left(x, 3)", which SQLite's case-insensitive function names resolve to zev_left.
std::string Translate(std::string_view sql) {
  std::string out;
  out.reserve(sql.size());
  char quote = 0;
  for (std::size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (quote) {
      // A doubled '' closes the literal and reopens it at the next character, so the text stays
      // quoted.
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"' || c == '[') {
      quote = c == '[' ? ']' : c;
    } else if (c == '&') {
      out += "||";
      continue;
    } else if (const std::size_t n = KeywordCall(sql, i, "LEFT") + KeywordCall(sql, i, "RIGHT"); n > 0) {
      out += "zev_";
      out += sql.substr(i, n);
      i += n - 1;
      continue;
    }
    out += c;
  }
  return out;
}

}  // namespace zev::db
