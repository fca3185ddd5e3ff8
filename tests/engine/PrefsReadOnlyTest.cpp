/*
 * Turns a store read-only while a change is still unsaved, and checks what memory and the file
 * hold afterwards. Values already in memory stay readable, but neither they nor later changes
 * reach the file. Reopening the file is what tells the two apart.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "prefs_TempDir.h"

using engine::Log;
using engine::Prefs;

TEST(PrefsReadOnly, DropsPendingWritesAndRefusesEveryLaterChangeWithOneLogLine) {
  PrefsTempDir dir;
  {
    auto prefs = Prefs::openFile(dir.store());
    prefs->setInt("coins", 50);
    prefs->setString("name", "Bibi");
    prefs->save();
    prefs->setInt("coins", 70);  // pending when the store turns read-only
    Log::clear();

    prefs->setReadOnly(true);
    prefs->setInt("coins", 90);
    prefs->setFloat("eatValue", 3.f);
    prefs->deleteKey("name");
    prefs->deleteAll();
    prefs->save();

    EXPECT_TRUE(prefs->isReadOnly());
    // The pending 70 is still read here although the file keeps 50, while the refused 90 never
    // took effect.
    EXPECT_EQ(prefs->getInt("coins"), 70);
    EXPECT_FALSE(prefs->hasKey("eatValue"));
    // Four changes and a save were attempted, yet they share one line.
    EXPECT_EQ(Log::count("read-only"), 1u);
  }
  auto reopened = Prefs::openFile(dir.store());
  EXPECT_EQ(reopened->getInt("coins"), 50);
  EXPECT_EQ(reopened->getString("name"), "Bibi");
  EXPECT_FALSE(reopened->hasKey("eatValue"));
}

TEST(PrefsReadOnly, WritingWorksAgainOnceTheStoreIsWritable) {
  PrefsTempDir dir;
  {
    auto prefs = Prefs::openFile(dir.store());
    prefs->setReadOnly(true);
    prefs->setInt("level", 3);
    prefs->setReadOnly(false);
    // Only changes made from here on count: the refused level is not queued and does not appear
    // with this save.
    prefs->setInt("coins", 5);
    prefs->save();
  }
  auto reopened = Prefs::openFile(dir.store());
  EXPECT_EQ(reopened->getInt("coins"), 5);
  EXPECT_FALSE(reopened->hasKey("level"));
}
