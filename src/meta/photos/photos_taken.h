#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/saving/save_records.h"

namespace cw {

// The identifiers of the photos taken so far, oldest first, and how many were taken.
struct PhotosTaken : qel::saving::SaveData {
  static constexpr std::string_view kQualifiedName = "PhotoSystem.Scripts.Game.PhotosTaken";
  std::vector<std::string> takenPhotosList;
  int takenPhotoCount = 0;
  template <class A>
  void Fields(A& a) {
    a("takenPhotosList", takenPhotosList);
    a("takenPhotoCount", takenPhotoCount);
  }
};

}  // namespace cw
