/*
 * Converts the warm-up list to and from JSON, merges new entries into it and carries out the
 * warm-up it describes. LoadShipped and Read both end in FromJson, and Write goes through ToJson,
 * so these two converters must agree on key names, mode names and defaults. BakedGlyphs gathers
 * what the default fonts hold in the form that AddGlyphs merges, while AddPrograms does the same
 * merging for programs. WarmUp uses a finished list: it needs the current world's render backend
 * for the programs but only the default fonts for the glyphs.
 */
#include "framework/scenes/warmup_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/io/storage.h"
#include "platform/render/render_quality.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_format.h"

namespace cw {
namespace {

// One table serves both directions, so a name written by ModeName is understood by ParseMode. A
// mode without a row here would be written as "opaque" and come back as Opaque.
constexpr std::array<std::pair<RenderMode, const char*>, 5> kModes = {{
    {RenderMode::Opaque, "opaque"},
    {RenderMode::Cutout, "cutout"},
    {RenderMode::Transparent, "transparent"},
    {RenderMode::Premultiply, "premultiply"},
    {RenderMode::Additive, "additive"},
}};

const char* ModeName(RenderMode mode) {
  for (const auto& [m, name] : kModes) {
    if (m == mode) return name;
  }
  return "opaque";
}

// The match is exact and case-sensitive: "Opaque" gives nullopt, and FromJson then drops the entry
// instead of picking a mode for it.
std::optional<RenderMode> ParseMode(const std::string& name) {
  for (const auto& [m, n] : kModes) {
    if (name == n) return m;
  }
  return std::nullopt;
}

const char* StyleName(FontStyle style) {
  return style == FontStyle::Bold ? "bold" : "normal";
}

WarmupList FromJson(const nlohmann::json& j) {
  WarmupList list;
  if (const auto p = j.find("programs"); p != j.end() && p->is_object()) {
    for (const auto& [quality, entries] : p->items()) {
      if (!entries.is_array()) continue;
      // Creates the quality's entry at once, so a quality whose array is empty still appears in
      // the list, with no keys.
      std::vector<ProgramKey>& keys = list.programs[quality];
      for (const nlohmann::json& e : entries) {
        const std::optional<RenderMode> mode = ParseMode(e.value("mode", std::string()));
        if (!mode || !e.contains("shader") || !e["shader"].is_string()) continue;
        ProgramKey k;
        k.shader = e["shader"].get<std::string>();
        k.mode = *mode;
        k.variant = e.value("variant", 0u);
        if (const auto w = e.find("keywords"); w != e.end() && w->is_array()) {
          for (const nlohmann::json& word : *w) {
            if (word.is_string()) k.keywords.push_back(word.get<std::string>());
          }
        }
        keys.push_back(std::move(k));
      }
    }
  }
  if (const auto g = j.find("glyphs"); g != j.end() && g->is_object()) {
    // WarmUp divides by this height, so zero or a negative number is raised to 1.
    list.glyphScreenHeight = std::max(1, g->value("screenHeight", 960));
    if (const auto sets = g->find("sets"); sets != g->end() && sets->is_array()) {
      for (const nlohmann::json& s : *sets) {
        WarmupGlyphs set;
        set.style = s.value("style", std::string()) == "bold" ? FontStyle::Bold : FontStyle::Normal;
        // A missing step becomes 16; others are forced into range, so 0 becomes 1 and 9000 becomes
        // 4096.
        set.step = std::clamp(s.value("step", 16), 1, 4096);
        set.characters = DecodeUtf8(s.value("characters", std::string()));
        list.glyphs.push_back(std::move(set));
      }
    }
  }
  return list;
}

nlohmann::json ToJson(const WarmupList& list) {
  nlohmann::json programs = nlohmann::json::object();
  for (const auto& [quality, keys] : list.programs) {
    nlohmann::json entries = nlohmann::json::array();
    for (const ProgramKey& k : keys) {
      entries.push_back({{"shader", k.shader},
                         {"mode", ModeName(k.mode)},
                         {"keywords", k.keywords},
                         {"variant", k.variant}});
    }
    programs[quality] = std::move(entries);
  }
  nlohmann::json sets = nlohmann::json::array();
  for (const WarmupGlyphs& s : list.glyphs) {
    sets.push_back({{"style", StyleName(s.style)},
                    {"step", s.step},
                    {"characters", EncodeUtf8(s.characters)}});
  }
  return {{"programs", std::move(programs)},
          {"glyphs", {{"screenHeight", list.glyphScreenHeight}, {"sets", std::move(sets)}}}};
}

}  // namespace

WarmupList WarmupList::LoadShipped() {
  std::optional<nlohmann::json> j = Resources::LoadJson(kResourcePath);
  if (!j) return {};
  if (!j->is_object()) {
    Debug::LogError("WarmupList: '" + std::string(kResourcePath) + "' is not an object");
    return {};
  }
  return FromJson(*j);
}

std::optional<WarmupList> WarmupList::Read(const std::filesystem::path& path) {
  // Keeps two outcomes apart: an exception is a failed read and is logged, while an empty optional
  // means there is no file and is passed on silently.
  std::optional<std::vector<std::uint8_t>> bytes;
  try {
    bytes = Storage::ReadAllBytes(path);
  } catch (const std::exception& e) {
    Debug::LogError("WarmupList: cannot read " + path.string() + ": " + e.what());
    return std::nullopt;
  }
  if (!bytes) return std::nullopt;
  // The final false turns parse exceptions off; bad syntax yields a discarded value, which the
  // next check catches.
  const nlohmann::json j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Debug::LogError("WarmupList: " + path.string() + " is not a warm-up list");
    return std::nullopt;
  }
  return FromJson(j);
}

bool WarmupList::Write(const std::filesystem::path& path) const {
  const std::string text = ToJson(*this).dump(1) + "\n";
  try {
    Storage::WriteAllBytesAtomic(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  } catch (const std::exception& e) {
    Debug::LogError("WarmupList: cannot write " + path.string() + ": " + e.what());
    return false;
  }
  return true;
}

void WarmupList::AddPrograms(const std::string& quality, const std::vector<ProgramKey>& keys) {
  std::vector<ProgramKey>& have = programs[quality];
  for (const ProgramKey& k : keys) {
    // The search also covers keys added earlier in this loop, so duplicates within the argument
    // are dropped too. First-seen order is kept.
    if (std::find(have.begin(), have.end(), k) == have.end()) have.push_back(k);
  }
}

void WarmupList::AddGlyphs(int screenHeight, const std::vector<WarmupGlyphs>& sets) {
  // Must come before the comparison: a list without glyphs adopts the caller's height. An empty
  // list given 1080 becomes a 1080 list, and a later call with 960 is refused whole, because one
  // height applies to all steps.
  if (glyphs.empty()) glyphScreenHeight = screenHeight;
  if (screenHeight != glyphScreenHeight) {
    Debug::LogWarning("WarmupList: glyphs baked at another screen height are not kept");
    return;
  }
  for (const WarmupGlyphs& s : sets) {
    auto same = std::find_if(glyphs.begin(), glyphs.end(), [&s](const WarmupGlyphs& g) {
      return g.style == s.style && g.step == s.step;
    });
    if (same == glyphs.end()) {
      glyphs.push_back(s);
      continue;
    }
    // Appends only what the matching set lacks: "abc" merged with "bcd" becomes "abcd".
    for (char32_t c : s.characters) {
      if (same->characters.find(c) == std::u32string::npos) same->characters.push_back(c);
    }
  }
}

std::vector<WarmupGlyphs> BakedGlyphs() {
  std::vector<WarmupGlyphs> out;
  for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
    const std::shared_ptr<Font> font = Font::Default(style);
    if (!font) continue;
    for (auto& [step, characters] : font->BakedCharacters()) {
      out.push_back(WarmupGlyphs{style, step, std::move(characters)});
    }
  }
  return out;
}

WarmupResult WarmUp(const WarmupList& list) {
  WarmupResult result;
  // Stays null without a world, a render system or a backend; programs are then skipped, but
  // glyphs are still baked.
  RenderBackend* backend = nullptr;
  if (World::HasCurrent()) {
    if (RenderSystem* render = World::Current().FindService<RenderSystem>()) {
      backend = render->backend();
    }
  }
  const auto keys = list.programs.find(RenderQuality::Name(RenderQuality::level()));
  if (backend != nullptr && keys != list.programs.end()) {
    for (const ProgramKey& k : keys->second) result.programs += backend->PrepareProgram(k) ? 1 : 0;
  }
  // Steps were baked at the list's screen height; text scales with the screen's height.
  const float scale = static_cast<float>(std::max(1, Screen::height())) /
                      static_cast<float>(list.glyphScreenHeight);
  // The counter is a running total across fonts, so only the difference over the loop belongs to
  // this call.
  const std::uint64_t before = Font::glyphsBaked();
  for (const WarmupGlyphs& set : list.glyphs) {
    const std::shared_ptr<Font> font = Font::Default(set.style);
    if (!font) continue;
    // With a list height of 960 and a screen height of 1440, scale is 1.5 and step 16 asks StepFor
    // about 24. Equal heights divide to exactly 1, which keeps the recorded step untouched.
    const int step = scale == 1.0f ? set.step : Font::StepFor(static_cast<float>(set.step) * scale);
    for (char32_t c : set.characters) font->Glyph(c, static_cast<float>(step), step);
  }
  result.glyphs = static_cast<int>(Font::glyphsBaked() - before);
  return result;
}

}  // namespace cw
