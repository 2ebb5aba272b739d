/*
 * Gives each HUD test a known session and a record of what was asked of the advertisement layer.
 * The constructor puts a level in the global HudSession and installs two handlers that write to
 * this object's lists; the destructor clears both globals. MakeBar builds a row whose options
 * carry a lock, a label and an outline, then returns the finished bar.
 */
#pragma once
// A UI world with a level of the session, a recorder in place of the
// advertisements, and builders for bars of options.

#include <functional>
#include <string>
#include <vector>

#include "hud/hud_ads.h"
#include "hud/hud_level.h"
#include "hud/ui_select_object.h"
#include "platform/ui_fixture.h"

namespace cw::test {

class HudTest : public UiTest {
 protected:
  struct AdCall {
    std::string location;
    int level;
  };

  HudTest() {
    HudLevel level;
    level.currentLevel = 4;
    level.dayNumber = 2;
    HudSession::Set(level);
    HudAds::SetHandler(
        {[this](std::function<void()> onSuccess, const std::string& location, int levelNumber) {
           // Recorded before the outcome is decided, so a refused request is counted too.
           rewarded.push_back({location, levelNumber});
           if (watchAds && onSuccess) onSuccess();
         },
         [this](const std::string& location, int levelNumber) {
           impressions.push_back({location, levelNumber});
         }});
  }
  // The handlers capture this, so they must be replaced before the fixture goes away.
  ~HudTest() override {
    HudSession::Clear();
    HudAds::SetHandler({});
  }

  void SetDay(int day) {
    // Copies the whole level so that only the day changes; a level must already be set.
    HudLevel level = *HudSession::Current();
    level.dayNumber = day;
    HudSession::Set(level);
  }

  // A bar of `n` options under the canvas; `setup` authors each option before
  // the bar is created.
  template <class BarT, class OptionT>
  BarT& MakeBar(const std::string& name, int n, const std::function<void(OptionT&, int)>& setup) {
    RectTransform& row = Element(name, nullptr, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), {800, 160});
    for (int i = 0; i < n; ++i) {
      // Steps of 150 leave a gap of 10 between options 140 wide: x is -300, -150 and 0 for the
      // first three.
      RectTransform& rt =
          Element("Option" + std::to_string(i), &row.transform(), Vec2(0.5f), Vec2(0.5f),
                  Vec2(0.5f), {140, 140}, Vec2(-300.0f + 150.0f * static_cast<float>(i), 0.0f));
      rt.gameObject().AddComponent<Image>();
      rt.gameObject().AddComponent<Button>();
      OptionT& option = rt.gameObject().AddComponent<OptionT>();
      RectTransform& lock = Element("Lock", &rt.transform(), Vec2(0), Vec2(1), Vec2(0.5f), {0, 0});
      RectTransform& label =
          Element("Label", &lock.transform(), Vec2(0), Vec2(1), Vec2(0.5f), {0, 0});
      label.gameObject().AddComponent<Text>();
      lock.gameObject().SetActive(false);
      option.lock = &lock.gameObject();
      RectTransform& outline =
          Element("Outline", &rt.transform(), Vec2(0), Vec2(1), Vec2(0.5f), {8, 8});
      option.outline = &outline.gameObject().AddComponent<Image>();
      if (setup) setup(option, i);
    }
    return row.gameObject().AddComponent<BarT>();
  }

  static std::string LockLabel(const UiSelectObjectBase& option) {
    Text* text = option.lock ? option.lock->GetComponentInChildren<Text>(true) : nullptr;
    // A marker rather than an empty string, because an ads-only lock is expected to have an empty
    // label.
    return text != nullptr ? text->text : std::string("<no label>");
  }

  bool watchAds = true;
  std::vector<AdCall> rewarded;
  std::vector<AdCall> impressions;
};

}  // namespace cw::test
