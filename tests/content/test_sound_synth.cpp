/*
 * Checks the synthesized sound clips by measuring their samples rather than by comparing them with
 * stored recordings. A parameterized test runs once per clip id and judges level, length and
 * edges, with different edge rules for loops and one-shots. The remaining tests compare fresh
 * renderings with the cached clips, ask for clips while the preparing thread is at work, and
 * compare the pitch of the star chimes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/sounds/sound_synth.h"

namespace cw::content::sounds {
namespace {

struct ChannelStats {
  float peak = 0.0f;
  double rms = 0.0;
  float wrapStep = 0.0f;  // |first - last|
  float bigStep = 0.0f;   // the 99.9th percentile of |x[i+1] - x[i]|
};

// Peak, rms and bigStep cover the half-open range [from, to), while wrapStep looks at the whole
// clip's ends whatever the range. The range must not be empty, since the rms divides by its
// length.
ChannelStats Measure(const AudioClip& clip, int channel, std::size_t from, std::size_t to) {
  ChannelStats s;
  std::vector<float> steps;
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) {
    const float v = clip.GetSample(i, channel);
    s.peak = std::max(s.peak, std::abs(v));
    sum += static_cast<double>(v) * v;
    if (i + 1 < to) steps.push_back(std::abs(clip.GetSample(i + 1, channel) - v));
  }
  s.rms = std::sqrt(sum / static_cast<double>(to - from));
  if (!steps.empty()) {
    // Skips the top thousandth of the steps: 44099 steps give k = 44098 - 44 = 44054. With fewer
    // than 1000 steps nothing is skipped and k is the largest step. nth_element puts the right
    // value at k without a full sort.
    const auto k = steps.size() - 1 - steps.size() / 1000;
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(k), steps.end());
    s.bigStep = steps[k];
  }
  s.wrapStep = std::abs(clip.GetSample(clip.samples() - 1, channel) - clip.GetSample(0, channel));
  return s;
}

// Relies on the ids running from 0 to kSynthClipCount - 1 without gaps.
std::vector<SynthClip> AllClips() {
  std::vector<SynthClip> all;
  for (std::size_t i = 0; i < kSynthClipCount; ++i) all.push_back(static_cast<SynthClip>(i));
  return all;
}

class SynthClipTest : public ::testing::TestWithParam<SynthClip> {};

TEST_P(SynthClipTest, AudibleUnclippedAndSeamless) {
  const SynthClip id = GetParam();
  const auto& clip = Clip(id);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), ClipName(id));
  EXPECT_GT(clip->length(), 0.03f);
  EXPECT_LT(clip->length(), 20.0f);
  const std::size_t n = clip->samples();
  // The first and last 20 ms, used to look for a fade at the seam of a loop.
  const std::size_t edge = static_cast<std::size_t>(0.02 * AudioClip::kFrequency);

  for (int ch = 0; ch < clip->channels(); ++ch) {
    SCOPED_TRACE("channel " + std::to_string(ch));
    const ChannelStats all = Measure(*clip, ch, 0, n);
    EXPECT_GT(all.rms, 0.01) << "silent";
    EXPECT_LT(all.peak, 0.95f) << "too hot: no headroom";
    EXPECT_GT(all.peak, 0.2f) << "too quiet";
    if (IsLoop(id)) {
      // The jump from the last sample into the first is no bigger than the
      // clip's own larger steps.
      EXPECT_LE(all.wrapStep, all.bigStep) << "a click at the loop point";
      // And the sound does not dip to hide the seam.
      EXPECT_GT(Measure(*clip, ch, 0, edge).rms, 0.2 * all.rms) << "dips at the start";
      EXPECT_GT(Measure(*clip, ch, n - edge, n).rms, 0.2 * all.rms) << "dips at the end";
    } else {
      // A one-shot has to die away to nearly nothing, but may start with a sharper attack.
      EXPECT_LT(std::abs(clip->GetSample(n - 1, ch)), 0.01f) << "ends with a click";
      EXPECT_LT(std::abs(clip->GetSample(0, ch)), 0.3f);
    }
  }
}

// GoogleTest does not accept underscores in test names, so they are dropped from the clip names.
INSTANTIATE_TEST_SUITE_P(All, SynthClipTest, ::testing::ValuesIn(AllClips()), [](const auto& info) {
  std::string name(ClipName(info.param));
  std::erase(name, '_');
  return name;
});

TEST(SoundSynthTest, RenderingIsDeterministicAndCached) {
  for (SynthClip id :
       {SynthClip::ShakerRattle, SynthClip::SandCrunchLoop, SynthClip::ConfettiPop}) {
    const auto fresh = Synthesize(id);
    const auto cached = Clip(id);
    ASSERT_EQ(fresh->samples(), cached->samples());
    EXPECT_TRUE(std::ranges::equal(fresh->int16Data(), cached->int16Data())) << ClipName(id);
    // Asking twice has to give the same object, not merely equal samples.
    EXPECT_EQ(Clip(id).get(), cached.get());
  }
}

// The preparing thread and the main thread asking for clips meanwhile (in the
// opposite order) end up with one clip per id, equal to a fresh rendering.
TEST(SoundSynthTest, ClipsAskedForWhilePreparingAreTheOnesThePreparingThreadKeeps) {
  StartPreparing();
  std::vector<const AudioClip*> seen(kSynthClipCount, nullptr);
  // The index is unsigned, so the test comes before the decrement: the body sees kSynthClipCount -
  // 1 down to 0 and the loop ends without wrapping.
  for (std::size_t i = kSynthClipCount; i-- > 0;) {
    const auto& clip = Clip(static_cast<SynthClip>(i));
    ASSERT_NE(clip, nullptr) << ClipName(static_cast<SynthClip>(i));
    seen[i] = clip.get();
  }
  FinishPreparing();
  FinishPreparing();  // idempotent
  for (std::size_t i = 0; i < kSynthClipCount; ++i) {
    const auto id = static_cast<SynthClip>(i);
    EXPECT_TRUE(IsReady(id)) << ClipName(id);
    EXPECT_EQ(Clip(id).get(), seen[i]) << ClipName(id);
  }
  const auto fresh = Synthesize(SynthClip::UiClick);
  EXPECT_TRUE(std::ranges::equal(fresh->int16Data(), Clip(SynthClip::UiClick)->int16Data()));
}

TEST(SoundSynthTest, StarChimesRiseFromOneStarToThree) {
  // The strongest partial of each chime's first strike, by zero crossings of
  // its first 50 ms.
  auto pitch = [](SynthClip id) {
    const auto& clip = Clip(id);
    int crossings = 0;
    const std::size_t n = static_cast<std::size_t>(0.05 * AudioClip::kFrequency);
    for (std::size_t i = 1; i < n; ++i) {
      // A steady tone crosses zero twice per period, so 1000 Hz gives about 100 crossings in 50
      // ms. Zero counts as positive.
      crossings += (clip->GetSample(i - 1, 0) < 0) != (clip->GetSample(i, 0) < 0) ? 1 : 0;
    }
    return crossings;
  };
  EXPECT_LT(pitch(SynthClip::StarChime1), pitch(SynthClip::StarChime2));
  EXPECT_LT(pitch(SynthClip::StarChime2), pitch(SynthClip::StarChime3));
}

}  // namespace
}  // namespace cw::content::sounds
