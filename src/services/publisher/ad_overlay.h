#pragma once
// The in-game stand-in for a publisher advertisement: a full-screen panel with
// a countdown; when the countdown ends a close button appears (a rewarded
// video pays out only then). The answer reaches the caller exactly once: when
// closed, when the watchdog runs out, or when the overlay is destroyed early.

#include <functional>
#include <string>

#include "platform/core/object.h"

namespace cw {

class Button;
class Text;

class VornAdOverlay : public Component {
  CW_COMPONENT(VornAdOverlay)

 public:
  enum class Kind { Rewarded, Interstitial };

  // Builds the overlay on a new object that survives scene loads.
  static VornAdOverlay& Open(Kind kind, const std::string& location, float seconds,
                             std::function<void(bool)> answer);
  // True while any overlay is up.
  static bool IsOpen();
  static VornAdOverlay* Current();

  Kind kind() const noexcept { return kind_; }
  const std::string& location() const noexcept { return location_; }
  bool closeShown() const noexcept { return closeShown_; }
  float remaining() const noexcept { return remaining_; }
  // The close button (shown when the countdown ends).
  Button* closeButton() const;
  // Closes the ad: watched to the end when the countdown is over.
  void Close();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void Answer(bool watched);

  Kind kind_ = Kind::Interstitial;
  std::string location_;
  float remaining_ = 0.0f;
  float open_ = 0.0f;
  bool closeShown_ = false;
  bool answered_ = false;
  std::function<void(bool)> answer_;
  Ref<Text> countdown_;
  Ref<GameObject> close_;
};

}  // namespace cw
