// The title screen over a stand-in pack list: texts, navigation, starting points,
// starting a game or the editor, and leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/scores.h"
#include "framework/startup.h"
#include "framework/title.h"
#include "platform/audio.h"
#include "test_frame_support.h"
#include "test_startup_support.h"
#include "test_support.h"

using frametest::TextCalls;

namespace {

// Builds a pack record for the fake list; the file name is the name plus ".lev", which the tests
// expect to see copied into hv::GameFile once the pack is chosen. Only Sub[0] and Sub[2] are
// filled, so the panel test can check that the third sub-author line keeps its own place. `id`
// becomes GameMode, which the score panel matches records against.
hv::PackSummary Pack(const std::string& name, int real, int top = 0, int id = 0) {
    hv::PackSummary p;
    p.filename = name + ".lev";
    p.Name = name;
    p.Author = "Author of " + name;
    p.Desc = "About " + name;
    p.Sub[0] = "Sub A";
    p.Sub[2] = "Sub C";
    p.GameMode = id;
    p.RealLevels = real;
    p.TopLev = top;
    return p;
}

// The pack list the level files would give, with its chosen pack.
struct FakePacks {
    std::vector<hv::PackSummary> list;
    // 0 also stands for what a rescan leaves behind, and the editor hooks below set it back to 0
    // to mimic that.
    int chosen = 0;  // 1-based, 0 none

    // Points the title's pack callbacks at this object, so it must outlive any title frame; the
    // fixture owns it as a member and TearDown clears packAccess. Enter calls this before
    // TitleEnter, so the title reads the list as it stands at that moment.
    void Install() {
        hv::packAccess.count = [this] { return static_cast<int>(list.size()); };
        // An out-of-range position is refused with false and leaves the previous choice in place.
        hv::packAccess.choose = [this](int pos) {
            if (pos < 1 || pos > static_cast<int>(list.size())) return false;
            chosen = pos;
            return true;
        };
        // Copies the chosen record; with nothing chosen it returns false and leaves `out`
        // untouched.
        hv::packAccess.chosen = [this](hv::PackSummary& out) {
            if (chosen < 1 || chosen > static_cast<int>(list.size())) return false;
            out = list[chosen - 1];
            return true;
        };
        // The sum covers every pack, including those without levels: "Total Levels : 30" for a
        // single pack of 30.
        hv::packAccess.totalLevels = [this] {
            int total = 0;
            for (const auto& p : list) total += p.RealLevels;
            return total;
        };
    }
    std::string ChosenName() const { return chosen >= 1 ? list[chosen - 1].Name : std::string("<none>"); }
};

// Each test gets a fresh headless platform, the icon sheet and the credits, an empty score list,
// starting point 1 and no game file. Hooks stand in for the game and the editor and record what
// they saw.
class Title : public ::testing::Test {
protected:
    testing_support::TempTree tree;
    pf::Headless* h = nullptr;
    FakePacks packs;
    // The one title state that every TitleEnter and TitleFrame call of a test works on.
    hv::TitleState t;
    int games = 0, editors = 0;
    // Snapshots taken inside the playGame hook, -1 until a game starts; they show the globals the
    // title sets just before handing over.
    int startAtGame = -1, inGameAtGame = -1;
    std::string fileAtGame;
    // Handle of a short silent sound placed in sfx[30]; NavSounds counts its plays to see how many
    // pack moves made a sound.
    int navSound = 0;

    void SetUp() override {
        h = &frametest::Fresh();
        frametest::MakeIcons();
        // Creates the title and credit texts the credits panel draws.
        hv::MakeTitleAndCredits();
        hv::Highscores.Clear();
        hv::HoldMe = hv::fscroll = 0;
        hv::titleArt = {};
        hv::starterfor10 = 1;
        hv::GameFile.clear();
        tree.Write("nav.wav", startuptest::TinyWav());
        navSound = pf::LoadSound(tree.Path("nav.wav"));
        hv::sfx[30] = navSound;
        hv::hooks.playGame = [this] {
            ++games;
            startAtGame = hv::starterfor10;
            inGameAtGame = hv::InGame;
            fileAtGame = hv::GameFile;
            return 0;
        };
        hv::hooks.editor = [this] {
            ++editors;
            return 0;
        };
        // Stops the headless run after 5000 frames, far beyond what any test here shows.
        h->onFrame = [](int f) { return f < 5000; };
    }
    // packAccess and the hooks capture `this`, so they are cleared before the fixture goes away.
    void TearDown() override {
        hv::packAccess = {};
        hv::hooks = {};
        hv::sfx[30] = 0;
        hv::Highscores.Clear();
    }

    void Enter() {
        packs.Install();
        hv::TitleEnter(t);
    }
    // Runs n title frames; none may end the title screen.
    void Frames(int n) {
        // TitleFrame returns false once the title ends, so any frame here that quits fails the
        // test and names its index.
        for (int i = 0; i < n; ++i) ASSERT_TRUE(hv::TitleFrame(t)) << "frame " << i;
    }
    // A key goes down in the next frame and up in the one after.
    void Press(int key, int hold = 1) { h->ScriptKey(h->Frames(), key, hold); }
    // Counts every play of the navigation sound recorded so far, not only those of the last frame.
    int NavSounds() const {
        int n = 0;
        for (const auto& p : h->SoundPlays())
            if (p.sound == navSound) ++n;
        return n;
    }
    bool Shown(const std::string& text) const { return !TextCalls(h->LastFrame(), text).empty(); }
    // The starting-point numbers of the last frame (not their shadows), in order.
    std::vector<pf::DrawCall> Row() const {
        // Keeps texts at scale 1.5 that are made only of digits and are not drawn in black, so the
        // black copies are left out and each starting point appears once, in draw order.
        std::vector<pf::DrawCall> out;
        for (const auto& c : h->LastFrame())
            if (c.kind == pf::DrawKind::Text && c.scaleX == 1.5f && !c.text.empty() &&
                c.text.find_first_not_of("0123456789") == std::string::npos && (c.r | c.g | c.b) != 0)
                out.push_back(c);
        return out;
    }
};

// A pack of 30 levels with 11 complete shows eight starting points, four of them open. The current
// point (1) is drawn yellow, the other open points green, and the locked ones dim red at half
// alpha. The progress line rests at 960 / 2 - 50 + 290 = 720.
TEST_F(Title, ShowsTheChosenPackWithProgressAndStartingPoints) {
    packs.list = {Pack("Thirty", 30, 11, 4)};
    Enter();
    Frames(32);
    EXPECT_TRUE(Shown("Hit [Tab] for settings"));
    EXPECT_TRUE(Shown("Total Levels : 30"));
    EXPECT_TRUE(Shown("Press Start (Z) To Begin"));
    EXPECT_TRUE(Shown("Press (E) for Editor"));
    EXPECT_TRUE(Shown("Up/Down to change Level Pack"));
    EXPECT_TRUE(Shown("Left/Right to change Starting Point"));
    EXPECT_TRUE(Shown("Thirty"));
    EXPECT_TRUE(Shown("Author of Thirty"));
    EXPECT_TRUE(Shown("About Thirty"));
    EXPECT_TRUE(Shown("Sub A"));
    EXPECT_TRUE(Shown("Sub C"));
    EXPECT_EQ(TextCalls(h->LastFrame(), "Choose a Starting Point").size(), 2u);  // with its shadow
    const auto progress = TextCalls(h->LastFrame(), "Levels Complete 11/30");
    ASSERT_EQ(progress.size(), 1u);
    // At rest the panel's top is JScrh / 2 - 50; the line stands 290 below it.
    EXPECT_EQ(progress[0].y, 960 / 2 - 50 + 290);
    EXPECT_EQ(t.pointsShown, 8);
    EXPECT_EQ(t.pointsUnlocked, 4);
    const auto row = Row();
    ASSERT_EQ(row.size(), 8u);
    for (int n = 1; n <= 8; ++n) {
        const auto& c = row[n - 1];
        EXPECT_EQ(c.text, std::to_string(n));
        if (n == 1) EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{255, 255, 80}));
        else if (n <= 4) EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{0, 130, 0}));
        else {
            EXPECT_EQ((std::vector<int>{c.r, c.g, c.b}), (std::vector<int>{80, 40, 40}));
            EXPECT_FLOAT_EQ(c.alpha, 0.5f);
        }
    }
    EXPECT_EQ(hv::GameFile, "Thirty.lev");
}

// Each row gives levels, completed levels, points shown, points open. For example, 30 levels with
// 11 complete show 8 points with 4 open, and 200 levels show 21, the most any row reaches. A
// completed count above the level count, as in 4/7, opens only the first point.
TEST_F(Title, StartingPointsOfAPack) {
    struct Case {
        int real, top, shown, unlocked;
    } cases[] = {
        {0, 0, 1, 1},   {3, 3, 1, 1},   {4, 0, 2, 1},   {4, 2, 2, 1},   {4, 3, 2, 2},   {4, 7, 2, 1},
        {30, 11, 8, 4}, {8, 7, 3, 3},   {-0, -5, 1, 1}, {80, 80, 21, 21}, {200, 3, 21, 2},
        // Points whose first level the pack lacks are not offered.
        {7, 7, 2, 2},   {11, 11, 3, 3}, {79, 79, 20, 20}, {7, 3, 2, 2},
    };
    // Each case calls Enter again, so TitleEnter starts over from the new list while reusing the
    // same state `t`.
    for (const Case& c : cases) {
        packs.list = {Pack("P", c.real, c.top, 1), Pack("Q", 5, 0, 2)};
        Enter();
        Frames(1);
        EXPECT_EQ(t.pointsShown, c.shown) << c.real << "/" << c.top;
        EXPECT_EQ(t.pointsUnlocked, c.unlocked) << c.real << "/" << c.top;
    }
}

// Packs without levels are never chosen. On the first frame the title moves from Empty1 to A. Down
// then goes from A to B past Empty2, and from B past Empty3 and Empty1 back round to A. Up runs
// the same path in reverse.
TEST_F(Title, UpAndDownSkipPacksWithoutPlayableLevelsAndWrap) {
    packs.list = {Pack("Empty1", 0, 0, 1), Pack("A", 5, 0, 2), Pack("Empty2", 0, 0, 3), Pack("B", 8, 0, 4),
                  Pack("Empty3", 0, 0, 5)};
    Enter();
    Frames(1);
    EXPECT_EQ(packs.ChosenName(), "A");  // the first frame moves past a first pack without levels
    EXPECT_EQ(hv::GameFile, "A.lev");
    struct Step {
        int key;
        const char* pack;
    } steps[] = {{pf::KEY_DOWN, "B"}, {pf::KEY_DOWN, "A"}, {pf::KEY_UP, "B"}, {pf::KEY_UP, "A"}, {pf::KEY_UP, "B"}};
    int sounds = NavSounds();
    // The point is set to 2 before each move to show that every pack change brings it back to 1.
    // Each move also plays exactly one navigation sound.
    for (const Step& s : steps) {
        hv::starterfor10 = 2;
        Press(s.key);
        Frames(3);
        EXPECT_EQ(packs.ChosenName(), s.pack);
        EXPECT_EQ(hv::starterfor10, 1);
        EXPECT_EQ(NavSounds(), ++sounds);
    }
    EXPECT_EQ(hv::GameFile, "B.lev");
}

// With only one playable pack, Up wraps through Y and X back to the same pack. The move still
// counts as a pack change, so point 3 falls back to 1.
TEST_F(Title, WithOnePlayablePackUpAndDownComeBackToItAndResetThePoint) {
    packs.list = {Pack("X", 0), Pack("Only", 30, 30), Pack("Y", 0)};
    Enter();
    Frames(1);
    hv::starterfor10 = 3;
    Press(pf::KEY_UP);
    Frames(2);
    EXPECT_EQ(packs.ChosenName(), "Only");
    EXPECT_EQ(hv::starterfor10, 1);
}

// With 7 of 12 levels complete, points 1 to 3 are open. A key held for ten frames moves the point
// only once. Stepping past the last open point to 4 first draws a frame with four points and none
// highlighted, and the next frame resets the point to 1.
TEST_F(Title, LeftAndRightMoveThePointOncePerPressAndWrap) {
    packs.list = {Pack("Twelve", 12, 7)};  // points 1 to 3 open
    Enter();
    Frames(1);
    Press(pf::KEY_RIGHT, 10);  // held: acts once
    Frames(12);
    EXPECT_EQ(hv::starterfor10, 2);
    Press(pf::KEY_RIGHT);
    Frames(2);
    EXPECT_EQ(hv::starterfor10, 3);
    Press(pf::KEY_RIGHT);
    Frames(1);
    EXPECT_EQ(hv::starterfor10, 4);
    Frames(1);  // drawn out of range: no point highlighted, then back to 1
    ASSERT_EQ(Row().size(), 4u);
    for (const auto& c : Row()) EXPECT_FALSE(c.r == 255 && c.g == 255 && c.b == 80) << c.text;
    EXPECT_EQ(hv::starterfor10, 1);
    Press(pf::KEY_LEFT);
    Frames(2);
    EXPECT_EQ(hv::starterfor10, 3);  // below 1 wraps to the highest open point
    // The editor's keys A and D choose too.
    Press(pf::KEY_A + 3);  // D
    Frames(1);
    EXPECT_EQ(hv::starterfor10, 4);
    Frames(1);
    EXPECT_EQ(hv::starterfor10, 1);
}

// Left, Right and Down all go down in the same frame, and the point ends at 1, the result of Left
// moving down from 2.
TEST_F(Title, LeftAndRightTogetherOnlyLeftActs) {
    packs.list = {Pack("Twelve", 12, 11)};
    Enter();
    Frames(1);
    hv::starterfor10 = 2;
    Press(pf::KEY_LEFT);
    Press(pf::KEY_RIGHT);
    Press(pf::KEY_DOWN);
    Frames(2);
    EXPECT_EQ(hv::starterfor10, 1);
}

// The frame that polls Z only records the press; the start check of the next frame calls the game.
// During the call InGame is 1, with point 2 and the pack's file set. Afterwards InGame is back at
// 0, the slide restarts from 0 and the same press does not start a second game.
TEST_F(Title, AStartKeyStartsTheGameInTheNextFrameAtTheChosenPoint) {
    packs.list = {Pack("Sixteen", 16, 15, 7)};
    Enter();
    Frames(2);
    Press(pf::KEY_RIGHT);
    Frames(3);
    ASSERT_EQ(hv::starterfor10, 2);
    Press(pf::KEY_Z);
    Frames(1);
    EXPECT_EQ(games, 0);  // the poll counts it; the start test of the next frame acts
    Frames(1);
    EXPECT_EQ(games, 1);
    EXPECT_EQ(startAtGame, 2);
    EXPECT_EQ(inGameAtGame, 1);
    EXPECT_EQ(fileAtGame, "Sixteen.lev");
    EXPECT_EQ(hv::InGame, 0);
    EXPECT_EQ(t.slide, 0);  // the panels slide in anew
    Frames(5);
    EXPECT_EQ(games, 1);
}

// Z, X, C, V, Q and R each start a game. W, S and the arrow keys do not. The character literals
// are used directly as key codes.
TEST_F(Title, EveryStartActionOfEverySetStartsAGameButNoDirectionOfSetsOneAndTwo) {
    packs.list = {Pack("P", 8)};
    Enter();
    Frames(2);
    struct Case {
        int key;
        bool starts;
    } cases[] = {{pf::KEY_Z, true}, {'X', true},  {'C', true},       {'V', true},        {'Q', true},
                 {'R', true},       {'W', false}, {'S', false},      {pf::KEY_UP, false}, {pf::KEY_DOWN, false},
                 {pf::KEY_LEFT, false}};
    for (const Case& c : cases) {
        const int before = games;
        Press(c.key);
        Frames(4);
        EXPECT_EQ(games - before, c.starts ? 1 : 0) << "key " << c.key;
    }
}

// A Z pressed while Down is held starts nothing, not even after Down is let go. A fresh Z after
// every key is up starts the game.
TEST_F(Title, AStartPressedWhileADirectionIsHeldStartsNothingUntilAllAreLetGo) {
    packs.list = {Pack("P", 8)};
    Enter();
    Frames(2);
    Press(pf::KEY_DOWN, 6);
    Frames(2);
    Press(pf::KEY_Z);
    Frames(6);
    EXPECT_EQ(games, 0);
    Press(pf::KEY_Z);
    Frames(3);
    EXPECT_EQ(games, 1);
}

// OptionScreen 1 with optin 20 stands for an open overlay. Z is ignored while it is open, but key
// code 69 still opens the editor. Both globals are restored at the end, since ResetFramework runs
// only in SetUp.
TEST_F(Title, NoGameStartsWhileTheOverlayIsOpenButTheEditorOpens) {
    packs.list = {Pack("P", 8)};
    Enter();
    Frames(2);
    hv::OptionScreen = 1;
    hv::optin = 20;
    Press(pf::KEY_Z);
    Frames(3);
    EXPECT_EQ(games, 0);
    Press(69);
    Frames(1);
    EXPECT_EQ(editors, 1);
    hv::OptionScreen = 0;
    hv::optin = -300;
}

// When no pack has levels, the panel shows zeros, no pack name, and a single starting point. Z
// starts nothing, but the editor still opens.
TEST_F(Title, NothingPlayableShowsAnEmptyPanelAndStartsNoGame) {
    packs.list = {Pack("None1", 0, 0, 1), Pack("None2", 0, 0, 2)};
    Enter();
    Frames(2);
    EXPECT_TRUE(Shown("Levels Complete 0/0"));
    EXPECT_TRUE(Shown("Total Levels : 0"));
    EXPECT_FALSE(Shown("None1"));
    EXPECT_FALSE(Shown("None2"));
    EXPECT_EQ(Row().size(), 1u);
    Press(pf::KEY_DOWN);
    Frames(3);
    Press(pf::KEY_Z);
    Frames(3);
    EXPECT_EQ(games, 0);
    Press(69);
    Frames(1);
    EXPECT_EQ(editors, 1);
}

// With an empty list the game file stays empty, Up and Down have nowhere to go, and Z starts no
// game.
TEST_F(Title, NoPacksAtAll) {
    Enter();
    Frames(2);
    EXPECT_TRUE(Shown("Levels Complete 0/0"));
    EXPECT_EQ(hv::GameFile, "");
    Press(pf::KEY_UP);
    Frames(2);
    Press(pf::KEY_DOWN);
    Frames(2);
    Press(pf::KEY_Z);
    Frames(3);
    EXPECT_EQ(games, 0);
}

// This editor hook renames the pack, adds a second one and clears the choice, as a rescan would.
// Afterwards the title counts 2 packs and chooses its own position again, so the renamed record
// shows in the same frame. The hook is then swapped for a plain counter so later frames do not
// change the list again.
TEST_F(Title, AfterTheEditorThePacksAreCountedAgainAndTheChosenOneTakenAfresh) {
    packs.list = {Pack("A", 4, 0, 1)};
    Enter();
    Frames(1);
    hv::hooks.editor = [this] {
        ++editors;
        packs.list[0].Name = "A renamed";
        packs.list.push_back(Pack("Made in the editor", 4, 0, 2));
        packs.chosen = 0;  // a rescan leaves no record chosen
        return 0;
    };
    Press(69);
    Frames(1);
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(packs.ChosenName(), "A renamed");
    EXPECT_TRUE(Shown("A renamed"));
    EXPECT_EQ(t.packCount, 2);
    hv::hooks.editor = [this] { return ++editors, 0; };
    Frames(1);
    Press(pf::KEY_DOWN);
    Frames(2);
    EXPECT_EQ(packs.ChosenName(), "Made in the editor");
}

// Up from A wraps to C at position 3. The editor then removes C, so the position is clamped to the
// new count of 2 and B is chosen.
TEST_F(Title, AfterTheEditorRemovedPacksThePositionIsClamped) {
    packs.list = {Pack("A", 4, 0, 1), Pack("B", 4, 0, 2), Pack("C", 4, 0, 3)};
    Enter();
    Frames(1);
    Press(pf::KEY_UP);  // to C
    Frames(2);
    ASSERT_EQ(packs.ChosenName(), "C");
    hv::hooks.editor = [this] {
        packs.list.pop_back();
        packs.chosen = 0;
        return 0;
    };
    Press(69);
    Frames(1);
    EXPECT_EQ(t.packCount, 2);
    EXPECT_EQ(t.packPos, 2);
    EXPECT_EQ(packs.ChosenName(), "B");
}

// This game hook scripts Esc down and polls, so Esc is still held when the game returns. The title
// does not treat that held key as a quit. After it is let go, a new Esc makes TitleFrame return
// false. The frame count grows by one first, so the frame is shown before the quit.
TEST_F(Title, EscQuitsAfterTheFrameButNotWhileHeldFromAGame) {
    packs.list = {Pack("P", 8)};
    Enter();
    Frames(2);
    // The game ends with Esc still held.
    hv::hooks.playGame = [this] {
        ++games;
        h->Script(h->Frames(), {pf::InputKind::KeyDown, pf::KEY_ESCAPE});
        pf::PollSystem();
        return 0;
    };
    Press(pf::KEY_Z);
    Frames(2);
    ASSERT_EQ(games, 1);
    Frames(3);  // held: no quit
    h->Script(h->Frames(), {pf::InputKind::KeyUp, pf::KEY_ESCAPE});
    Frames(1);
    Press(pf::KEY_ESCAPE, 2);  // Esc is read after the frame is shown
    const int before = h->Frames();
    EXPECT_FALSE(hv::TitleFrame(t));
    EXPECT_EQ(h->Frames(), before + 1);  // the frame was shown first
}

// A looping tune is still playing when the game starts; the start stops it and sets MusicChannel
// to 0.
TEST_F(Title, TheStartStopsAPlayingTitleMusic) {
    packs.list = {Pack("P", 8)};
    Enter();
    const int tune = pf::LoadSound(tree.Path("nav.wav"), pf::SOUND_LOOP);
    hv::MusicChannel = pf::PlaySound(tune);
    ASSERT_TRUE(pf::ChannelPlaying(hv::MusicChannel));
    Frames(2);
    Press(pf::KEY_Z);
    Frames(2);
    EXPECT_EQ(games, 1);
    EXPECT_EQ(hv::MusicChannel, 0);
}

// The non-looping navigation sound has already ended after two frames. Starting a game then leaves
// MusicChannel at its old number.
TEST_F(Title, AFinishedTitleMusicKeepsItsChannel) {
    packs.list = {Pack("P", 8)};
    Enter();
    hv::MusicChannel = pf::PlaySound(navSound);
    Frames(2);
    ASSERT_FALSE(pf::ChannelPlaying(hv::MusicChannel));
    const int channel = hv::MusicChannel;
    Press(pf::KEY_Z);
    Frames(2);
    EXPECT_EQ(games, 1);
    EXPECT_EQ(hv::MusicChannel, channel);
}

// The first pack has the name and author of built-in pack 13. The second has the same name but the
// author with an "x" added, so only `chosen` tells the two apart. While the first pack shows,
// "Level" and "100" are each drawn twice and badgeAngle grows by one a frame: 1 after one frame, 3
// after three. The move frame still advances it to 4; after that it stays there.
TEST_F(Title, TheBadgeShowsForBuiltInPackThirteenOnly) {
    auto thirteen = Pack(hv::PreLevel[13], 8);
    thirteen.Author = hv::PreAuth[13];
    auto wrongCase = thirteen;
    wrongCase.Author = hv::PreAuth[13] + "x";
    packs.list = {thirteen, wrongCase};
    hv::titleArt.starburst = [] { return hv::CommonIcons; };
    Enter();
    Frames(1);  // the first frame shows the first pack
    EXPECT_EQ(TextCalls(h->LastFrame(), "Level").size(), 2u);
    EXPECT_EQ(TextCalls(h->LastFrame(), "100").size(), 2u);
    EXPECT_EQ(t.badgeAngle, 1);
    Frames(2);
    EXPECT_EQ(t.badgeAngle, 3);
    Press(pf::KEY_DOWN);
    Frames(2);
    EXPECT_EQ(packs.ChosenName(), thirteen.Name);
    EXPECT_EQ(packs.chosen, 2);
    EXPECT_TRUE(TextCalls(h->LastFrame(), "100").empty());
    EXPECT_EQ(t.badgeAngle, 4);  // the frame of the move still showed pack 13
}

// The record's GameMode 2 matches pack B's id, so it shows only once B is chosen. Its score is
// padded to twelve digits: 4321 becomes "000000004321".
TEST_F(Title, ScorePanelShowsTheChosenPacksRecords) {
    packs.list = {Pack("A", 4, 0, 1), Pack("B", 4, 0, 2)};
    auto mine = std::make_shared<hv::Scores>();
    mine->Score = 4321;
    mine->GameMode = 2;
    mine->Name = "Bee";
    hv::Highscores.AddLast(mine);
    Enter();
    Frames(1);
    EXPECT_FALSE(Shown("Bee"));
    Press(pf::KEY_DOWN);
    Frames(3);
    EXPECT_TRUE(Shown("Bee"));
    EXPECT_TRUE(Shown("000000004321"));
}

}  // namespace

namespace {

// Picks out the backdrop stripes: rectangles turned by -45 degrees.
std::vector<pf::DrawCall> Stripes(const std::vector<pf::DrawCall>& calls) {
    std::vector<pf::DrawCall> out;
    for (const auto& c : calls)
        if (c.kind == pf::DrawKind::Rect && c.rotation == -45.0f) out.push_back(c);
    return out;
}

// The first stripe starts at x -100, is the screen width plus 1800 long and 30 high. The stripe
// count follows the screen height: 105 at 960 and 99 at 900, one stripe fewer for each 10 pixels.
// Over 300 frames the scroll gains 0.3 x 300 = 90, so it must wrap past 80 at least once and still
// stay within (0, 80].
TEST_F(Title, BackdropStripesDriftAndCoverTheScreen) {
    packs.list = {Pack("P", 4)};
    Enter();
    Frames(1);
    auto stripes = Stripes(h->LastFrame());
    ASSERT_EQ(stripes.size(), 105u);  // f = 0 to 1040 on a 960-high screen
    EXPECT_EQ((std::vector<int>{stripes[0].r, stripes[0].g, stripes[0].b}), (std::vector<int>{25, 12, 0}));
    EXPECT_EQ(stripes[1].r, 0);  // blue
    EXPECT_GT(stripes[1].b, 0);
    EXPECT_EQ(stripes[5].r, stripes[5].g);  // yellow
    EXPECT_FLOAT_EQ(stripes[0].x, -100);
    EXPECT_NEAR(stripes[0].y, -0.9f, 1e-4);
    EXPECT_FLOAT_EQ(stripes[0].w, 1280 + 1800);
    EXPECT_FLOAT_EQ(stripes[0].h, 30);
    for (const auto& s : stripes) EXPECT_LE(s.r, 200);
    // scroll grows by 0.3 a frame and drops by 80 above 80.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        ASSERT_GT(t.scroll, 0.0f);
        ASSERT_LE(t.scroll, 80.0f);
    }
    hv::JScrh = 900;
    Frames(1);
    EXPECT_EQ(Stripes(h->LastFrame()).size(), 99u);
}

// The panel is found by its size: 320 wide at MyScrw 1024, or 416 below 900. It starts at x -300
// and rests at 10 after 32 frames. The first credit line is centred on x 165, at y 960 - 598 =
// 362. When MyScrw drops to 899, the 416-wide panel is found, still resting at 10.
TEST_F(Title, CreditsPanelSlidesInFromTheLeft) {
    packs.list = {Pack("P", 4)};
    Enter();
    Frames(1);
    auto panelAt = [this]() -> float {
        for (const auto& c : h->LastFrame())
            if (c.kind == pf::DrawKind::Rect && c.rotation == 0 && c.w == (hv::MyScrw < 900 ? 416 : 320) && c.h == 592)
                return c.x;
        return -9999;
    };
    EXPECT_FLOAT_EQ(panelAt(), -300);  // hv::MyScrw is 1024
    Frames(31);
    EXPECT_FLOAT_EQ(panelAt(), 10);
    const auto first = TextCalls(h->LastFrame(), hv::Credit[1]);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FLOAT_EQ(first[0].x, static_cast<float>(165 - pf::TextWidth(hv::Credit[1]) / 2));
    EXPECT_FLOAT_EQ(first[0].y, 960 - 598);
    hv::MyScrw = 899;
    Frames(1);
    EXPECT_FLOAT_EQ(panelAt(), 10);
}

// At setting 800, the hint is yellow while the clock modulo 800 is below 400 and white after that.
// The clock is moved forward to each phase; for example, a clock of 1234 (434 mod 800) advances by
// (100 - 434 + 800) % 800 = 466 to 1700, which is 100 mod 800. At 1024 the hint stays white, even
// in the yellow phase.
TEST_F(Title, SettingsHintBlinksOnlyAtAWidthOf800) {
    packs.list = {Pack("P", 4)};
    Enter();
    auto hintColour = [this]() {
        const auto c = TextCalls(h->LastFrame(), "Hit [Tab] for settings");
        return c.empty() ? std::vector<int>{} : std::vector<int>{c[0].r, c[0].g, c[0].b};
    };
    const std::vector<int> yellow{255, 255, 0}, white{255, 255, 255};
    hv::Options[5] = 800;
    for (int phase : {100, 500, 300, 700}) {
        h->AdvanceClock((phase - h->Clock() % 800 + 800) % 800);
        Frames(1);
        EXPECT_EQ(hintColour(), phase < 400 ? yellow : white) << phase;
        EXPECT_EQ(TextCalls(h->LastFrame(), "Total Levels : 4").size(), 1u);
    }
    hv::Options[5] = 1024;
    h->AdvanceClock((100 - h->Clock() % 800 + 800) % 800);
    Frames(1);
    EXPECT_EQ(hintColour(), white);
}

TEST_F(Title, PanelLogoAndPromptsRestAtTheirPlaces) {
    packs.list = {Pack("P", 4)};
    const int logo = pf::CreateImage(64, 32);
    const int panel = pf::CreateImage(600, 300);
    hv::titleArt.logo = [logo] { return logo; };
    hv::titleArt.panel = [panel] { return panel; };
    Enter();
    Frames(1);
    auto at = [this](int image) {
        for (const auto& c : h->LastFrame())
            if (c.kind == pf::DrawKind::Image && c.image == image) return std::make_pair(c.x, c.y);
        return std::make_pair(-1.f, -1.f);
    };
    EXPECT_EQ(at(logo), std::make_pair(640.f, 480.f - 280 + 1536 - 48));
    EXPECT_EQ(at(panel), std::make_pair(640.f, 480.f - 850 + 25 + 150));
    Frames(31);
    EXPECT_EQ(at(logo), std::make_pair(640.f, 200.f));
    EXPECT_EQ(at(panel), std::make_pair(640.f, 580.f));
    const auto name = TextCalls(h->LastFrame(), "P");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_FLOAT_EQ(name[0].y, 430 + 32);
    const auto sub = TextCalls(h->LastFrame(), "Sub C");
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_FLOAT_EQ(sub[0].y, 430 + 180);  // the third sub-author line
    const auto author = TextCalls(h->LastFrame(), "Author of P");
    ASSERT_EQ(author.size(), 1u);
    EXPECT_FLOAT_EQ(author[0].y, 430 + 235);
    EXPECT_EQ((std::vector<int>{author[0].r, author[0].g, author[0].b}), (std::vector<int>{0, 0, 80}));
    const auto start = TextCalls(h->LastFrame(), "Press Start (Z) To Begin");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_FLOAT_EQ(start[0].y, 480 + 400 - pf::TextHeight("Press Start (Z) To Begin") / 2);
    // The score panel rests at the bottom-right corner.
    bool scorePanel = false;
    // The score panel is the 322-wide rectangle at x 1280 - 8 - 320 = 952, y 950 - 422 = 528.
    for (const auto& c : h->LastFrame())
        if (c.kind == pf::DrawKind::Rect && c.x == 1280 - 8 - 320 && c.y == 950 - 422 && c.w == 322) scorePanel = true;
    EXPECT_TRUE(scorePanel);
}

}  // namespace
