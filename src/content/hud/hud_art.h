#pragma once
// The look of the HUD: its pastel palette and the small builders every HUD
// piece is made of (rounded panels, labels, pills, icons).

#include <memory>
#include <string>

#include "framework/ui/palette.h"
#include "platform/ui/ui.h"

namespace cw::content::hudart {

// The palette's HUD colours under the names the HUD pieces use.
inline constexpr Color kPanel = palette::kPanel;
inline constexpr Color kInk = palette::kPlum;
inline constexpr Color kSoftInk = palette::kSoftPlum;
inline constexpr Color kPink = palette::kPink;
inline constexpr Color kMint = palette::kPastelMint;
inline constexpr Color kSky = palette::kSky;
inline constexpr Color kLemon = palette::kLemon;
inline constexpr Color kLilac = palette::kLilac;
inline constexpr Color kPeach = palette::kPeach;
inline constexpr Color kTrack = palette::kTrack;
inline constexpr Color kWhite = palette::kWhite;
inline constexpr Color kGold = palette::kGold;

RectTransform& Node(const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 size, Vec2 position, Vec2 pivot = Vec2(0.5f));
// Centred on a point of the parent.
RectTransform& At(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size,
                  Vec2 position);
// Fills the parent, less `inset` on every side.
RectTransform& Stretch(const std::string& name, Transform* parent, float inset = 0.0f);

Image& Picture(RectTransform& rt, std::shared_ptr<Sprite> sprite, Color color);
// A rounded nine-slice panel; `radius` scales the corners (1 = the sprite's 24 units).
Image& Rounded(RectTransform& rt, Color color, float radius = 1.0f);
// A soft shadow under a graphic.
void SoftShadow(GameObject& object, float depth = 8.0f, float alpha = 0.14f);
Text& Label(RectTransform& rt, const std::string& text, int size, Color color, bool bold = true,
            TextAnchor alignment = TextAnchor::MiddleCenter);
// A pill button with a label and the pressed-scale look.
Button& PillButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size,
                   Vec2 position, Color color, const std::string& text, int textSize);

}  // namespace cw::content::hudart
