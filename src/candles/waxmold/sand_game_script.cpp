/*
 * Runs the choice that opens a wax-mold level: it collects the level templates, offers their
 * molds, instantiates the chosen one and hands control to its player script. Levels that skip the
 * mold bar go straight to the session's mold through the same handler. Before the player
 * continues, a sand look may be offered against a rewarded ad, and both answers lead to the same
 * continuation.
 */
#include "candles/waxmold/sand_game_script.h"

#include <algorithm>

#include "candles/waxmold/sand_player_script.h"
#include "levelflow/level_marks.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/camrig/camrig.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"

namespace cw {

void SandGameScript::Start() {
  StartRoutine(Begin());
}

Routine SandGameScript::Begin() {
  co_await Wait::NextFrame();
  WaxLevelSession& session = LevelSession();
  // Must come before the mold bar or the direct choice, since both read waxMoldLevels.
  TakeLevelTemplates(session.LevelTemplates());
  // Level 0 and RV levels get no choice; their mold comes from the session.
  if (session.CurrentLevel() >= 1 && !session.IsRvLevel()) {
    if (camFirstPosition) camFirstPosition->SetActive(true);
    float blend = 0.0f;
    if (Camera* cam = Camera::main()) {
      if (auto* brain = cam->GetComponent<CameraBrain>()) blend = brain->defaultBlendTime();
    }
    // Lets the camera blend finish before the bar appears; without a main camera or brain the wait
    // is zero seconds.
    co_await Wait::Seconds(blend);
    const Ref<SandGameScript> self(this);
    LevelHud().ShowMoldBar(MoldOptions(), [self](MoldType type) {
      if (self) self->UISandBar_onSetOptioEvent(type);
    });
    LevelHud().ShowRequest(session.RequestedColors(), false);
  } else {
    UISandBar_onSetOptioEvent(session.LevelMold());
  }
}

void SandGameScript::TakeLevelTemplates(const std::vector<const Template*>& levels) {
  // An empty list keeps the entries already in waxMoldLevels.
  if (levels.empty()) return;
  waxMoldLevels.clear();
  for (const Template* level : levels) {
    WaxMoldLevelEntry entry{level, MoldType::Dumbbell};
    // The mold a template states is read without building it; one without the mark is built
    // once as a prototype and its player asked.
    const std::optional<LevelMarkValues> marks = ReadLevelMarks(level);
    if (!marks) {
      Debug::LogWarning("A wax-mold level template has no player; it is skipped", this);
      // The entry stays with a null level instead of being dropped, so positions still match the
      // session's template index. Readers of the list have to expect the null.
      entry.level = nullptr;
    } else {
      entry.mold = marks->moldType;
    }
    waxMoldLevels.push_back(entry);
  }
}

std::vector<MoldType> SandGameScript::MoldOptions() const {
  // The whole bar: the level's own mold first, then every other mold a template is made of.
  const MoldType own = LevelSession().LevelMold();
  // With own mold Ok and templates Knife, Ok, Knife, the result is Ok, Knife: duplicates and null
  // entries are left out.
  std::vector<MoldType> out{own};
  for (const WaxMoldLevelEntry& e : waxMoldLevels) {
    if (e.level != nullptr && std::find(out.begin(), out.end(), e.mold) == out.end()) {
      out.push_back(e.mold);
    }
  }
  return out;
}

// With templates Knife, Ok, Knife and index 2, asking for Knife returns entry 2 rather than 0, Ok
// returns entry 1, and Phone logs a warning and returns entry 2.
const Template* SandGameScript::TemplateFor(MoldType type) const {
  // The level's own template when it has that mold, else the first template with it; a mold
  // without any template falls back to the level's own template.
  const int index = LevelSession().LevelTemplateIndex();
  const bool indexValid = index >= 0 && index < static_cast<int>(waxMoldLevels.size()) &&
                          waxMoldLevels[static_cast<std::size_t>(index)].level != nullptr;
  if (indexValid && waxMoldLevels[static_cast<std::size_t>(index)].mold == type) {
    return waxMoldLevels[static_cast<std::size_t>(index)].level;
  }
  for (const WaxMoldLevelEntry& e : waxMoldLevels) {
    if (e.level != nullptr && e.mold == type) return e.level;
  }
  Debug::LogWarning("No level template for mold " + std::string(MoldTypeName(type)) +
                        "; the level's own template is used",
                    this);
  if (indexValid) return waxMoldLevels[static_cast<std::size_t>(index)].level;
  for (const WaxMoldLevelEntry& e : waxMoldLevels) {
    if (e.level != nullptr && e.mold == LevelSession().LevelMold()) return e.level;
  }
  // The last resort may still be null when the first entry was skipped, so the caller checks the
  // result.
  return waxMoldLevels.empty() ? nullptr : waxMoldLevels.front().level;
}

void SandGameScript::UISandBar_onSetOptioEvent(MoldType type) {
  // Only the first successful choice counts; a second tap would otherwise instantiate another
  // level.
  if (chosen_) return;
  const Template* level = TemplateFor(type);
  if (level == nullptr) {
    Debug::LogError("There is no wax-mold level template at all", this);
    return;
  }
  // Set only after a template was found, so a failed lookup doesn't use up the choice.
  chosen_ = true;
  LevelHud().HideMoldBar();
  currLevel_ = level;
  if (oldSand) Destroy(oldSand.get());
  if (camFirstPosition) camFirstPosition->SetActive(false);
  GameObject& made = level->Instantiate(&transform());
  currSandPlayer_ = Ref<SandPlayerScript>(made.GetComponentInChildren<SandPlayerScript>(true));
  LevelHud().HideRequest();
  if (!currSandPlayer_) {
    Debug::LogError("The level template has no SandPlayerScript", this);
    return;
  }
  // Read from the built player, not from the requested type, because the template fallback can
  // yield a different mold.
  const MoldType made_mold = currSandPlayer_->moldType;
  if (made_mold != MoldType::Like && !sands.empty() &&
      LevelSession().RemoteSwitch("RV_sand", true)) {
    // The offer follows half a second later, and the player waits for its answer; otherwise it
    // continues at once.
    Tweens::DelayedCall(0.5f, [self = Ref<SandGameScript>(this)] {
      if (self) self->OfferSand();
    }).SetTarget(this);
  } else {
    currSandPlayer_->AfterChooseSandColor();
  }
}

void SandGameScript::OfferSand() {
  // Needs a non-empty sands list, which the caller checks before scheduling this.
  const SandLook look =
      sands[static_cast<std::size_t>(Random::Range(0, static_cast<int>(sands.size())))];
  const std::string location = "ChangeSand" + look.option.name;
  // Levels count from zero in the session, so level 0 is reported as 1.
  const int levelNumber = LevelSession().CurrentLevel() + 1;
  const Ref<SandGameScript> self(this);
  // Shared by both answers, so accepting or declining moves the player on. It checks both the
  // script and the player, since either may be gone by the time an ad ends.
  auto follow = [self] {
    if (self && self->currSandPlayer_) self->currSandPlayer_->AfterChooseSandColor();
  };
  LevelHud().ShowSandOffer(
      look.option,
      [self, look, location, levelNumber, follow] {
        LevelSession().RewardedAd(location, levelNumber, [self, look, follow] {
          follow();
          LevelHud().HideSandOffer();
          if (self) self->RVButtons_onClickSandRV(look.sandColor);
        });
      },
      [follow] {
        follow();
        LevelHud().HideSandOffer();
      });
}

void SandGameScript::RVButtons_onClickSandRV(Color sandColor) {
  // The player or its sand mesh may be missing by the time the ad calls back; the recolouring is
  // then skipped.
  if (!currSandPlayer_ || !currSandPlayer_->sandMesh) return;
  for (auto* r : currSandPlayer_->sandMesh->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
    r->material()->SetColor("_Color", sandColor);
  }
}

CW_REGISTER_COMPONENT(SandGameScript);

}  // namespace cw
