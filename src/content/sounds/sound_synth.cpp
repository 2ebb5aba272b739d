/*
 * Synthesizes the game's sound clips from sines, filtered noise and envelopes, and keeps each
 * finished clip in one bank for the whole process. A recipe sums its layers or grains into a mono
 * buffer and sets the peak; one-shots then fade out, while noise loops are folded so that their
 * ends join. Clip is the normal way in: it returns the stored clip, waits while a background
 * thread is preparing, or renders the clip itself. StartPreparing launches that thread and
 * FinishPreparing joins it. The bank's mutex guards the shared state but is released during
 * rendering, so the slow work doesn't block other callers.
 */
#include "content/sounds/sound_synth.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "content/sounds/background_tune.h"
#include "content/sounds/synth_kit.h"

namespace cw::content::sounds {
namespace {

using Samples = std::vector<float>;

// --- grains ------------------------------------------------------------------

// A burst of band-passed noise that dies away exponentially.
Samples NoiseGrain(Noise& noise, double hz, double q, double decay, double length, float amp) {
  // The generator is passed by reference, so each grain continues the recipe's noise sequence and
  // differs from the last. Adding or removing one grain therefore changes all the random values
  // drawn after it.
  Samples out(Frames(length));
  Biquad band = Biquad::BandPass(hz, q);
  Env env(0.0002, decay);
  for (float& s : out) s = band.Process(noise.Next()) * env.Next() * amp;
  return out;
}

// A sine gliding exponentially from f0 to f1 over `sweep` seconds.
Samples Chirp(double f0, double f1, double sweep, double attack, double decay, double length,
              float amp) {
  Samples out(Frames(length));
  // At least one frame, so a tiny sweep can't divide by zero in the next step.
  const std::size_t sweepFrames = std::max<std::size_t>(1, Frames(sweep));
  // The factor per frame whose sweepFrames-th power is f1 / f0. Equal ratios per frame make the
  // pitch glide evenly to the ear. Both frequencies must be above zero.
  const double glide = std::pow(f1 / f0, 1.0 / static_cast<double>(sweepFrames));
  Env env(attack, decay);
  double f = f0, phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The phase is summed frame by frame, because computing it as f * t would make it jump
    // whenever f changes. After the sweep f stays at f1.
    phase += f / kRate;
    if (i < sweepFrames) f *= glide;
    out[i] = SineTurns(phase) * env.Next() * amp;
  }
  return out;
}

// A struck bell: inharmonic partials, the higher ones dying first.
Samples Bell(double hz, double length, double ring, float amp) {
  // The three tables are read by the same index, one column per partial. With a ring of 0.9 the
  // decays come to 0.9, 0.495, 0.342, 0.216 and 0.144.
  static constexpr std::array<double, 5> kRatio{1.0, 2.0, 2.76, 4.07, 5.43};
  static constexpr std::array<float, 5> kAmp{1.0f, 0.45f, 0.28f, 0.16f, 0.09f};
  static constexpr std::array<double, 5> kDecay{1.0, 0.55, 0.38, 0.24, 0.16};
  Samples out(Frames(length));
  for (std::size_t p = 0; p < kRatio.size(); ++p) {
    const double f = hz * kRatio[p];
    // Leaves out partials close to half the sample rate. Above that limit they would fold back as
    // false lower tones.
    if (f > kRate * 0.45) continue;
    Osc osc(f);
    Env env(0.002, ring * kDecay[p]);
    const float a = kAmp[p] * amp;
    for (float& s : out) s += a * osc.Next() * env.Next();
  }
  return out;
}

// Adds `grain` at `start` (cut off at the end of `buffer`).
void AddAt(Samples& buffer, std::size_t start, const Samples& grain) {
  // A start at or past the end adds nothing, and the buffer doesn't grow, so recipes must size it
  // for their last grain.
  for (std::size_t i = 0; i < grain.size() && start + i < buffer.size(); ++i) {
    buffer[start + i] += grain[i];
  }
}

double Seconds(std::size_t frame) {
  return static_cast<double>(frame) / kRate;
}

// A periodic modulation with a whole number of cycles per loop, at `frame`.
double LoopSine(std::size_t frame, std::size_t loop, double cycles, double offset = 0.0) {
  // With whole cycles, the value at frame `loop` equals the one at frame 0, so the modulation
  // makes no step at the seam.
  return std::sin(2.0 * kPi * cycles * static_cast<double>(frame) / static_cast<double>(loop) +
                  offset);
}

// The same modulation read frame after frame from frame 0 (offset in radians).
Osc LoopLfo(std::size_t loop, double cycles, double offset = 0.0) {
  // For example, 2 cycles over a loop of 2 seconds give 1 Hz. The oscillator advances once per
  // Next call, so it must be called exactly once per frame to stay in time with the loop.
  return Osc(cycles * kRate / static_cast<double>(loop), offset / (2.0 * kPi));
}

// --- recipes -------------------------------------------------------------------

Samples UiClick() {
  Noise noise(11);
  Samples out(Frames(0.07));
  Biquad tickBand = Biquad::BandPass(4200, 1.2);
  double bodyPhase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    // The pitch starts at 1150 * 1.25 = 1437.5 Hz and drops towards 1150 Hz within a few
    // milliseconds, which gives the click its knock.
    bodyPhase += 1150.0 * (1.0 + 0.25 * std::exp(-t / 0.004)) / kRate;
    const float body = SineTurns(bodyPhase) * AttackDecay(t, 0.0006, 0.012);
    const float ring = 0.35f * SineTurns(2650.0 * t) * AttackDecay(t, 0.0006, 0.005);
    const float tick = 0.5f * tickBand.Process(noise.Next()) * AttackDecay(t, 0.0001, 0.0012);
    out[i] = body + ring + tick;
  }
  Normalize(out, 0.6f);
  // Fading after the peak is set brings the cut end down to silence, so the clip doesn't stop with
  // a click. The start needs no fade, since the envelopes already rise from zero.
  FadeEdges(out, 0, Frames(0.004));
  return out;
}

Samples UiConfirm() {
  Samples out(Frames(0.26));
  // The two notes are seven semitones apart, a rising fifth. The second starts at 0.07 and lasts
  // 0.19 seconds, which exactly fills the 0.26 second buffer.
  const std::array<std::pair<double, double>, 2> notes{{{0.0, MidiToHz(81)}, {0.07, MidiToHz(88)}}};
  for (const auto& [at, hz] : notes) {
    Samples tone(Frames(0.19));
    for (std::size_t i = 0; i < tone.size(); ++i) {
      const double t = Seconds(i);
      const float env = AttackDecay(t, 0.003, 0.045);
      tone[i] = (SineTurns(hz * t) + 0.22f * SineTurns(2.0 * hz * t)) * env;
    }
    AddAt(out, Frames(at), tone);
  }
  Normalize(out, 0.55f);
  FadeEdges(out, 0, Frames(0.01));
  return out;
}

Samples ShakerRattle() {
  Noise noise(23);
  Samples hits(Frames(0.3));
  // Two strokes (out and back), each a cluster of bead hits.
  const std::array<double, 2> strokes{0.0, 0.17};
  for (std::size_t s = 0; s < strokes.size(); ++s) {
    const int count = s == 0 ? 16 : 12;
    for (int h = 0; h < count; ++h) {
      const double spread = static_cast<double>(noise.Range(0.0f, 1.0f));
      // Squaring the spread crowds the hits towards the start of the stroke: a draw of 0.5 lands
      // 19 ms in, not 37. The last possible hit ends near 0.26 seconds, inside the buffer.
      const double at = strokes[s] + 0.075 * spread * spread;
      const float amp = noise.Range(0.25f, 1.0f) * (s == 0 ? 1.0f : 0.8f);
      Samples grain(Frames(0.012));
      for (std::size_t i = 0; i < grain.size(); ++i) {
        grain[i] = noise.Next() * AttackDecay(Seconds(i), 0.0002, 0.0022) * amp;
      }
      AddAt(hits, Frames(at), grain);
    }
  }
  // The hits are collected as raw noise and filtered together afterwards, so two filters serve all
  // 28 grains and their ringing runs on between hits.
  Biquad high = Biquad::BandPass(5600, 1.1);
  Biquad mid = Biquad::BandPass(3100, 1.4);
  Samples out(hits.size());
  for (std::size_t i = 0; i < hits.size(); ++i) {
    out[i] = high.Process(hits[i]) + 0.45f * mid.Process(hits[i]);
  }
  Normalize(out, 0.55f);
  FadeEdges(out, 0, Frames(0.02));
  return out;
}

Samples LighterClick() {
  Noise noise(37);
  Samples out(Frames(0.12));
  Biquad snapHigh = Biquad::HighPass(2500);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    const float snap = snapHigh.Process(noise.Next()) * AttackDecay(t, 0.0001, 0.0006);
    const float ping = 0.5f * SineTurns(3400.0 * t) * AttackDecay(t, 0.0002, 0.003);
    const float body = 0.45f * SineTurns(1200.0 * t) * AttackDecay(t, 0.0003, 0.008);
    out[i] = snap + ping + body;
  }
  // The flint: a short sparkle of tiny crackles.
  std::size_t at = Frames(0.005);
  // Crackles start 2 to 7 ms apart. Their level falls in a straight line and would reach zero at
  // 75 ms, where the loop stops, so the amplitude can't turn negative.
  while (at < Frames(0.075)) {
    const double fade = 1.0 - Seconds(at) / 0.075;
    const float amp = noise.Range(0.4f, 1.2f) * static_cast<float>(fade);
    AddAt(out, at, NoiseGrain(noise, noise.Range(6000.0f, 9000.0f), 2.0, 0.0006, 0.003, amp));
    at += Frames(noise.Range(0.002f, 0.007f));
  }
  Normalize(out, 0.65f);
  FadeEdges(out, 0, Frames(0.01));
  return out;
}

Samples GasHissLoop() {
  Noise noise(41);
  const std::size_t loop = Frames(2.0);
  // Renders a quarter of a second beyond the loop point, which FoldLoop uses to hide the join.
  Samples out(loop + Frames(0.25));
  Biquad high = Biquad::HighPass(1200);
  Biquad low = Biquad::LowPass(9000);
  Biquad colour = Biquad::BandPass(3500, 0.9);
  Biquad roar = Biquad::LowPass(320);
  // The cycles are counted over `loop`, not over the longer buffer, so the extra tail has the same
  // modulation as the start it is folded into.
  Osc slow = LoopLfo(loop, 2), fast = LoopLfo(loop, 5, 1.3);
  for (float& sample : out) {
    const float white = noise.Next();
    const float hiss = low.Process(high.Process(white));
    // The roar draws its own noise sample, so the low rumble moves independently of the hiss.
    const float body = hiss + 0.6f * colour.Process(white) + 0.9f * roar.Process(noise.Next());
    sample = body * (1.0f + 0.08f * slow.Next() + 0.04f * fast.Next());
  }
  // Folding changes the peaks, so the level is set after it. Loops get no edge fade, which would
  // be heard as a dip on every repeat.
  FoldLoop(out, loop);
  Normalize(out, 0.45f);
  return out;
}

Samples FlameLoop() {
  Noise noise(53);
  const std::size_t loop = Frames(3.0);
  Samples out(loop + Frames(0.3));
  Biquad low = Biquad::LowPass(480);
  Biquad air = Biquad::BandPass(1400, 0.7);
  Osc slow = LoopLfo(loop, 3), fast = LoopLfo(loop, 7, 0.7);
  for (float& sample : out) {
    const float white = noise.Next();
    const float flicker = 1.0f + 0.22f * slow.Next() + 0.12f * fast.Next();
    sample = (low.Process(white) + 0.15f * air.Process(white)) * flicker;
  }
  FoldLoop(out, loop);
  // Fixes the bed at a known level first, so the crackle amplitudes below keep the same balance
  // against it. The second Normalize then sets the level of the whole.
  Normalize(out, 0.3f);
  // The odd crackle of the wick, laid in round the loop.
  for (int c = 0; c < 14; ++c) {
    const std::size_t at = Frames(noise.Range(0.0f, 3.0f));
    const float amp = noise.Range(0.06f, 0.18f);
    // Crackles go in after the fold and wrap round the end, so one that starts near the seam
    // carries on at the beginning.
    AddWrapped(out, at, NoiseGrain(noise, noise.Range(2200.0f, 4200.0f), 1.5, 0.0009, 0.006, amp));
  }
  Normalize(out, 0.4f);
  return out;
}

Samples SandCrunchLoop() {
  Noise noise(67);
  const std::size_t loop = Frames(2.0);
  Samples out(loop + Frames(0.25));
  Biquad bed = Biquad::BandPass(900, 0.8);
  Osc swell = LoopLfo(loop, 2);
  for (float& sample : out)
    sample = 0.35f * bed.Process(noise.Next()) * (0.8f + 0.2f * swell.Next());
  FoldLoop(out, loop);
  // Grains of sand giving way, denser on each swell of the push.
  std::size_t at = 0;
  while (at < loop) {
    // Ranges from 50 to 270 grains a second. It uses the same two cycles and zero offset as the
    // bed's swell, so the grains are thickest where the bed is loudest.
    const double density = 160.0 + 110.0 * LoopSine(at, loop, 2);
    const float size = noise.Range(0.0f, 1.0f);
    // Cubing keeps loud grains rare: a draw of 0.5 gives about 0.14, while 1.0 gives 0.58.
    const float amp = 0.08f + 0.5f * size * size * size;
    const double length = 0.003 + 0.006 * static_cast<double>(noise.Range(0.0f, 1.0f));
    AddWrapped(out, at,
               NoiseGrain(noise, noise.Range(1500.0f, 5000.0f), 1.3, length / 3.0, length, amp));
    // The gap is the mean spacing 1 / density, varied by 0.3 to 1.7. The minimum of one frame
    // guarantees that the loop moves on and ends.
    at += std::max<std::size_t>(1, Frames(noise.Range(0.3f, 1.7f) / density));
  }
  Normalize(out, 0.5f);
  return out;
}

Samples Splash() {
  Noise noise(71);
  Samples out(Frames(0.7));
  Biquad low = Biquad::LowPass(6000, 0.8);
  double plungePhase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = Seconds(i);
    // The cutoff falls from 6000 Hz towards 700 Hz as the splash settles, passing about 2650 Hz at
    // 0.12 seconds. Retuning every 32 frames saves work, and the steps are small.
    if (i % 32 == 0) low.SetLowPass(700.0 + 5300.0 * std::exp(-t / 0.12), 0.8);
    const float wash = low.Process(noise.Next()) * AttackDecay(t, 0.004, 0.12);
    // The plunge drops from 160 Hz towards 70 Hz.
    plungePhase += (70.0 + 90.0 * std::exp(-t / 0.03)) / kRate;
    const float plunge = 0.5f * SineTurns(plungePhase) * AttackDecay(t, 0.002, 0.06);
    out[i] = wash + plunge;
  }
  for (int d = 0; d < 7; ++d) {
    const double at = noise.Range(0.06f, 0.45f);
    const double f0 = noise.Range(700.0f, 1400.0f);
    // Later droplets are quieter: one at 0.45 seconds keeps 55 percent of its drawn level.
    const float amp = noise.Range(0.12f, 0.3f) * static_cast<float>(1.0 - at);
    AddAt(out, Frames(at), Chirp(f0, f0 * 1.8, 0.025, 0.001, 0.015, 0.06, amp));
  }
  Normalize(out, 0.7f);
  FadeEdges(out, 0, Frames(0.08));
  return out;
}

Samples PourLoop() {
  Noise noise(83);
  const std::size_t loop = Frames(2.4);
  Samples out(loop + Frames(0.3));
  Biquad gurgle = Biquad::BandPass(650, 2.5);
  Biquad rumble = Biquad::LowPass(250);
  Osc wobble = LoopLfo(loop, 4), drift = LoopLfo(loop, 7, 1.0), swell = LoopLfo(loop, 3);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The oscillators advance on every frame, even though the filter is retuned only on every
    // 16th, because skipping calls would slow them and break the loop. The centre stays between
    // 292.5 and 1007.5 Hz.
    const float centre = 650.0f * (1.0f + 0.35f * wobble.Next() + 0.2f * drift.Next());
    if (i % 16 == 0) gurgle.SetBandPass(centre, 2.5);
    const float level = 0.75f + 0.25f * swell.Next();
    out[i] = gurgle.Process(noise.Next()) * level + 0.35f * rumble.Process(noise.Next());
  }
  FoldLoop(out, loop);
  Normalize(out, 0.35f);
  // Bubbles rising through the stream, laid in round the loop.
  for (int b = 0; b < 22; ++b) {
    const std::size_t at = Frames(noise.Range(0.0f, 2.4f));
    const double f0 = noise.Range(250.0f, 700.0f);
    const double sweep = noise.Range(0.03f, 0.05f);
    const float amp = noise.Range(0.08f, 0.22f);
    AddWrapped(out, at, Chirp(f0, f0 * 1.6, sweep, 0.002, 0.02, 0.09, amp));
  }
  Normalize(out, 0.5f);
  return out;
}

Samples BubblePop() {
  Noise noise(97);
  Samples out = Chirp(380.0, 1100.0, 0.03, 0.001, 0.018, 0.09, 1.0f);
  // Two milliseconds of noise on the front of the chirp give the pop its snap. The chirp is 90 ms
  // long, so the index stays within it.
  for (std::size_t i = 0; i < Frames(0.002); ++i) {
    out[i] += 0.3f * noise.Next() * AttackDecay(Seconds(i), 0.0001, 0.0005);
  }
  Normalize(out, 0.65f);
  FadeEdges(out, 0, Frames(0.01));
  return out;
}

Samples StarChime(int star) {
  struct Strike {
    double at;
    double note;
    float amp;
  };
  std::vector<Strike> strikes;
  double length = 1.3;
  // Each chime starts on the note the one before it ended on: 76 to 79, 79 to 84, then 84 upwards.
  // Any number other than 1 or 2 gets the long third chime.
  switch (star) {
    case 1:
      strikes = {{0.0, 76, 1.0f}, {0.08, 79, 0.7f}};
      break;
    case 2:
      strikes = {{0.0, 79, 1.0f}, {0.08, 84, 0.75f}};
      break;
    default:
      strikes = {{0.0, 84, 1.0f}, {0.07, 88, 0.8f}, {0.14, 91, 0.7f}, {0.28, 96, 0.35f}};
      length = 1.8;
      break;
  }
  Samples out(Frames(length));
  for (const Strike& s : strikes) {
    // Each bell is rendered just up to the end of the clip: in the third chime the strike at 0.28
    // seconds gets 1.52 of the 1.8 seconds.
    AddAt(out, Frames(s.at), Bell(MidiToHz(s.note), length - s.at, 0.9, s.amp));
  }
  Normalize(out, star >= 3 ? 0.65f : 0.6f);
  FadeEdges(out, 0, Frames(0.15));
  return out;
}

Samples ConfettiPop() {
  Noise noise(101);
  Samples out(Frames(0.85));
  Biquad band = Biquad::BandPass(1800, 0.9);
  double thumpPhase = 0.0;
  for (std::size_t i = 0; i < Frames(0.3); ++i) {
    const double t = Seconds(i);
    const float crack = band.Process(noise.Next()) * AttackDecay(t, 0.0005, 0.015);
    thumpPhase += (55.0 + 95.0 * std::exp(-t / 0.02)) / kRate;
    const float thump = 0.7f * SineTurns(thumpPhase) * AttackDecay(t, 0.001, 0.035);
    out[i] += crack * 1.4f + thump;
  }
  // Paper falling: a thinning rain of tiny high rustles.
  double t = 0.04;
  while (t < 0.8) {
    // Starts at 265 rustles a second and thins to about 107 by 0.29 seconds. The constant 15
    // limits the longest gap to about 0.11 seconds, so the rain doesn't break off early.
    const double density = 250.0 * std::exp(-(t - 0.04) / 0.25) + 15.0;
    const float amp = noise.Range(0.15f, 0.5f) * static_cast<float>(std::exp(-(t - 0.04) / 0.4));
    AddAt(out, Frames(t),
          NoiseGrain(noise, noise.Range(5000.0f, 9000.0f), 1.8, 0.0007, 0.003, amp));
    t += noise.Range(0.4f, 1.6f) / density;
  }
  Normalize(out, 0.75f);
  FadeEdges(out, 0, Frames(0.1));
  return out;
}

struct ClipInfo {
  std::string_view name;
  bool loop;
};

// Read by the SynthClip value, so the rows must stay in enum order. A missing last row would still
// compile and leave that clip with an empty name.
constexpr std::array<ClipInfo, kSynthClipCount> kInfo{{
    {"ui_click", false},
    {"ui_confirm", false},
    {"shaker_rattle", false},
    {"lighter_click", false},
    {"gas_hiss_loop", true},
    {"flame_loop", true},
    {"sand_crunch_loop", true},
    {"splash", false},
    {"pour_loop", true},
    {"bubble_pop", false},
    {"star_chime_1", false},
    {"star_chime_2", false},
    {"star_chime_3", false},
    {"confetti_pop", false},
    {"background_tune", true},
}};

// Covers the mono recipes. The background tune is stereo and is handled by Synthesize before it
// gets here, so that case and Count give an empty buffer.
Samples Render(SynthClip id) {
  switch (id) {
    case SynthClip::UiClick:
      return UiClick();
    case SynthClip::UiConfirm:
      return UiConfirm();
    case SynthClip::ShakerRattle:
      return ShakerRattle();
    case SynthClip::LighterClick:
      return LighterClick();
    case SynthClip::GasHissLoop:
      return GasHissLoop();
    case SynthClip::FlameLoop:
      return FlameLoop();
    case SynthClip::SandCrunchLoop:
      return SandCrunchLoop();
    case SynthClip::Splash:
      return Splash();
    case SynthClip::PourLoop:
      return PourLoop();
    case SynthClip::BubblePop:
      return BubblePop();
    case SynthClip::StarChime1:
      return StarChime(1);
    case SynthClip::StarChime2:
      return StarChime(2);
    case SynthClip::StarChime3:
      return StarChime(3);
    case SynthClip::ConfettiPop:
      return ConfettiPop();
    case SynthClip::BackgroundTune:
    case SynthClip::Count:
      break;
  }
  return {};
}

// The process-wide clips. The main thread and the preparing thread meet
// only here, under the lock: a slot is written once and never changes after.
struct Bank {
  // Guards the clips, the preparing flag and the worker handle.
  std::mutex mutex;
  // Signalled after each clip the thread has dealt with, and once more when it finishes.
  std::condition_variable ready;
  // A null entry means the clip has not been stored yet.
  std::array<std::shared_ptr<AudioClip>, kSynthClipCount> clips;
  bool preparing = false;  // a preparing thread is filling the empty slots
  // Once started, it must be joined through FinishPreparing before the process exits: destroying a
  // std::thread that is still joinable ends the program.
  std::thread worker;
};

Bank& TheBank() {
  static Bank bank;
  return bank;
}

// What the preparing thread renders, in the order the game first asks for them.
constexpr std::array<SynthClip, kSynthClipCount> kPrepareOrder{
    SynthClip::UiClick,      SynthClip::BackgroundTune, SynthClip::StarChime1,
    SynthClip::StarChime2,   SynthClip::StarChime3,     SynthClip::UiConfirm,
    SynthClip::ShakerRattle, SynthClip::LighterClick,   SynthClip::GasHissLoop,
    SynthClip::FlameLoop,    SynthClip::SandCrunchLoop, SynthClip::Splash,
    SynthClip::PourLoop,     SynthClip::BubblePop,      SynthClip::ConfettiPop,
};

void PrepareInOrder() {
  Bank& bank = TheBank();
  for (SynthClip id : kPrepareOrder) {
    {
      std::lock_guard lock(bank.mutex);
      // Skips clips that a caller has already made. The inner block ends here, so the lock is
      // released before the slow rendering.
      if (bank.clips[static_cast<std::size_t>(id)]) continue;
    }
    std::shared_ptr<AudioClip> clip = Synthesize(id);  // outside the lock
    std::lock_guard lock(bank.mutex);
    auto& slot = bank.clips[static_cast<std::size_t>(id)];
    // The slot is checked again because a caller may have filled it during rendering. The first
    // clip stored stays, so references already handed out remain good.
    if (!slot) slot = std::move(clip);
    bank.ready.notify_all();
  }
  std::lock_guard lock(bank.mutex);
  // Cleared even if some slot is still empty, so that a waiting caller wakes up and renders the
  // clip itself.
  bank.preparing = false;
  bank.ready.notify_all();
}

}  // namespace

std::string_view ClipName(SynthClip id) {
  const auto i = static_cast<std::size_t>(id);
  // Count and values beyond it fall outside the table and give "unknown".
  return i < kSynthClipCount ? kInfo[i].name : std::string_view("unknown");
}

bool IsLoop(SynthClip id) {
  const auto i = static_cast<std::size_t>(id);
  return i < kSynthClipCount && kInfo[i].loop;
}

// Renders afresh on every call and doesn't touch the bank, so it runs without the lock. The second
// argument is the channel count: the tune is interleaved stereo, the rest is mono.
std::shared_ptr<AudioClip> Synthesize(SynthClip id) {
  const std::string name(ClipName(id));
  if (id == SynthClip::BackgroundTune) return MakeClip(name, 2, RenderBackgroundTune());
  return MakeClip(name, 1, Render(id));
}

const std::shared_ptr<AudioClip>& Clip(SynthClip id) {
  Bank& bank = TheBank();
  // The id must be a real clip, not Count, because the slot index is not checked here.
  const auto i = static_cast<std::size_t>(id);
  std::unique_lock lock(bank.mutex);
  // Being prepared: wait for it (by launch's first sound it is long done).
  bank.ready.wait(lock, [&] { return bank.clips[i] || !bank.preparing; });
  if (!bank.clips[i]) {
    // Released while rendering so that other threads can still fetch their clips.
    lock.unlock();
    std::shared_ptr<AudioClip> clip = Synthesize(id);
    lock.lock();
    // Another thread may have stored the same clip in the meantime; in that case this copy is
    // dropped. The returned reference points into the bank, which lives until the process ends.
    if (!bank.clips[i]) bank.clips[i] = std::move(clip);
  }
  return bank.clips[i];
}

void PrepareAll() {
  // Blocks until all the clips exist. If the background thread is running, each call waits for it;
  // otherwise the clips are rendered here one after another.
  for (std::size_t i = 0; i < kSynthClipCount; ++i) Clip(static_cast<SynthClip>(i));
}

void StartPreparing() {
  Bank& bank = TheBank();
  std::lock_guard lock(bank.mutex);
  // Does nothing while a thread is running, or after one has finished but has not been joined.
  // After FinishPreparing it may start again, and filled slots are then skipped.
  if (bank.preparing || bank.worker.joinable()) return;
  bank.preparing = true;
  bank.worker = std::thread(&PrepareInOrder);
}

void FinishPreparing() {
  Bank& bank = TheBank();
  std::thread worker;
  {
    std::lock_guard lock(bank.mutex);
    // The handle is moved out under the lock but joined after its release. The worker needs the
    // same lock to store its clips, so joining while holding it would deadlock.
    worker = std::move(bank.worker);
  }
  // If no thread was started, or another caller has already taken the handle, this returns at
  // once.
  if (worker.joinable()) worker.join();
}

bool IsReady(SynthClip id) {
  Bank& bank = TheBank();
  std::lock_guard lock(bank.mutex);
  // Neither waits nor starts any rendering; a clip that is still being made counts as not ready.
  return static_cast<bool>(bank.clips[static_cast<std::size_t>(id)]);
}

}  // namespace cw::content::sounds
