#pragma once
// The reward screen a level's end-screen chain starts with (UiEndLevelScreen's three
// screens); each level kind names its family.

namespace cw {

enum class EndScreenFamily { Diy, Runner, CandleShape };

}  // namespace cw
