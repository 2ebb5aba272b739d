/*
 * Registers the singleton component whose routines carry the delayed calls.
 */
#include "framework/state/function_delayer_instance.h"

namespace cw::qel::utility {

CW_REGISTER_COMPONENT(FunctionDelayerInstance);

}  // namespace cw::qel::utility
