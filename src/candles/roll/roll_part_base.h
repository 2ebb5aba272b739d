#pragma once
// A wax sheet lying on the roll course. Its children are its joints, in rolling order; a
// sheet is taken once (its collider goes off when it is queued) and its joints are taken one
// by one onto the candle.

#include "platform/core/object.h"

namespace cw {

class BoxCollider;

class RollPartBase : public Component {
  CW_COMPONENT(RollPartBase)

 public:
  enum class TypeOfRollPart { GoodToRoll = 0, BadToRoll = 1 };

  RollPartBase() = default;
  RollPartBase(const RollPartBase&) = default;

  TypeOfRollPart typeOfRollPart = TypeOfRollPart::GoodToRoll;
  Color ColorEffect = Color::white();
  int listIndex = 0;
  Ref<BoxCollider> collider;
  int numberOfJoints = 0;
  Vec3 PrevJoint{0.0f};
  float diff = 0.0f;
  float diffFactor = 1.0f;

  bool good() const noexcept { return typeOfRollPart == TypeOfRollPart::GoodToRoll; }
  // Box size times the sheet's scale, per axis.
  Vec3 GetThePartSize() const;
  bool IsEmpty() const noexcept { return listIndex >= numberOfJoints; }
  // The next joint (the sheet's first remaining child), or nullptr.
  Transform* Peek() const;
  // Takes the next joint: `diff` becomes its spacing from the last one taken.
  Transform* Dequeue();
  virtual void OnAddToTheCandle() {}

 protected:
  void Awake() override;
};

}  // namespace cw
