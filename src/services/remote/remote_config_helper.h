#pragma once
// Remote configuration: typed reads of the publisher's remote values with a
// default, and the one decision the loading scene waits for: the values were
// fetched, or the time-out ran out, whichever comes first.

#include <string>

#include "framework/events/callback_list.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace cw {

class RemoteConfigHelper : public Component {
  CW_COMPONENT(RemoteConfigHelper)

 public:
  float RemoteTimeOut = 5.0f;

  static inline bool isRemoteReady = false;
  static inline bool isRemoteEventTriggered = false;
  static inline Ref<RemoteConfigHelper> Instance;
  // Sends the diagnostic lines of the getters to the log.
  static inline bool verbose = false;

  // Absent, empty or unreadable text gives the default. Numbers are read
  // without regard to the locale; non-finite values are refused.
  static int GetInt(const std::string& key, int defaultVal);
  static bool GetBool(const std::string& key, bool defaultVal);
  static float GetFloat(const std::string& key, float defaultVal);
  static std::string GetString(const std::string& key, const std::string& defaultVal);
  static std::string VornAnalytics_GetStringValue(const std::string& key);
  static bool IsRemoteReady() { return isRemoteReady; }

  // Readiness listeners (always called with true; each should act once). A
  // listener added once the configuration is ready is called at once.
  template <class... Binding>
  static void AddOnRemoteReady(Binding&&... binding) {
    OnRemoteReady().Add(binding...);
    if (isRemoteReady) {
      CallbackList<bool> once;
      once.Add(std::forward<Binding>(binding)...);
      once.Invoke(true);
    }
  }
  template <class... Binding>
  static void RemoveOnRemoteReady(Binding&&... binding) {
    OnRemoteReady().Remove(std::forward<Binding>(binding)...);
  }
  static CallbackList<bool>& OnRemoteReady();

  void OnRemoteConfigReady(bool isReady);
  Routine TimeOutRemoteConfig(float remainingTime);
  static void DebugLog(const std::string& line);

  // Back to the start-up state (a new run or a test).
  static void ResetStatics();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void SendReady();
};

// The parsers behind the getters, exposed for tests.
namespace remote {
bool ParseInt(const std::string& text, int& out);
bool ParseBool(const std::string& text, bool& out);
bool ParseFloat(const std::string& text, float& out);
}  // namespace remote

}  // namespace cw
