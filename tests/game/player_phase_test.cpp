// The player phase's own steps: the frame's facing and jump style, the camera
// target, and the count of frames after the player's end.
#include "game_fixture.h"

namespace {

using gametest::GameTest;
using namespace hv;

class PlayerPhaseTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakePlayer();
        zoom = 1;
    }
};

TEST_F(PlayerPhaseTest, ThePlayerPhaseSetsFacingAndStyleAndCountsTheWaitAfterTheEnd) {
    Options[OptJumpStyle] = 1;
    pla->d = -1;
    pla->df = 5;
    pla->pyf = 1;
    pla->x = 3;
    pla->y = 2;
    zoom = 1;
    AllLanded = 0;
    deadfor = 0;
    PlayerPhase();
    EXPECT_EQ(pla->df, -1);
    EXPECT_EQ(pla->scheme, 1);
    EXPECT_EQ(pla->pyf, 0);
    EXPECT_EQ(deadfor, 0);
    EXPECT_FLOAT_EQ(aimx, 3 * 64 + 32 - 640);
    EXPECT_FLOAT_EQ(aimy, 2 * 64 + 32 - 480);
    pla->dead = DeadHurt;
    PlayerPhase();
    PlayerPhase();
    EXPECT_EQ(deadfor, 2);
}

}  // namespace
