// Formatting of amounts with the box mask against a tight grouping loop over to_chars, one
// million amounts each; and the same amounts with twelve of the system's masks taken in turn
// against the same masks taken one after another (what a mask cache that is too small costs).
#include "Ratio.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Format.h"

namespace {

constexpr int kAmounts = 1'000'000;

constexpr std::array<std::string_view, 12> kMasks{
    "###,###,###,##0", "###########0", "###,###,###,###", "#############", "##########0", "##############0",
    "############",    "#########0",   "###,##0.00",      "##0.#0",        "###.#0",      "#0"};

std::vector<double> Amounts() {
  std::vector<double> v;
  v.reserve(kAmounts);
  unsigned long long x = 88172645463325252ULL;
  for (int i = 0; i < kAmounts; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    v.push_back(static_cast<double>(x % 1'000'000'000'000ULL) - 500'000'000'000.0);
  }
  return v;
}

// The least a grouped amount can cost: its digits by to_chars, a comma every three from the
// right, one string built once.
std::string Grouped(long long n) {
  char digits[24];
  const unsigned long long magnitude = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  const auto length = static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
  char out[40];
  char* p = out;
  if (n < 0) *p++ = '-';
  for (int i = 0; i < length; ++i) {
    if (i > 0 && (length - i) % 3 == 0) *p++ = ',';
    *p++ = digits[i];
  }
  return std::string(out, p);
}

}  // namespace

int main(int argc, char** argv) {
  using zev::bench::DoNotOptimize;
  const auto amounts = Amounts();
  const std::size_t block = amounts.size() / kMasks.size() + 1;
  zev::bench::Harness harness(argc, argv);
  harness
      .Add({"box mask",
            [&] {
              for (double a : amounts) DoNotOptimize(zev::rt::Format(a, kMasks[0]));
            }})
      .Add({"to_chars grouping",
            [&] {
              for (double a : amounts) DoNotOptimize(Grouped(static_cast<long long>(a)));
            }})
      .Add({"twelve masks in turn",
            [&] {
              for (std::size_t i = 0; i < amounts.size(); ++i)
                DoNotOptimize(zev::rt::Format(amounts[i], kMasks[i % kMasks.size()]));
            }})
      .Add({"twelve masks one by one",
            [&] {
              for (std::size_t i = 0; i < amounts.size(); ++i)
                DoNotOptimize(zev::rt::Format(amounts[i], kMasks[i / block]));
            }})
      .Ratio("ratio mask/to_chars grouping (aim: at most 1.3)", "box mask", "to_chars grouping")
      .Ratio("ratio twelve masks in turn/one by one (aim: at most 1)", "twelve masks in turn", "twelve masks one by one");
  return harness.Run();
}
