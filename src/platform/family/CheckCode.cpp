#include "platform/family/CheckCode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

#include "platform/family/FamilyTables.h"
#include "runtime/Decimal.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

// The arithmetic is fixed here for every program that writes or verifies a code; changing
// it makes every stored code wrong.
//   numeric part: S1 = sum of the columns' numbers (double, in column order), rounded half
//                 away from zero, sign dropped, then S1 mod 997;
//   text part:    S2 = sum over each column's text of code(c) x p, with code(c) the
//                 character's Windows-1252 code and p its 1-based position within that
//                 text, summed as 64-bit whole numbers (no text of the schema comes near
//                 an overflow), then S2 mod 997.
// 997, the greatest prime below 1000, keeps each part to three digits and spreads the sums
// over all of them.
namespace zev::family {
namespace {

constexpr std::uint64_t kModulo = 997;

// A value as text by its column's type: numbers plain, dates yyyymmdd, texts trimmed;
// Null, Boolean and anything else nothing.
std::string Texto(const db::Value& v, db::ColumnType type) {
  using db::ColumnType;
  if (v.IsNull()) return {};
  switch (type) {
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Currency:
    case ColumnType::Single:
    case ColumnType::Double: return rt::CStr(v.Number());
    case ColumnType::Date: return v.Date().ToYmd();
    case ColumnType::Text:
    case ColumnType::Memo: return rt::Trim(v.Text());
    case ColumnType::Boolean: return {};
  }
  return {};
}

std::string TresDigitos(std::uint64_t n) {
  const auto r = static_cast<unsigned>(n % kModulo);
  return {static_cast<char>('0' + r / 100), static_cast<char>('0' + r / 10 % 10), static_cast<char>('0' + r % 10)};
}

std::uint64_t ReduceNumerica(double s1) {
  if (!std::isfinite(s1)) return 0;  // a sum beyond the double range has no digits to keep
  return static_cast<std::uint64_t>(std::fmod(std::fabs(std::round(s1)), static_cast<double>(kModulo)));
}

std::uint64_t Peso(std::string_view cp1252) {
  std::uint64_t sum = 0;
  std::uint64_t position = 0;
  for (const unsigned char c : cp1252) sum += c * ++position;
  return sum;
}

std::uint64_t PesoTexto(std::string_view text) {
  // Plain ASCII is its own Windows-1252: most texts need no conversion.
  if (rt::IsAscii(text)) return Peso(text);
  return Peso(rt::Utf8ToCp1252(text));
}

// A text as Trim leaves it, without a copy.
std::string_view Recortado(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The whole number a text of plain digits spells (blanks around it aside), when a double holds
// it exactly, as reading it as a number would give; most key and amount texts are such.
std::optional<std::uint64_t> Cifras(std::string_view text) {
  const std::string_view digits = Recortado(text);
  if (digits.empty() || digits.size() > 15) return std::nullopt;
  std::uint64_t n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return n;
}

bool Textual(db::ColumnType type) { return type == db::ColumnType::Text || type == db::ColumnType::Memo; }

bool Entera(db::ColumnType type) {
  return type == db::ColumnType::Byte || type == db::ColumnType::Integer || type == db::ColumnType::Long;
}

}  // namespace

std::string GeneraCNumero(std::string_view tabla, const db::Row& row, std::int16_t n) {
  return GeneraCNumero(FamilyTables().Get(tabla).columns, row, n);
}

std::string GeneraCNumero(std::span<const db::ColumnDef> columnas, const db::Row& row, std::int16_t n) {
  const auto codigo = std::ranges::find_if(columnas, [](const db::ColumnDef& c) {
    return db::SameName(c.name, kColumnaCodigo);
  });
  const std::size_t last = codigo != columnas.end() ? static_cast<std::size_t>(codigo - columnas.begin())
                           : columnas.empty()        ? 0
                                                     : columnas.size() - 1;
  const std::size_t split = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(n, 0)), last);

  double s1 = 0;
  for (std::size_t i = 0; i < split; ++i) {
    const auto type = columnas[i].type;
    const db::Value& v = row[columnas[i].name];
    // A whole number of a whole-number column reads back from its text as itself, below the
    // digits CStr keeps.
    if (const auto* whole = v.AsInteger(); whole && Entera(type) && std::llabs(*whole) < 100000000000000LL) {
      s1 += static_cast<double>(*whole);
    } else if (const auto cifras = Textual(type) && v.AsText() ? Cifras(*v.AsText()) : std::nullopt) {
      s1 += static_cast<double>(*cifras);
    } else if (const auto number = rt::Decimal::ParseNumeric(Texto(v, type))) {
      s1 += number->ToDouble();
    }
  }

  std::uint64_t s2 = 0;
  for (std::size_t i = split; i < last; ++i) {
    const auto type = columnas[i].type;
    const db::Value& v = row[columnas[i].name];
    const auto* text = v.AsText();
    s2 += text && Textual(type) ? PesoTexto(Recortado(*text)) : PesoTexto(Texto(v, type));
  }

  return TresDigitos(ReduceNumerica(s1)) + TresDigitos(s2);
}

}  // namespace zev::family
