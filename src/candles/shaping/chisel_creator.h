#pragma once
// Brings the chisel in and out and switches its kind when one is picked on the chisel bar.

#include "candles/shaping/shaping_types.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cw {

class ChiselController;

class ChiselCreator : public Component {
  CW_COMPONENT(ChiselCreator)
 public:
  ChiselCreator() = default;
  ChiselCreator(const ChiselCreator&) = default;

  Ref<ChiselController> chiselController;
  Ref<GameObject> spawnPoint;
  Ref<GameObject> gamePoint;
  float movementTime = 0.5f;
  bool isGame = false;

  // The chisel bar's pick.
  void OnObjectSelected(ChiselType type) { ChangeTo(type); }
  void ChangeTo(ChiselType type);
  void SetIn();
  void SetOut();

 private:
  Routine SetChiselRoutine(ChiselType type);
};

}  // namespace cw
