/*
 * Builds the canvas of the shaping game in code and turns taps into calls. The OK and NEXT buttons
 * invoke the HUD's callback lists, while chisel and lighter buttons look up their receiver in the
 * scene at the moment of the tap. Build must come first: until then the setters return without
 * effect and ScreenPoint finds nothing. Lighter buttons are the exception, made anew from the
 * public lists each time their bar is shown.
 */
#include "candles/shaping/shaping_hud.h"

#include <algorithm>

#include "candles/shaping/candle_shaping_end_level.h"
#include "candles/shaping/candle_shaping_ui.h"
#include "candles/shaping/chisel_creator.h"
#include "candles/shaping/lighter_selection_listener.h"
#include "candles/shaping/shaping_icon.h"
#include "candles/shaping/text_counter.h"
#include "framework/ui/animated_ui_element.h"
#include "framework/ui/ui_manager.h"
#include "platform/core/scene.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"

namespace cw {

CW_REGISTER_COMPONENT(ShapingHud);

namespace {

const Color kPanel{1.0f, 1.0f, 1.0f, 0.92f};
const Color kInk{0.28f, 0.22f, 0.36f, 1.0f};
const Color kAccent{0.99f, 0.55f, 0.33f, 1.0f};
const Color kGood{0.35f, 0.82f, 0.45f, 1.0f};
constexpr int kMaxLayers = 6;

// Creates a child with an image. Where both anchors are equal, size is the panel's own size; where
// they differ, it is added to the stretch between them, so a width of -60 across anchors 0 to 1 is
// 60 less than the parent's.
GameObject& Panel(const std::string& name, Transform& parent, Vec2 aMin, Vec2 aMax, Vec2 size,
                  Vec2 pos, Color color,
                  const std::shared_ptr<Sprite>& sprite = UiSprites::RoundedRect()) {
  RectTransform& r = RectTransform::Create(name, &parent);
  r.Place(aMin, aMax, size, pos);
  auto& image = r.gameObject().AddComponent<Image>();
  image.sprite = sprite;
  // Slicing keeps the rounded corners undistorted at any panel size; other sprites are scaled
  // whole.
  image.type = sprite == UiSprites::RoundedRect() ? Image::Type::Sliced : Image::Type::Simple;
  image.color = color;
  return r.gameObject();
}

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
  // Labels lie on top of buttons, so they must not take the pointer hits meant for the button
  // below.
  t.raycastTarget = false;
  return t;
}

// Adds the element, gives it the id by which it is looked up, lists it with the UI manager and
// hides it. A registered piece therefore stays invisible after Build until something activates it.
template <class Element = qel::ui::AnimatedUIElement>
Element& Register(GameObject& go, const std::string& id) {
  auto& element = go.AddComponent<Element>();
  element.id = id;
  qel::ui::UIManager::Instance().uiElements.emplace_back(element);
  go.SetActive(false);
  return element;
}

void OnClick(GameObject& go, std::function<void()> f) {
  auto& b = go.AddComponent<Button>();
  b.transition = Button::Transition::Scale;
  b.onClick.AddListener([f = std::move(f)] {
    // The click sound comes before the handler, so it is requested even if the handler is empty or
    // changes the scene.
    qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Button);
    if (f) f();
  });
}

Vec2 CentreOf(const GameObject& go) {
  // Of() wants a mutable object, hence the cast; the rectangle is only read.
  const Rect r = RectTransform::Of(const_cast<GameObject&>(go)).screenRect();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

}  // namespace

// Meant to run once: a second call would add another canvas and register the same ids again, while
// the stored references moved on to the new pieces.
void ShapingHud::Build() {
  GameObject& root = GameObject::Create("Shaping HUD", &transform());
  root.AddComponent<Canvas>().sortingOrder = 5;
  canvas_ = Ref<GameObject>(root);
  Transform& c = root.transform();
  BuildStrip(c);
  BuildToolsBar(c);
  chiselOk_ =
      Ref<GameObject>(Panel("Chisel OK", c, {1, 0}, {1, 0}, {260, 130}, {-170, 430}, kGood));
  Label("OK", chiselOk_->transform(), "OK", 64, Color::white());
  // The list is invoked at tap time, so listeners may be added before or after Build.
  OnClick(*chiselOk_, [this] { ChiselOkPressed.Invoke(); });
  Register(*chiselOk_, "chiselOkButton");
  smoothOk_ =
      Ref<GameObject>(Panel("Smoothness OK", c, {0.5f, 0}, {0.5f, 0}, {360, 130}, {0, 250}, kGood));
  Label("OK", smoothOk_->transform(), "OK", 64, Color::white());
  OnClick(*smoothOk_, [this] { SmoothnessOkPressed.Invoke(); });
  Register(*smoothOk_, "smoothnessOkButton");
  reference_ =
      Ref<GameObject>(Panel("Reference", c, {1, 1}, {1, 1}, {330, 200}, {-190, -300}, kPanel));
  Label("Reference Title", reference_->transform(), "TARGET", 34, kInk, {0, 1}, {1, 1}, {0, 50},
        {0, -30});
  GameObject& icon = Panel("Reference Candle", reference_->transform(), {0, 0}, {1, 1}, {-30, -70},
                           {0, -20}, kAccent);
  // The panel's own image is removed, leaving the icon as the graphic of this object.
  Destroy(icon.GetComponent<Image>());
  icon.AddComponent<ShapingIcon>().color = kAccent;
  Register(*reference_, "candleShapingReferencePhoto");
  BuildLighterBar(c);
  BuildEndCard(c);
  GameObject& hintPlate = Panel("Hint Plate", c, {0.5f, 1}, {0.5f, 1}, {900, 96}, {0, -520},
                                Color(0.28f, 0.22f, 0.36f, 0.72f));
  // The plate lies over the play area and must let pointer input through.
  hintPlate.GetComponent<Image>()->raycastTarget = false;
  Label("Hint", hintPlate.transform(), "", 44, Color::white());
  hint_ = Ref<GameObject>(hintPlate);
  hintPlate.SetActive(false);
}

void ShapingHud::BuildStrip(Transform& c) {
  GameObject& strip = Panel("Layer Strip", c, {0.5f, 1}, {0.5f, 1}, {760, 200}, {0, -170}, kPanel);
  Label("Strip Title", strip.transform(), "DIP THE CANDLE", 40, kInk, {0, 1}, {1, 1}, {0, 60},
        {0, -36});
  auto& ui = Register<CandleShapingUI>(strip, "candleShapingUIDripping");
  // One row is prepared for each possible number of layers, with that number as its id, so
  // choosing a row needs no new layout. Counts above kMaxLayers have no row.
  for (int count = 1; count <= kMaxLayers; ++count) {
    CandleShapeUIProcessor p;
    p.id = count;
    RectTransform& row = RectTransform::Create("Row " + std::to_string(count), &strip.transform());
    row.Place({0, 0}, {1, 1}, {0, -60}, {0, -30});
    p.rootObject = Ref<GameObject>(row.gameObject());
    // Up to 5 slots sit 120 apart; 6 would need more room than 700, so they close up to about
    // 116.7.
    const float spacing = std::min(120.0f, 700.0f / static_cast<float>(count));
    for (int i = 0; i < count; ++i) {
      // Centres the row on 0: three slots land at -120, 0 and 120.
      const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
      GameObject& slot =
          Panel("Slot " + std::to_string(i), row.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {96, 96},
                {x, 0}, Color(0.85f, 0.82f, 0.88f, 1.0f), UiSprites::Ring());
      // The fill starts with zero alpha, so an empty slot shows just its ring.
      GameObject& fill = Panel("Layer", slot.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {70, 70},
                               {0, 0}, Color(1, 1, 1, 0), UiSprites::Circle());
      p.layerImages.emplace_back(*fill.GetComponent<Image>());
    }
    row.gameObject().SetActive(false);
    ui.candleShapingProcessor.push_back(std::move(p));
  }
}

void ShapingHud::BuildToolsBar(Transform& c) {
  GameObject& bar = Panel("Chisel Bar", c, {0, 0}, {1, 0}, {-60, 230}, {0, 170}, kPanel);
  Register(bar, "toolsChooseBar");
  // This order fixes the keys of ScreenPoint: 1 is Flush, 2 is Spike and 3 is Round.
  const ChiselType kinds[3] = {ChiselType::Flush, ChiselType::Spike, ChiselType::Round};
  for (int i = 0; i < 3; ++i) {
    GameObject& b = Panel(std::string("Chisel ") + std::string(ChiselTypeName(kinds[i])),
                          bar.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {190, 190},
                          {static_cast<float>(i - 1) * 240.0f, 0}, Color(0.96f, 0.94f, 0.98f, 1));
    GameObject& icon = Panel("Blade", b.transform(), {0, 0}, {1, 1}, {-40, -40}, {0, 0}, kInk);
    Destroy(icon.GetComponent<Image>());
    auto& shape = icon.AddComponent<ShapingIcon>();
    shape.color = Color(0.55f, 0.57f, 0.62f, 1.0f);
    shape.raycastTarget = false;
    shape.triangles = BladeTriangles(kinds[i]);
    const ChiselType kind = kinds[i];
    OnClick(b, [kind] {
      // Looked up on each tap, so the creator may appear after the HUD; without one the tap does
      // nothing more than its sound and scaling.
      if (auto* creator = FindObjectOfType<ChiselCreator>()) creator->OnObjectSelected(kind);
    });
    chiselButtons_[i] = Ref<GameObject>(b);
  }
}

void ShapingHud::BuildLighterBar(Transform& c) {
  GameObject& bar = Panel("Lighter Bar", c, {0, 0}, {1, 0}, {-60, 230}, {0, 170}, kPanel);
  Label("Lighter Title", bar.transform(), "Pick a lighter", 40, kInk, {0, 1}, {1, 1}, {0, 60},
        {0, 6});
  // This bar is not registered with the UI manager; ShowLighterBar alone switches it.
  lighterBar_ = Ref<GameObject>(bar);
  bar.SetActive(false);
}

void ShapingHud::BuildEndCard(Transform& c) {
  GameObject& card =
      Panel("Shaping End", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {760, 460}, {0, 600}, kPanel);
  Label("Accuracy Title", card.transform(), "ACCURACY", 52, kInk, {0, 1}, {1, 1}, {0, 80},
        {0, -70});
  Text& value =
      Label("Accuracy", card.transform(), "0%", 150, kAccent, {0, 0}, {1, 1}, {0, -120}, {0, 0});
  auto& counter = card.AddComponent<TextCounter>();
  counter.text = Ref<Text>(value);
  counter.speedCalculator.speedCalculatorType = SpeedCalculatorType::SmoothDamp;
  counter.speedCalculator.smoothTime = 0.6f;
  auto& end = Register<CandleShapingEndLevel>(card, "candleShapingEndLevel");
  end.textCounter = Ref<TextCounter>(counter);
  GameObject& next =
      Panel("Next", card.transform(), {0.5f, 0}, {0.5f, 0}, {320, 110}, {0, 75}, kGood);
  Label("Next Label", next.transform(), "NEXT", 56, Color::white());
  OnClick(next, [this] { NextPressed.Invoke(); });
  next_ = Ref<GameObject>(next);
}

void ShapingHud::SetReference(std::vector<float> profile) {
  if (!reference_) return;
  // The picture is hidden until needed, so the search has to include inactive children.
  if (auto* icon = reference_->GetComponentInChildren<ShapingIcon>(true)) {
    icon->triangles = ProfileTriangles(profile);
    icon->min = Vec2(-3.0f, -1.0f);
    icon->max = Vec2(3.0f, 1.0f);
  }
}

// Showing discards the old buttons and builds one per entry of lighters, so both lists must be
// filled beforehand. Hiding keeps the buttons, but ScreenPoint no longer reports them because
// their parent is inactive.
void ShapingHud::ShowLighterBar(bool show) {
  GameObject* bar = lighterBar_.get();
  if (bar == nullptr) return;
  if (!show) {
    bar->SetActive(false);
    return;
  }
  for (auto& b : lighterButtons_) {
    // A button may already be gone with its scene objects, so each reference is checked first.
    if (GameObject* g = b.get()) Destroy(g);
  }
  lighterButtons_.clear();
  const int n = static_cast<int>(lighters.size());
  for (int i = 0; i < n; ++i) {
    // Centred like the layer slots: two lighters sit at -110 and 110, three at -220, 0 and 220.
    const float x = (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * 220.0f;
    GameObject& b = Panel("Lighter " + std::to_string(i), bar->transform(), {0.5f, 0.5f},
                          {0.5f, 0.5f}, {170, 170}, {x, -18}, Color(0.96f, 0.94f, 0.98f, 1));
    // A lighter without a matching colour gets the accent colour, so the colour list may be
    // shorter.
    const Color col = i < static_cast<int>(lighterColors.size())
                          ? lighterColors[static_cast<std::size_t>(i)]
                          : kAccent;
    Panel("Swatch", b.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 110}, {0, 0}, col,
          UiSprites::Circle())
        .GetComponent<Image>()
        ->raycastTarget = false;
    // The button keeps this pointer rather than the index, so later changes to the list don't
    // alter what it selects. The template must outlive the button; a null entry gives a button
    // that selects nothing.
    const Template* t = lighters[static_cast<std::size_t>(i)];
    OnClick(b, [t] {
      if (auto* listener = FindObjectOfType<LighterSelectionListener>();
          listener != nullptr && t != nullptr) {
        listener->OnObjectSelected(*t);
      }
    });
    lighterButtons_.emplace_back(b);
  }
  bar->SetActive(true);
}

void ShapingHud::SetHint(const std::string& text) {
  GameObject* plate = hint_.get();
  if (plate == nullptr) return;
  plate->SetActive(!text.empty());
  // The text is set even when the plate has just been hidden, so no old hint remains in it.
  if (auto* t = plate->GetComponentInChildren<Text>(true)) t->text = text;
}

// Gives the screen centre of a target only while it can be seen. A key out of range, a piece not
// built or destroyed, or an inactive parent all give none, so a caller can poll until the target
// appears. Chisel keys count from 1, lighter keys from 0.
std::optional<Vec2> ShapingHud::ScreenPoint(ShapingHudTarget target, int key) const {
  const GameObject* go = nullptr;
  switch (target) {
    case ShapingHudTarget::Chisel:
      if (key >= 1 && key <= 3) go = chiselButtons_[key - 1].get();
      break;
    case ShapingHudTarget::ChiselOk:
      go = chiselOk_.get();
      break;
    case ShapingHudTarget::SmoothnessOk:
      go = smoothOk_.get();
      break;
    case ShapingHudTarget::Lighter:
      if (key >= 0 && key < static_cast<int>(lighterButtons_.size()))
        go = lighterButtons_[static_cast<std::size_t>(key)].get();
      break;
    case ShapingHudTarget::Next:
      go = next_.get();
      break;
  }
  if (go == nullptr || !go->activeInHierarchy()) return std::nullopt;
  // NEXT also depends on the flag, so an active button alone is not enough to be reported.
  if (target == ShapingHudTarget::Next && !showNextButton) return std::nullopt;
  return CentreOf(*go);
}

}  // namespace cw
