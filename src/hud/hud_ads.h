#pragma once
// The HUD's advertisement calls, through AdsControl. Tests (and a build
// without ads) can put another handler in its place.

#include <functional>
#include <string>

namespace cw {

class HudAds {
 public:
  struct Handler {
    // Runs onSuccess only when the advertisement was watched.
    std::function<void(std::function<void()> onSuccess, const std::string& location, int level)>
        rewarded;
    std::function<void(const std::string& location, int level)> impression;
  };

  static void Rewarded(std::function<void()> onSuccess, const std::string& location, int level);
  static void Impression(const std::string& location, int level);

  // An empty handler goes back to AdsControl.
  static void SetHandler(Handler handler) { handler_ = std::move(handler); }

 private:
  static inline Handler handler_;
};

}  // namespace cw
