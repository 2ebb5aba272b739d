#include "framework/state/function_delayer_instance.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_Utility_FunctionDelayerInstance);

}  // namespace cw
