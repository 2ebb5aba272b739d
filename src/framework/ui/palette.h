#pragma once
// The game's one palette. Screens (menus, the store, the end screens, the development
// scenes) use the warm colours; the in-level HUD and its icons the pastels. Builders name
// colours from here instead of defining their own.

#include "platform/base/mathf.h"

namespace cw::palette {

// Warm screens.
inline constexpr Color kInk{0.20f, 0.12f, 0.10f, 1.0f};
inline constexpr Color kCocoa{0.36f, 0.22f, 0.16f, 1.0f};
inline constexpr Color kCream{0.99f, 0.95f, 0.88f, 1.0f};
inline constexpr Color kWarmPanel{1.0f, 0.95f, 0.87f, 0.97f};
inline constexpr Color kWax{0.96f, 0.56f, 0.26f, 1.0f};
inline constexpr Color kHoney{0.98f, 0.66f, 0.28f, 1.0f};
inline constexpr Color kFlame{1.0f, 0.72f, 0.25f, 1.0f};
inline constexpr Color kGold{1.0f, 0.80f, 0.25f, 1.0f};
inline constexpr Color kMint{0.36f, 0.74f, 0.52f, 1.0f};
inline constexpr Color kGreen{0.40f, 0.74f, 0.46f, 1.0f};
inline constexpr Color kLeaf{0.42f, 0.68f, 0.42f, 1.0f};
inline constexpr Color kRose{0.90f, 0.40f, 0.45f, 1.0f};
inline constexpr Color kCoral{0.98f, 0.52f, 0.44f, 1.0f};
inline constexpr Color kBlue{0.38f, 0.62f, 0.95f, 1.0f};
inline constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.62f};

// The in-level HUD and its icons.
inline constexpr Color kPanel{1.0f, 0.98f, 0.95f, 0.97f};
inline constexpr Color kPlum{0.42f, 0.31f, 0.45f, 1.0f};
inline constexpr Color kDeepPlum{0.33f, 0.27f, 0.36f, 1.0f};
inline constexpr Color kSoftPlum{0.62f, 0.52f, 0.64f, 1.0f};
inline constexpr Color kPink{1.0f, 0.56f, 0.67f, 1.0f};
inline constexpr Color kPastelMint{0.45f, 0.83f, 0.66f, 1.0f};
inline constexpr Color kSky{0.55f, 0.78f, 0.96f, 1.0f};
inline constexpr Color kLemon{1.0f, 0.84f, 0.40f, 1.0f};
inline constexpr Color kLilac{0.78f, 0.66f, 0.94f, 1.0f};
inline constexpr Color kPeach{1.0f, 0.74f, 0.58f, 1.0f};
inline constexpr Color kTrack{0.93f, 0.89f, 0.93f, 1.0f};
inline constexpr Color kBrown{0.70f, 0.50f, 0.38f, 1.0f};
inline constexpr Color kRed{0.93f, 0.40f, 0.42f, 1.0f};
inline constexpr Color kGrey{0.72f, 0.74f, 0.80f, 1.0f};
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace cw::palette
