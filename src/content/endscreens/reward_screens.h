#pragma once
// The reward screens of the win canvas (one per family of level types) and the unlock bar
// and new-item screen they share.

#include <string>

#include "platform/base/mathf.h"

namespace cw {
class Button;
class CoinScreen;
class Transform;
class UIEndLevelPerType;
class UnlockScreenUiControl;
}  // namespace cw

namespace cw::content {

// The balance of a coin screen, top right: the coins land on its coin, which the landing
// punches.
void CoinBalance(Transform& root, CoinScreen& screen);
// The coins of a coin screen, at `fromCentre` of the screen and over everything on it, hidden
// until they fly.
void FlyingCoins(Transform& root, CoinScreen& screen, Vec2 fromCentre);

// The video badge on the corner of a button that starts a rewarded video.
void VideoBadge(Button& button);

// The unlock control under `mainCanvas`; the reward screens add their bar layouts to it.
UnlockScreenUiControl& BuildUnlockControl(Transform& mainCanvas);
// Its new-item screen, over the reward screens built before it.
void BuildUnlockItemsScreen(Transform& winCanvas, UnlockScreenUiControl& unlock);

// A reward screen: title, star row and its animation, the three score bars, the reward and
// its flying coins, the balance counter, the ×3 and decline buttons, and this layout's
// unlock bar.
UIEndLevelPerType& BuildRewardScreen(Transform& winCanvas, const std::string& name,
                                     UnlockScreenUiControl& unlock);

}  // namespace cw::content
