#pragma once
// The photo rig a level scene brings when it runs outside the main scene: the capture camera
// with its photo saver, and the marker of the end-of-level view the photo is taken from.

#include "platform/base/mathf.h"

namespace cw {

class EndLevelRenderCamera;
class GameObject;
class Transform;

// The capture camera (CandlePhotoSaver, PhotoTakerPositioner) at the scene's root.
GameObject& BuildLevelPhotoCamera(Color background, int size = 512);
// The end-of-level view marker: the photo is taken from the live virtual camera, offset by
// `localOffset` in its frame, with `fieldOfView`.
EndLevelRenderCamera& BuildEndLevelView(Transform* parent, Vec3 localOffset, float fieldOfView);

}  // namespace cw
