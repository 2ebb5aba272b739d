#pragma once
// Where the camera system's noise profiles live in the resources.

#include <stdexcept>
#include <string>

#include "framework/camera/noise_type.h"

namespace cw {

// Thrown when a noise type has no profile asset.
class CameraAssetNotFoundError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace qel::camera {

class NoiseResourceHelper {
 public:
  // "CameraSystem/6DNoise" for SixDNoise; throws CameraAssetNotFoundError for anything else.
  static std::string GetNoisePath(NoiseType noiseType);
};

}  // namespace qel::camera

}  // namespace cw
