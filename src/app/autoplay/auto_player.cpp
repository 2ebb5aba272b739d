/*
 * Plays the game by itself through injected pointer input and prints one JSON line per level, then
 * a summary. The hooks are meant to surround each game frame: BeforeFrame picks at most one
 * pointer action and injects it, and AfterFrame counts the frame, takes screenshots and looks at
 * what the game did. The session holds the level in play, while a won level's report stays pending
 * until the next level appears, when its coins are settled. Once the run is done, by success or
 * failure, both hooks do nothing.
 */
#include "app/autoplay/auto_player.h"

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "bonus/bonus_autoplay.h"
#include "bonus/rv_end_level_screen.h"
#include "bonus/rv_games_creator.h"
#include "bonus/rv_pop_up.h"
#include "levelflow/crossfade_scenes.h"
#include "levelflow/game_manager.h"
#include "levelflow/session_hud.h"
#include "meta/endscreens/ui_end_level_per_type.h"
#include "meta/store/store_ui.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/io/settings.h"
#include "platform/ui/ui.h"
#include "services/progress/player_progress.h"
#include "services/publisher/ad_overlay.h"

namespace cw::app {
namespace {

// The end-screen buttons the player presses, in order of preference: it takes
// what is offered and declines the rewarded offers.
constexpr const char* kEndScreenButtons[] = {"Continue Button", "No Thanks Button"};

// Returns the first interactable button with exactly this name, or null, which callers take as a
// cue to try another button or wait a frame.
Button* FindButton(Transform& root, std::string_view name) {
  for (Button* b : root.gameObject().GetComponentsInChildren<Button>(false)) {
    if (b->gameObject().name() == name && b->IsInteractable()) return b;
  }
  return nullptr;
}

int Money() {
  return PlayerProgress::Money();
}

// The way back from the store or the photo wall when it is shown.
Button* BackHomeButtonOnScreen(GameManager* gm) {
  StoreUI* store = gm->storeUI.get();
  if (store == nullptr) return nullptr;
  // The two buttons are tried in this order, and one that is inactive in the hierarchy or not
  // interactable is passed over.
  for (const Ref<Button>* back : {&store->storeHomeButton, &store->homeButton}) {
    Button* b = back->get();
    if (b != nullptr && b->gameObject().activeInHierarchy() && b->IsInteractable()) return b;
  }
  return nullptr;
}

}  // namespace

// Null covers three cases alike: no HUD, no start button, or one that cannot be pressed yet.
Button* StartButtonOnScreen() {
  SessionHudPort* hud = SessionHudPort::Find();
  Button* start = hud != nullptr ? hud->StartButton() : nullptr;
  return start != nullptr && start->IsInteractable() ? start : nullptr;
}

// What is remembered about the level in play; it is replaced whole when a new GameManager appears.
struct AutoPlayer::Session {
  Ref<GameManager> gm;
  std::uint64_t startFrame = 0;
  double startSeconds = 0.0;
  // Baseline for the coins: 100 here and 150 when the report is closed gives 50.
  int moneyAtStart = 0;
  // Time under an advertisement: an ad that hangs is the ad service's to end
  // (its watchdog), not a level that cannot be played.
  double adSeconds = 0.0;
  std::unique_ptr<LevelPlayer> player;
  // Set at the first sight of the win, so that one level makes one report and the time budget
  // stops applying.
  bool won = false;
};

// Seconds are rounded to milliseconds, so 12.34567 is written as 12.346. The bonus and dream keys
// appear only when they have a value.
std::string LevelReport::ToJson() const {
  nlohmann::json j = {{"level", number},
                      {"type", type},
                      {"vip", vip},
                      {"stars", stars},
                      {"coins", coins},
                      {"frames", frames},
                      {"seconds", std::round(seconds * 1000.0) / 1000.0},
                      {"finished", finished}};
  if (!bonus.empty()) j["bonus"] = bonus;
  if (!dream.empty()) j["dream"] = dream;
  return j.dump();
}

AutoPlayer::AutoPlayer(AutoPlayOptions options) : options_(std::move(options)) {
  // The bonus games are played by their own automatic players, through the pointer too.
  BonusAutoplay::enabled = true;
  // Default sink for the report lines. Flushing after each one lets a reader on a pipe follow the
  // run as it happens.
  out = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  if (!options_.screenshotDir.empty()) {
    // With the error code overload, a folder that cannot be created does not throw out of the
    // constructor.
    std::error_code ec;
    std::filesystem::create_directories(options_.screenshotDir, ec);
  }
}

AutoPlayer::~AutoPlayer() {
  // The flag is static, so this turns the bonus players off for the whole process.
  BonusAutoplay::enabled = false;
}

void AutoPlayer::Emit(const std::string& line) {
  if (out) out(line);
}

// Ends the run with an error line followed by the summary. Only the first failure counts, and the
// exit code is set before the summary is built because its "ok" field is read from it.
void AutoPlayer::Fail(const std::string& why) {
  if (done_) return;
  Emit(nlohmann::json{{"error", why}}.dump());
  exitCode_ = 1;
  done_ = true;
  Emit(SummaryJson());
}

// "frames" adds up the reported levels only, while "totalFrames" also includes the frames spent
// between them.
std::string AutoPlayer::SummaryJson() const {
  std::uint64_t frames = 0;
  double seconds = 0.0;
  int finished = 0;
  for (const LevelReport& r : reports_) {
    frames += r.frames;
    seconds += r.seconds;
    finished += r.finished ? 1 : 0;
  }
  return nlohmann::json{{"summary",
                         {{"levels", reports_.size()},
                          {"finished", finished},
                          {"frames", frames},
                          {"seconds", std::round(seconds * 1000.0) / 1000.0},
                          {"totalFrames", frame_},
                          {"ok", exitCode_ == 0}}}}
      .dump();
}

// Closes the report of a won level. It reads the starting money from the session, so it must run
// before the session is replaced.
void AutoPlayer::FinishReport(int moneyNow) {
  if (!pending_) return;
  pending_->coins = moneyNow - session_->moneyAtStart;
  reports_.push_back(*pending_);
  Emit(pending_->ToJson());
  pending_.reset();
}

void AutoPlayer::ObserveSession() {
  GameManager* gm = GameManager::instance.get();
  // A level counts as new when its manager has level data and is not the one the session refers
  // to, or when that reference is empty.
  const bool fresh = gm != nullptr && gm->currentLevelData &&
                     (!session_ || !session_->gm || session_->gm.get() != gm);
  if (fresh) {
    if (pending_) FinishReport(Money());
    // Checked only when another level appears, since the last report is not complete before then:
    // with a limit of 3, the run ends as the fourth level comes up.
    if (reports_.size() >= options_.levels) {
      done_ = true;
      Emit(SummaryJson());
      return;
    }
    if (!gm->currentLevelData->playable) {
      Fail("level " + std::to_string(gm->CurrentLevel + 1) +
           " cannot be played: " + gm->currentLevelData->problem);
      return;
    }
    auto session = std::make_unique<Session>();
    session->gm = Ref<GameManager>(gm);
    session->startFrame = frame_;
    session->startSeconds = Time::timeAsDouble();
    session->moneyAtStart = Money();
    session->player = LevelPlayers::Make(gm->currentLevelData->levelType);
    session_ = std::move(session);
    // Screenshot steps are numbered afresh for each level.
    stepIndex_ = 0;
    // Failing here also keeps Decide from calling a null player, since a finished run takes no
    // more actions.
    if (!session_->player) {
      Fail("no automatic player for level type " + LevelTypeName(gm->currentLevelData->levelType));
      return;
    }
  }
  if (!session_) {
    if (Time::timeAsDouble() > options_.bootBudgetSeconds) {
      Fail("the first level did not start within " +
           std::to_string(static_cast<int>(options_.bootBudgetSeconds)) + " s");
    }
    return;
  }
  GameManager* current = session_->gm.get();
  // The win is looked for after the check for a new level, so the session always belongs to the
  // level being reported.
  if (current != nullptr && !session_->won && current->hasWon()) {
    session_->won = true;
    LevelReport report;
    report.number = current->CurrentLevel + 1;
    report.type = LevelTypeName(current->currentLevelData->levelType);
    report.vip = current->currentLevelData->IsVipLevel();
    report.frames = frame_ - session_->startFrame;
    report.seconds = Time::timeAsDouble() - session_->startSeconds;
    report.finished = true;
    if (Scene* scene = SceneManager::GetActiveScene();
        scene != nullptr && scene->name().starts_with("Dream")) {
      report.dream = scene->name();
    }
    // Held back rather than emitted, because stars, bonus and coins become known only after the
    // win.
    pending_ = report;
  }
  // The stars are read again each frame while the report is pending, as the end screen may come up
  // later than the win.
  if (pending_) {
    for (UIEndLevelPerType* screen : FindObjectsOfType<UIEndLevelPerType>()) {
      // The bonus game's reward screen has no stars of the level.
      if (dynamic_cast<RVEndLevelScreen*>(screen) == nullptr)
        pending_->stars = screen->shown.NumberOfStars;
    }
  }
  if (VornAdOverlay::IsOpen()) session_->adSeconds += Time::unscaledDeltaTime();
  // Time under ads is taken off: with a budget of 120 s, 130 s elapsed and 15 s of ads count as
  // 115 s, and the level goes on.
  if (!session_->won && Time::timeAsDouble() - session_->startSeconds - session_->adSeconds >
                            options_.levelBudgetSeconds) {
    LevelReport report;
    if (current != nullptr) {
      report.number = current->CurrentLevel + 1;
      report.type = LevelTypeName(current->currentLevelData->levelType);
      report.vip = current->currentLevelData->IsVipLevel();
    }
    report.frames = frame_ - session_->startFrame;
    report.seconds = Time::timeAsDouble() - session_->startSeconds;
    // A level that ran out of time skips the pending stage, so its line comes out before the error
    // and the summary.
    reports_.push_back(report);
    Emit(report.ToJson());
    Fail("level " + std::to_string(report.number) + " did not finish within " +
         std::to_string(static_cast<int>(options_.levelBudgetSeconds)) + " s");
  }
}

std::optional<PointerAction> AutoPlayer::TapButton(Button& button) {
  auto* rect = button.gameObject().GetComponent<RectTransform>();
  if (rect == nullptr) return std::nullopt;
  return PointerAction{PointerAction::Kind::Tap, rect->screenRect().center()};
}

// The caller must have checked that GameWinUI exists. An empty result does not block the end
// screen: Decide goes on to look for its buttons.
std::optional<PointerAction> AutoPlayer::AnswerBonusOffer(GameManager* gm) {
  RVPopUp* offer = gm->GameWinUI->GetComponentInChildren<RVPopUp>(false);
  if (offer == nullptr || !offer->showing || offer->answered()) return std::nullopt;
  // Two offers of three are taken, so both answers are played over a run.
  const bool accept = RVGamesCreator::GetRvID() % 3 != 2;
  if (pending_)
    pending_->bonus = accept ? std::string(RVGameTypeName(offer->selectedRvType())) : "declined";
  const char* name = accept ? "RV Yes Button" : "RV No Button";
  if (Button* b = FindButton(offer->transform(), name)) return TapButton(*b);
  return std::nullopt;
}

// Works from the topmost layer down: ad, privacy notice, scene switch, end screen, start screen,
// then the level itself. A layer that is up but offers nothing to press yields no action, so
// nothing beneath it is tapped by mistake.
std::optional<PointerAction> AutoPlayer::Decide() {
  // With a cool-down of 20, a tap on frame 100 allows the next decision on frame 120. This holds
  // back the level's player as well.
  if (frame_ - lastTap_ < static_cast<std::uint64_t>(options_.tapCooldownFrames)) {
    return std::nullopt;
  }
  if (VornAdOverlay* ad = VornAdOverlay::Current()) {
    if (ad->closeShown() && ad->closeButton() != nullptr) return TapButton(*ad->closeButton());
    return std::nullopt;
  }
  if (GameObject* privacy = FindGameObject("Vorn Privacy")) {
    if (Button* accept = FindButton(privacy->transform(), "Accept")) return TapButton(*accept);
    return std::nullopt;
  }
  if (CrossfadeScenes::IsSwitching() || !session_) return std::nullopt;
  GameManager* gm = session_->gm.get();
  if (gm == nullptr || gm->isReloading()) return std::nullopt;
  if (gm->GameWinUI && gm->GameWinUI->activeInHierarchy()) {
    if (auto offer = AnswerBonusOffer(gm)) return offer;
    for (const char* name : kEndScreenButtons) {
      if (Button* b = FindButton(gm->GameWinUI->transform(), name)) return TapButton(*b);
    }
    return std::nullopt;
  }
  // The level is won but its end screen is not up yet, so wait.
  if (gm->hasWon()) return std::nullopt;
  if (!gm->levelStarted()) {
    if (Button* start = StartButtonOnScreen()) return TapButton(*start);
    // The store or the photo wall is open (the store opens by itself once): go back home.
    if (Button* back = BackHomeButtonOnScreen(gm)) return TapButton(*back);
    return std::nullopt;
  }
  PlayView view;
  // Counted from the start of the session, not of the run.
  view.frame = frame_ - session_->startFrame;
  view.screenSize = Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  view.level = gm->currentLevelData.get();
  view.levelObject = gm->levelObject();
  return session_->player->Next(view);
}

// A tap is completed by BeforeFrame on the next frame. After a Down the pointer stays pressed
// until the level's player sends an Up.
void AutoPlayer::Apply(const PointerAction& action) {
  switch (action.kind) {
    case PointerAction::Kind::Tap:
      InputInjector::PointerMove(action.position);
      InputInjector::PointerDown(0, action.position);
      release_ = action.position;
      break;
    case PointerAction::Kind::Down:
      InputInjector::PointerMove(action.position);
      InputInjector::PointerDown(0, action.position);
      break;
    case PointerAction::Kind::Move:
      InputInjector::PointerMove(action.position);
      break;
    case PointerAction::Kind::Up:
      InputInjector::PointerUp(0, action.position);
      break;
  }
}

void AutoPlayer::BeforeFrame() {
  if (done_) return;
  // The release takes a frame of its own, so the game sees press and release on separate frames,
  // and no new action is chosen in between.
  if (release_) {
    InputInjector::PointerUp(0, *release_);
    release_.reset();
    return;
  }
  if (auto action = Decide()) {
    Apply(*action);
    // The cool-down between taps lets screens settle; a drag goes on frame by frame.
    if (action->kind == PointerAction::Kind::Tap) lastTap_ = frame_;
    // Moves are left out, so a drag is photographed at its press and release and not at every
    // frame.
    stepTaken_ = action->kind != PointerAction::Kind::Move;
  }
}

void AutoPlayer::Screenshot() {
  if (options_.screenshotDir.empty() || !options_.capture) return;
  char name[64];
  // With two reports stored, the fourth step gives level003_step004.png. A won level is not stored
  // until the next one appears, so its end screen still goes under its own number.
  std::snprintf(name, sizeof name, "level%03zu_step%03d.png", reports_.size() + 1, ++stepIndex_);
  options_.capture((std::filesystem::path(options_.screenshotDir) / name).string());
}

void AutoPlayer::AfterFrame() {
  if (done_) return;
  // Counted before ObserveSession, so a session that starts now sees the coming frame as its frame
  // 0.
  ++frame_;
  // A bonus game is played by its own player: a shot every two seconds of it.
  const bool inBonusGame = !RVGamesCreator::IsNull() && RVGamesCreator::Instance().CurrentRVGame;
  if (stepTaken_ || (inBonusGame && frame_ % 60 == 0)) {
    Screenshot();
    stepTaken_ = false;
  }
  // Comes after the screenshot, which must be named before a new level changes the report count
  // and resets the step number.
  ObserveSession();
}

}  // namespace cw::app
