// The pool that battle frames take their actions, sprites and lists from: blocks come back for
// reuse by size, never twice at once, and nothing is reused while anyone still holds it.

#include "platform/engine/block_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/engine/action_compose.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "support/scene_test.h"

namespace dd {
namespace {

class BlockPool : public ::testing::Test {
 protected:
  // Each test starts with nothing waiting, so what it frees is what it gets back.
  void SetUp() override { block_pool::ReleaseCachedBlocks(); }
  void TearDown() override { block_pool::ReleaseCachedBlocks(); }
};

TEST_F(BlockPool, AFreedBlockIsHandedOutAgainOnlyForItsOwnSizeClass) {
  struct Case {
    std::size_t freed, asked;
    bool same;
  };
  const Case cases[] = {
      {1, 1, true},    {1, 16, true},   {16, 1, true},      {17, 32, true},
      {16, 17, false}, {32, 16, false}, {1024, 1009, true}, {1024, 1008, false},
  };
  for (const Case& c : cases) {
    block_pool::ReleaseCachedBlocks();
    void* first = block_pool::Allocate(c.freed);
    block_pool::Free(first, c.freed);
    void* again = block_pool::Allocate(c.asked);
    EXPECT_EQ(again == first, c.same) << c.freed << " then " << c.asked;
    block_pool::Free(again, c.asked);
  }
  // Beyond the largest class a block goes straight back to the heap.
  block_pool::ReleaseCachedBlocks();
  block_pool::Free(block_pool::Allocate(block_pool::kLargestBlock + 1),
                   block_pool::kLargestBlock + 1);
  EXPECT_EQ(block_pool::CachedBlocks(), 0u);
}

TEST_F(BlockPool, BlocksOutAtOnceAreAllDifferentAndComeBackAsTheSameSet) {
  std::vector<void*> out;
  for (int i = 0; i < 100; ++i) out.push_back(block_pool::Allocate(48));
  const std::set<void*> first(out.begin(), out.end());
  EXPECT_EQ(first.size(), out.size());
  for (void* p : out) block_pool::Free(p, 48);
  EXPECT_EQ(block_pool::CachedBlocks(), out.size());

  out.clear();
  for (int i = 0; i < 100; ++i) out.push_back(block_pool::Allocate(48));
  EXPECT_EQ(std::set<void*>(out.begin(), out.end()), first);
  EXPECT_EQ(block_pool::CachedBlocks(), 0u);
  for (void* p : out) block_pool::Free(p, 48);
}

TEST_F(BlockPool, ABurstBeyondWhatAClassKeepsGoesBackToTheHeap) {
  std::vector<void*> out;
  for (int i = 0; i < 20000; ++i) out.push_back(block_pool::Allocate(16));
  for (void* p : out) block_pool::Free(p, 16);
  const std::size_t kept = block_pool::CachedBlocks();
  EXPECT_GT(kept, 0u);
  EXPECT_LT(kept, out.size());
  block_pool::ReleaseCachedBlocks();
  EXPECT_EQ(block_pool::CachedBlocks(), 0u);
}

// Counts its destructions into a flag the test reads after the object is gone.
struct Watched {
  explicit Watched(int* destroyed) : destroyed_(destroyed) {}
  ~Watched() { ++*destroyed_; }
  int* destroyed_;
  char payload[40] = {};
};

TEST_F(BlockPool, APooledObjectDiesWithItsLastOwnerAndItsBlockWaitsForItsLastWatcher) {
  int destroyed = 0;
  auto first = MakePooled<Watched>(&destroyed);
  const void* firstBlock = first.get();
  std::weak_ptr<Watched> watcher = first;
  first.reset();
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(watcher.expired());

  // The counts still live in the block: it must not be reused yet.
  auto second = MakePooled<Watched>(&destroyed);
  EXPECT_NE(static_cast<const void*>(second.get()), firstBlock);

  watcher.reset();
  auto third = MakePooled<Watched>(&destroyed);
  EXPECT_EQ(static_cast<const void*>(third.get()), firstBlock);
  second.reset();
  third.reset();
  EXPECT_EQ(destroyed, 3);
}

class PooledNodes : public testing::SceneTest {
 protected:
  void SetUp() override {
    block_pool::ReleaseCachedBlocks();
    SceneTest::SetUp();
  }
};

TEST_F(PooledNodes, ANodeRemovedDuringAStepKeepsItsMemoryUntilTheStepEnds) {
  Node* holder = scene_->AddChild(Node::Create());
  std::weak_ptr<Node> removed;
  const void* removedAt = nullptr;
  const void* madeDuringTheStep = nullptr;
  Sprite* doomed = holder->AddChild(Sprite::Create("a(8x8).png"));
  removed = doomed->weak_from_this();
  removedAt = doomed;
  doomed->RunAction(Sequence::Create({
      DelayTime::Create(0.01f),
      CallFuncN::Create([&](Node* self) {
        self->RemoveFromParent();
        // Still parked: the sprite made now must find its own memory.
        EXPECT_FALSE(removed.expired());
        madeDuringTheStep = holder->AddChild(Sprite::Create("a(8x8).png"));
      }),
  }));
  h_.Frames(1);
  EXPECT_TRUE(removed.expired());
  // A watcher keeps the block (its counts live there); let it go.
  removed.reset();
  ASSERT_NE(madeDuringTheStep, nullptr);
  EXPECT_NE(madeDuringTheStep, removedAt);

  // Freed with the step: the next sprite takes its place.
  Sprite* next = holder->AddChild(Sprite::Create("a(8x8).png"));
  EXPECT_EQ(static_cast<const void*>(next), removedAt);
  EXPECT_EQ(holder->Children().size(), 2u);
}

TEST_F(PooledNodes, ASequenceThatStopsItselfAndStartsAnotherEndsThereAndTheNewOneWaits) {
  Node* node = scene_->AddChild(Node::Create());
  std::vector<char> log;
  Action* running = node->RunAction(Sequence::Create({
      CallFunc::Create([&] {
        log.push_back('a');
        node->StopAllActions();
        Action* started = node->RunAction(Sequence::Create({
            CallFunc::Create([&] { log.push_back('c'); }),
        }));
        // The stopped sequence is still running its call-back: its memory is not free.
        EXPECT_NE(started, running);
      }),
      CallFunc::Create([&] { log.push_back('b'); }),
  }));
  h_.Frames(1);
  EXPECT_EQ(log, std::vector<char>({'a'}));
  h_.Frames(1);
  EXPECT_EQ(log, std::vector<char>({'a', 'c'}));
  h_.Frames(3);
  EXPECT_EQ(log, std::vector<char>({'a', 'c'}));
  EXPECT_EQ(node->NumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace dd
