/*
 * Registers the singleton instance and keeps the object across scene loads only when it has no
 * parent.
 */
#include "levelflow/main_ui_script.h"

namespace cw {

void MainUiScript::Awake() {
  SetInstance(this);
  if (transform().parent() == nullptr) DontDestroyOnLoad(gameObject());
}

CW_REGISTER_COMPONENT(MainUiScript);

}  // namespace cw
