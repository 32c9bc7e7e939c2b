/*
 * Carries a node from one state to another over time, or just waits. The constructors store
 * settings, Start reads the node's present value, and Update blends from there by t. Clone passes
 * on the settings alone, so a copy made midway begins afresh from whatever state its own node has.
 */
#pragma once

#include <memory>

#include "platform/engine/action.h"
#include "platform/engine/geometry.h"

namespace dd {

// Actions that change one property of their node over their duration. The "To" kinds read the
// node's value when they start; the "By" kinds add to it.

class MoveBy : public Action {
 public:
  MoveBy(float duration, Vec2 delta) : Action(duration), delta_(delta) {}
  static std::shared_ptr<MoveBy> Create(float duration, Vec2 delta);
  void Start(Node* target) override;
  void Update(float t) override;
  ActionPtr Clone() const override { return Create(Duration(), delta_); }

 protected:
  // A setting in MoveBy, but worked out anew by each Start in MoveTo, which is why MoveTo clones
  // from end_ instead.
  Vec2 delta_;
  Vec2 start_;
};

class MoveTo : public MoveBy {
 public:
  MoveTo(float duration, Vec2 end) : MoveBy(duration, {}), end_(end) {}
  static std::shared_ptr<MoveTo> Create(float duration, Vec2 end);
  void Start(Node* target) override;
  ActionPtr Clone() const override { return Create(Duration(), end_); }

 private:
  // In the same space as the node's Position(), and kept apart from delta_ so that a restart can
  // aim at it again.
  Vec2 end_;
};

// Hops along the way: `jumps` arcs of the given height.
class JumpBy : public Action {
 public:
  JumpBy(float duration, Vec2 delta, float height, int jumps)
      : Action(duration), delta_(delta), height_(height), jumps_(jumps) {}
  static std::shared_ptr<JumpBy> Create(float duration, Vec2 delta, float height, int jumps);
  void Start(Node* target) override;
  void Update(float t) override;
  ActionPtr Clone() const override { return Create(Duration(), delta_, height_, jumps_); }

 protected:
  Vec2 delta_;
  float height_;
  // Zero leaves a straight move, since the lift then stays 0.
  int jumps_;
  Vec2 start_;
};

class JumpTo : public JumpBy {
 public:
  JumpTo(float duration, Vec2 end, float height, int jumps)
      : JumpBy(duration, {}, height, jumps), end_(end) {}
  static std::shared_ptr<JumpTo> Create(float duration, Vec2 end, float height, int jumps);
  void Start(Node* target) override;
  ActionPtr Clone() const override { return Create(Duration(), end_, height_, jumps_); }

 private:
  Vec2 end_;
};

// A cubic Bézier curve from the node's position.
struct BezierConfig {
  // The curve leaves the start heading for this point and reaches the end coming from control2; in
  // general it passes through neither.
  Vec2 control1;
  Vec2 control2;
  Vec2 end;
};

// Control points and end relative to the start.
class BezierBy : public Action {
 public:
  BezierBy(float duration, BezierConfig c) : Action(duration), config_(c) {}
  static std::shared_ptr<BezierBy> Create(float duration, BezierConfig c);
  void Start(Node* target) override;
  void Update(float t) override;
  ActionPtr Clone() const override { return Create(Duration(), config_); }

 protected:
  // The points as the caller gave them; Start leaves them alone and Clone reads them.
  BezierConfig config_;
  // What Update works from, as offsets from start_: a plain copy of config_ here, converted in
  // BezierTo.
  BezierConfig relative_;
  Vec2 start_;
};

// Control points and end in the parent's space.
class BezierTo : public BezierBy {
 public:
  using BezierBy::BezierBy;
  static std::shared_ptr<BezierTo> Create(float duration, BezierConfig c);
  void Start(Node* target) override;
  // config_ still holds the absolute points, so the copy converts them for its own start.
  ActionPtr Clone() const override { return Create(Duration(), config_); }
};

// Update works from start and delta only, so ScaleBy can reuse it by changing the deltas.
class ScaleTo : public Action {
 public:
  ScaleTo(float duration, float sx, float sy) : Action(duration), endX_(sx), endY_(sy) {}
  static std::shared_ptr<ScaleTo> Create(float duration, float s) { return Create(duration, s, s); }
  static std::shared_ptr<ScaleTo> Create(float duration, float sx, float sy);
  void Start(Node* target) override;
  void Update(float t) override;
  ActionPtr Clone() const override { return Create(Duration(), endX_, endY_); }

 protected:
  // The final scale here; in ScaleBy, the factors to multiply by.
  float endX_, endY_;
  float startX_ = 1.0f, startY_ = 1.0f;
  float deltaX_ = 0.0f, deltaY_ = 0.0f;
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
 public:
  using ScaleTo::ScaleTo;
  static std::shared_ptr<ScaleBy> Create(float duration, float s) { return Create(duration, s, s); }
  static std::shared_ptr<ScaleBy> Create(float duration, float sx, float sy);
  void Start(Node* target) override;
  // Reads the same as the base's, but Create here is ScaleBy's; without this override a clone
  // would treat the factors as a final scale.
  ActionPtr Clone() const override { return Create(Duration(), endX_, endY_); }
};

// Turns the short way round to an angle (degrees, clockwise).
class RotateTo : public Action {
 public:
  RotateTo(float duration, float degrees) : Action(duration), end_(degrees) {}
  static std::shared_ptr<RotateTo> Create(float duration, float degrees);
  void Start(Node* target) override;
  void Update(float t) override;
  ActionPtr Clone() const override { return Create(Duration(), end_); }

 private:
  float end_;
  float start_ = 0.0f;
  // Within -180..180 after Start; the sign gives the way round.
  float delta_ = 0.0f;
};

// Turns by the full amount given, with no short way: from 0, 270 stays 270 where RotateTo would go
// -90.
class RotateBy : public Action {
 public:
  RotateBy(float duration, float degrees) : Action(duration), delta_(degrees) {}
  static std::shared_ptr<RotateBy> Create(float duration, float degrees);
  void Start(Node* target) override;
  void Update(float t) override;
  ActionPtr Clone() const override { return Create(Duration(), delta_); }

 private:
  float delta_;
  float start_ = 0.0f;
};

// From the opacity the node has when it starts.
class FadeTo : public Action {
 public:
  FadeTo(float duration, std::uint8_t opacity) : Action(duration), end_(opacity) {}
  static std::shared_ptr<FadeTo> Create(float duration, std::uint8_t opacity);
  void Start(Node* target) override;
  void Update(float t) override;
  ActionPtr Clone() const override { return Create(Duration(), end_); }

 private:
  std::uint8_t end_;
  std::uint8_t start_ = 255;
};

// Starts from the opacity the node has, not from 0, so a node already at 255 shows no change.
struct FadeIn {
  static std::shared_ptr<FadeTo> Create(float duration) { return FadeTo::Create(duration, 255); }
};
struct FadeOut {
  static std::shared_ptr<FadeTo> Create(float duration) { return FadeTo::Create(duration, 0); }
};

class TintTo : public Action {
 public:
  TintTo(float duration, Color3B color) : Action(duration), end_(color) {}
  static std::shared_ptr<TintTo> Create(float duration, Color3B color);
  void Start(Node* target) override;
  void Update(float t) override;
  ActionPtr Clone() const override { return Create(Duration(), end_); }

 private:
  Color3B end_;
  Color3B start_;
};

// Adds to each channel, within 0..255.
class TintBy : public Action {
 public:
  TintBy(float duration, int dr, int dg, int db) : Action(duration), dr_(dr), dg_(dg), db_(db) {}
  static std::shared_ptr<TintBy> Create(float duration, int dr, int dg, int db);
  void Start(Node* target) override;
  void Update(float t) override;
  ActionPtr Clone() const override { return Create(Duration(), dr_, dg_, db_); }

 private:
  // Signed, so negative amounts darken; ints, as the sum may leave 0..255 before it is clamped.
  int dr_, dg_, db_;
  Color3B start_;
};

// Holds only a duration; inside a sequence it takes up time and leaves the node as it is.
class DelayTime : public Action {
 public:
  using Action::Action;
  static std::shared_ptr<DelayTime> Create(float duration);
  void Update(float) override {}
  ActionPtr Clone() const override { return Create(Duration()); }
};

}  // namespace dd
