#pragma once
// Carries the finished candle into a dream scene on the levels that name one:
// the candle's stand, the objects marked to travel and the end-of-level fire
// lights are gathered under one object that survives the switch; the dream
// scene's manager puts it on its candle spot.

#include <vector>

#include "framework/patterns/singleton_mono.h"
#include "platform/base/mathf.h"
#include "platform/core/ref.h"
#include "waxmold/dreams/dream_type.h"

namespace cw {

class CandleDreamSceneChanger : public qel::patterns::SingletonMono<CandleDreamSceneChanger> {
  CW_COMPONENT(CandleDreamSceneChanger)

 public:
  CandleDreamSceneChanger() = default;
  CandleDreamSceneChanger(const CandleDreamSceneChanger&) = default;

  std::vector<LoadDreamSceneData> dreamScenesData;
  Color switchSceneColor{1.0f, 1.0f, 1.0f, 1.0f};
  Ref<GameObject> endLevelFireCandleLights;

  // A switch to a dream scene is under way (cleared by every new changer).
  static inline bool ChangingToDreamScene = false;
  // The dream scene of the switch under way has loaded and holds the candle.
  static inline bool DreamSceneReady = false;

  bool HasDreamScene() const { return GetCurrentData() != nullptr; }
  // The first entry for the stored "Level", or nullptr.
  const LoadDreamSceneData* GetCurrentData() const;
  // True when this level dreams (and is no VIP level); the switch starts `delay` seconds later.
  // Asked again while a switch is under way it starts nothing more.
  bool SetToDreamSceneIfHas(float delay);
  GameObject& GetMoveObject();
  Transform* GetStandCreator() const;
  void AddMoveObjectsInScene(Transform& mover);
  void OnSceneLoaded();
  // The object no longer survives scene loads: it belongs to the current scene.
  static void RemoveFromDontDestroyOnLoad(GameObject& object);
  static void SetLighterOn();

  GameObject* movedObject() const { return _objectToMove.get(); }

 protected:
  void UseThisInsteadOfCreate() override;
  void OnDestroy() override;

 private:
  void Switch();

  Ref<GameObject> _objectToMove;
  std::string sceneName_;
  bool switching_ = false;
};

}  // namespace cw
