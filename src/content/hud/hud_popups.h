#pragma once
// The HUD's pop-ups: the stickers, the rewarded sand offer and the request bubble of the
// level's colours, built under the HUD.

#include "platform/core/object.h"

namespace cw {
class PopupsScript;
class StoreUiCandleBubble;
}  // namespace cw

namespace cw::content {

// Builds the sticker pop-up and the sand offer under `hud` and returns their PopupsScript.
PopupsScript& BuildPopups(Transform& hud);
// The request bubble: the mold the customer wants and the colours, each with its tick.
StoreUiCandleBubble& BuildRequestBubble(Transform& hud);

}  // namespace cw::content
