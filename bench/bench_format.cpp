// Formatting of amounts with the box mask against plain snprintf grouping, one million
// amounts each; prints the ratio of the two in the same run.
#include <benchmark/benchmark.h>

#include "Ratio.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "runtime/Format.h"

namespace {

constexpr int kAmounts = 1'000'000;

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

std::string PlainGrouping(long long n) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%lld", n < 0 ? -n : n);
  std::string out = n < 0 ? "-" : "";
  const std::string s(digits);
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i > 0 && (s.size() - i) % 3 == 0) out += ',';
    out += s[i];
  }
  return out;
}

void BM_MaskFormat(benchmark::State& state) {
  const auto amounts = Amounts();
  for (auto _ : state)
    for (double a : amounts) benchmark::DoNotOptimize(zev::rt::Format(a, "###,###,###,##0"));
}

void BM_SnprintfGrouping(benchmark::State& state) {
  const auto amounts = Amounts();
  for (auto _ : state)
    for (double a : amounts) benchmark::DoNotOptimize(PlainGrouping(static_cast<long long>(a)));
}

BENCHMARK(BM_MaskFormat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SnprintfGrouping)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return zev::bench::RunWithRatio(argc, argv, {"BM_MaskFormat/iterations:3", "BM_SnprintfGrouping/iterations:3", "ratio mask/snprintf"});
}
