#pragma once
// Receives the stand bar's choices: each chosen stand flies in under the candle and rests with
// its origin at the candle's lowest point, the previous one flies out. Choices during a fly-in
// are ignored; when the stand has arrived the bar's OK button shows.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "waxmold/wax_level_seams.h"
#include "waxmold/wax_types.h"

namespace cw {

struct StandData {
  StandType standType = StandType::None;
  const Template* standTemplate = nullptr;
  std::string name;
  Color iconColor = Color::white();
  int unlockLevel = 0;  // locked on levels below this one
};

class StandCreator : public Component {
  CW_COMPONENT(StandCreator)
 public:
  float animTime = 1.0f;
  std::vector<StandData> standData;
  Ref<GameObject> startPosition;
  Ref<GameObject> middlePosition;
  Ref<GameObject> exitPosition;
  Ref<GameObject> standCamera;  // shown while choosing and after
  static inline bool CanChoose = true;

  const StandData* Get(StandType type) const;
  // The stand bar opens: the stand camera takes over.
  void BeginChoosing();
  void OnObjectSelected(StandType type) { SelectObject(type); }
  void SelectObject(StandType type);
  // The options of the stand bar for the current level.
  std::vector<WaxBarOption> Options() const;
  // The first stand the player may use (chosen by itself when the bar opens).
  StandType FirstUnlocked() const;
  float GetAppropriateYPosition() const;
  GameObject* selectedObject() const { return selected_.get(); }
  StandType selectedType() const noexcept { return selectedType_; }

 protected:
  void Awake() override;

 private:
  bool Activate(StandType type);
  void Deactivate();

  Ref<GameObject> selected_;
  StandType selectedType_ = StandType::None;
};

}  // namespace cw
