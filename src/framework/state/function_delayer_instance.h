#pragma once
// The object on which delayed calls run.

#include "framework/patterns/singleton_mono.h"

namespace cw::qel::utility {

class FunctionDelayerInstance : public qel::patterns::SingletonMono<FunctionDelayerInstance> {
  CW_COMPONENT(FunctionDelayerInstance, "Qel_Utility_FunctionDelayerInstance")
};

}  // namespace cw::qel::utility
