#pragma once
// Time from process start to each boot stage, up to the first interactive
// frame (the start screen's button can be pressed, or the first level runs).

#include <string>

namespace cw::app {

class BootTimer {
 public:
  // Call first thing in main().
  static void Start();
  // Seconds since Start().
  static double Elapsed();
  // Logs "boot: <stage> at <t> s" when verbose.
  static void Mark(const std::string& stage);
  // Call after every frame until it returns true; marks the stages it sees.
  static bool ObserveFrame();
  static void SetVerbose(bool verbose);
  // Seconds to the first interactive frame; negative until reached.
  static double interactiveAt();
};

}  // namespace cw::app
