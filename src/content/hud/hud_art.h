#pragma once
// The look of the HUD: its pastel palette and the small builders every HUD
// piece is made of (rounded panels, labels, pills, icons).

#include <memory>
#include <string>

#include "platform/ui/ui.h"

namespace cw::content::hudart {

inline const Color kPanel{1.0f, 0.98f, 0.95f, 0.97f};
inline const Color kInk{0.42f, 0.31f, 0.45f, 1.0f};
inline const Color kSoftInk{0.62f, 0.52f, 0.64f, 1.0f};
inline const Color kPink{1.0f, 0.56f, 0.67f, 1.0f};
inline const Color kMint{0.45f, 0.83f, 0.66f, 1.0f};
inline const Color kSky{0.55f, 0.78f, 0.96f, 1.0f};
inline const Color kLemon{1.0f, 0.84f, 0.40f, 1.0f};
inline const Color kLilac{0.78f, 0.66f, 0.94f, 1.0f};
inline const Color kPeach{1.0f, 0.74f, 0.58f, 1.0f};
inline const Color kTrack{0.93f, 0.89f, 0.93f, 1.0f};
inline const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color kGold{1.0f, 0.80f, 0.26f, 1.0f};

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
