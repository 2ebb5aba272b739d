/*
 * Writes a run's input to a JSON lines file and later feeds it back to check that the run ends the
 * same. While recording, an observer on InputInjector gathers events into the current frame, and
 * the start of the next frame or Finish writes that frame out. For a replay, LoadRecording checks
 * the whole file before any of it is used, OptionsForReplay puts the recorded setup over the
 * options, and InputReplay injects each frame's events when its number comes up. Recorder and
 * replay must therefore see the same frame numbering.
 */
#include "app/recording.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/options.h"

#ifndef CW_VERSION
// Builds without a defined version all carry this string, and LoadRecording compares it like any
// other version.
#define CW_VERSION "dev"
#endif

namespace cw::app {

namespace {

using nlohmann::json;

constexpr const char* kFormat = "candlewright-recording";
constexpr int kFormatVersion = 1;

json EventJson(const InputEvent& e) {
  return json::array({static_cast<int>(e.kind), e.code, e.position.x, e.position.y});
}

std::optional<InputEvent> EventFrom(const json& j) {
  if (!j.is_array() || j.size() != 4 || !j[0].is_number_integer() || !j[1].is_number_integer() ||
      !j[2].is_number() || !j[3].is_number()) {
    return std::nullopt;
  }
  const int kind = j[0].get<int>();
  // The kind is stored as its enum number, so renumbering Kind changes what existing files mean. A
  // kind numbered above KeyUp would be refused until this bound is moved.
  if (kind < 0 || kind > static_cast<int>(InputEvent::Kind::KeyUp)) return std::nullopt;
  InputEvent e;
  e.kind = static_cast<InputEvent::Kind>(kind);
  e.code = j[1].get<int>();
  e.position = Vec2(j[2].get<float>(), j[3].get<float>());
  return e;
}

json SetupJson(const RecordedSetup& s) {
  return {{"format", kFormat},
          {"formatVersion", kFormatVersion},
          {"version", s.version},
          {"seed", s.seed},
          {"scene", s.scene},
          {"screen", {s.width, s.height}},
          {"ads", s.ads},
          {"adFailure", s.adFailure},
          {"remoteNeverAnswers", s.remoteNeverAnswers},
          {"freshData", s.freshData}};
}

// Checks the format and its version before reading the other fields, so a file in another format
// gets its own message. at() and get() throw on a missing key or a wrong type, and the catch turns
// that into a failure. s may be partly filled by then, so the caller must drop it.
bool SetupFrom(const json& j, RecordedSetup& s, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  if (!j.is_object() || j.value("format", "") != kFormat) return fail("not a recording");
  if (j.value("formatVersion", 0) != kFormatVersion) {
    return fail("a recording in another format (" + j.value("formatVersion", json()).dump() + ")");
  }
  try {
    s.version = j.at("version").get<std::string>();
    s.seed = j.at("seed").get<std::uint64_t>();
    s.scene = j.at("scene").get<std::string>();
    s.width = j.at("screen").at(0).get<int>();
    s.height = j.at("screen").at(1).get<int>();
    s.ads = j.at("ads").get<std::string>();
    s.adFailure = j.at("adFailure").get<std::string>();
    s.remoteNeverAnswers = j.at("remoteNeverAnswers").get<bool>();
    s.freshData = j.at("freshData").get<bool>();
  } catch (const json::exception& e) {
    return fail(std::string("the recording's header is damaged: ") + e.what());
  }
  if (s.width <= 0 || s.height <= 0) return fail("the recording's screen size is not a size");
  return true;
}

}  // namespace

std::string GameVersion() {
  return CW_VERSION;
}

// The size comes from the actual screen, not from o.width and o.height, which hold only what was
// asked for.
RecordedSetup SetupFromOptions(const Options& o, int screenWidth, int screenHeight,
                               bool freshData) {
  RecordedSetup s;
  s.version = GameVersion();
  s.seed = o.seed;
  s.scene = o.scene;
  s.width = screenWidth;
  s.height = screenHeight;
  s.ads = o.ads;
  s.adFailure = o.adFailure;
  s.remoteNeverAnswers = o.remoteNeverAnswers;
  s.freshData = freshData;
  return s;
}

// Works on a copy, so the caller's options stay as they were. Fields not set here, such as
// headless and quality, keep the replaying run's own values. The frame limit is cleared so that it
// cannot end the run before the recorded frame count.
Options OptionsForReplay(Options o, const RecordedSetup& s) {
  o.seed = s.seed;
  o.scene = s.scene;
  o.width = s.width;
  o.height = s.height;
  o.sizeGiven = true;
  o.ads = s.ads;
  o.adFailure = s.adFailure;
  o.remoteNeverAnswers = s.remoteNeverAnswers;
  // The recorded input is the player: nothing else may press anything.
  o.autoplay = false;
  o.frames.reset();
  return o;
}

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::filesystem::path& file,
                                                   const RecordedSetup& setup, std::string* error) {
  std::unique_ptr<InputRecorder> r(new InputRecorder());
  r->out_.open(file, std::ios::out | std::ios::trunc);
  if (!r->out_) {
    if (error != nullptr) *error = "cannot write the recording " + file.string();
    return nullptr;
  }
  r->out_ << SetupJson(setup).dump() << '\n';
  // Starts from the header's size, so the first BeginFrame notes a screen change only if the size
  // already differs.
  r->screen_ = {setup.width, setup.height};
  // The observer holds a raw pointer to the recorder, which stays valid because the object lives
  // on the heap and its destructor removes the observer.
  InputInjector::SetObserver([raw = r.get()](const InputEvent& e) { raw->Observe(e); });
  return r;
}

// Without an earlier Finish the file has no end line, and LoadRecording refuses it.
InputRecorder::~InputRecorder() {
  InputInjector::SetObserver({});
}

void InputRecorder::Observe(const InputEvent& e) {
  current_.events.push_back(e);
}

void InputRecorder::FlushFrame() {
  // A frame with neither input nor a size change gets no line, so frame numbers in the file may
  // have gaps.
  if (current_.events.empty() && !current_.screen) return;
  json j = {{"f", current_.frame}};
  if (current_.screen) j["screen"] = {current_.screen->first, current_.screen->second};
  json events = json::array();
  for (const InputEvent& e : current_.events) events.push_back(EventJson(e));
  j["e"] = std::move(events);
  out_ << j.dump() << '\n';
  // Flushed each frame with input, so a run that crashes still leaves what led to it.
  out_.flush();
  current_.events.clear();
  current_.screen.reset();
}

void InputRecorder::BeginFrame(std::uint64_t frame, int screenWidth, int screenHeight) {
  // The same frame again (the loop waited, e.g. in the background) keeps gathering into it.
  if (frame != current_.frame) {
    // The gathered events must go out under the old number before it changes. Events seen between
    // BeginFrame(5) and BeginFrame(6) are written as frame 5.
    FlushFrame();
    current_.frame = frame;
  }
  if (std::pair(screenWidth, screenHeight) != screen_) {
    screen_ = {screenWidth, screenHeight};
    current_.screen = screen_;
  }
}

// Writes the last frame itself, since no further BeginFrame will, then the end line. A failed
// stream stays failed, so the result also covers write errors from earlier frames.
bool InputRecorder::Finish(std::uint64_t frameCount, const std::string& summary) {
  if (finished_) return true;
  finished_ = true;
  FlushFrame();
  InputInjector::SetObserver({});
  out_ << json{{"end", frameCount}, {"summary", summary}}.dump() << '\n';
  out_.flush();
  return static_cast<bool>(out_);
}

std::optional<Recording> LoadRecording(const std::filesystem::path& file, std::string* error) {
  auto fail = [error, &file](const std::string& why) -> std::optional<Recording> {
    if (error != nullptr) *error = file.string() + ": " + why;
    return std::nullopt;
  };
  std::ifstream in(file);
  if (!in) return fail("cannot be read");
  Recording r;
  std::string line;
  if (!std::getline(in, line)) return fail("is empty");
  // With exceptions off, broken JSON gives a discarded value, which fails the is_object test in
  // SetupFrom.
  const json header = json::parse(line, nullptr, false);
  std::string why;
  if (!SetupFrom(header, r.setup, &why)) return fail(why);
  if (r.setup.version != GameVersion()) {
    return fail("was recorded by version " + r.setup.version + " of the game, this is " +
                GameVersion() + "; it would not play the same");
  }
  bool ended = false;
  std::uint64_t last = 0;
  for (std::size_t number = 2; std::getline(in, line); ++number) {
    const json j = json::parse(line, nullptr, false);
    const std::string at = "line " + std::to_string(number) + ": ";
    if (!j.is_object()) return fail(at + "not a recording line");
    if (j.contains("end")) {
      if (!j["end"].is_number_unsigned() || !j.contains("summary") || !j["summary"].is_string()) {
        return fail(at + "a damaged end");
      }
      r.frameCount = j["end"].get<std::uint64_t>();
      r.summary = j["summary"].get<std::string>();
      ended = true;
      break;
    }
    if (!j.contains("f") || !j["f"].is_number_unsigned() || !j.contains("e") ||
        !j["e"].is_array()) {
      return fail(at + "a damaged frame");
    }
    RecordedFrame f;
    f.frame = j["f"].get<std::uint64_t>();
    // Numbers must rise strictly, because InputReplay only moves forward. The first frame is
    // exempt, or frame 0 would fail against the initial last of 0.
    if (!r.frames.empty() && f.frame <= last) return fail(at + "frames out of order");
    last = f.frame;
    if (j.contains("screen")) {
      const json& sc = j["screen"];
      if (!sc.is_array() || sc.size() != 2 || !sc[0].is_number_integer() ||
          !sc[1].is_number_integer() || sc[0].get<int>() <= 0 || sc[1].get<int>() <= 0) {
        return fail(at + "a damaged screen size");
      }
      f.screen = std::pair(sc[0].get<int>(), sc[1].get<int>());
    }
    for (const json& e : j["e"]) {
      const auto event = EventFrom(e);
      if (!event) return fail(at + "a damaged event");
      f.events.push_back(*event);
    }
    r.frames.push_back(std::move(f));
  }
  if (!ended) return fail("ends before its last frame (was the recording cut short?)");
  // Frames count from 0, so a run of 100 frames can have input up to frame 99. The last entry is
  // the highest because the order was checked above.
  if (!r.frames.empty() && r.frames.back().frame >= r.frameCount) {
    return fail("has input past its last frame");
  }
  return r;
}

// Call it for each frame in order: next_ advances only on an exact match, so skipping a recorded
// frame would hold back all later input. Asking for the same frame twice injects its events once.
// A new size is only returned, and the caller has to apply it.
std::optional<std::pair<int, int>> InputReplay::BeginFrame(std::uint64_t frame) {
  if (next_ >= recording_.frames.size() || recording_.frames[next_].frame != frame) {
    return std::nullopt;
  }
  const RecordedFrame& f = recording_.frames[next_++];
  for (const InputEvent& e : f.events) InputInjector::Inject(e);
  return f.screen;
}

int InputReplay::Verdict(const std::string& summary) const {
  if (summary == recording_.summary) {
    std::fprintf(stderr, "replay: the run ended as recorded\n");
    return 0;
  }
  std::fprintf(stderr,
               "replay: the run differs from the recording\n  recorded: %s\n  replayed: %s\n",
               recording_.summary.c_str(), summary.c_str());
  return 1;
}

}  // namespace cw::app
