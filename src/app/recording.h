#pragma once
// Input recordings: `--record FILE` keeps every input event the game was handed, with the
// frame it arrived for, every change of the screen size, and what the run needs to be
// repeated (the game's version, the seed and the options that change play); `--replay FILE`
// hands the same events to the same frames on the fixed clock and checks that the run ends
// in the same summary line (and so the same state hash).
//
// The file is JSON lines: a header object, one object per frame that had input, and a last
// object with the frame count and the summary. A recording from another version of the game
// is refused rather than replayed into something else.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/input.h"

namespace cw::app {

struct Options;

// What a run must share with its recording to play the same.
struct RecordedSetup {
  std::string version;
  std::uint64_t seed = 1;
  std::string scene;
  int width = 540;  // the screen at the start, pixels
  int height = 960;
  std::string ads;
  std::string adFailure;
  bool remoteNeverAnswers = false;
  bool freshData = true;  // the data folder held no progress when the recording began
};

// One frame's worth of a recording: the screen size if it changed, then its events in order.
struct RecordedFrame {
  std::uint64_t frame = 0;
  std::optional<std::pair<int, int>> screen;
  std::vector<InputEvent> events;
};

struct Recording {
  RecordedSetup setup;
  std::vector<RecordedFrame> frames;  // ascending, only frames with something in them
  std::uint64_t frameCount = 0;
  std::string summary;
};

// The version recordings carry.
std::string GameVersion();

// The setup of this run from its options and the current screen.
RecordedSetup SetupFromOptions(const Options& o, int screenWidth, int screenHeight, bool freshData);
// The options a replay runs with: `o` with the recorded setup put over it.
Options OptionsForReplay(Options o, const RecordedSetup& setup);

// Writes a recording while the game runs. Owns the InputInjector observer while it lives.
class InputRecorder {
 public:
  // nullptr (and `error`) when the file cannot be opened.
  static std::unique_ptr<InputRecorder> Open(const std::filesystem::path& file,
                                             const RecordedSetup& setup, std::string* error);
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;
  ~InputRecorder();

  // Before the events of frame `frame` are pumped, with the screen size then.
  void BeginFrame(std::uint64_t frame, int screenWidth, int screenHeight);
  // After the last frame: the frame count and the run's summary line. False when the file
  // could not be completed.
  bool Finish(std::uint64_t frameCount, const std::string& summary);

 private:
  InputRecorder() = default;
  void Observe(const InputEvent& e);
  void FlushFrame();

  std::ofstream out_;
  RecordedFrame current_;
  std::pair<int, int> screen_{0, 0};
  bool finished_ = false;
};

// Reads a recording; nullopt with `error` for a file that is not one, or is of another version.
std::optional<Recording> LoadRecording(const std::filesystem::path& file, std::string* error);

// Hands a recording's input back frame by frame.
class InputReplay {
 public:
  explicit InputReplay(const Recording& recording) : recording_(recording) {}
  // Before frame `frame`: sets the recorded screen size and injects the recorded events.
  // Returns the screen size to use if it changed at this frame.
  std::optional<std::pair<int, int>> BeginFrame(std::uint64_t frame);
  bool done(std::uint64_t framesRun) const { return framesRun >= recording_.frameCount; }
  // The verdict on a finished replay: 0 and a line when it matched, 1 and both lines when not.
  int Verdict(const std::string& summary) const;

 private:
  const Recording& recording_;
  std::size_t next_ = 0;
};

}  // namespace cw::app
