#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/action.h"
#include "platform/engine/block_pool.h"
#include "platform/engine/geometry.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/visible_change.h"

namespace dd {

constexpr int kNoTag = -1;

class Node;
using NodePtr = std::shared_ptr<Node>;
using NodeList = PooledVector<NodePtr>;

// Equality of the drawn properties' types, field by field.
inline bool SameValue(float a, float b) {
  return a == b;
}
inline bool SameValue(bool a, bool b) {
  return a == b;
}
inline bool SameValue(std::uint8_t a, std::uint8_t b) {
  return a == b;
}
inline bool SameValue(Vec2 a, Vec2 b) {
  return a.x == b.x && a.y == b.y;
}
inline bool SameValue(Size a, Size b) {
  return a.width == b.width && a.height == b.height;
}
inline bool SameValue(Rect a, Rect b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool SameValue(Color3B a, Color3B b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}
inline bool SameValue(BlendFunc a, BlendFunc b) {
  return a == b;
}

// An element of the scene graph. A parent owns its children; game code keeps plain pointers to
// the nodes it looks up again. Children are laid out in the parent's content box measured from
// its lower-left corner, whatever the parent's anchor; scale and rotation turn about the node's
// own anchor, positive degrees clockwise. Colour and opacity belong to the node alone; hiding a
// node hides its subtree.
class Node : public std::enable_shared_from_this<Node> {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static std::shared_ptr<Node> Create();

  // --- placement
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 p) { SetDrawn(position_, p); }
  void SetPosition(float x, float y) { SetDrawn(position_, {x, y}); }
  void SetPositionX(float x) { SetDrawn(position_.x, x); }
  void SetPositionY(float y) { SetDrawn(position_.y, y); }
  Vec2 AnchorPoint() const { return anchor_; }
  void SetAnchorPoint(Vec2 a) { SetDrawn(anchor_, a); }
  Size ContentSize() const { return contentSize_; }
  virtual void SetContentSize(Size s) { SetDrawn(contentSize_, s); }
  float ScaleX() const { return scaleX_; }
  float ScaleY() const { return scaleY_; }
  // The uniform scale; with differing x and y scales, the x one.
  float Scale() const { return scaleX_; }
  void SetScale(float s) { SetScale(s, s); }
  void SetScale(float sx, float sy) {
    SetDrawn(scaleX_, sx);
    SetDrawn(scaleY_, sy);
  }
  void SetScaleX(float s) { SetDrawn(scaleX_, s); }
  void SetScaleY(float s) { SetDrawn(scaleY_, s); }
  float Rotation() const { return rotation_; }
  void SetRotation(float degreesClockwise) { SetDrawn(rotation_, degreesClockwise); }

  // --- looks
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { SetDrawn(visible_, v); }
  Color3B Color() const { return color_; }
  virtual void SetColor(Color3B c) { SetDrawn(color_, c); }
  std::uint8_t Opacity() const { return opacity_; }
  virtual void SetOpacity(std::uint8_t o) { SetDrawn(opacity_, o); }
  BlendFunc Blend() const { return blend_; }
  void SetBlendFunc(BlendFunc b) { SetDrawn(blend_, b); }

  // --- tree
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  int ZOrder() const { return zOrder_; }
  // Re-sorts the node among its siblings; it goes after those already at that z.
  void SetZOrder(int z);
  Node* Parent() const { return parent_; }
  const NodeList& Children() const { return children_; }

  // Adds child on top of the siblings of the same z (z defaults to the child's own). Returns the
  // child as a plain pointer for the caller to keep. A child that already has a parent is refused.
  template <class T>
  T* AddChild(std::shared_ptr<T> child) {
    T* raw = child.get();
    const int z = raw ? raw->ZOrder() : 0;
    const int tag = raw ? raw->Tag() : kNoTag;
    return AddChildNode(std::move(child), z, tag) ? raw : nullptr;
  }
  template <class T>
  T* AddChild(std::shared_ptr<T> child, int z) {
    T* raw = child.get();
    const int tag = raw ? raw->Tag() : kNoTag;
    return AddChildNode(std::move(child), z, tag) ? raw : nullptr;
  }
  template <class T>
  T* AddChild(std::shared_ptr<T> child, int z, int tag) {
    T* raw = child.get();
    return AddChildNode(std::move(child), z, tag) ? raw : nullptr;
  }

  // The first child with the tag (in drawing order), cast to T; null if none or not a T.
  template <class T = Node>
  T* GetChildByTag(int tag) const {
    return dynamic_cast<T*>(FindChildByTag(tag));
  }

  // A removed node stops its actions and timers (unless cleanup is false) and is freed only
  // after the current frame step or touch, so a call-back running on it finishes safely.
  void RemoveChild(Node* child, bool cleanup = true);
  void RemoveChildByTag(int tag, bool cleanup = true);
  void RemoveAllChildren(bool cleanup = true);
  void RemoveFromParent(bool cleanup = true);

  // --- actions; an action already running elsewhere is run as a fresh copy. Returns the
  // action that runs.
  Action* RunAction(ActionPtr action);
  void StopAllActions();
  void StopAction(Action* action);
  void StopActionByTag(int tag);
  Action* GetActionByTag(int tag) const;
  std::size_t NumberOfRunningActions() const;

  // --- timers and the per-frame update
  void Schedule(const std::string& key, TimerCallback callback, float interval);
  void ScheduleOnce(const std::string& key, TimerCallback callback, float delay);
  void Unschedule(const std::string& key);
  bool IsScheduled(const std::string& key) const { return timers_.IsScheduled(key); }
  void UnscheduleAllTimers();
  void ScheduleUpdate();
  void UnscheduleUpdate();
  bool UpdateScheduled() const { return updateScheduled_; }
  virtual void Update(float dt) { (void)dt; }

  // --- geometry
  AffineTransform NodeToParentTransform() const;
  AffineTransform NodeToWorldTransform() const;
  // Content rectangle of the node in its parent's space (axis-aligned hull when rotated).
  Rect BoundingBox() const;
  Vec2 ConvertToNodeSpace(Vec2 worldPoint) const;
  Vec2 ConvertToWorldSpace(Vec2 nodePoint) const;

  // --- frame loop (the director calls these)
  // True while the node hangs on the scene that runs; only such nodes step.
  bool IsRunning() const { return running_; }
  virtual void OnEnter();
  virtual void OnExit();
  // Whether the node has actions, timers or a per-frame update to step.
  bool HasWorkToStep() const { return hasWork_; }
  // How many nodes of the subtree, this one included, have work to step: the director passes
  // over subtrees with none without visiting them.
  int NodesWithWorkBelow() const { return workBelow_; }
  void StepTimers(float dt);
  void StepActions(float dt);
  void StepUpdate(float dt);
  // Draws the subtree; parentWorld maps the parent's space to design points.
  void Visit(Renderer& renderer, const AffineTransform& parentWorld) const;
  // Draws the node itself (nothing for a plain node).
  virtual void Draw(Renderer& renderer, const AffineTransform& world) const;
  // Stops actions and timers of the node and its subtree.
  void Cleanup();
  // The least of `limit` and the time the subtree can go unstepped (see Director::IdleSeconds).
  double IdleSeconds(double limit) const;

 protected:
  // Colour and opacity as the renderer takes them.
  Color4B DrawColor() const { return {color_.r, color_.g, color_.b, opacity_}; }

  // Something this node draws has changed. Only a node on the running scene counts: one being
  // built off screen shows nothing yet, and is counted as it is added.
  void NoteVisibleChange() const {
    if (running_) MarkVisibleChange();
  }
  // Sets a property that shows on screen; setting the value it already has is no change.
  template <class T>
  void SetDrawn(T& field, const T& value) {
    if (SameValue(field, value)) return;
    field = value;
    NoteVisibleChange();
  }

 private:
  bool AddChildNode(NodePtr child, int z, int tag);
  Node* FindChildByTag(int tag) const;
  void InsertSorted(NodePtr child);
  void Detach(Node* child, bool cleanup);
  // Brings hasWork_ and the counts of this node's ancestors up to date after a change to its
  // actions, timers or update.
  void RefreshWork();
  void AddWorkBelow(int delta);

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  bool visible_ = true;
  Color3B color_;
  std::uint8_t opacity_ = 255;
  BlendFunc blend_;
  int tag_ = kNoTag;
  int zOrder_ = 0;
  Node* parent_ = nullptr;
  NodeList children_;
  ActionList actions_;
  bool steppingActions_ = false;
  bool actionsStopped_ = false;
  TimerList timers_;
  bool updateScheduled_ = false;
  long updateStartFrame_ = 0;
  bool running_ = false;
  bool hasWork_ = false;
  int workBelow_ = 0;
};

// Nodes removed from the tree wait here until the director ends its step or touch.
void DeferRelease(NodePtr node);
void ReleaseDeferredNodes();
std::size_t DeferredNodeCount();

}  // namespace dd
