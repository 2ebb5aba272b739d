/*
 * Follows candle photos from capture to display: a camera's clear colour is saved into one of
 * twenty ring slots, listed in a PhotosTaken record and read back by slot id or by the frames of a
 * wall. PhotoTest builds the camera rig and puts the photo number into the red channel, so a test
 * can tell which photo a slot or frame holds. Photos have to be taken before MakeWall, because the
 * tests read the frames right after it returns. The last test covers where the capture camera is
 * placed instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/components/render_texture_saver.h"
#include "framework/saving/main_user_data_saver.h"
#include "framework/saving/user_data_controller.h"
#include "meta/photos/candle_photo_saver.h"
#include "meta/photos/end_level_render_camera.h"
#include "meta/photos/photo_ids.h"
#include "meta/photos/photo_taker_positioner.h"
#include "meta/photos/photo_wall.h"
#include "meta/read_record.h"
#include "platform/core/input.h"
#include "platform/headless/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/render/render_texture.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

// An id is accepted only in its plain decimal form, so padding, signs, leading zeros and a
// trailing newline all fail. The id becomes part of a save file's name, which is why path
// fragments are among the refused cases.
TEST(PhotoIds, OnlyTheTwentySlotNamesAreAccepted) {
  for (int i = 0; i < kPhotoCount; ++i) EXPECT_TRUE(IsValidPhotoId(std::to_string(i))) << i;
  for (const char* id : {"", "20", "99", "-1", "00", "01", " 1", "1 ", "+1", "1a", "x", "../0",
                         "0/../../x", "100", "19\n"}) {
    EXPECT_FALSE(IsValidPhotoId(id)) << "'" << id << "'";
  }
}

// Photo n goes into slot (n - 1) % 20. After 25 photos, slots 0 to 4 hold photos 21 to 25, so the
// oldest one left is photo 6 in slot 5 and the newest is photo 25 in slot 4.
TEST(PhotoIds, AfterTheRingWrapsTheNewestPhotoComesLast) {
  PhotosTaken taken;
  // The next id is worked out from the photos recorded so far, so it has to be asked for again
  // before each add.
  for (int i = 0; i < 25; ++i) taken.AddPhotoID(NextPhotoId(taken));
  EXPECT_EQ(25, taken.TakenPhotoCount());
  ASSERT_EQ(20u, taken.TakenPhotoList().size());
  const std::vector<std::string> order = PhotoIdsByRecency(taken);
  ASSERT_EQ(20u, order.size());
  EXPECT_EQ("5", order.front()) << "photo 6 is the oldest one still kept";
  EXPECT_EQ("4", order.back()) << "photo 25 went into slot 4";
  // A stored list with a foreign id drops it.
  taken.takenPhotosList.push_back("../../settings");
  EXPECT_EQ(20u, PhotoIdsByRecency(taken).size());
}

// A photo camera whose picture is the colour it clears to (the null renderer draws nothing),
// so every photo can be told apart by the background it was taken against.
class PhotoTest : public test::WorldTest {
 protected:
  static constexpr int kSide = 8;

  // The references between the components are filled in before EndConstruction, and one frame runs
  // before a test takes its first photo.
  PhotoTest() {
    qel::game::MainUserDataSaver::CreateDirectoryIfNotExists();
    world().GetService<RenderSystem>().SetBackend(std::make_unique<NullRenderer>());
    world().BeginConstruction();
    GameObject& go = GameObject::Create("Photo Camera");
    camera_ = &go.AddComponent<Camera>();
    camera_->clearFlags = CameraClearFlags::SolidColor;
    camera_->targetTexture = RenderTexture::Create(kSide, kSide);
    auto& capture = go.AddComponent<qel::render::RenderTextureSaver>();
    capture.cam = Ref<Camera>(camera_);
    auto& photo = go.AddComponent<qel::photo::PhotoSaveAndReload>();
    saver_ = &go.AddComponent<CandlePhotoSaver>();
    saver_->photoSaveAndReload = Ref<qel::photo::PhotoSaveAndReload>(photo);
    positioner_ = &go.AddComponent<PhotoTakerPositioner>();
    world().EndConstruction();
    Frames(1);
  }

  // Photo n is taken against the grey n/40.
  static Color Shade(int n) { return Color(static_cast<float>(n) / 40.0f, 0.5f, 0.5f, 1.0f); }
  // Takes photos from..to, both included. A failed ASSERT leaves just this helper, so the calling
  // test would carry on with fewer photos.
  void TakePhotos(int from, int to) {
    for (int n = from; n <= to; ++n) {
      camera_->backgroundColor = Shade(n);
      ASSERT_TRUE(saver_->TakePhoto("WaxMoldCandle_Heart")) << n;
    }
  }
  // Inverse of Shade. Neighbouring photos differ by 0.025 in red, so rounding absorbs small
  // storage errors: photo 21 is written as 0.525, and a value read back as 0.5255 gives 21.02,
  // hence 21. One pixel is enough because the whole picture has the clear colour.
  static int ShadeOf(const Texture2D& t) {
    return static_cast<int>(std::lround(t.GetPixel(0, 0).r * 40.0f));
  }

  // Builds a wall whose _photoFrames follow the child order, so index i is "Frame i", then runs
  // one frame. The returned reference is good until the wall object is destroyed, and lock_ is
  // replaced on each call.
  PhotoWall& MakeWall(int frames) {
    world().BeginConstruction();
    GameObject& wallObject = GameObject::Create("Wall");
    lock_ = Sprite::Create(std::make_shared<Texture2D>(2, 2));
    for (int i = 0; i < frames; ++i) {
      GameObject& f = GameObject::Create("Frame " + std::to_string(i), &wallObject.transform());
      f.AddComponent<MeshFilter>();
      MeshRenderer& r = f.AddComponent<MeshRenderer>();
      // Three material slots; the slot test later picks index 5, which lies outside them.
      r.SetSharedMaterials(
          {Material::Create("Standard"), Material::Create("Standard"), Material::Create("Unlit")});
      PhotoFrame& frame = f.AddComponent<PhotoFrame>();
      frame.meshRenderer = Ref<Renderer>(r);
      frame.lockSprite = lock_;
    }
    PhotoWall& wall = wallObject.AddComponent<PhotoWall>();
    for (std::size_t i = 0; i < wallObject.childCount(); ++i) {
      wall._photoFrames.emplace_back(wallObject.childAt(i).GetComponent<PhotoFrame>());
    }
    world().EndConstruction();
    Frames(1);
    return wall;
  }

  // Plain pointers to components on the photo camera object; the fixture does not own them.
  Camera* camera_ = nullptr;
  CandlePhotoSaver* saver_ = nullptr;
  PhotoTakerPositioner* positioner_ = nullptr;
  std::shared_ptr<Sprite> lock_;
};

TEST_F(PhotoTest, TheRingWrapsAfterTwentyAndEveryPhotoKeepsAPngCopy) {
  TakePhotos(1, 1);
  PhotosTaken taken = *TryReadRecord<PhotosTaken>();
  EXPECT_EQ(std::vector<std::string>{"0"}, taken.TakenPhotoList());
  // Photos 2 to 20 fill slots 1 to 19, and photo 21 wraps round to overwrite slot 0.
  TakePhotos(2, 21);
  taken = *TryReadRecord<PhotosTaken>();
  EXPECT_EQ(21, taken.TakenPhotoCount());
  ASSERT_EQ(20u, taken.TakenPhotoList().size());
  // The stored list keeps slot order, so its last entry is "19" although the newest photo is in
  // "0". Ordering by age is the job of PhotoIdsByRecency.
  EXPECT_EQ("19", taken.TakenPhotoList().back());
  // Slot "0" now holds photo 21; slot "1" still photo 2.
  EXPECT_EQ(21, ShadeOf(*qel::photo::PhotoSaveAndReload::LoadPhoto("0")));
  EXPECT_EQ(2, ShadeOf(*qel::photo::PhotoSaveAndReload::LoadPhoto("1")));
  // PNG copies are numbered by photo and not by slot, so photos 1 and 21 both have a file although
  // they share slot "0".
  EXPECT_TRUE(fs::exists(CandlePhotoSaver::PhotoPngPath(1)));
  EXPECT_TRUE(fs::exists(CandlePhotoSaver::PhotoPngPath(21)));
  EXPECT_EQ(dataDir() / "photos", CandlePhotoSaver::PhotoFolder());
}

TEST_F(PhotoTest, TheWallShowsTheNewestPhotosAndLocksTheRest) {
  TakePhotos(1, 3);
  PhotoWall& few = MakeWall(12);
  EXPECT_FALSE(few._photoFrames[2]->IsLocked);
  EXPECT_EQ(3, ShadeOf(*few._photoFrames[2]->shownTexture()));
  for (int i = 3; i < 12; ++i) EXPECT_TRUE(few._photoFrames[i]->IsLocked) << i;
  EXPECT_EQ(lock_->texture, few._photoFrames[5]->shownTexture());
  Destroy(few.gameObject());

  TakePhotos(4, 25);
  PhotoWall& wall = MakeWall(12);
  std::vector<int> shown;
  for (const auto& frame : wall._photoFrames) shown.push_back(ShadeOf(*frame->shownTexture()));
  // With 25 photos and 12 frames the wall starts at photo 25 - 12 + 1 = 14 and ends with the
  // newest.
  EXPECT_EQ((std::vector<int>{14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}), shown);
}

TEST_F(PhotoTest, ADamagedPhotoShowsALockedFrameAndTheOthersStillShow) {
  TakePhotos(1, 3);
  // Photo 2: a size that does not match its bytes. Photo 3: not a record at all.
  qel::photo::TextureSaveData bad = *TryReadRecord<qel::photo::TextureSaveData>("1");
  // The record still parses, but its width no longer agrees with the stored bytes, so the check
  // has to happen after loading.
  bad.width = 100000;
  qel::data::UserDataController::SaveData(bad, "1");
  // A slot's file name is the record's type name followed directly by the id, here "2" for photo
  // 3.
  const fs::path third =
      dataDir() / "data" /
      ("PhotoSystem.Scripts.Data.Qel_Photo_TextureSaveData" + std::string("2") + ".save");
  std::ofstream(third, std::ios::binary | std::ios::trunc) << "garbage";
  PhotoWall& wall = MakeWall(4);
  EXPECT_FALSE(wall._photoFrames[0]->IsLocked);
  EXPECT_TRUE(wall._photoFrames[1]->IsLocked);
  EXPECT_TRUE(wall._photoFrames[2]->IsLocked);
  // Locked for another reason than its neighbours: there is no fourth photo.
  EXPECT_TRUE(wall._photoFrames[3]->IsLocked);
  EXPECT_TRUE(Logged(LogLevel::Warning, "damaged"));
}

TEST_F(PhotoTest, AReplacedPictureIsReleasedAndTheSlotIsGuarded) {
  TakePhotos(1, 1);
  PhotoWall& wall = MakeWall(1);
  PhotoFrame& frame = *wall._photoFrames[0];
  // A weak pointer watches the texture without keeping it alive, so it expires exactly when the
  // last owner lets go.
  std::weak_ptr<Texture2D> photo = frame.shownTexture();
  ASSERT_FALSE(photo.expired());
  frame.SetLockPicture();
  EXPECT_TRUE(photo.expired()) << "nothing keeps the old photo";

  frame.SetCandlePicture(qel::photo::PhotoSaveAndReload::LoadPhoto("0"));
  photo = frame.shownTexture();
  Destroy(wall.gameObject());
  // Destruction is given a frame to take effect before the texture is checked.
  Frames(1);
  EXPECT_TRUE(photo.expired()) << "the room let go of its photos";

  PhotoWall& other = MakeWall(1);
  other._photoFrames[0]->targetMaterialIndex = 5;
  other._photoFrames[0]->SetCandlePicture(qel::photo::PhotoSaveAndReload::LoadPhoto("0"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "no picture material in slot 5"));
}

TEST_F(PhotoTest, ASelectedPhotoTurnsTheShortWayAndOneSelectionAtATime) {
  TakePhotos(1, 2);
  PhotoWall& wall = MakeWall(2);
  PhotoFrame& a = *wall._photoFrames[0];
  PhotoFrame& b = *wall._photoFrames[1];
  // Yaw 170 and yaw -170 (the same as 190) are 20 degrees apart through 180. Interpolating the raw
  // numbers would pass through 0 and show the back of the frame.
  a.transform().SetEulerAngles(Vec3(0, 170, 0));
  GameObject& show = GameObject::Create("Show");
  show.transform().SetPosition(Vec3(0, 1, -2));
  show.transform().SetEulerAngles(Vec3(0, -170, 0));
  wall.photoShowTransform = Ref<GameObject>(show);

  wall.ShowCloser(a);
  EXPECT_FALSE(wall.HasSelectedPhoto) << "not while the wall is not looked at";
  wall.LookAtWall();
  a.AnimateTo(TransformData(show.transform()), 0.5f);
  // Seven frames of 1/30 s are about 0.23 s of the 0.5 s move.
  Frames(7);  // about half-way
  const float yaw = a.transform().eulerAngles().y;
  // The remainder folds the difference into -180..180, so a yaw reported as 179 or as -179 counts
  // as close to 180.
  EXPECT_LT(std::abs(std::remainder(yaw - 180.0f, 360.0f)), 15.0f)
      << "half-way between 170 and 190 degrees, not through 0: " << yaw;

  wall.ShowCloser(b);
  EXPECT_EQ(&b, wall.selectedFrame());
  Frames(20);
  EXPECT_NEAR(0.0f, glm::distance(show.transform().position(), b.transform().position()), 1e-3f);
  // The selection is cleared at once, while the frame itself needs the following frames to travel
  // back to its start transform.
  wall.StopLookingWall();
  EXPECT_FALSE(wall.HasSelectedPhoto);
  Frames(20);
  EXPECT_NEAR(0.0f, glm::distance(b.startTransformData().position, b.transform().position()),
              1e-3f);
}

TEST_F(PhotoTest, TheCaptureFollowsTheEndLevelViewOnlyWithALiveCamera) {
  world().BeginConstruction();
  GameObject& marker = GameObject::Create("End Level Marker");
  GameObject& markerCamera = GameObject::Create("Marker Camera", &marker.transform());
  markerCamera.transform().SetLocalPosition(Vec3(0, 0, 2));
  Camera& lens = markerCamera.AddComponent<Camera>();
  lens.fieldOfView = 30.0f;
  // The lens is disabled, yet its offset and field of view are still what the capture camera takes
  // over.
  lens.SetEnabled(false);
  marker.AddComponent<EndLevelRenderCamera>().cameraObject = Ref<GameObject>(markerCamera);
  world().EndConstruction();

  camera_->transform().SetPosition(Vec3(7, 7, 7));
  positioner_->SetPos();
  EXPECT_EQ(Vec3(7, 7, 7), camera_->transform().position()) << "no live view: left as it is";

  world().BeginConstruction();
  GameObject& view = GameObject::Create("Level View");
  view.transform().SetPosition(Vec3(1, 2, 3));
  // This makes a view live. It is not rotated, so the marker camera's local offset adds directly:
  // (1, 2, 3) + (0, 0, 2) = (1, 2, 5).
  view.AddComponent<VirtualCamera>().priority = 10;
  world().EndConstruction();
  positioner_->SetPos();
  EXPECT_NEAR(0.0f, glm::distance(Vec3(1, 2, 5), camera_->transform().position()), 1e-4f);
  EXPECT_EQ(30.0f, camera_->fieldOfView);
}

}  // namespace
}  // namespace cw
