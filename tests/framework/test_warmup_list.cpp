// The warm-up list: what a run adds joins what is there once, a written list reads back the
// same, and a damaged file reads as none (logged) instead of a half list.

#include <gtest/gtest.h>

#include <fstream>

#include "framework/scenes/warmup_list.h"
#include "platform/base/log.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

ProgramKey Key(const char* shader, RenderMode mode, std::vector<std::string> keywords,
               unsigned variant) {
  return ProgramKey{shader, mode, std::move(keywords), variant};
}

TEST(WarmupList, WhatRunsAddJoinsOnceAndReadsBackTheSame) {
  TempDir dir;
  const auto path = dir.path() / "warmup.json";
  WarmupList list;
  list.AddPrograms("medium", {Key("Standard", RenderMode::Opaque, {}, 34),
                              Key("Wax", RenderMode::Premultiply, {"_ALPHAPREMULTIPLY_ON"}, 99)});
  // A second run: one program again, one new; another quality apart.
  list.AddPrograms("medium", {Key("Standard", RenderMode::Opaque, {}, 34),
                              Key("Standard", RenderMode::Opaque, {"CW_WAX"}, 34)});
  list.AddPrograms("low", {Key("Standard", RenderMode::Opaque, {}, 6)});
  list.AddGlyphs(960, {{FontStyle::Bold, 48, U"AB"}, {FontStyle::Normal, 24, U"x"}});
  list.AddGlyphs(960, {{FontStyle::Bold, 48, U"B\u00D7C"}});
  // Steps baked on another screen height would be the wrong steps here.
  list.AddGlyphs(480, {{FontStyle::Bold, 20, U"Z"}});

  ASSERT_EQ(list.programs["medium"].size(), 3u);
  ASSERT_EQ(list.programs["low"].size(), 1u);
  ASSERT_EQ(list.glyphs.size(), 2u);
  EXPECT_EQ(list.glyphs[0].characters, U"AB\u00D7C");

  ASSERT_TRUE(list.Write(path));
  const std::optional<WarmupList> read = WarmupList::Read(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->programs, list.programs);
  EXPECT_EQ(read->glyphs, list.glyphs);
  EXPECT_EQ(read->glyphScreenHeight, 960);
}

TEST(WarmupList, ADamagedFileReadsAsNone) {
  TempDir dir;
  const auto path = dir.path() / "warmup.json";
  EXPECT_FALSE(WarmupList::Read(path)) << "missing";
  std::ofstream(path) << "{\"programs\": {\"medium\": [";
  std::vector<LogRecord> logged;
  auto previous = Debug::SetSink([&](const LogRecord& r) { logged.push_back(r); });
  EXPECT_FALSE(WarmupList::Read(path));
  Debug::SetSink(previous);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].message.find("is not a warm-up list"), std::string::npos);
}

}  // namespace
}  // namespace cw::test
