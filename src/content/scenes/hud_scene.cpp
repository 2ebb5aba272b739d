#include "content/scenes/hud_scene.h"

#include <cmath>
#include <vector>

#include "common/candle_flame.h"
#include "common/confetti_burst.h"
#include "common/scene_kit.h"
#include "content/hud/hud_template.h"
#include "hud/bars_control.h"
#include "hud/guide_script.h"
#include "hud/hud_level.h"
#include "hud/second_color_scale_animation_tutorial.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_tweens.h"

namespace cw::content {
namespace {

using BarType = BarsControl::BarType;

// Gives the same level to HudSession and to the Play routine, so the two agree. numberOfColors has
// to match the length of requestedColors, here 2.
HudLevel DemoLevel() {
  HudLevel level;
  level.currentLevel = 4;
  level.dayNumber = 2;
  level.levelTypeName = "WaxMoldCandle";
  level.numberOfColors = 2;
  level.requestedColors = {ColorType::Pink, ColorType::Blue};
  return level;
}

// Turns its object slowly about Y.
class HudDemoTurntable : public Component {
  CW_COMPONENT(HudDemoTurntable)
 protected:
  // Scaling by the frame time makes the speed 20 degrees per second at any frame rate, so a full
  // turn takes 18 seconds.
  void Update() override { transform().Rotate(Vec3(0.0f, 20.0f * Time::deltaTime(), 0.0f)); }
};
CW_REGISTER_COMPONENT(HudDemoTurntable);

// Runs the HUD through everything it can show.
class HudDemoDirector : public Component {
  CW_COMPONENT(HudDemoDirector)

 public:
  Ref<GameObject> hud;
  Ref<StarsUI> result;

 protected:
  void Start() override { StartRoutine(Play()); }
  // The demo's level is not the session's once the scene is gone.
  void OnDestroy() override { HudSession::Clear(); }
  void Update() override { FillBars(); }

 private:
  // The progress bars fill over six seconds, again and again.
  void FillBars() {
    // Does nothing while the result and instruction screens are up, because ShowPlayHud clears
    // playing_ then.
    BarsControl* bars = BarsControl::Instance();
    if (bars == nullptr || !playing_) return;
    // Dividing by 5 within a 6 second cycle leaves a pause at the end: 2.5 s gives 50, 5 s gives
    // 100, and from 5 to 6 s the minimum holds it at 100.
    const float t = std::fmod(Time::time(), 6.0f) / 5.0f;
    const float progress = std::min(t, 1.0f) * 100.0f;
    // Progress only falls when the cycle wraps, for example from 100 to 2 at 6.1 s, so a drop
    // marks a new run. The bars are then set up again and the star count and its animation go back
    // to empty, or the stars of the last run would remain.
    if (progress < lastProgress_) {
      bars->SetProgressBar(BarType::ProgressBar, true);
      bars->SetProgressBar(BarType::ProgressBarWithStars, true);
      if (auto* stars = bars->roundBarControlWithStarsSystem.get()) {
        stars->stars = 0;
        if (stars->animator) stars->animator->Play("Empty");
      }
    }
    lastProgress_ = progress;
    bars->SetValue(BarType::ProgressBar, progress);
    bars->SetValue(BarType::ProgressBarWithStars, progress);
    if (bars->uiWaxColorBar->gameObject().activeSelf())
      bars->uiWaxColorBar->NeedToSetTheFinishButton(progress);
    // The tutorial exists only while the first bar is on show, so the Ref is empty for the rest of
    // the round.
    if (tutorial_) tutorial_->OnWaxPouring(progress);
  }

  // The order is a contract: 0 wax colour, 1 sand, 2 popit, 3 decorations, 4 lighter, 5 fireworks,
  // 6 stand, 7 colour choice. Inserting or moving an entry means changing the index tests in
  // ShowBar and the switches in PickFirstFree and Exit. All eight Refs are dereferenced, so they
  // must be set.
  std::vector<GameObject*> Bars(BarsControl& b) const {
    return {&b.uiWaxColorBar->gameObject(),    &b.uiSandBar->gameObject(),
            &b.uiPopitBar->gameObject(),       &b.uiDecorationsBar->gameObject(),
            &b.uiLighterBar->gameObject(),     &b.uiFireworksBar->gameObject(),
            &b.uiStandChooseBar->gameObject(), &b.uiColorChoose->gameObject()};
  }

  // Slides a bar in, picks a free option, shows the rest of the row, slides it out.
  Routine ShowBar(BarsControl& bars, GameObject* bar, int index) {
    // One call lasts about four seconds: 1.1 before the pick, 0.4 after it, 2.0 for the row to
    // slide and rest, and 0.5 for the bar to leave. The guide may be missing; then only the hints
    // are left out.
    GuideScript* guide = GuideScript::Instance();
    bar->SetActive(true);
    if (guide != nullptr) {
      guide->SetOffTheGuide();
      co_await Wait::NextFrame();
      if (index == 1) {
        // The hand's position is a share of the screen, so it follows the resolution: on 1080 by
        // 1920 it is x 540 and y about 250.
        guide->SetGuide(GuideScript::TypeOfGuide::DotsHandSwipeLeft, 0.5f * Screen::width(),
                        0.13f * Screen::height(), 1.0f, true);
      } else {
        guide->SetGuide(GuideScript::TypeOfGuide::HandTap, 0.0f, 0.0f, 1.0f, true);
      }
      if (index == 5) guide->SetGuide(GuideScript::TypeOfGuide::NoAds, 0.0f, 0.0f, 1.0f, true);
      if (index == 0) guide->SetInstructions(Instructions::InstructionType::ChooseTheWaxColor, {});
      if (index == 3)
        guide->SetInstructions(Instructions::InstructionType::TapFinishDecorations, {});
      // Only bars 0 and 3 set an instruction text, so the others hide the box instead of showing
      // the text of an earlier bar.
      if (index != 0 && index != 3 && guide->instructions && guide->instructions->TextBox) {
        guide->instructions->TextBox->SetActive(false);
      }
      if (index == 3 && guide->_CheckListBar) {
        // Shown for the decorations bar only, and paired with the HideCanvas call under the same
        // index before that bar leaves.
        guide->_CheckListBar->ShowCanvas(bars.uiDecorationsBar->GetTheUiSelectObjectAllOption());
      }
    }
    co_await Wait::Seconds(1.1f);
    PickFirstFree(bars, index);
    co_await Wait::Seconds(0.4f);
    if (RectTransform* row = Row(*bar)) {
      const RectTransform* window =
          row->transform().parent()->gameObject().GetComponent<RectTransform>();
      // The end position is how far the row sticks out of its window, as a negative x. A row of
      // 1400 in a window of 900 slides to -500; a row of 600 would give +300, and the minimum
      // keeps it at 0.
      const float end = std::min(0.0f, window->rect().width - row->rect().width);
      DOAnchorPosX(*row, end, 1.4f).SetEase(Ease::InOutSine);
    }
    co_await Wait::Seconds(2.0f);
    if (index == 3 && guide != nullptr && guide->_CheckListBar) guide->_CheckListBar->HideCanvas();
    Exit(bars, index);
    co_await Wait::Seconds(0.5f);
    if (RectTransform* row = Row(*bar)) {
      Vec2 p = row->anchoredPosition();
      // The bar comes round again in the next loop, so the row goes back to its start and keeps
      // its height. The 1.4 second slide has ended by now and cannot overwrite this.
      row->SetAnchoredPosition(Vec2(0.0f, p.y));
    }
  }

  static RectTransform* Row(GameObject& bar) {
    Transform* row = bar.transform().Find("Window/Row");
    return row != nullptr ? row->gameObject().GetComponent<RectTransform>() : nullptr;
  }

  template <class B>
  static void PressFirstFree(B* bar, int skip) {
    // Presses the free option that comes after skip other free ones. Locked options do not use up
    // the count, because the test stops before the decrement: with skip 2 and the first option
    // locked, the fourth is pressed if the rest are free. With too few free options nothing is
    // pressed. Invoking the button runs its normal click handling.
    if (bar == nullptr) return;
    for (auto* option : bar->GetTheUiSelectObjectAllOption()) {
      if (option->IsUnlocked() && skip-- == 0) {
        option->button->Invoke();
        return;
      }
    }
  }

  static void PickFirstFree(BarsControl& b, int index) {
    switch (index) {
      case 1:
        PressFirstFree(b.uiSandBar.get(), 1);
        break;
      case 2:
        PressFirstFree(b.uiPopitBar.get(), 2);
        break;
      case 4:
        PressFirstFree(b.uiLighterBar.get(), 0);
        break;
      case 5:
        PressFirstFree(b.uiFireworksBar.get(), 0);
        break;
      case 7:
        PressFirstFree(b.uiColorChoose.get(), 3);
        break;
      default:
        break;  // the bar's own chooser picks
    }
  }

  // Must cover the same numbering as Bars(). The default case stands for index 7, so a ninth bar
  // without its own case would close the colour choice instead.
  static void Exit(BarsControl& b, int index) {
    switch (index) {
      case 0:
        b.uiWaxColorBar->Exit();
        break;
      case 1:
        b.uiSandBar->Exit();
        break;
      case 2:
        b.uiPopitBar->Exit();
        break;
      case 3:
        b.uiDecorationsBar->Exit();
        break;
      case 4:
        b.uiLighterBar->Exit();
        break;
      case 5:
        b.uiFireworksBar->Exit();
        break;
      case 6:
        b.uiStandChooseBar->Exit();
        break;
      default:
        b.uiColorChoose->Exit();
        break;
    }
  }

  void ShowPlayHud(BarsControl& bars, bool shown) {
    playing_ = shown;
    // Higher than any real progress, which ends at 100, so the next FillBars call sees a drop and
    // resets the bars and stars.
    lastProgress_ = 1000.0f;
    for (GameObject* o : {&bars.daysBar->gameObject(), &bars.uiDotsBarControl->gameObject()})
      o->SetActive(shown);
    bars.roundBar->gameObject().SetActive(shown);
    bars.roundBarControlWithStarsSystem->gameObject().SetActive(shown);
    if (!shown) {
      // Hiding closes all the selection bars, but showing does not open them, since ShowBar brings
      // them in one at a time.
      for (GameObject* bar : Bars(bars)) bar->SetActive(false);
      if (GuideScript* guide = GuideScript::Instance()) {
        guide->SetOffTheGuide();
        if (guide->instructions && guide->instructions->TextBox)
          guide->instructions->TextBox->SetActive(false);
      }
    }
  }

  // The level is won: the score card pops in and fills, with confetti.
  Routine ShowResult(StarsUiData score) {
    if (!result) co_return;
    GameObject& card = result->gameObject();
    card.SetActive(true);
    // The exit tween leaves the card at scale 0, so the starting size is set afresh before it
    // grows to 1.
    card.transform().SetLocalScale(Vec3(0.6f));
    DOScale(card.transform(), 1.0f, 0.35f).SetEase(Ease::OutBack);
    result->SetTheStars(score);
    // Confetti depends on the star count worked out by StarsUiData, not on the raw scores. The
    // burst is handed to a delayed Destroy, so repeated rounds do not pile them up.
    if (score.NumberOfStars == 3) {
      GameObject& burst =
          ConfettiBurst().Instantiate(Vec3(0.0f, 1.4f, 0.0f), glm::identity<Quat>());
      Destroy(&burst, kConfettiSeconds);
    }
    co_await Wait::Seconds(3.6f);
    DOScale(card.transform(), 0.0f, 0.25f).SetEase(Ease::InBack);
    // Slightly longer than the 0.25 second shrink, so the card is not switched off before the
    // tween is done.
    co_await Wait::Seconds(0.3f);
    card.SetActive(false);
  }

  Routine Play() {
    co_await Wait::NextFrame();
    BarsControl* bars = BarsControl::Instance();
    GuideScript* guide = GuideScript::Instance();
    // Looked up after one frame has passed. If either is missing the demo ends here, and playing_
    // stays false, so FillBars stays idle too.
    if (bars == nullptr || guide == nullptr) co_return;
    const HudLevel level = DemoLevel();
    bars->daysBar->InitTheDotsBar(level.currentLevel);
    bars->daysBar->SetTheCurrentStep(level.currentLevel);
    bars->SetProgressBar(BarType::DotsProgressBar, 5);
    if (result) result->gameObject().SetActive(false);
    for (;;) {
      ShowPlayHud(*bars, true);
      // Added anew in each round and destroyed after the first bar; without that the director
      // would gather one more tutorial per loop.
      tutorial_ = &gameObject().AddComponent<SecondColorScaleAnimationTutorial>();
      tutorial_->requestedColors = [] {
        return std::vector<ColorBubbleEntry>{{ColorType::Pink, true, [] { return true; }},
                                             {ColorType::Blue, true, [] { return false; }}};
      };
      std::vector<GameObject*> all = Bars(*bars);
      for (std::size_t i = 0; i < all.size(); ++i) {
        UiDotsBarControl* dots = bars->uiDotsBarControl.get();
        // The round has eight bars, whatever the number of dots, so steps past the last dot are
        // skipped. Even bars mark a dot as in progress and odd bars mark it as finished.
        if (dots->index < dots->dotCount()) {
          dots->SetStep(i % 2 == 0 ? UiDotsBarControl::UiDotBarStep::InProgress
                                   : UiDotsBarControl::UiDotBarStep::Finish);
        }
        // Waiting for the nested routine keeps a single bar on screen, as the next one starts only
        // after this one has left.
        co_await StartRoutine(ShowBar(*bars, all[i], static_cast<int>(i)));
        if (i == 0 && tutorial_) {
          tutorial_->Stop();
          Destroy(tutorial_.get());
        }
      }
      ShowPlayHud(*bars, false);
      co_await StartRoutine(ShowResult(StarsUiData(100.0f, 100.0f, 50.0f)));
      co_await StartRoutine(ShowResult(StarsUiData(100.0f, 64.0f, 10.0f)));
      // The start callback is empty because no level is behind the demo; StartLevel is called from
      // here five seconds later instead of waiting for a press.
      guide->buttonInstructions->ShowStartScreen(level, [] {});
      co_await Wait::Seconds(5.0f);
      guide->buttonInstructions->StartLevel();
      co_await Wait::Seconds(0.6f);
      // Works on a copy, so the next round's start screen shows the ordinary level again.
      HudLevel vip = level;
      vip.isVip = true;
      vip.levelTypeName = "HotWaterCandle";
      guide->buttonInstructions->SetInstruction(vip, [] {});
      co_await Wait::Seconds(5.5f);
      guide->buttonInstructions->SetOff();
      co_await Wait::Seconds(0.3f);
    }
  }

  Ref<SecondColorScaleAnimationTutorial> tutorial_;
  bool playing_ = false;
  float lastProgress_ = 1000.0f;
};
CW_REGISTER_COMPONENT(HudDemoDirector);

void BuildBackdrop() {
  RenderSettings::SetSkyGradient(Color(0.99f, 0.86f, 0.88f), Color(0.95f, 0.90f, 0.98f),
                                 Color(0.86f, 0.80f, 0.92f));
  RenderSettings::SetAmbientLight(Color(0.55f, 0.50f, 0.56f));
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition(Vec3(0.0f, 1.6f, -5.4f));
  cameraObject.transform().LookAt(Vec3(0.0f, 0.75f, 0.0f));
  cameraObject.AddComponent<Camera>().fieldOfView = 50.0f;
  GameObject& sun = GameObject::Create("Key Light");
  sun.transform().SetEulerAngles(Vec3(45.0f, 30.0f, 0.0f));
  Light& key = sun.AddComponent<Light>();
  key.type = LightType::Directional;
  key.color = Color(1.0f, 0.95f, 0.9f);
  key.intensity = 1.0f;

  AddMeshObject("Table", meshes::Cylinder(2.2f, 0.3f, 48, true),
                LitMaterial(Color(0.96f, 0.82f, 0.72f), 0.3f), Vec3(0.0f, -0.15f, 0.0f));
  // Pairs of radius and height. The outline starts and ends at radius 0, which closes the candle
  // at the bottom and the top.
  const Vec2 profile[] = {{0.0f, 0.0f},  {0.55f, 0.0f},  {0.58f, 0.12f},
                          {0.50f, 1.3f}, {0.40f, 1.55f}, {0.0f, 1.6f}};
  // The function varies the radius by 5 percent in six lobes, so 0.50 runs between 0.475 and
  // 0.525. On a perfectly round body the turning would not be visible.
  GameObject& candle = AddMeshObject(
      "Candle",
      meshes::Lathe(profile, 48, true,
                    [](float theta, float) { return 1.0f + 0.05f * std::cos(6.0f * theta); }),
      LitMaterial(Color(0.98f, 0.70f, 0.80f), 0.4f), Vec3(0.0f, 0.0f, 0.0f));
  candle.AddComponent<HudDemoTurntable>();
  candle.transform().SetLocalScale(Vec3(0.8f));
  // The wick is placed apart from the candle, so the 0.8 scale does not reach it. The candle's top
  // is at 1.6 x 0.8 = 1.28, and the wick's 1.34 has to be adjusted by hand when either number
  // changes.
  GameObject& wick =
      AddMeshObject("Wick", meshes::Cylinder(0.025f, 0.2f, 8, true),
                    LitMaterial(Color(0.3f, 0.25f, 0.25f), 0.1f), Vec3(0.0f, 1.34f, 0.0f));
  GameObject& flame = GameObject::Create("Flame", &wick.transform());
  flame.transform().SetLocalPosition(Vec3(0.0f, 0.12f, 0.0f));
  AddCandleFlame(flame);
}

void Build() {
  // Set before the HUD is created, so its components find the level from the start; the director's
  // OnDestroy clears it again.
  HudSession::Set(DemoLevel());
  BuildBackdrop();
  GameObject& hud = HudTemplate().Instantiate();
  StarsUI& result = BuildStarsResult(hud.transform(), Vec2(0.0f, 160.0f));
  result.transform().SetSiblingIndex(3);
  // The end screen's headline over the card.
  RectTransform& ribbon = RectTransform::Create("Ribbon", &result.transform());
  ribbon.Place(Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(600.0f, 130.0f), Vec2(0.0f, 52.0f));
  Image& ribbonImage = ribbon.gameObject().AddComponent<Image>();
  ribbonImage.sprite = UiSprites::RoundedRect();
  ribbonImage.type = Image::Type::Sliced;
  // The divisor is the ribbon's height, so the two 130s have to change together.
  ribbonImage.pixelsPerUnitMultiplier = 56.0f / 130.0f;
  ribbonImage.color = Color(1.0f, 0.56f, 0.67f, 1.0f);
  RectTransform& headline = RectTransform::Create("Text", &ribbon.transform());
  headline.StretchToParent();
  Text& text = headline.gameObject().AddComponent<Text>();
  text.text = "AMAZING!";
  text.fontSize = 68;
  text.fontStyle = FontStyle::Bold;
  text.alignment = TextAnchor::MiddleCenter;
  text.color = Color::white();
  headline.gameObject().AddComponent<Outline>().effectColor = Color(0.5f, 0.2f, 0.3f, 0.3f);
  HudDemoDirector& director = GameObject::Create("HudDemo").AddComponent<HudDemoDirector>();
  director.hud = &hud;
  // Setting this after AddComponent is early enough, because Play waits a frame before it reads
  // the card.
  director.result = &result;
}

}  // namespace

void RegisterHudScene() {
  SceneManager::RegisterScene(kHudScene, Build);
}

}  // namespace cw::content
