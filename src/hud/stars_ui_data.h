#pragma once
// The score of a finished level, handed to the level controller when it is won.

namespace cw {

struct StarsUiData {
  float Decorations = 0.0f;
  float Colors = 0.0f;
  float Creativity = 0.0f;
  int NumberOfStars = 0;

  StarsUiData() = default;
  // Creativity gets 50 on top (clamped to 0..100); a star for each score of exactly 100.
  StarsUiData(float decorations, float colors, float creativity);

  // The score of a level whose only result is its stars (the course levels): decorations 80
  // below two stars, colours 95 below three, creativity their mean plus 10.
  static StarsUiData ForCourseStars(int stars);
};

}  // namespace cw
