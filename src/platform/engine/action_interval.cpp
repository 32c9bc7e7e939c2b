/*
 * Changes node properties by recomputing them from the value saved at Start, not by adding small
 * steps, so rounding does not build up from one update to the next. Start must therefore run
 * before Update. Where a pair of classes shares Update, the derived one calls the base Start first
 * and then replaces the offsets it works with.
 */
#include "platform/engine/action_interval.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/node.h"

namespace dd {
namespace {

// Rounds to the nearest whole value and clamps before narrowing, since the cast alone would wrap
// 300 to 44. From 200 with delta 100, t = 0.5 gives 250 and t = 1 gives 300, stored as 255.
std::uint8_t Channel(int start, int delta, float t) {
  const float v = static_cast<float>(start) + static_cast<float>(delta) * t;
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

std::shared_ptr<MoveBy> MoveBy::Create(float duration, Vec2 delta) {
  return MakePooled<MoveBy>(duration, delta);
}

void MoveBy::Start(Node* target) {
  Action::Start(target);
  start_ = target->Position();
}

void MoveBy::Update(float t) {
  if (Node* n = Target()) n->SetPosition(start_.x + delta_.x * t, start_.y + delta_.y * t);
}

std::shared_ptr<MoveTo> MoveTo::Create(float duration, Vec2 end) {
  return MakePooled<MoveTo>(duration, end);
}

// The base Start must come first, as it fills start_. From (10, 20) to (40, 0) the delta is (30,
// -20).
void MoveTo::Start(Node* target) {
  MoveBy::Start(target);
  delta_ = {end_.x - start_.x, end_.y - start_.y};
}

std::shared_ptr<JumpBy> JumpBy::Create(float duration, Vec2 delta, float height, int jumps) {
  return MakePooled<JumpBy>(duration, delta, height, jumps);
}

void JumpBy::Start(Node* target) {
  Action::Start(target);
  start_ = target->Position();
}

void JumpBy::Update(float t) {
  Node* n = Target();
  if (!n) return;
  // The whole part of hops counts finished arcs and frac is the place in the present one. 4 * frac
  // * (1 - frac) is a parabola, 0 at both ends and 1 in the middle: with 2 jumps, t = 0.25 gives
  // frac 0.5 and full height.
  const float hops = t * static_cast<float>(jumps_);
  const float frac = hops - std::floor(hops);
  // Land exactly on the ground at the end of each hop, the last one included.
  const float lift = (t >= 1.0f) ? 0.0f : height_ * 4.0f * frac * (1.0f - frac);
  n->SetPosition(start_.x + delta_.x * t, start_.y + delta_.y * t + lift);
}

std::shared_ptr<JumpTo> JumpTo::Create(float duration, Vec2 end, float height, int jumps) {
  return MakePooled<JumpTo>(duration, end, height, jumps);
}

void JumpTo::Start(Node* target) {
  JumpBy::Start(target);
  delta_ = {end_.x - start_.x, end_.y - start_.y};
}

std::shared_ptr<BezierBy> BezierBy::Create(float duration, BezierConfig c) {
  return MakePooled<BezierBy>(duration, c);
}

void BezierBy::Start(Node* target) {
  Action::Start(target);
  start_ = target->Position();
  relative_ = config_;
}

void BezierBy::Update(float t) {
  Node* n = Target();
  if (!n) return;
  const float u = 1.0f - t;
  // Cubic Bernstein weights; the fourth, for the start point, is left out because the points are
  // relative and the start is zero. At t = 0.5 they are 0.375, 0.375 and 0.125.
  const float b1 = 3.0f * u * u * t, b2 = 3.0f * u * t * t, b3 = t * t * t;
  const BezierConfig& c = relative_;
  n->SetPosition(start_.x + b1 * c.control1.x + b2 * c.control2.x + b3 * c.end.x,
                 start_.y + b1 * c.control1.y + b2 * c.control2.y + b3 * c.end.y);
}

std::shared_ptr<BezierTo> BezierTo::Create(float duration, BezierConfig c) {
  return MakePooled<BezierTo>(duration, c);
}

void BezierTo::Start(Node* target) {
  BezierBy::Start(target);
  // config_ stays absolute, so a restart from another position works out fresh offsets.
  auto rel = [&](Vec2 p) { return Vec2{p.x - start_.x, p.y - start_.y}; };
  relative_ = {rel(config_.control1), rel(config_.control2), rel(config_.end)};
}

std::shared_ptr<ScaleTo> ScaleTo::Create(float duration, float sx, float sy) {
  return MakePooled<ScaleTo>(duration, sx, sy);
}

void ScaleTo::Start(Node* target) {
  Action::Start(target);
  startX_ = target->ScaleX();
  startY_ = target->ScaleY();
  deltaX_ = endX_ - startX_;
  deltaY_ = endY_ - startY_;
}

void ScaleTo::Update(float t) {
  if (Node* n = Target()) n->SetScale(startX_ + deltaX_ * t, startY_ + deltaY_ * t);
}

std::shared_ptr<ScaleBy> ScaleBy::Create(float duration, float sx, float sy) {
  return MakePooled<ScaleBy>(duration, sx, sy);
}

void ScaleBy::Start(Node* target) {
  ScaleTo::Start(target);
  // Here endX_ and endY_ are factors, so the deltas from ScaleTo::Start are replaced: scale 2 with
  // factor 1.5 gives delta 1 and ends at 3.
  deltaX_ = startX_ * endX_ - startX_;
  deltaY_ = startY_ * endY_ - startY_;
}

std::shared_ptr<RotateTo> RotateTo::Create(float duration, float degrees) {
  return MakePooled<RotateTo>(duration, degrees);
}

void RotateTo::Start(Node* target) {
  Action::Start(target);
  start_ = std::fmod(target->Rotation(), 360.0f);
  // fmod keeps the sign, so the difference lies between -360 and 360 and one correction brings it
  // into -180..180. From 350 to 10 it is -340, which becomes 20; the node then ends at 370, the
  // same direction as 10.
  delta_ = std::fmod(end_ - start_, 360.0f);
  if (delta_ > 180.0f) delta_ -= 360.0f;
  if (delta_ < -180.0f) delta_ += 360.0f;
}

void RotateTo::Update(float t) {
  if (Node* n = Target()) n->SetRotation(start_ + delta_ * t);
}

std::shared_ptr<RotateBy> RotateBy::Create(float duration, float degrees) {
  return MakePooled<RotateBy>(duration, degrees);
}

// No wrapping here: 720 degrees makes two full turns.
void RotateBy::Start(Node* target) {
  Action::Start(target);
  start_ = target->Rotation();
}

void RotateBy::Update(float t) {
  if (Node* n = Target()) n->SetRotation(start_ + delta_ * t);
}

std::shared_ptr<FadeTo> FadeTo::Create(float duration, std::uint8_t opacity) {
  return MakePooled<FadeTo>(duration, opacity);
}

void FadeTo::Start(Node* target) {
  Action::Start(target);
  start_ = target->Opacity();
}

void FadeTo::Update(float t) {
  // The subtraction is done in int, so fading down gives a negative delta.
  if (Node* n = Target()) n->SetOpacity(Channel(start_, end_ - start_, std::clamp(t, 0.0f, 1.0f)));
}

std::shared_ptr<TintTo> TintTo::Create(float duration, Color3B color) {
  return MakePooled<TintTo>(duration, color);
}

void TintTo::Start(Node* target) {
  Action::Start(target);
  start_ = target->Color();
}

// t is not clamped here; Channel limits the result instead.
void TintTo::Update(float t) {
  if (Node* n = Target()) {
    n->SetColor({Channel(start_.r, end_.r - start_.r, t), Channel(start_.g, end_.g - start_.g, t),
                 Channel(start_.b, end_.b - start_.b, t)});
  }
}

std::shared_ptr<TintBy> TintBy::Create(float duration, int dr, int dg, int db) {
  return MakePooled<TintBy>(duration, dr, dg, db);
}

void TintBy::Start(Node* target) {
  Action::Start(target);
  start_ = target->Color();
}

void TintBy::Update(float t) {
  if (Node* n = Target()) {
    n->SetColor({Channel(start_.r, dr_, t), Channel(start_.g, dg_, t), Channel(start_.b, db_, t)});
  }
}

std::shared_ptr<DelayTime> DelayTime::Create(float duration) {
  return MakePooled<DelayTime>(duration);
}

}  // namespace dd
