#pragma once
// The main UI's pop-ups: the stickers and the rewarded sand offer.

#include <functional>

#include "framework/patterns/singleton_t.h"
#include "hud/popup_rv_buttons.h"
#include "hud/popup_stickers.h"

namespace cw {

class PopupsScript final : public SingletonT<PopupsScript> {
  CW_COMPONENT(PopupsScript)
 public:
  PopupsScript() = default;
  PopupsScript(const PopupsScript&) = default;

  Ref<qel::popups::Stickers> popups_Stickers;
  Ref<qel::popups::RVButtons> rVButtons;

  void SetStickerPopup(PopupStickerType type);
  // Offers `sand`; the answer runs `onWatch` (after the video) or `onDecline`.
  void SetRVButtonsPopup(const SandRVData& sand, std::function<void()> onWatch,
                         std::function<void()> onDecline);
  void ResetRVButtonsPopup();
};

}  // namespace cw
