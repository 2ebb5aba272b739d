#include "framework/saving/user_data_controller.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_DataControl_UserDataController);

}  // namespace cw
