#pragma once
// The one UI kit: the builders every screen shares (canvases, boxes, images,
// labels, buttons) in the game's palette (framework/ui/palette.h), so every
// screen looks like one game.

#include <functional>
#include <memory>
#include <string>

#include "framework/ui/palette.h"
#include "platform/base/mathf.h"
#include "platform/ui/ui.h"

namespace cw::uikit {

// The palette's screen colours under the names the builders use.
inline constexpr Color kInk = palette::kInk;
inline constexpr Color kCream = palette::kCream;
inline constexpr Color kWax = palette::kWax;
inline constexpr Color kMint = palette::kMint;
inline constexpr Color kRose = palette::kRose;
inline constexpr Color kDim = palette::kDim;
inline constexpr Color kGold = palette::kGold;

// A root object with a screen canvas drawn at `sortingOrder`.
GameObject& CanvasRoot(const std::string& name, int sortingOrder, Transform* parent = nullptr);
RectTransform& Box(const std::string& name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax,
                   Vec2 size, Vec2 position, Vec2 pivot = Vec2(0.5f));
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
