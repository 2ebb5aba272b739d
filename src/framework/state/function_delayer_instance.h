#pragma once
// The object on which delayed calls run.

#include "framework/patterns/singleton_mono.h"

namespace cw {

class Qel_Utility_FunctionDelayerInstance
    : public Qel_Patterns_SingletonMono<Qel_Utility_FunctionDelayerInstance> {
  CW_COMPONENT(Qel_Utility_FunctionDelayerInstance)
};

}  // namespace cw
