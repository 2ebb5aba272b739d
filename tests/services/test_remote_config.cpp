// Remote configuration: typed reads and the readiness decision.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"
#include "services/remote/remote_config_helper.h"
#include "services/remote/wait_for_remote_config_ready.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

// The SDK and the helper keep their state in statics, so both are reset on each side of a test.
// The publisher settings are global too; the destructor loads them afresh because Boot and one
// test change them.
class RemoteTest : public WorldTest {
 protected:
  RemoteTest() {
    VornCore::ResetAll();
    RemoteConfigHelper::ResetStatics();
  }
  ~RemoteTest() override {
    vorn::PublisherSettings::Current() = vorn::PublisherSettings::Load();
    VornCore::ResetAll();
    RemoteConfigHelper::ResetStatics();
  }
  // Completes a fetch directly with the single key "k", needing neither a helper nor any frames.
  void Value(const std::string& text) { VornAnalytics::CompleteRemoteFetch({{"k", text}}); }
  // Creates the helper with a fetch that answers after `latency` (never when negative).
  void Boot(float latency, float timeout = 5.0f) {
    // Settings are written before the helper is added, so it finds them whenever it starts its
    // fetch. A latency of -1 sets remoteNeverAnswers; 0.1 clears it.
    vorn::PublisherSettings& s = vorn::PublisherSettings::Current();
    s.remoteNeverAnswers = latency < 0.0f;
    s.remoteLatencySeconds = latency;
    GameObject& go = GameObject::Create("Remote");
    go.AddComponent<RemoteConfigHelper>().RemoteTimeOut = timeout;
  }
  static void Heard(bool) { ++heard; }
  static void Later(bool) { ++later; }
  // The counters are static because listeners are registered as plain functions. They outlast a
  // test, so each user sets its counter to 0 first.
  static inline int heard = 0;
  static inline int later = 0;
};

// Each read parses the text by its own rules and falls back to its own default. "7.5" is no int,
// giving 42, but reads as the float 7.5; 99999999999 exceeds an int yet fits a float; "TRUE" gives
// 1 and true but no float, hence -1.
TEST_F(RemoteTest, TypedReads) {
  struct Case {
    const char* text;
    int asInt;
    bool asBool;
    float asFloat;
  } cases[] = {
      // default int 42, bool false (a default of true is checked below), float -1
      {"1", 1, true, 1.0f},
      {"0", 0, false, 0.0f},
      {"7", 7, false, 7.0f},
      {" +7 ", 7, false, 7.0f},
      {"-3", -3, false, -3.0f},
      {"TRUE", 1, true, -1.0f},
      {"false", 0, false, -1.0f},
      {"yes", 42, false, -1.0f},
      {"7.5", 42, false, 7.5f},
      {"inf", 42, false, -1.0f},
      {"nan", 42, false, -1.0f},
      {"1e400", 42, false, -1.0f},
      {"0x10", 42, false, -1.0f},
      {"99999999999", 42, false, 99999999999.0f},
  };
  for (const Case& c : cases) {
    // Clears the previous row's value, so a row cannot pass on a leftover.
    VornCore::ResetAll();
    Value(c.text);
    EXPECT_EQ(RemoteConfigHelper::GetInt("k", 42), c.asInt) << c.text;
    EXPECT_EQ(RemoteConfigHelper::GetBool("k", false), c.asBool) << c.text;
    EXPECT_FLOAT_EQ(RemoteConfigHelper::GetFloat("k", -1.0f), c.asFloat) << c.text;
    // The string read returns the text untouched: " +7 " keeps its spaces although GetInt reads 7.
    EXPECT_EQ(RemoteConfigHelper::GetString("k", "d"), c.text);
  }
  VornCore::ResetAll();
  Value("");
  EXPECT_EQ(RemoteConfigHelper::GetInt("k", 42), 42);
  EXPECT_TRUE(RemoteConfigHelper::GetBool("k", true));
  EXPECT_EQ(RemoteConfigHelper::GetString("k", "d"), "d");
  EXPECT_TRUE(RemoteConfigHelper::GetBool("missing", true));
}

// A file a player or a tool left in the way: the game reads what it can, says
// what it cannot on one line, and plays on with the defaults.
TEST_F(RemoteTest, RemoteFilesGiveTheirValuesOrTheDefaults) {
  const auto file = dataDir() / "remote.json";
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const struct {
    const char* name;
    std::string text;  // what the file holds
    bool folder;       // a folder in the file's place
    int levels;        // GetInt("levels", 1)
    const char* logged;
  } rows[] = {
      {"valid", R"({"levels": 4, "RV_sand": false, "title": "hello"})", false, 4, ""},
      {"not json", "levels = 4", false, 1, "is not a JSON object"},
      {"nested 100000 deep", R"({"levels": 4, "x": )" + deep + "}", false, 1, "nests deeper"},
      {"a folder", "", true, 1, "not a file"},
      {"a structured value", R"({"levels": {"a": [1, 2]}, "RV_sand": false})", false, 1,
       "not a plain value"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    VornCore::ResetAll();
    RemoteConfigHelper::ResetStatics();
    ClearLogs();
    std::filesystem::remove_all(file);
    if (row.folder) {
      std::filesystem::create_directories(file / "inside");
    } else {
      std::ofstream(file) << row.text;
    }
    vorn::PublisherSettings::Current().remoteConfigFile = file.string();
    Boot(0.1f);
    Frames(4);
    EXPECT_TRUE(RemoteConfigHelper::IsRemoteReady());
    EXPECT_EQ(RemoteConfigHelper::GetInt("levels", 1), row.levels);
    int problems = 0;
    for (const LogRecord& r : logs()) problems += r.level != LogLevel::Info ? 1 : 0;
    if (*row.logged == '\0') {
      EXPECT_EQ(problems, 0);
      EXPECT_FALSE(RemoteConfigHelper::GetBool("RV_sand", true));
      EXPECT_EQ(RemoteConfigHelper::GetString("title", ""), "hello");
    } else {
      EXPECT_EQ(problems, 1);
      EXPECT_TRUE(Logged(LogLevel::Error, row.logged) || Logged(LogLevel::Warning, row.logged));
    }
    for (auto& go : FindObjectsOfType<RemoteConfigHelper>(true)) Destroy(&go->gameObject());
    Frames(1);
  }
}

TEST_F(RemoteTest, ANeverAnsweringFetchTimesOutAfterFiveSeconds) {
  heard = 0;
  RemoteConfigHelper::AddOnRemoteReady(&RemoteTest::Heard);
  Boot(-1.0f);
  Frames(149);  // 4.97 s
  EXPECT_EQ(heard, 0);
  EXPECT_FALSE(RemoteConfigHelper::IsRemoteReady());
  // 151 frames are 5.03 s, just past the time-out.
  Frames(2);
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(RemoteConfigHelper::IsRemoteReady());
  EXPECT_EQ(RemoteConfigHelper::GetInt("levels", 1), 1);  // defaults apply
}

// The answer is due at 2.3 s, between frame 68 (2.27 s) and frame 70 (2.33 s). Frame 100 lies past
// the poll at 3 s, and frame 190 (6.33 s) past the five-second time-out, which must not add a
// third call.
TEST_F(RemoteTest, AFetchBeforeTheTimeOutIsHeardAtOnceAndAgainAtTheNextPoll) {
  heard = 0;
  RemoteConfigHelper::AddOnRemoteReady(&RemoteTest::Heard);
  Boot(2.3f);
  Frames(68);  // 2.27 s
  EXPECT_EQ(heard, 0);
  Frames(2);
  EXPECT_EQ(heard, 1);
  Frames(30);  // the poll at 3 s sends it again; listeners act once on their own
  EXPECT_EQ(heard, 2);
  Frames(90);
  EXPECT_EQ(heard, 2);
}

TEST_F(RemoteTest, ALateListenerIsToldAtOnce) {
  Boot(0.1f);
  Frames(10);
  ASSERT_TRUE(RemoteConfigHelper::IsRemoteReady());
  later = 0;
  // No frame runs before the check, so the listener must be called from inside this registration.
  RemoteConfigHelper::AddOnRemoteReady(&RemoteTest::Later);
  EXPECT_EQ(later, 1);
  RemoteConfigHelper::RemoveOnRemoteReady(&RemoteTest::Later);
}

TEST_F(RemoteTest, ASecondHelperRemovesItself) {
  Boot(0.1f);
  GameObject& second = GameObject::Create("Second");
  RemoteConfigHelper& extra = second.AddComponent<RemoteConfigHelper>();
  // The Ref turns false when its component is destroyed, so it can be tested after the frame;
  // `extra` itself must not be used by then.
  Ref<RemoteConfigHelper> extraRef(extra);
  Frames(1);
  EXPECT_FALSE(extraRef);
  EXPECT_NE(RemoteConfigHelper::Instance.get(), nullptr);
}

// The lighter loader loads "MainScene" once: the fetch at 2.3 s and the poll at 3 s both tell it.
TEST_F(RemoteTest, TheLighterLoaderLoadsMainSceneOnce) {
  int built = 0;
  SceneManager::RegisterScene(WaitForRemoteConfigReady::kMainScene, [&built] {
    ++built;
    GameObject::Create("Main scene marker");
  });
  GameObject& loading = GameObject::Create("Loading");
  Ref<WaitForRemoteConfigReady> loader(loading.AddComponent<WaitForRemoteConfigReady>());
  Boot(2.3f);
  Frames(68);
  EXPECT_FALSE(loader->isRemoteReadyEventTriggered);
  EXPECT_EQ(built, 0);
  Frames(40);  // past the fetch and the poll that repeats it
  EXPECT_EQ(built, 1);
  EXPECT_FALSE(loader);  // single mode: the loading scene is gone
  ASSERT_NE(SceneManager::GetActiveScene(), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), WaitForRemoteConfigReady::kMainScene);
  Frames(60);
  EXPECT_EQ(built, 1);
}

}  // namespace
}  // namespace cw::test
