#include <cmath>
#include <filesystem>
#include <functional>

#include "framework/log.h"
#include "framework/startup.h"
#include "game_fixture.h"

namespace {

using gametest::FixtureLevel;
using gametest::GameTest;
using gametest::ImageDraws;
using gametest::TextDraws;
using namespace hv;
using WaitingBackend = testing_support::EscReleasingBackend;

// A room with the start at the left and the exit at the right.
const std::vector<std::string> kRoom = {
    "0000000",
    "0S000X0",
    "2222222",
};

class PlayLoopTest : public GameTest {
protected:
    std::function<void(int frame)> each;  // runs after every shown frame
    int frameLimit = 5000;

    void Arm() {
        h->onFrame = [this](int f) {
            if (each) each(f);
            return f < frameLimit;
        };
    }
    // Passes (counted from 1 after the load at the start) in which sound s started.
    std::vector<int> SoundPasses(int s, int fromFrame = 0) const {
        std::vector<int> out;
        for (const auto& p : h->SoundPlays())
            if (p.sound == s && p.frame >= fromFrame) out.push_back(p.frame - fromFrame + 1);
        return out;
    }
    std::string IndexedTopLev(const std::string& file) {
        packs.Clear();
        playlevel.reset();
        GetLevs();
        for (const auto& p : packs)
            if (p->filename == file) return std::to_string(p->TopLev);
        return "none";
    }
};

TEST_F(PlayLoopTest, ALevelDropsInWithItsLandingSoundsAndTheCameraEasesOntoTheStart) {
    UsePack("one.lev", {{kRoom}});
    Arm();
    std::vector<float> camx;
    std::vector<int> settled;
    each = [&](int) {
        camx.push_back(scrx);
        settled.push_back(AllLanded);
    };
    frameLimit = 150;
    EXPECT_THROW(PlayGame(), pf::HeadlessStop);
    EXPECT_EQ(InGame, 1);
    EXPECT_EQ(songs, 1);
    const std::vector<int> want = {67, 69, 71, 73, 78, 83, 86};
    EXPECT_EQ(SoundPasses(sndLanding), want);
    ASSERT_GE(settled.size(), 90u);
    EXPECT_EQ(settled[85], 0);  // pass 86
    EXPECT_EQ(settled[86], 1);  // pass 87
    // The level's start cell is file cell (1, 1), map cell (4, 4). The load puts
    // the camera at its corner less half the screen; it glides to the player's centre.
    const float start = 4 * 64 - 640;
    EXPECT_FLOAT_EQ(camx[0], start);  // the first frame eases toward the load's own target
    EXPECT_NEAR(camx[1], start + 32 / 6.0f, 1e-3);
    EXPECT_NEAR(camx.back(), start + 32, 0.05);
    EXPECT_FLOAT_EQ(aimx, start + 32);
    EXPECT_EQ(zoom, 1.0f);
    EXPECT_EQ(stars.Count(), 50);
    EXPECT_EQ(players.Count(), 1);
    EXPECT_EQ(pla->lives, 3);
    EXPECT_EQ(pla->x, 4);
    EXPECT_EQ(pla->y, 4);
    EXPECT_EQ(LevelBGUse, 1);
    // The intro counter ran to its end and the level clock counts from pass 121.
    EXPECT_EQ(stripes, 120);
    EXPECT_EQ(LevelStart, 150 - 120);
}

TEST_F(PlayLoopTest, QuitInThePauseMenuEndsTheGameAsGameOverWithAQuitRecord) {
    auto& w = UseBackend<WaitingBackend>();
    UsePack("quit.lev", {{kRoom}, {kRoom}});
    const int id = playlevel->GameMode;
    Arm();
    score = 77;
    w.Script(100, {pf::InputKind::KeyDown, 27});
    w.escReleases = 1;
    w.ScriptKey(103, 40);  // Down: "Quit"
    w.ScriptKey(106, 32);  // Space confirms
    std::vector<pf::DrawCall> lastPlay;
    each = [&](int f) {
        if (f <= 100) lastPlay = h->LastFrame();
    };
    EXPECT_EQ(PlayGame(), 0);
    EXPECT_EQ(InGame, 0);
    EXPECT_EQ(play.EndCode, 99);
    const auto records = Records();
    ASSERT_EQ(records.size(), 1u);
    const Scores& e = *records[0];
    EXPECT_EQ(names.asked, 1);
    EXPECT_EQ(names.recordsBefore, 0);  // the name entry ran before the record
    EXPECT_EQ(e.Quit, 1);
    EXPECT_EQ(e.GameMode, id);
    EXPECT_EQ(e.Score, 0);  // a game starts from 0
    EXPECT_EQ(e.Name, "Player");
    EXPECT_TRUE(MusicStopped());
    EXPECT_EQ(playlevel->TopLev, 0);  // the level being played does not count

    // The banner: the last play frame, then 49 white, 25 dark and a red face.
    const auto& banner = names.shownBefore;
    auto words = TextDraws(banner, "Game Over");
    ASSERT_EQ(words.size(), 75u);
    EXPECT_TRUE(TextDraws(banner, "Complete!").empty());
    ASSERT_FALSE(banner.empty());
    EXPECT_EQ(banner.front().kind, pf::DrawKind::Image);
    EXPECT_FLOAT_EQ(banner.front().w, 1280);
    EXPECT_FLOAT_EQ(banner.front().h, 960);
    for (int i = 0; i < 49; ++i) EXPECT_EQ(words[i].r + words[i].g + words[i].b, 765) << i;
    for (int i = 49; i < 74; ++i) EXPECT_EQ(words[i].r + words[i].g + words[i].b, 24) << i;
    EXPECT_EQ(words[74].r, 255);
    EXPECT_EQ(words[74].g, 0);
}

TEST_F(PlayLoopTest, TheLastLevelsExitCompletesThePackAndSavesItsProgress) {
    UsePack("done.lev", {{kRoom, 600, 1}});
    Arm();
    std::vector<int64_t> scoreAt;
    int exitFrame = 95;
    int took = -1;
    each = [&](int f) {
        if (f == exitFrame) pla->dead = DeadExit;
        if (f > exitFrame) scoreAt.push_back(score);
        if (f == exitFrame + 1) took = LevelTook;
    };
    EXPECT_EQ(PlayGame(), 0);
    EXPECT_EQ(play.EndCode, 1);
    // Exit before the intro ended: taken 0 frames, the whole par is the bonus.
    EXPECT_EQ(took, 0);
    ASSERT_GE(scoreAt.size(), 6u);
    // 200 + 50 + 25 + 10 + 1 a frame while the remainder allows.
    const std::vector<int64_t> counted = {286, 572, 598, 599, 600, 600};
    EXPECT_EQ(std::vector<int64_t>(scoreAt.begin(), scoreAt.begin() + 6), counted);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0]->Score, 600);
    EXPECT_EQ(Records()[0]->Quit, 0);
    EXPECT_EQ(playlevel->TopLev, 1);
    EXPECT_EQ(TextDraws(names.shownBefore, "Complete!").size(), 75u);
    auto words = TextDraws(names.shownBefore, "Complete!");
    EXPECT_EQ(words.back().g, 255);  // yellow face
    EXPECT_EQ(IndexedTopLev("done.lev"), "1");
}

// A headless backend that notes what had been drawn each time the screen is read
// back: the picture the end banner will stand on.
class GrabNotingBackend : public pf::Headless {
public:
    std::vector<std::vector<pf::DrawCall>> grabs;
    void ReadPixels(int x, int y, int w, int h, std::vector<uint32_t>& argb) override {
        grabs.push_back(Pending());
        pf::Headless::ReadPixels(x, y, w, h, argb);
    }
};

// With frame skipping on, every other frame draws no pictures. Whichever kind of
// frame ends the game, the banner stands on a frame drawn in full: the level's
// tiles and backdrop, not its texts alone.
TEST_F(PlayLoopTest, WithFrameSkippingTheBannerStandsOnAFrameWithItsPictures) {
    for (int exitFrame : {95, 96}) {
        SCOPED_TRACE(exitFrame);
        auto& g = UseBackend<GrabNotingBackend>();
        ASSERT_TRUE(pf::Graphics(1280, 960));  // a screen to read back
        UsePack("done.lev", {{kRoom, 600, 1}});
        Options[OptFrameSkip] = 1;
        Arm();
        // Only drawn frames are shown: count the passes of the play loop instead.
        int pass = 0;
        hooks.musicPlay = [&] {
            if (InGame == 1 && ++pass == exitFrame) pla->dead = DeadExit;
        };
        EXPECT_EQ(PlayGame(), 0);
        Options[OptFrameSkip] = 0;
        EXPECT_EQ(play.EndCode, 1);
        ASSERT_FALSE(g.grabs.empty());
        const auto& kept = g.grabs.back();
        EXPECT_GT(ImageDraws(kept, bg[1]).size(), 10u);
        EXPECT_EQ(ImageDraws(kept, Back[1]).size(), 9u);
        EXPECT_EQ(TextDraws(names.shownBefore, "Complete!").size(), 75u);
    }
}

TEST_F(PlayLoopTest, TheBonusPanelShowsTheFullBonusWhileTheScoreCountsUp) {
    UsePack("bonus.lev", {{kRoom, 300, 1}, {kRoom}});
    Arm();
    std::vector<pf::DrawCall> firstPanel;
    each = [&](int f) {
        if (f == 95) pla->dead = DeadExit;
        if (f == 97) firstPanel = h->LastFrame();
    };
    frameLimit = 300;
    EXPECT_THROW(PlayGame(), pf::HeadlessStop);
    EXPECT_EQ(TextDraws(firstPanel, "Speed Bonus").size(), 2u);
    EXPECT_EQ(TextDraws(firstPanel, "300").size(), 2u);
    EXPECT_EQ(TextDraws(firstPanel, "Score : 286").size(), 2u);
    // The next level loaded after 120 frames of waiting.
    EXPECT_EQ(play.CurLevel, 2);
    EXPECT_EQ(songs, 2);
    EXPECT_EQ(score, 300);
    EXPECT_EQ(pla->dead, 0);
}

TEST_F(PlayLoopTest, ThreeSpareLivesThenTheFourthDeathIsGameOver) {
    UsePack("lives.lev", {{kRoom}, {kRoom}});
    Arm();
    std::vector<int> lives;
    int deaths = 0, heldAfterReload = 0;
    each = [&](int) {
        if (pla->dead == 0 && AllLanded == 1) {
            heldAfterReload += pla->hold[3] + pla->hold[5];
            pla->dead = DeadHurt;
            pla->hold[3] = 4;  // a cyan key, lost with the life
            pla->hold[5] = 7;
            ++deaths;
            lives.push_back(pla->lives);
        }
    };
    EXPECT_EQ(PlayGame(), 0);
    EXPECT_EQ(deaths, 4);
    EXPECT_EQ(lives, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(heldAfterReload, 0);
    EXPECT_EQ(pla->gfx, Ledgekid);
    EXPECT_EQ(play.EndCode, 2);
    EXPECT_EQ(songs, 4);  // the first load and three reloads
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0]->Quit, 0);
    EXPECT_EQ(TextDraws(names.shownBefore, "Game Over").size(), 75u);
    EXPECT_EQ(playlevel->TopLev, 0);
}

TEST_F(PlayLoopTest, AReloadThatFailsAfterADeathIsGameOverNotComplete) {
    UsePack("gone.lev", {{kRoom}});
    Arm();
    each = [&](int f) {
        if (f == 95) {
            pla->dead = DeadCrushed;
            pf::DeleteFile(tree.Path("Hopvane10_Levels/gone.lev"));
        }
    };
    EXPECT_EQ(PlayGame(), 0);
    EXPECT_EQ(play.EndCode, 2);
    EXPECT_EQ(TextDraws(names.shownBefore, "Game Over").size(), 75u);
}

// The game plays on in the small room the failed load leaves; the reload after
// the death there fails too and ends it as lost, like any game over: a record,
// the name entry, and the progress of the levels before the one it stood at.
TEST_F(PlayLoopTest, AGameWhoseFirstLevelCannotLoadPlaysOnAndEndsAtTheFailedReload) {
    UsePack("short.lev", {{kRoom}, {kRoom}});
    starterfor10 = 2;  // level 4, which the pack does not have
    Arm();
    int shown = 0;
    each = [&](int) { ++shown; };
    EXPECT_EQ(PlayGame(), 0);
    EXPECT_GT(shown, 120);
    EXPECT_EQ(MapW, 5);
    EXPECT_EQ(play.EndCode, 2);
    EXPECT_EQ(pla->lives, 2);
    EXPECT_EQ(songs, 2);  // the first load and the reload
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0]->Score, 0);
    EXPECT_EQ(names.asked, 1);
    EXPECT_EQ(TextDraws(names.shownBefore, "Game Over").size(), 75u);
    EXPECT_EQ(playlevel->TopLev, 2);  // level 4 - 1, held to the pack's two levels
    EXPECT_TRUE(MusicStopped());
}

TEST_F(PlayLoopTest, WithNoChosenPackNothingIsReadFromIt) {
    Arm();
    playlevel.reset();
    EXPECT_EQ(PlayGame(), 0);
    EXPECT_TRUE(Records().empty());
}

TEST_F(PlayLoopTest, StartingPointsPickTheirFirstLevel) {
    std::vector<FixtureLevel> eight(8, FixtureLevel{kRoom});
    UsePack("eight.lev", eight);
    Arm();
    frameLimit = 1;
    for (auto [point, level] : {std::pair{1, 1}, {2, 4}, {3, 8}}) {
        starterfor10 = point;
        EXPECT_THROW(PlayGame(), pf::HeadlessStop);
        EXPECT_EQ(play.CurLevel, level);
        EXPECT_EQ(LevelBGUse, (level / 4) % 3 + 1);
        h->onFrame = [&](int f) { return false; };
    }
}

TEST_F(PlayLoopTest, ATestRunEndsAtTheExitWithDidCompleteAndNoRecord) {
    EditMode = 1;
    LevelEdZoom = 3;
    LevelEdClock = NoTime;
    LevEd[MapIndex(1, 1)] = TileStart;
    LevEd[MapIndex(4, 1)] = TileExit;
    for (int x = 0; x < 6; ++x) LevEd[MapIndex(x, 2)] = 2;
    Arm();
    int zoomFirst = 0;
    each = [&](int f) {
        if (f == 1) zoomFirst = zoom == 2.0f;
        if (f == 95) pla->dead = DeadExit;
    };
    EXPECT_EQ(PlayGame(), 0);
    EditMode = 0;
    EXPECT_EQ(zoomFirst, 1);
    EXPECT_EQ(play.EndCode, 1);
    EXPECT_EQ(DidComplete, 1);
    EXPECT_EQ(LevelTook, 0);
    EXPECT_EQ(songs, 1);
    EXPECT_EQ(pla->lives, 3);
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(names.asked, 0);
    EXPECT_TRUE(TextDraws(h->LastFrame(), "Complete!").empty());
    EXPECT_EQ(h->Frames(), 95 + 120);
}

TEST_F(PlayLoopTest, ATestRunEndsAfterADeathWithoutLosingALifeAndKeepsTheTileSetChosen) {
    EditMode = 1;
    LevEd[MapIndex(1, 1)] = TileStart;
    Arm();
    DidComplete = 1;
    h->Script(10, {pf::InputKind::KeyDown, 114});  // F3
    h->Script(12, {pf::InputKind::KeyUp, 114});
    each = [&](int f) {
        if (f == 100) pla->dead = DeadCrushed;
    };
    EXPECT_EQ(PlayGame(), 0);
    EditMode = 0;
    EXPECT_EQ(play.EndCode, 2);
    EXPECT_EQ(DidComplete, 0);
    EXPECT_EQ(pla->lives, 3);
    EXPECT_EQ(LevelBGUse, 3);
    EXPECT_EQ(songs, 1);
}

}  // namespace

namespace {

class LevelEndTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakePlayer();
        play = PlayLoop{};
        play.CurLevel = 1;
    }
    std::vector<pf::DrawCall> Run() {
        const size_t before = h->Pending().size();
        LevelEnd();
        return std::vector<pf::DrawCall>(h->Pending().begin() + static_cast<long>(before), h->Pending().end());
    }
};

TEST_F(LevelEndTest, ExactlyAtParIsABonusOfZeroAndAFrameLaterNoBonus) {
    struct Case {
        int clock, start;
        const char* title;
        int bonus;
    } cases[] = {{500, 500, "Speed Bonus", 0}, {500, 501, "No Speed Bonus", 0}, {0, 1, "No Speed Bonus", 0},
                 {800, 500, "Speed Bonus", 300}, {NoTime, 900, nullptr, 0}};
    for (const auto& c : cases) {
        LevelClock = c.clock;
        LevelStart = c.start;
        LevelTook = NoTime;
        pla->dead = DeadExit;
        deadfor = 1;
        score = 0;
        auto d = Run();
        EXPECT_EQ(LevelTook, c.start);
        EXPECT_EQ(TextDraws(d, "Speed Bonus").size(), std::string(c.title ? c.title : "") == "Speed Bonus" ? 2u : 0u);
        EXPECT_EQ(TextDraws(d, "No Speed Bonus").size(), std::string(c.title ? c.title : "") == "No Speed Bonus" ? 2u : 0u);
        if (c.bonus > 0) {
            EXPECT_EQ(TextDraws(d, std::to_string(c.bonus)).size(), 2u);
        }
        // A second frame keeps the time of the first.
        LevelStart += 5;
        Run();
        EXPECT_EQ(LevelTook, c.start);
    }
}

TEST_F(LevelEndTest, TheBonusSaturatesAtTheIntLimit) {
    LevelClock = 1000000;
    LevelStart = 0;
    LevelTook = NoTime;
    pla->dead = DeadExit;
    score = INT32_MAX - 100;
    deadfor = 119;
    Run();
    EXPECT_EQ(score, INT32_MAX);
    EXPECT_EQ(play.bonusleft, 0);
    EXPECT_EQ(play.EndCode, 0);
}

}  // namespace

namespace {

TEST_F(PlayLoopTest, AFinishedGameMakesARealScoresRecord) {
    UsePack("real.lev", {{kRoom, 300, 1}});
    const int id = playlevel->GameMode;
    Mybadges = 5;  // left over from a previous game: a new game clears it
    MyBest[3] = 9;
    h->onFrame = [&](int f) {
        if (f == 95) pla->dead = DeadExit;
        return true;
    };
    EXPECT_EQ(PlayGame(), 0);
    ASSERT_EQ(Highscores.Count(), 1);
    const Scores& r = *Highscores.First();
    EXPECT_EQ(r.Score, 300);
    EXPECT_EQ(r.GameMode, id);
    EXPECT_EQ(r.Quit, 0);
    EXPECT_EQ(r.Badges, 0);
    EXPECT_EQ(r.Best[3], 0);
    EXPECT_EQ(r.Name, "Player");
    EXPECT_GT(r.Timestamp, 0);
    EXPECT_EQ(names.asked, 1);
    Highscores.Clear();
}

}  // namespace

namespace {

// The pause menu's Quit during the wait after the last level's exit: before the
// wait ends the level does not count; in the frame that ends it the load has
// already found no next level (end code 1), the Quit replaces that with 99, and
// the level counts.
TEST_F(PlayLoopTest, QuitAroundTheEndOfTheExitWaitReplacesCompleteAndCountsOnlyAFinishedWait) {
    struct Case {
        const char* file;
        int escAfter;  // shows before the frame in which Esc is held
        int topLev;
    } cases[] = {{"early.lev", 150, 0}, {"late.lev", 214, 1}};
    for (const auto& c : cases) {
        auto& w = UseBackend<WaitingBackend>();
        Highscores.Clear();
        UsePack(c.file, {{kRoom}});
        Arm();
        // Exit reached after show 95: the wait counts 1 in frame 96 and 120 in frame 215.
        each = [&](int f) {
            if (f == 95) pla->dead = DeadExit;
        };
        w.Script(c.escAfter, {pf::InputKind::KeyDown, 27});
        w.escReleases = 1;
        w.ScriptKey(c.escAfter + 3, 40);  // Down: "Quit"
        w.ScriptKey(c.escAfter + 6, 32);  // Space confirms
        EXPECT_EQ(PlayGame(), 0) << c.file;
        EXPECT_EQ(play.EndCode, 99) << c.file;
        ASSERT_EQ(Records().size(), 1u) << c.file;
        EXPECT_EQ(Records()[0]->Quit, 1) << c.file;
        auto words = TextDraws(names.shownBefore, "Game Over");
        ASSERT_EQ(words.size(), 75u) << c.file;
        EXPECT_EQ(words.back().r, 255);
        EXPECT_EQ(words.back().g, 0);  // a red face, not the yellow of "Complete!"
        EXPECT_TRUE(TextDraws(names.shownBefore, "Complete!").empty()) << c.file;
        EXPECT_EQ(playlevel->TopLev, c.topLev) << c.file;
        EXPECT_EQ(IndexedTopLev(c.file), std::to_string(c.topLev)) << c.file;
    }
}

// The jump lock, the jump buffer timer, the movement mode, the use latch and the
// must-collect count start afresh with every game, and a reload after a death
// leaves them as they were.
TEST_F(PlayLoopTest, PerGameValuesStartWithTheGameAndLiveThroughItsReloads) {
    UsePack("pergame.lev", {{kRoom}, {kRoom}});
    kylatch = 0;
    kytick = 5;
    MoveMode = 3;
    UseLatch = 1;
    MustLeft = 4;
    Arm();
    int lockAt1 = -1, timerAt1 = -1, stanceAt1 = -1, latchAt1 = -1, mustAt1 = -1;
    bool reloaded = false;
    each = [&](int f) {
        if (f == 1) {
            lockAt1 = kylatch;
            timerAt1 = kytick;
            stanceAt1 = MoveMode;
            latchAt1 = UseLatch;
            mustAt1 = MustLeft;
        }
        if (f == 95) {
            pla->dead = DeadHurt;
            kylatch = 0;
            kytick = 2;
            MoveMode = 4;
            UseLatch = 1;
        }
        if (f > 95 && pla->dead == 0 && !reloaded) reloaded = true;
    };
    frameLimit = 230;
    // The status bar clears the latch on any frame that finds the use control
    // released; held down, the latch can only come through the reload itself.
    h->ScriptKey(94, KeyV[13], 200);
    EXPECT_THROW(PlayGame(), pf::HeadlessStop);
    EXPECT_EQ(lockAt1, 1);
    EXPECT_EQ(timerAt1, 0);
    EXPECT_EQ(stanceAt1, 0);
    EXPECT_EQ(latchAt1, 0);
    EXPECT_EQ(mustAt1, 0);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(pla->lives, 2);
    EXPECT_EQ(kylatch, 0);
    EXPECT_EQ(kytick, 2);
    EXPECT_EQ(MoveMode, 4);
    EXPECT_EQ(UseLatch, 1);
}

}  // namespace

namespace {

// The pause menu's Quit in a test run ends it in that frame with no banner, no
// record and DidComplete as the editor set it.
TEST_F(PlayLoopTest, QuitInATestRunEndsItWithoutABannerAndLeavesDidComplete) {
    auto& w = UseBackend<WaitingBackend>();
    EditMode = 1;
    LevEd[MapIndex(1, 1)] = TileStart;
    for (int x = 0; x < 6; ++x) LevEd[MapIndex(x, 2)] = 2;
    Arm();
    for (int before : {0, 1}) {
        DidComplete = before;
        w.Script(w.Frames() + 40, {pf::InputKind::KeyDown, 27});
        w.escReleases = 1;
        w.ScriptKey(w.Frames() + 43, 40);  // Down: "Quit"
        w.ScriptKey(w.Frames() + 46, 32);  // Space confirms
        const int start = w.Frames();
        EXPECT_EQ(PlayGame(), 0);
        EXPECT_EQ(play.EndCode, 99);
        EXPECT_EQ(DidComplete, before);
        EXPECT_EQ(InGame, 0);
        EXPECT_TRUE(TextDraws(w.LastFrame(), "Game Over").empty());
        EXPECT_LT(w.Frames() - start, 60);  // no wait of 120 frames, no end screen
    }
    EditMode = 0;
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(names.asked, 0);
}

// A close request from the window system during play (a logout, SIGTERM) ends the
// program within a few frames: settings and scores are saved, and the quit window
// waits for no one.
TEST_F(PlayLoopTest, ACloseRequestInPlayEndsTheProgramAfterSaving) {
    auto& g = UseBackend<testing_support::StallGuardBackend>();
    UsePack("close.lev", {{kRoom}});
    Arm();
    std::filesystem::create_directories(tree.Path("Files"));
    testing_support::FileWrites writes({Paths.game});
    g.Script(100, {pf::InputKind::Quit});
    EXPECT_THROW(PlayGame(), FinishExit);
    EXPECT_LT(g.Frames(), 100 + 120);  // 2 s at 60 frames a second
    EXPECT_EQ(writes.Count("scores.dat"), 1);
    EXPECT_TRUE(tree.Exists("Files/Setup.ini"));
    EXPECT_EQ(CloseRequested, 0);
    EXPECT_TRUE(Records().empty());  // a game cut short has no record
}

// How a quit reaches the program: the window system's close request (a closed
// window, SIGHUP, SIGTERM), or Alt+F4 held.
enum class QuitBy { Close, AltF4 };

void SendQuit(pf::Headless& h, int frame, QuitBy by) {
    if (by == QuitBy::Close) {
        h.Script(frame, {pf::InputKind::Quit});
        return;
    }
    h.Script(frame, {pf::InputKind::KeyDown, pf::KEY_LALT});
    h.Script(frame, {pf::InputKind::KeyDown, pf::KEY_F4});
    // The quit window, shown next, forgets held keys and waits for a press.
    h.Script(frame + 1, {pf::InputKind::KeyDown, pf::KEY_SPACE});
}

class QuitAtTheEndTest : public PlayLoopTest {
protected:
    // Plays a one-level game to its end, through the last exit or the pause menu's
    // Quit, and quits in the first frame shown in which `now` holds, typing
    // `typed` first when that frame is the name entry's. The program must end.
    void PlayAndQuit(const std::string& file, bool byPause, const std::function<bool()>& now, QuitBy by,
                     const std::string& typed = "") {
        auto& w = UseBackend<WaitingBackend>();
        names.pressReturn = false;
        QuitChosen = 0;
        std::filesystem::create_directories(tree.Path("Files/117"));
        // Each game on a pack of its own: no progress of an earlier one in the index.
        std::filesystem::remove_all(tree.Path("Files/117/scores.dat"));
        std::filesystem::remove_all(tree.Path("Hopvane10_Levels"));
        UsePack(file, {{kRoom, 600, 1}});
        Arm();
        if (byPause) {
            w.Script(100, {pf::InputKind::KeyDown, pf::KEY_ESCAPE});
            w.escReleases = 1;
            w.ScriptKey(103, pf::KEY_DOWN);  // "Quit"
            w.ScriptKey(106, pf::KEY_SPACE);
        }
        bool sent = false;
        each = [&, byPause](int f) {
            if (!byPause && f == 95) pla->dead = DeadExit;
            if (sent || !now()) return;
            sent = true;
            const bool entry = !TextDraws(h->LastFrame(), "Enter Your Name").empty();
            if (entry && !typed.empty()) h->ScriptText(f + 1, typed);
            // Typed characters join the name one a frame: all are in before the quit.
            SendQuit(*h, entry ? f + 2 + static_cast<int>(typed.size()) : f, by);
        };
        EXPECT_THROW(PlayGame(), FinishExit);
        EXPECT_TRUE(sent) << "the moment to quit never came";
    }

    // The records in the score file the quit wrote.
    std::vector<std::shared_ptr<Scores>> RecordsOnDisk() {
        Highscores.Clear();
        LoadScores();
        return Records();
    }
};

bool NameEntryShown(pf::Headless& h) { return !TextDraws(h.LastFrame(), "Enter Your Name").empty(); }

// A quit between a game's end and its record makes the record as Return at the
// name entry would, with the name as it stands, and the quit writes it with the
// progress; then the program ends as before.
TEST_F(QuitAtTheEndTest, AQuitBetweenTheEndOfAGameAndItsRecordStillMakesTheRecord) {
    struct Case {
        const char* where;
        bool byPause;             // ended by the pause menu's Quit, else by the last exit
        std::function<bool()> now;
        QuitBy by;
        const char* typed;        // typed at the name entry before the quit
        const char* name;         // the record's name
        int quit;                 // the record's Quit
        const char* topLev;       // the pack's progress in the pack index
    };
    auto levelEnd = [] { return InGame == 1 && play.EndCode != 0; };
    auto inMenu = [] { return InGame == 2 && QuitChosen == 1; };
    auto menuTaken = [] { return InGame == 1 && QuitChosen == 1; };
    auto banner = [this] { return !TextDraws(h->LastFrame(), "Complete!").empty(); };
    auto entry = [this] { return NameEntryShown(*h); };
    const Case cases[] = {
        {"the frame whose level end completes the game", false, levelEnd, QuitBy::Close, "", "Player", 0, "1"},
        {"the same frame, Alt+F4", false, levelEnd, QuitBy::AltF4, "", "Player", 0, "1"},
        {"the pause menu's frame in which Quit is chosen", true, inMenu, QuitBy::Close, "", "Player", 1, "0"},
        {"the play frame that takes the menu's Quit", true, menuTaken, QuitBy::Close, "", "Player", 1, "0"},
        {"the end banner, the request waiting through the pause", false, banner, QuitBy::Close, "", "Player", 0,
         "1"},
        {"the name entry, a name typed", false, entry, QuitBy::Close, "Kit", "PlayerKit", 0, "1"},
        {"the name entry, nothing typed", false, entry, QuitBy::Close, "", "Player", 0, "1"},
        {"the name entry after the menu's Quit, Alt+F4", true, entry, QuitBy::AltF4, "Kit", "PlayerKit", 1, "0"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::string file = "end" + std::to_string(++n) + ".lev";
        PlayAndQuit(file, c.byPause, c.now, c.by, c.typed);
        EXPECT_EQ(Records().size(), 1u);
        const int id = playlevel->GameMode;
        const auto disk = RecordsOnDisk();
        EXPECT_EQ(disk.size(), 1u);
        if (disk.size() != 1) continue;
        EXPECT_EQ(disk[0]->Name, c.name);
        EXPECT_EQ(disk[0]->Quit, c.quit);
        EXPECT_EQ(disk[0]->GameMode, id);
        EXPECT_EQ(disk[0]->Score, c.byPause ? 0 : 600);
        EXPECT_EQ(IndexedTopLev(file), c.topLev);
    }
}

// A quit before the game is over, or after its record, makes no record.
TEST_F(QuitAtTheEndTest, AQuitAtAnyOtherTimeMakesNoRecord) {
    // The pause menu open, Quit not chosen: the game is not over.
    PlayAndQuit("menu.lev", true, [] { return InGame == 2; }, QuitBy::Close);
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(RecordsOnDisk().empty());

    // After the record, from the title: the one record stays one.
    UseBackend<WaitingBackend>();
    names.pressReturn = true;
    UsePack("done.lev", {{kRoom, 600, 1}});
    Arm();
    each = [](int f) {
        if (f == 95) pla->dead = DeadExit;
    };
    EXPECT_EQ(PlayGame(), 0);
    ASSERT_EQ(Records().size(), 1u);
    CloseRequested = 1;  // the quit waits for no one
    EXPECT_THROW(Finish(), FinishExit);
    EXPECT_EQ(RecordsOnDisk().size(), 1u);

    // After an editor test run that the pause menu's Quit ended.
    auto& t = UseBackend<WaitingBackend>();
    EditMode = 1;
    LevEd[MapIndex(1, 1)] = TileStart;
    for (int x = 0; x < 6; ++x) LevEd[MapIndex(x, 2)] = 2;
    Arm();
    t.Script(40, {pf::InputKind::KeyDown, pf::KEY_ESCAPE});
    t.escReleases = 1;
    t.ScriptKey(43, pf::KEY_DOWN);
    t.ScriptKey(46, pf::KEY_SPACE);
    EXPECT_EQ(PlayGame(), 0);
    EditMode = 0;
    CloseRequested = 1;
    EXPECT_THROW(Finish(), FinishExit);
    EXPECT_TRUE(Records().empty());
    EXPECT_TRUE(RecordsOnDisk().empty());
}

}  // namespace
