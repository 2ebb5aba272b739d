#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cw::app {

// The largest window side --size takes (a GPU's usual texture limit).
inline constexpr int kMaxWindowSide = 16384;

struct Options {
  bool headless = false;
  bool help = false;
  bool autoplay = false;
  bool photos = false;                  // print the photo folder and exit
  std::optional<std::uint64_t> frames;  // stop after this many frames
  std::uint64_t seed = 1;
  std::string dataDir;     // empty: the platform default
  std::string scene;       // empty: the boot scene
  std::string screenshot;  // write the last frame as PNG, then exit
  std::string quality;     // "low", "medium", "high"; empty: the stored setting
  float scale3d = 0.0f;    // a fixed 3D resolution scale (0.6..1); 0: the governor decides
  int width = 540;
  int height = 960;
  bool sizeGiven = false;  // --size was on the command line (it wins over the remembered size)
  // The level cycle and the publisher layer.
  std::string ads;           // off | instant | simulated; empty: the settings file
  std::string adFailure;     // none | not-ready | close-early | never-close
  std::string remoteConfig;  // remote values file; empty: assets/remote_config.json
  bool remoteNeverAnswers = false;
  bool stats = false;         // frame statistics on stderr each second and at the end
  bool verbose = false;       // boot stages, remote reads and launch timings in the log
  std::uint64_t levels = 10;  // levels the automatic player plays
  std::string screenshotDir;  // automatic player: a PNG per step
  bool watch = false;         // automatic player: paced in the window
  std::string record;         // write every input event of the run to this file
  std::string replay;         // play a recording's input back and check the run ends the same
  std::string recordWarmup;   // add the programs compiled and glyphs baked to this warm-up list
};

struct ParseResult {
  Options options;
  std::vector<std::string> errors;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace cw::app
