// Input recordings: what a recorder writes is what a replay reads back, damaged or foreign
// files are refused with a reason, and the recordings kept here (played with the pointer in a
// real window) still replay to the state they ended in.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/recording.h"
#include "platform/core/input.h"
#include "support/world_fixture.h"

namespace cw::app {
namespace {

namespace fs = std::filesystem;

// The seed and the ads mode are values the round trip below looks for again after loading.
RecordedSetup SampleSetup() {
  Options o;
  o.seed = 7;
  o.ads = "simulated";
  return SetupFromOptions(o, 540, 960, true);
}

// Records a few frames through the injector, loads the file and replays it, checking both the
// stored data and what Input reports.
TEST(Recording, WhatIsRecordedIsReplayedToTheSameFrames) {
  test::TempDir dir;
  const fs::path file = dir.path() / "run.jsonl";
  InputInjector::Reset();
  {
    std::string error;
    auto recorder = InputRecorder::Open(file, SampleSetup(), &error);
    ASSERT_NE(recorder, nullptr) << error;
    // Frame 0 gets no input and the same size as the setup, so it leaves no entry: only frames 3
    // and 4 are expected in the file.
    recorder->BeginFrame(0, 540, 960);
    recorder->BeginFrame(3, 540, 960);
    InputInjector::PointerDown(0, {10, 20});
    InputInjector::PointerMove({11, 22});
    // The loop came round again without stepping: still frame 3.
    recorder->BeginFrame(3, 540, 960);
    InputInjector::KeyDown(KeyCode::Escape);
    // Input belongs to the frame begun last, so the three events before this line are filed under
    // frame 3 and the pointer release under frame 4, together with the new screen size.
    recorder->BeginFrame(4, 400, 900);
    InputInjector::PointerUp(0, {12, 24});
    ASSERT_TRUE(recorder->Finish(9, "frames=9 state=abc"));
  }
  // Clears the input injected while recording, so that whatever the replay shows can only come
  // from the file.
  InputInjector::Reset();
  std::string error;
  const auto recording = LoadRecording(file, &error);
  ASSERT_TRUE(recording) << error;
  EXPECT_EQ(recording->setup.seed, 7u);
  EXPECT_EQ(recording->setup.ads, "simulated");
  EXPECT_EQ(recording->frameCount, 9u);
  ASSERT_EQ(recording->frames.size(), 2u);
  EXPECT_EQ(recording->frames[0].frame, 3u);
  EXPECT_EQ(recording->frames[0].events.size(), 3u);
  EXPECT_EQ(recording->frames[1].screen, std::pair(400, 900));

  InputReplay replay(*recording);
  for (std::uint64_t f = 0; f < 3; ++f) EXPECT_EQ(replay.BeginFrame(f), std::nullopt);
  replay.BeginFrame(3);
  // The replay hands its events to the injector first, and this call then makes them visible to
  // Input. In the other order the checks below would look too early.
  InputInjector::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  // A frame that changes the screen returns the new size; the frames before 3 returned nothing.
  EXPECT_EQ(replay.BeginFrame(4), std::pair(400, 900));
  InputInjector::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // Nine frames are numbered 0 to 8, so the replay is still running at 8 and done at 9.
  EXPECT_FALSE(replay.done(8));
  EXPECT_TRUE(replay.done(9));
  // The verdict compares the final summary with the recorded one: 0 when they match, 1 when a
  // single letter differs.
  EXPECT_EQ(replay.Verdict("frames=9 state=abc"), 0);
  EXPECT_EQ(replay.Verdict("frames=9 state=abd"), 1);
  // The injector is shared by the whole process, so it is left empty for the next test.
  InputInjector::Reset();
}

// Each row spoils a recording in one way and names a fragment that the refusal must contain, so a
// file turned down for another reason also fails the test.
TEST(Recording, FilesThatAreNotARecordingOfThisVersionAreRefused) {
  const std::string header = R"({"format":"candlewright-recording","formatVersion":1,"version":")" +
                             GameVersion() +
                             R"(","seed":1,"scene":"","screen":[540,960],"ads":"","adFailure":"",)"
                             R"("remoteNeverAnswers":false,"freshData":true})";
  // The end line gives ten frames, which is why the row with input at frame 12 lies past the end.
  // The row that uses frame 5 twice shows that frame numbers must strictly rise.
  const std::string end = R"({"end":10,"summary":"s"})";
  struct Row {
    const char* name;
    std::string text;
    const char* reason;
  };
  std::string otherVersion = header;
  otherVersion.replace(otherVersion.find(GameVersion()), GameVersion().size(), "0.0.1");
  const std::vector<Row> rows = {
      {"empty", "", "is empty"},
      {"not a recording", "{\"hello\":1}\n", "not a recording"},
      {"another version", otherVersion + "\n" + end + "\n", "was recorded by version 0.0.1"},
      {"cut short", header + "\n" + R"({"f":2,"e":[[0,0,1,1]]})" + "\n", "ends before"},
      {"damaged event", header + "\n" + R"({"f":2,"e":[[99,0,1,1]]})" + "\n" + end + "\n",
       "damaged event"},
      {"out of order",
       header + "\n" + R"({"f":5,"e":[]})" + "\n" + R"({"f":5,"e":[]})" + "\n" + end + "\n",
       "out of order"},
      {"input after the end", header + "\n" + R"({"f":12,"e":[]})" + "\n" + end + "\n",
       "past its last frame"},
      {"garbage line", header + "\nxyz\n" + end + "\n", "not a recording line"},
  };
  test::TempDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // All rows reuse one file name. The stream below is a temporary, so the text is written out
    // and closed before loading.
    const fs::path file = dir.path() / "r.jsonl";
    { std::ofstream(file) << row.text; }
    std::string error;
    EXPECT_FALSE(LoadRecording(file, &error));
    EXPECT_NE(error.find(row.reason), std::string::npos) << error;
  }
  std::string error;
  // For a file that does not exist only the refusal is checked, not its wording.
  EXPECT_FALSE(LoadRecording(dir.path() / "missing.jsonl", &error));
}

#ifdef CW_APP_BINARY
// The kept recordings were played with the pointer in a window; each must still end where it
// ended. A change to what the game builds breaks them on purpose: play them again with --record.
TEST(RecordingCorpus, EveryKeptRecordingReplaysToItsState) {
  const fs::path folder = fs::path(CW_TEST_SOURCE_DIR) / "app" / "recordings";
  int replayed = 0;
  std::error_code ec;
  // With the error code passed in, a missing folder yields an empty loop instead of an exception;
  // the count after the loop then fails the test.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".jsonl") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string command = std::string(CW_APP_BINARY) + " --headless --replay '" +
                                entry.path().string() + "' >/dev/null 2>&1";
    // An expectation rather than an assertion, so one differing recording does not hide the
    // others. The message holds the command to run again by hand.
    EXPECT_EQ(std::system(command.c_str()), 0) << "replay differs: run " << command;
    ++replayed;
  }
  EXPECT_GT(replayed, 0) << "no recordings kept in " << folder;
}
#endif

}  // namespace
}  // namespace cw::app
