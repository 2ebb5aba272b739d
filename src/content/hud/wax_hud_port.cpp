/*
 * Carries a level's requests to show, hide or locate HUD controls through to the choice bars,
 * popups, request bubble and guide hand. BuildLevelHudScreen instantiates the template, and Build
 * then adds the parts that are made in code. A Show method for a choice bar stores the level's
 * callback, subscribes a handler to the bar's event and brings the bar in; the matching Hide
 * unsubscribes, clears the callback and sends the bar out. The bars and the guide are looked up at
 * each call, so the methods cope with their absence. ScreenPoint goes the other way and reports
 * where a control can be pressed.
 */
#include "content/hud/wax_hud_port.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "content/hud/hud_art.h"
#include "content/hud/hud_options.h"
#include "content/hud/hud_popups.h"
#include "content/hud/hud_template.h"
#include "framework/accessibility/accessibility.h"
#include "framework/ui/ui_kit.h"
#include "hud/bars_control.h"
#include "hud/color_symbol_badge.h"
#include "hud/guide_script.h"
#include "hud/hud_ads.h"
#include "hud/hud_level.h"
#include "hud/popups_script.h"
#include "levelflow/level_data.h"
#include "levelflow/level_kind.h"
#include "levelflow/level_services.h"
#include "meta/store/candle_preview.h"
#include "meta/store/store_ui_candle_bubble.h"
#include "platform/base/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace cw::content {
namespace {

// The swipe hands of the bottle and the wick are drawn at this scale.
constexpr float kSwipeGuideScale = 0.6f;
// The pour aim's colour disc, canvas units (the colour bar's swatches are about twice as big).
constexpr float kAimDisc = 76.0f;

// The centre of a control a person could press now: shown, interactable, inside the visible
// window of its bar and not sliding.
std::optional<Vec2> PressPoint(const GameObject& control) {
  if (!control.activeInHierarchy()) return std::nullopt;
  const auto* rect = control.GetComponent<RectTransform>();
  if (rect == nullptr) return std::nullopt;
  // A control without a Button component still counts as pressable; only a Button that exists and
  // is not interactable rules it out.
  if (const auto* button = control.GetComponent<Button>();
      button != nullptr && !button->IsInteractable()) {
    return std::nullopt;
  }
  const Vec2 centre = rect->screenRect().center();
  // Options sit in a masked window (Row -> Window): only what shows through it can be pressed.
  const Transform* row = control.transform().parent();
  // For a control that is not an option in a row, the grandparent has no mask and the window test
  // below is skipped.
  const Transform* window = row != nullptr ? row->parent() : nullptr;
  if (window != nullptr && window->gameObject().GetComponent<RectMask2D>() != nullptr) {
    // Only the centre is tested. An option cut by the window's edge still counts while its middle
    // shows, because the middle is the point that gets pressed.
    if (const auto* w = window->gameObject().GetComponent<RectTransform>();
        w != nullptr && !w->screenRect().Contains(centre)) {
      return std::nullopt;
    }
  }
  return centre;
}

// True once the bar is shown and lies less than 6 units from its end position, so that a press
// does not aim at a moving control. With endPos (0, 100), a bar at (0, 95) is settled and one at
// (0, 90) is still sliding. A null or hidden bar is not settled.
template <class Bar>
bool Settled(const Bar* bar) {
  if (bar == nullptr || !bar->gameObject().activeInHierarchy()) return false;
  const auto* rect = bar->gameObject().template GetComponent<RectTransform>();
  // Without a RectTransform there is no slide to wait for.
  if (rect == nullptr) return true;
  return glm::length(rect->anchoredPosition() - Vec2(bar->endPos())) < 6.0f;
}

// Finds the first visible option that `match` accepts and returns its press point. The index given
// to `match` counts visible options only: with options hidden, shown, shown, the last one has
// index 1. The search ends at the first match, so the result is empty if that option is scrolled
// out of its window, even when a later one would match too.
template <class Bar, class Match>
std::optional<Vec2> OptionPoint(const Bar* bar, Match match) {
  if (!Settled(bar)) return std::nullopt;
  int index = 0;
  for (auto* option : bar->GetTheUiSelectObjectAllOption()) {
    if (option->gameObject().activeInHierarchy() && match(*option, index)) {
      return PressPoint(option->gameObject());
    }
    if (option->gameObject().activeInHierarchy()) ++index;
  }
  return std::nullopt;
}

// Callers subscribe their handlers before this call, so the bar is already connected when it
// appears.
template <class Bar>
void ShowBar(Bar* bar) {
  if (bar == nullptr) return;
  bar->gameObject().SetActive(true);
}

// Leaves through the bar's own Exit instead of switching the object off, and does not call Exit on
// a bar that is already off.
template <class Bar>
void HideBar(Bar* bar) {
  if (bar != nullptr && bar->gameObject().activeSelf()) bar->Exit();
}

// A short row of cards sits in the middle of its window rather than at its left end.
void CentreRow(const std::vector<UiSandChoose*>& options, int shown) {
  // The first option stands for all of them below, and front() on an empty vector is undefined.
  if (options.empty() || shown <= 0) return;
  Transform* row = options.front()->transform().parent();
  Transform* window = row != nullptr ? row->parent() : nullptr;
  auto* layout = row != nullptr ? row->gameObject().GetComponent<HorizontalLayoutGroup>() : nullptr;
  const auto* frame =
      window != nullptr ? window->gameObject().GetComponent<RectTransform>() : nullptr;
  const auto* card = options.front()->gameObject().GetComponent<RectTransform>();
  if (layout == nullptr || frame == nullptr || card == nullptr) return;
  // Takes every card to be as wide as the first. Three cards of 200 with a spacing of 20 need 640.
  const float cards = static_cast<float>(shown) * card->rect().width +
                      static_cast<float>(shown - 1) * layout->spacing;
  // In a window 800 wide those 640 leave a left padding of 80. When the cards fill or exceed the
  // window the result would be zero or negative, so the row keeps at least 18 and starts at the
  // left.
  layout->padding.left = std::max(18.0f, (frame->rect().width - cards) * 0.5f);
}

// Every requested colour is among the first options (one more than were requested).
bool RequestedUpFront(const std::vector<ColorData>& options, const std::vector<WaxColor>& wanted) {
  // With two requested colours and five options, the first three options are searched. The extra
  // place allows for one other colour mixed in among the requested ones; their order does not
  // matter. With nothing requested the answer is true.
  const std::size_t front = std::min(options.size(), wanted.size() + 1);
  for (const WaxColor& w : wanted) {
    bool found = false;
    for (std::size_t i = 0; i < front; ++i) {
      found = found || static_cast<int>(options[i].colorType) == w.colorType;
    }
    if (!found) return false;
  }
  return true;
}

// Compares addresses, not contents, so it recognises only the very templates LighterTemplate hands
// out. A null or unknown template gives 0, the first lighter.
int LighterIndex(const Template* lighter) {
  for (int k = 0; k < 4; ++k) {
    if (&LighterTemplate(k) == lighter) return k;
  }
  return 0;
}

}  // namespace

// The port is added to the HUD's root object, so Build can hang its extra parts under its own
// transform. The returned pointer refers to that component; the caller must not delete it.
WaxLevelHud* BuildLevelHudScreen() {
  GameObject& canvas = uikit::CanvasRoot("Level HUD", 10);
  GameObject& hud = HudTemplate().Instantiate(&canvas.transform());
  RectTransform::Of(hud).StretchToParent();
  WaxHudPort& port = hud.AddComponent<WaxHudPort>();
  port.Build();
  return &port;
}

// Meant to run once per HUD: each call would create another set of popups, bubble, button and aim
// disc, and the references would then point to the newest. The button and the disc start hidden.
void WaxHudPort::Build() {
  popups = Ref<PopupsScript>(BuildPopups(transform()));
  requestBubble = Ref<StoreUiCandleBubble>(BuildRequestBubble(transform()));
  Button& complete =
      hudart::PillButton("popItCompleteButton", &transform(), Vec2(0.5f, 0.0f),
                         Vec2(300.0f, 100.0f), Vec2(0.0f, 170.0f), hudart::kMint, "POP ALL", 44);
  // This listener stays for good. It goes through OnComplete, which reads the current onComplete_,
  // so ShowCompleteButton can change the callback without touching the button's listeners.
  complete.onClick.AddListener([this] { OnComplete(); });
  complete.gameObject().SetActive(false);
  completeButton = Ref<GameObject>(complete.gameObject());
  // Drawn like a swatch of the colour bar, small: the symbol reads on any sand or wax.
  RectTransform& aim =
      hudart::At("Pour Aim Symbol", &transform(), Vec2(0.5f), Vec2(kAimDisc), Vec2(0.0f));
  // The disc floats over the play area, so it must not catch the touches that steer the pour.
  hudart::Picture(aim, UiSprites::Circle(), hudart::kWhite).raycastTarget = false;
  // ShowPourAim looks this child up by the name "Colour"; change the name in both places or the
  // swatch keeps its old colour.
  RectTransform& swatch = hudart::Stretch("Colour", &aim.transform(), 5.0f);
  hudart::Picture(swatch, UiSprites::Circle(), hudart::kWhite).raycastTarget = false;
  ColorSymbolBadge::AddTo(swatch.gameObject(), 46);
  aim.gameObject().SetActive(false);
  pourAim = Ref<GameObject>(aim.gameObject());
}

// Places and colours the disc for the current aim. No aim, or colour symbols switched off in the
// accessibility settings, hides it, so turning the setting off takes effect at the next call.
void WaxHudPort::ShowPourAim(const std::optional<PourAim>& aim) {
  GameObject* disc = pourAim.get();
  if (disc == nullptr) return;
  if (!aim || !Accessibility::colorSymbols()) {
    disc->SetActive(false);
    return;
  }
  // Up and to the right of the ring, clear of the stream that lands in its middle.
  const float out = aim->radius + 0.35f * kAimDisc * disc->transform().lossyScale().x;
  // The 0.7071 pair is a diagonal of length one, so the disc's centre lies `out` away from the
  // ring's centre. lossyScale turns the disc's canvas size into screen size. With radius 40 and
  // scale 1, out is 40 + 0.35 * 76 = 66.6, a shift of about 47 on each axis.
  disc->transform().SetPosition(Vec3(aim->screenPoint + Vec2(0.7071f, 0.7071f) * out, 0.0f));
  Transform* swatch = disc->transform().Find("Colour");
  if (swatch != nullptr) {
    if (auto* image = swatch->gameObject().GetComponent<Image>()) image->color = aim->color;
    if (auto* badge = swatch->gameObject().GetComponent<ColorSymbolBadge>()) {
      badge->Show(static_cast<ColorType>(aim->colorType), aim->color);
    }
  }
  // Switched on last, when position, colour and symbol are set, so the disc does not appear with
  // the previous aim's look.
  disc->SetActive(true);
}

BarsControl* WaxHudPort::Bars() const {
  return BarsControl::Instance();
}

StoreUiCandleBubble* WaxHudPort::Bubble() const {
  return requestBubble.get();
}

// --- dots and progress ---------------------------------------------------------------------

void WaxHudPort::InitDots(int count) {
  BarsControl* bars = Bars();
  UiDotsBarControl* dots = bars != nullptr ? bars->GetUiDotsBarControl() : nullptr;
  if (dots == nullptr) return;
  dots->gameObject().SetActive(true);
  // Asks only for the dots still missing: with 3 present and a count of 5 it requests 2. Repeating
  // the call with the same count adds nothing, and a smaller count removes none.
  if (dots->dotCount() < count) dots->InitTheDotsBar(count - dots->dotCount());
}

void WaxHudPort::SetStep(bool finish) {
  BarsControl* bars = Bars();
  UiDotsBarControl* dots = bars != nullptr ? bars->GetUiDotsBarControl() : nullptr;
  // Once index has reached the number of dots there is none left to mark, so further steps are
  // ignored.
  if (dots == nullptr || dots->index >= dots->dotCount()) return;
  dots->SetStep(finish ? UiDotsBarControl::UiDotBarStep::Finish
                       : UiDotsBarControl::UiDotBarStep::InProgress);
}

void WaxHudPort::ShowProgress(bool show) {
  BarsControl* bars = Bars();
  if (bars == nullptr) return;
  bars->SetProgressBar(BarsControl::BarType::ProgressBar, show);
  // Starts each showing from empty, or the fill of the previous stage would still be there. Hiding
  // leaves the value alone.
  if (show) bars->SetValue(BarsControl::BarType::ProgressBar, 0.0f);
}

void WaxHudPort::SetProgress(float value) {
  if (BarsControl* bars = Bars()) bars->SetValue(BarsControl::BarType::ProgressBar, value);
}

// --- colour bar ------------------------------------------------------------------------------

void WaxHudPort::ShowColorBar(const std::vector<WaxColor>&,
                              std::function<void(const WaxColor&)> onPick,
                              std::function<void()> onFinish) {
  BarsControl* bars = Bars();
  ShowColors(bars != nullptr ? bars->UIWaxColorBar() : nullptr, std::move(onPick),
             std::move(onFinish));
}

void WaxHudPort::ShowSecondColorBar(const std::vector<WaxColor>&,
                                    std::function<void(const WaxColor&)> onPick) {
  BarsControl* bars = Bars();
  // The second bar has no finish action. The empty callback also replaces one left by the main
  // colour bar.
  ShowColors(bars != nullptr ? bars->UiColorChoose() : nullptr, std::move(onPick), {});
}

// Both colour bars share onColor_ and onColorFinish_. Showing one therefore takes over the
// callbacks of the other, and hiding either clears them; a level should hide one bar before it
// shows the next.
void WaxHudPort::ShowColors(UiWaxColorBar* bar, std::function<void(const WaxColor&)> onPick,
                            std::function<void()> onFinish) {
  if (bar == nullptr) return;
  onColor_ = std::move(onPick);
  onColorFinish_ = std::move(onFinish);
  // The requested colours come first, so they show without scrolling. The level record has
  // normally put them there already (with one of the first two options swapped to the front);
  // that order stays.
  const std::vector<WaxColor> wanted = LevelSession().RequestedColors();
  const bool reorder = !RequestedUpFront(bar->GetAllOption(), wanted);
  // Goes through the requested colours backwards, so the first requested colour is moved last and
  // ends up in front.
  for (auto it = wanted.rbegin(); reorder && it != wanted.rend(); ++it) {
    // Read again for each colour, because the previous switch changed the positions and old
    // indices would pick the wrong option.
    const std::vector<ColorData> options = bar->GetAllOption();
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (static_cast<int>(options[i].colorType) == it->colorType) {
        bar->SwitchOptionPosition(0, static_cast<int>(i));
        break;
      }
    }
  }
  bar->onSetOptioEvent.Add(this, &WaxHudPort::OnColor);
  bar->onFinish.Add(this, &WaxHudPort::OnColorFinish);
  // A new bar starts without its finish button; SetFinishButtonFor later passes the bar the
  // progress it needs to bring it in.
  if (bar->finishButton) bar->finishButton->gameObject().SetActive(false);
  ShowBar(bar);
}

// Repacks the bar's option as the WaxColor the level works with. The name is derived from the
// colour type.
void WaxHudPort::OnColor(ColorData color) {
  // Calling an empty std::function throws, hence this test here and in the other handlers.
  if (!onColor_) return;
  WaxColor wax;
  wax.colorType = static_cast<int>(color.colorType);
  wax.color = color.color;
  wax.name = std::string(ToString(color.colorType));
  onColor_(wax);
}

void WaxHudPort::OnColorFinish() {
  if (onColorFinish_) onColorFinish_();
}

// Passes the progress on and leaves the decision about the button to the bar. The second colour
// bar is not affected.
void WaxHudPort::SetFinishButtonFor(float progress) {
  BarsControl* bars = Bars();
  if (UiWaxColorBar* bar = bars != nullptr ? bars->UIWaxColorBar() : nullptr) {
    bar->NeedToSetTheFinishButton(progress);
  }
}

void WaxHudPort::HideColorBar() {
  BarsControl* bars = Bars();
  HideColors(bars != nullptr ? bars->UIWaxColorBar() : nullptr);
}

void WaxHudPort::HideSecondColorBar() {
  BarsControl* bars = Bars();
  HideColors(bars != nullptr ? bars->UiColorChoose() : nullptr);
}

void WaxHudPort::HideColors(UiWaxColorBar* bar) {
  if (bar == nullptr) return;
  // Unsubscribed before the bar leaves, so a tap on an option during the exit no longer reaches
  // the level. The other Hide methods keep the same order.
  bar->onSetOptioEvent.Remove(this, &WaxHudPort::OnColor);
  bar->onFinish.Remove(this, &WaxHudPort::OnColorFinish);
  onColor_ = {};
  onColorFinish_ = {};
  HideBar(bar);
}

// --- pop-it shape bar and complete button -----------------------------------------------------

void WaxHudPort::ShowPopitBar(const std::vector<PopitType>& shapes,
                              std::function<void(PopitType)> onPick) {
  BarsControl* bars = Bars();
  UiPopitBar* bar = bars != nullptr ? bars->UIPopitBar() : nullptr;
  if (bar == nullptr) return;
  onPopit_ = std::move(onPick);
  // Sets every option on or off, so nothing remains of the selection made for an earlier level.
  for (UiPopitChoose* option : bar->GetTheUiSelectObjectAllOption()) {
    const bool shown = std::find(shapes.begin(), shapes.end(), option->popitType) != shapes.end();
    option->gameObject().SetActive(shown);
  }
  // Level by level a different shape comes first, so every toy shows without scrolling in turn.
  const int index = LevelSession().LevelTemplateIndex();
  // A negative index leaves the bar's order as it is.
  if (index >= 0) {
    // The remainder makes the shapes take turns: if there were 6 types, level index 8 would put
    // type 2 in front. That shape may be one hidden above; it then stays hidden and the next
    // visible option appears first.
    const auto wanted = static_cast<PopitType>(index % kPopitTypeCount);
    // A copy of the list, so switching positions in the bar does not disturb the loop.
    const std::vector<UiPopitChoose*> options = bar->GetTheUiSelectObjectAllOption();
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (options[i]->popitType == wanted) bar->SwitchOptionPosition(0, static_cast<int>(i));
    }
  }
  bar->onSetOptioEvent.Add(this, &WaxHudPort::OnPopit);
  ShowBar(bar);
}

void WaxHudPort::OnPopit(PopitType shape) {
  if (onPopit_) onPopit_(shape);
}

void WaxHudPort::HidePopitBar() {
  BarsControl* bars = Bars();
  UiPopitBar* bar = bars != nullptr ? bars->UIPopitBar() : nullptr;
  if (bar == nullptr) return;
  bar->onSetOptioEvent.Remove(this, &WaxHudPort::OnPopit);
  onPopit_ = {};
  HideBar(bar);
}

void WaxHudPort::ShowCompleteButton(std::function<void()> onClick) {
  GameObject* button = completeButton.get();
  if (button == nullptr) return;
  onComplete_ = std::move(onClick);
  button->SetActive(true);
  // Starts small and pops up to full size in 0.3 seconds. ScreenPoint reads this scale to tell
  // when the button has grown enough to press.
  button->transform().SetLocalScale(Vec3(0.2f));
  DOScale(button->transform(), 1.0f, 0.3f).SetEase(Ease::OutBack);
}

// The callback is taken out and the button hidden before the callback runs. The callback may call
// ShowCompleteButton again, and clearing or hiding afterwards would undo that. A second press
// finds nothing to call.
void WaxHudPort::OnComplete() {
  std::function<void()> pressed = std::move(onComplete_);
  // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
  onComplete_ = {};
  HideCompleteButton();
  if (pressed) pressed();
}

void WaxHudPort::HideCompleteButton() {
  if (GameObject* button = completeButton.get()) button->SetActive(false);
}

// --- request bubble --------------------------------------------------------------------------

CandlePreview WaxHudPort::RequestLook(const LevelData* record) {
  // A missing record, an unknown level type and a kind without a storePreview function all give a
  // default CandlePreview.
  if (record == nullptr) return {};
  const LevelKind* kind = LevelKinds::Find(record->levelType);
  return kind != nullptr && kind->storePreview ? kind->storePreview(*record) : CandlePreview{};
}

void WaxHudPort::ShowRequest(const std::vector<WaxColor>& colors, bool withGuide) {
  StoreUiCandleBubble* bubble = Bubble();
  // With no colours the bubble and requestTypes_ stay as they were, including the colours of an
  // earlier request.
  if (bubble == nullptr || colors.empty()) return;
  std::vector<Color> shown;
  // Rebuilt in the order of the request. TickRequest and RequestEntries pair entry i with slot i
  // of the bubble's CandleColor, so both must keep the same order.
  requestTypes_.clear();
  for (const WaxColor& c : colors) {
    shown.push_back(c.color);
    requestTypes_.push_back(c.colorType);
  }
  // A kind with its own candle look shows that candle in the bubble, a wax-mold level its mold.
  CandlePreview own = RequestLook(LevelServices::Record());
  if (own.set != CandlePreviewSet::None && own.set != CandlePreviewSet::Mold) {
    // The preview keeps its shape but takes the requested colours in place of its own.
    own.colors = requestTypes_;
    own.firstSwatchWhite = false;
    bubble->SetIcon(own);
  } else {
    // Here the bubble is built from the plain colours and the current level's mold.
    bubble->SetIcon(shown, static_cast<int>(LevelSession().LevelMold()));
  }
  bubble->ShowSymbols(requestTypes_);
  bubble->SetIn(withGuide);
}

// Ticks every slot of this colour, not just the first: for a request of red, blue, red, one call
// with red ticks slots 0 and 2. A colour that was not requested changes nothing.
void WaxHudPort::TickRequest(int colorType) {
  StoreUiCandleBubble* bubble = Bubble();
  if (bubble == nullptr) return;
  // Stops at the shorter of the two lists, since a request may have more colours than the bubble
  // has slots, or fewer.
  for (std::size_t i = 0; i < requestTypes_.size() && i < bubble->CandleColor.size(); ++i) {
    if (requestTypes_[i] != colorType) continue;
    if (GameObject* tick = bubble->CandleColor[i].V.get()) {
      tick->SetActive(true);
      tick->transform().SetLocalScale(Vec3(0.2f, 0.2f, 1.0f));
      DOScale(tick->transform(), Vec3(1.0f), 0.3f)
          .SetEase(Ease::OutBack)
          .SetTarget(tick->transform());
    }
  }
}

// colorType and imageActive are taken at the time of the call, while completed looks at the tick
// whenever it is asked. A caller can keep the entries and still see later ticks.
std::vector<ColorBubbleEntry> WaxHudPort::RequestEntries() const {
  std::vector<ColorBubbleEntry> entries;
  const StoreUiCandleBubble* bubble = requestBubble.get();
  if (bubble == nullptr) return entries;
  for (std::size_t i = 0; i < requestTypes_.size() && i < bubble->CandleColor.size(); ++i) {
    const ColorBubbleData& slot = bubble->CandleColor[i];
    ColorBubbleEntry entry;
    entry.colorType = static_cast<ColorType>(requestTypes_[i]);
    // A slot without an image, or with one hidden anywhere up its hierarchy, is reported as
    // inactive.
    entry.imageActive = slot.image && slot.image->activeInHierarchy();
    // Poured once its tick shows; a slot without a tick counts as done.
    entry.completed = [tick = slot.V] { return !tick || tick->activeSelf(); };
    entries.push_back(std::move(entry));
  }
  return entries;
}

void WaxHudPort::HideRequest() {
  StoreUiCandleBubble* bubble = Bubble();
  if (bubble != nullptr && bubble->gameObject().activeSelf()) bubble->SetOut();
}

// --- mold bar and sand offer ---------------------------------------------------------------

void WaxHudPort::ShowMoldBar(const std::vector<MoldType>& molds,
                             std::function<void(MoldType)> onPick) {
  BarsControl* bars = Bars();
  UiSandBar* bar = bars != nullptr ? bars->UISandBar() : nullptr;
  if (bar == nullptr) return;
  onMold_ = std::move(onPick);
  // The offered molds in the bar's order (locked ones with their lock), the first offered one
  // (the level's own) in front.
  std::vector<UiSandChoose*> options = bar->GetTheUiSelectObjectAllOption();
  for (UiSandChoose* option : options) {
    const bool shown = std::find(molds.begin(), molds.end(), option->popitType) != molds.end();
    option->gameObject().SetActive(shown);
  }
  // front() needs at least one mold; with an empty list every option is hidden and the order
  // stays.
  if (!molds.empty()) {
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (options[i]->popitType == molds.front()) bar->SwitchOptionPosition(0, static_cast<int>(i));
    }
  }
  // The list is read again because the order may have changed. The count of molds is taken as the
  // count of visible cards, so `molds` should have no duplicates and each should have an option in
  // the bar.
  CentreRow(bar->GetTheUiSelectObjectAllOption(), static_cast<int>(molds.size()));
  bar->onSetOptioEvent.Add(this, &WaxHudPort::OnMold);
  ShowBar(bar);
}

void WaxHudPort::OnMold(MoldType mold) {
  if (onMold_) onMold_(mold);
}

void WaxHudPort::HideMoldBar() {
  BarsControl* bars = Bars();
  UiSandBar* bar = bars != nullptr ? bars->UISandBar() : nullptr;
  if (bar == nullptr) return;
  bar->onSetOptioEvent.Remove(this, &WaxHudPort::OnMold);
  onMold_ = {};
  HideBar(bar);
}

// Offers another sand in a popup with a watch and a decline answer. When the popup cannot be
// shown, onDecline runs before this method returns, so the caller must have its state ready before
// calling.
void WaxHudPort::ShowSandOffer(const WaxBarOption& sand, std::function<void()> onWatch,
                               std::function<void()> onDecline) {
  PopupsScript* shown = popups.get();
  if (shown == nullptr || !shown->rVButtons) {
    // No offer to show: go on with the level's own sand.
    if (onDecline) onDecline();
    return;
  }
  const HudLevel* level = HudSession::Current();
  // Levels count from 0 inside and from 1 in the report: level 4 is sent as 5. Without a running
  // session it is sent as 1. The name goes out in its original case.
  HudAds::Impression("ChangeSand" + sand.name, (level != nullptr ? level->currentLevel : 0) + 1);
  SandRVData data;
  data.name = sand.name;
  data.color = sand.color;
  // toupper is undefined for negative values, which a plain char can hold, so each byte is cast to
  // unsigned char first.
  for (char& c : data.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  shown->SetRVButtonsPopup(data, std::move(onWatch), std::move(onDecline));
}

void WaxHudPort::HideSandOffer() {
  if (PopupsScript* shown = popups.get()) shown->ResetRVButtonsPopup();
}

// --- decorations ----------------------------------------------------------------------------

void WaxHudPort::ShowDecorationBar(const std::vector<DecorationType>&,
                                   std::function<void(DecorationType)> onPick,
                                   std::function<void()> onFinish) {
  BarsControl* bars = Bars();
  UiDecorationsBar* bar = bars != nullptr ? bars->UIDecorationsBar() : nullptr;
  if (bar == nullptr) return;
  onDecoration_ = std::move(onPick);
  onDecorationFinish_ = std::move(onFinish);
  bar->onSetOptioEvent.Add(this, &WaxHudPort::OnDecoration);
  bar->onFinish.Add(this, &WaxHudPort::OnDecorationFinish);
  ShowBar(bar);
}

void WaxHudPort::OnDecoration(DecorationType kind) {
  if (onDecoration_) onDecoration_(kind);
}

void WaxHudPort::OnDecorationFinish() {
  if (onDecorationFinish_) onDecorationFinish_();
}

void WaxHudPort::HideDecorationBar() {
  BarsControl* bars = Bars();
  UiDecorationsBar* bar = bars != nullptr ? bars->UIDecorationsBar() : nullptr;
  // Only the work on the bar depends on the bar; the callbacks are cleared and the check-list
  // hidden even when there is none.
  if (bar != nullptr) {
    bar->onSetOptioEvent.Remove(this, &WaxHudPort::OnDecoration);
    bar->onFinish.Remove(this, &WaxHudPort::OnDecorationFinish);
    HideBar(bar);
  }
  onDecoration_ = {};
  onDecorationFinish_ = {};
  if (GuideScript* guide = GuideScript::Instance(); guide != nullptr && guide->_CheckListBar) {
    guide->_CheckListBar->HideCanvas();
  }
}

void WaxHudPort::ShowCheckList(const std::vector<DecorationType>& kinds) {
  GuideScript* guide = GuideScript::Instance();
  CheckListBar* list = guide != nullptr ? guide->_CheckListBar.get() : nullptr;
  BarsControl* bars = Bars();
  UiDecorationsBar* bar = bars != nullptr ? bars->UIDecorationsBar() : nullptr;
  if (list == nullptr || bar == nullptr || kinds.empty()) return;
  // The goals come from the bar's options as the player sees them (free or locked), among the
  // kinds the level can drop.
  std::vector<UiDecorationsChoose*> options;
  // The goals keep the bar's order, not that of `kinds`. If no option matches, ShowCanvas receives
  // an empty list.
  for (UiDecorationsChoose* option : bar->GetTheUiSelectObjectAllOption()) {
    if (std::find(kinds.begin(), kinds.end(), option->decorationType) != kinds.end()) {
      options.push_back(option);
    }
  }
  list->ShowCanvas(std::move(options));
}

void WaxHudPort::CheckListUsed(DecorationType kind) {
  GuideScript* guide = GuideScript::Instance();
  if (guide != nullptr && guide->_CheckListBar)
    guide->_CheckListBar->OnOEmojiUsed(static_cast<int>(kind));
}

// --- stands and lighters ---------------------------------------------------------------------

void WaxHudPort::ShowStandBar(const std::vector<WaxBarOption>&, std::function<void(int)> onPick,
                              std::function<void()> onOk) {
  BarsControl* bars = Bars();
  UIStandChooseBar* bar = bars != nullptr ? bars->GetUIStandChooseBar() : nullptr;
  if (bar == nullptr) return;
  onStand_ = std::move(onPick);
  bar->onSetOptioEvent.Add(this, &WaxHudPort::OnStand);
  if (bar->okButton) {
    // Drops the listener of an earlier showing; otherwise one press would run the old callback
    // along with the new one. This clears all listeners of the button, so others should not be
    // added to it elsewhere.
    bar->okButton->onClick.RemoveAllListeners();
    std::function<void()> ok = std::move(onOk);
    // The callback is captured by value, as the parameter is gone by the time the button is
    // pressed.
    bar->okButton->onClick.AddListener([ok] {
      if (ok) ok();
    });
  }
  ShowBar(bar);
}

void WaxHudPort::OnStand(StandType stand) {
  // StandType counts from 1 and the level's stands from 0, so type 3 is reported as 2. ScreenPoint
  // adds the 1 back.
  if (onStand_) onStand_(static_cast<int>(stand) - 1);
}

void WaxHudPort::SetStandOkVisible(bool visible) {
  BarsControl* bars = Bars();
  UIStandChooseBar* bar = bars != nullptr ? bars->GetUIStandChooseBar() : nullptr;
  if (bar != nullptr && bar->okButton) bar->okButton->gameObject().SetActive(visible);
}

void WaxHudPort::HideStandBar() {
  BarsControl* bars = Bars();
  UIStandChooseBar* bar = bars != nullptr ? bars->GetUIStandChooseBar() : nullptr;
  if (bar == nullptr) return;
  bar->onSetOptioEvent.Remove(this, &WaxHudPort::OnStand);
  if (bar->okButton) bar->okButton->onClick.RemoveAllListeners();
  onStand_ = {};
  HideBar(bar);
}

void WaxHudPort::ShowLighterBar(const std::vector<WaxBarOption>& lighters,
                                std::function<void(int)> onPick) {
  BarsControl* bars = Bars();
  UiLighterBar* bar = bars != nullptr ? bars->UILighterBar() : nullptr;
  if (bar == nullptr) return;
  onLighter_ = std::move(onPick);
  // Kept for OnLighter, which must not report an index beyond the level's own list.
  lighterCount_ = static_cast<int>(lighters.size());
  bar->onSetOptioEvent.Add(this, &WaxHudPort::OnLighter);
  ShowBar(bar);
}

void WaxHudPort::OnLighter(const Template* lighter) {
  // The count is also the divisor below, so zero has to be turned away. With two lighters in the
  // level, index 3 becomes 1; with four, the index passes unchanged.
  if (!onLighter_ || lighterCount_ <= 0) return;
  // The bar's lighters and the level's are the same four looks, in one order.
  onLighter_(LighterIndex(lighter) % lighterCount_);
}

void WaxHudPort::HideLighterBar() {
  BarsControl* bars = Bars();
  UiLighterBar* bar = bars != nullptr ? bars->UILighterBar() : nullptr;
  if (bar == nullptr) return;
  bar->onSetOptioEvent.Remove(this, &WaxHudPort::OnLighter);
  onLighter_ = {};
  HideBar(bar);
}

// --- guides and stickers -----------------------------------------------------------------

void WaxHudPort::ShowGuide(WaxGuide guide, Vec2 screenPoint) {
  // Shows the hand for this kind of guide and sets its text hint. Two kinds take no position from
  // the caller, so screenPoint has no effect on them.
  GuideScript* hand = GuideScript::Instance();
  if (hand == nullptr) return;
  switch (guide) {
    // The bottle's swipe hand is small and alone; the wick's keeps its trail of dots.
    case WaxGuide::DotsHandSwipeLeft:
      hand->SetGuide(GuideScript::TypeOfGuide::DotsHandSwipeLeft, screenPoint.x, screenPoint.y,
                     kSwipeGuideScale, false);
      break;
    case WaxGuide::DotsHandSwipeRight:
      hand->SetGuide(GuideScript::TypeOfGuide::DotsHandSwipeRight, screenPoint.x, screenPoint.y,
                     kSwipeGuideScale, true);
      break;
    // This gesture and HandInfinity pass zeros in place of screenPoint.
    case WaxGuide::HandSandDrag:
      hand->SetGuide(GuideScript::TypeOfGuide::HandSandDrag, 0.0f, 0.0f, 1.0f, true);
      break;
    case WaxGuide::HandInfinity:
      hand->SetGuide(GuideScript::TypeOfGuide::HandInfinity, 0.0f, 0.0f, 1.0f, true);
      break;
    case WaxGuide::HandDown:
      hand->SetGuide(GuideScript::TypeOfGuide::HandDown, screenPoint.x, screenPoint.y, 1.0f, true);
      break;
    case WaxGuide::DotsHandTap:
      hand->SetGuide(GuideScript::TypeOfGuide::DotsHandTap, screenPoint.x, screenPoint.y, 1.0f,
                     true);
      break;
  }
  // A new player's first level says in words what the hand shows. The very first level
  // starts without a start screen, so the session may not have told the HUD yet.
  const HudLevel* level = HudSession::Current();
  // Falls back to the level session's own number when the HUD has no session yet. Both count from
  // 0, so 0 is the first level.
  const int number = level != nullptr ? level->currentLevel : LevelSession().CurrentLevel();
  // Set at every guide, with an empty text after the first level, so a hint from an earlier guide
  // does not linger.
  hand->SetGuideHint(number == 0 ? GuideHint(guide) : "");
}

const char* WaxHudPort::GuideHint(WaxGuide guide) {
  switch (guide) {
    case WaxGuide::HandSandDrag:
      return "Hold to press";
    case WaxGuide::DotsHandSwipeLeft:
      return "Drag to aim \u2014 hold to pour";
    case WaxGuide::DotsHandSwipeRight:
      return "Drag the wick into the wax";
    case WaxGuide::HandInfinity:
      return "Drag the flame to the wick";
    // These two have no text and leave the switch for the empty string. There is no default case,
    // so a compiler can warn when a new guide is not handled.
    case WaxGuide::HandDown:
    case WaxGuide::DotsHandTap:
      break;
  }
  return "";
}

void WaxHudPort::HideGuide() {
  if (GuideScript* hand = GuideScript::Instance()) hand->SetOffTheGuide();
}

void WaxHudPort::ShowSticker() {
  if (PopupsScript* shown = popups.get()) shown->SetStickerPopup(PopupStickerType::Good);
}

// --- where the automatic player may press ----------------------------------------------------

std::optional<Vec2> WaxHudPort::ScreenPoint(WaxHudTarget target, int key) const {
  BarsControl* bars = Bars();
  if (bars == nullptr) return std::nullopt;
  switch (target) {
    case WaxHudTarget::MoldOption:
      return OptionPoint(bars->UISandBar(), [key](const UiSandChoose& o, int) {
        return static_cast<int>(o.popitType) == key;
      });
    case WaxHudTarget::ColorOption:
      return OptionPoint(bars->UIWaxColorBar(), [key](const UiWaxColor& o, int) {
        return static_cast<int>(o.colorType) == key;
      });
    case WaxHudTarget::FinishButton: {
      UiWaxColorBar* bar = bars->UIWaxColorBar();
      // The button moves with its bar, so its position counts only after the slide has ended.
      if (!Settled(bar) || !bar->finishButton) return std::nullopt;
      return PressPoint(bar->finishButton->gameObject());
    }
    case WaxHudTarget::DecorationOption:
      return OptionPoint(bars->UIDecorationsBar(), [key](const UiDecorationsChoose& o, int) {
        return static_cast<int>(o.decorationType) == key;
      });
    case WaxHudTarget::DecorationFinish: {
      UiDecorationsBar* bar = bars->UIDecorationsBar();
      if (!Settled(bar) || !bar->finishButton) return std::nullopt;
      return PressPoint(bar->finishButton->gameObject());
    }
    case WaxHudTarget::StandOption:
      return OptionPoint(bars->GetUIStandChooseBar(), [key](const UIStandChooseItem& o, int) {
        // Turns the level's stand number back into a StandType: key 0 looks for type 1.
        return static_cast<int>(o.standType) == key + 1;
      });
    case WaxHudTarget::StandOk: {
      UIStandChooseBar* bar = bars->GetUIStandChooseBar();
      if (!Settled(bar) || !bar->okButton) return std::nullopt;
      return PressPoint(bar->okButton->gameObject());
    }
    case WaxHudTarget::LighterOption:
      return OptionPoint(bars->UILighterBar(),
                         [key](const UiLighterChoose&, int index) { return index == key; });
    case WaxHudTarget::SecondColorOption:
      return OptionPoint(bars->UiColorChoose(), [key](const UiWaxColor& o, int) {
        return static_cast<int>(o.colorType) == key;
      });
    case WaxHudTarget::PopitOption:
      return OptionPoint(bars->UIPopitBar(), [key](const UiPopitChoose& o, int) {
        return static_cast<int>(o.popitType) == key;
      });
    case WaxHudTarget::CompleteButton: {
      const GameObject* button = completeButton.get();
      // The button pops up from a scale of 0.2, so it is reported only from 0.95 on, near its full
      // size. The ease overshoots 1 before it settles, which this test allows.
      if (button == nullptr || button->transform().localScale().x < 0.95f) return std::nullopt;
      return PressPoint(*button);
    }
    case WaxHudTarget::SandDecline: {
      PopupsScript* shown = popups.get();
      // The popup object exists for the HUD's whole life, so its shown state has to be checked as
      // well.
      if (shown == nullptr || !shown->rVButtons || !shown->rVButtons->shown()) return std::nullopt;
      if (!shown->rVButtons->buttonRegular) return std::nullopt;
      return PressPoint(shown->rVButtons->buttonRegular->gameObject());
    }
  }
  // Reached only by a target value outside the cases above.
  return std::nullopt;
}

CW_REGISTER_COMPONENT(WaxHudPort);

}  // namespace cw::content
