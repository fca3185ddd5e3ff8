#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ShelfPacker.h"

using namespace engine;

namespace {

bool overlap(const ShelfPacker::Area& a, const ShelfPacker::Area& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Rectangles of a few heights until the page is full: none overlaps another or leaves the page.
TEST(ShelfPacker, FillsThePageWithoutOverlapAndRefusesWhatCannotFit) {
  ShelfPacker packer(256, 128);
  std::vector<ShelfPacker::Area> placed;
  const int heights[] = {20, 33, 20, 9};
  for (int i = 0;; ++i) {
    const ShelfPacker::Area area = packer.place(17 + i % 5, heights[i % 4]);
    if (!area) break;
    EXPECT_GE(area.x, 0);
    EXPECT_GE(area.y, 0);
    EXPECT_LE(area.x + area.width, 256);
    EXPECT_LE(area.y + area.height, 128);
    for (const auto& other : placed) ASSERT_FALSE(overlap(area, other)) << "rectangle " << i;
    placed.push_back(area);
  }
  EXPECT_GT(placed.size(), 40u) << "the page is mostly used";
  EXPECT_FALSE(packer.place(257, 1)) << "wider than the page";
  EXPECT_FALSE(packer.place(1, 129)) << "taller than the page";
  EXPECT_FALSE(packer.place(0, 5));
}

// A freed rectangle in the middle of a row is a hole the next one of that height takes; the
// rows emptied at the top give their height back; a reset empties everything.
TEST(ShelfPacker, FreedRoomIsTakenAgain) {
  ShelfPacker packer(100, 100);
  const auto a = packer.place(40, 30), b = packer.place(40, 30), c = packer.place(20, 30);
  ASSERT_TRUE(a && b && c);
  EXPECT_FALSE(packer.place(30, 30 + 60)) << "the rest of the page is 68 high";
  packer.free(b);
  const auto again = packer.place(35, 28);
  ASSERT_TRUE(again);
  EXPECT_EQ(again.x, b.x) << "into the hole";
  EXPECT_EQ(again.y, b.y);
  EXPECT_FALSE(packer.place(100, 80)) << "the first row still holds three";
  packer.free(a);
  packer.free(again);
  packer.free(c);
  EXPECT_TRUE(packer.empty());
  const auto tall = packer.place(100, 100);
  ASSERT_TRUE(tall) << "the emptied row gave its height back";
  EXPECT_FALSE(packer.place(1, 1));
  packer.reset();
  EXPECT_TRUE(packer.place(100, 100));
}

// Holes next to each other join, so a wider rectangle fits where two narrow ones were.
TEST(ShelfPacker, NeighbouringHolesJoin) {
  ShelfPacker packer(90, 30);
  const auto a = packer.place(30, 30), b = packer.place(30, 30), c = packer.place(30, 30);
  ASSERT_TRUE(a && b && c);
  packer.free(a);
  packer.free(b);
  const auto wide = packer.place(60, 30);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide.x, 0);
}

}  // namespace
