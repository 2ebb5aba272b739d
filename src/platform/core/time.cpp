/*
 * Turns clock readings into frame times and gives game code static access to those of the current
 * world. Advance is the one place that moves time on; the getters read its results, and the
 * setters change the world's settings, doing nothing when no world runs. The quit flag belongs to
 * the process, so it outlasts a world until it is cleared.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <atomic>

#include "platform/core/world.h"

namespace cw {
namespace {
// Read when no world runs (tools, early start-up): everything is zero.
const TimeState& State() {
  // Settings keep their defaults here, such as a time scale of 1.
  static const TimeState idle;
  return World::HasCurrent() ? World::Current().time() : idle;
}

std::atomic<bool> gQuitRequested{false};
}  // namespace

void FrameTime::Advance() {
  const double now = clock_->Now();
  // A clock that steps back gives a zero step, never a negative one.
  const double unscaled = std::max(0.0, now - state_.realTime);
  state_.realTime = now;
  // Only scaled time is clamped: a 0.5 s step with a maximum of 1/3 and a scale of 2 gives a delta
  // of about 0.667, while unscaled time gains the full 0.5.
  const double clamped = std::min(unscaled, static_cast<double>(state_.maximumDeltaTime));
  const double scaled = clamped * static_cast<double>(state_.timeScale);
  state_.unscaledDeltaTime = static_cast<float>(unscaled);
  state_.deltaTime = static_cast<float>(scaled);
  state_.unscaledTime += unscaled;
  state_.time += scaled;
  ++state_.frameCount;
}

float Time::deltaTime() noexcept { return State().deltaTime; }
float Time::unscaledDeltaTime() noexcept { return State().unscaledDeltaTime; }
float Time::time() noexcept { return static_cast<float>(State().time); }
float Time::unscaledTime() noexcept { return static_cast<float>(State().unscaledTime); }
double Time::timeAsDouble() noexcept { return State().time; }
double Time::unscaledTimeAsDouble() noexcept { return State().unscaledTime; }
float Time::realtimeSinceStartup() noexcept { return static_cast<float>(State().realTime); }
float Time::timeScale() noexcept { return State().timeScale; }
void Time::SetTimeScale(float scale) noexcept {
  // Negative scales become 0, which stops game time from the next Advance on.
  if (World::HasCurrent()) World::Current().time().timeScale = scale < 0.0f ? 0.0f : scale;
}
float Time::fixedDeltaTime() noexcept { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) noexcept {
  if (World::HasCurrent() && step > 0.0f) World::Current().time().fixedDeltaTime = step;
}
float Time::maximumDeltaTime() noexcept { return State().maximumDeltaTime; }
std::uint64_t Time::frameCount() noexcept { return State().frameCount; }

int Application::targetFrameRate() noexcept { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) noexcept {
  if (World::HasCurrent()) World::Current().time().targetFrameRate = fps;
}
void Application::Quit() noexcept { gQuitRequested = true; }
bool Application::quitRequested() noexcept { return gQuitRequested; }
void Application::ClearQuit() noexcept { gQuitRequested = false; }

}  // namespace cw
