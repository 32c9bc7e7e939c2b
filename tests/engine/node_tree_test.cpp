/*
 * Checks the node tree on its own, with no scene or director. The first tests cover bookkeeping:
 * sibling order, lookup by tag, the single parent and the delayed release of removed nodes. The
 * others check how anchor, position, rotation and scale combine along the parent chain when a
 * point is taken to world space and back.
 */
#include <gtest/gtest.h>

#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

namespace dd {
namespace {

TEST(NodeTree, ChildrenSortByZThenArrivalAndStayStableWhenReordered) {
  auto parent = Node::Create();
  // tag = arrival number
  const int zs[] = {2, 0, 2, -1, 0, 2};
  for (int i = 0; i < 6; ++i) parent->AddChild(Node::Create(), zs[i], i);
  auto tags = [&] {
    std::vector<int> out;
    for (const auto& c : parent->Children()) out.push_back(c->Tag());
    return out;
  };
  // Arrival 3 has z −1, arrivals 1 and 4 share z 0, and 0, 2 and 5 share z 2, each group in order
  // of arrival.
  EXPECT_EQ(tags(), (std::vector<int>{3, 1, 4, 0, 2, 5}));
  // A re-sorted node goes after those already at its new z.
  parent->GetChildByTag(1)->SetZOrder(2);
  // Node 1 ends up behind 5, not between 0 and 2 where its arrival number would put it.
  EXPECT_EQ(tags(), (std::vector<int>{3, 4, 0, 2, 5, 1}));
}

TEST(NodeTree, GetChildByTagFindsAndCasts) {
  auto parent = Node::Create();
  Sprite* sprite = parent->AddChild(Sprite::Create(), 0, 7);
  parent->AddChild(Node::Create(), 0, 8);
  EXPECT_EQ(parent->GetChildByTag(7), sprite);
  EXPECT_EQ(parent->GetChildByTag<Sprite>(7), sprite);
  // Tag 8 exists but belongs to a plain Node, so the typed lookup gives null just as a missing tag
  // does.
  EXPECT_EQ(parent->GetChildByTag<Sprite>(8), nullptr);
  EXPECT_EQ(parent->GetChildByTag(9), nullptr);
}

TEST(NodeTree, ChildWithAParentIsRefused) {
  auto a = Node::Create();
  auto b = Node::Create();
  auto child = Node::Create();
  EXPECT_NE(a->AddChild(child), nullptr);
  // A refusal is reported by the null result alone, and it leaves the child with its first parent.
  EXPECT_EQ(b->AddChild(child), nullptr);
  EXPECT_EQ(child->Parent(), a.get());
  EXPECT_TRUE(b->Children().empty());
}

TEST(NodeTree, RemovedNodeLivesUntilTheDeferredRelease) {
  // The call takes no node, so it works on shared state; flushing first keeps nodes left by other
  // tests out of this one.
  ReleaseDeferredNodes();
  auto parent = Node::Create();
  std::weak_ptr<Node> watch;
  {
    auto child = Node::Create();
    watch = child;
    // Moving the pointer leaves the parent as the only owner, so the weak pointer below shows when
    // the node really dies.
    parent->AddChild(std::move(child), 0, 3);
  }
  parent->RemoveChildByTag(3);
  EXPECT_TRUE(parent->Children().empty());
  EXPECT_FALSE(watch.expired());
  ReleaseDeferredNodes();
  EXPECT_TRUE(watch.expired());
}

// One row of the transform table. The expected corner is parent position − parent anchor × parent
// size + child position − child anchor × child size. For the last row x is 200 − 50 + 50 − 5 = 195
// and y is 300 − 25 + 25 − 10 = 290.
struct Placement {
  const char* name;
  Vec2 parentAnchor;
  Vec2 childAnchor;
  Vec2 childPos;
  Vec2 expectedWorldLowerLeft;  // child's (0, 0) in world space
};

TEST(NodeTransform, ChildSitsInParentContentBoxWhateverTheParentAnchor) {
  // Parent 100 × 50 at (200, 300); child 10 × 20.
  const Placement cases[] = {
      {"parent anchored lower-left", {0, 0}, {0, 0}, {0, 0}, {200, 300}},
      {"parent centred", {0.5f, 0.5f}, {0, 0}, {0, 0}, {150, 275}},
      {"parent top-right", {1, 1}, {0, 0}, {30, 10}, {130, 260}},
      {"child centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 25}, {195, 290}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto parent = Node::Create();
    parent->SetContentSize({100, 50});
    parent->SetAnchorPoint(c.parentAnchor);
    parent->SetPosition(200, 300);
    Node* child = parent->AddChild(Node::Create());
    child->SetContentSize({10, 20});
    child->SetAnchorPoint(c.childAnchor);
    child->SetPosition(c.childPos);
    const Vec2 p = child->ConvertToWorldSpace({0, 0});
    EXPECT_NEAR(p.x, c.expectedWorldLowerLeft.x, 1e-4);
    EXPECT_NEAR(p.y, c.expectedWorldLowerLeft.y, 1e-4);
  }
}

TEST(NodeTransform, PositiveRotationTurnsClockwiseAboutTheAnchor) {
  auto node = Node::Create();
  node->SetContentSize({20, 10});
  node->SetAnchorPoint({0.5f, 0.5f});
  node->SetPosition(100, 100);
  node->SetRotation(90);
  // The right-middle point (20, 5) is 10 right of the anchor; clockwise by 90° puts it below.
  const Vec2 right = node->ConvertToWorldSpace({20, 5});
  EXPECT_NEAR(right.x, 100, 1e-4);
  // World y grows upwards, so below the anchor means 100 − 10 = 90.
  EXPECT_NEAR(right.y, 90, 1e-4);
  // The anchor itself does not move.
  const Vec2 anchor = node->ConvertToWorldSpace({10, 5});
  EXPECT_NEAR(anchor.x, 100, 1e-4);
  EXPECT_NEAR(anchor.y, 100, 1e-4);
}

TEST(NodeTransform, ScaleAboutAnchorAndBoundingBoxInParentSpace) {
  auto node = Node::Create();
  node->SetContentSize({40, 20});
  node->SetAnchorPoint({0.5f, 0.0f});
  node->SetPosition(100, 50);
  node->SetScale(2.0f, 0.5f);
  // The width is 40 × 2 = 80 with half of it left of x = 100, hence 60. The height is 20 × 0.5 =
  // 10, and an anchor y of 0 keeps the bottom edge at 50.
  const Rect box = node->BoundingBox();
  EXPECT_NEAR(box.x, 60, 1e-4);
  EXPECT_NEAR(box.y, 50, 1e-4);
  EXPECT_NEAR(box.width, 80, 1e-4);
  EXPECT_NEAR(box.height, 10, 1e-4);
}

TEST(NodeTransform, ConvertToNodeSpaceUndoesTheWorldTransform) {
  auto root = Node::Create();
  // The uneven scale above a rotated child skews its axes, so the way back needs a true inverse of
  // the whole chain; undoing one angle and one scale would not do.
  root->SetScale(320.0f / 480.0f, 480.0f / 800.0f);
  Node* inner = root->AddChild(Node::Create());
  inner->SetContentSize({50, 30});
  inner->SetAnchorPoint({0.5f, 0.5f});
  inner->SetPosition(240, 400);
  inner->SetRotation(33);
  inner->SetScale(1.5f);
  const Vec2 local{7, 11};
  const Vec2 back = inner->ConvertToNodeSpace(inner->ConvertToWorldSpace(local));
  EXPECT_NEAR(back.x, local.x, 1e-3);
  EXPECT_NEAR(back.y, local.y, 1e-3);
}

}  // namespace
}  // namespace dd
