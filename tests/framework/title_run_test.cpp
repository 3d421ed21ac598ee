// A whole run through the title screen: the score file is read at the display
// set-up, the title quits on Esc and Finish writes the scores back.
#include <gtest/gtest.h>

#include "framework/scores.h"
#include "framework/title.h"
#include "test_startup_support.h"

namespace {

using startuptest::RunFixture;

TEST_F(RunFixture, TheTitleScreenRunsBetweenStartUpAndTheQuit) {
    tree.Write("Files/117/scores.dat", "77|Quinn|0|100|0|3|0|0\r\n1|2\r\n");
    Start(1);
    hv::hooks.loadGame = [] {};
    // Held through a whole frame: the title reads Esc after the frame is shown.
    titleInput = {{pf::InputKind::KeyDown, pf::KEY_ESCAPE}};
    EXPECT_EQ(hv::RunMain(), 0);
    EXPECT_TRUE(quitWindowSeen);
    // The frames shown from the title's entry to the quit window: the title's, the
    // one it quit on, and the quit window's.
    const int titleFrames = quitAt - titleFrame - 2;
    EXPECT_LE(titleFrames, 3);
    EXPECT_EQ(hv::MyName, "Quinn");
    EXPECT_EQ(tree.Read("Files/117/scores.dat"), "77|Quinn|0|100|0|3|0|0\r\n1|2|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n");
    EXPECT_FALSE(tree.Exists("Files/117/scores.tmp"));
}

}  // namespace
