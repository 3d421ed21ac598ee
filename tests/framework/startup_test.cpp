// Whole runs: start-up, the settings file and the log they leave, the deadline, quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "framework/display.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/log.h"
#include "framework/scores.h"
#include "framework/settings.h"
#include "framework/startup.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "test_startup_support.h"

namespace {

using startuptest::Between;
using startuptest::Find;
using startuptest::Lines;
using startuptest::RunFixture;

// Builds the audio driver block the settings file ends with: the chosen driver as a live line,
// then each name pf::AudioDrivers returns, in its order, as a line starting with "; ".
std::vector<std::string> DriverLines(const std::string& chosen) {
    std::vector<std::string> out = {"AudioDriver = " + chosen};
    for (const std::string& n : pf::AudioDrivers()) out.push_back("; AudioDriver = " + n);
    return out;
}

// The driver name a first run with no settings file is expected to choose.
const std::string kMixerCore = std::string(pf::kMixerDriverName) + " CoreAudio";

TEST_F(RunFixture, FirstRunWithoutSettingsQuitsOnEscAndLeavesFileAndLog) {
    // Start(1) gives a fast run; Start(100) in the slow-system test makes the engine test find
    // room for no sprites at all.
    Start(1);
    bool markerWhileLoading = false;
    // The crash marker must exist while the game loads and be gone after a clean quit. AimFor(60,
    // 2) runs the engine test whose results fill the log and DrawMax.
    hv::hooks.loadGame = [&] {
        markerWhileLoading = tree.Exists("Files/117/crash.dat");
        hv::AimFor(60, 2);
    };
    EXPECT_EQ(hv::RunMain(), 0);
    EXPECT_TRUE(quitWindowSeen);
    EXPECT_EQ(quitTitle, "#117 : Hopvane 2010 edition");
    EXPECT_TRUE(markerWhileLoading);
    EXPECT_FALSE(tree.Exists("Files/117/crash.dat"));

    // The defaults a first run writes; controls without a saved key keep their built-in bindings,
    // listed in slot order.
    std::vector<std::string> ini = {"[Graphics]", "Fullscreen = False", "GFX Engine = OpenGL", "Width=1024",
                                    "Height=768", "", "[Audio]", "Master = 50", "Sound = 50", "Music = 50"};
    for (const std::string& l : DriverLines(kMixerCore)) ini.push_back(l);
    for (const char* l : {"", "[Controls]", "Key=0,38", "Key=3,37", "Key=5,39", "Key=8,40", "Key=10,90", "Key=11,88",
                          "Key=12,67", "Key=13,86", "Key=20,87", "Key=23,65", "Key=25,68", "Key=28,83", "Key=30,90",
                          "Key=31,88", "Key=32,81", "Key=33,69", "Key=50,82", "Jump Style = 1337"})
        ini.push_back(l);
    EXPECT_EQ(Lines(tree.Read("Files/Setup.ini")), ini);

    const std::string rule = "-=-=-=-=-=-=-=-=-=-=-=-=-=-";
    // The complete log of a first run, from the engine banner to the farewell. The windowed mode
    // shows as ",0" after the resolution, while the fullscreen round trip logs ",32".
    std::vector<std::string> want = {"Marvolyn's Orrinworks Engine",
                                     "----------------------------",
                                     "Week #117",
                                     "----------------------------",
                                     "#117 : Hopvane 2010 edition",
                                     "----------------------------",
                                     "",
                                     "Loading",
                                     "Setting Audio Driver",
                                     "Set Audio Driver",
                                     "",
                                     "\tRequested Resolution : 1024x768",
                                     "\tSetup Loaded",
                                     "",
                                     "Grabbing Previous Scores",
                                     "",
                                     "",
                                     rule,
                                     "Applying Graphical Settings",
                                     "\tUsing OpenGL Driver",
                                     "\tResolution : 1024x768,0",
                                     "",
                                     "Loading : Common Objects",
                                     "",
                                     "Switching to Default Folder",
                                     "",
                                     "\tDefault Fonts",
                                     // This tree has none of the assets: each is named.
                                     "\tCould Not Load : Files/Common/VARaredIduviz.ttf",
                                     "\tCould Not Load : Files/Common/Vanelight.ttf",
                                     "\tCould Not Load : Files/Common/Banneret Bold.ttf",
                                     "\tDefault Icons",
                                     "\tCould Not Load : Files/Common/icons.png",
                                     "\tLogos",
                                     "\tCould Not Load : Files/Common/logo.png",
                                     "\tCould Not Load : Files/Common/Quabbit.png",
                                     "\tBadgeGet",
                                     "\tCould Not Load : Files/117/Hopvane.ogg",
                                     "",
                                     "Switching to Game Folder",
                                     "\tCould Not Load : Files/117/badges.png",
                                     "",
                                     "Loading Sound effects",
                                     "Sounds loaded",
                                     "",
                                     "Starting Engine Test",
                                     "Aiming for 60,2",
                                     "Test Complete",
                                     "",
                                     "Engine Test Results",
                                     "",
                                     "\tMaximum Sprites Allowed for 60 Frames Per Second",
                                     "\tMain sprites : 8000",
                                     "\tGlowy Sprites : 8000",
                                     "\tParticles : 4000",
                                     "",
                                     "",
                                     rule,
                                     "Finished Loading",
                                     "Closing Up",
                                     "",
                                     "Bye!",
                                     "",
                                     "Play again, soon!!"};
    // Before "Sounds loaded": the effects the game plays, 2 to 30, each named.
    const auto block = std::find(want.begin(), want.end(), "Sounds loaded");
    // The 29 effect files 002 to 030, zero-padded to three digits by %03d, are spliced in just
    // before "Sounds loaded".
    std::vector<std::string> sounds;
    for (int n = 2; n <= 30; ++n) {
        char line[64];
        std::snprintf(line, sizeof line, "\tCould Not Load : Files/117/%03d.wav", n);
        sounds.push_back(line);
    }
    want.insert(block, sounds.begin(), sounds.end());
    EXPECT_EQ(Log(), want);
    // DrawMax[1] and DrawMax[3] hold the main-sprite and particle counts the log reports; UseFPS
    // follows the 60 passed to AimFor.
    EXPECT_EQ(hv::DrawMax[1], 8000);
    EXPECT_EQ(hv::DrawMax[3], 4000);
    EXPECT_EQ(hv::UseFPS, 60);
    EXPECT_EQ(pf::CurrentAudioDriver(), kMixerCore);
}

TEST_F(RunFixture, SlowSystemTurnsFrameSkippingOnAndTheFileKeepsIt) {
    Start(100);
    EXPECT_EQ(hv::RunMain(), 0);
    std::vector<std::string> log = Log();
    // With no sprites possible at 60, the engine drops to the lower limits: 1000, 500 and 250 at
    // 30 frames per second.
    EXPECT_EQ(Between(log, "Engine Test Results", "Finished Loading"),
              (std::vector<std::string>{"", "\tMaximum Sprites Allowed for 60 Frames Per Second", "\tMain sprites : 0",
                                        "\tGlowy Sprites : 0", "\tParticles : 0", "",
                                        "Settings Overwritten, Set to Default Lower Limits at 30fps.", "",
                                        "-=-=-=-=-=-=-=-=-=-=-=-=-=-"}));
    EXPECT_EQ(hv::DrawMax[1], 1000);
    EXPECT_EQ(hv::DrawMax[2], 500);
    EXPECT_EQ(hv::DrawMax[3], 250);
    EXPECT_EQ(hv::UseFPS, 30);
    std::vector<std::string> ini = Lines(tree.Read("Files/Setup.ini"));
    // Find returns the index of the line, so 5 places the ESS line right after Height in the
    // Graphics section.
    EXPECT_EQ(Find(ini, "ESS=1 ; This is a slow system, and things must run a wee bit slower for it.  Awww.."), 5);
}

TEST_F(RunFixture, SettingsFileRoundTripsThroughARun) {
    // Keys are matched without regard to case or surrounding spaces, and a "; " comment after a
    // value is dropped. Numbers are brought into range: master -70 comes back as 70 and sound 9999
    // as 100. Key 100 and the unknown Speed line disappear, key 99 is kept, and an ess line, even
    // with 0, is written back as ESS=1.
    tree.Write("Files/Setup.ini",
               "[Graphics]\n"
               "  FULLSCREEN=true  \n"
               "width= 1280\n"
               "HeIgHt =720 ; HD\n"
               "JMP=wimp\n"
               "master=-70\n"
               "Sound = 9999\n"
               "music = 35\n"
               "ess = 0\n"
               "Key=0,87\n"
               "Key=99,302\n"
               "Key=100,65\n"
               "Key=10,255\n"
               "Key=11,9\n"
               "Key=50,0\n"
               "Speed = 11\n"
               "AudioDriver = Null\n");
    Start(1);
    // An empty hook skips AimFor, so no engine test runs and none of the game's assets are loaded.
    hv::hooks.loadGame = [] {};  // the game's assets: nothing, and no speed test
    EXPECT_EQ(hv::RunMain(), 0);
    std::vector<std::string> ini = {"[Graphics]",  "Fullscreen = True", "GFX Engine = OpenGL", "Width=1280",
                                    "Height=720",  "ESS=1 ; This is a slow system, and things must run a wee bit slower for it.  Awww..",
                                    "",            "[Audio]",           "Master = 70",         "Sound = 100",
                                    "Music = 35"};
    for (const std::string& l : DriverLines("Null")) ini.push_back(l);
    for (const char* l : {"", "[Controls]", "Key=0,87", "Key=3,37", "Key=5,39", "Key=8,40", "Key=10,255", "Key=11,9",
                          "Key=12,67", "Key=13,86", "Key=20,87", "Key=23,65", "Key=25,68", "Key=28,83", "Key=30,90",
                          "Key=31,88", "Key=32,81", "Key=33,69", "Key=50,0", "Key=99,302", "Jump Style = Wimp"})
        ini.push_back(l);
    EXPECT_EQ(Lines(tree.Read("Files/Setup.ini")), ini);
    std::vector<std::string> log = Log();
    // Between returns the lines strictly between the two markers; an ESS line in the file makes
    // the run log that it assumes emergency slow values.
    EXPECT_EQ(Between(log, "Loading", "Setting Audio Driver"),
              (std::vector<std::string>{"\tReading Setup File", "\tSetting to Fullscreen",
                                        "\tAssuming Emergency Slow System values."}));
    EXPECT_NE(Find(log, "\tRequested Resolution : 1280x720"), -1);
    EXPECT_NE(Find(log, "\tResolution : 1280x720,32"), -1);
    EXPECT_NE(Find(log, "\tWidescreen mode!"), -1);
    EXPECT_EQ(pf::CurrentAudioDriver(), "Null");
}

TEST_F(RunFixture, WindowCloseRequestOnTheTitleQuitsThroughTheQuitWindow) {
    Start(1);
    hv::hooks.loadGame = [] {};
    // A window close request on the title still leads to the quit window, which here is dismissed
    // with mouse button 2.
    titleInput = {{pf::InputKind::Quit}};
    quitInput = {{pf::InputKind::MouseDown, 2}};
    EXPECT_EQ(hv::RunMain(), 0);
    EXPECT_TRUE(quitWindowSeen);
    std::vector<std::string> log = Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Play again, soon!!");
    EXPECT_TRUE(tree.Exists("Files/Setup.ini"));
}

// Every kind of input the quit window waits for ends the run.
TEST_F(RunFixture, QuitWindowEndsOnAnyInput) {
    const std::vector<std::vector<pf::InputEvent>> inputs = {
        {{pf::InputKind::KeyDown, pf::KEY_A}},
        {{pf::InputKind::MouseDown, 1}},
        {{pf::InputKind::MouseDown, 2}},
        {{pf::InputKind::KeyDown, pf::KEY_LALT}, {pf::InputKind::KeyDown, pf::KEY_F4}},
        {{pf::InputKind::Quit}},
    };
    for (const auto& input : inputs) {
        // Start runs again for each input, so the fixture fields the previous pass changed are
        // reset first. Esc down and up on the title opens the quit window.
        titleFrame = -1;
        quitWindowSeen = false;
        titleInput = {{pf::InputKind::KeyDown, pf::KEY_ESCAPE}, {pf::InputKind::KeyUp, pf::KEY_ESCAPE}};
        quitInput = input;
        Start(1);
        hv::hooks.loadGame = [] {};
        EXPECT_EQ(hv::RunMain(), 0);
        EXPECT_TRUE(quitWindowSeen);
    }
}

// A close request from the window system (a logout, SIGTERM) ends the run once the
// settings and scores are saved; only a person who quit with Esc is waited for.
TEST_F(RunFixture, CloseRequestEndsTheRunWithoutWaitingAndEscStillWaits) {
    const pf::InputEvent close{pf::InputKind::Quit};
    const pf::InputEvent escDown{pf::InputKind::KeyDown, pf::KEY_ESCAPE}, escUp{pf::InputKind::KeyUp, pf::KEY_ESCAPE};
    struct Case {
        const char* what;
        std::vector<pf::InputEvent> title, quitWindow;
        bool ends;  // without anything more from the player
    };
    const Case cases[] = {
        {"close request on the title", {close}, {}, true},
        {"close request while the quit window waits", {escDown, escUp}, {close}, true},
        {"Esc on the title: the quit window waits", {escDown, escUp}, {}, false},
    };
    // A close request ends the run whether it comes on the title or while the quit window waits.
    // After Esc with nothing more queued, the quit window keeps waiting and the run leaves through
    // pf::HeadlessStop instead of returning. Either way, settings and scores are already saved and
    // CloseRequested is back at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        titleFrame = -1;
        quitWindowSeen = false;
        titleInput = c.title;
        quitInput = c.quitWindow;
        Start(1);
        hv::hooks.loadGame = [] {};
        // Setup.ini is removed after Start, so finding it again proves this run wrote it, and
        // FileWrites counts scores.dat writes from this run only.
        testing_support::FileWrites writes({tree.Path("Files/117")});
        std::filesystem::remove(tree.Path("Files/Setup.ini"));
        if (c.ends) {
            EXPECT_EQ(hv::RunMain(), 0);
            std::vector<std::string> log = Log();
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.back(), "Play again, soon!!");
        } else {
            EXPECT_THROW(hv::RunMain(), pf::HeadlessStop);
        }
        EXPECT_TRUE(quitWindowSeen);
        EXPECT_TRUE(tree.Exists("Files/Setup.ini"));
        EXPECT_EQ(writes.Count("scores.dat"), 1);
        EXPECT_EQ(hv::CloseRequested, 0);
    }
}

TEST_F(RunFixture, QuitSavesTheSettingsBeforeTheScoresAndEndsTheLogWithItsFarewell) {
    Start(1);
    hv::hooks.loadGame = [] {};
    testing_support::FileWrites writes({tree.Path("Files"), tree.Path("Files/117")});
    EXPECT_EQ(hv::RunMain(), 0);
    std::vector<std::string> saves;
    // Only the last two saves are compared, since other writes to Files may come earlier.
    // scores.dat must be written exactly once, after Setup.ini.
    for (const std::string& name : writes.Take())
        if (name == "Setup.ini" || name == "scores.dat") saves.push_back(name);
    ASSERT_GE(saves.size(), 2u);
    EXPECT_EQ(std::count(saves.begin(), saves.end(), "scores.dat"), 1);
    EXPECT_EQ(std::vector<std::string>(saves.end() - 2, saves.end()),
              (std::vector<std::string>{"Setup.ini", "scores.dat"}));
    std::vector<std::string> log = Log();
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 6, log.end()),
              (std::vector<std::string>{"Finished Loading", "Closing Up", "", "Bye!", "", "Play again, soon!!"}));
    // After the farewell the debug log handle is closed and reset to 0.
    EXPECT_EQ(hv::DebugFile, 0);  // closed
}

TEST_F(RunFixture, QuitWindowShowsItsThanksOnDarkBlue) {
    Start(1);
    hv::hooks.loadGame = [] {};
    EXPECT_EQ(hv::RunMain(), 0);
    ASSERT_TRUE(quitWindowSeen);
    EXPECT_TRUE(pointerShownAtQuit);
    std::vector<const pf::DrawCall*> rects, texts;
    for (const pf::DrawCall& c : quitFrame) {
        if (c.kind == pf::DrawKind::Rect) rects.push_back(&c);
        if (c.kind == pf::DrawKind::Text) texts.push_back(&c);
    }
    ASSERT_EQ(rects.size(), 1u);
    // One full-screen 640x480 rectangle in dark blue, 0, 0, 80.
    EXPECT_EQ(std::make_tuple(rects[0]->x, rects[0]->y, rects[0]->w, rects[0]->h), std::make_tuple(0.f, 0.f, 640.f, 480.f));
    EXPECT_EQ(std::make_tuple(rects[0]->r, rects[0]->g, rects[0]->b), std::make_tuple(0, 0, 80));
    // Each title is drawn twice: both black shadows first, then both white texts, so indexes 0 and
    // 1 are shadows and 2 and 3 are the white titles.
    const std::vector<std::string> want = {"Thanks for Playing",
                                           "Send Feedback!",
                                           "Thanks for Playing",
                                           "Send Feedback!",
                                           "This Game is Free",
                                           "I do not ask for money.",
                                           "I create these games for fun.",
                                           "All I ask is that players send some feedback.",
                                           "A comment, an email, a vote.",
                                           "Do the right thing.",
                                           "Support Homebrew games by",
                                           "saying thanks to their developers."};
    ASSERT_EQ(texts.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(texts[i]->text, want[i]);
    // Black shadows two pixels right of and below the white titles.
    EXPECT_EQ(std::make_tuple(texts[0]->r, texts[0]->x, texts[0]->y), std::make_tuple(0, 2.f, 222.f));
    EXPECT_FLOAT_EQ(texts[0]->alpha, 0.8f);
    EXPECT_EQ(std::make_tuple(texts[2]->r, texts[2]->x, texts[2]->y), std::make_tuple(255, 0.f, 220.f));
    // The last line, at (270, 184), is drawn with red 180 and green 255 rather than white.
    EXPECT_EQ(std::make_tuple(texts[11]->r, texts[11]->g, texts[11]->x, texts[11]->y),
              std::make_tuple(180, 255, 270.f, 184.f));
}

TEST_F(RunFixture, TitleWaitsForTheDeadline) {
    Start(1);
    hv::hooks.loadGame = [] {};  // loading takes a few frames only
    EXPECT_EQ(hv::RunMain(), 0);
    // Nothing moves the headless clock before the deadline is taken, so it is 2500.
    EXPECT_GE(titleClock, 2500);
    // The upper bound leaves room for the frame that crosses 2500.
    EXPECT_LE(titleClock, 2510);
}

TEST_F(RunFixture, LongLoadingNeedsNoWait) {
    Start(1);
    int32_t after = 0;
    hv::hooks.loadGame = [&] {
        // Loading pushes the clock 4000 past its start, beyond the 2500 deadline, so the title
        // begins at the clock loading left.
        h->AdvanceClock(4000);
        after = h->Clock();
    };
    EXPECT_EQ(hv::RunMain(), 0);
    EXPECT_EQ(titleClock, after);
}

TEST_F(RunFixture, MissingFolderCreatedAndNothingWrittenOutsideTheTree) {
    // Without Files the run must create it along with Debug.txt, Setup.ini and the levels folder,
    // and leave nothing else at the tree's root.
    std::filesystem::remove_all(tree.Path("Files"));
    Start(1);
    hv::hooks.loadGame = [] {};
    EXPECT_EQ(hv::RunMain(), 0);
    EXPECT_TRUE(tree.Exists("Files/Debug.txt"));
    EXPECT_TRUE(tree.Exists("Files/Setup.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(tree.Path("Hopvane10_Levels")));
    std::vector<std::string> top;
    for (const auto& e : std::filesystem::directory_iterator(tree.Root())) top.push_back(e.path().filename().string());
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"Files", "Hopvane10_Levels"}));
}

TEST_F(RunFixture, LevelsFolderThatCannotBeCreatedIsLoggedAndTheRunGoesOn) {
    // A plain file named like the levels folder blocks its creation. The run logs "Cannot create"
    // right after "Finished Loading", leaves the file's contents alone and still scans for levels
    // twice.
    tree.Write("Hopvane10_Levels", "a file in the way");
    Start(1);
    int scans = 0;
    hv::hooks.loadGame = [] {};
    hv::hooks.getLevs = [&] { ++scans; };
    EXPECT_EQ(hv::RunMain(), 0);
    std::vector<std::string> log = Log();
    int at = Find(log, "Finished Loading");
    ASSERT_GE(at, 0);
    EXPECT_EQ(log[static_cast<size_t>(at) + 1], "\tCannot create " + hv::Paths.levels);
    EXPECT_EQ(tree.Read("Hopvane10_Levels"), "a file in the way");
    EXPECT_EQ(scans, 2);
}

TEST_F(RunFixture, ScoresAreReadAtSetUpAndWrittenBeforeEveryRereadAndAtQuit) {
    // One score record for Quinn, followed by a second line.
    tree.Write("Files/117/scores.dat", "77|Quinn|0|100|0|3|0|0\r\n1|2\r\n");
    Start(1);
    testing_support::FileWrites writes({tree.Path("Files/117")});
    std::vector<std::string> calls;
    auto noteSaves = [&] {
        for (const std::string& name : writes.Take())
            if (name == "scores.dat") calls.push_back("save");
    };
    // After each display set-up: MyName comes from the newest record of the file
    // read, and the records are those the file holds.
    hv::hooks.loadGame = [&] {
        noteSaves();
        // Each display set-up reads the scores again, so these entries show whether a save came
        // before each read.
        calls.push_back("read " + hv::MyName + " of " + std::to_string(hv::Highscores.Count()));
    };
    hv::hooks.getLevs = [&] {
        noteSaves();
        calls.push_back("scan");
    };
    // Zeroed per-slot values handed to AddScore; their contents do not matter here.
    const int best[31] = {};
    atTitle = [&] {
        calls.push_back("title");
        hv::AddScore(5, "Rook", best, 4, 0);  // a game played since start-up
        hv::MyName = "Player";
        // ChangeRes must save the scores before the second set-up reads them. Otherwise Rook,
        // added only in memory, would be lost and MyName would come back as Quinn instead of Rook.
        hv::ChangeRes();  // what the overlay's Apply does
        hv::AddScore(6, "Sable", best, 4, 0);
    };
    EXPECT_EQ(hv::RunMain(), 0);
    noteSaves();
    // Rook survives the second set-up's read only when the file was written first.
    EXPECT_EQ(calls, (std::vector<std::string>{"read Quinn of 1", "scan", "scan", "title", "save", "read Rook of 2",
                                               "save"}));
    const std::string file = tree.Read("Files/117/scores.dat");
    for (const char* name : {"Quinn", "Rook", "Sable"}) EXPECT_NE(file.find(name), std::string::npos) << name;
    std::vector<std::string> log = Log();
    // The search for the second "Applying Graphical Settings" starts at "Finished Loading". The
    // following check shows the "ingame" line appears only after that second one.
    int second = Find(log, "Applying Graphical Settings", static_cast<size_t>(Find(log, "Finished Loading")));
    ASSERT_GT(second, 0);
    EXPECT_EQ(log[static_cast<size_t>(second) + 1], "\tChanged Graphics Mode ingame.");
    EXPECT_EQ(Find(log, "\tChanged Graphics Mode ingame."), second + 1);
}

TEST(StartupTables, TitleCreditsAndBuiltInPacks) {
    hv::MakeTitleAndCredits();
    EXPECT_EQ(hv::GameName, "#117 : Hopvane 2010 edition");
    // 27 characters, the same text the platform gets as the window title.
    EXPECT_EQ(hv::GameName.size(), 27u);
    EXPECT_EQ(pf::GetAppTitle(), hv::GameName);
    EXPECT_EQ(hv::credits, 28);
    EXPECT_EQ(hv::Credit[0], "");
    EXPECT_EQ(hv::Credit[1], "A Game by Marvolyn");
    EXPECT_EQ(hv::Credit[20], "Original Levels designed by");
    EXPECT_EQ(hv::Credit[22], "Marvolyn");
    EXPECT_EQ(hv::Credit[27].rfind("and ", 0), 0u);
    for (int i = 28; i < 100; ++i) EXPECT_EQ(hv::Credit[i], "") << i;
    // Lines on a credit plus CRLF returns the credit as its first line only when the credit holds
    // no line break of its own.
    for (int i = 1; i <= 27; ++i) EXPECT_EQ(hv::Credit[i], startuptest::Lines(hv::Credit[i] + "\r\n")[0]);
    EXPECT_EQ(hv::PreLevel[1], "Hopvane Tutorial");
    for (int i = 1; i <= 18; ++i) {
        EXPECT_FALSE(hv::PreLevel[i].empty());
        EXPECT_FALSE(hv::PreAuth[i].empty());
        // Each of the 18 built-in packs has a name and an author, and no two names repeat.
        for (int j = 1; j < i; ++j) EXPECT_NE(hv::PreLevel[i], hv::PreLevel[j]);
    }
    EXPECT_EQ(hv::PreLevel[0], "");
    for (int i = 19; i < 30; ++i) EXPECT_EQ(hv::PreLevel[i], "");
    EXPECT_EQ(hv::PreAuth[4], hv::PreAuth[13]);
    EXPECT_EQ(hv::PreAuth[4], hv::PreAuth[18]);
    // The numbered series: "01 - " to "05 - " before the names of slots 7 to 11.
    for (int i = 7; i <= 11; ++i) EXPECT_EQ(hv::PreLevel[i].substr(0, 5), "0" + std::to_string(i - 6) + " - ") << i;
    // The last credit line names the designer of slots 4, 13 and 18.
    EXPECT_EQ(hv::Credit[27], "and " + hv::PreAuth[13]);
    // Calling it again does not append a second set of lines.
    hv::MakeTitleAndCredits();
    // A second call sets the count back to 28 rather than adding to it.
    EXPECT_EQ(hv::credits, 28);
}

}  // namespace
