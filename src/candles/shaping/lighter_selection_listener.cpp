/*
 * Instantiates the picked template, hands the old lighter's values over and announces the
 * replacement.
 */
#include "candles/shaping/lighter_selection_listener.h"

#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "waxmold/lighter_script.h"

namespace cw {

CW_REGISTER_COMPONENT(LighterSelectionListener);

void LighterSelectionListener::OnObjectSelected(const Template& lighterTemplate) {
  LighterScript* old = lighterScript.get();
  // Without an old lighter, the new one goes under this object.
  Transform* parent = old != nullptr ? old->transform().parent() : &transform();
  GameObject& created = lighterTemplate.Instantiate(parent);
  auto* next = created.GetComponentInChildren<LighterScript>(true);
  // A template without a LighterScript is dropped before the old lighter is touched.
  if (next == nullptr) {
    Destroy(&created);
    return;
  }
  if (old != nullptr) {
    old->SetLighterValues(*next);
    Destroy(&old->gameObject());
  }
  lighterScript = Ref<LighterScript>(next);
  LighterSelected.Invoke(next);
}

}  // namespace cw
