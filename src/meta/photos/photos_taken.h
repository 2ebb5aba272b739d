#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/saving/save_records.h"

namespace cw {

// The identifiers of the photos taken so far, in the order their slot was first used, and how
// many were taken.
struct PhotosTaken : qel::saving::SaveData {
  static constexpr std::string_view kQualifiedName = "PhotoSystem.Scripts.Game.PhotosTaken";
  std::vector<std::string> takenPhotosList;
  int takenPhotoCount = 0;
  template <class A>
  void Fields(A& a) {
    a("takenPhotosList", takenPhotosList);
    a("takenPhotoCount", takenPhotoCount);
  }

  const std::vector<std::string>& TakenPhotoList() const { return takenPhotosList; }
  int TakenPhotoCount() const { return takenPhotoCount; }
  // One more photo; its id joins the list the first time it is used.
  void AddPhotoID(const std::string& id) {
    ++takenPhotoCount;
    if (std::find(takenPhotosList.begin(), takenPhotosList.end(), id) == takenPhotosList.end()) {
      takenPhotosList.push_back(id);
    }
  }
};

}  // namespace cw
