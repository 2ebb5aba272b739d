#include "bonus/blowing/prize.h"

namespace cw {

CW_REGISTER_COMPONENT(Prize);

}  // namespace cw
