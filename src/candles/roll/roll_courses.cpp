/*
 * Turns short patterns of good and bad sheets into playable courses. Course works out sheet
 * positions and the finish line from a pattern, MakeRollCourse wraps the resulting spec in a
 * Template, and BuildCourse is the builder that fills the template's root with floor, sheets,
 * finish, stand and end camera. The root's RollLevelBase keeps references to the parts
 * RollLevelsControl needs later. Specs, templates and the shared box mesh are function-local
 * statics, made on first use and kept from then on.
 */
#include "candles/roll/roll_courses.h"

#include <deque>
#include <memory>

#include "candles/roll/roll_level_base.h"
#include "candles/roll/roll_part_base.h"
#include "common/course_art.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"

namespace cw {
namespace {

using course_art::Empty;
using course_art::Lit;
using course_art::Pastel;
using course_art::Piece;

const Color kBadSheet(0.42f, 0.40f, 0.42f, 1);

std::shared_ptr<Mesh> UnitBox() {
  static const std::shared_ptr<Mesh> box = meshes::Box(Vec3(1.0f));
  return box;
}

// The sheet's origin is its middle, so a 12-joint sheet starting at z 3.0 is 1.2 long and sits at
// 3.6. The box is raised by half its thickness to rest on the floor at y 0.
void Sheet(Transform& parent, const RollSheetSpec& spec, int index) {
  const float length = kRollJointLength * static_cast<float>(spec.joints);
  GameObject& sheet = Empty((spec.good ? "Sheet " : "Bad Sheet ") + std::to_string(index), &parent,
                            Vec3(0.0f, 0.0f, spec.z + length * 0.5f));
  auto& box = sheet.AddComponent<BoxCollider>();
  box.size = Vec3(kRollSheetWidth, kRollSheetThickness, length);
  box.center = Vec3(0.0f, kRollSheetThickness * 0.5f, 0.0f);
  const Color color = spec.good ? Pastel(spec.color) : kBadSheet;
  auto wax = course_art::Wax(color, spec.good ? 0.45f : 0.15f);
  // Joints go in from the near end to the far one, because RollPartBase takes them in child order;
  // for 12 joints the local z runs from -0.55 to 0.55.
  for (int j = 0; j < spec.joints; ++j) {
    GameObject& joint =
        Piece("Joint", &sheet.transform(), UnitBox(), wax,
              Vec3(0.0f, kRollSheetThickness * 0.5f,
                   -length * 0.5f + (static_cast<float>(j) + 0.5f) * kRollJointLength));
    joint.transform().SetLocalScale(
        Vec3(kRollSheetWidth, kRollSheetThickness, kRollJointLength * 0.96f));
  }
  auto& part = sheet.AddComponent<RollPartBase>();
  part.typeOfRollPart = spec.good ? RollPartBase::TypeOfRollPart::GoodToRoll
                                  : RollPartBase::TypeOfRollPart::BadToRoll;
  part.ColorEffect = color;
  part.collider = Ref<BoxCollider>(box);
  // A sheet worth rolling is where the hand shows to hold.
  if (spec.good) sheet.SetTag("pool");
}

void BuildCourse(GameObject& root, const RollCourseSpec& spec) {
  Transform& r = root.transform();
  auto& base = root.AddComponent<RollLevelBase>();
  for (int g : spec.gradient)
    base.gradient.push_back(Pastel(g) * 0.35f + Color(0.65f, 0.62f, 0.6f, 0.65f));
  // Centred at half of finishZ and 24 longer than it, the floor reaches 12 past both ends: with
  // finishZ 18.2 it runs from -12 to 30.2. Its top face is at y 0.
  GameObject& floor = Empty("Ground", &r, Vec3(0.0f, 0.0f, spec.finishZ * 0.5f));
  floor.SetTag("ground");
  const float length = spec.finishZ + 24.0f;
  auto& box = floor.AddComponent<BoxCollider>();
  box.size = Vec3(6.0f, 0.5f, length);
  box.center = Vec3(0.0f, -0.25f, 0.0f);
  // RollLevelsControl finds the renderers for the gradient by the name "Floor", so a rename here
  // must be matched there.
  Piece("Floor", &floor.transform(), UnitBox(), Lit(Color(0.95f, 0.88f, 0.84f, 1), 0.25f),
        Vec3(0.0f, -0.25f, 0.0f))
      .transform()
      .SetLocalScale(box.size);
  int index = 0;
  for (const RollSheetSpec& sheet : spec.sheets) Sheet(r, sheet, index++);
  GameObject& finish = Empty("FinishLinePosition", &r, Vec3(0.0f, 0.0f, spec.finishZ));
  auto white = Lit(Color(1, 1, 1, 1), 0.5f);
  auto dark = Lit(Color(0.32f, 0.24f, 0.30f, 1), 0.4f);
  // Ten tiles 0.2 wide cover x from -1 to 1, their undersides 0.001 above the floor so the faces
  // don't coincide.
  for (int i = 0; i < 10; ++i) {
    Piece("Check", &finish.transform(), UnitBox(), i % 2 == 0 ? white : dark,
          Vec3(-0.9f + 0.2f * static_cast<float>(i), 0.003f, 0.0f))
        .transform()
        .SetLocalScale(Vec3(0.2f, 0.004f, 0.2f));
  }
  base.FinishLine = Ref<GameObject>(finish);
  const Vec3 standAt(0.0f, 0.0f, spec.finishZ + 3.0f);
  GameObject& stand = Empty("CandleStandB", &r, standAt);
  auto wood = Lit(Color(0.86f, 0.68f, 0.54f, 1), 0.35f);
  Piece("Base", &stand.transform(), UnitBox(), wood, Vec3(0.0f, 0.06f, 0.0f))
      .transform()
      .SetLocalScale(Vec3(1.6f, 0.12f, 0.7f));
  for (float x : {-0.55f, 0.55f}) {
    Piece("Cradle", &stand.transform(), UnitBox(), wood, Vec3(x, 0.22f, 0.0f))
        .transform()
        .SetLocalScale(Vec3(0.12f, 0.22f, 0.5f));
  }
  GameObject& spot = Empty("Candle Pos", &r, standAt + Vec3(0.0f, 0.62f, 0.0f));
  base.CandlePos = Ref<GameObject>(spot);
  GameObject& look = Empty("Candle Look", &r, standAt + Vec3(0.0f, 0.6f, 0.0f));
  GameObject& view = Empty("End Level Camera", &r, standAt + Vec3(2.4f, 1.8f, -3.0f));
  auto& cam = view.AddComponent<VirtualCamera>();
  cam.priority = 30;
  cam.lens.fieldOfView = 40.0f;
  cam.lookAt = Ref<GameObject>(look);
  // Stays inactive until RollLevelsControl::Finish turns it on for the flight to the stand.
  view.SetActive(false);
  base.EndLevelCameraPos = Ref<GameObject>(view);
}

// Sheets laid one after another with `gap` of floor between; a bad sheet has `bad` set in its
// slot of the pattern (1 good, 0 bad).
RollCourseSpec Course(std::string name, std::vector<int> pattern, int joints, float gap,
                      std::vector<int> gradient) {
  RollCourseSpec spec;
  spec.name = std::move(name);
  float z = 3.0f;
  int color = 0;
  // A bad sheet has 6 joints whatever `joints` says, and still uses up a colour index. With 12
  // joints and a 1.1 gap, {1, 1, 0, 1} starts sheets at 3.0, 5.3, 7.6 and 9.3.
  for (int good : pattern) {
    spec.sheets.push_back(RollSheetSpec{z, good ? joints : 6, good != 0, color++});
    z += kRollJointLength * static_cast<float>(good ? joints : 6) + gap;
  }
  spec.gradient = std::move(gradient);
  // z already includes the gap after the last sheet, so the finish is gap + 2 past that sheet's
  // end.
  spec.finishZ = z + 2.0f;
  return spec;
}

}  // namespace

const Template& RollSpeedLineTemplate() {
  static const Template line("Speed Line", [](GameObject& root) {
    static const std::shared_ptr<Material> glow = [] {
      auto m = course_art::Glow(Color(1.0f, 1.0f, 1.0f, 0.5f), 0.6f);
      m->SetRenderMode(RenderMode::Transparent);
      return m;
    }();
    GameObject& look = Piece("Line", &root.transform(), UnitBox(), glow, Vec3(0.0f));
    look.transform().SetLocalScale(Vec3(0.012f, 0.012f, 1.2f));
    look.GetComponent<MeshRenderer>()->castShadows = false;
  });
  return line;
}

const Template& MakeRollCourse(const RollCourseSpec& spec) {
  // A deque keeps its elements in place as it grows at the end, so the references returned here,
  // and the pointers in RollCourses, stay valid. Each call adds another template, even for a spec
  // seen before.
  static std::deque<Template> made;
  return made.emplace_back(spec.name, [spec](GameObject& root) { BuildCourse(root, spec); });
}

const std::vector<RollCourseSpec>& RollCourseSpecs() {
  static const std::vector<RollCourseSpec> specs = {
      Course("Roll Course 1", {1, 1, 1, 1, 1, 1}, 12, 1.0f, {0, 3}),
      Course("Roll Course 2", {1, 1, 0, 1, 1, 0, 1, 1}, 12, 1.1f, {4, 2}),
      Course("Roll Course 3", {1, 0, 1, 1, 0, 1, 0, 1, 1, 1}, 11, 1.2f, {5, 7}),
      Course("Roll Course 4", {1, 1, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1}, 10, 1.3f, {1, 6, 3}),
  };
  return specs;
}

const std::vector<const Template*>& RollCourses() {
  static const std::vector<const Template*> courses = [] {
    std::vector<const Template*> list;
    for (const RollCourseSpec& spec : RollCourseSpecs()) list.push_back(&MakeRollCourse(spec));
    return list;
  }();
  return courses;
}

}  // namespace cw
