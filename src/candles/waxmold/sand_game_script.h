#pragma once
// The sand manager of a wax-mold level: from the second level on (never on a VIP level) the
// player first picks a mold from the mold bar, otherwise the level's own mold is used. The
// chosen mold's level template is made under the manager; before the press the player may be
// offered another sand look for a rewarded video.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "waxmold/wax_level_seams.h"
#include "waxmold/wax_types.h"

namespace cw {

class SandPlayerScript;

// A sand look the rewarded offer can swap in.
struct SandLook {
  WaxBarOption option;
  Color sandColor = Color::white();
};

// A level template with the mold its player uses (read from the template without building it).
struct WaxMoldLevelEntry {
  const Template* level = nullptr;
  MoldType mold = MoldType::Dumbbell;
};

class SandGameScript : public Component {
  CW_COMPONENT(SandGameScript)
 public:
  std::vector<WaxMoldLevelEntry> waxMoldLevels;
  Ref<GameObject> camFirstPosition;
  Ref<GameObject> oldSand;
  std::vector<SandLook> sands;

  void UISandBar_onSetOptioEvent(MoldType type);
  // The looks were offered and watched: the sand takes this colour.
  void RVButtons_onClickSandRV(Color sandColor);
  SandPlayerScript* currSandPlayer() const { return currSandPlayer_.get(); }
  const Template* currLevel() const noexcept { return currLevel_; }
  // The molds the mold bar offers: the level's own first, then every other mold it has a
  // template for.
  std::vector<MoldType> MoldOptions() const;
  // Replaces the authored list with the session's (each entry's mold read from its player);
  // an empty list keeps the authored one.
  void TakeLevelTemplates(const std::vector<const Template*>& levels);
  // The template for a chosen mold (see the .cpp for the fall-backs).
  const Template* TemplateFor(MoldType type) const;

 protected:
  void Start() override;

 private:
  Routine Begin();
  void OfferSand();

  const Template* currLevel_ = nullptr;
  Ref<SandPlayerScript> currSandPlayer_;
  bool chosen_ = false;
};

}  // namespace cw
