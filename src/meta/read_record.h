#pragma once
// Reading a record without letting a storage failure stop the game: a record that exists but
// cannot be read is logged and reported as absent, and callers then leave its file alone.

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "framework/saving/user_data_controller.h"
#include "platform/base/log.h"

namespace cw {

template <SaveRecordClass T>
std::optional<T> TryReadRecord(std::string_view extraId = {}) {
  try {
    return qel::data::UserDataController::ReadData<T>(extraId);
  } catch (const std::exception& e) {
    Debug::LogError(std::string(T::kQualifiedName) + std::string(extraId) +
                    " could not be read: " + e.what());
    return std::nullopt;
  }
}

}  // namespace cw
