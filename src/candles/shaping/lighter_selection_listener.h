#pragma once
// Swaps the scene's lighter for the one picked on the lighter bar: the new lighter takes the
// old one's placement and the old one goes.

#include "framework/events/callback_list.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class LighterScript;
class Template;

class LighterSelectionListener : public Component {
  CW_COMPONENT(LighterSelectionListener)
 public:
  LighterSelectionListener() = default;
  LighterSelectionListener(const LighterSelectionListener&) = default;

  Ref<LighterScript> lighterScript;
  CallbackList<LighterScript*> LighterSelected;

  void OnObjectSelected(const Template& lighterTemplate);
};

}  // namespace cw
