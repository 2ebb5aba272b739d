#pragma once
// The UI every bonus scene brings: its own UI manager, the play screen with a
// hint and the button that leaves early, and the reward screen "rvEndLevelScreen".

#include <string>

namespace cw {
class RVEndLevelScreen;
class Text;
}  // namespace cw

namespace cw::content {

struct BonusUi {
  RVEndLevelScreen* reward = nullptr;
  Text* hint = nullptr;
};

BonusUi BuildBonusUi(const std::string& title, const std::string& hint);

}  // namespace cw::content
