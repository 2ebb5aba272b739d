#pragma once
// Objects that live for a while: effects, bursts, floating labels.

#include "platform/base/mathf.h"

namespace cw {

class GameObject;
class Template;

// Instantiates `tmpl` at `position` and destroys the copy `seconds` of game time later.
GameObject& InstantiateAndDestroyAfter(const Template& tmpl, Vec3 position, float seconds);
// Destroys `object` `seconds` of game time from now (negative times count as zero).
void DestroyAfter(GameObject& object, float seconds);

}  // namespace cw
