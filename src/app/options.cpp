/*
 * Turns the command line into an Options value and a list of error messages, and supplies the help
 * text. ParseOptions walks the arguments once, left to right: a flag sets its field directly,
 * while an option with a value pulls the next argument through a local helper that moves the
 * loop's own index. A bad argument adds a message and parsing goes on, so one run can report
 * several mistakes. Nothing is printed here; the caller has to look at the errors itself.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

namespace cw::app {
namespace {

// Succeeds only when the whole text is one number: "12" gives 12, while "12x" stops at the x, so
// ptr is not end. std::from_chars skips no spaces, takes no plus sign, and takes a minus only for
// a signed T. Empty text and overflow come back as an error code. Use out only after a true
// result.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument and steps i over it, so the loop does not read it again as an
    // option. It is taken as it stands, even with leading dashes: "--scene --stats" sets the scene
    // to "--stats". arg still refers to the option itself, so later messages name the right one.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.errors.push_back(arg + " needs a value");
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--photos") {
      o.photos = true;
    } else if (arg == "--frames") {
      std::uint64_t n = 0;
      // Parsing into n first keeps a half-read number out of the options: "12x" may leave 12 in n,
      // but o.frames stays as it was. When the value is missing, v is still empty, so the branch
      // below adds no second message.
      if (value(v) && ParseNumber(v, n)) {
        o.frames = n;
      } else if (!v.empty()) {
        result.errors.push_back("--frames takes a whole number, not '" + v + "'");
      }
    } else if (arg == "--seed") {
      std::uint64_t n = 0;
      if (value(v) && ParseNumber(v, n)) {
        o.seed = n;
      } else if (!v.empty()) {
        result.errors.push_back("--seed takes a whole number, not '" + v + "'");
      }
    } else if (arg == "--size") {
      // WIDTHxHEIGHT
      if (value(v)) {
        const auto x = v.find('x');
        int w = 0, h = 0;
        // The split is at the first x: 800x600 gives 800 and 600, while 800x600x2 leaves "600x2"
        // for the height and fails. npos is tested first because npos + 1 wraps to 0. The sign
        // needs its own test since int accepts a minus.
        if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
            !ParseNumber(v.substr(x + 1), h) || w <= 0 || h <= 0) {
          result.errors.push_back("--size takes WIDTHxHEIGHT, not '" + v + "'");
        } else if (w > kMaxWindowSide || h > kMaxWindowSide) {
          result.errors.push_back("--size " + v + " is too large: each side is at most " +
                                  std::to_string(kMaxWindowSide) + " pixels");
        } else {
          o.width = w;
          o.height = h;
          o.sizeGiven = true;
        }
      }
    } else if (arg == "--data-dir") {
      value(o.dataDir);
    } else if (arg == "--scene") {
      value(o.scene);
    } else if (arg == "--screenshot") {
      value(o.screenshot);
    } else if (arg == "--quality") {
      if (value(v)) {
        if (v == "low" || v == "medium" || v == "high") {
          o.quality = v;
        } else {
          result.errors.push_back("--quality takes low, medium or high, not '" + v + "'");
        }
      }
    } else if (arg == "--scale3d") {
      if (value(v)) {
        char* end = nullptr;
        const float scale = std::strtof(v.c_str(), &end);
        // end must have moved, which refuses text without a number, and must stand at the
        // terminator, which refuses "0.8x". "nan" parses but fails the comparisons. As 0 is out of
        // range, it stays free to mean that no scale was given.
        if (end != v.c_str() && *end == '\0' && scale >= 0.6f && scale <= 1.0f) {
          o.scale3d = scale;
        } else {
          result.errors.push_back("--scale3d takes a number from 0.6 to 1, not '" + v + "'");
        }
      }
    } else if (arg == "--ads") {
      if (value(v)) {
        // ConfigureServices passes the accepted word on to ParseAdsMode, so a new mode must be
        // added to this list too or it is refused here.
        if (v == "off" || v == "instant" || v == "simulated") {
          o.ads = v;
        } else {
          result.errors.push_back("--ads takes off, instant or simulated, not '" + v + "'");
        }
      }
    } else if (arg == "--ad-failure") {
      if (value(v)) {
        if (v == "none" || v == "not-ready" || v == "close-early" || v == "never-close") {
          o.adFailure = v;
        } else {
          result.errors.push_back("--ad-failure takes none, not-ready, close-early or never-close");
        }
      }
    } else if (arg == "--remote-config") {
      value(o.remoteConfig);
    } else if (arg == "--record") {
      value(o.record);
    } else if (arg == "--replay") {
      value(o.replay);
    } else if (arg == "--record-warmup") {
      value(o.recordWarmup);
    } else if (arg == "--remote-never-answers") {
      o.remoteNeverAnswers = true;
    } else if (arg == "--stats") {
      o.stats = true;
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else if (arg == "--levels") {
      std::uint64_t n = 0;
      if (value(v) && ParseNumber(v, n) && n > 0) {
        o.levels = n;
      } else if (!v.empty()) {
        result.errors.push_back("--levels takes a whole number above 0, not '" + v + "'");
      }
    } else if (arg == "--screenshot-dir") {
      value(o.screenshotDir);
    } else if (arg == "--watch") {
      o.watch = true;
    } else {
      result.errors.push_back("unknown option '" + arg + "'");
    }
  }
  // Checked after the loop because the two options may come in either order.
  if (!o.record.empty() && !o.replay.empty()) {
    result.errors.push_back("--record and --replay cannot be used together");
  }
  return result;
}

// The defaults and limits quoted here (seed 1, 10 levels, 540x960, 0.6 to 1) are plain text, so a
// change in Options or ParseOptions must be repeated by hand.
std::string UsageText() {
  std::ostringstream out;
  out << "Usage: candlewright [options]\n"
         "\n"
         "  --headless          run without a window (fixed 1/30 s steps, no sound)\n"
         "  --frames N          stop after N frames and print a one-line summary\n"
         "  --seed S            seed of the game's random source (default 1)\n"
         "  --data-dir D        folder for saved data (default $XDG_DATA_HOME/candlewright\n"
         "                      or ~/.local/share/candlewright)\n"
         "  --scene NAME        start in the named scene instead of the boot scene\n"
         "  --screenshot FILE   write the last frame as a PNG and exit (with --frames)\n"
         "  --autoplay          let the automatic player play the levels\n"
         "  --photos            print where the candle photos are kept, and exit\n"
         "  --levels N          levels the automatic player plays (default 10)\n"
         "  --screenshot-dir D  automatic player: a PNG of every step (drawn runs)\n"
         "  --watch             automatic player: paced in the window to follow\n"
         "  --ads MODE          off, instant or simulated advertisements\n"
         "  --ad-failure MODE   none, not-ready, close-early or never-close (tests)\n"
         "  --remote-config F   remote configuration values from file F\n"
         "  --remote-never-answers  remote configuration never answers (the time-out path)\n"
         "  --record FILE       keep every input of the run in FILE, to replay it exactly\n"
         "  --replay FILE       play FILE's input back (headless or drawn) and check the run\n"
         "                      ends as recorded\n"
         "  --record-warmup F   at the end, add the programs this run compiled (at its quality)\n"
         "                      and the glyphs it baked to the warm-up list F\n"
         "  --verbose           log the boot stages, remote configuration reads, launch timings\n"
         "                      and the debug lines (the automatic player's steps, chosen "
         "options)\n"
         "  --scale3d S         draw the 3D passes at S (0.6 to 1) of the resolution; without it\n"
         "                      the window lowers it when frames run over their budget\n"
         "  --stats             drawn runs: fps, ms per frame (CPU, GPU wait), draw calls,\n"
         "                      triangles and the 3D scale each second, a summary at the end\n"
         "                      (F3 in the window shows them over the picture)\n"
         "  --size WxH          window size in pixels (default 540x960); the game draws the\n"
         "                      largest 9:16 picture that fits, with bars beside or above it\n"
         "  --quality Q         drawing quality: low, medium or high (kept as a setting)\n"
         "  --help              show this text\n";
  return out.str();
}

}  // namespace cw::app
