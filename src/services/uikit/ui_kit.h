#pragma once
// Builders the game's screens share: panels, labels and buttons in the game's
// warm palette, so every screen looks like one game.

#include <functional>
#include <memory>
#include <string>

#include "platform/base/mathf.h"
#include "platform/ui/ui.h"

namespace cw::uikit {

inline constexpr Color kInk{0.20f, 0.12f, 0.10f, 1.0f};
inline constexpr Color kCream{0.99f, 0.95f, 0.88f, 1.0f};
inline constexpr Color kWax{0.96f, 0.56f, 0.26f, 1.0f};
inline constexpr Color kMint{0.36f, 0.74f, 0.52f, 1.0f};
inline constexpr Color kRose{0.90f, 0.40f, 0.45f, 1.0f};
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr Color kGold{1.0f, 0.80f, 0.25f, 1.0f};

// A root object with a screen canvas drawn at `sortingOrder`.
GameObject& CanvasRoot(const std::string& name, int sortingOrder, Transform* parent = nullptr);
RectTransform& Box(const std::string& name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 size, Vec2 position);
// A rect that fills its parent.
RectTransform& Fill(const std::string& name, Transform& parent);
Image& AddImage(RectTransform& rect, std::shared_ptr<Sprite> sprite, Color color);
Text& AddLabel(RectTransform& rect, const std::string& text, int size, Color color,
               TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false);
// A rounded button with a centred label; the click runs `onClick`.
Button& AddButton(const std::string& name, Transform& parent, Vec2 size, Vec2 position,
                  const std::string& label, Color color, std::function<void()> onClick,
                  Vec2 anchor = {0.5f, 0.5f});
// The label on a button made by AddButton.
Text* ButtonLabel(Button& button);

}  // namespace cw::uikit
