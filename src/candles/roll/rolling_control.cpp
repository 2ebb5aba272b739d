/*
 * Moves the joints of queued sheets onto the candle and keeps the running score. Add queues a
 * sheet, and each UpdateControl call lays the whole front sheet, then passes it to Count.
 * laidAngle carries on from sheet to sheet, so the wax forms one continuous spiral.
 */
#include "candles/roll/rolling_control.h"

#include <algorithm>
#include <cmath>

#include "candles/roll/roll_part_base.h"
#include "hud/bars_control.h"
#include "platform/base/log.h"

namespace cw {

// An arc of 0.1 on a radius of 0.2 is 0.5 rad, about 28.6 degrees.
float RollingControl::ArcDegrees(float arc, float radius) {
  return glm::degrees(arc / std::max(radius, kMinRadius));
}

void RollingControl::Add(RollPartBase& part) {
  Debug::Log("Add to the rolling queue = " + part.gameObject().name());
  jointsQueue.emplace_back(part);
}

void RollingControl::Count(const RollPartBase& part) {
  BarsControl* bars = BarsControl::Instance();
  EmojisBarControl* emojis = bars != nullptr ? bars->EmojisBar() : nullptr;
  if (part.good()) {
    ++numberOfGoodPlaneThatWeAddToTheRoll;
    ++numberOfGoodPlaneForEffects;
    if (numberOfGoodPlaneForEffects >= 21) {
      numberOfGoodPlaneForEffects = 0;
      if (emojis != nullptr) emojis->SetAction(EmojisBarActionType::Happy);
    }
    return;
  }
  ++badSheetsRolled;
  numberOfGoodPlaneThatWeAddToTheRoll = std::max(0, numberOfGoodPlaneThatWeAddToTheRoll - 1);
  // A bad sheet ends a good run at once: 5 goes to -1, then -2, and the third in a row reaches -3
  // and resets. A good sheet only climbs by one, say from -2 to -1.
  numberOfGoodPlaneForEffects =
      numberOfGoodPlaneForEffects > 0 ? -1 : numberOfGoodPlaneForEffects - 1;
  if (numberOfGoodPlaneForEffects <= -3) {
    numberOfGoodPlaneForEffects = 0;
    if (emojis != nullptr) emojis->SetAction(EmojisBarActionType::Angry);
  }
}

float RollingControl::UpdateControl(float radius, float addFactor) {
  while (!jointsQueue.empty() && !jointsQueue.front()) jointsQueue.pop_front();
  if (jointsQueue.empty()) return 0.0f;
  RollPartBase& part = *jointsQueue.front();
  if (part.gameObject().activeSelf()) currentColor = part.ColorEffect;
  Transform& candle = transform();
  float sum = 0.0f;
  float r = radius;
  while (!part.IsEmpty()) {
    Transform* joint = part.Dequeue();
    if (joint == nullptr) break;
    const float angle = ArcDegrees(part.diff * part.diffFactor, r);
    laidAngle += angle;
    const float phi = glm::radians(laidAngle);
    // Taken before SetParent, which would change the joint's world position.
    const float x = candle.InverseTransformPoint(joint->position()).x;
    // Reparenting also removes the joint from the sheet, so the next Dequeue finds the following
    // one.
    joint->SetParent(&candle, false);
    // On the spiral in the candle's own frame: it reaches the floor when the spin catches up.
    joint->SetLocalPosition(Vec3(x, -r * std::cos(phi), r * std::sin(phi)));
    joint->SetLocalEulerAngles(Vec3(-laidAngle, 0.0f, 0.0f));
    if (GameObject* marker = trail.get())
      marker->transform().SetLocalPosition(joint->localPosition());
    sum += angle;
    // Only this local radius grows; it ends at radius + sum * addFactor, which the caller can work
    // out from the returned sum.
    r += angle * addFactor;
  }
  jointsQueue.pop_front();
  Count(part);
  return sum;
}

CW_REGISTER_COMPONENT(RollingControl);

}  // namespace cw
