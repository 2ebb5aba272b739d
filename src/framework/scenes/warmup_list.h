#pragma once
// What a start prepares before the game needs it: the material programs the driver compiles
// (per quality level) and the glyphs the UI bakes (per font style and pixel step). Shipped as
// the configuration asset "Render/Warmup" (assets/Render/Warmup.json), written by a run with
// --record-warmup FILE, which adds what that run compiled and baked to FILE.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/render_backend.h"
#include "platform/ui/font_atlas.h"

namespace cw {

struct WarmupGlyphs {
  FontStyle style = FontStyle::Normal;
  int step = 16;  // the font atlas step, at the list's screen height
  std::u32string characters;
  bool operator==(const WarmupGlyphs&) const = default;
};

struct WarmupList {
  static constexpr const char* kResourcePath = "Render/Warmup";

  std::map<std::string, std::vector<ProgramKey>> programs;  // by quality name ("medium")
  int glyphScreenHeight = 960;  // the screen height the glyph steps were baked at
  std::vector<WarmupGlyphs> glyphs;

  // The shipped list; empty when it is missing (logged when it cannot be read).
  static WarmupList LoadShipped();
  // A list file; nullopt when it is missing or cannot be read (the latter logged).
  static std::optional<WarmupList> Read(const std::filesystem::path& path);
  // Written atomically; false (logged) when it cannot be.
  bool Write(const std::filesystem::path& path) const;

  // Adds programs under a quality and glyphs baked at `screenHeight` (only when it is the
  // list's height, or the list has no glyphs yet), each once.
  void AddPrograms(const std::string& quality, const std::vector<ProgramKey>& keys);
  void AddGlyphs(int screenHeight, const std::vector<WarmupGlyphs>& sets);
};

// What a run has compiled and baked so far, as a list's entries.
std::vector<WarmupGlyphs> BakedGlyphs();

// Compiles the programs of the current quality (when a drawing backend is installed) and
// bakes the glyphs (steps scaled to the current screen height) of `list`. Returns the number
// of programs compiled and glyphs baked.
struct WarmupResult {
  int programs = 0;
  int glyphs = 0;
};
WarmupResult WarmUp(const WarmupList& list);

}  // namespace cw
