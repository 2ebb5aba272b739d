#pragma once
// A counting replacement of the global operator new, for benchmarks that report
// heap allocations. Include it from exactly one source of a benchmark program:
// it defines the replacement operators. Read `bench::Allocations()` before and
// after the measured work.

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace bench {
inline std::atomic<std::uint64_t> gAllocationCount{0};
inline std::uint64_t Allocations() {
  return gAllocationCount.load(std::memory_order_relaxed);
}

// Where allocations come from: while recording, each allocation's call stack is kept (distinct
// stacks with a count each, in a fixed table, so recording allocates nothing itself).
// PrintRecorded writes them to stderr, most frequent first, as `binary(+offset)` frames that
// `addr2line -f -C -e BINARY OFFSET` turns into function names.
struct AllocationSite {
  static constexpr int kDepth = 14;
  std::array<void*, kDepth> frames{};
  int depth = 0;
  std::uint64_t count = 0;
};
inline std::array<AllocationSite, 256> gSites{};
inline int gSiteCount = 0;
inline std::atomic<bool> gRecording{false};
inline thread_local bool tInRecorder = false;

inline void RecordSite() {
  if (!gRecording.load(std::memory_order_relaxed) || tInRecorder) return;
  tInRecorder = true;
  AllocationSite site;
  site.depth = backtrace(site.frames.data(), AllocationSite::kDepth);
  bool found = false;
  for (int i = 0; i < gSiteCount && !found; ++i) {
    AllocationSite& known = gSites[static_cast<std::size_t>(i)];
    if (known.depth == site.depth &&
        std::memcmp(known.frames.data(), site.frames.data(),
                    sizeof(void*) * static_cast<std::size_t>(site.depth)) == 0) {
      ++known.count;
      found = true;
    }
  }
  if (!found && gSiteCount < static_cast<int>(gSites.size())) {
    site.count = 1;
    gSites[static_cast<std::size_t>(gSiteCount++)] = site;
  }
  tInRecorder = false;
}

inline void StartRecording() {
  void* warm[2];
  backtrace(warm, 2);  // loads the unwinder before recording starts
  gSiteCount = 0;
  gRecording = true;
}

inline void StopRecording() {
  gRecording = false;
}

// `frames` divides the counts, to print allocations per frame.
inline void PrintRecorded(const char* title, std::uint64_t frames) {
  std::sort(gSites.begin(), gSites.begin() + gSiteCount,
            [](const AllocationSite& a, const AllocationSite& b) { return a.count > b.count; });
  std::fprintf(stderr, "== allocation sites: %s (%d)\n", title, gSiteCount);
  for (int i = 0; i < gSiteCount; ++i) {
    const AllocationSite& site = gSites[static_cast<std::size_t>(i)];
    std::fprintf(
        stderr, "-- %.2f per frame\n",
        static_cast<double>(site.count) / static_cast<double>(std::max<std::uint64_t>(frames, 1)));
    std::fflush(stderr);
    backtrace_symbols_fd(site.frames.data(), site.depth, STDERR_FILENO);
  }
}
}  // namespace bench

// The replacements below pair malloc with free; GCC cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  bench::gAllocationCount.fetch_add(1, std::memory_order_relaxed);
  bench::RecordSite();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  bench::gAllocationCount.fetch_add(1, std::memory_order_relaxed);
  bench::RecordSite();
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
