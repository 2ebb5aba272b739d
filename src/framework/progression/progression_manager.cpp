/*
 * Keeps the main progression in memory and in its record, while the core progressions are read
 * from the store whenever they are needed. The initialisation hook loads the main counter and
 * subscribes; after that, progression events advance the counters and status events read the main
 * one. Destruction ends the subscriptions.
 */
#include "framework/progression/progression_manager.h"

#include "framework/data/game_data_controller.h"
#include "framework/events/progression_events.h"
#include "framework/saving/user_data_controller.h"
#include "framework/scenes/modular_pick.h"

namespace cw::qel::progression {

CW_REGISTER_COMPONENT(ProgressionManager);

using Store = qel::data::UserDataController;

void ProgressionManager::UseThisInsteadOfCreate() {
  // Loaded before subscribing, so that no event can be counted or answered from the initial 0.
  mainProgression_ = Store::ReadData<qel::progression::MainProgressionSaveData>().mainProgression;
  SubscribeEvents();
}

void ProgressionManager::OnDestroy() {
  UnsubscribeEvents();
}

void ProgressionManager::SubscribeEvents() {
  qel::events::progression::ProgressionEvent::Subscribe(this, &ProgressionManager::MakeProgression);
  qel::events::progression::ProgressionStatusEvent::Subscribe(
      this, &ProgressionManager::GetProgressionStatus);
  subscribed_ = true;
}

void ProgressionManager::UnsubscribeEvents() {
  // A duplicate manager is destroyed before its hook runs and so never subscribed; the flag makes
  // its OnDestroy do nothing here.
  if (!subscribed_) return;
  subscribed_ = false;
  qel::events::progression::ProgressionEvent::Unsubscribe(this,
                                                          &ProgressionManager::MakeProgression);
  qel::events::progression::ProgressionStatusEvent::Unsubscribe(
      this, &ProgressionManager::GetProgressionStatus);
}

void ProgressionManager::MakeProgression() {
  const auto& cores = data::GameDataController::Instance().mainScenesData().progressionDatas;
  // The core is picked with the main progression before it is raised, so the step is credited to
  // the core just played. With main 4 and a stored core counter of 2, the core is saved as 3 and
  // main becomes 5. When no core is picked, only the main counter moves.
  if (const scenes::MainProgressionData* current =
          scenes::PickModular(cores, mainProgression_, "the progression cores")) {
    const std::string& coreName = current->core.Name();
    SaveProgressionForCore(coreName, GetProgressionForCore(coreName, 0) + 1);
  }
  ++mainProgression_;
  SaveMainProgression();
}

void ProgressionManager::GetProgressionStatus(ProgressionStatusEventArgs& eventArgs) const {
  eventArgs.levelIndex = mainProgression_;
}

void ProgressionManager::SaveMainProgression() const {
  qel::progression::MainProgressionSaveData record;
  record.mainProgression = mainProgression_;
  Store::SaveData(record);
}

void ProgressionManager::ClearProgressions() {
  Store::SaveData(qel::progression::CoreProgressionsSaveData{});
  mainProgression_ = 0;
  SaveMainProgression();
}

int ProgressionManager::GetProgressionForCore(std::string_view coreName, int defaultProgression) {
  const auto record = Store::ReadData<qel::progression::CoreProgressionsSaveData>();
  const auto it = record.coreProgressions.find(std::string(coreName));
  return it == record.coreProgressions.end() ? defaultProgression : it->second;
}

void ProgressionManager::SaveProgressionForCore(const std::string& coreName, int coreProgression) {
  // The record holds the counters of all cores, so it is read, changed in one entry and written
  // back whole; saving a fresh record would lose the other cores' progress.
  auto record = Store::ReadData<qel::progression::CoreProgressionsSaveData>();
  record.coreProgressions[coreName] = coreProgression;
  Store::SaveData(record);
}

}  // namespace cw::qel::progression
