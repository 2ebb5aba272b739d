#pragma once
// The game's sounds, synthesised in code: interface clicks, the shaker, the
// lighter, gas and flame, sand, wax pouring, splashes, pops, star chimes and a
// calm background tune. One recipe always gives the same samples. Loops wrap
// from their last sample into their first without a seam.

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace cw::content::sounds {

enum class SynthClip {
  UiClick,         // short wooden tick for buttons
  UiConfirm,       // two soft rising blips for the end-screen buttons
  ShakerRattle,    // a shake of beads: band-passed noise bursts
  LighterClick,    // the snap of a lighter with a little flint sparkle
  GasHissLoop,     // a torch's gas jet
  FlameLoop,       // a small flame: soft low rustle with the odd crackle
  SandCrunchLoop,  // pressing into damp sand
  Splash,          // something dipped into liquid
  PourLoop,        // wax running from a bottle: gurgling liquid
  BubblePop,       // a pop-it bubble
  StarChime1,      // bell chimes for the first, second and third star
  StarChime2,
  StarChime3,
  ConfettiPop,     // a party popper and its paper rain
  BackgroundTune,  // a few bars of soft pads and plucks in C major, looped
  Count
};

inline constexpr std::size_t kSynthClipCount = static_cast<std::size_t>(SynthClip::Count);

// The clip's name ("ui_click", "gas_hiss_loop", ...).
std::string_view ClipName(SynthClip id);
// Whether the clip is made to be played looped.
bool IsLoop(SynthClip id);

// A fresh rendering of one clip.
std::shared_ptr<AudioClip> Synthesize(SynthClip id);

// The process-wide set of clips. Clip() renders a missing clip on the
// calling thread, or waits for it while StartPreparing's thread is at work;
// either way every caller gets the same clip. PrepareAll renders them all
// here and now.
const std::shared_ptr<AudioClip>& Clip(SynthClip id);
void PrepareAll();

// Renders every clip on a thread of its own, so launch does not wait for the
// synthesis. FinishPreparing joins it (call it before exit; idempotent).
void StartPreparing();
void FinishPreparing();
// Whether the clip has been rendered already (never waits).
bool IsReady(SynthClip id);

}  // namespace cw::content::sounds
