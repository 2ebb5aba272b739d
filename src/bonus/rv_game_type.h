#pragma once
// The bonus games, each in its own scene named like the value.

#include <string_view>

namespace cw {

enum class RVGameType { None = 0, Blowing = 1, Smoothing = 2, CarvingSwipe = 3, Melting = 4 };

// "Blowing", "Smoothing", "CarvingSwipe", "Melting"; "None" for None; empty outside 0..4.
std::string_view RVGameTypeName(RVGameType type);
// A value of 1..4 (a real bonus game); None and anything else is not.
bool IsRVGameType(int value);

}  // namespace cw
