#pragma once
// The game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cw::app {

struct Options {
  bool headless = false;
  bool help = false;
  bool autoplay = false;
  bool photos = false;  // print the photo folder and exit
  std::optional<std::uint64_t> frames;  // stop after this many frames
  std::uint64_t seed = 1;
  std::string dataDir;     // empty: the platform default
  std::string scene;       // empty: the boot scene
  std::string screenshot;  // write the last frame as PNG, then exit
  std::string quality;     // "low", "medium", "high"; empty: the stored setting
  int width = 540;
  int height = 960;
};

struct ParseResult {
  Options options;
  std::vector<std::string> errors;
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace cw::app
