#pragma once
// The benchmarks' harness. Every case of a program runs in turn within each repetition, so a
// measured path and its baseline see the same machine at the same moment; a comparison prints
// the median of the per-repetition ratios with the smallest and the largest, and a time alone
// its median with the same spread. One run of a case is repeated within a sample until the
// sample is long enough for the clock.
//
// Options: --repetitions=N (at least 10), --sample-ms=M (how long one sample lasts, 50 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zev::bench {

using benchmark::DoNotOptimize;

// A piece of work timed again and again; `prepare`, when given, runs before each run and is
// not timed (a fresh dialog to click, the last one's teardown).
struct Case {
  std::string name;
  std::function<void()> run;
  std::function<void()> prepare = {};
};

// Median, smallest and largest of a set of figures.
struct Spread {
  double median = 0, min = 0, max = 0;

  static Spread Of(std::vector<double> v) {
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double mid = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {mid, v.front(), v.back()};
  }
};

// "1.23 ms" with the unit that suits the figure (seconds in).
inline std::string Duration(double seconds) {
  static constexpr struct {
    double scale;
    const char* unit;
  } kUnits[] = {{1, "s"}, {1e3, "ms"}, {1e6, "us"}, {1e9, "ns"}};
  for (const auto& u : kUnits)
    if (seconds * u.scale >= 1 || u.scale == 1e9) {
      char text[48];
      std::snprintf(text, sizeof text, "%.3g %s", seconds * u.scale, u.unit);
      return text;
    }
  return {};
}

class Harness {
 public:
  Harness(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
      const std::string_view arg = argv[i];
      if (arg.starts_with("--repetitions=")) repetitions_ = std::max(kMinRepetitions, std::stoi(argv[i] + 14));
      else if (arg.starts_with("--sample-ms=")) sample_ = std::chrono::milliseconds(std::stoi(argv[i] + 12));
      else throw std::invalid_argument("unknown option " + std::string(arg));
    }
  }

  Harness& Add(Case c) {
    cases_.push_back({std::move(c), 1, {}});
    return *this;
  }
  // Prints `measured` against `baseline`, as times of one run of each.
  Harness& Ratio(std::string label, std::string measured, std::string baseline) {
    reports_.push_back({std::move(label), std::move(measured), std::move(baseline)});
    return *this;
  }
  // Prints the time of one run of `name` divided by `per` (a figure for each of `per` items).
  Harness& Time(std::string label, std::string name, double per = 1) {
    reports_.push_back({std::move(label), std::move(name), {}, per});
    return *this;
  }

  int Run() {
    for (auto& c : cases_) Calibrate(c);
    for (int r = 0; r < repetitions_; ++r) {
      // Every other repetition in the opposite order, so neither side always runs first.
      if (r % 2 == 0)
        for (auto& c : cases_) c.seconds.push_back(Sample(c));
      else
        for (auto it = cases_.rbegin(); it != cases_.rend(); ++it) it->seconds.push_back(Sample(*it));
    }
    for (const auto& c : cases_) {
      const Spread s = Spread::Of(c.seconds);
      std::printf("%-28s %10s a run, median of %d x %d runs (%s-%s)\n", c.work.name.c_str(), Duration(s.median).c_str(),
                  repetitions_, c.runs, Duration(s.min).c_str(), Duration(s.max).c_str());
    }
    for (const auto& r : reports_) Print(r);
    std::fflush(stdout);
    return 0;
  }

 private:
  static constexpr int kMinRepetitions = 10;
  static constexpr int kMaxRuns = 10'000'000;
  using Clock = std::chrono::steady_clock;

  struct Timed {
    Case work;
    int runs;                     // runs in one sample
    std::vector<double> seconds;  // one run's time, a figure per repetition
  };
  struct Report {
    std::string label, measured, baseline;
    double per = 1;
  };

  // One sample: `runs` runs, only the runs themselves timed; seconds a run.
  static double Sample(Timed& c) {
    Clock::duration spent{};
    for (int i = 0; i < c.runs; ++i) {
      if (c.work.prepare) c.work.prepare();
      const auto start = Clock::now();
      c.work.run();
      spent += Clock::now() - start;
    }
    return std::chrono::duration<double>(spent).count() / c.runs;
  }

  // A first run warms caches; then the runs of a sample grow until it lasts long enough.
  void Calibrate(Timed& c) const {
    const double wanted = std::chrono::duration<double>(sample_).count();
    c.runs = 1;
    Sample(c);
    for (;;) {
      const double sample = Sample(c) * c.runs;
      if (sample >= wanted / 2 || c.runs >= kMaxRuns) break;
      c.runs = static_cast<int>(std::min<double>(kMaxRuns, c.runs * std::clamp(wanted / std::max(sample, 1e-9), 2.0, 100.0)));
    }
  }

  const Timed& Find(const std::string& name) const {
    const auto it = std::find_if(cases_.begin(), cases_.end(), [&](const Timed& c) { return c.work.name == name; });
    if (it == cases_.end()) throw std::invalid_argument("no case " + name);
    return *it;
  }

  void Print(const Report& r) const {
    const Timed& measured = Find(r.measured);
    if (r.baseline.empty()) {
      std::vector<double> each;
      for (double s : measured.seconds) each.push_back(s / r.per);
      const Spread s = Spread::Of(each);
      std::printf("%s: %s, median (%s-%s) of %d repetitions\n", r.label.c_str(), Duration(s.median).c_str(),
                  Duration(s.min).c_str(), Duration(s.max).c_str(), repetitions_);
      return;
    }
    const Timed& baseline = Find(r.baseline);
    std::vector<double> ratios;
    for (std::size_t i = 0; i < measured.seconds.size(); ++i) ratios.push_back(measured.seconds[i] / baseline.seconds[i]);
    const Spread s = Spread::Of(ratios);
    std::printf("%s: %.2f, median (%.2f-%.2f) of %d interleaved repetitions\n", r.label.c_str(), s.median, s.min, s.max,
                repetitions_);
  }

  int repetitions_ = kMinRepetitions;
  std::chrono::milliseconds sample_{50};
  std::vector<Timed> cases_;
  std::vector<Report> reports_;
};

}  // namespace zev::bench
