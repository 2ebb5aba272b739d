/*
 * Takes the finished candle through a scene change in three stages. SetToDreamSceneIfHas checks
 * the level's entry and schedules Switch; Switch makes this object and a newly built mover outlast
 * the load and starts the crossfade; OnSceneLoaded hands the mover to the dream scene's manager
 * and destroys the changer. The two static flags tell other code how far this has come, and
 * DreamSceneReady is also set when the candle could not be placed, so it means finished rather
 * than successful.
 */
#include "waxmold/dreams/candle_dream_scene_changer.h"

#include "levelflow/crossfade_scenes.h"
#include "levelflow/game_manager.h"
#include "platform/base/log.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "platform/tween/tween.h"
#include "waxmold/dreams/candle_dream_scene_manager.h"
#include "waxmold/dreams/dream_object_mover.h"
#include "waxmold/lighter_script.h"
#include "waxmold/stand_creator.h"

namespace cw {

void CandleDreamSceneChanger::UseThisInsteadOfCreate() {
  // Static values outlast the scene, so a true left by an earlier dream would be taken for this
  // level's.
  ChangingToDreamScene = false;
  DreamSceneReady = false;
}

void CandleDreamSceneChanger::OnDestroy() {
  // Matters when the changer goes before the load ends: the static event would otherwise keep a
  // handler on a destroyed object.
  CrossfadeScenes::SceneLoaded.Remove(this, &CandleDreamSceneChanger::OnSceneLoaded);
}

const LoadDreamSceneData* CandleDreamSceneChanger::GetCurrentData() const {
  const int level = PlayerPrefs::GetInt("Level", 0);
  for (const LoadDreamSceneData& data : dreamScenesData) {
    if (data.level == level) return &data;
  }
  return nullptr;
}

bool CandleDreamSceneChanger::SetToDreamSceneIfHas(float delay) {
  if (switching_) return true;
  const LoadDreamSceneData* data = GetCurrentData();
  if (data == nullptr || GameManager::IsVipLevelNow()) return false;
  sceneName_ = data->GetSceneName();
  // The name is checked before any flag is raised, so an entry without a usable scene returns
  // false and leaves the state as it was.
  if (sceneName_.empty() || !SceneManager::IsRegistered(sceneName_)) {
    Debug::LogError("CandleDreamSceneChanger: there is no dream scene '" + sceneName_ + "'", this);
    return false;
  }
  switching_ = true;
  ChangingToDreamScene = true;
  DreamSceneReady = false;
  // The changer may be gone when the delay ends, so the callback holds a Ref and tests it.
  Ref<CandleDreamSceneChanger> self(this);
  Tweens::DelayedCall(delay, [self] {
    if (self) self->Switch();
  }).SetTarget(*this);
  return true;
}

void CandleDreamSceneChanger::Switch() {
  CrossfadeScenes* fader = CrossfadeScenes::Instance();
  if (fader == nullptr) {
    Debug::LogError("CandleDreamSceneChanger: no scene switcher; the candle stays here", this);
    // Nothing was moved, yet the flag is set so that code waiting for it can go on.
    DreamSceneReady = true;
    return;
  }
  // Detached first, so that it does not go down with a parent in the old scene.
  transform().SetParent(nullptr);
  DontDestroyOnLoad(gameObject());
  _objectToMove = Ref<GameObject>(GetMoveObject());
  // Subscribed before the switch starts, so the load cannot be missed.
  CrossfadeScenes::SceneLoaded.Add(this, &CandleDreamSceneChanger::OnSceneLoaded);
  fader->SwitchScene(sceneName_, switchSceneColor, 0.2f);
}

Transform* CandleDreamSceneChanger::GetStandCreator() const {
  StandCreator* creator = FindObjectOfType<StandCreator>();
  return creator != nullptr ? &creator->transform() : nullptr;
}

GameObject& CandleDreamSceneChanger::GetMoveObject() {
  GameObject& mover = GameObject::Create("Candle move object");
  AddMoveObjectsInScene(mover.transform());
  DontDestroyOnLoad(mover);
  return mover;
}

namespace {
// True when an ancestor of `t` travels itself (so `t` goes with it, where it is).
bool UnderATraveller(const Transform& t) {
  // The walk begins at the parent, so a traveller does not count as being under itself.
  for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
    if (p->gameObject().GetComponent<DreamObjectMover>() != nullptr) return true;
  }
  return false;
}
}  // namespace

void CandleDreamSceneChanger::AddMoveObjectsInScene(Transform& mover) {
  const std::vector<DreamObjectMover*> travellers = FindObjectsOfType<DreamObjectMover>();
  // The group stands where the candle stands: on its stand, at a traveller's anchor, or else
  // where the first traveller is.
  Transform* stand = GetStandCreator();
  const GameObject* anchor = nullptr;
  for (DreamObjectMover* t : travellers) {
    if (anchor == nullptr && t->anchor) anchor = t->anchor.get();
  }
  // The mover is placed while it is still empty; moving it after the parenting below would drag
  // its children along.
  if (stand != nullptr) {
    mover.SetPosition(stand->position());
  } else if (anchor != nullptr) {
    mover.SetPosition(anchor->transform().position());
  } else if (!travellers.empty()) {
    mover.SetPosition(travellers.front()->transform().position());
  }
  for (DreamObjectMover* traveller : travellers) {
    for (const Ref<GameObject>& hidden : traveller->objectsToHide) {
      if (hidden) hidden->SetActive(false);
    }
  }
  // Whatever already sits under a traveller is left there, since parenting it to the mover would
  // tear it out of its group. If B is a child of A and both travel, only A is attached and B comes
  // with it. The true argument keeps world poses.
  if (stand != nullptr && !UnderATraveller(*stand)) stand->SetParent(&mover, true);
  for (DreamObjectMover* traveller : travellers) {
    if (!UnderATraveller(traveller->transform()))
      traveller->GetMoveObject().SetParent(&mover, true);
  }
  if (endLevelFireCandleLights) endLevelFireCandleLights->transform().SetParent(&mover, true);
}

void CandleDreamSceneChanger::OnSceneLoaded() {
  CrossfadeScenes::SceneLoaded.Remove(this, &CandleDreamSceneChanger::OnSceneLoaded);
  CandleDreamSceneManager::SetFarPlaneToCamera(100.0f);
  GameObject* moved = _objectToMove.get();
  CandleDreamSceneManager* manager = CandleDreamSceneManager::Instance();
  if (manager == nullptr) {
    // Without a manager the candle stays where it was, but it belongs to this scene now: it
    // must not outlive it as a ghost.
    Debug::LogError("CandleDreamSceneChanger: the dream scene has no CandleDreamSceneManager",
                    this);
    if (moved != nullptr) RemoveFromDontDestroyOnLoad(*moved);
  } else if (moved != nullptr) {
    manager->SetCandleToPosition(*moved);
  }
  // Set after the placing, so code that sees the flag finds the candle already at its spot.
  DreamSceneReady = true;
  Destroy(&gameObject());
}

void CandleDreamSceneChanger::RemoveFromDontDestroyOnLoad(GameObject& object) {
  // Made a root object before it is handed to the active scene, which then owns it and takes it
  // down when unloaded.
  object.transform().SetParent(nullptr, true);
  if (Scene* scene = SceneManager::GetActiveScene())
    SceneManager::MoveGameObjectToScene(object, *scene);
}

void CandleDreamSceneChanger::SetLighterOn() {
  if (LighterScript* lighter = FindObjectOfType<LighterScript>()) lighter->SetLightOn();
}

CW_REGISTER_COMPONENT(CandleDreamSceneChanger);

}  // namespace cw
