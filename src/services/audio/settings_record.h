#pragma once
// Writes to the stored settings record (mute and haptics switches). Every write
// reads the record as it is on disk first and changes only its own field, so
// the audio manager and the haptics never undo each other's switch.

#include <functional>

#include "framework/saving/save_records.h"

namespace cw {

// Reads the settings record, applies `change` and saves it. A storage failure
// is logged as an error and the switch stays as it is in memory (the game goes
// on; the record keeps its previous value).
void UpdateSettingsRecord(const std::function<void(qel::saving::SettingsSaveData&)>& change);

}  // namespace cw
