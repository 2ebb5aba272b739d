#pragma once
// The look the forward-scrolling candle courses share (dip, roll, runner): pastel lit
// materials, soft wax, a glowing flame, the scene's light and sky, and small mesh objects.

#include <memory>
#include <string>

#include "platform/base/mathf.h"

namespace cw {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace cw

namespace cw::course_art {

std::shared_ptr<Material> Lit(Color color, float gloss = 0.4f);
// Soft wax: wrapped light, warm glow through thin wax, a gentle rim.
std::shared_ptr<Material> Wax(Color color, float gloss = 0.35f);
// Bright and unlit, so the glow pass blooms it.
std::shared_ptr<Material> Glow(Color color, float strength = 2.0f);

// A child of `parent` (or a root) drawing `mesh`.
GameObject& Piece(const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> material, Vec3 localPosition,
                  Vec3 localEuler = Vec3(0.0f));
// A child without a look.
GameObject& Empty(const std::string& name, Transform* parent, Vec3 localPosition);

// A taper candle standing on its pivot, `height` tall, with its wick on top.
std::shared_ptr<Mesh> TaperMesh(float radius, float height);
// A small flame with a glowing core and rising sparks, at `parent`'s local `position`.
GameObject& Flame(Transform* parent, Vec3 position, float size);

// The main camera (with the camera rig's brain), the sun with soft shadows and a fill light,
// fog. Returns the camera object.
GameObject& Stage(Color sky, float fogDensity);

// Pastel course colours, picked by index.
Color Pastel(int index);

}  // namespace cw::course_art
