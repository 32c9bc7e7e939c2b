/*
 * Keeps a tree of nodes sorted for drawing, steps their actions, timers and updates, and turns
 * their placement into transforms. Adding a node under a running parent enters it; removing one
 * exits it, cleans it up if asked, and parks it in a shared list until ReleaseDeferredNodes frees
 * it. Changes to a node's work go through RefreshWork, which keeps the subtree counts that let
 * IdleSeconds skip quiet branches. Call-backs may change the tree or the actions midway, so
 * several loops work on copies or re-read the list. Visit passes transforms down, while
 * conversions climb the parent links.
 */
#include "platform/engine/node.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/frame_clock.h"
#include "platform/log.h"

namespace dd {
namespace {

std::vector<NodePtr>& Deferred() {
  static std::vector<NodePtr> nodes;
  return nodes;
}

constexpr float kPi = 3.14159265358979f;

// Room made at once for a node's first few children or actions, rather than growing one at a
// time while a screen builds an effect.
constexpr std::size_t kFirstRoom = 4;

template <class List>
void MakeFirstRoom(List& list) {
  if (list.capacity() == 0) list.reserve(kFirstRoom);
}

}  // namespace

void DeferRelease(NodePtr node) {
  Deferred().push_back(std::move(node));
}

void ReleaseDeferredNodes() {
  // Freeing a node may park others meanwhile; the two lists take turns until none are left,
  // and both keep their room for the next frame's removals.
  static std::vector<NodePtr> freeing;
  static bool releasing = false;
  if (releasing) return;  // the loop below is already at it
  releasing = true;
  while (!Deferred().empty()) {
    freeing.swap(Deferred());
    freeing.clear();
  }
  releasing = false;
}

std::size_t DeferredNodeCount() {
  return Deferred().size();
}

Node::Node() = default;

Node::~Node() {
  // No virtual Stop here: the derived parts of this node are already gone.
  for (auto& a : actions_) {
    if (a) a->target_ = nullptr;
  }
  timers_.Clear();
  // A child held elsewhere can outlive this node; without a parent it can be added to another one.
  for (auto& c : children_) c->parent_ = nullptr;
}

std::shared_ptr<Node> Node::Create() {
  return MakePooled<Node>();
}

void Node::SetZOrder(int z) {
  // Without siblings to sort among, the value is only stored; AddChild uses it when no z is given.
  if (!parent_) {
    zOrder_ = z;
    return;
  }
  Node* parent = parent_;
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&](const NodePtr& c) { return c.get() == this; });
  if (it == siblings.end()) return;
  const auto place = it - siblings.begin();
  NodePtr self = *it;
  siblings.erase(it);
  zOrder_ = z;
  // With A and B at 0 and C at 1, setting A to 0 again gives B, A, C, which does count as a
  // change.
  parent->InsertSorted(std::move(self));
  // The same z puts the node after its equals, so only a new place in the list is a change.
  const bool moved = place >= static_cast<std::ptrdiff_t>(siblings.size()) ||
                     siblings[static_cast<std::size_t>(place)].get() != this;
  if (moved) NoteVisibleChange();
}

void Node::InsertSorted(NodePtr child) {
  MakeFirstRoom(children_);
  const int z = child->zOrder_;
  // upper_bound finds the first sibling with a greater z: a new 1 among 0, 1, 1, 2 goes in just
  // before the 2.
  auto at = std::upper_bound(children_.begin(), children_.end(), z,
                             [](int value, const NodePtr& c) { return value < c->zOrder_; });
  children_.insert(at, std::move(child));
}

bool Node::AddChildNode(NodePtr child, int z, int tag) {
  if (!child) {
    LogWarning("AddChild: null child ignored");
    return false;
  }
  if (child->parent_ || child.get() == this) {
    LogWarning("AddChild: the node already has a parent; ignored");
    return false;
  }
  child->zOrder_ = z;
  child->tag_ = tag;
  child->parent_ = this;
  // The child may bring work of its own; its whole count is added to this node and its ancestors.
  AddWorkBelow(child->workBelow_);
  Node* raw = child.get();
  InsertSorted(std::move(child));
  // Entered last, so an OnEnter override finds the node linked, counted and in its place among the
  // siblings.
  if (running_) raw->OnEnter();
  return true;
}

Node* Node::FindChildByTag(int tag) const {
  for (const auto& c : children_) {
    if (c->tag_ == tag) return c.get();
  }
  return nullptr;
}

void Node::Detach(Node* child, bool cleanup) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const NodePtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  // Keeps the child alive through OnExit and Cleanup once the list has let go of it.
  NodePtr held = *it;
  children_.erase(it);
  if (held->running_) {
    MarkVisibleChange();
    held->OnExit();
  }
  if (cleanup) held->Cleanup();
  // Counted off only now: the clean-up above reported its own changes up through this node.
  held->parent_ = nullptr;
  // With cleanup false a subtree keeps its work: if 2 of its nodes have some, 2 is taken off this
  // node and its ancestors.
  AddWorkBelow(-held->workBelow_);
  DeferRelease(std::move(held));
}

void Node::RemoveChild(Node* child, bool cleanup) {
  if (child) Detach(child, cleanup);
}

void Node::RemoveChildByTag(int tag, bool cleanup) {
  if (Node* child = FindChildByTag(tag)) Detach(child, cleanup);
}

// Looks up the last child anew on each pass, so OnExit or a stopped action may change the list
// meanwhile. A child added during the loop is removed too.
void Node::RemoveAllChildren(bool cleanup) {
  while (!children_.empty()) Detach(children_.back().get(), cleanup);
}

void Node::RemoveFromParent(bool cleanup) {
  if (parent_) parent_->Detach(this, cleanup);
}

Action* Node::RunAction(ActionPtr action) {
  if (!action) return nullptr;
  // An action with a target is in use, so a clone runs instead. The tag is set on it explicitly,
  // and the caller must keep the returned pointer, not the one passed in.
  if (action->Target() != nullptr) {
    const int tag = action->Tag();
    action = action->Clone();
    action->SetTag(tag);
  }
  action->Start(this);
  CountActionStarted();
  MakeFirstRoom(actions_);
  actions_.push_back(action);
  RefreshWork();
  return action.get();
}

void Node::StopAllActions() {
  // The list is emptied before the first Stop, so a Stop that reaches back into this node finds no
  // half-stopped actions. It also ends a StepActions loop under way.
  auto stopped = std::move(actions_);
  actions_.clear();
  RefreshWork();
  for (auto& a : stopped) {
    if (a) a->Stop();
  }
}

void Node::StopAction(Action* action) {
  if (!action) return;
  auto it = std::find_if(actions_.begin(), actions_.end(),
                         [&](const ActionPtr& a) { return a.get() == action; });
  if (it == actions_.end()) return;
  ActionPtr held = std::move(*it);
  // While the actions step, the emptied slot stays, so the stepping loop's place holds; it is
  // swept up once the loop ends.
  if (steppingActions_) {
    actionsStopped_ = true;
  } else {
    actions_.erase(it);
    RefreshWork();
  }
  // Stopped last, when the list and the work counts no longer depend on this action.
  held->Stop();
}

void Node::StopActionByTag(int tag) {
  if (Action* a = GetActionByTag(tag)) StopAction(a);
}

Action* Node::GetActionByTag(int tag) const {
  for (const auto& a : actions_) {
    if (a && a->Tag() == tag) return a.get();
  }
  return nullptr;
}

std::size_t Node::NumberOfRunningActions() const {
  return static_cast<std::size_t>(std::count_if(actions_.begin(), actions_.end(),
                                                [](const ActionPtr& a) { return a != nullptr; }));
}

void Node::Schedule(const std::string& key, TimerCallback callback, float interval) {
  timers_.Schedule(key, std::move(callback), interval, false);
  RefreshWork();
}

void Node::ScheduleOnce(const std::string& key, TimerCallback callback, float delay) {
  timers_.Schedule(key, std::move(callback), delay, true);
  RefreshWork();
}

void Node::Unschedule(const std::string& key) {
  timers_.Unschedule(key);
  RefreshWork();
}

void Node::UnscheduleAllTimers() {
  timers_.Clear();
  RefreshWork();
}

void Node::ScheduleUpdate() {
  // A repeated call keeps the first start frame, so it cannot put off an update that is already
  // due.
  if (updateScheduled_) return;
  updateScheduled_ = true;
  updateStartFrame_ = CurrentEngineFrame();
  RefreshWork();
}

void Node::UnscheduleUpdate() {
  updateScheduled_ = false;
  RefreshWork();
}

void Node::RefreshWork() {
  const bool now = !actions_.empty() || updateScheduled_ || !timers_.Empty();
  // A node adds one to the counts however much it has to do: a second timer changes nothing, and
  // only the first start or the last stop travels upwards. Emptied action slots still count until
  // they are swept.
  if (now == hasWork_) return;
  hasWork_ = now;
  AddWorkBelow(now ? 1 : -1);
}

void Node::AddWorkBelow(int delta) {
  if (delta == 0) return;
  for (Node* n = this; n; n = n->parent_) n->workBelow_ += delta;
}

void Node::OnEnter() {
  running_ = true;
  MarkVisibleChange();
  // Copy: an OnEnter override may add children.
  const NodeList children = children_;
  for (const auto& c : children) {
    // A child added after running_ was set has already been entered by AddChildNode; the check
    // keeps it from entering twice.
    if (!c->running_) c->OnEnter();
  }
}

void Node::OnExit() {
  running_ = false;
  const NodeList children = children_;
  for (const auto& c : children) {
    if (c->running_) c->OnExit();
  }
}

void Node::Cleanup() {
  StopAllActions();
  timers_.Clear();
  updateScheduled_ = false;
  RefreshWork();
  const NodeList children = children_;
  for (const auto& c : children) c->Cleanup();
}

void Node::StepTimers(float dt) {
  if (!running_) return;
  timers_.Step(dt);
  // Timers that fired once are gone.
  RefreshWork();
}

void Node::StepActions(float dt) {
  if (!running_ || actions_.empty()) return;
  const long frame = CurrentEngineFrame();
  // Stepped in place, by index: an action may stop others (their slots empty), start new ones
  // (added at the end, and not stepped before the next frame) or stop them all.
  steppingActions_ = true;
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    Action* a = actions_[i].get();
    // Passes over slots emptied by StopAction, actions that have lost this target, and those
    // started in this frame.
    if (!a || a->Target() != this || a->StartFrame() >= frame) continue;
    // Held while it steps: its own call-back may stop it, or remove this node.
    const ActionPtr held = actions_[i];
    a->Step(dt);
    // The target is checked again because the step itself may have stopped the action.
    if (a->Target() == this && a->IsDone()) StopAction(a);
  }
  steppingActions_ = false;
  if (actionsStopped_) {
    actionsStopped_ = false;
    actions_.erase(std::remove(actions_.begin(), actions_.end(), nullptr), actions_.end());
    RefreshWork();
  }
}

double Node::IdleSeconds(double limit) const {
  // A node off the running scene, or a subtree without work, sets no bound of its own, so the
  // limit comes back unchanged.
  if (!running_ || workBelow_ == 0) return limit;
  if (updateScheduled_ || NumberOfRunningActions() > 0) return 0.0;
  double idle = std::min(limit, timers_.SecondsToNextFire());
  for (const auto& c : children_) {
    if (idle <= 0.0) break;
    // Each child gets the time left so far as its limit, so the result can only shrink: limit 1.0,
    // own timer 0.4 and a child's timer 0.25 give 0.25.
    idle = c->IdleSeconds(idle);
  }
  return idle;
}

void Node::StepUpdate(float dt) {
  // An update scheduled during a frame first runs in a later one, whatever order the nodes are
  // stepped in.
  if (running_ && updateScheduled_ && updateStartFrame_ < CurrentEngineFrame()) Update(dt);
}

AffineTransform Node::NodeToParentTransform() const {
  const float radians = rotation_ * kPi / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  AffineTransform t;
  // Clockwise on screen with y pointing up.
  t.a = c * scaleX_;
  // At 90 degrees c is 0 and s is 1, so the point (1, 0) maps to (0, -1): from right to down.
  t.b = -s * scaleX_;
  t.c = s * scaleY_;
  t.d = c * scaleY_;
  const float ax = anchor_.x * contentSize_.width;
  const float ay = anchor_.y * contentSize_.height;
  // Shifts the node so that its anchor lands on its position. A 100 × 50 box with a centred anchor
  // at (200, 100), unscaled and unrotated, gets its corner at (150, 75).
  t.tx = position_.x - (t.a * ax + t.c * ay);
  t.ty = position_.y - (t.b * ax + t.d * ay);
  return t;
}

AffineTransform Node::NodeToWorldTransform() const {
  AffineTransform t = NodeToParentTransform();
  // The node's own transform applies first, then each ancestor's outwards; the order matters once
  // one rotates or scales.
  for (const Node* p = parent_; p; p = p->parent_) t = t.Then(p->NodeToParentTransform());
  return t;
}

Rect Node::BoundingBox() const {
  const AffineTransform t = NodeToParentTransform();
  const Vec2 corners[4] = {t.Apply({0, 0}), t.Apply({contentSize_.width, 0}),
                           t.Apply({0, contentSize_.height}),
                           t.Apply({contentSize_.width, contentSize_.height})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  // Rotation or a negative scale can make any corner the outermost, so all four are compared.
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 Node::ConvertToWorldSpace(Vec2 nodePoint) const {
  return NodeToWorldTransform().Apply(nodePoint);
}

Vec2 Node::ConvertToNodeSpace(Vec2 worldPoint) const {
  const AffineTransform t = NodeToWorldTransform();
  const float det = t.a * t.d - t.b * t.c;
  // A zero scale on the node or an ancestor leaves no inverse; the origin is returned instead of
  // dividing by zero.
  if (det == 0.0f) return {0.0f, 0.0f};
  const float x = worldPoint.x - t.tx;
  const float y = worldPoint.y - t.ty;
  return {(t.d * x - t.c * y) / det, (-t.b * x + t.a * y) / det};
}

void Node::Visit(Renderer& renderer, const AffineTransform& parentWorld) const {
  if (!visible_) return;
  const AffineTransform world = NodeToParentTransform().Then(parentWorld);
  std::size_t i = 0;
  // Relies on the children being sorted by z. With -1, 0 and 2 the first is drawn behind this node
  // and the others over it; the second loop carries on from the same index.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
    children_[i]->Visit(renderer, world);
  }
  Draw(renderer, world);
  for (; i < children_.size(); ++i) children_[i]->Visit(renderer, world);
}

void Node::Draw(Renderer&, const AffineTransform&) const {}

}  // namespace dd
