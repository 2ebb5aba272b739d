#pragma once
// Photo ids: the ring of 20 photo slots is named "0" to "19"; an id becomes part of a record
// file name, so only those twenty texts are accepted from stored data.

#include <string>
#include <string_view>
#include <vector>

#include "meta/photos/photos_taken.h"

namespace cw {

inline constexpr int kPhotoCount = 20;

// True for "0" to "19" exactly (no sign, spaces or leading zeros).
bool IsValidPhotoId(std::string_view id);
// The id of the slot the next photo goes into.
std::string NextPhotoId(const PhotosTaken& taken);
// The valid stored ids, oldest photo first: after the ring wrapped, the slot written longest
// ago comes first and the newest photo last. Ids the list holds that the count does not
// explain count as older and
// come first, in list order.
std::vector<std::string> PhotoIdsByRecency(const PhotosTaken& taken);

}  // namespace cw
