#pragma once
// The noise profiles the camera system knows.

#include <string>

namespace cw {

enum class NoiseType {
  SixDNoise = 0,
};

// The value's name ("SixDNoise"); the number for a value outside the list.
inline std::string ToString(NoiseType type) {
  switch (type) {
    case NoiseType::SixDNoise:
      return "SixDNoise";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace cw
