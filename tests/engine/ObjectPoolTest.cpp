// A pool hands out copies made up front: free ones first, taking turns, then the one out
// longest; each comes out as if new.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// Forgets its run each time it is switched on, as a pooled thing must.
struct Fall : Component {
  int steps = 0;
  void onEnable() override { steps = 0; }
};

struct ObjectPoolTest : ::testing::Test {
  World world;
  ObjectPool pool;
  int made = 0;

  void SetUp() override {
    pool.fill(3, [this] {
      GameObject& copy = world.createObject("copy" + std::to_string(made++));
      copy.addComponent<Fall>();
      return &copy;
    });
    world.flushPending();
  }
  static int stepsOf(GameObject* copy) { return copy->getComponent<Fall>()->steps; }
};

TEST_F(ObjectPoolTest, CopiesWaitSwitchedOffAndComeOutInTurn) {
  ASSERT_EQ(pool.size(), 3u);
  for (const auto& object : world.objects()) EXPECT_FALSE(object->activeSelf()) << object->name();
  GameObject* first = pool.take();
  GameObject* second = pool.take();
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->activeInHierarchy());
  ObjectPool::giveBack(*first);
  EXPECT_EQ(pool.take()->name(), "copy2") << "a copy given back waits for its turn";
  EXPECT_EQ(pool.take(), first);
  EXPECT_EQ(made, 3) << "taking makes nothing";
}

TEST_F(ObjectPoolTest, WithEveryCopyOutTheOldestIsTakenBackAndStartsAfresh) {
  GameObject* oldest = pool.take();
  GameObject* middle = pool.take();
  pool.take();
  oldest->getComponent<Fall>()->steps = 40;
  middle->getComponent<Fall>()->steps = 7;
  EXPECT_EQ(pool.take(), oldest);
  EXPECT_EQ(stepsOf(oldest), 0) << "reused, it starts fresh";
  EXPECT_TRUE(oldest->activeInHierarchy());
  EXPECT_EQ(pool.take(), middle) << "then the next oldest";
}

TEST(ObjectPoolEmptyTest, AnEmptyPoolHandsOutNothing) {
  ObjectPool pool;
  pool.fill(2, [] { return static_cast<GameObject*>(nullptr); });
  EXPECT_TRUE(pool.empty());
  EXPECT_EQ(pool.take(), nullptr);
}
}  // namespace
