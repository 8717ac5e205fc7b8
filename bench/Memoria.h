#pragma once
// What memory taken afresh costs on this machine at the moment: a block mapped, each of its
// pages touched once and the block given back, the cheapest of a few tries, in microseconds a
// page. On a virtual machine it can change several times over from one hour to the next, and a
// figure whose measured case takes much memory anew follows it: such a benchmark prints it.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace zev::bench {

inline double MicrosegundosPorPaginaNueva() {
  constexpr std::size_t kBytes = std::size_t{64} << 20;
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  double best = std::numeric_limits<double>::max();
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    void* block = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::runtime_error("cannot map memory");
    auto* bytes = static_cast<volatile char*>(block);
    for (std::size_t at = 0; at < kBytes; at += page) bytes[at] = 1;
    munmap(block, kBytes);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    best = std::min(best, spent.count() / static_cast<double>(kBytes / page));
  }
  return best;
}

// The line that goes with such a figure.
inline void ImprimeMemoriaNueva() {
  std::printf("fresh memory on this machine now: %.2g us a page (see the README)\n", MicrosegundosPorPaginaNueva());
}

}  // namespace zev::bench
