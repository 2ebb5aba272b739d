/*
 * Implements the shared arithmetic for colours, scalars, vectors, rotations and curves as
 * functions that keep no state of their own. Clamped interpolations limit t and then share the
 * unclamped formula, while angle helpers reduce a difference to the shortest turn before stepping.
 * Damping is the one process that spans calls, and its velocity lives with the caller. Much of the
 * branching handles inputs where a formula would divide by zero, lose its axis or leave the domain
 * of acos.
 */
#include "platform/base/mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace cw {
namespace {

// Both tolerances apply to squared distances, which avoids a square root; they correspond to a
// distance of about 1e-5.
constexpr float kColorTolerance = 9.9999994e-11f;
constexpr float kVecTolerance = 9.99999944e-11f;
// Below this length a vector has no usable direction.
constexpr float kNormalizeEpsilon = 1e-5f;
// Dot products of unit quaternions above this are treated as the same rotation.
constexpr float kQuatDotSame = 0.999999f;
// Below this length the cross product of two unit vectors is rounding noise: the vectors are
// opposite (or equal) for all float purposes.
constexpr float kOppositeSine = 1e-6f;

// Converting an out-of-range float or NaN to int is undefined behaviour, so those cases are
// settled before the cast. The upper bound is 2^31 because INT_MAX itself has no exact float
// value.
int SaturateToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT_MAX;
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

float LengthSquared(Vec3 v) {
  return glm::dot(v, v);
}

// Any unit vector perpendicular to `dir` (which must be unit length).
Vec3 AnyPerpendicular(Vec3 dir) {
  Vec3 axis = glm::cross(Vec3(1.0f, 0.0f, 0.0f), dir);
  // A direction almost along X makes the first cross product too short to normalize accurately; Y
  // is then far from parallel.
  if (LengthSquared(axis) < 1e-6f) axis = glm::cross(Vec3(0.0f, 1.0f, 0.0f), dir);
  return glm::normalize(axis);
}

}  // namespace

// --- colour -------------------------------------------------------------------------------

bool ColorEquals(Color x, Color y) {
  const Vec4 d = x.ToVec4() - y.ToVec4();
  return glm::dot(d, d) < kColorTolerance;
}

bool RgbEquals(Color x, Color y) {
  const Vec3 d(x.r - y.r, x.g - y.g, x.b - y.b);
  return glm::dot(d, d) < kColorTolerance;
}

Color Lerp(Color from, Color to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

Color LerpUnclamped(Color from, Color to, float t) {
  return from + (to - from) * t;
}

// Finds the hue as a position on a six-sector wheel, chosen by the largest channel. For (1, 0,
// 0.5) red leads, the sector is -0.5, and dividing by 6 and adding 1 gives a hue of about 0.917.
void RGBToHSV(Color rgb, float& h, float& s, float& v) {
  const float maxC = std::max({rgb.r, rgb.g, rgb.b});
  const float minC = std::min({rgb.r, rgb.g, rgb.b});
  const float range = maxC - minC;
  v = maxC;
  s = maxC > 0.0f ? range / maxC : 0.0f;
  // Greys have no hue, and returning here also avoids dividing by a zero range.
  if (range <= 0.0f) {
    h = 0.0f;
    return;
  }
  float sector;
  if (maxC == rgb.r) {
    sector = (rgb.g - rgb.b) / range;
  } else if (maxC == rgb.g) {
    sector = (rgb.b - rgb.r) / range + 2.0f;
  } else {
    sector = (rgb.r - rgb.g) / range + 4.0f;
  }
  h = sector / 6.0f;
  if (h < 0.0f) h += 1.0f;
}

// Splits the hue into a sector and a fraction f, then orders the falling, rising and lowest
// channel values for that sector. Hue 0.5 with s = v = 1 gives sector 3, f = 0, p = 0 and q = 1,
// hence cyan (0, 1, 1).
Color HSVToRGB(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  float h6 = (h - std::floor(h)) * 6.0f;
  if (!(h6 >= 0.0f && h6 < 6.0f)) h6 = 0.0f;  // h == 1 after rounding, or not finite
  const float sector = std::floor(h6);
  const float f = h6 - sector;
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (static_cast<int>(sector)) {
    case 0:
      return {v, t, p, 1.0f};
    case 1:
      return {q, v, p, 1.0f};
    case 2:
      return {p, v, t, 1.0f};
    case 3:
      return {p, q, v, 1.0f};
    case 4:
      return {t, p, v, 1.0f};
    default:
      return {v, p, q, 1.0f};
  }
}

// --- scalars ------------------------------------------------------------------------------

float Clamp(float value, float min, float max) {
  // NaN fails both comparisons and is returned unchanged.
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

float Sign(float value) {
  return value >= 0.0f ? 1.0f : -1.0f;
}

bool Approximately(float x, float y) {
  const float scale = std::max(std::fabs(x), std::fabs(y));
  // The tolerance grows with the larger magnitude: near 100 it is about 1e-4. The tiny floor lets
  // two zeros compare equal under the strict less-than.
  return std::fabs(y - x) < std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

float Round(float value) {
  if (!std::isfinite(value)) return value;
  // Halving a tie before rounding and doubling afterwards lands on the even neighbour: 2.5 becomes
  // 1.25, then 1, then 2, while 3.5 becomes 1.75, then 2, then 4.
  if (std::fabs(value - std::trunc(value)) == 0.5f) return 2.0f * std::round(value * 0.5f);
  return std::round(value);
}

int RoundToInt(float value) {
  return SaturateToInt(Round(value));
}

float RoundAwayFromZero(float value) {
  return std::round(value);
}

int FloorToInt(float value) {
  return SaturateToInt(std::floor(value));
}

int CeilToInt(float value) {
  return SaturateToInt(std::ceil(value));
}

float Lerp(float from, float to, float t) {
  return from + (to - from) * Clamp01(t);
}

float LerpUnclamped(float from, float to, float t) {
  return from + (to - from) * t;
}

float InverseLerp(float from, float to, float value) {
  if (from == to) return 0.0f;
  // Also works for a descending range: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
  return Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  // A negative maxDelta fails the arrival test above and moves current away from target.
  return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // Using floor rather than truncation wraps negatives upwards: -30 with length 360 gives -30 +
  // 360 = 330. The clamp catches rounding that strays outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // Folds a double-length cycle around its middle: with length 3, t = 4 gives 3 - |4 - 3| = 2.
  return length - std::fabs(t - length);
}

float PositiveAngle(float degrees) {
  // fmod keeps the sign of its input, so negative remainders need one more turn added.
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f || r == 0.0f) r = 0.0f;  // rounding of tiny negatives; also turns -0 into 0
  return r;
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // Going from 10 to 350 first gives 340, which becomes -20. Exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float from, float to, float t) {
  // The result is not wrapped: halfway from 350 to 10 is 360.
  return from + DeltaAngle(from, to) * Clamp01(t);
}

// Steps towards the equivalent of target nearest to current, so 350 towards 10 with maxDelta 5
// heads for 370 and returns 355. Once within reach it returns target as given, which can differ
// from current by whole turns.
float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

namespace {

struct DampStep {
  float omega;
  float decay;  // approximation of exp(-omega * dt)
};

// Divides by smoothTime, so both callers raise it to at least 0.0001 first. The polynomial
// approximates exp(x); a zero deltaTime gives a decay of exactly 1.
DampStep MakeDampStep(float smoothTime, float deltaTime) {
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

// Advances the spring by one step and writes the new velocity back for the next call. From 0
// towards 10 at rest, with smoothTime 1 and deltaTime 0.5, omega is 2 and decay about 0.368,
// giving a position near 2.63 and a velocity near 7.37.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const DampStep step = MakeDampStep(smoothTime, deltaTime);
  const float goal = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  // Limiting the offset pulls the working target closer, which is why the real one is kept in goal
  // for the overshoot test. An infinite maxSpeed leaves the offset alone.
  target = current - change;
  const float temp = (velocity + step.omega * change) * deltaTime;
  velocity = (velocity - step.omega * temp) * step.decay;
  float output = target + (change + temp) * step.decay;
  // Never pass the goal: stop on it with no velocity left.
  if ((goal - current > 0.0f) == (output > goal)) {
    output = goal;
    velocity = 0.0f;
  }
  return output;
}

// --- vectors ------------------------------------------------------------------------------

bool VecEquals(Vec2 x, Vec2 y) {
  const Vec2 d = x - y;
  return glm::dot(d, d) < kVecTolerance;
}

bool VecEquals(Vec3 x, Vec3 y) {
  return LengthSquared(x - y) < kVecTolerance;
}

bool VecEquals(Vec4 x, Vec4 y) {
  const Vec4 d = x - y;
  return glm::dot(d, d) < kVecTolerance;
}

Vec2 Normalize(Vec2 v) {
  const float len = glm::length(v);
  return len > kNormalizeEpsilon ? v / len : Vec2(0.0f);
}

Vec3 Normalize(Vec3 v) {
  const float len = glm::length(v);
  return len > kNormalizeEpsilon ? v / len : Vec3(0.0f);
}

Vec3 ClampMagnitude(Vec3 v, float maxLength) {
  const float sq = LengthSquared(v);
  // Passing this test means sq is above zero, so the division cannot hit a zero vector.
  if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
  return v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) {
  const float sq = LengthSquared(planeNormal);
  if (sq < std::numeric_limits<float>::epsilon()) return v;
  // Dividing by the squared length lets planeNormal have any usable length: (1,2,3) against
  // (0,2,0) loses (0,2,0) and leaves (1,0,3).
  return v - planeNormal * (glm::dot(v, planeNormal) / sq);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
Vec3 Lerp(Vec3 from, Vec3 to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * t;
}
Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) {
  return from + (to - from) * t;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistanceDelta) {
  const Vec3 diff = target - current;
  const float sq = LengthSquared(diff);
  // The sign check matters because squaring would hide a negative step, which moves away from
  // target. Coincident points return early since they give no direction to divide out.
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + diff / std::sqrt(sq) * maxDistanceDelta;
}

float Angle(Vec3 from, Vec3 to) {
  const float denom = std::sqrt(LengthSquared(from) * LengthSquared(to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos would return NaN.
  return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float Angle(Vec2 from, Vec2 to) {
  const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  // Sign maps zero to 1, so parallel or opposite vectors give a non-negative angle.
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(Vec2 from, Vec2 to) {
  return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  return SlerpUnclamped(from, to, Clamp01(t));
}

// Turns the unit direction about the axis perpendicular to both inputs, then scales it by the
// blended length. From (1,0,0) to (0,3,0) at t = 0.5 the result points at 45 degrees with length
// 2.
Vec3 SlerpUnclamped(Vec3 from, Vec3 to, float t) {
  const float lenFrom = glm::length(from);
  const float lenTo = glm::length(to);
  // A near-zero vector has no direction to turn, so the blend becomes a straight line.
  if (lenFrom < kNormalizeEpsilon || lenTo < kNormalizeEpsilon) return LerpUnclamped(from, to, t);
  const Vec3 dirFrom = from / lenFrom;
  const Vec3 dirTo = to / lenTo;
  const float cosTheta = Clamp(glm::dot(dirFrom, dirTo), -1.0f, 1.0f);
  const float length = lenFrom + (lenTo - lenFrom) * t;
  // For almost equal directions the cross product is too small to give a reliable axis, and a
  // normalized straight blend is practically the same arc.
  if (cosTheta > 0.9999995f) return Normalize(LerpUnclamped(dirFrom, dirTo, t)) * length;
  // The cross product gives the plane of the turn until the directions are opposite to within
  // float rounding; only then is any perpendicular axis as good as another.
  const Vec3 cross = glm::cross(dirFrom, dirTo);
  const float sinTheta = glm::length(cross);
  const Vec3 axis = sinTheta < kOppositeSine ? AnyPerpendicular(dirFrom) : cross / sinTheta;
  // atan2 stays accurate near 0 and 180 degrees, where acos of the cosine alone loses precision.
  const float theta = std::atan2(sinTheta, cosTheta);
  return (glm::angleAxis(theta * t, axis) * dirFrom) * length;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const DampStep step = MakeDampStep(smoothTime, deltaTime);
  const Vec3 goal = target;
  const float maxChange = maxSpeed * smoothTime;
  Vec3 change = current - target;
  const float sq = LengthSquared(change);
  if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
  target = current - change;
  const Vec3 temp = (velocity + step.omega * change) * deltaTime;
  velocity = (velocity - step.omega * temp) * step.decay;
  Vec3 output = target + (change + temp) * step.decay;
  // A positive dot product means the step went beyond goal along the original direction of travel.
  if (glm::dot(goal - current, output - goal) > 0.0f) {
    output = goal;
    velocity = Vec3(0.0f);
  }
  return output;
}

// --- rotations ----------------------------------------------------------------------------

Quat EulerToQuat(Vec3 degrees) {
  return EulerToQuat(degrees.x, degrees.y, degrees.z);
}

Quat EulerToQuat(float x, float y, float z) {
  const Quat qx = glm::angleAxis(x * kDeg2Rad, Vec3(1.0f, 0.0f, 0.0f));
  const Quat qy = glm::angleAxis(y * kDeg2Rad, Vec3(0.0f, 1.0f, 0.0f));
  const Quat qz = glm::angleAxis(z * kDeg2Rad, Vec3(0.0f, 0.0f, 1.0f));
  // QuatToEuler assumes this multiplication order; changing one requires changing the other.
  return qy * qx * qz;
}

Vec3 QuatToEuler(Quat q) {
  // Rotation matrix entries of R = Ry * Rx * Rz, in double so that near-gimbal angles keep
  // their precision:
  //   m02 = sy cx   m12 = -sx   m22 = cy cx
  //   m10 = cx sz   m11 = cx cz
  const double len =
      std::sqrt(double(q.w) * q.w + double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
  if (len == 0.0) return Vec3(0.0f);
  const double w = q.w / len, x = q.x / len, y = q.y / len, z = q.z / len;
  const double m00 = 1.0 - 2.0 * (y * y + z * z);
  const double m02 = 2.0 * (x * z + w * y);
  const double m10 = 2.0 * (x * y + w * z);
  const double m11 = 1.0 - 2.0 * (x * x + z * z);
  const double m12 = 2.0 * (y * z - w * x);
  const double m20 = 2.0 * (x * z - w * y);
  const double m22 = 1.0 - 2.0 * (x * x + y * y);
  // This is the magnitude of cos X, never negative, so the atan2 below keeps X within [-90, 90].
  const double cx = std::hypot(m10, m11);
  const double ex = std::atan2(-m12, cx);
  double ey;
  double ez;
  if (cx > 1e-7) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Gimbal lock: Y and Z turn about the same axis; put it all on Y.
    ez = 0.0;
    // Near the lock m02 and m22 both vanish, so Y must come from m20 and m00. With X at 90, Y 50
    // and Z 20 come back as Y 30 and Z 0.
    ey = std::atan2(-m20, m00);
  }
  constexpr double kToDeg = 180.0 / 3.14159265358979323846;
  return Vec3(PositiveAngle(static_cast<float>(ex * kToDeg)),
              PositiveAngle(static_cast<float>(ey * kToDeg)),
              PositiveAngle(static_cast<float>(ez * kToDeg)));
}

bool QuatEquals(Quat x, Quat y) {
  // For unit quaternions the threshold accepts rotations up to about 0.16 degrees apart.
  return std::fabs(glm::dot(x, y)) > kQuatDotSame;
}

float QuatAngle(Quat x, Quat y) {
  // Half the angle from the turn between them: atan2 keeps small angles that the acos of a dot
  // product near 1 rounds away, and it does not care whether the inputs are unit length.
  const Quat turn = glm::conjugate(x) * y;
  const float sinHalf = glm::length(Vec3(turn.x, turn.y, turn.z));
  return 2.0f * std::atan2(sinHalf, std::fabs(turn.w)) * kRad2Deg;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalize(axis);
  if (unit == Vec3(0.0f)) return glm::identity<Quat>();
  return glm::angleAxis(degrees * kDeg2Rad, unit);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 f = Normalize(from);
  const Vec3 t = Normalize(to);
  if (f == Vec3(0.0f) || t == Vec3(0.0f)) return glm::identity<Quat>();
  const float d = glm::dot(f, t);
  if (d >= 1.0f - 1e-6f) return glm::identity<Quat>();
  // Opposite directions leave no cross product to use as an axis, so this makes a half turn about
  // any perpendicular.
  if (d <= -1.0f + 1e-6f) return glm::angleAxis(kPi, AnyPerpendicular(f));
  const Vec3 axis = glm::cross(f, t);
  // s is twice the cosine of half the angle, which yields the quaternion without trigonometry. For
  // a 90-degree turn d = 0 and s is about 1.414, so w and the axis part both have length 0.707.
  const float s = std::sqrt((1.0f + d) * 2.0f);
  return glm::normalize(Quat(s * 0.5f, axis.x / s, axis.y / s, axis.z / s));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalize(forward);
  if (z == Vec3(0.0f)) return glm::identity<Quat>();
  const Vec3 right = glm::cross(up, z);
  if (LengthSquared(right) < 1e-12f) return FromToRotation(Vec3(0.0f, 0.0f, 1.0f), z);
  const Vec3 x = glm::normalize(right);
  // Recomputing Y from the other two axes keeps the basis orthonormal even when up is tilted
  // towards forward.
  const Vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quat Slerp(Quat from, Quat to, float t) {
  return SlerpUnclamped(from, to, Clamp01(t));
}

Quat SlerpUnclamped(Quat from, Quat to, float t) {
  float cosTheta = glm::dot(from, to);
  if (cosTheta < 0.0f) {
    // Negating one quaternion keeps its rotation but selects the shorter arc.
    to = -to;
    cosTheta = -cosTheta;
  }
  // The general formula divides by sin(theta), which approaches zero here; a normalized linear
  // blend avoids that.
  if (cosTheta > 0.9995f) return glm::normalize(from + (to - from) * t);
  const float theta = std::acos(std::min(cosTheta, 1.0f));
  const float s = std::sin(theta);
  return glm::normalize(from * (std::sin((1.0f - t) * theta) / s) + to * (std::sin(t * theta) / s));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = QuatAngle(from, to);
  // Returns the exact target once it is within reach, so repeated steps finish on it without
  // accumulated rounding.
  if (angle == 0.0f || !(maxDegrees < angle)) return to;
  if (maxDegrees == 0.0f) return from;
  // Turn about the axis of the shortest way from `from` to `to`, by exactly maxDegrees (a
  // negative amount turns away), however small the angle between them is.
  Quat turn = to * glm::inverse(from);
  if (turn.w < 0.0f) turn = -turn;
  const Vec3 axis(turn.x, turn.y, turn.z);
  const float sinHalf = glm::length(axis);
  if (!(sinHalf > 0.0f)) return to;
  // The turn was computed as to * inverse(from), so it has to multiply from on the left.
  return glm::normalize(glm::angleAxis(maxDegrees * kDeg2Rad, axis / sinHalf) * from);
}

// --- point curves -------------------------------------------------------------------------

Vec3 QuadraticBezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
  const float u = 1.0f - t;
  // The weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve is drawn towards p1
  // without generally touching it.
  return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  // The slope at p1 is (p2 - p0) / 2 and at p2 it is (p3 - p1) / 2, so consecutive segments
  // sharing points join without a kink.
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace cw
