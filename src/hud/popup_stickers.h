#pragma once
// The sticker pop-up: a cheer ("AWESOME!"), a wrong-answer sticker or a too-hot sticker pops
// over the level for a moment. One sticker shows at a time.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

enum class PopupStickerType { Good = 0, Worng = 1, Hell = 2 };

namespace qel::popups {

class Stickers : public Component {
  CW_COMPONENT(Stickers, "Qel_Popups_Stickers")
 public:
  Stickers() = default;
  Stickers(const Stickers&) = default;

  std::vector<Ref<GameObject>> Good;
  std::vector<Ref<GameObject>> WrongAnswer;
  std::vector<Ref<GameObject>> Hell;
  Ref<GameObject> current;
  // How long a sticker stays up before it shrinks away (0: until the next one).
  float showSeconds = 1.4f;

  // Hides the shown sticker and pops a random one of the type; a type without stickers only
  // hides.
  void SetPopup(PopupStickerType type);
  void Hide();

 private:
  const std::vector<Ref<GameObject>>& ListOf(PopupStickerType type) const;
};

}  // namespace qel::popups
}  // namespace cw
