/*
 * Shows a bar of the shapes in popitLevels once the camera blend time has passed, then builds the
 * picked shape's level under this object. The pick arrives through a callback, and chosen_ lets
 * only one level be built.
 */
#include "candles/popit/popit_game_script.h"

#include <algorithm>

#include "candles/popit/pop_it_player.h"
#include "platform/base/log.h"
#include "platform/camrig/camrig.h"
#include "platform/render/camera.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

void PopitGameScript::Start() {
  StartRoutine(ShowTheBar());
}

Routine PopitGameScript::ShowTheBar() {
  if (camFirstPosition) camFirstPosition->SetActive(true);
  float blend = 0.0f;
  if (Camera* cam = Camera::main()) {
    if (auto* brain = cam->GetComponent<CameraBrain>()) blend = brain->defaultBlendTime();
  }
  co_await Wait::Seconds(blend);
  std::vector<PopitType> shapes;
  for (const PopitLevels& l : popitLevels) {
    // Several entries may share a shape; it is offered once, at the place of its first entry.
    if (std::find(shapes.begin(), shapes.end(), l.popitType) == shapes.end()) {
      shapes.push_back(l.popitType);
    }
  }
  const Ref<PopitGameScript> self(this);
  LevelHud().ShowPopitBar(shapes, [self](PopitType type) {
    if (self) self->UIPopitBar_onSetOptioEvent(type);
  });
}

void PopitGameScript::UIPopitBar_onSetOptioEvent(PopitType type) {
  if (chosen_) return;
  const Template* level = nullptr;
  for (const PopitLevels& l : popitLevels) {
    if (l.popitType == type && l.level != nullptr) level = l.level;  // the last entry wins
  }
  if (level == nullptr) {
    Debug::LogError("No pop-it level for " + std::string(ToString(type)), this);
    return;
  }
  // Set only after a level was found, so a failed pick leaves the bar open for another try.
  chosen_ = true;
  currLevel = level;
  LevelHud().HidePopitBar();
  GameObject& made = level->Instantiate(&transform());
  if (auto* p = made.GetComponentInChildren<PopItPlayer>(true)) {
    // The player's type defaults to Heart, and its picture label and analytics read it, so the
    // pick must be stored here.
    p->type = type;
    player_ = Ref<PopItPlayer>(p);
  }
  if (camFirstPosition) camFirstPosition->SetActive(false);
}

CW_REGISTER_COMPONENT(PopitGameScript);

}  // namespace cw
