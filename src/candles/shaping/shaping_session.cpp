#include "candles/shaping/shaping_session.h"

#include "platform/base/log.h"
#include "platform/core/object.h"

namespace cw {
namespace {

class QuietShapingSession final : public ShapingLevelSession {
 public:
  bool IsRvLevel() const override { return false; }
  void Interstitial(const std::string&, std::function<void()> then) override {
    if (then) then();
  }
  void Win(const StarsUiData& stars, int coins) override {
    Debug::Log("Shaping level won with " + std::to_string(stars.NumberOfStars) + " stars and " +
               std::to_string(coins) + " coins");
  }
  void TakePicture(Vec3, Quat, float) override {}
};

}  // namespace

ShapingLevelSession& ShapingSession() {
  static QuietShapingSession quiet;
  if (auto* session = FindObjectOfType<ShapingLevelSession>()) return *session;
  return quiet;
}

}  // namespace cw
