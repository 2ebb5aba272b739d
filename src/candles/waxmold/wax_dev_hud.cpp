/*
 * Builds the HUD of a wax level in code from panels and labels, and tells the automatic player
 * where a button is on screen. Build creates the objects the other methods use, so it has to run
 * before them. The option bars share one panel: opening a bar empties it, refills options_ and
 * notes its kind in optionKind_. The colour and decoration bars also share the finish button and
 * replace its listener when they open. Update runs the guide's pulse and the sticker's time-out on
 * unscaled time.
 */
#include "candles/waxmold/wax_dev_hud.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "candles/waxmold/molds.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "waxmold/wax_meshes.h"
#include "waxmold/wax_props.h"

namespace cw::content {
namespace {

// A filled mold silhouette for the mold bar's buttons.
class SilhouetteIcon final : public Graphic {
  CW_COMPONENT(SilhouetteIcon)
 public:
  std::vector<Vec2> triangles;
  // Bounds of the triangles, which ShowMoldBar sets from the mold's points. They must differ on
  // both axes, because PopulateMesh divides by their size.
  Vec2 min{-1.0f}, max{1.0f};
  void PopulateMesh(UiMesh& mesh, const Rect& rect, float) const override {
    mesh.Clear();
    const Vec2 size = max - min;
    // The smaller ratio keeps the proportions and the factor leaves a margin: a 2 by 1 shape in a
    // 100 by 100 rect gets min(50, 100) * 0.9 = 45 and is drawn 90 by 45.
    const float scale = std::min(rect.width / size.x, rect.height / size.y) * 0.9f;
    const Vec2 centre(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
    const Vec2 mid = (min + max) * 0.5f;
    // Three points make one triangle, and an incomplete group at the end is skipped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      for (int k = 0; k < 3; ++k) {
        const Vec2 p = centre + (triangles[i + static_cast<std::size_t>(k)] - mid) * scale;
        mesh.indices.push_back(mesh.AddVertex(p, Vec2(0.5f), drawColor()));
      }
    }
  }
};
CW_REGISTER_COMPONENT(SilhouetteIcon);

const Color kPanel{1.0f, 1.0f, 1.0f, 0.92f};
const Color kInk{0.28f, 0.22f, 0.36f, 1.0f};
const Color kAccent{0.99f, 0.55f, 0.33f, 1.0f};
const Color kGood{0.35f, 0.82f, 0.45f, 1.0f};

// aMin and aMax are the anchors within the parent, from {0, 0} at the bottom left to {1, 1} at the
// top right. Where the two differ, size is added to the anchored span, so the bar's -60 makes it
// 60 narrower than its parent.
GameObject& Panel(const std::string& name, Transform& parent, Vec2 aMin, Vec2 aMax, Vec2 size,
                  Vec2 pos, Color color,
                  const std::shared_ptr<Sprite>& sprite = UiSprites::RoundedRect()) {
  RectTransform& r = RectTransform::Create(name, &parent);
  r.Place(aMin, aMax, size, pos);
  auto& image = r.gameObject().AddComponent<Image>();
  image.sprite = sprite;
  // The rounded rect is sliced so that its corners keep their shape at different sizes; the other
  // sprites are scaled as a whole.
  image.type = sprite == UiSprites::RoundedRect() ? Image::Type::Sliced : Image::Type::Simple;
  image.color = color;
  return r.gameObject();
}

// With the default anchors the text fills its parent and is centred in it, as the button labels
// need.
Text& Label(const std::string& name, Transform& parent, const std::string& text, int size,
            Color color, Vec2 aMin = {0, 0}, Vec2 aMax = {1, 1}, Vec2 sizeDelta = {0, 0},
            Vec2 pos = {0, 0}) {
  RectTransform& r = RectTransform::Create(name, &parent);
  r.Place(aMin, aMax, sizeDelta, pos);
  auto& t = r.gameObject().AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.color = color;
  t.fontStyle = FontStyle::Bold;
  t.alignment = TextAnchor::MiddleCenter;
  // Text must not catch the pointer, or it would cover the button it is written on.
  t.raycastTarget = false;
  return t;
}

Vec2 CentreOf(const GameObject& go) {
  // The cast is there because RectTransform::Of takes a mutable object; the rect is just read.
  const Rect r = RectTransform::Of(const_cast<GameObject&>(go)).screenRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

void Pop(GameObject& go) {
  go.SetActive(true);
  // Starting from 0.6 makes the object grow in with a slight overshoot, also when it was already
  // visible. The tween runs on unscaled time, so a paused game does not hold it up.
  go.transform().SetLocalScale(Vec3(0.6f));
  DOScale(go.transform(), 1.0f, 0.35f).SetEase(Ease::OutBack).SetUpdate(true);
}

}  // namespace

// The pieces are made once and then shown or hidden by the other methods. At the end the row of
// dots is the one piece left visible.
void WaxDevHud::Build() {
  GameObject& root = GameObject::Create("Wax HUD", &transform());
  root.AddComponent<Canvas>().sortingOrder = 5;
  canvas_ = Ref<GameObject>(root);
  Transform& c = root.transform();
  // Step dots along the top.
  dots_ = Ref<GameObject>(
      Panel("Dots", c, {0.5f, 1}, {0.5f, 1}, {520, 90}, {0, -90}, Color(1, 1, 1, 0.75f)));
  // Round progress at the top right.
  progress_ = Ref<GameObject>(Panel("Progress", c, {1, 1}, {1, 1}, {190, 190}, {-130, -250},
                                    Color(1, 1, 1, 0.9f), UiSprites::Circle()));
  // Stretched over the round plate and 24 smaller, which leaves a rim of 12 on each side.
  GameObject& fill = Panel("Progress Fill", progress_->transform(), {0, 0}, {1, 1}, {-24, -24},
                           {0, 0}, kAccent, UiSprites::Ring());
  auto& fillImage = *fill.GetComponent<Image>();
  // A radial fill that starts at the top turns fillAmount into an arc, so 0.25 draws a quarter of
  // the ring.
  fillImage.type = Image::Type::Filled;
  fillImage.fillMethod = Image::FillMethod::Radial360;
  fillImage.SetFillOrigin(Image::Origin360::Top);
  fillImage.fillAmount = 0.0f;
  progressFill_ = Ref<GameObject>(fill);
  progressText_ =
      Ref<GameObject>(Label("Progress Text", progress_->transform(), "0%", 48, kInk).gameObject());
  progress_->SetActive(false);
  // The request bubble at the top left.
  request_ = Ref<GameObject>(Panel("Request", c, {0, 1}, {0, 1}, {360, 150}, {210, -250}, kPanel));
  request_->SetActive(false);
  // The bottom bar and its buttons.
  bar_ = Ref<GameObject>(Panel("Bar", c, {0, 0}, {1, 0}, {-60, 250}, {0, 190}, kPanel));
  bar_->SetActive(false);
  finish_ =
      Ref<GameObject>(Panel("Finish Button", c, {0.5f, 0}, {0.5f, 0}, {420, 130}, {0, 420}, kGood));
  // The button gets no listener here: the colour and decoration bars attach their own when they
  // open.
  finish_->AddComponent<Button>().transition = Button::Transition::Scale;
  Label("Finish Label", finish_->transform(), "DONE", 60, Color::white());
  finish_->SetActive(false);
  ok_ = Ref<GameObject>(Panel("OK Button", c, {0.5f, 0}, {0.5f, 0}, {360, 130}, {0, 470}, kGood));
  ok_->AddComponent<Button>().transition = Button::Transition::Scale;
  Label("OK Label", ok_->transform(), "OK", 64, Color::white());
  ok_->SetActive(false);
  // The rewarded sand offer.
  offer_ = Ref<GameObject>(
      Panel("Sand Offer", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {760, 560}, {0, 80}, kPanel));
  offer_->SetActive(false);
  // Guide hand, hint text, sticker, check-list and win card.
  guide_ = Ref<GameObject>(Panel("Guide", c, {0, 0}, {0, 0}, {110, 110}, {0, 0},
                                 Color(1, 1, 1, 0.85f), UiSprites::Circle()));
  // The guide lies where the player is meant to press. If it took the pointer, the press would
  // count as one on the HUD, and the sand players ignore those.
  guide_->GetComponent<Image>()->raycastTarget = false;
  Panel("Guide Dot", guide_->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {54, 54}, {0, 0}, kAccent,
        UiSprites::Circle())
      .GetComponent<Image>()
      ->raycastTarget = false;
  guide_->SetActive(false);
  // The plate is the parent of the hint text, and SetHint shows or hides the plate through that
  // link, so the text has to stay its direct child.
  GameObject& hintPlate = Panel("Hint Plate", c, {0.5f, 1}, {0.5f, 1}, {900, 96}, {0, -430},
                                Color(0.28f, 0.22f, 0.36f, 0.72f));
  hintPlate.GetComponent<Image>()->raycastTarget = false;
  hint_ =
      Ref<GameObject>(Label("Hint", hintPlate.transform(), "", 46, Color::white()).gameObject());
  hintPlate.SetActive(false);
  sticker_ =
      Ref<GameObject>(Panel("Sticker", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 180}, {0, 330}, kGood));
  sticker_->GetComponent<Image>()->raycastTarget = false;
  Label("Sticker Text", sticker_->transform(), "GREAT!", 84, Color::white());
  sticker_->SetActive(false);
  checklist_ =
      Ref<GameObject>(Panel("Check List", c, {0, 1}, {0, 1}, {300, 210}, {190, -620}, kPanel));
  checklist_->SetActive(false);
  win_ = Ref<GameObject>(Panel("Win Card", c, {0.5f, 1}, {0.5f, 1}, {840, 600}, {0, -520}, kPanel));
  win_->SetActive(false);
}

void WaxDevHud::SetHint(const std::string& text) {
  if (!hint_) return;
  hint_->GetComponent<Text>()->text = text;
  // An empty text hides the plate as well, which is how the Hide methods clear a hint.
  hint_->transform().parent()->gameObject().SetActive(!text.empty());
}

// --- dots and progress ------------------------------------------------------------------------

void WaxDevHud::InitDots(int count) {
  if (!dots_) return;
  // Dots of an earlier call are removed first, so the row can be set up again with another count.
  for (auto& d : dotImages_) {
    if (d) Destroy(&d->gameObject());
  }
  dotImages_.clear();
  dotCount_ = count;
  dotIndex_ = 0;
  for (int i = 0; i < count; ++i) {
    // Centres the row on the panel: three dots stand at -92, 0 and 92, four at -138, -46, 46 and
    // 138.
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * 92.0f;
    GameObject& dot =
        Panel("Dot " + std::to_string(i), dots_->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {56, 56},
              {x, 0}, Color(0.85f, 0.82f, 0.9f, 1), UiSprites::Circle());
    dotImages_.emplace_back(dot.GetComponent<Image>());
  }
}

void WaxDevHud::SetStep(bool finish) {
  // A call after the last dot was finished is logged and changes nothing, which keeps the index
  // below inside dotImages_.
  if (dotIndex_ >= dotCount_) {
    Debug::LogError("More step calls than dots");
    return;
  }
  Image* dot = dotImages_[static_cast<std::size_t>(dotIndex_)].get();
  if (dot == nullptr) return;
  // A finished step colours its dot and moves on to the next one. A started step just tints the
  // current dot, so it may be repeated without advancing.
  if (finish) {
    dot->color = kAccent;
    DOPunchScale(dot->transform(), Vec3(0.35f), 0.35f).SetUpdate(true);
    ++dotIndex_;
  } else {
    dot->color = Color(1.0f, 0.8f, 0.65f, 1);
  }
}

void WaxDevHud::ShowProgress(bool show) {
  if (!progress_) return;
  progress_->SetActive(show);
  // Showing always starts from zero, so a caller with progress already made has to call
  // SetProgress afterwards.
  if (show) SetProgress(0.0f);
}

void WaxDevHud::SetProgress(float value) {
  if (!progressFill_) return;
  progressFill_->GetComponent<Image>()->fillAmount = std::clamp(value / 100.0f, 0.0f, 1.0f);
  // The cast cuts the fraction off, so 99.999 reads as 99% and 100% appears when the value is
  // really 100. The ring is clamped to its range, the text is not.
  progressText_->GetComponent<Text>()->text = std::to_string(static_cast<int>(value)) + "%";
}

// --- bars ---------------------------------------------------------------------------------------

void WaxDevHud::ClearBar() {
  if (!bar_) return;
  // Goes from the last child to the first, so a removed child cannot shift the ones still to be
  // visited.
  for (std::size_t i = bar_->transform().childCount(); i-- > 0;) {
    Destroy(&bar_->transform().GetChild(i).gameObject());
  }
  // Dropped together with the buttons, so ScreenPoint cannot answer with an option of the previous
  // bar.
  options_.clear();
}

GameObject& WaxDevHud::NewBar(const std::string& title) {
  // Has to come before the title is added, since it removes the bar's children.
  ClearBar();
  Pop(*bar_);
  Label("Bar Title", bar_->transform(), title, 44, kInk, {0, 1}, {1, 1}, {0, 70}, {0, 10});
  return *bar_;
}

GameObject& WaxDevHud::AddOption(GameObject& bar, int index, int count, Color color, bool locked,
                                 std::function<void()> onClick) {
  // Up to four options stand 200 apart, and more share a width of 960. Six options are 160 apart
  // and 146 wide, with the first at x -400 and the last at 400. The lower bound of 1 keeps a count
  // of zero from dividing by zero.
  const float spacing = std::min(200.0f, 960.0f / static_cast<float>(std::max(count, 1)));
  const float x = (static_cast<float>(index) - static_cast<float>(count - 1) * 0.5f) * spacing;
  const float size = std::min(170.0f, spacing - 14.0f);
  GameObject& button = Panel("Option " + std::to_string(index), bar.transform(), {0.5f, 0.5f},
                             {0.5f, 0.5f}, {size, size}, {x, -18}, Color(0.96f, 0.94f, 0.98f, 1));
  auto& b = button.AddComponent<Button>();
  b.transition = Button::Transition::Scale;
  // A locked option is still drawn, with a lock over its swatch, but it does not react to a click.
  b.interactable = !locked;
  b.onClick.AddListener([onClick = std::move(onClick)] {
    qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Button);
    // An empty std::function would throw when called, so a bar may be opened without a callback.
    if (onClick) onClick();
  });
  GameObject& swatch = Panel("Swatch", button.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                             {size * 0.68f, size * 0.68f}, {0, 0}, color, UiSprites::Circle());
  // The swatch lies on top of the button and would otherwise take the pointer in its place.
  swatch.GetComponent<Image>()->raycastTarget = false;
  if (locked) {
    Panel("Lock", button.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {size * 0.5f, size * 0.5f},
          {0, 0}, Color(0.3f, 0.28f, 0.35f, 0.9f), UiSprites::Lock())
        .GetComponent<Image>()
        ->raycastTarget = false;
  }
  return button;
}

void WaxDevHud::ShowMoldBar(const std::vector<MoldType>& molds,
                            std::function<void(MoldType)> onPick) {
  GameObject& bar = NewBar("Pick a mold");
  optionKind_ = WaxHudTarget::MoldOption;
  SetHint("Which mold today?");
  for (std::size_t i = 0; i < molds.size(); ++i) {
    const MoldType m = molds[i];
    // The swatch is fully transparent, because the silhouette added below takes its place. The
    // mold is copied into the callback, which outlives this loop.
    GameObject& b = AddOption(bar, static_cast<int>(i), static_cast<int>(molds.size()),
                              Color(0.0f, 0.0f, 0.0f, 0.0f), false, [onPick, m] { onPick(m); });
    GameObject& icon = RectTransform::Create("Icon", &b.transform()).gameObject();
    RectTransform::Of(icon).Place({0, 0}, {1, 1}, {-30, -30}, {0, 0});
    auto& g = icon.AddComponent<SilhouetteIcon>();
    g.raycastTarget = false;
    const MoldSpec& spec = Mold(m);
    g.color = spec.stampColor;
    // The bounds start inside out, so the first point sets both of them and later points can just
    // widen them.
    g.min = Vec2(1e9f);
    g.max = Vec2(-1e9f);
    for (const CavitySpec& c : spec.cavities) {
      for (Vec2 p : SilhouetteTriangles(c.shape)) {
        // The offset puts a cavity where it sits in the mold, so a mold with several cavities
        // shows them side by side as one icon.
        p += c.offset;
        g.triangles.push_back(p);
        g.min = glm::min(g.min, p);
        g.max = glm::max(g.max, p);
      }
    }
    // The key is the mold's enum value, not its place in the bar. WaxAutoPlayer looks for a mold
    // by that same number.
    options_.push_back({Ref<GameObject>(b), static_cast<int>(m)});
  }
}

void WaxDevHud::HideMoldBar() {
  ClearBar();
  bar_->SetActive(false);
  SetHint("");
}

void WaxDevHud::ShowColorBar(const std::vector<WaxColor>& colors,
                             std::function<void(const WaxColor&)> onPick,
                             std::function<void()> onFinish) {
  GameObject& bar = NewBar("Wax colour");
  optionKind_ = WaxHudTarget::ColorOption;
  SetHint("Pick a colour, then hold to pour");
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const WaxColor c = colors[i];
    GameObject& b = AddOption(bar, static_cast<int>(i), static_cast<int>(colors.size()), c.color,
                              false, [onPick, c] { onPick(c); });
    // Keyed by colorType, so ScreenPoint finds a colour whatever its position in the list.
    options_.push_back({Ref<GameObject>(b), c.colorType});
  }
  auto* button = finish_->GetComponent<Button>();
  // The finish button outlives the bars, so a listener left from an earlier one would fire along
  // with the new one.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([this, onFinish] {
    // Hidden before the callback runs, so a second click cannot finish the pouring twice.
    finish_->SetActive(false);
    if (onFinish) onFinish();
  });
  // Stays hidden until SetFinishButtonFor is told that enough wax has been poured.
  finish_->SetActive(false);
}

void WaxDevHud::SetFinishButtonFor(float progress) {
  // Exactly 90 is not enough, 90.1 is. The check for a visible button lets this be called
  // repeatedly without restarting the pop, and a hidden bar keeps the button from coming up late.
  if (progress > 90.0f && bar_->activeSelf() && !finish_->activeSelf()) Pop(*finish_);
}

void WaxDevHud::HideColorBar() {
  ClearBar();
  bar_->SetActive(false);
  finish_->SetActive(false);
  SetHint("");
}

void WaxDevHud::ShowRequest(const std::vector<WaxColor>& colors, bool withGuide) {
  // The title and dots of the previous request are children of the panel and have to go before new
  // ones are added.
  for (std::size_t i = request_->transform().childCount(); i-- > 0;) {
    Destroy(&request_->transform().GetChild(i).gameObject());
  }
  requestChecks_.clear();
  Label("Request Title", request_->transform(), withGuide ? "Pour these" : "Wanted", 36, kInk,
        {0, 1}, {1, 1}, {0, 50}, {0, -30});
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // Centres the dots 100 apart: two colours stand at -50 and 50. With an empty list the loop
    // does not run and the title stands alone.
    const float x = (static_cast<float>(i) - static_cast<float>(colors.size() - 1) * 0.5f) * 100.0f;
    GameObject& dot = Panel("Wanted " + colors[i].name, request_->transform(), {0.5f, 0.5f},
                            {0.5f, 0.5f}, {80, 80}, {x, -20}, colors[i].color, UiSprites::Circle());
    GameObject& check = Panel("Check", dot.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64},
                              {0, 0}, Color::white(), UiSprites::CheckMark());
    check.SetActive(false);
    // TickRequest finds the hidden check mark by this key. If two wanted colours share a
    // colorType, the later one takes the entry.
    requestChecks_[colors[i].colorType] = Ref<GameObject>(check);
  }
  Pop(*request_);
}

void WaxDevHud::TickRequest(int colorType) {
  auto it = requestChecks_.find(colorType);
  // A colour that was not asked for has no entry and is ignored.
  if (it != requestChecks_.end() && it->second) Pop(*it->second);
}

void WaxDevHud::HideRequest() {
  request_->SetActive(false);
}

void WaxDevHud::ShowSandOffer(const WaxBarOption& sand, std::function<void()> onWatch,
                              std::function<void()> onDecline) {
  // The offer is rebuilt for each look, because its title and icon depend on the sand that is
  // offered.
  for (std::size_t i = offer_->transform().childCount(); i-- > 0;) {
    Destroy(&offer_->transform().GetChild(i).gameObject());
  }
  Label("Offer Title", offer_->transform(), "New sand: " + sand.name + "!", 54, kInk, {0, 1},
        {1, 1}, {0, 90}, {0, -70});
  Panel("Offer Icon", offer_->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {170, 170}, {0, 40},
        sand.color, UiSprites::Circle());
  GameObject& watch = Panel("Watch Button", offer_->transform(), {0.5f, 0}, {0.5f, 0}, {330, 120},
                            {-180, 100}, kAccent);
  // Neither button closes the offer: it stays up until HideSandOffer is called, so the callback's
  // side decides when it goes.
  watch.AddComponent<Button>().onClick.AddListener([onWatch] {
    if (onWatch) onWatch();
  });
  Label("Watch Label", watch.transform(), "WATCH AD", 42, Color::white());
  // ScreenPoint finds this button by its name, so the name here and the one there have to change
  // together.
  GameObject& no = Panel("Decline Button", offer_->transform(), {0.5f, 0}, {0.5f, 0}, {330, 120},
                         {180, 100}, Color(0.75f, 0.72f, 0.8f, 1));
  no.AddComponent<Button>().onClick.AddListener([onDecline] {
    if (onDecline) onDecline();
  });
  Label("Decline Label", no.transform(), "NO, THANKS", 40, Color::white());
  Pop(*offer_);
}

void WaxDevHud::HideSandOffer() {
  offer_->SetActive(false);
}

void WaxDevHud::ShowDecorationBar(const std::vector<DecorationType>& kinds,
                                  std::function<void(DecorationType)> onPick,
                                  std::function<void()> onFinish) {
  GameObject& bar = NewBar("Decorate");
  optionKind_ = WaxHudTarget::DecorationOption;
  SetHint("Shake decorations onto the candle");
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const DecorationType k = kinds[i];
    GameObject& b = AddOption(bar, static_cast<int>(i), static_cast<int>(kinds.size()),
                              DecorationColor(k), false, [onPick, k] { onPick(k); });
    options_.push_back({Ref<GameObject>(b), static_cast<int>(k)});
  }
  auto* button = finish_->GetComponent<Button>();
  // Removes the colour bar's listener, which would otherwise run again when the decorations are
  // finished.
  button->onClick.RemoveAllListeners();
  // Unlike the colour bar's listener this one leaves the button visible; HideDecorationBar takes
  // it away.
  button->onClick.AddListener([onFinish] {
    if (onFinish) onFinish();
  });
  // Decorating may be ended at once, so the button is shown from the start without waiting for any
  // progress.
  Pop(*finish_);
}

void WaxDevHud::HideDecorationBar() {
  ClearBar();
  bar_->SetActive(false);
  finish_->SetActive(false);
  // The check list belongs to the decoration step and is closed with its bar, although
  // ShowCheckList opens it separately.
  checklist_->SetActive(false);
  SetHint("");
}

void WaxDevHud::ShowCheckList(const std::vector<DecorationType>& goals) {
  for (std::size_t i = checklist_->transform().childCount(); i-- > 0;) {
    Destroy(&checklist_->transform().GetChild(i).gameObject());
  }
  for (std::size_t i = 0; i < goals.size(); ++i) {
    // Rows go down in steps of 95 from 50, so the second goal stands at -45.
    const float y = 50.0f - 95.0f * static_cast<float>(i);
    // The row's name carries the decoration's type name and serves as the key by which
    // CheckListUsed finds it.
    GameObject& row = Panel(std::string("Goal ") + std::string(DecorationTypeName(goals[i])),
                            checklist_->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 70}, {-90, y},
                            DecorationColor(goals[i]), UiSprites::Circle());
    Label("Goal Name", row.transform(), std::string(DecorationTypeName(goals[i])), 32, kInk,
          {1, 0.5f}, {1, 0.5f}, {170, 60}, {100, 0});
    GameObject& check = Panel("Check", row.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 60},
                              {0, 0}, Color::white(), UiSprites::CheckMark());
    check.SetActive(false);
  }
  Pop(*checklist_);
}

void WaxDevHud::CheckListUsed(DecorationType kind) {
  Transform* row =
      checklist_->transform().Find(std::string("Goal ") + std::string(DecorationTypeName(kind)));
  // A decoration that is not among the goals has no row, and using it changes nothing here.
  if (row == nullptr) return;
  // The mark pops on the first use alone; later uses find it active and leave it alone.
  if (Transform* check = row->Find("Check"); check && !check->gameObject().activeSelf()) {
    Pop(check->gameObject());
  }
}

void WaxDevHud::ShowStandBar(const std::vector<WaxBarOption>& stands,
                             std::function<void(int)> onPick, std::function<void()> onOk) {
  GameObject& bar = NewBar("Pick a stand");
  optionKind_ = WaxHudTarget::StandOption;
  for (std::size_t i = 0; i < stands.size(); ++i) {
    // The position in the list is both the value handed to onPick and the key for ScreenPoint, so
    // the caller has to keep its list in the same order.
    const int index = static_cast<int>(i);
    GameObject& b = AddOption(bar, index, static_cast<int>(stands.size()), stands[i].color,
                              stands[i].locked, [onPick, index] { onPick(index); });
    options_.push_back({Ref<GameObject>(b), index});
  }
  // This only attaches the listener. The button itself is shown through SetStandOkVisible.
  auto* button = ok_->GetComponent<Button>();
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([onOk] {
    if (onOk) onOk();
  });
}

void WaxDevHud::SetStandOkVisible(bool visible) {
  // Asking again for a visible button does nothing, so repeated calls do not restart its pop.
  if (visible && !ok_->activeSelf()) {
    Pop(*ok_);
  } else if (!visible) {
    ok_->SetActive(false);
  }
}

void WaxDevHud::HideStandBar() {
  ClearBar();
  bar_->SetActive(false);
  ok_->SetActive(false);
}

void WaxDevHud::ShowLighterBar(const std::vector<WaxBarOption>& lighters,
                               std::function<void(int)> onPick) {
  GameObject& bar = NewBar("Pick a lighter");
  optionKind_ = WaxHudTarget::LighterOption;
  SetHint("Light every wick!");
  for (std::size_t i = 0; i < lighters.size(); ++i) {
    const int index = static_cast<int>(i);
    // As in the stand bar, a locked lighter is drawn but cannot be picked, and the index stands
    // for its place in the list.
    GameObject& b = AddOption(bar, index, static_cast<int>(lighters.size()), lighters[i].color,
                              lighters[i].locked, [onPick, index] { onPick(index); });
    options_.push_back({Ref<GameObject>(b), index});
  }
}

void WaxDevHud::HideLighterBar() {
  ClearBar();
  bar_->SetActive(false);
}

// --- guides, stickers, win ----------------------------------------------------------------------

void WaxDevHud::ShowGuide(WaxGuide guide, Vec2 screenPoint) {
  const Canvas* canvas = canvas_->GetComponent<Canvas>();
  const float scale = canvas != nullptr ? canvas->scale() : 1.0f;
  // Turns screen pixels into canvas units: at a scale of 2, pixel 600 becomes 300. The lower bound
  // avoids a division by zero.
  Vec2 p = screenPoint / std::max(scale, 0.001f);
  // These two guides have a fixed place and ignore the point given, which is why the sand player
  // can pass zero.
  if (guide == WaxGuide::HandSandDrag || guide == WaxGuide::HandInfinity) p = Vec2(540.0f, 900.0f);
  // The guide is anchored to the bottom left corner, so the point is measured from there.
  RectTransform::Of(*guide_).SetAnchoredPosition(p);
  guide_->SetActive(true);
  // Restarts the pulse, so a newly shown guide begins at its normal size.
  guideTime_ = 0.0f;
  switch (guide) {
    case WaxGuide::HandSandDrag:
      SetHint("Hold to press the mold");
      break;
    case WaxGuide::DotsHandSwipeLeft:
      SetHint("Hold and drag to pour");
      break;
    case WaxGuide::DotsHandSwipeRight:
      SetHint("Drag the wick onto its spot");
      break;
    case WaxGuide::HandInfinity:
      SetHint("Move the flame over the wicks");
      break;
    case WaxGuide::HandDown:
      SetHint("Drag down to dip the candle");
      break;
    case WaxGuide::DotsHandTap:
      SetHint("Pop every bubble");
      break;
  }
}

void WaxDevHud::HideGuide() {
  guide_->SetActive(false);
  // The hint goes with the guide, since ShowGuide replaced whatever text stood there before.
  SetHint("");
}

void WaxDevHud::ShowSticker() {
  Pop(*sticker_);
  // Update hides the sticker when this second has run out. Another call in the meantime starts the
  // second anew.
  stickerTime_ = 1.0f;
}

void WaxDevHud::ShowWin(const WaxScore& score, int coins) {
  // Emptied first, so a second call does not stack its stars and texts on the old ones.
  for (std::size_t i = win_->transform().childCount(); i-- > 0;) {
    Destroy(&win_->transform().GetChild(i).gameObject());
  }
  Label("Win Title", win_->transform(), "CANDLE DONE!", 80, kInk, {0, 1}, {1, 1}, {0, 120},
        {0, -90});
  const int stars = score.Stars();
  for (int i = 0; i < 3; ++i) {
    // The middle star is larger and stands higher than its neighbours at -210 and 210. Stars are
    // earned from the left: with two, the first two are gold and the third is grey.
    GameObject& star = Panel("Star " + std::to_string(i), win_->transform(), {0.5f, 0.5f},
                             {0.5f, 0.5f}, {i == 1 ? 200.0f : 160.0f, i == 1 ? 200.0f : 160.0f},
                             {(static_cast<float>(i) - 1.0f) * 210.0f, i == 1 ? 60.0f : 30.0f},
                             i < stars ? Color(1.0f, 0.8f, 0.2f, 1) : Color(0.85f, 0.83f, 0.88f, 1),
                             UiSprites::Star());
    star.GetComponent<Image>()->raycastTarget = false;
  }
  Label("Win Scores", win_->transform(),
        "Colours " + std::to_string(static_cast<int>(score.colors)) + "   Decor " +
            std::to_string(static_cast<int>(score.decorations)) + "   Idea " +
            std::to_string(static_cast<int>(score.ShownCreativity())),
        38, kInk, {0, 0}, {1, 0}, {0, 60}, {0, 190});
  GameObject& coin = Panel("Coin", win_->transform(), {0.5f, 0}, {0.5f, 0}, {80, 80}, {-70, 90},
                           Color::white(), UiSprites::Coin());
  coin.GetComponent<Image>()->raycastTarget = false;
  // Room enough for the sign and a 32-bit number, which take at most 12 characters and the closing
  // zero.
  char coinText[24];
  std::snprintf(coinText, sizeof coinText, "+%d", coins);
  Label("Coins", win_->transform(), coinText, 56, kInk, {0.5f, 0}, {0.5f, 0}, {200, 80}, {60, 90});
  // The ring would otherwise stay up beside the win card if a step had left it on.
  progress_->SetActive(false);
  Pop(*win_);
}

void WaxDevHud::Update() {
  // Unscaled, so the guide keeps pulsing and the sticker still goes away while game time stands
  // still.
  const float dt = Time::unscaledDeltaTime();
  if (guide_ && guide_->activeSelf()) {
    guideTime_ += dt;
    // Swings the scale between 0.85 and 1.15, about once a second.
    const float s = 1.0f + 0.15f * std::sin(guideTime_ * 6.0f);
    guide_->transform().SetLocalScale(Vec3(s));
  }
  // Zero or less means that no sticker is waiting to be hidden.
  if (stickerTime_ > 0.0f) {
    stickerTime_ -= dt;
    if (stickerTime_ <= 0.0f) sticker_->SetActive(false);
  }
}

// Gives the centre of a button in screen coordinates, or nothing while it is not on screen, so a
// caller can ask again until it appears.
std::optional<Vec2> WaxDevHud::ScreenPoint(WaxHudTarget target, int key) const {
  auto shown = [](const Ref<GameObject>& go) { return go && go->activeInHierarchy(); };
  switch (target) {
    // Both targets are the same button, shared by the colour and the decoration bar.
    case WaxHudTarget::FinishButton:
    case WaxHudTarget::DecorationFinish:
      if (shown(finish_)) return CentreOf(*finish_);
      return std::nullopt;
    case WaxHudTarget::StandOk:
      if (shown(ok_)) return CentreOf(*ok_);
      return std::nullopt;
    case WaxHudTarget::SandDecline:
      if (shown(offer_)) {
        if (Transform* no = offer_->transform().Find("Decline Button"))
          return CentreOf(no->gameObject());
      }
      return std::nullopt;
    default:
      break;
  }
  // Keys are plain numbers that repeat between bars: 1 may be a mold or the second stand. The kind
  // of the open bar therefore has to match before the options are searched.
  if (target != optionKind_ || !shown(bar_)) return std::nullopt;
  for (const Option& o : options_) {
    // A locked option is found as well, because this asks whether the button is visible and not
    // whether it can be clicked.
    if (o.key == key && o.button && o.button->activeInHierarchy()) return CentreOf(*o.button);
  }
  return std::nullopt;
}

CW_REGISTER_COMPONENT(WaxDevHud);

}  // namespace cw::content
