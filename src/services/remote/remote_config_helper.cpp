/*
 * Turns the publisher's remote text values into typed settings, with a default for each read, and
 * announces when loading may go on. Awake subscribes to the fetch, starts it and runs a time-out
 * routine beside it; either path ends in SendReady, which sets the static flags and calls the
 * listeners. The getters do not wait for that: before the fetch is complete they return the
 * default.
 */
#include "services/remote/remote_config_helper.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base/log.h"
#include "services/publisher/vorn_sdk.h"

namespace cw {
namespace remote {
namespace {

std::string Trim(const std::string& text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// The whole trimmed text must be a number in int range: "12" and "+12" pass, while "12a", "3.5"
// and "99999999999" do not. The plus is removed by hand because from_chars does not accept one. On
// failure out is left untouched.
bool ParseInt(const std::string& text, int& out) {
  std::string t = Trim(text);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.empty()) return false;
  int value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size()) return false;
  out = value;
  return true;
}

bool ParseBool(const std::string& text, bool& out) {
  const std::string t = Lower(Trim(text));
  if (t == "true") out = true;
  else if (t == "false") out = false;
  else return false;
  return true;
}

bool ParseFloat(const std::string& text, float& out) {
  std::string t = Trim(text);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.empty()) return false;
  // Only plain decimal numbers: no "inf", "nan" or hexadecimal forms.
  for (char c : t) {
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == 'e' ||
          c == 'E')) {
      return false;
    }
  }
  // Read as a double first, so that 1e39, which a double holds but a float does not, is caught by
  // the range check before the cast.
  double value = 0.0;
  const auto [end, ec] =
      std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != t.data() + t.size()) return false;
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(value);
  return true;
}

}  // namespace remote

CallbackList<bool>& RemoteConfigHelper::OnRemoteReady() {
  static CallbackList<bool> listeners;
  return listeners;
}

void RemoteConfigHelper::DebugLog(const std::string& line) {
  if (verbose) Debug::Log("remote config: " + line);
}

std::string RemoteConfigHelper::VornAnalytics_GetStringValue(const std::string& key) {
  return VornAnalytics::GetStringValue(key);
}

// Numbers are tried before words, so "7" gives 7, "true" gives 1 and "3.5" falls back to the
// default.
int RemoteConfigHelper::GetInt(const std::string& key, int defaultVal) {
  const std::string text = VornAnalytics_GetStringValue(key);
  DebugLog(key + " received '" + text + "'");
  int result = defaultVal;
  bool b = false;
  if (text.empty()) {
  } else if (remote::ParseInt(text, result)) {
  } else if (remote::ParseBool(text, b)) {
    result = b ? 1 : 0;
  } else {
    result = defaultVal;
  }
  DebugLog(key + " = " + std::to_string(result));
  return result;
}

bool RemoteConfigHelper::GetBool(const std::string& key, bool defaultVal) {
  const std::string text = VornAnalytics_GetStringValue(key);
  DebugLog(key + " received '" + text + "'");
  bool result = defaultVal;
  if (text.empty()) {
  } else if (remote::ParseBool(text, result)) {
  } else if (text == "1") {
    result = true;
  } else if (text == "0") {
    result = false;
  } else {
    result = defaultVal;
  }
  DebugLog(key + " = " + (result ? "true" : "false"));
  return result;
}

float RemoteConfigHelper::GetFloat(const std::string& key, float defaultVal) {
  const std::string text = VornAnalytics_GetStringValue(key);
  DebugLog(key + " received '" + text + "'");
  float result = defaultVal;
  if (text.empty() || !remote::ParseFloat(text, result)) result = defaultVal;
  DebugLog(key + " = " + std::to_string(result));
  return result;
}

std::string RemoteConfigHelper::GetString(const std::string& key, const std::string& defaultVal) {
  const std::string text = VornAnalytics_GetStringValue(key);
  DebugLog(key + " received '" + text + "'");
  return text.empty() ? defaultVal : text;
}

void RemoteConfigHelper::ResetStatics() {
  isRemoteReady = false;
  isRemoteEventTriggered = false;
  Instance = Ref<RemoteConfigHelper>();
  OnRemoteReady().Clear();
}

void RemoteConfigHelper::Awake() {
  if (Instance && Instance.get() != this) {
    Destroy(this);
    return;
  }
  Instance = Ref<RemoteConfigHelper>(this);
  DontDestroyOnLoad(gameObject());
  // Subscribed before the fetch is started, so its completion cannot slip past. A fetch that
  // completed before this object woke raises no new event; the first poll of the routine finds it
  // instead.
  VornAnalytics::OnRemoteFetchCompletedEvent().Add(this, &RemoteConfigHelper::OnRemoteConfigReady);
  VornAnalytics::BeginRemoteFetch();
  StartRoutine(TimeOutRemoteConfig(RemoteTimeOut));
}

void RemoteConfigHelper::OnDestroy() {
  VornAnalytics::OnRemoteFetchCompletedEvent().Remove(this,
                                                      &RemoteConfigHelper::OnRemoteConfigReady);
}

void RemoteConfigHelper::SendReady() {
  // Set before the listeners run, so one added from inside a callback sees the ready state and is
  // called at once.
  isRemoteReady = true;
  isRemoteEventTriggered = true;
  OnRemoteReady().Invoke(true);
}

void RemoteConfigHelper::OnRemoteConfigReady(bool) {
  // A fetch that ends after the time-out is not announced from here, though the getters return its
  // values from then on.
  if (isRemoteEventTriggered) return;
  DebugLog("fetch completed");
  SendReady();
}

// With 5 seconds the polls fall at t = 5, 4, 3, 2, 1 and 0, so it gives up after about five
// seconds; 2.5 would last about three. When the event has already fired, the routine waits a frame
// and sends ready once more, so listeners can be called twice.
Routine RemoteConfigHelper::TimeOutRemoteConfig(float remainingTime) {
  // One poll per second until the fetch is done or the time is up.
  for (float t = remainingTime;; t -= 1.0f) {
    if (VornAnalytics::IsRemoteFetchComplete() || t <= 0.0f) {
      if (isRemoteEventTriggered) co_await Wait::NextFrame();
      DebugLog(t <= 0.0f ? "timed out" : "fetch seen complete");
      SendReady();
      co_return;
    }
    co_await Wait::UnscaledSeconds(1.0f);
  }
}

CW_REGISTER_COMPONENT(RemoteConfigHelper);

}  // namespace cw
