#pragma once
// The bonus-game offer: title, description, a looping preview, and the yes and
// no buttons. Yes plays a rewarded video and, when it pays, raises OnAdRewarded;
// no raises OfferDeclined. Either answer counts once in "rvID".

#include <memory>
#include <string>
#include <vector>

#include "bonus/rv_game_type.h"
#include "bonus/rv_games_pop_up_data.h"
#include "framework/events/callback_list.h"
#include "framework/ui/animated_ui_element.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_callbacks.h"

namespace cw {

class Button;
class Text;
class GIFPlayer;

class RVPopUp : public qel::ui::AnimatedUIElement {
  CW_COMPONENT(RVPopUp)

 public:
  RVPopUp() { id = "rvPopUp"; }
  RVPopUp(const RVPopUp&) = default;

  std::vector<Ref<Button>> yesButton;
  std::vector<Ref<Button>> noButton;
  CallbackList<> OnAdRewarded;
  CallbackList<> OfferDeclined;
  Ref<Text> title;
  Ref<Text> description;
  Ref<GIFPlayer> gifPlayer;
  std::shared_ptr<const RVGamesPopUpData> rvGamesPopUpData;

  void Init(RVGameType type, int currentLevel);
  void OnClickYes();
  void OnClickNo();
  // The rewarded placement: "RVlevel " and the game's name.
  std::string AdLocation() const;

  RVGameType selectedRvType() const noexcept { return _selectedRvType; }
  int currentLevel() const noexcept { return _currentLevel; }
  // True once the offer was answered (a paid yes, or no); later presses do nothing, and so
  // does yes while its video is still playing.
  bool answered() const noexcept { return answered_; }

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 protected:
  void OnEnable() override;

 private:
  void OnRewarded();

  RVGameType _selectedRvType = RVGameType::None;
  int _currentLevel = 0;
  bool answered_ = false;
  std::vector<std::pair<Ref<Button>, ListenerId>> wired_;
};

}  // namespace cw
