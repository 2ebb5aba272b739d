#pragma once
// The two decoration goals shown while decorating: one free decoration and one
// locked one, each ticked when a decoration of its kind is placed.

#include <memory>
#include <vector>

#include "hud/ui_decorations_choose.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_image.h"

namespace cw {

class CheckListBar final : public Component {
  CW_COMPONENT(CheckListBar)

 public:
  CheckListBar() = default;
  CheckListBar(const CheckListBar& other) : Component(other), emojiIcons(other.emojiIcons) {}

  Ref<GameObject> panel;
  Ref<Image> icon0;
  Ref<Image> icon1;
  Ref<GameObject> correct0;
  Ref<GameObject> correct1;
  // Indexed by DecorationType value.
  std::vector<std::shared_ptr<Sprite>> emojiIcons;
  int target0 = 0;
  int target1 = 0;

  // Shows the panel and, one frame later, picks the goals from the options.
  void ShowCanvas(std::vector<UiDecorationsChoose*> options);
  void HideCanvas();
  void OnOEmojiUsed(int decorationType);

  // Picks the goals from the free and locked option values now.
  void PickTargets(const std::vector<int>& freeValues, const std::vector<int>& lockedValues);

 private:
  Routine PickNextFrame(std::vector<Ref<UiDecorationsChoose>> options);
  void ShowIcon(const Ref<Image>& icon, int type) const;
  int RandomIconIndex() const;
};

}  // namespace cw
