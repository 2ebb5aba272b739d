#pragma once
// Runs the whole game in-process, headless on the fixed clock, as a player
// would through the automatic player: "processes" can be started and ended
// over one data folder.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/autoplay/auto_player.h"
#include "levelflow/fixture_level.h"
#include "platform/core/world.h"
#include "support/world_fixture.h"

namespace cw::test {

class CycleTest : public ::testing::Test {
 protected:
  CycleTest();
  ~CycleTest() override;

  // A fresh process over the same data folder: every static state reset, the
  // boot scene loaded.
  void StartProcess(std::uint64_t seed = 7);
  // The process is killed: nothing more is written.
  void EndProcess();
  // Plays until `levels` levels are done (or fails); returns the player's exit code.
  int Play(std::uint64_t levels, std::uint64_t maxFrames = 20000);
  // Runs frames until `until` holds (false when maxFrames pass first).
  bool RunUntil(const std::function<bool()>& until, std::uint64_t maxFrames = 3000);
  void Tap(Vec2 screenPoint);
  std::vector<nlohmann::json> Analytics() const;

  TempDir dir_;
  std::unique_ptr<World> world_;
  std::unique_ptr<app::AutoPlayer> player_;
  std::vector<std::string> lines_;
  std::vector<LogRecord> logs_;
  Debug::Sink previousSink_;
};

}  // namespace cw::test
