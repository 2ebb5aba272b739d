/*
 * Registers the controller as a component; its calls are header templates.
 */
#include "framework/saving/user_data_controller.h"

namespace cw::qel::data {

CW_REGISTER_COMPONENT(UserDataController);

}  // namespace cw::qel::data
