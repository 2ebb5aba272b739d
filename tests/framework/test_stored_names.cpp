// Names the game writes to disk or looks up as text: record file names and
// their field keys, registered component names, singleton object names and
// camera code strings. Players' files and authored content depend on them, so
// they must stay byte for byte whatever the C++ classes behind them are called.
// The tables below were taken from the tree before the framework classes got
// their namespaced C++ names.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/camera/camera_code.h"
#include "framework/camera/camera_controller.h"
#include "framework/camera/camera_manager.h"
#include "framework/components/follower.h"
#include "framework/components/follower_with_target.h"
#include "framework/components/render_texture_saver.h"
#include "framework/components/rotator_object.h"
#include "framework/components/target_getter.h"
#include "framework/components/win_confetti_player.h"
#include "framework/data/game_data_controller.h"
#include "framework/development/send_progression_next_level_button.h"
#include "framework/events/mediator.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/feedback/feedback_text.h"
#include "framework/game/game_manager.h"
#include "framework/input/center_transform.h"
#include "framework/input/drag_and_drop_object.h"
#include "framework/input/drag_and_drop_object_selector.h"
#include "framework/input/input_manager.h"
#include "framework/input/mover_in_camera_direction_with_input.h"
#include "framework/loading_screen/fake_loading_scene_initializer.h"
#include "framework/progression/progression_manager.h"
#include "framework/saving/development_settings_provider.h"
#include "framework/saving/save_records.h"
#include "framework/saving/save_utility.h"
#include "framework/saving/user_data_controller.h"
#include "framework/scenes/core_scene_loader.h"
#include "framework/scenes/environment_settings_setter.h"
#include "framework/scenes/loader_data_preparer.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scene_preparer.h"
#include "framework/state/behaviour_processor.h"
#include "framework/state/function_delayer_instance.h"
#include "framework/ui/add_scale_anim.h"
#include "framework/ui/animated_ui_element.h"
#include "framework/ui/bonus_scale_button.h"
#include "framework/ui/fade_anim.h"
#include "framework/ui/fake_loading_screen_initializer.h"
#include "framework/ui/generic_text.h"
#include "framework/ui/level_button.h"
#include "framework/ui/load_current_progression_button.h"
#include "framework/ui/loading_screen_initializer.h"
#include "framework/ui/move_at_open_anim.h"
#include "framework/ui/no_thanks_button.h"
#include "framework/ui/progress_bar.h"
#include "framework/ui/progress_bar_text.h"
#include "framework/ui/scale_anim.h"
#include "framework/ui/slider_ui.h"
#include "framework/ui/transform_scale_anim.h"
#include "framework/ui/ui_button_component.h"
#include "framework/ui/ui_element.h"
#include "framework/ui/ui_end_level_control.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_scale_anim_maker.h"
#include "framework/ui/ui_screen.h"
#include "meta/photos/photos_taken.h"
#include "meta/store/upgrade_save_data.h"
#include "platform/core/object.h"
#include "platform/io/settings.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;

// Collects the field names a record writes, in order.
struct FieldNames {
  // Order matters, because the lists are compared element by element: swapping two fields in a
  // record fails just as renaming one does.
  std::vector<std::string> names;
  // Called by a record once for each field it visits, whatever the field's type, hence the
  // template. The value is left unnamed because only the key matters here.
  template <class T>
  void operator()(std::string_view name, T&) {
    names.emplace_back(name);
  }
};

// Gets the keys by running the record's own Fields method with the probe as visitor, so the result
// is what the record itself declares and not a second copy of the list. The record type must be
// default constructible; the values in it play no part.
template <class T>
std::vector<std::string> FieldsOf() {
  T record;
  FieldNames probe;
  record.Fields(probe);
  return probe.names;
}

// One row of the record table. The work that depends on the record type is done while the row is
// built, so rows for unrelated types fit in one vector and the loop over them needs no templates.
struct RecordCase {
  std::string fileName;  // also the type name inside the file
  std::vector<std::string> fields;
  // What the code yields now, held against the two expected members above.
  std::string actualFileName;
  std::vector<std::string> actualFields;
};

// Builds a row from a record type and the names expected for it. For CoinSaveData, the row pairs
// the expected key coinAmount with whatever FieldsOf finds in a default-built record.
template <class T>
RecordCase Record(std::string fileName, std::vector<std::string> fields) {
  // The values must follow the member order of RecordCase. Both names are strings and both lists
  // are vectors of strings, so a mix-up would still compile.
  return {std::move(fileName), std::move(fields), qel::saving::SavingManager::FileName<T>(),
          FieldsOf<T>()};
}

// When a record class is renamed or moved, only the type argument in its row should change.
// Editing the expected string instead would let the test pass while files saved under the old name
// are no longer found. A field added to a record needs its key added here, at the position where
// Fields visits it.
TEST(StoredNamesTest, RecordFilesKeepTheirNamesAndFieldKeys) {
  const std::vector<RecordCase> cases = {
      Record<qel::game::GameSettingsSaveData>("Core.Qel_GameManagement_GameSettingsSaveData",
                                              {"version"}),
      Record<qel::coin::CoinSaveData>("Core.Qel_Coinsystem_CoinSaveData", {"coinAmount"}),
      Record<qel::progression::MainProgressionSaveData>(
          "Core.Qel_ProgressionSystem_MainProgressionSaveData", {"mainProgression"}),
      Record<qel::progression::CoreProgressionsSaveData>(
          "Core.Qel_ProgressionSystem_CoreProgressionsSaveData", {"coreProgressions"}),
      Record<qel::saving::SettingsSaveData>(
          "Core.SettingsSaveData.Qel_SavingSystem_SettingsSaveData", {"isMute", "hapticsOn"}),
      Record<UpgradeSaveData>("_Scripts.Store.Upgrade.Data.UpgradeSaveData", {"upgradeLevels"}),
      Record<PhotosTaken>("PhotoSystem.Scripts.Game.PhotosTaken",
                          {"takenPhotosList", "takenPhotoCount"}),
      Record<qel::photo::TextureSaveData>("PhotoSystem.Scripts.Data.Qel_Photo_TextureSaveData",
                                          {"rawTextureData", "width", "height"}),
  };
  // Both checks are non-fatal, so one run lists all the records that differ.
  for (const RecordCase& c : cases) {
    EXPECT_EQ(c.actualFileName, c.fileName);
    EXPECT_EQ(c.actualFields, c.fields) << c.fileName;
  }
}

// The record name is used whole: for Core.X the dot stays and .save is appended, giving
// Core.X.save. Code that treated .X as an extension and replaced it would give Core.save, and
// records sharing the part before their last dot would then share a file.
TEST(StoredNamesTest, RecordFilesLiveInTheDataFolderAndSettingsInTheirDatabase) {
  const std::string path = qel::saving::SaveUtility::GetFilePath("Core.X");
  EXPECT_EQ(path, qel::saving::SaveUtility::FolderPath() + "/Core.X.save");
  // The path check above is relative to FolderPath, so it would not notice a renamed folder; this
  // one does.
  EXPECT_EQ(qel::saving::SaveUtility::FolderName, "data");
  // The string_view makes this a comparison of characters, even if the constant is a plain char
  // pointer.
  EXPECT_EQ(std::string_view(PlayerPrefs::kFileName), "settings.db");
}

// Every component the game can create by name.
constexpr std::string_view kRegisteredNames[] = {
    "Animator",
    "AudioSource",
    "BoxCollider",
    "BundleProgressLabel",
    "Button",
    "Camera",
    "CameraBrain",
    "CameraNoise",
    "Canvas",
    "CanvasGroup",
    "CapsuleCollider",
    "DevelopmentSettingsProvider",
    "EventTrigger",
    "GallerySpinner",
    "HorizontalLayoutGroup",
    "Image",
    "LayoutElement",
    "Light",
    "MeshCollider",
    "MeshFilter",
    "MeshRenderer",
    "MixingCamera",
    "Outline",
    "PaintableSurface",
    "ParticleSystem",
    "ParticleSystemRenderer",
    "PhysicsCheckDirector",
    "Qel_CameraSystem_CameraController",
    "Qel_CameraSystem_CameraManager",
    "Qel_DataControl_GameDataController",
    "Qel_DataControl_UserDataController",
    "Qel_Development_SendProgressionNextLevelButton",
    "Qel_DragAndDrop_DragAndDropObject",
    "Qel_DragAndDrop_DragAndDropObjectSelector",
    "Qel_Effects_WinConfettiPlayer",
    "Qel_EventSystem_Mediator",
    "Qel_Extras_CenterTransform",
    "Qel_FeedbackSystem_FeedBackManager",
    "Qel_FeedbackSystem_FeedBackText",
    "Qel_Follow_Follower",
    "Qel_Follow_FollowerWithTarget",
    "Qel_GameManagement_GameManager",
    "Qel_Input_InputManager",
    "Qel_LoadingScreen_FakeLoadingSceneInitializer",
    "Qel_Movement_BH_MoverInCameraDirectionWithInput",
    "Qel_Movement_BH_RotatorObject",
    "Qel_ProgressionSystem_ProgressionManager",
    "Qel_Render_RenderTextureSaver",
    "Qel_SceneManagement_CoreSceneLoader",
    "Qel_SceneManagement_EnvironmentSettingsSetter",
    "Qel_SceneManagement_LoaderDataPreparer",
    "Qel_SceneManagement_SceneLoader",
    "Qel_SceneManagement_ScenePreparer",
    "Qel_StateSystem_BehaviourProcessor",
    "Qel_TargetSystem_TargetGetterByTag",
    "Qel_TargetSystem_TargetGetterTagWithChildren",
    "Qel_UIComponents_Animation_AddScaleAnim",
    "Qel_UIComponents_Animation_FadeAnim",
    "Qel_UIComponents_Animation_MoveAtOpenAnim",
    "Qel_UIComponents_Animation_ScaleAnim",
    "Qel_UIComponents_Animation_TransformScale",
    "Qel_UIComponents_Animation_UIScaleAnimMaker",
    "Qel_UIComponents_BonusScaleButton",
    "Qel_UIComponents_FakeLoadingScreenInitializer",
    "Qel_UIComponents_GenericText",
    "Qel_UIComponents_LevelButton",
    "Qel_UIComponents_LoadCurrentProgressionButton",
    "Qel_UIComponents_LoadingScreenInitializer",
    "Qel_UIComponents_NoThanksButton",
    "Qel_UIComponents_ProgressBar",
    "Qel_UIComponents_ProgressBarText",
    "Qel_UIComponents_SliderUI",
    "Qel_UIComponents_UIButton",
    "Qel_UIComponents_UiEndLevelControl",
    "Qel_UISystem_AnimatedUIElement",
    "Qel_UISystem_UIElement",
    "Qel_UISystem_UIManager",
    "Qel_UISystem_UIScreen",
    "Qel_Utility_FunctionDelayerInstance",
    "RectMask2D",
    "RectTransform",
    "Rigidbody",
    "Shadow",
    "SkinnedMeshRenderer",
    "Slider",
    "SphereCollider",
    "SpherePainter",
    "SpriteRenderer",
    "Text",
    "TrailRenderer",
    "VerticalLayoutGroup",
    "Vibration",
    "VirtualCamera",
    "WaxBedDeformer",
    "WorkbenchLine",
    "WorkbenchState_Cool",
    "WorkbenchState_Light",
    "WorkbenchState_Pour",
    "WorkbenchState_Shelve",
};

// Works from text alone, so it covers platform and game components as well as the framework's
// without naming their classes. It goes round in a circle: create by name, then ask the new object
// for its name. The loop sees just the names in the table, so a newly registered component is
// covered once it has been added there.
TEST(StoredNamesTest, EveryRegisteredNameCreatesAComponentOfThatName) {
  for (std::string_view name : kRegisteredNames) {
    // The component stands alone, without a GameObject, and is freed at the end of the pass.
    std::unique_ptr<Component> created = ComponentRegistry::Create(name);
    // Fatal, because the next check dereferences the pointer; the test therefore ends at the first
    // unknown name.
    ASSERT_NE(created, nullptr) << name;
    // A name that creates some other component gets past the null check and is caught here.
    EXPECT_EQ(created->ClassName(), name);
  }
}

// The framework classes behind the registered names, each tied to its name
// both ways: by name to the class, and from the class to the name.
template <class T>
void ExpectRegisteredAs(std::string_view name) {
  // The calls below all fail on the same lines of this function, so the trace is what tells which
  // name was being checked.
  SCOPED_TRACE(std::string(name));
  // Two routes lead from the class to its name: the constant in the class and the registry entry
  // found by type. Both must give the stored text, or a component created under one name could be
  // reported under another.
  EXPECT_EQ(T::kClassName, name);
  EXPECT_EQ(ComponentRegistry::NameOf(std::type_index(typeid(T))), name);
  std::unique_ptr<Component> created = ComponentRegistry::Create(name);
  // Casting a null pointer gives null, so an unregistered name fails here without a crash, as does
  // a name that creates an unrelated class.
  EXPECT_NE(dynamic_cast<T*>(created.get()), nullptr);
}

// Each call fixes a class at compile time, so after a rename the type argument follows the class
// while the string stays. The Qel_ names in the table above each have a call here; names without
// that prefix, such as Animator, are left to the test before this one. A new framework component
// needs both an entry in the table and a call here.
TEST(StoredNamesTest, FrameworkClassesKeepTheirRegisteredNames) {
  ExpectRegisteredAs<qel::camera::CameraController>("Qel_CameraSystem_CameraController");
  ExpectRegisteredAs<qel::camera::CameraManager>("Qel_CameraSystem_CameraManager");
  // The middle part of a stored name need not match the namespace: data is stored as DataControl,
  // and events above as EventSystem would be. The strings cannot be worked out from the C++ names,
  // which is why they are spelled out.
  ExpectRegisteredAs<qel::data::UserDataController>("Qel_DataControl_UserDataController");
  ExpectRegisteredAs<qel::dragdrop::DragAndDropObject>("Qel_DragAndDrop_DragAndDropObject");
  ExpectRegisteredAs<qel::dragdrop::DragAndDropObjectSelector>(
      "Qel_DragAndDrop_DragAndDropObjectSelector");
  ExpectRegisteredAs<qel::effects::WinConfettiPlayer>("Qel_Effects_WinConfettiPlayer");
  ExpectRegisteredAs<qel::events::Mediator>("Qel_EventSystem_Mediator");
  ExpectRegisteredAs<qel::extras::CenterTransform>("Qel_Extras_CenterTransform");
  ExpectRegisteredAs<qel::follow::Follower>("Qel_Follow_Follower");
  ExpectRegisteredAs<qel::follow::FollowerWithTarget>("Qel_Follow_FollowerWithTarget");
  ExpectRegisteredAs<qel::input::InputManager>("Qel_Input_InputManager");
  // The BH part of the stored name has no counterpart in the C++ name, so it must be carried over
  // by hand.
  ExpectRegisteredAs<qel::movement::MoverInCameraDirectionWithInput>(
      "Qel_Movement_BH_MoverInCameraDirectionWithInput");
  ExpectRegisteredAs<qel::movement::RotatorObject>("Qel_Movement_BH_RotatorObject");
  ExpectRegisteredAs<qel::render::RenderTextureSaver>("Qel_Render_RenderTextureSaver");
  ExpectRegisteredAs<qel::state::BehaviourProcessor>("Qel_StateSystem_BehaviourProcessor");
  ExpectRegisteredAs<qel::target::TargetGetterByTag>("Qel_TargetSystem_TargetGetterByTag");
  ExpectRegisteredAs<qel::target::TargetGetterTagWithChildren>(
      "Qel_TargetSystem_TargetGetterTagWithChildren");
  // Classes in the ui namespace are stored under three prefixes: Qel_UIComponents_Animation_,
  // Qel_UIComponents_ and Qel_UISystem_. The namespace does not tell which one applies, so moving
  // a class between headers or groups must not be taken as a reason to change its prefix.
  ExpectRegisteredAs<qel::ui::AddScaleAnim>("Qel_UIComponents_Animation_AddScaleAnim");
  ExpectRegisteredAs<qel::ui::FadeAnim>("Qel_UIComponents_Animation_FadeAnim");
  ExpectRegisteredAs<qel::ui::MoveAtOpenAnim>("Qel_UIComponents_Animation_MoveAtOpenAnim");
  ExpectRegisteredAs<qel::ui::ScaleAnim>("Qel_UIComponents_Animation_ScaleAnim");
  ExpectRegisteredAs<qel::ui::TransformScale>("Qel_UIComponents_Animation_TransformScale");
  ExpectRegisteredAs<qel::ui::UIScaleAnimMaker>("Qel_UIComponents_Animation_UIScaleAnimMaker");
  ExpectRegisteredAs<qel::ui::BonusScaleButton>("Qel_UIComponents_BonusScaleButton");
  ExpectRegisteredAs<qel::ui::GenericText>("Qel_UIComponents_GenericText");
  ExpectRegisteredAs<qel::ui::LevelButton>("Qel_UIComponents_LevelButton");
  ExpectRegisteredAs<qel::ui::LoadCurrentProgressionButton>(
      "Qel_UIComponents_LoadCurrentProgressionButton");
  ExpectRegisteredAs<qel::ui::NoThanksButton>("Qel_UIComponents_NoThanksButton");
  ExpectRegisteredAs<qel::ui::ProgressBar>("Qel_UIComponents_ProgressBar");
  ExpectRegisteredAs<qel::ui::ProgressBarText>("Qel_UIComponents_ProgressBarText");
  ExpectRegisteredAs<qel::ui::SliderUI>("Qel_UIComponents_SliderUI");
  ExpectRegisteredAs<qel::ui::UIButton>("Qel_UIComponents_UIButton");
  ExpectRegisteredAs<qel::ui::UiEndLevelControl>("Qel_UIComponents_UiEndLevelControl");
  ExpectRegisteredAs<qel::ui::AnimatedUIElement>("Qel_UISystem_AnimatedUIElement");
  ExpectRegisteredAs<qel::ui::UIElement>("Qel_UISystem_UIElement");
  ExpectRegisteredAs<qel::ui::UIManager>("Qel_UISystem_UIManager");
  ExpectRegisteredAs<qel::ui::UIScreen>("Qel_UISystem_UIScreen");
  ExpectRegisteredAs<qel::utility::FunctionDelayerInstance>("Qel_Utility_FunctionDelayerInstance");
  ExpectRegisteredAs<qel::data::GameDataController>("Qel_DataControl_GameDataController");
  ExpectRegisteredAs<qel::development::SendProgressionNextLevelButton>(
      "Qel_Development_SendProgressionNextLevelButton");
  // The capital B in FeedBack belongs to the stored name, although the namespace and the header
  // names spell it in lower case.
  ExpectRegisteredAs<qel::feedback::FeedBackManager>("Qel_FeedbackSystem_FeedBackManager");
  ExpectRegisteredAs<qel::feedback::FeedBackText>("Qel_FeedbackSystem_FeedBackText");
  ExpectRegisteredAs<qel::game::GameManager>("Qel_GameManagement_GameManager");
  ExpectRegisteredAs<qel::loading_screen::FakeLoadingSceneInitializer>(
      "Qel_LoadingScreen_FakeLoadingSceneInitializer");
  ExpectRegisteredAs<qel::progression::ProgressionManager>(
      "Qel_ProgressionSystem_ProgressionManager");
  ExpectRegisteredAs<qel::scenes::CoreSceneLoader>("Qel_SceneManagement_CoreSceneLoader");
  ExpectRegisteredAs<qel::scenes::EnvironmentSettingsSetter>(
      "Qel_SceneManagement_EnvironmentSettingsSetter");
  ExpectRegisteredAs<qel::scenes::LoaderDataPreparer>("Qel_SceneManagement_LoaderDataPreparer");
  ExpectRegisteredAs<qel::scenes::SceneLoader>("Qel_SceneManagement_SceneLoader");
  ExpectRegisteredAs<qel::scenes::ScenePreparer>("Qel_SceneManagement_ScenePreparer");
  // Easily confused with FakeLoadingSceneInitializer above: this is Screen, in ui, and that is
  // Scene, in loading_screen. They are separate components, and each must keep its own stored
  // name.
  ExpectRegisteredAs<qel::ui::FakeLoadingScreenInitializer>(
      "Qel_UIComponents_FakeLoadingScreenInitializer");
  ExpectRegisteredAs<qel::ui::LoadingScreenInitializer>(
      "Qel_UIComponents_LoadingScreenInitializer");
}

// The singletons need a world to live in, so their test needs a fixture. It has its own suite name
// because GoogleTest does not allow TEST and TEST_F to be mixed in one suite, and StoredNamesTest
// already uses TEST.
class StoredNamesWorldTest : public WorldTest {};

// Instance() creates the manager if the world has none, so calling this is also what puts the
// object into the world. The name comes back as a copy and stays valid whatever happens to the
// object later.
template <class T>
std::string SingletonObjectName() {
  return T::Instance().gameObject().name();
}

// Scenes and tests find the self-creating managers by their object's name.
TEST_F(StoredNamesWorldTest, SingletonObjectsKeepTheirNames) {
  struct Case {
    std::string actual;
    std::string_view expected;
  };
  // The entries of a braced list are evaluated from left to right, so the managers are created in
  // this order. They all share one world, as they would in a running game.
  const Case cases[] = {
      {SingletonObjectName<qel::events::Mediator>(), "Qel_EventSystem_Mediator"},
      {SingletonObjectName<qel::input::InputManager>(), "Qel_Input_InputManager"},
      {SingletonObjectName<qel::ui::UIManager>(), "Qel_UISystem_UIManager"},
      {SingletonObjectName<qel::camera::CameraManager>(), "Qel_CameraSystem_CameraManager"},
      {SingletonObjectName<qel::data::UserDataController>(), "Qel_DataControl_UserDataController"},
      {SingletonObjectName<qel::effects::WinConfettiPlayer>(), "Qel_Effects_WinConfettiPlayer"},
      {SingletonObjectName<qel::utility::FunctionDelayerInstance>(),
       "Qel_Utility_FunctionDelayerInstance"},
      {SingletonObjectName<DevelopmentSettingsProvider>(), "DevelopmentSettingsProvider"},
      {SingletonObjectName<qel::data::GameDataController>(), "Qel_DataControl_GameDataController"},
      {SingletonObjectName<qel::progression::ProgressionManager>(),
       "Qel_ProgressionSystem_ProgressionManager"},
      {SingletonObjectName<qel::feedback::FeedBackManager>(), "Qel_FeedbackSystem_FeedBackManager"},
      {SingletonObjectName<qel::scenes::SceneLoader>(), "Qel_SceneManagement_SceneLoader"},
      {SingletonObjectName<qel::scenes::LoaderDataPreparer>(),
       "Qel_SceneManagement_LoaderDataPreparer"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
  // Runs after the whole table has been built, so it also fails if creating a later manager
  // removed or renamed an earlier one. The comparison before it would miss that, because it uses
  // names copied at creation.
  for (const Case& c : cases) EXPECT_NE(FindGameObject(c.expected), nullptr) << c.expected;
}

// The position in the table is the numeric value of the code: Main is 0, FirstPerson is 6 and
// FullFace is 20. The test therefore pins the order of the enum as well as the strings, and a code
// inserted in the middle shifts those after it and fails from that index on.
TEST(StoredNamesTest, CameraCodesKeepTheirStrings) {
  constexpr std::string_view kCodes[] = {
      "Main",           "LevelWin",        "LevelLose", "Secondary",      "Third",  "ThirdPerson",
      "FirstPerson",    "RightSide",       "LeftSide",  "TeethWhitening", "Botox",  "Nails",
      "MakeUp",         "HairBrushing",    "Lipstick",  "Eyebrows",       "Tattoo", "LaserOnLips",
      "EyeSurgeryLeft", "EyeSurgeryRight", "FullFace",
  };
  for (int i = 0; i < static_cast<int>(std::size(kCodes)); ++i) {
    // The index is printed because it is the enum value whose text differs.
    EXPECT_EQ(ToString(static_cast<CameraCode>(i)), kCodes[i]) << i;
  }
  // Probes 21, one past the last of the 21 listed codes, so a code appended to the enum with a
  // string of its own shows up here until the table includes it.
  EXPECT_EQ(ToString(static_cast<CameraCode>(std::size(kCodes))), "");
}

}  // namespace
}  // namespace cw
