#pragma once
// Maths types and helpers used throughout the game.
//
// Conventions:
// - Angles given to and returned by these helpers are degrees unless a name says otherwise.
// - Coordinates are glm's (right-handed). Objects look along local +Z with +Y up and +X as
//   their right axis (cross(up, forward) == right).
// - Euler angles rotate about Z first, then X, then Y: q = qY * qX * qZ.
// - Equality of vectors and colours is approximate (see VecEquals / ColorEquals); glm's
//   operator== on vectors stays exact.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace cw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2.0f * kPi;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// ---------------------------------------------------------------------------------------------
// Layers
// ---------------------------------------------------------------------------------------------

// Every object sits on one of 32 layers; cameras, lights, physics queries and particle
// collisions choose layers with a bit mask (bit n for layer n).
inline constexpr int kLayerCount = 32;
inline constexpr std::uint32_t kEverythingMask = 0xFFFFFFFFu;

// True when `layer` is one of the 32 layers and its bit is set in `mask`. A layer outside
// [0,32) is on no mask, not even kEverythingMask.
constexpr bool LayerInMask(int layer, std::uint32_t mask) {
  return layer >= 0 && layer < kLayerCount && ((mask >> layer) & 1u) != 0;
}

// ---------------------------------------------------------------------------------------------
// Colour
// ---------------------------------------------------------------------------------------------

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}
  constexpr explicit Color(Vec4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

  constexpr Vec4 ToVec4() const { return Vec4(r, g, b, a); }

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
};

constexpr Color operator+(Color x, Color y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, Color y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(Color c, float s) {
  return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, Color c) {
  return c * s;
}
constexpr Color operator/(Color c, float s) {
  return {c.r / s, c.g / s, c.b / s, c.a / s};
}

// True when the squared RGBA distance is below 9.9999994e-11.
bool ColorEquals(Color x, Color y);
// Same tolerance on RGB only; alpha is ignored.
bool RgbEquals(Color x, Color y);

Color Lerp(Color from, Color to, float t);  // t clamped to [0,1]
Color LerpUnclamped(Color from, Color to, float t);

// Hue, saturation and value all in [0,1].
void RGBToHSV(Color rgb, float& h, float& s, float& v);
// Hue wraps (1 is red again); the result is opaque.
Color HSVToRGB(float h, float s, float v);

// ---------------------------------------------------------------------------------------------
// Scalars
// ---------------------------------------------------------------------------------------------

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);
// Relative comparison for floats that went through arithmetic.
bool Approximately(float x, float y);

// Half-to-even ("banker's") rounding: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
float Round(float value);
// The integer conversions saturate at the int range; NaN gives 0.
int RoundToInt(float value);
// Halves go away from zero: 0.5 -> 1, -2.5 -> -3.
float RoundAwayFromZero(float value);
int FloorToInt(float value);
int CeilToInt(float value);

float Lerp(float from, float to, float t);  // t clamped to [0,1]
float LerpUnclamped(float from, float to, float t);
// Where `value` lies between from and to, clamped to [0,1]; 0 when from == to.
float InverseLerp(float from, float to, float value);
// Steps `current` towards `target` by at most maxDelta; never overshoots.
float MoveTowards(float current, float target, float maxDelta);

// Wraps t into [0, length] (length itself only through float rounding); 0 for a zero length.
float Repeat(float t, float length);
// Bounces t between 0 and length.
float PingPong(float t, float length);

// Wraps an angle into [0,360).
float PositiveAngle(float degrees);
// Shortest signed difference target - current, in (-180,180].
float DeltaAngle(float current, float target);
// Lerp along the shortest way round; t clamped to [0,1].
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped spring towards target. `velocity` carries state between calls; the result
// never passes the target. smoothTime is at least 0.0001; speed is limited to maxSpeed.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

// ---------------------------------------------------------------------------------------------
// Vectors
// ---------------------------------------------------------------------------------------------

// True when the squared distance is below 9.99999944e-11.
bool VecEquals(Vec2 x, Vec2 y);
bool VecEquals(Vec3 x, Vec3 y);
bool VecEquals(Vec4 x, Vec4 y);

// Unit vector, or zero for vectors shorter than 1e-5 (glm::normalize would give NaN).
Vec2 Normalize(Vec2 v);
Vec3 Normalize(Vec3 v);
Vec3 ClampMagnitude(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal);

Vec2 Lerp(Vec2 from, Vec2 to, float t);  // t clamped to [0,1]
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t);
Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta);

// Unsigned angle between two directions in [0,180]; 0 when either is (nearly) zero.
float Angle(Vec3 from, Vec3 to);
float Angle(Vec2 from, Vec2 to);
// Angle with the sign of the rotation about `axis` taking from to to (right-hand rule).
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
// Counter-clockwise positive.
float SignedAngle(Vec2 from, Vec2 to);

// Spherical interpolation of direction and linear interpolation of length. t clamped to [0,1].
// Opposite directions turn about some perpendicular axis.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec3 SlerpUnclamped(Vec3 from, Vec3 to, float t);

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

// ---------------------------------------------------------------------------------------------
// Rotations
// ---------------------------------------------------------------------------------------------

Quat EulerToQuat(Vec3 degrees);
Quat EulerToQuat(float x, float y, float z);
// Each angle in [0,360); X is taken from [-90,90] before wrapping.
Vec3 QuatToEuler(Quat q);

// Same rotation (q and -q are the same rotation).
bool QuatEquals(Quat x, Quat y);
// Angle in degrees between two rotations, in [0,180].
float QuatAngle(Quat x, Quat y);
// Rotation of `degrees` about `axis`; identity for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);
// Shortest rotation turning direction `from` onto `to`.
Quat FromToRotation(Vec3 from, Vec3 to);
// Rotation whose +Z looks along `forward` and whose +Y is as close to `up` as possible.
// Identity for a zero forward; an up parallel to forward falls back to the shortest turn.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0.0f, 1.0f, 0.0f));
// Shortest-path spherical interpolation; t clamped to [0,1].
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
// Turns from towards to by at most maxDegrees, never past it; 0 stays at from and a negative
// value turns away.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// ---------------------------------------------------------------------------------------------
// Curves through points (t is not clamped)
// ---------------------------------------------------------------------------------------------

Vec3 QuadraticBezier(Vec3 p0, Vec3 p1, Vec3 p2, float t);
// Uniform Catmull-Rom between p1 (t = 0) and p2 (t = 1).
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace cw
