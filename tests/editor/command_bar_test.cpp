// The command bar: Test and F5 with the return to the same view, Save, Finish,
// Load, Wipe, the tabs, and the title screen's way in.
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "levels/tiles.h"
#include "platform/system.h"

namespace {

using edtest::EditorTest;
using namespace hv;

constexpr int kF3 = 114, kF4 = 115, kF5 = 116;

class CommandBarTest : public EditorTest {
protected:
    // Centres of the bar's buttons at 1280 x 960.
    static constexpr float kTestX = 1234, kTestY = 941;
    static constexpr float kSaveX = 1234, kSaveY = 907;
    static constexpr float kFinishX = 1156, kFinishY = 907;
    static constexpr float kLoadX = 1156, kLoadY = 941;
    static constexpr float kWipeX = 1078, kWipeY = 941;
    // The chooser's bottom button and the confirmation's YES.
    static constexpr float kPickX = 640, kPickY = 905;
    static constexpr float kYesX = 320, kYesY = 720;

    // Each test works on fix.lev, which holds one level of three rows with a timer of 600; the
    // Load test reads that 600 back as the par.
    void SetUp() override {
        EditorTest::SetUp();
        tree.Write("Hopvane10_Levels/fix.lev", gametest::PackFile("Fixture", {{{"0000", "0S02", "2222"}, 600}}));
        GetLevs();
        LastFile = "fix.lev";
    }
    std::string Pack() const { return tree.Read("Hopvane10_Levels/fix.lev"); }
    // The lines of the pack from its second level on.
    std::string SecondLevel() const {
        const std::string s = Pack();
        const size_t first = s.find("[Level]");
        const size_t second = s.find("[Level]", first + 1);
        return second == std::string::npos ? "" : s.substr(second);
    }
    // Null when the last scan did not find fix.lev.
    std::shared_ptr<ck> Fixture() const {
        for (const auto& p : packs)
            if (p->filename == "fix.lev") return p;
        return nullptr;
    }
};

TEST_F(CommandBarTest, TestAnswersPressesStrictlyInsideItsButton) {
    struct Case {
        float x, y;
        bool plays;
    };
    // The Test button is centred at (1234, 941). 1203 is just inside its left edge and 1202 is
    // outside. 1266 lies past the right edge, and y 956 below the bottom.
    const Case cases[] = {{1203, 927, true}, {1202, 927, false}, {1266, 927, false}, {1203, 956, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        bool played = false;
        each = [&](int f) {
            if (InGame == 1) played = true;
            // Every test run is ended at once as a death; played records whether play started at
            // all.
            EndRun(false);
        };
        Click(2, c.x, c.y);
        Run(12);
        EXPECT_EQ(played, c.plays);
    }
}

TEST_F(CommandBarTest, TestPlayReturnsToTheSameViewWithTheTileSetPlayLeft) {
    float z = 0, sx = 0, sy = 0;
    int set = 0, done = -1, editMode = 0, frames = 0;
    // At frame 1 the view is moved and zoomed. F3 at frame 1 picks a tile set, and F5 at frame 4
    // starts the run, which ends at once. By frame 12 the editor must show the same view again.
    each = [&](int f) {
        if (f == 1) {
            zoom = 0.25f;
            scrx = 100;
            scry = -50;
        }
        if (InGame == 1) {
            editMode = EditMode;
            ++frames;
            EndRun(false);
        }
        if (f == 12) {
            z = zoom;
            sx = scrx;
            sy = scry;
            set = LevelBGUse;
            done = DidComplete;
        }
    };
    Press(1, kF3, 2);
    Press(4, kF5);
    Run(14);
    EXPECT_EQ(editMode, 1);
    EXPECT_GT(frames, 0);
    EXPECT_FLOAT_EQ(z, 0.25f);
    EXPECT_FLOAT_EQ(sx, 100);
    EXPECT_FLOAT_EQ(sy, -50);
    EXPECT_EQ(set, 1) << "play starts on tile set 1 and the editor keeps it";
    EXPECT_EQ(done, 0) << "a run that ended in a death";
}

// The press at frame 1 paints cell (5, 5) and is held into the run started at frame 3. The pointer
// moves to (8, 5) during the run, and the release comes at 14. Only the new click at 16 paints (8,
// 5).
TEST_F(CommandBarTest, ALeftButtonHeldThroughTestPlayPaintsOnlyAfterItWasLetGo) {
    int during = -1, after = -1;
    each = [&](int f) {
        EndRun(false);
        if (f == 14) during = Cell(8, 5);
        if (f == 20) after = Cell(8, 5);
    };
    Move(0, Mid(5), Mid(5));
    Down(1, 1);
    Press(3, kF5);
    Move(4, Mid(8), Mid(5));  // during the test play
    Up(14, 1);
    Down(16, 1);
    Up(18, 1);
    Run(21);
    EXPECT_EQ(Cell(5, 5), 2);
    EXPECT_EQ(during, 0);
    EXPECT_EQ(after, 2);
}

// In a one-level pack, level 2 is "New Level". Save opens the chooser, the bottom button asks, and
// YES stores the level.
TEST_F(CommandBarTest, SaveAppendsAnEditableLevelWithTimerZeroForNoPar) {
    LastLevel = 2;  // "New Level"
    std::string name;
    each = [&](int f) {
        if (f == 1) {
            Cell(0, 0) = TileStart;
            Cell(1, 1) = 2;
            Cell(2, 1) = TileExit;
            DidComplete = 1;
            name = LevelEdName;
        }
    };
    Click(2, kSaveX, kSaveY);
    Click(6, kPickX, kPickY);
    Click(10, kYesX, kYesY);
    Run(16);
    const std::string level = SecondLevel();
    ASSERT_FALSE(level.empty()) << Pack();
    EXPECT_NE(level.find("Name = " + name), std::string::npos);
    EXPECT_NE(level.find("Timer = 0\r\n"), std::string::npos);
    // Each row is a tab and then one character per cell from EditorToAscii, ending in CRLF.
    const std::string rows = "[Data]\r\n\t" + EditorToAscii(TileStart) + "00\r\n\t0" + EditorToAscii(2) +
                             EditorToAscii(TileExit) + "\r\n";
    EXPECT_NE(level.find(rows), std::string::npos) << level;
    EXPECT_EQ(level.find("[DataCMP]"), std::string::npos);
    EXPECT_EQ(DidComplete, 0);
    auto pack = Fixture();
    ASSERT_TRUE(pack);
    // Levels counts the saved level, but RealLevels does not, since it was stored without the
    // packed [DataCMP] data.
    EXPECT_EQ(pack->Levels, 2) << "the packs were scanned again";
    EXPECT_EQ(pack->RealLevels, 1);
}

TEST_F(CommandBarTest, ASaveMakesTheChooserRedrawThePictureOfTheLevelItReplaced) {
    recters = pf::CreateImage(640, 64, 4);
    LevelThumb = pf::CreateImage(256, 256, 1);
    LastLevel = 1;
    // The thumbnail of level 1 is built before the save; the save must make the chooser drop it.
    MakeThumbnail();  // a picture of the level as it was: walls in row 2
    each = [&](int f) {
        if (f == 1) Cell(7, 0) = 1;  // the new level: one floor, nothing else
    };
    Click(2, kSaveX, kSaveY);
    Click(6, kPickX, kPickY);
    Click(10, kYesX, kYesY);
    Run(16);
    ASSERT_NE(Pack().find("Name = " + LevelEdName), std::string::npos);
    for (int k = 1; k <= 32; ++k) MakeThumbnail();
    // After a full rebuild, the new floor at (7, 0) shows and row 2's old walls are gone.
    EXPECT_EQ(pf::ReadPixel(LevelThumb, 0, 7, 0), 0xffff0000u);
    EXPECT_EQ(pf::ReadPixel(LevelThumb, 0, 0, 2), 0u);
}

TEST_F(CommandBarTest, FinishIsOfferedAfterARunReachedTheExitAndStoresThePackedLevelWithItsPar) {
    LastLevel = 2;
    bool before = true, offered = false;
    each = [&](int f) {
        if (f == 1) {
            Cell(1, 1) = TileStart;
            Cell(3, 1) = TileExit;
            for (int x = 0; x < 5; ++x) Cell(x, 2) = 2;
        }
        if (f == 3) before = TextShown("Finish");
        // While the player is alive, LevelStart is forced to 40 each frame; the test then expects
        // a par of 40.
        if (InGame == 1 && pla && pla->dead == 0) LevelStart = 40;
        // Every run started by F5 at frame 4 reaches the exit.
        EndRun(true);
        if (f == 12) offered = TextShown("Finish");
    };
    Press(4, kF5);
    Click(12, kFinishX, kFinishY);
    Click(16, kPickX, kPickY);
    Click(20, kYesX, kYesY);
    Run(26);
    EXPECT_FALSE(before);
    EXPECT_TRUE(offered);
    EXPECT_EQ(LevelEdClock, 40) << "the par of the run";
    const std::string level = SecondLevel();
    EXPECT_NE(level.find("[DataCMP]"), std::string::npos) << Pack();
    EXPECT_NE(level.find("Timer = 40\r\n"), std::string::npos) << level;
    auto pack = Fixture();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->RealLevels, 2) << "the finished level is playable";
}

// A new pack is a file in the levels folder with no level yet: empty, or only
// the pack's own header lines. The chooser offers it with "New Level" alone, and
// Finish stores the first level there, playable.
TEST_F(CommandBarTest, AFileWithNoLevelIsANewPackThatFinishStoresTheFirstLevelIn) {
    struct Case {
        const char* text;
        const char* name;
    };
    // An empty file gives a pack with an empty name; a file with only header lines takes its Name
    // line.
    const Case cases[] = {{"", ""}, {"Name = Mine\r\nAuthor = Me\r\n", "Mine"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tree.Write("Hopvane10_Levels/new.lev", c.text);
        GetLevs();
        LastFile = "new.lev";
        LastLevel = 1;  // "New Level": the pack has none
        each = [&](int f) {
            if (f == 1) {
                Cell(0, 0) = TileStart;
                Cell(2, 0) = TileExit;
                DidComplete = 1;
            }
        };
        Click(2, kFinishX, kFinishY);
        Click(6, kPickX, kPickY);
        Click(10, kYesX, kYesY);
        Run(16);
        std::shared_ptr<ck> pack;
        for (const auto& p : packs)
            if (p->filename == "new.lev") pack = p;
        ASSERT_TRUE(pack);
        EXPECT_EQ(pack->Name, c.name);
        EXPECT_EQ(pack->Levels, 1);
        EXPECT_EQ(pack->RealLevels, 1);
        EXPECT_NE(tree.Read("Hopvane10_Levels/new.lev").find("[DataCMP]"), std::string::npos);
    }
}

TEST_F(CommandBarTest, F4OffersFinishUntilAClearingAction) {
    std::vector<bool> shown;
    // shown[k] holds frame k. F4 at frame 2 offers Finish from that frame on, and the painting
    // press at frame 7 withdraws it by frame 8.
    each = [&](int f) { shown.push_back(TextShown("Finish")); };
    Press(2, kF4);
    Move(5, Mid(3), Mid(3));
    Down(7, 1);  // painting withdraws it
    Up(8, 1);
    Run(10);
    EXPECT_FALSE(shown[1]);
    EXPECT_TRUE(shown[2]);
    EXPECT_TRUE(shown[6]) << "released F4 keeps it";
    EXPECT_FALSE(shown[8]);
}

// The developer trace, silent unless HOPVANE_TRACE is set: while Finish is
// offered, every editor frame traces the last run's time and the par as they
// stand before the par follows the run.
TEST_F(CommandBarTest, WhileFinishIsOfferedEachFrameTracesTheRunsTimeAndTheParBeforeTheUpdate) {
    // The trace switch is read once per process. Without it, the test starts its own binary again
    // with HOPVANE_TRACE=1 and only this test selected, and it passes when that run reports one
    // passed test.
    if (!pf::TraceEnabled()) {
        // A run reads the switch once: this test runs again on its own with it on.
        const testing::TestInfo& me = *testing::UnitTest::GetInstance()->current_test_info();
        // /proc/self/exe is the Linux link to the running binary.
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string command = "HOPVANE_TRACE=1 '" + self + "' --gtest_filter=" + me.test_suite_name() + "." +
                                    me.name() + " 2>&1";
        FILE* run = popen(command.c_str(), "r");
        ASSERT_NE(run, nullptr);
        std::string out;
        char buffer[4096];
        // Reads the child's stdout and stderr, merged by 2>&1, until it ends.
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, run)) > 0;) out.append(buffer, n);
        EXPECT_EQ(pclose(run), 0) << out;
        EXPECT_NE(out.find("[  PASSED  ] 1 test."), std::string::npos) << out;
        return;
    }
    each = [&](int f) {
        // At frame 2 a completed run took 40 and the par is unset; at frame 4 the run's time
        // becomes 30.
        if (f == 2) {
            DidComplete = 1;
            LevelTook = 40;
            LevelEdClock = NoTime;
        }
        if (f == 4) LevelTook = 30;
    };
    testing::internal::CaptureStderr();
    Run(8);
    const std::string err = testing::internal::GetCapturedStderr();
    std::vector<std::string> pairs;
    // Only lines that are wholly "time:par" count, so other trace output is skipped.
    const std::regex pair("-?[0-9]+:-?[0-9]+");
    size_t start = 0;
    for (size_t end; (end = err.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = err.substr(start, end - start);
        if (std::regex_match(line, pair)) pairs.push_back(line);
    }
    ASSERT_GE(pairs.size(), 5u) << err;
    // The first pair shows the par before it follows the run. The next shows it at 40; then the
    // time changes to 30 while the par is still 40, and the par follows.
    EXPECT_EQ(std::vector<std::string>(pairs.begin(), pairs.begin() + 4),
              (std::vector<std::string>{"40:37171650", "40:40", "30:40", "30:30"}));
    for (size_t k = 4; k < pairs.size(); ++k) EXPECT_EQ(pairs[k], "30:30") << k;
}

TEST_F(CommandBarTest, AFailedSaveIsToldAboveTheBarForSecondsAndNotOverTheTabs) {
    tree.Write("Hopvane10_Levels/tmp.tmp/blocker", "");  // the rewrite has nowhere to go
    const std::string before = Pack();
    LastLevel = 1;
    const std::string told = "Level not saved: can't write the pack fix.lev";
    int first = -1, last = -1;
    each = [&](int f) {
        const auto texts = gametest::TextDraws(h->LastFrame(), told);
        if (texts.empty()) return;
        if (first < 0) first = f;
        last = f;
        const pf::DrawCall& t = texts.back();
        EXPECT_LE(t.y + t.h, JScrh - BarHeight) << "clear of the bar, its buttons and its tabs";
        EXPECT_GE(t.x, 0);
        EXPECT_LE(t.x + t.w, JScrw);
    };
    Click(2, kSaveX, kSaveY);
    Click(6, kPickX, kPickY);
    Click(10, kYesX, kYesY);
    Run(520);
    EXPECT_EQ(Pack(), before);
    ASSERT_GE(first, 0) << "the failure was never told";
    // The message must last at least 360 frames and be gone before frame 520.
    EXPECT_GE(last - first, 6 * 60) << "gone before it could be read";
    EXPECT_LT(last, 520) << "it stays only a while";
    EXPECT_EQ(comments.Count(), 0) << "not in the comment lines over the tabs";
}

TEST_F(CommandBarTest, LoadReadsTheChosenLevelAndDropsTheRunAndThePar) {
    LastLevel = 1;
    int ready = -1;
    each = [&](int f) {
        if (f == 1) {
            Cell(9, 9) = 5;
            DidComplete = 1;
            LevelEdClock = 77;
        }
        if (f == 9) ready = ed.GridReady;
    };
    // The Load button is pressed at frame 2, and the pick button is held for 4 frames from frame
    // 5.
    Click(2, kLoadX, kLoadY);
    // The chooser takes the click the frame after the press (frame 8); the
    // editor's next frame still has the button held.
    Click(5, kPickX, kPickY, 4);
    Run(12);
    EXPECT_EQ(ready, 0) << "a button still held after the load does not reach the grid";
    EXPECT_EQ(Cell(9, 9), 0);
    // The fixture's 'S' at (1, 1) loads as TileStart and its row of '2's as floor.
    EXPECT_EQ(Cell(1, 1), TileStart);
    EXPECT_EQ(Cell(3, 1), 2);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Cell(x, 2), 2);
    // The loaded level takes the name "Level 1" and the pack's timer of 600 as its par; the
    // earlier run's completion is cleared.
    EXPECT_EQ(LevelEdName, "Level 1");
    EXPECT_EQ(LevelEdClock, 600);
    EXPECT_EQ(DidComplete, 0);
}

TEST_F(CommandBarTest, WipeEmptiesTheLevelOncePerPressWithANewTitle) {
    LastLevel = 1;
    std::vector<std::string> names;
    std::vector<int> canBut;
    each = [&](int f) {
        if (f == 1) {
            for (int k = 0; k <= 250; ++k) Cell(k, k) = 3;
            DidComplete = 1;
            LevelEdClock = 500;
        }
        if (names.empty() || names.back() != LevelEdName) names.push_back(LevelEdName);
        canBut.push_back(CanBut);
    };
    // The button is held for 12 frames, yet the level's name changes only once.
    Click(2, kWipeX, kWipeY, 12);  // held for 12 frames
    Run(18);
    EXPECT_EQ(names.size(), 2u) << "one wipe, one new title";
    EXPECT_EQ(canBut[10], 1);
    for (int k = 0; k <= 250; ++k) EXPECT_EQ(Cell(k, k), 0);
    EXPECT_EQ(LevelEdClock, NoTime);
    EXPECT_EQ(LevelTook, NoTime);
    EXPECT_EQ(DidComplete, 0);
    // After a wipe, the choice lies past every level, so the chooser opens on "New Level".
    EXPECT_EQ(LastLevel, PastEveryLevel);
}

TEST_F(CommandBarTest, ChoosingATabEndsATextFieldEditExceptBetweenTabs) {
    struct Case {
        float x;
        int tab;
        int stringEdit;
    };
    // On Settings the open field is drawn in the same frame, and the press on the
    // tab lies outside it, which ends the edit there too.
    const Case cases[] = {{104, TabExtra, 0}, {244, TabDeath, 0}, {314, TabSettings, 0}, {69, TabBasic, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        int tab = -1, field = -1;
        each = [&](int f) {
            // Field 3 is opened at frame 1 and read at frame 6, after the click at frame 2.
            if (f == 1) StringEdit = 3;
            if (f == 6) {
                tab = ed.EditTab;
                field = StringEdit;
            }
        };
        Click(2, c.x, 950);
        Run(7);
        if (c.x == 69) {
            EXPECT_EQ(tab, TabBasic) << "between two tabs nothing is chosen";
            EXPECT_EQ(field, 3);
        } else {
            EXPECT_EQ(tab, c.tab);
            EXPECT_EQ(field, c.stringEdit);
        }
    }
    // Reset so the open field cannot leak into later tests.
    StringEdit = 0;
}

TEST_F(EditorTest, TheTitleScreensHookOpensTheEditor) {
    // The hooks are cleared before InstallEditorHooks, so the editor entry found afterwards comes
    // from that call.
    hooks = Hooks{};
    InstallEditorHooks();
    ASSERT_TRUE(hooks.editor);
    int mode = 0;
    each = [&](int f) { mode = EditMode; };
    Press(3, 27, 2);
    h->onFrame = [&](int shown) {
        each(shown);
        return shown < 100;
    };
    // The hook runs the editor until the Esc at frame 3. EditMode is 1 while it runs and back to 0
    // once it returns.
    EXPECT_EQ(hooks.editor(), 0);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(EditMode, 0);
}

}  // namespace
