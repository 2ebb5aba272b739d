#pragma once
// The moment of its life at which a time-based executor acts.

#include <string_view>

namespace cw {

enum class ExecuteTimeType {
  None = 0,       // never
  Awake = 1,      // when the component is created
  Start = 2,      // on its first frame
  OnEnable = 3,   // each time it is enabled
  OnDisable = 4,  // each time it is disabled
  Update = 5,     // every frame
};

constexpr std::string_view ToString(ExecuteTimeType type) {
  switch (type) {
    case ExecuteTimeType::None:
      return "None";
    case ExecuteTimeType::Awake:
      return "Awake";
    case ExecuteTimeType::Start:
      return "Start";
    case ExecuteTimeType::OnEnable:
      return "OnEnable";
    case ExecuteTimeType::OnDisable:
      return "OnDisable";
    case ExecuteTimeType::Update:
      return "Update";
  }
  return {};
}

}  // namespace cw
