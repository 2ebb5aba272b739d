/*
 * Gives camera controllers the resource path of the profile for a noise component they add.
 */
#include "framework/camera/noise_resource_helper.h"

namespace cw::qel::camera {

std::string NoiseResourceHelper::GetNoisePath(NoiseType noiseType) {
  const std::string folder = "CameraSystem/";
  switch (noiseType) {
    case NoiseType::SixDNoise:
      return folder + "6DNoise";
  }
  // Reached only by a value outside the enumeration, whose number then appears in the message.
  throw CameraAssetNotFoundError("Cant find noise asset of ıd " + ToString(noiseType) +
                                 " in CameraSystem");
}

}  // namespace cw::qel::camera
