#include "platform/core/time.h"

#include "platform/core/world.h"

namespace cw {
namespace {
// Read when no world runs (tools, early start-up): everything is zero.
const TimeState& State() {
  static const TimeState idle;
  return World::HasCurrent() ? World::Current().time() : idle;
}
}  // namespace

float Time::deltaTime() noexcept { return State().deltaTime; }
float Time::unscaledDeltaTime() noexcept { return State().unscaledDeltaTime; }
float Time::time() noexcept { return static_cast<float>(State().time); }
float Time::unscaledTime() noexcept { return static_cast<float>(State().unscaledTime); }
double Time::timeAsDouble() noexcept { return State().time; }
double Time::unscaledTimeAsDouble() noexcept { return State().unscaledTime; }
float Time::realtimeSinceStartup() noexcept { return static_cast<float>(State().realTime); }
float Time::timeScale() noexcept { return State().timeScale; }
void Time::SetTimeScale(float scale) noexcept {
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
void Application::Quit() noexcept {
  if (World::HasCurrent()) World::Current().time().quitRequested = true;
}
bool Application::quitRequested() noexcept { return State().quitRequested; }
void Application::ClearQuit() noexcept {
  if (World::HasCurrent()) World::Current().time().quitRequested = false;
}

}  // namespace cw
