#pragma once
// Reading a record and telling "none yet" from "there, but unreadable": a record that exists
// but cannot be read is reported as absent (the store logs it), and callers then leave it
// alone instead of starting it again from defaults.

#include <optional>
#include <string_view>

#include "framework/saving/save_utility.h"

namespace cw {

// The stored record, defaults when there is none (or it could not be decoded and was moved
// aside), nullopt when a file is there that could not be read.
template <SaveRecordClass T>
std::optional<T> TryReadRecord(std::string_view extraId = {}) {
  LoadedRecord<T> loaded =
      qel::saving::SaveUtility::TryLoadFile<T>(qel::saving::SavingManager::FileName<T>(extraId));
  if (loaded.status == RecordStatus::Unreadable) return std::nullopt;
  return loaded.record ? std::move(*loaded.record) : T{};
}

}  // namespace cw
