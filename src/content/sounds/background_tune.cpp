#include "content/sounds/background_tune.h"

#include <algorithm>
#include <array>
#include <utility>

#include "content/sounds/synth_kit.h"

namespace cw::content::sounds {
namespace {

constexpr double kBeat = 0.75;  // 80 beats a minute
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 4;
constexpr double kBar = kBeat * kBeatsPerBar;

struct Stereo {
  std::vector<float> left, right;
  explicit Stereo(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}
  std::size_t size() const { return left.size(); }
};

// Writes `frames` samples made by `voice(i)` (returning left and right) into the
// loop from `start` on, wrapping past its end.
template <class Voice>
void Render(Stereo& out, std::size_t start, std::size_t frames, Voice&& voice) {
  const std::size_t n = out.size();
  std::size_t at = start % n;
  for (std::size_t i = 0; i < frames; ++i) {
    const auto [l, r] = voice(i);
    out.left[at] += l;
    out.right[at] += r;
    if (++at == n) at = 0;
  }
}

// Gain ramps for the start and end of pad notes: half a cosine.
float RaisedCosine(double x) {
  return 0.5f - 0.5f * SineTurns(0.25 + 0.5 * x);
}

// A warm pad note: two slightly detuned voices spread left and right over a
// shared octave; a smooth rise, held for `hold` seconds, then a smooth fall.
void AddPadNote(Stereo& out, std::size_t start, double note, double hold, float amp) {
  constexpr double kAttack = 0.6, kRelease = 1.2, kDetune = 0.0025;
  const double hz = MidiToHz(note);
  Osc left(hz * (1.0 + kDetune)), right(hz * (1.0 - kDetune), 0.3), octave(2.0 * hz, 0.1);
  const double attack = kAttack * kRate, holdEnd = hold * kRate, release = kRelease * kRate;
  Render(out, start, Frames(hold + kRelease), [&](std::size_t i) {
    const double f = static_cast<double>(i);
    float env = amp;
    if (f < attack) {
      env *= RaisedCosine(f / attack);
    } else if (f >= holdEnd) {
      env *= 1.0f - RaisedCosine((f - holdEnd) / release);
    }
    const float shared = 0.16f * octave.Next();
    return std::pair{(left.Next() + shared) * env, (right.Next() + shared) * env};
  });
}

// A linear fade over the last `fade` of `frames` samples.
float TailFade(std::size_t i, std::size_t frames, std::size_t fade) {
  return i + fade > frames ? static_cast<float>(frames - i) / static_cast<float>(fade) : 1.0f;
}

// A soft round bass note in the middle.
void AddBassNote(Stereo& out, std::size_t start, double note, float amp) {
  const double hz = MidiToHz(note);
  Osc base(hz), second(2.0 * hz);
  Env env(0.012, 0.9);
  const std::size_t frames = Frames(1.5), fade = Frames(0.25);
  Render(out, start, frames, [&](std::size_t i) {
    const float v =
        (base.Next() + 0.25f * second.Next()) * env.Next() * amp * TailFade(i, frames, fade);
    return std::pair{v, v};
  });
}

// A plucked, kalimba-like note, panned by `pan` (-1 left .. 1 right).
void AddPluck(Stereo& out, std::size_t start, double note, float amp, float pan) {
  const double hz = MidiToHz(note);
  Osc base(hz), second(2.0 * hz), fourth(4.0 * hz);
  Env e1(0.004, 0.55), e2(0.003, 0.18), e4(0.002, 0.05);
  const std::size_t frames = Frames(1.6), fade = Frames(0.3);
  const float gl = amp * (0.5f - 0.35f * pan);
  const float gr = amp * (0.5f + 0.35f * pan);
  Render(out, start, frames, [&](std::size_t i) {
    const float v = (base.Next() * e1.Next() + 0.3f * second.Next() * e2.Next() +
                     0.08f * fourth.Next() * e4.Next()) *
                    TailFade(i, frames, fade);
    return std::pair{v * gl, v * gr};
  });
}

struct Chord {
  std::array<double, 3> pad;
  double bass;
};

struct MelodyNote {
  int bar;
  int eighth;
  double note;
  float velocity;
};

constexpr std::array<Chord, kBars> kChords{{
    {{60, 64, 67}, 48},  // C
    {{57, 60, 64}, 45},  // A minor
    {{57, 60, 65}, 41},  // F
    {{55, 59, 62}, 43},  // G
}};

constexpr std::array<MelodyNote, 21> kMelody{{
    {0, 0, 76, 0.9f},  {0, 2, 79, 0.7f}, {0, 4, 84, 0.8f}, {0, 5, 83, 0.5f},  {0, 6, 79, 0.7f},
    {1, 0, 76, 0.8f},  {1, 2, 72, 0.6f}, {1, 3, 74, 0.5f}, {1, 4, 76, 0.8f},  {1, 6, 81, 0.6f},
    {2, 0, 77, 0.8f},  {2, 2, 81, 0.7f}, {2, 4, 84, 0.8f}, {2, 6, 81, 0.6f},  {2, 7, 77, 0.5f},
    {3, 0, 79, 0.8f},  {3, 2, 74, 0.6f}, {3, 4, 71, 0.7f}, {3, 5, 72, 0.45f}, {3, 6, 74, 0.65f},
    {3, 7, 74, 0.35f},
}};

std::size_t At(double seconds) {
  return Frames(seconds);
}

}  // namespace

std::vector<float> RenderBackgroundTune() {
  const std::size_t loop = Frames(kBar * kBars);
  Stereo bed(loop);
  Stereo plucks(loop);

  for (int b = 0; b < kBars; ++b) {
    const Chord& chord = kChords[static_cast<std::size_t>(b)];
    const std::size_t barStart = At(kBar * b);
    for (double note : chord.pad) AddPadNote(bed, barStart, note, kBar, 0.11f);
    AddBassNote(bed, barStart, chord.bass, 0.22f);
    AddBassNote(bed, At(kBar * b + 2 * kBeat), chord.bass, 0.16f);
  }
  for (std::size_t i = 0; i < kMelody.size(); ++i) {
    const MelodyNote& m = kMelody[i];
    const double at = kBar * m.bar + kBeat * 0.5 * m.eighth;
    AddPluck(plucks, At(at), m.note, 0.2f * m.velocity, i % 2 == 0 ? -0.4f : 0.4f);
  }

  // A ping-pong echo on the plucks, three eighths apart, read round the loop.
  const std::size_t delay = At(kBeat * 1.5);
  std::vector<float> out(loop * 2);
  for (std::size_t i = 0; i < loop; ++i) {
    const std::size_t d1 = (i + loop - delay) % loop;
    const std::size_t d2 = (i + 2 * (loop - delay)) % loop;
    const float l =
        bed.left[i] + plucks.left[i] + 0.32f * plucks.right[d1] + 0.1f * plucks.left[d2];
    const float r =
        bed.right[i] + plucks.right[i] + 0.32f * plucks.left[d1] + 0.1f * plucks.right[d2];
    out[2 * i] = l;
    out[2 * i + 1] = r;
  }
  Normalize(out, 0.55f);
  return out;
}

}  // namespace cw::content::sounds
