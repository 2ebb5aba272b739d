#pragma once
// The UI of the main scene the session controller works with.

#include "framework/patterns/singleton_t.h"

namespace cw {

class StoreUI;
class Text;

class MainUiScript : public SingletonT<MainUiScript> {
  CW_COMPONENT(MainUiScript)

 public:
  MainUiScript() = default;
  MainUiScript(const MainUiScript&) = default;

  Ref<Text> CurrentLevelText;  // the "Day " label; its parent is the label's panel
  Ref<Text> Money;
  Ref<GameObject> GameWinUI;
  Ref<GameObject> ShootBtn;
  Ref<GameObject> colorAndTypeBubble;
  Ref<StoreUI> storeUI;
  Ref<GameObject> MoneyPannel;
  Ref<GameObject> popUps;
  // Shown instead of a level when the catalogue has none to give.
  Ref<Text> noLevelMessage;
  // The shop room around the home screen; a level played in the main scene takes its place.
  Ref<GameObject> shopRoom;

 protected:
  void Awake() override;
};

}  // namespace cw
