/*
 * Forwards pop-up requests to the sticker and offer components; a request whose component
 * reference is empty is dropped, and an offer dropped this way calls neither callback.
 */
#include "hud/popups_script.h"

#include <utility>

namespace cw {

CW_REGISTER_COMPONENT(PopupsScript);

void PopupsScript::SetStickerPopup(PopupStickerType type) {
  if (popups_Stickers) popups_Stickers->SetPopup(type);
}

void PopupsScript::SetRVButtonsPopup(const SandRVData& sand, std::function<void()> onWatch,
                                     std::function<void()> onDecline) {
  if (rVButtons) rVButtons->Show(sand, std::move(onWatch), std::move(onDecline));
}

void PopupsScript::ResetRVButtonsPopup() {
  if (rVButtons) rVButtons->Hide();
}

}  // namespace cw
