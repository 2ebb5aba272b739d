#pragma once
// The UI every bonus scene brings: its own UI manager, the play screen with a
// hint and the button that leaves early, and the reward screen "rvEndLevelScreen".

#include <string>

namespace cw {
class RVEndLevelScreen;
class Text;
class Transform;
}  // namespace cw

namespace cw::content {

struct BonusUi {
  RVEndLevelScreen* reward = nullptr;
  Text* hint = nullptr;
  Transform* playScreen = nullptr;  // the screen shown while the game is played
};

BonusUi BuildBonusUi(const std::string& title, const std::string& hint);

}  // namespace cw::content
