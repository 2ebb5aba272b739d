#pragma once
// Helpers shared by the scenes of the bundle set: the camera and light every
// authored scene carries (its preparer removes them, so beside a core only the
// core's own remain), candles, and UI pieces.

#include <memory>
#include <string>

#include "framework/ui/palette.h"
#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/render/shader.h"

namespace cw {
class Material;
class Mesh;
class RectTransform;
class Text;
class Image;
class Sprite;
enum class TextAnchor;
}  // namespace cw

namespace cw::content::bundle {

// A camera tagged "MainCamera" at `position` looking at `target`.
GameObject& AddCamera(const std::string& name, Vec3 position, Vec3 target, float fieldOfView);
// A directional light turned by `euler`.
GameObject& AddSun(const std::string& name, Vec3 euler, Color color, float intensity);
// The camera and/or light an authored scene carries, and the preparer that
// removes exactly those when the scene is loaded.
void AddStandaloneViewAndPreparer(bool cleanCamera, bool cleanLights, bool cleanInputModules);

// A candle standing on y = 0 at `position`: a wax body of `radius` and
// `height`, a wick and a lit flame.
GameObject& AddCandle(const std::string& name, Vec3 position, float radius, float height, Color wax,
                      Transform* parent = nullptr);

std::shared_ptr<Material> Lit(Color color, float gloss = 0.3f,
                              RenderMode mode = RenderMode::Opaque);
// A mesh object under `parent` (or at the root).
GameObject& AddPart(const std::string& name, std::shared_ptr<Mesh> mesh,
                    std::shared_ptr<Material> material, Vec3 localPosition,
                    Transform* parent = nullptr);

// UI pieces.
RectTransform& Panel(const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax,
                     Vec2 size, Vec2 position);
Image& AddImage(RectTransform& rect, std::shared_ptr<Sprite> sprite, Color color);
Text& AddLabel(RectTransform& rect, const std::string& text, int size, Color color);

inline constexpr Color kInk = palette::kInk;
inline constexpr Color kCream = palette::kCream;
inline constexpr Color kHoney = palette::kHoney;

}  // namespace cw::content::bundle
