#pragma once
// Counts the player's steps: the main progression (steps overall) and, per core
// scene, the core progression (steps taken inside that core). The bundle loader
// picks the core and its environment by the main progression and the level
// inside a core by that core's progression. Both live in record files.

#include <string>
#include <string_view>

#include "framework/events/event_args.h"
#include "framework/events/event_subscriber.h"
#include "framework/patterns/singleton_mono.h"

namespace cw::qel::progression {

class ProgressionManager : public qel::patterns::SingletonMono<ProgressionManager>,
                           public qel::events::IEventSubscriber {
  CW_COMPONENT(ProgressionManager, "Qel_ProgressionSystem_ProgressionManager")

 public:
  ProgressionManager() = default;
  ProgressionManager(const ProgressionManager&) = default;

  int MainProgression() const noexcept { return mainProgression_; }

  // One step: the current core's counter and the main counter each go up by one
  // and are stored.
  void MakeProgression();
  // Answers a status request with the main progression.
  void GetProgressionStatus(ProgressionStatusEventArgs& eventArgs) const;
  void SaveMainProgression() const;
  // Stores an empty core record and a main progression of 0, and starts
  // counting from 0 again.
  void ClearProgressions();

  // The stored progression of `coreName`, or `defaultProgression` when it has none.
  static int GetProgressionForCore(std::string_view coreName, int defaultProgression);
  static void SaveProgressionForCore(const std::string& coreName, int coreProgression);

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 protected:
  void UseThisInsteadOfCreate() override;
  void OnDestroy() override;
  friend class qel::patterns::SingletonMonoBase<ProgressionManager>;

 private:
  int mainProgression_ = 0;
  bool subscribed_ = false;
};

}  // namespace cw::qel::progression
