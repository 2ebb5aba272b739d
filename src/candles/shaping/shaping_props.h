#pragma once
// The props of the shaping scene built in code: lighters, the chip and flame particles, the
// soft dot they are drawn with, and lit materials.

#include <memory>
#include <vector>

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/render/shader.h"

namespace cw {

class Material;
class Mesh;
class ParticleSystem;
class Template;
class Texture2D;

std::shared_ptr<Material> ShapingLit(Color color, float gloss = 0.5f,
                                     RenderMode mode = RenderMode::Opaque);
GameObject& ShapingChild(const std::string& name, GameObject& parent, Vec3 localPosition,
                         Vec3 euler = Vec3(0.0f));
void ShapingLook(GameObject& object, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material);
std::shared_ptr<Texture2D> ShapingSoftDot();

// A small flame (looping, local space), not playing until told.
ParticleSystem& AddShapingFlame(GameObject& root, Color color);
// The chip template: short bursts of flakes thrown off the blade.
ParticleSystem& AddChips(GameObject& root);

std::vector<const Template*> ShapingLighters();
std::vector<Color> ShapingLighterColors();

}  // namespace cw
