#pragma once
// The rewarded sand offer: a framed button showing another sand for a rewarded video, and a
// plain button to go on with the sand the level has. The plain button answers once and closes
// the offer; the framed one asks for the video and leaves the offer up until it is hidden (a
// video that was not watched leaves the choice to the player).

#include <functional>
#include <memory>
#include <string>

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class Button;
class Image;
class Sprite;
class Text;

// One sand the offer shows: its name, icon and colour (the level picks it and swaps the sand's
// look when the video was watched).
struct SandRVData {
  std::string name;
  std::shared_ptr<Sprite> icon;
  Color color = Color::white();
};

namespace qel::popups {

class RVButtons : public Component {
  CW_COMPONENT(RVButtons, "Qel_Popups_RVButtons")
 public:
  enum class PopupStickerType { Sand = 0 };

  RVButtons() = default;
  RVButtons(const RVButtons&) = default;

  Ref<Button> buttonWithFrame;
  Ref<Button> buttonRegular;
  Ref<GameObject> buttonPanel;
  Ref<Image> rewardedButtonImage;
  Ref<Image> offerIcon;
  Ref<Text> offerLabel;
  Ref<GameObject> current;

  // Shows the offer of `sand`: `onWatch` runs when the framed button is pressed, `onDecline`
  // when the plain one is; the offer closes after the first of them.
  void Show(const SandRVData& sand, std::function<void()> onWatch, std::function<void()> onDecline);
  // Hides the offer (pressing its buttons afterwards does nothing).
  void Hide();
  bool shown() const;

 private:
  void Answer(bool watch);

  std::function<void()> onWatch_;
  std::function<void()> onDecline_;
  bool open_ = false;
};

}  // namespace qel::popups
}  // namespace cw
