// The living room's mirror, the way into the makeup scene, tapped in the real house.
#include <gtest/gtest.h>

#include "game/base/SceneIds.h"
#include "../character/TouchHouse.h"

namespace {

class Mirror : public rooms_test::TouchHouse {
protected:
  void tapMirror() {
    press(*room().Open);
    release();
    game.step(2);
  }
  int scene() const { return game.world().activeSceneIndex(); }
};

TEST_F(Mirror, OpensTheMakeupSceneOnceThePetHasStoppedTalking) {
  startHouse();
  ASSERT_TRUE(shown(room().Open));
  room().speaktalk = true;
  tapMirror();
  EXPECT_EQ(scene(), game::scenes::kMainSceneIndex) << "the pet is talking back";
  room().speaktalk = false;
  tapMirror();
  EXPECT_EQ(scene(), game::scenes::kMakeupSceneIndex);
  EXPECT_NE(game.world().findAny("SminkanjeManager"), nullptr);
}

}  // namespace
