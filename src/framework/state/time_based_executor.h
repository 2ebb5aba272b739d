#pragma once
// Runs Execute() at one moment of the component's life (see ExecuteTimeType).
// Subclasses that override a lifecycle hook call the base.

#include "framework/state/execute_time_type.h"
#include "framework/state/executor.h"

namespace cw::qel::execute {

class TimeBasedExecutor : public Executor {
 public:
  ExecuteTimeType executeTime = ExecuteTimeType::None;

  bool IsExecuteTimeNone() const noexcept { return executeTime == ExecuteTimeType::None; }

 protected:
  TimeBasedExecutor() = default;
  TimeBasedExecutor(const TimeBasedExecutor&) = default;

  void Awake() override { ExecuteAt(ExecuteTimeType::Awake); }
  void Start() override { ExecuteAt(ExecuteTimeType::Start); }
  void OnEnable() override { ExecuteAt(ExecuteTimeType::OnEnable); }
  void OnDisable() override { ExecuteAt(ExecuteTimeType::OnDisable); }
  void Update() override { ExecuteAt(ExecuteTimeType::Update); }

 private:
  void ExecuteAt(ExecuteTimeType moment) {
    if (executeTime == moment) Execute();
  }
};

}  // namespace cw::qel::execute
