/*
 * Reads and writes the window's placement as a small JSON object, and decides when a change is
 * worth a write. Loading goes from raw bytes through a parse and typed field reads to a range
 * check; a missing, unreadable or malformed file gives an empty result. The keeper compares the
 * live placement with the last one seen and the last one written, saves once it has rested, and
 * checks again in its destructor. It holds only a reference, so the window must outlive it.
 */
#include "app/window_state.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/io/storage.h"

namespace cw::app {

namespace {

// Seconds a placement must stay still before it is written.
constexpr double kSettleSeconds = 1.0;
// Sizes outside this are not a window the player left (a damaged or foreign file).
constexpr int kMinSide = 64;
constexpr int kMaxSide = 32768;
// Used on both sides of zero, so a window left of or above the origin (on a second monitor, say)
// still passes.
constexpr int kMaxCoordinate = 1 << 20;

bool Sane(const WindowPlacement& p) {
  auto inRange = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  return inRange(p.width, kMinSide, kMaxSide) && inRange(p.height, kMinSide, kMaxSide) &&
         inRange(p.x, -kMaxCoordinate, kMaxCoordinate) &&
         inRange(p.y, -kMaxCoordinate, kMaxCoordinate);
}

}  // namespace

std::filesystem::path WindowState::File() {
  return std::filesystem::path(Storage::persistentDataPath()) / "window.json";
}

std::optional<WindowPlacement> WindowState::Load(const std::filesystem::path& file) {
  std::optional<std::vector<std::uint8_t>> bytes;
  try {
    bytes = Storage::ReadAllBytes(file);
  } catch (const std::exception& e) {
    Debug::LogWarning("Window state: cannot read " + file.string() + ": " + e.what());
    return std::nullopt;
  }
  // No bytes and no exception returns without a log line, unlike a read error.
  if (!bytes) return std::nullopt;
  // With exceptions off, bad text gives a discarded value; that is not an object, so the first
  // readInt refuses it.
  const nlohmann::json j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr,
                                                 /*allow_exceptions=*/false);
  WindowPlacement p;
  const auto readInt = [&j](const char* key, int& out) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) return false;
    // Read wide and checked before narrowing, so 4294967296 is refused instead of wrapping to 0.
    const auto v = j[key].get<long long>();
    if (v < -kMaxCoordinate || v > kMaxCoordinate) return false;
    out = static_cast<int>(v);
    return true;
  };
  const bool ok = readInt("x", p.x) && readInt("y", p.y) && readInt("width", p.width) &&
                  readInt("height", p.height) && j.contains("fullscreen") &&
                  j["fullscreen"].is_boolean();
  if (!ok || !Sane(p)) {
    Debug::LogWarning("Window state: " + file.string() + " holds no window placement; ignored");
    return std::nullopt;
  }
  p.fullscreen = j["fullscreen"].get<bool>();
  return p;
}

bool WindowState::Save(const WindowPlacement& p, const std::filesystem::path& file) {
  const nlohmann::json j = {{"x", p.x},
                            {"y", p.y},
                            {"width", p.width},
                            {"height", p.height},
                            {"fullscreen", p.fullscreen}};
  const std::string text = j.dump() + "\n";
  try {
    Storage::WriteAllBytesAtomic(
        file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return true;
  } catch (const std::exception& e) {
    Debug::LogWarning("Window state: cannot write " + file.string() + ": " + e.what());
    return false;
  }
}

WindowStateKeeper::WindowStateKeeper(const Window& window)
    : window_(window), saved_(window.placement()) {}

WindowStateKeeper::~WindowStateKeeper() {
  const WindowPlacement now = window_.placement();
  // Does not wait for the placement to settle, since no later frame will come to save it.
  if (now != saved_ && Sane(now)) WindowState::Save(now);
}

void WindowStateKeeper::Observe(double seconds) {
  const WindowPlacement now = window_.placement();
  // The first call finds pending_ empty and so starts the clock. Each change restarts it: moves at
  // 3.0 and 3.4 seconds allow a write from 4.4 on.
  if (pending_ != now) {
    pending_ = now;
    changedAt_ = seconds;
  }
  if (*pending_ == saved_ || seconds - changedAt_ < kSettleSeconds) return;
  // saved_ follows only a successful write, so after a failure the placement still counts as
  // unsaved.
  if (Sane(*pending_) && WindowState::Save(*pending_)) saved_ = *pending_;
}

}  // namespace cw::app
