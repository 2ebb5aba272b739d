#pragma once
// Start-up hook for the framework managers. The managers create themselves on
// first use, so there is nothing to do here yet.

namespace cw {

class ManagersInitializer {
 public:
  static void InitializeManagers();
};

}  // namespace cw
