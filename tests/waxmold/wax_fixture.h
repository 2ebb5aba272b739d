/*
 * Tests build on WaxTest, whose constructor puts the HUD and session doubles on one object and
 * keeps pointers to both. A test sets the session's fields, drives the level, then reads what the
 * HUD stored. Callbacks handed to several of the HUD's bars are kept, so a test can invoke them
 * where a player would tap. Ads and the sand offer instead answer inside the call itself, so a
 * level flow runs past them without waiting.
 */
#pragma once
// Shared pieces of the wax-mold tests: a world with silent audio, a HUD that records what the
// level asked of it, a session with settable answers, and a small cavity.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/content.h"
#include "platform/audio/audio.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/fx/paint.h"
#include "platform/headless/null_audio.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "services/audio/audio_manager.h"
#include "support/world_fixture.h"
#include "waxmold/dreams/candle_dream_scene_changer.h"
#include "waxmold/mesh_deformer_to_object.h"
#include "waxmold/wax_level_seams.h"

namespace cw::test {

// Only some calls leave a trace: part of them go into `calls` by name, others set a field, and the
// empty overrides drop theirs. Check that a method records something before asserting that it was
// not called.
class RecordingHud : public Component, public WaxLevelHud {
  CW_COMPONENT(RecordingHud)
 public:
  RecordingHud() = default;
  RecordingHud(const RecordingHud&) = delete;
  std::vector<std::string> calls;
  std::vector<int> ticked;
  std::vector<DecorationType> checklist;
  // Shared by the first and second colour bars, so whichever was shown last owns it. Like the
  // other stored callbacks it is empty until its bar is shown, and calling an empty std::function
  // throws.
  std::function<void(const WaxColor&)> pickColor;
  std::function<void()> finishColor;
  std::function<void(int)> pickStand, pickLighter;
  std::function<void()> standOk;
  std::function<void(PopitType)> pickPopit;
  std::function<void()> complete;
  std::vector<std::pair<WaxGuide, Vec2>> guides;
  // Starts below zero so that a test can tell "never set" from a reported 0.
  float progress = -1.0f;
  std::optional<PourAim> pourAim;
  bool finishShown = false;
  int steps = 0;

  void InitDots(int) override { calls.push_back("InitDots"); }
  // Counts finished steps only; SetStep(false) leaves the total as it was.
  void SetStep(bool finish) override { steps += finish ? 1 : 0; }
  void ShowProgress(bool show) override { calls.push_back(show ? "ShowProgress" : "HideProgress"); }
  void SetProgress(float value) override { progress = value; }
  void ShowColorBar(const std::vector<WaxColor>&, std::function<void(const WaxColor&)> onPick,
                    std::function<void()> onFinish) override {
    calls.push_back("ShowColorBar");
    pickColor = std::move(onPick);
    finishColor = std::move(onFinish);
  }
  // Latches: once a value above 90 has come in, later low values do not clear it. Reports of 90,
  // 90.5 and 40 give false, true and true.
  void SetFinishButtonFor(float p) override { finishShown = finishShown || p > 90.0f; }
  void HideColorBar() override { calls.push_back("HideColorBar"); }
  void ShowRequest(const std::vector<WaxColor>&, bool) override {}
  void TickRequest(int colorType) override { ticked.push_back(colorType); }
  void HideRequest() override {}
  void ShowMoldBar(const std::vector<MoldType>&, std::function<void(MoldType)>) override {}
  void HideMoldBar() override {}
  // Runs the second callback before returning and drops the first, so the caller must have its
  // state ready before it makes the offer.
  void ShowSandOffer(const WaxBarOption&, std::function<void()>, std::function<void()> d) override {
    if (d) d();
  }
  void HideSandOffer() override {}
  void ShowDecorationBar(const std::vector<DecorationType>&, std::function<void(DecorationType)>,
                         std::function<void()>) override {}
  void HideDecorationBar() override {}
  void ShowCheckList(const std::vector<DecorationType>&) override {}
  void CheckListUsed(DecorationType kind) override { checklist.push_back(kind); }
  void ShowStandBar(const std::vector<WaxBarOption>&, std::function<void(int)> onPick,
                    std::function<void()> onOk) override {
    pickStand = std::move(onPick);
    standOk = std::move(onOk);
  }
  void SetStandOkVisible(bool v) override { calls.push_back(v ? "StandOkOn" : "StandOkOff"); }
  void HideStandBar() override {}
  void ShowLighterBar(const std::vector<WaxBarOption>&, std::function<void(int)> onPick) override {
    calls.push_back("ShowLighterBar");
    pickLighter = std::move(onPick);
  }
  void HideLighterBar() override {}
  // Guides pile up in the order shown, and HideGuide does not remove them, so the last entry may
  // be a guide already hidden.
  void ShowGuide(WaxGuide guide, Vec2 at) override { guides.push_back({guide, at}); }
  // Holds the latest aim only; passing nullopt clears it.
  void ShowPourAim(const std::optional<PourAim>& aim) override { pourAim = aim; }
  void HideGuide() override { calls.push_back("HideGuide"); }
  void ShowSecondColorBar(const std::vector<WaxColor>&,
                          std::function<void(const WaxColor&)> onPick) override {
    calls.push_back("ShowSecondColorBar");
    pickColor = std::move(onPick);
  }
  void HideSecondColorBar() override { calls.push_back("HideSecondColorBar"); }
  void ShowPopitBar(const std::vector<PopitType>&, std::function<void(PopitType)> onPick) override {
    calls.push_back("ShowPopitBar");
    pickPopit = std::move(onPick);
  }
  void HidePopitBar() override { calls.push_back("HidePopitBar"); }
  void ShowCompleteButton(std::function<void()> onClick) override {
    calls.push_back("ShowCompleteButton");
    complete = std::move(onClick);
  }
  void HideCompleteButton() override { calls.push_back("HideCompleteButton"); }
  // Matches the whole recorded name, so ShowProgress(false) counts under "HideProgress". A name
  // that is never recorded gives 0.
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
  void ShowSticker() override {}
  std::optional<Vec2> ScreenPoint(WaxHudTarget, int) const override { return std::nullopt; }
};

// Answers are read from the fields at each call, so a test may change them while the level runs.
class TestSession : public Component, public WaxLevelSession {
  CW_COMPONENT(TestSession)
 public:
  TestSession() = default;
  TestSession(const TestSession&) = delete;
  int level = 1;
  MoldType mold = MoldType::Dumbbell;
  int templateIndex = -1;
  std::vector<WaxColor> requested;
  std::map<std::string, bool> switches;
  std::vector<std::string> placements;
  int wins = 0;
  WaxScore score;

  int CurrentLevel() const override { return level; }
  bool vip = false;
  bool IsRvLevel() const override { return vip; }
  MoldType LevelMold() const override { return mold; }
  int LevelTemplateIndex() const override { return templateIndex; }
  std::vector<WaxColor> RequestedColors() const override { return requested; }
  // The catalogue is the requested list itself, so it holds no colour outside the request and is
  // empty when `requested` is.
  std::vector<WaxColor> ColorCatalogue() const override { return requested; }
  // A stored false wins over a true fallback; the fallback serves only keys absent from the map.
  bool RemoteSwitch(std::string_view key, bool fallback) const override {
    auto it = switches.find(std::string(key));
    return it == switches.end() ? fallback : it->second;
  }
  // The placement is logged before the continuation runs, so code inside it already sees the
  // entry.
  void Interstitial(const std::string& p, std::function<void()> then) override {
    placements.push_back(p);
    if (then) then();
  }
  // Grants the reward at once and, unlike Interstitial, logs nothing.
  void RewardedAd(const std::string&, int, std::function<void()> ok) override {
    if (ok) ok();
  }
  void DesignEvent(const std::string&, const std::string&) override {}
  void TakePicture(const std::string&, Vec3, Quat, float) override {}
  // `wins` exposes a repeated win, while `score` keeps only the last one.
  void Win(const WaxScore& s, int) override {
    ++wins;
    score = s;
  }
};

// Counts a cavity's events.
class CavityListener : public Component {
  CW_COMPONENT(CavityListener)
 public:
  std::vector<float> reports;
  int ends = 0;
  int stops = 0;
  // On() does not connect this handler, so `stops` stays 0 unless the test subscribes it itself.
  void OnStop() { ++stops; }
  void OnReport(float v, MeshDeformerToObject*) { reports.push_back(v); }
  void OnEnd(MeshDeformerToObject*) { ++ends; }
  // Each call makes a new listener with its own counts. Call it before driving the cavity, since
  // earlier events are not replayed.
  static CavityListener& On(MeshDeformerToObject& cavity) {
    auto& l = GameObject::Create("Listener").AddComponent<CavityListener>();
    cavity.onBarDataUpdate.Add(&l, &CavityListener::OnReport);
    cavity.onFinishEvent.Add(&l, &CavityListener::OnEnd);
    return l;
  }
};

class WaxTest : public WorldTest {
 protected:
  WaxTest() {
    // A dream test may end with the change flag up; no level of these tests is on its way.
    CandleDreamSceneChanger::ChangingToDreamScene = false;
    NullAudioBackend::Install();
    // Reset here and again in the destructor, so injected input does not cross from one test to
    // the next.
    InputInjector::Reset();
    // A fixed size gives screen coordinates the same meaning in every test.
    Screen::SetSize(540, 960);
    GameObject& seams = GameObject::Create("Seams");
    hud = &seams.AddComponent<RecordingHud>();
    session = &seams.AddComponent<TestSession>();
  }
  // Runs before the WorldTest destructor. The audio manager goes first, while the null backend is
  // still installed, and only then is the backend cleared.
  ~WaxTest() override {
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
    InputInjector::Reset();
  }
  // A standing cylinder (base at y = 0, 1.5 tall, radius 0.5) as a cavity at `position`.
  MeshDeformerToObject& Cavity(Vec3 position = Vec3(0.0f), std::shared_ptr<Mesh> mesh = nullptr) {
    // A mesh passed in is used as it is; only the default one is lifted.
    if (!mesh) {
      mesh = meshes::Cylinder(0.5f, 1.5f, 12, true);
      std::vector<Vec3> v = mesh->GetVertices();
      // The builder's cylinder is centred on the origin, so adding half the height moves y from
      // -0.75..0.75 to 0..1.5.
      for (Vec3& p : v) p.y += 0.75f;
      // `v` is a copy, so the lift reaches the mesh only through this call.
      mesh->SetVertices(v);
    }
    GameObject& go = GameObject::Create("Cavity");
    go.transform().SetPosition(position);
    go.AddComponent<MeshFilter>().SetSharedMesh(mesh);
    go.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Create("Standard"));
    go.AddComponent<MeshCollider>();
    go.AddComponent<PaintableSurface>();
    // Added last, when the mesh, renderer, collider and paint surface are already on the object.
    auto& d = go.AddComponent<MeshDeformerToObject>();
    d.radius = 2.0f;
    d.strength = 3.0f;
    d.distanceBetweenPoints = 0.3f;
    return d;
  }
  RecordingHud* hud = nullptr;
  TestSession* session = nullptr;
};

}  // namespace cw::test
