#pragma once
// Lists inside a statement's text: column names, "?" marks for the bound values, "a=?"
// assignments. Each item is written as the statement needs it and the items are joined by
// a separator, ", " unless told; an empty range gives "".
#include <concepts>
#include <cstddef>
#include <ranges>
#include <string>
#include <string_view>

namespace zev::db {

// The items joined by `separator`, each written by `each`:
// List(columns, [](std::string_view c) { return std::string(c) + "=?"; }) gives "a=?, b=?".
template <std::ranges::input_range Items, typename Each>
  requires std::invocable<Each&, std::ranges::range_reference_t<const Items>>
std::string List(const Items& items, Each each, std::string_view separator = ", ") {
  std::string out;
  bool first = true;
  for (auto&& item : items) {
    if (!first) out += separator;
    first = false;
    out += each(item);
  }
  return out;
}

// Texts joined by `separator`: "a, b, c".
template <std::ranges::input_range Items>
  requires std::convertible_to<std::ranges::range_reference_t<const Items>, std::string_view>
std::string List(const Items& items, std::string_view separator = ", ") {
  return List(items, [](std::string_view s) { return s; }, separator);
}

// A name as a statement writes it: "name", with its quotes doubled.
std::string Quote(std::string_view identifier);

// `n` marks of bound values: "?, ?, ?".
inline std::string Marks(std::size_t n, std::string_view separator = ", ") {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) (out += i == 0 ? "" : separator) += '?';
  return out;
}

}  // namespace zev::db
