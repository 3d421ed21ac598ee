// A whole run with the real title screen installed: the score file is read at the
// display set-up, the title quits on Esc and Finish writes the scores back.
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
    hv::InstallTitleHooks();
    int titleFrames = 0;
    hv::hooks.titleLoop = [&] {
        titleFrame = h->Frames();
        hv::TitleState t;
        hv::TitleEnter(t);
        while (hv::TitleFrame(t)) ++titleFrames;
        return 0;
    };
    // Held through a whole frame: the title reads Esc after the frame is shown.
    titleInput = {{pf::InputKind::KeyDown, pf::KEY_ESCAPE}};
    EXPECT_EQ(hv::RunMain(), 0);
    EXPECT_TRUE(quitWindowSeen);
    EXPECT_LE(titleFrames, 3);
    EXPECT_EQ(hv::MyName, "Quinn");
    EXPECT_EQ(tree.Read("Files/117/scores.dat"), "77|Quinn|0|100|0|3|0|0\r\n1|2|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n");
    EXPECT_FALSE(tree.Exists("Files/117/scores.tmp"));
    hv::Highscores.Clear();
    hv::packAccess = {};
}

}  // namespace
