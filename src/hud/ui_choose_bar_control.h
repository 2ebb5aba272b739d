#pragma once
// A horizontal bar of option buttons that slides into the HUD and raises one
// event with the chosen value.
//
// The options are the R components among the bar's children, in hierarchy
// order, gathered when the bar is created. The bar slides from `startPos` (an
// object under the same parent, with the same anchors) to where it was authored
// when it is enabled, and back out on Exit.

#include <cstddef>
#include <optional>
#include <vector>

#include "framework/events/callback_list.h"
#include "hud/hud_feedback.h"
#include "hud/ui_choose_bar_interface.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_tweens.h"

namespace cw {

template <class T, class R>
class UiChooseBarControl : public Component, public IUIChooseBarControl {
 public:
  using Value = T;
  using Option = R;

  Ref<GameObject> startPos;
  float timeToMove = 0.5f;
  // The chosen value; adding a callback twice or removing an absent one does nothing.
  CallbackList<T> onSetOptioEvent;

  Transform& GetTransform() override { return transform(); }

  // Slides out and deactivates.
  virtual void Exit() {
    GameObject* self = &gameObject();
    MoveTo(StartPosition(), Ease::InBack).OnComplete([self] { self->SetActive(false); });
  }

  // Every option's value, in bar order.
  virtual std::vector<T> GetAllOption() const {
    std::vector<T> values;
    for (R* option : GetTheUiSelectObjectAllOption()) values.push_back(option->GetOption());
    return values;
  }
  virtual std::vector<R*> GetTheUiSelectObjectAllOption() const {
    EnsureCreated();
    std::vector<R*> options;
    for (const Ref<R>& option : uiChooseOptions) {
      if (option) options.push_back(option.get());
    }
    return options;
  }

  // Hides option i's lock overlay; an index out of range is ignored.
  void SetLockOff(int i) {
    if (R* option = OptionAt(i)) option->SetLock(false);
  }
  // Moves option index2 to the front of the row (index1 is only range-checked).
  void SwitchOptionPosition(int index1, int index2) {
    if (OptionAt(index1) == nullptr) return;
    R* option = OptionAt(index2);
    if (option == nullptr) return;
    option->transform().SetAsFirstSibling();
    uiChooseOptions = GatherOptions();
  }

  // The selection handler of every option: only the chosen one stays highlighted.
  void SetOptionData(const T& value) {
    for (R* option : GetTheUiSelectObjectAllOption()) option->SomeOptionSelecetd();
    if (onSetOptioEvent.empty()) return;
    HudSelectionHaptic();
    HudSound(qel::audio::Manager::Sound::ButtonLight);
    onSetOptioEvent.Invoke(value);
  }

  Vec3 endPos() const noexcept { return endPos_; }

  // The screen centre of the first shown option, once the bar is shown and has come to rest
  // (within 6 px of where it stops); nothing while it is hidden or still sliding.
  std::optional<Vec2> RestingFirstOptionCentre() const {
    if (!gameObject().activeInHierarchy()) return std::nullopt;
    const auto* rect = gameObject().template GetComponent<RectTransform>();
    if (rect != nullptr && glm::length(rect->anchoredPosition() - Vec2(endPos_)) > 6.0f) {
      return std::nullopt;
    }
    for (R* option : GetTheUiSelectObjectAllOption()) {
      if (!option->gameObject().activeInHierarchy()) continue;
      if (const auto* r = option->gameObject().template GetComponent<RectTransform>()) {
        return r->screenRect().center();
      }
    }
    return std::nullopt;
  }

 protected:
  UiChooseBarControl() = default;
  UiChooseBarControl(const UiChooseBarControl& other)
      : Component(other), IUIChooseBarControl(other), timeToMove(other.timeToMove) {}

  void Awake() override { EnsureCreated(); }

  // Sets the options up once: when the bar is created, or on first use when a
  // level asks an inactive bar for its options before it was ever shown.
  void EnsureCreated() const { const_cast<UiChooseBarControl*>(this)->Create(); }

  void Create() {
    if (created_) return;
    created_ = true;
    uiChooseOptions = GatherOptions();
    endPos_ = PositionOf(gameObject());
    for (std::size_t i = 0; i < uiChooseOptions.size(); ++i) {
      R& option = *uiChooseOptions[i];
      option.Init(static_cast<int>(i), this);
      Ref<UiChooseBarControl> self(this);
      option.SetListener([self](const T& value) {
        if (self) self->SetOptionData(value);
      });
      option.UseInsteadCreate();
    }
  }

  void OnEnable() override {
    Tweens::Kill(transform());
    if (RectTransform* rect = GetComponent<RectTransform>()) Tweens::Kill(*rect);
    Place(StartPosition());
    MoveTo(endPos_, Ease::OutBack);
  }

  R* OptionAt(int i) const {
    EnsureCreated();
    if (i < 0 || static_cast<std::size_t>(i) >= uiChooseOptions.size()) return nullptr;
    return uiChooseOptions[static_cast<std::size_t>(i)].get();
  }

  std::vector<Ref<R>> uiChooseOptions;

 private:
  std::vector<Ref<R>> GatherOptions() const {
    std::vector<Ref<R>> found;
    for (R* option : gameObject().template GetComponentsInChildren<R>(true))
      found.emplace_back(option);
    return found;
  }
  Vec3 StartPosition() const { return startPos ? PositionOf(*startPos) : endPos_; }

  // A UI bar moves by its anchored position (which the layout keeps), anything
  // else by its local position.
  static Vec3 PositionOf(const GameObject& object) {
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
      return Vec3(rect->anchoredPosition(), 0.0f);
    }
    return object.transform().localPosition();
  }
  void Place(Vec3 position) {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
      rect->SetAnchoredPosition(Vec2(position));
    } else {
      transform().SetLocalPosition(position);
    }
  }
  Tween MoveTo(Vec3 position, Ease ease) {
    if (RectTransform* rect = GetComponent<RectTransform>()) {
      return DOAnchorPos(*rect, Vec2(position), timeToMove).SetEase(ease);
    }
    return DOLocalMove(transform(), position, timeToMove).SetEase(ease);
  }

  Vec3 endPos_{0.0f};
  bool created_ = false;
};

}  // namespace cw
