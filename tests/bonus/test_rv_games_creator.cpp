/*
 * Checks how a bonus game is offered, started and left: which level entry is chosen, what yes and
 * no do in the pop-up, how a scene's manager is found, and how the reward is paid. Offers reach
 * the creator through the containers in GameAssets. Many tests repeat a call on purpose, because
 * an answer, a reward and the way back must each count once. Publisher settings are shared between
 * tests, so those that change them load them again at the end. The closing tests cover the reward
 * screen, the preview animation and the guide line.
 */
#include <gtest/gtest.h>

#include "bonus/dotted_line_animator.h"
#include "bonus/gif_player.h"
#include "bonus/melting/melting_game_manager.h"
#include "bonus/rv_end_level_screen.h"
#include "bonus/rv_games_creator.h"
#include "bonus/rv_pop_up.h"
#include "bonus_fixture.h"
#include "levelflow/game_assets.h"
#include "meta/store/coins_helper.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "services/publisher/ad_overlay.h"
#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"

namespace cw::test {
namespace {

class CreatorTest : public BonusTest {
 protected:
  CreatorTest() {
    VornCore::ResetAll();
    // Current is edited in place and outlives the test, which is why the destructor loads the
    // settings afresh. A test that needs a video on screen switches the mode itself.
    vorn::PublisherSettings::Current().adsMode = vorn::AdsMode::Instant;
    GameObject& assetsObject = GameObject::Create("Game Assets");
    assets_ = &assetsObject.AddComponent<GameAssets>();
    GameObject& holder = GameObject::Create("Creator");
    creator_ = &holder.AddComponent<RVGamesCreator>();
    GameObject& pop = GameObject::Create("Pop Up");
    popUp_ = &pop.AddComponent<RVPopUp>();
    creator_->rvPopUp = Ref<RVPopUp>(popUp_);
  }
  ~CreatorTest() override {
    vorn::PublisherSettings::Current() = vorn::PublisherSettings::Load();
    VornCore::ResetAll();
  }
  void Offers(std::vector<RVLevelData> offers) {
    LevelDataContainer c;
    c.rvMiniGameLevelData = std::move(offers);
    // Both containers hold the same offers, so the result does not depend on which of them the
    // creator reads.
    assets_->LevelDataContainers = {c, c};
  }
  GameAssets* assets_ = nullptr;
  RVGamesCreator* creator_ = nullptr;
  RVPopUp* popUp_ = nullptr;
};

constexpr int kMelting = static_cast<int>(RVGameType::Melting);
constexpr int kSmoothing = static_cast<int>(RVGameType::Smoothing);

TEST_F(CreatorTest, TheFirstPlayableEntryOfTheLevelIsOfferedAndOthersArePassedOver) {
  // Each entry is a level and a game type. For level 3 the types 0, 7 and -1 are passed over, then
  // Smoothing wins because it stands before Melting.
  Offers({{3, 0}, {3, 7}, {3, -1}, {3, kSmoothing}, {3, kMelting}, {5, kMelting}});
  ASSERT_TRUE(creator_->HasRV(3));
  EXPECT_EQ(creator_->GetRVLevelData(3)->rvGameType, kSmoothing);
  EXPECT_FALSE(creator_->HasRV(4));
  EXPECT_TRUE(creator_->HasRV(5));
  // Out of range and None are never offered.
  Offers({{3, 0}, {3, 7}});
  EXPECT_FALSE(creator_->HasRV(3));
  // Every game of the enumeration has its scene in this build.
  for (int type = 1; type <= 4; ++type) {
    Offers({{3, type}});
    EXPECT_TRUE(creator_->HasRV(3)) << type;
  }
}

TEST_F(CreatorTest, AManagerClassForNoGameIsAnEmptyNameNotAnException) {
  EXPECT_EQ(RVGamesCreator::GetRVGameType(RVGameType::Melting), "MeltingGameManager");
  EXPECT_EQ(RVGamesCreator::GetRVGameType(RVGameType::Smoothing), "RV_SmoothingGameManager");
  EXPECT_EQ(RVGamesCreator::GetRVGameType(RVGameType::CarvingSwipe), "RV_CarvingGameManager");
  EXPECT_EQ(RVGamesCreator::GetRVGameType(RVGameType::Blowing), "BlowingGameManager");
  EXPECT_TRUE(RVGamesCreator::GetRVGameType(RVGameType::None).empty());
  // 12 belongs to no game, so the lookup must fall through to an empty name and log the number.
  EXPECT_TRUE(RVGamesCreator::GetRVGameType(static_cast<RVGameType>(12)).empty());
  EXPECT_TRUE(Logged(LogLevel::Error, "no bonus game for type 12"));
  // Starting None must leave the creator where it is, not waiting for a scene that has no game.
  creator_->StartRVGameFromAnotherScene(RVGameType::None);
  EXPECT_FALSE(creator_->isRVOnAnotherScene());
}

TEST_F(CreatorTest, EachAnswerCountsOnceAndDecliningLeadsOn) {
  Offers({{0, kMelting}});
  // The pop-up is prepared for the level before the end action is connected and the screen is
  // shown.
  creator_->InitEndRVPopUp(0);
  int declined = 0;
  creator_->ConnectEndAction([&declined] { ++declined; });
  creator_->ShowEndScreen();
  Frames(1);
  EXPECT_EQ(popUp_->AdLocation(), "RVlevel Melting");
  // The first answer is the one that counts. The second no must not lead on again, and the late
  // yes must not start a game.
  popUp_->OnClickNo();
  popUp_->OnClickNo();
  popUp_->OnClickYes();
  EXPECT_EQ(declined, 1);
  // Three clicks leave the id at 1, so just one of them was taken as an answer.
  EXPECT_EQ(RVGamesCreator::GetRvID(), 1);
  EXPECT_FALSE(creator_->isRVOnAnotherScene());
}

TEST_F(CreatorTest, YesPressedAgainWhileTheVideoPlaysAsksForOneVideoAndCountsOnce) {
  vorn::PublisherSettings::Current().adsMode = vorn::AdsMode::Simulated;
  vorn::PublisherSettings::Current().rewardedSeconds = 1.0f;
  Offers({{0, kMelting}});
  creator_->InitEndRVPopUp(0);
  int rewarded = 0;
  // Cleared after InitEndRVPopUp, so handlers connected by then are gone and the counter is the
  // only one left. The reward is counted here without starting the game.
  popUp_->OnAdRewarded.Clear();
  popUp_->OnAdRewarded.Add(nullptr, [&rewarded] { ++rewarded; });
  popUp_->Show();
  Frames(1);
  popUp_->OnClickYes();
  popUp_->OnClickYes();
  // The video lasts a second and the loop allows ten. It stops at the first reward, and a second
  // one has to show up in the frames after it.
  for (int f = 0; f < 300 && rewarded == 0; ++f) {
    if (VornAdOverlay* ad = VornAdOverlay::Current()) {
      // The overlay waits to be closed, so the test presses its close button as soon as that is
      // shown. Until then the button may be missing, hence the null check.
      if (ad->closeShown() && ad->closeButton() != nullptr) ad->closeButton()->onClick.Invoke();
    }
    Frames(1);
  }
  Frames(30);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(RVGamesCreator::GetRvID(), 1);
  // A yes after the reward must neither play another video nor count again.
  popUp_->OnClickYes();
  Frames(30);
  EXPECT_EQ(rewarded, 1);
}

TEST_F(CreatorTest, ASceneWithoutTheGamesManagerGoesBackInsteadOfMakingABareOne) {
  creator_->SetRVGame("MeltingGameManager");
  EXPECT_TRUE(Logged(LogLevel::Error, "the scene has no MeltingGameManager"));
  // The missing manager must not be added to the scene, as it would have neither a candle nor a
  // torch to work with.
  EXPECT_EQ(FindObjectOfType<MeltingGameManager>(true), nullptr);
  EXPECT_TRUE(creator_->returning());
}

TEST_F(CreatorTest, WithoutARewardScreenTheRewardIsCreditedOnceAndTheGameReturns) {
  GameObject& game = GameObject::Create("Bare Game");
  // The manager stands alone, without candle, torch or reward screen. SetRVGame must still find it
  // by its class name and use it.
  auto& manager = game.AddComponent<MeltingGameManager>();
  creator_->SetRVGame("MeltingGameManager");
  EXPECT_EQ(creator_->CurrentRVGame.get(), &manager);
  EXPECT_TRUE(Logged(LogLevel::Error, "rvEndLevelScreen"));
  EXPECT_TRUE(Logged(LogLevel::Error, "lacks the candle or the torch"));
  // The end is reported three times by two routes, through the creator and through the manager,
  // yet the money grows by one reward.
  creator_->EndGameplay();
  creator_->EndGameplay();
  manager.EndRVGame();
  EXPECT_EQ(CoinsHelper::GetMoney(), RVGamesCreator::kRewardWithoutScreen);
  EXPECT_TRUE(creator_->returning());
}

TEST_F(CreatorTest, TheWayBackIsTakenOnceHoweverOftenItIsAsked) {
  int ended = 0;
  // The counter listens to the event that both ways back raise.
  creator_->RVGameDeclinedOrEnded.Add(nullptr, [&ended](const std::string&) { ++ended; });
  creator_->ReloadRegularGame();
  // Losing and reloading share one way back, so whichever comes first blocks the other.
  creator_->MakeGameEndLose();
  creator_->ReloadRegularGame();
  EXPECT_EQ(ended, 1);
}

TEST_F(BonusTest, ABonusSceneOpenedOnItsOwnStartsItsGameAtOnce) {
  SceneManager::LoadScene("Melting");
  Frames(2);
  auto* manager = FindObjectOfType<MeltingGameManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->started());
  EXPECT_NE(manager->rewardScreen(), nullptr);
  // No creator made this game, so the reference stays empty; that is the case in which the manager
  // starts by itself.
  EXPECT_FALSE(manager->RVGamesCreator);
}

TEST_F(BonusTest, TheRewardScreenPaysOneHundredOrThreeHundredOnce) {
  vorn::PublisherSettings::Current().adsMode = vorn::AdsMode::Instant;
  for (const bool triple : {false, true}) {
    // Starting from 20 shows that the reward is added to the balance and does not replace it: 120
    // for the plain reward, 320 for the tripled one.
    PlayerPrefs::SetInt("Money", 20);
    GameObject& go = GameObject::Create("Reward");
    auto& screen = go.AddComponent<RVEndLevelScreen>();
    int left = 0;
    screen.AddOnClickEvent([&left] { ++left; });
    Frames(2);
    EXPECT_EQ(screen.NumberOfCoinsToAdd, 100);
    EXPECT_EQ(screen.rewardedAdLocation, "Click3XButtonEndLevelScreen RVMinigame");
    // Init must leave the ad location as it was; a suffix added a second time would change the
    // string.
    screen.Init(100);
    EXPECT_EQ(screen.rewardedAdLocation, "Click3XButtonEndLevelScreen RVMinigame");
    if (triple) {
      // The second click comes before any frame has run, so the screen must already be closed to
      // further clicks within the first call.
      screen.OnClick3X();
      screen.OnClick3X();
    } else {
      screen.OnClickNoThanks();
      screen.OnClickNoThanks();
    }
    Frames(60);
    EXPECT_EQ(PlayerPrefs::GetInt("Money"), 20 + (triple ? 300 : 100)) << triple;
    EXPECT_EQ(left, 1);
    // The click handler refers to a counter that belongs to this round of the loop, so the screen
    // is removed before the next round.
    Destroy(&go);
  }
  // This test uses the plain bonus fixture, whose destructor does not restore the publisher
  // settings.
  vorn::PublisherSettings::Current() = vorn::PublisherSettings::Load();
}

TEST_F(BonusTest, ThePreviewPlaysForwardsAndBackAtItsFrameRate) {
  GameObject& go = GameObject::Create("Preview");
  go.AddComponent<Image>();
  auto& gif = go.AddComponent<GIFPlayer>();
  std::vector<std::shared_ptr<Sprite>> frames;
  // Every frame gets a sprite of its own, so comparing pointers tells which one the image shows.
  for (int i = 0; i < 4; ++i) frames.push_back(Sprite::Create(std::make_shared<Texture2D>(2, 2)));
  gif.Init(frames);
  std::vector<int> shown;
  // Worked out from left to right in whole numbers: 30 * 9 / 10 is 27, times 9 is 243 frames.
  for (int f = 0; f < 30 * 9 / 10 * 9; ++f) {
    // Only changes are recorded, so a sprite that stays for several frames counts once.
    if (shown.empty() || shown.back() != gif.currentSprite) shown.push_back(gif.currentSprite);
    Frames(1);
  }
  // The run turns round at each end without showing the end sprite twice: 3 is followed by 2, and
  // 0 by 1.
  const std::vector<int> expected = {0, 1, 2, 3, 2, 1, 0, 1, 2};
  ASSERT_GE(shown.size(), expected.size());
  EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 9), expected);
  EXPECT_EQ(go.GetComponent<Image>()->sprite, frames[static_cast<std::size_t>(gif.currentSprite)]);

  // With a single sprite there is no neighbour to step to, so the index has to stay at 0 instead
  // of leaving the list.
  gif.Init({frames[0]});
  Frames(20);
  EXPECT_EQ(gif.currentSprite, 0);
}

TEST_F(BonusTest, TheGuideLineBlinksAtLeastOnceAndThenFades) {
  GameObject& go = GameObject::Create("Line");
  auto& renderer = go.AddComponent<MeshRenderer>();
  go.AddComponent<MeshFilter>().SetSharedMesh(meshes::Box());
  renderer.SetSharedMaterial(Material::Create("Unlit"));
  // The line starts white with an alpha of 0.4, so a change of tint and a fade can be told apart.
  renderer.material()->SetColor(Color(1, 1, 1, 0.4f));
  auto& line = go.AddComponent<DottedLineAnimator>();
  line.meshRenderer = Ref<Renderer>(renderer);
  bool ended = false;
  line.MakeBlinkAnim(
      0, [&ended] { ended = true; }, true);
  // During the blink green stays high while red drops, which a white line that merely fades would
  // not show.
  Frames(8);
  EXPECT_GT(renderer.material()->color().g, 0.9f);
  EXPECT_LT(renderer.material()->color().r, 0.9f);
  Frames(30 * 1);
  EXPECT_TRUE(ended);
  // The fade goes on after the end has been reported, so the alpha is checked a second later.
  Frames(30);
  EXPECT_NEAR(renderer.material()->color().a, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace cw::test
