// The remembered window: what is written comes back, and a file that holds no sane window
// is ignored (and left where it is) instead of opening the window somewhere absurd.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/window_state.h"
#include "support/world_fixture.h"

namespace cw::app {
namespace {

TEST(WindowState, WhatIsSavedComesBack) {
  test::TempDir dir;
  const auto file = dir.path() / "window.json";
  const WindowPlacement p{-300, 40, 620, 1100, true};
  ASSERT_TRUE(WindowState::Save(p, file));
  EXPECT_EQ(WindowState::Load(file), p);
  EXPECT_EQ(WindowState::Load(dir.path() / "missing.json"), std::nullopt);
}

TEST(WindowState, AFileWithoutASaneWindowIsIgnoredAndKept) {
  const char* rows[] = {
      "",
      "not json",
      "[1, 2, 3]",
      R"({"x": 0, "y": 0, "width": 540})",
      R"({"x": 0, "y": 0, "width": 540, "height": 960, "fullscreen": "yes"})",
      R"({"x": 0, "y": 0, "width": 5, "height": 960, "fullscreen": false})",
      R"({"x": 0, "y": 0, "width": 540, "height": 99999999999, "fullscreen": false})",
      R"({"x": 1e300, "y": 0, "width": 540, "height": 960, "fullscreen": false})",
  };
  test::TempDir dir;
  const auto file = dir.path() / "window.json";
  for (const char* row : rows) {
    SCOPED_TRACE(row);
    { std::ofstream(file) << row; }
    EXPECT_EQ(WindowState::Load(file), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(file));
  }
  // A folder where the file should be.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_EQ(WindowState::Load(file), std::nullopt);
}

}  // namespace
}  // namespace cw::app
