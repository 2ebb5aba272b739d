/*
 * Maps the running photo count onto slot ids and rebuilds the order of the photos from that count
 * and the stored id list.
 */
#include "meta/photos/photo_ids.h"

#include <algorithm>

namespace cw {

bool IsValidPhotoId(std::string_view id) {
  if (id.empty() || id.size() > 2) return false;
  if (!std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  // Refuses "07", so each slot has one spelling; "0" alone passes.
  if (id.size() == 2 && id[0] == '0') return false;
  const int value = id.size() == 1 ? id[0] - '0' : (id[0] - '0') * 10 + (id[1] - '0');
  return value < kPhotoCount;
}

std::string NextPhotoId(const PhotosTaken& taken) {
  // A negative count is taken as 0, since % would otherwise give a negative id. A count of 23
  // gives "3".
  const int count = std::max(taken.takenPhotoCount, 0);
  return std::to_string(count % kPhotoCount);
}

std::vector<std::string> PhotoIdsByRecency(const PhotosTaken& taken) {
  std::vector<std::string> stored;
  for (const std::string& id : taken.takenPhotosList) {
    if (IsValidPhotoId(id) && std::find(stored.begin(), stored.end(), id) == stored.end()) {
      stored.push_back(id);
    }
  }
  std::vector<std::string> ordered;
  const int count = std::max(taken.takenPhotoCount, 0);
  // Walks the last 20 photo numbers: for a count of 23, k runs from 3 to 22 and yields "3" to
  // "19", then "0" to "2".
  for (int k = std::max(0, count - kPhotoCount); k < count; ++k) {
    const std::string id = std::to_string(k % kPhotoCount);
    if (std::find(stored.begin(), stored.end(), id) != stored.end()) ordered.push_back(id);
  }
  std::vector<std::string> result;
  for (const std::string& id : stored) {
    if (std::find(ordered.begin(), ordered.end(), id) == ordered.end()) result.push_back(id);
  }
  result.insert(result.end(), ordered.begin(), ordered.end());
  return result;
}

}  // namespace cw
