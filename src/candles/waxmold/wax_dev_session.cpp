/*
 * Plays the part of the game around a wax level: ads succeed at once, analytics go into lists, and
 * a win is counted and shown on a card. PickColors fills the request from the mold's recipe and
 * ColorCatalogue builds the colour bar around that request, so unless requested is set directly,
 * PickColors has to run first, and again after mold changes. Placements and events keep the order
 * of the calls.
 */
#include "candles/waxmold/wax_dev_session.h"

#include <algorithm>

#include "candles/waxmold/molds.h"
#include "framework/ui/ui_kit.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace cw::content {

void WaxDevSession::PickColors() {
  const MoldRecipe& recipe = Mold(mold);
  std::vector<WaxColor> catalogue = WaxColorCatalogue();
  std::vector<WaxColor> candidates;
  for (int type : recipe.colors) {
    for (const WaxColor& c : catalogue) {
      if (c.colorType == type) candidates.push_back(c);
    }
  }
  // Shuffles from the back: the entry at i - 1 swaps with a draw from 0 up to but not including i,
  // so it may stay put. An inclusive upper bound would index past the end on the first pass.
  for (std::size_t i = candidates.size(); i > 1; --i) {
    std::swap(candidates[i - 1],
              candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(i)))]);
  }
  if (static_cast<int>(candidates.size()) > recipe.numberOfColors)
    candidates.resize(static_cast<std::size_t>(recipe.numberOfColors));
  requested = candidates;
}

std::vector<WaxColor> WaxDevSession::ColorCatalogue() const {
  // The bar offers the requested colours among a few others.
  std::vector<WaxColor> all = WaxColorCatalogue();
  std::vector<WaxColor> out;
  for (const WaxColor& c : all) {
    const bool wanted = std::any_of(requested.begin(), requested.end(),
                                    [&c](const WaxColor& r) { return r.colorType == c.colorType; });
    // Other colours get in only while out.size() plus the request is below 5. With 3 requested,
    // the first two catalogue entries pass whatever they are and after that only requested ones,
    // which gives 3 to 5 colours in catalogue order.
    if (wanted || out.size() + requested.size() < 5) out.push_back(c);
  }
  return out;
}

bool WaxDevSession::RemoteSwitch(std::string_view key, bool fallback) const {
  if (key == "autocomplete_sand") return autocomplete;
  return fallback;
}

void WaxDevSession::Interstitial(const std::string& placement, std::function<void()> then) {
  placements_.push_back(placement);
  // The continuation runs before this returns, so the caller must be ready for it within its own
  // call.
  if (then) then();
}

void WaxDevSession::RewardedAd(const std::string& location, int, std::function<void()> onSuccess) {
  placements_.push_back("RV " + location);
  if (onSuccess) onSuccess();
}

void WaxDevSession::DesignEvent(const std::string& name, const std::string& value) {
  events_.push_back(name + "=" + value);
}

void WaxDevSession::TakePicture(const std::string& label, Vec3, Quat, float) {
  events_.push_back("Picture=" + label);
}

void WaxDevSession::Win(const WaxScore& score, int coins) {
  ++wins_;
  last_ = score;
  Debug::Log("Wax level won: " + std::to_string(score.Stars()) + " stars");
  // The game's end screens belong to the level cycle; here a card tells the result.
  GameObject& card = uikit::CanvasRoot("Win Card", 50);
  RectTransform& box =
      uikit::Box("Card", card.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {760, 320}, {0, 0});
  uikit::AddImage(box, UiSprites::RoundedRect(), uikit::kCream);
  uikit::AddLabel(uikit::Fill("Result", box.transform()),
                  std::to_string(score.Stars()) + (score.Stars() == 1 ? " star" : " stars") +
                      ", +" + std::to_string(coins) + " coins",
                  64, uikit::kInk, TextAnchor::MiddleCenter, true);
}

CW_REGISTER_COMPONENT(WaxDevSession);

}  // namespace cw::content
