#pragma once
// Runs the registered benchmarks and prints how the first named one compares with the
// second, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace zev::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::string measured, std::string baseline, std::string label)
      : measured_(std::move(measured)), baseline_(std::move(baseline)), label_(std::move(label)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double base = times_[baseline_];
    if (base > 0) std::printf("%s: %.2f\n", label_.c_str(), times_[measured_] / base);
  }

 private:
  std::string measured_, baseline_, label_;
  std::map<std::string, double> times_;
};

inline int RunWithRatio(int argc, char** argv, RatioReporter reporter) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace zev::bench
