// Display set-up: the mode list, the virtual screen, full screen depth, the marker
// file, and the common assets it loads (splash, sound effect probe).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "framework/comments.h"
#include "framework/display.h"
#include "framework/globals.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/sound.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "test_startup_support.h"

namespace {

using startuptest::Between;
using startuptest::Lines;

// Each test gets its own temporary data tree with the two asset folders, and a headless display
// created by Fresh.
struct DisplayFixture : ::testing::Test {
    testing_support::TempTree tree;
    pf::Headless* h = nullptr;

    void SetUp() override {
        // All relative asset and log paths below resolve inside the temporary tree.
        hv::SetDataRoot(tree.Root());
        std::filesystem::create_directories(tree.Path("Files/117"));
        std::filesystem::create_directories(tree.Path("Files/Common"));
        Fresh({});
    }
    void TearDown() override {
        // Resetting the hooks drops lambdas that capture this fixture's members by reference, such
        // as the one in MarkerExistsOnlyWhileLoading.
        hv::CloseLog();
        hv::hooks = {};
    }
    // A new headless display with these modes (empty: the backend's list) and the
    // state of a program that has not opened its display yet.
    void Fresh(std::vector<pf::DisplayMode> modes) {
        // The log is closed before the display is replaced, then reopened last, so each Fresh
        // starts a new log.
        hv::CloseLog();
        pf::HeadlessOptions o;
        o.modes = std::move(modes);
        h = &pf::UseHeadless(o);
        hv::hooks = {};
        hv::hooks.loadGame = [] {};
        hv::SetDefaults();
        // Zeroing MostResses empties the mode table, and 1024 x 768 is the starting size. Clearing
        // the comments lets tests count only those from their own set-up.
        hv::FirstRun = 0;
        hv::MostResses = 0;
        hv::MyScrw = 1024;
        hv::MyScrh = 768;
        hv::comments.Clear();
        hv::OpenLog();
    }
    // The log lines written by display set-up before its asset loading.
    std::vector<std::string> SetupLines() {
        hv::CloseLog();
        // Reads the log after closing it, then reopens the same file at its end so later set-up
        // lines append after what was read.
        std::vector<std::string> log = Lines(tree.Read("Files/Debug.txt"));
        hv::DebugFile = pf::OpenFile(tree.Path("Files/Debug.txt"));
        if (hv::DebugFile) pf::SeekStream(hv::DebugFile, pf::StreamSize(hv::DebugFile));
        // Keeps only the lines between the two markers, which leaves out the asset-loading lines.
        return Between(log, "Applying Graphical Settings", "Loading : Common Objects");
    }
};

struct ModeCase {
    int w, h;            // requested
    int openW, openH;    // opened
    int jw, jh;          // virtual screen
    int wide;            // Options[2]
    const char* line;    // widescreen log line, or ""
};

// 16:9 sizes give a 1600 x 900 virtual screen, and 16:10 sizes give 1440 x 900. 4:3 sizes give
// 1280 x 960. Unlisted sizes open at the 1024 x 768 fallback with Options[4] set to 0.
TEST_F(DisplayFixture, RequestedModesGiveTheirVirtualScreens) {
    const ModeCase cases[] = {
        {1366, 768, 1366, 768, 1600, 900, 1, "\tWidescreen mode!"},
        {1920, 1080, 1920, 1080, 1600, 900, 1, "\tWidescreen mode!"},
        {1280, 720, 1280, 720, 1600, 900, 1, "\tWidescreen mode!"},
        {1280, 800, 1280, 800, 1440, 900, 1, "\tWidescreen mode B (10:16)!"},
        {1440, 900, 1440, 900, 1440, 900, 1, "\tWidescreen mode B (10:16)!"},
        {1024, 768, 1024, 768, 1280, 960, 0, ""},
        {800, 600, 800, 600, 1280, 960, 0, ""},
        {640, 480, 640, 480, 1280, 960, 0, ""},
        {1280, 1024, 1024, 768, 1280, 960, 0, ""},  // 5:4 is never listed
        {1234, 567, 1024, 768, 1280, 960, 0, ""},   // no such mode
    };
    for (const ModeCase& c : cases) {
        Fresh({});
        hv::Options[5] = c.w;
        hv::Options[6] = c.h;
        // Set to 2 beforehand because set-up must leave Options[3] at 0.
        hv::Options[3] = 2;
        hv::ChangeRes();
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(h->width, c.openW);
        EXPECT_EQ(h->height, c.openH);
        EXPECT_EQ(h->depth, 0);
        EXPECT_EQ(hv::Options[5], c.openW);
        EXPECT_EQ(hv::Options[6], c.openH);
        EXPECT_EQ(hv::MyScrw, c.openW);
        EXPECT_EQ(hv::JScrw, c.jw);
        EXPECT_EQ(hv::JScrh, c.jh);
        EXPECT_EQ(hv::Options[2], c.wide);
        EXPECT_EQ(hv::Options[3], 0);
        // On fallback the index is 0; otherwise it points at the requested width in the mode
        // table.
        if (c.openW != c.w) EXPECT_EQ(hv::Options[4], 0);
        else EXPECT_EQ(hv::ResolutionW[hv::Options[4]], c.w);
        // The resolution line ends in ",0" because the display opens windowed (depth 0). The block
        // ends with an empty line.
        std::vector<std::string> want = {"\tUsing OpenGL Driver", "\tResolution : " + std::to_string(c.openW) + "x" +
                                                                    std::to_string(c.openH) + ",0"};
        if (*c.line) want.push_back(c.line);
        want.push_back("");
        EXPECT_EQ(SetupLines(), want);
        // The marker file is gone once set-up has finished.
        EXPECT_FALSE(tree.Exists("Files/117/crash.dat"));
    }
}

TEST_F(DisplayFixture, ModeListKeepsUsableSizesOnceInListedOrder) {
    // Kept, in first-seen order: 1024x768, 1366x768, 800x600 and 1920x1080. Repeats at another
    // depth or refresh rate are dropped, and so are 1280x1024 and 1000x700.
    Fresh({{1024, 768, 16, 60},
           {1280, 1024, 32, 60},
           {1366, 768, 32, 60},
           {1024, 768, 32, 75},
           {800, 600, 16, 60},
           {1366, 768, 16, 60},
           {1920, 1080, 32, 60},
           {1000, 700, 32, 60}});
    hv::Options[5] = 1920;
    hv::Options[6] = 1080;
    hv::ChangeRes();
    ASSERT_EQ(hv::MostResses, 4);
    // The mode table starts at index 1; element 0 only pads the arrays.
    const int w[] = {0, 1024, 1366, 800, 1920}, hh[] = {0, 768, 768, 600, 1080};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(hv::ResolutionW[i], w[i]);
        EXPECT_EQ(hv::ResolutionH[i], hh[i]);
    }
    // Index 4 is the requested 1920 x 1080 in the rebuilt list.
    EXPECT_EQ(hv::Options[4], 4);
}

TEST_F(DisplayFixture, FullScreenTakesTheDeepestModeOrFallsBackToAWindow) {
    struct Case {
        std::vector<pf::DisplayMode> modes;
        int depth;   // opened
        int logged;  // in the resolution line
        bool comment;
    } cases[] = {
        {{{1024, 768, 16, 60}, {1024, 768, 32, 60}}, 32, 32, false},
        {{{1024, 768, 16, 60}, {1024, 768, 24, 60}}, 24, 24, false},
        {{{1024, 768, 16, 60}, {800, 600, 32, 60}}, 16, 16, false},
        {{{1024, 768, 16, 75}}, 0, 16, true},  // listed, but it will not open at 60 Hz
        {{{800, 600, 32, 60}}, 0, 0, true},    // the fallback 1024 x 768 has no full-screen mode
    };
    for (const Case& c : cases) {
        Fresh(c.modes);
        // Full screen is requested. Options[1] must still be 1 after a fallback to a window.
        hv::Options[1] = 1;
        hv::ChangeRes();
        EXPECT_EQ(h->depth, c.depth);
        EXPECT_EQ(h->width, 1024);
        // Element 1 is the resolution line, after "Using OpenGL Driver".
        EXPECT_EQ(SetupLines()[1], "\tResolution : 1024x768," + std::to_string(c.logged));
        bool commented = false;
        for (const auto& m : hv::comments)
            if (m->txt == "Can't set to fullscreen in this resolution.") commented = true;
        EXPECT_EQ(commented, c.comment);
        EXPECT_EQ(hv::Options[1], 1);
    }
}

TEST_F(DisplayFixture, MarkerExistsOnlyWhileLoading) {
    bool during = false;
    // Records whether the marker exists at the moment set-up calls loadGame.
    hv::hooks.loadGame = [&] { during = tree.Exists("Files/117/crash.dat"); };
    hv::ChangeRes();
    EXPECT_TRUE(during);
    EXPECT_FALSE(tree.Exists("Files/117/crash.dat"));
}

TEST_F(DisplayFixture, LaterSetUpReopensKeepsTheModeAndShowsNoSplash) {
    hv::Options[5] = 1280;
    hv::Options[6] = 720;
    hv::ChangeRes();
    const int frames = h->Frames();
    EXPECT_EQ(frames, 1);  // the splash
    EXPECT_EQ(hv::FirstRun, 1);
    hv::Options[5] = 1280;
    hv::Options[6] = 1024;  // not listed: the mode in use stays
    // The second set-up reopens the display without drawing a splash frame. The unlisted 1280 x
    // 1024 keeps 1280 x 720 in use and written back into the options.
    hv::ChangeRes();
    EXPECT_EQ(h->Frames(), frames);
    EXPECT_EQ(h->OpenCount(), 2);
    EXPECT_EQ(h->width, 1280);
    EXPECT_EQ(h->height, 720);
    EXPECT_EQ(hv::Options[5], 1280);
    EXPECT_EQ(hv::Options[6], 720);
    hv::CloseLog();
    std::vector<std::string> log = Lines(tree.Read("Files/Debug.txt"));
    int changed = 0;
    // The in-game change is logged once, on the line right after the set-up header.
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i] == "\tChanged Graphics Mode ingame.") {
            ++changed;
            EXPECT_EQ(log[i - 1], "Applying Graphical Settings");
        }
    EXPECT_EQ(changed, 1);
}

TEST_F(DisplayFixture, SplashDrawsTheDiagonalBands) {
    hv::ChangeRes();  // 1024 x 768: virtual screen 1280 x 960
    int rects = 0;
    std::vector<pf::DrawCall> bands;
    for (const pf::DrawCall& c : h->LastFrame())
        if (c.kind == pf::DrawKind::Rect) bands.push_back(c);
    // The splash is the last frame drawn, so its rectangles are all of the bands.
    ASSERT_EQ(bands.size(), 97u);
    // k = 0 orange, 10 blue, 40 orange, 50 yellow; brightness rises by 1 a band and 2 after orange.
    EXPECT_EQ(std::make_tuple(bands[0].r, bands[0].g, bands[0].b), std::make_tuple(26, 13, 0));
    EXPECT_EQ(std::make_tuple(bands[1].r, bands[1].g, bands[1].b), std::make_tuple(0, 14, 29));
    EXPECT_EQ(std::make_tuple(bands[4].r, bands[4].g, bands[4].b), std::make_tuple(32, 16, 0));
    EXPECT_EQ(std::make_tuple(bands[5].r, bands[5].g, bands[5].b), std::make_tuple(35, 35, 0));
    EXPECT_FLOAT_EQ(bands[0].rotation, -45);
    EXPECT_FLOAT_EQ(bands[3].y, 90);
    // Band 3 starts at y = 90 and spans the 1280-wide virtual screen plus 1800.
    EXPECT_FLOAT_EQ(bands[3].w, 1280 + 1800);
    (void)rects;
}

// The lines that name the effects from..to, which the game plays, as missing.
std::vector<std::string> Missing(int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) {
        char name[16];
        // Pads to three digits, so n = 7 gives "007.wav", the name the probe looks for.
        std::snprintf(name, sizeof name, "%03d.wav", n);
        out.push_back(std::string("\tCould Not Load : Files/117/") + name);
    }
    return out;
}

// Concatenates the line groups in order; expected log blocks are built from these.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(DisplayFixture, SoundEffectProbeLogsTheFilesThatExistAndNamesTheMissingPlayedOnes) {
    // 001 is valid and 150 is not a sound. 0150.wav and 20.wav do not match the three-digit names,
    // 201 lies outside the effect range, and 007.wav is a directory.
    tree.Write("Files/117/001.wav", startuptest::TinyWav());
    tree.Write("Files/117/150.wav", "not a sound");
    tree.Write("Files/117/0150.wav", startuptest::TinyWav());
    tree.Write("Files/117/201.wav", startuptest::TinyWav());
    tree.Write("Files/117/20.wav", startuptest::TinyWav());
    std::filesystem::create_directories(tree.Path("Files/117/007.wav"));
    // 1 and 31..200 are never played: absent, they go unmentioned.
    std::vector<std::string> want = Join({{"\tSFX(1)"},
                                          Missing(2, 6),
                                          {"\tSFX(7)", "\tCould Not Load : Files/117/007.wav"},
                                          Missing(8, 30),
                                          {"\tSFX(150)", "\tCould Not Load : Files/117/150.wav"}});
    hv::ChangeRes();
    hv::CloseLog();
    EXPECT_EQ(Between(Lines(tree.Read("Files/Debug.txt")), "Loading Sound effects", "Sounds loaded"), want);
    // The handle is kept so the second set-up can be shown to reuse it. 20.wav must not fill slot
    // 20.
    const int first = hv::sfx[1];
    EXPECT_NE(first, 0);
    EXPECT_EQ(hv::sfx[7], 0);
    EXPECT_EQ(hv::sfx[150], 0);
    EXPECT_EQ(hv::sfx[20], 0);

    // A later set-up after the file went away keeps the sound loaded before.
    std::filesystem::remove(tree.Path("Files/117/001.wav"));
    hv::OpenLog();
    hv::ChangeRes();
    hv::CloseLog();
    // Without its file, effect 1 is no longer logged at all, since effects that are never played
    // are not named when absent. The handle loaded earlier stays.
    want.erase(want.begin());
    EXPECT_EQ(Between(Lines(tree.Read("Files/Debug.txt")), "Loading Sound effects", "Sounds loaded"), want);
    EXPECT_EQ(hv::sfx[1], first);
}

// A deleted effect of the game is named in each set-up's sound block, as a
// deleted picture is in its own, and nowhere else: playing it stays silent.
TEST_F(DisplayFixture, AMissingSoundEffectIsNamedOncePerSetUpLikeAMissingPicture) {
    // Every played effect file is written except SfxSphere's; the expected missing-sound line
    // names 004.wav.
    for (int n = hv::kFirstPlayedSfx; n <= hv::kLastPlayedSfx; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Files/117/%03d.wav", n);
        if (n != hv::SfxSphere) tree.Write(name, startuptest::TinyWav());
    }
    const std::string sound = "\tCould Not Load : Files/117/004.wav";
    const std::string picture = "\tCould Not Load : Files/Common/logo.png";
    // Counts a line in the log so far, then reopens the file at its end so logging carries on
    // after it.
    auto count = [&](const std::string& line) {
        hv::CloseLog();
        const std::vector<std::string> log = Lines(tree.Read("Files/Debug.txt"));
        hv::DebugFile = pf::OpenFile(tree.Path("Files/Debug.txt"));
        if (hv::DebugFile) pf::SeekStream(hv::DebugFile, pf::StreamSize(hv::DebugFile));
        return std::count(log.begin(), log.end(), line);
    };
    hv::ChangeRes();
    EXPECT_EQ(count(sound), 1);
    EXPECT_EQ(count(picture), 1);
    std::vector<std::string> block = {"\tSFX(2)", "\tSFX(3)", sound};
    for (int n = 5; n <= 30; ++n) block.push_back("\tSFX(" + std::to_string(n) + ")");
    // The block lists effects 2 to 30 in order, with the missing file named in place of its loaded
    // line.
    EXPECT_EQ(Between(Lines(tree.Read("Files/Debug.txt")), "Loading Sound effects", "Sounds loaded"), block);
    EXPECT_EQ(hv::sfx[hv::SfxSphere], 0);
    // Playing the missing effect returns 0 every time and adds nothing to the log.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(hv::PlaySFX(hv::SfxSphere), 0);
    EXPECT_EQ(count(sound), 1);

    // A second set-up in another mode names each missing asset once more, bringing both counts to
    // 2.
    hv::Options[hv::OptWidth] = 800;  // Apply with another display mode
    hv::Options[hv::OptHeight] = 600;
    hv::ChangeRes();
    EXPECT_EQ(count(picture), 2);
    EXPECT_EQ(count(sound), 2);
}

// A common asset that is missing or cannot be read is named once, in the block
// of its kind; those that load are not named. The set-up goes on without them.
TEST_F(DisplayFixture, EachAssetThatCannotBeLoadedIsNamedOnceInTheLog) {
    const std::string face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(face)) GTEST_SKIP() << "no TrueType font on this system";
    // One font is valid and Banneret Bold is junk. Vanelight is absent, and the expected log names
    // it before Banneret Bold.
    std::filesystem::copy_file(face, tree.Path("Files/Common/VARaredIduviz.ttf"));
    tree.Write("Files/Common/Banneret Bold.ttf", "not a font");  // Vanelight.ttf is missing
    auto png = [&](const std::string& rel, int w, int h) {
        pf::Pixmap pm;
        pm.width = w;
        pm.height = h;
        pm.pixels.assign(static_cast<size_t>(w) * h, 0xff808080u);
        ASSERT_TRUE(pf::SavePixmapPNG(pm, tree.Path(rel)));
    };
    png("Files/Common/icons.png", 128, 128);  // 64 cells of 16 x 16
    png("Files/Common/Quabbit.png", 16, 16);
    // A truncated PNG, so logo stays 0 while Quabbit still loads.
    tree.Write("Files/Common/logo.png", "\x89PNG cut short");
    png("Files/117/badges.png", 256, 256);    // 16 cells of 64 x 64
    tree.Write("Files/117/Hopvane.ogg", "OggS and nothing more");
    tree.Write("Files/117/002.wav", startuptest::TinyWav());
    // A bare "RIFF" header, so effect 3 is logged and then named as not loaded.
    tree.Write("Files/117/003.wav", "RIFF");
    hv::ChangeRes();
    hv::CloseLog();
    const std::vector<std::string> log = Lines(tree.Read("Files/Debug.txt"));
    // Each failure appears once, right under its block's heading. Loaded assets add no line.
    EXPECT_EQ(Between(log, "Switching to Default Folder", "Switching to Game Folder"),
              (std::vector<std::string>{"", "\tDefault Fonts", "\tCould Not Load : Files/Common/Vanelight.ttf",
                                        "\tCould Not Load : Files/Common/Banneret Bold.ttf", "\tDefault Icons",
                                        "\tLogos", "\tCould Not Load : Files/Common/logo.png", "\tBadgeGet",
                                        "\tCould Not Load : Files/117/Hopvane.ogg", ""}));
    EXPECT_EQ(Between(log, "Loading Sound effects", "Sounds loaded"),
              Join({{"\tSFX(2)", "\tSFX(3)", "\tCould Not Load : Files/117/003.wav"}, Missing(4, 30)}));
    EXPECT_NE(hv::Font[1], 0);
    EXPECT_EQ(hv::Font[5], 0);
    EXPECT_EQ(hv::logo, 0);
    EXPECT_NE(hv::QuabbitLogo, 0);
    EXPECT_NE(hv::sfx[2], 0);
}

// Fonts 1 to 9 grow on narrow displays, in the narrowed faces; 10 to 13 never;
// font 1 is current afterwards.
TEST_F(DisplayFixture, FontSizesFollowTheDisplayWidth) {
    const std::string face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The monospaced face stands in for the narrowed faces; its different widths tell which face a
    // slot was loaded from.
    const std::string narrow = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";  // told apart by its widths
    if (!std::filesystem::exists(face) || !std::filesystem::exists(narrow))
        GTEST_SKIP() << "no TrueType font on this system";
    for (const char* name : {"VARaredIduviz.ttf", "Vanelight.ttf", "Banneret Bold.ttf"})
        std::filesystem::copy_file(face, tree.Path(std::string("Files/Common/") + name));
    for (const char* name : {"Hopvane Narrow.ttf", "Hopvane Narrow Title.ttf"})
        std::filesystem::copy_file(narrow, tree.Path(std::string("Files/Common/") + name));
    // Width and height of a font, as the platform measures it at one size.
    auto measure = [](int font) {
        pf::SetImageFont(font);
        return std::make_pair(pf::TextWidth("Hopvane W 0123456789"), pf::TextHeight("Hopvane"));
    };
    struct Case {
        int w, h;
        int sizes[14];
    } cases[] = {
        {900, 675, {0, 24, 16, 16, 20, 96, 72, 32, 32, 14, 112, 64, 32, 20}},
        {899, 674, {0, 28, 22, 22, 24, 115, 86, 38, 38, 16, 112, 64, 32, 20}},
        {599, 449, {0, 36, 32, 32, 30, 144, 108, 48, 48, 21, 112, 64, 32, 20}},
    };
    for (const Case& c : cases) {
        Fresh({{c.w, c.h, 32, 60}});
        hv::Options[5] = c.w;
        hv::Options[6] = c.h;
        hv::ChangeRes();
        SCOPED_TRACE("width " + std::to_string(c.w));
        ASSERT_EQ(hv::MyScrw, c.w);
        // Font 1 is current after set-up.
        EXPECT_EQ(pf::GetImageFont(), hv::Font[1]);
        for (int slot = 1; slot <= 13; ++slot) {
            ASSERT_NE(hv::Font[slot], 0) << "slot " << slot;
            const auto got = measure(hv::Font[slot]);
            const bool grown = c.w < 900 && slot <= 9;
            // A reference font is loaded in the face and size the slot should have. The two are
            // compared by measured width and height, and the reference is freed afterwards.
            const int reference = pf::LoadImageFont(grown ? narrow : face, c.sizes[slot]);
            EXPECT_EQ(got, measure(reference)) << "slot " << slot << " wants size " << c.sizes[slot];
            pf::FreeImageFont(reference);
        }
    }
}

// A tree without the narrowed faces: a narrow display names each once and sets
// the grown slots in the usual faces.
TEST_F(DisplayFixture, MissingNarrowedFacesFallBackToTheUsualOnes) {
    const std::string face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(face)) GTEST_SKIP() << "no TrueType font on this system";
    for (const char* name : {"VARaredIduviz.ttf", "Vanelight.ttf", "Banneret Bold.ttf"})
        std::filesystem::copy_file(face, tree.Path(std::string("Files/Common/") + name));
    Fresh({{800, 600, 32, 60}});
    hv::Options[5] = 800;
    hv::Options[6] = 600;
    hv::ChangeRes();
    hv::CloseLog();
    const std::vector<std::string> log = Lines(tree.Read("Files/Debug.txt"));
    // The font block holds exactly the two missing narrowed faces and nothing else.
    const std::vector<std::string> fonts = Between(log, "\tDefault Fonts", "\tDefault Icons");
    EXPECT_EQ(fonts, (std::vector<std::string>{"\tCould Not Load : Files/Common/Hopvane Narrow.ttf",
                                               "\tCould Not Load : Files/Common/Hopvane Narrow Title.ttf"}));
    pf::SetImageFont(hv::Font[6]);
    const int got = pf::TextWidth("Thanks for Playing");
    // At width 800, slot 6 takes size 86, the same step as width 899 in the size table. The grown
    // size is loaded in the usual face.
    const int usual = pf::LoadImageFont(face, 86);
    pf::SetImageFont(usual);
    EXPECT_EQ(got, pf::TextWidth("Thanks for Playing"));
    pf::FreeImageFont(usual);
}

TEST_F(DisplayFixture, ChannelTablesResetAtEverySetUp) {
    // Entries 1 to 256 are reset. Entry 257 lies past that range and keeps its value.
    hv::Channel[3] = 77;
    hv::Channel[256] = 5;
    hv::Channel[257] = 9;
    hv::ChannelVol[1] = 0.25f;
    hv::ChannelVol[256] = 0.5f;
    hv::ChangeRes();
    EXPECT_EQ(hv::Channel[3], 0);
    EXPECT_EQ(hv::Channel[256], 0);
    EXPECT_EQ(hv::Channel[257], 9);
    EXPECT_FLOAT_EQ(hv::ChannelVol[1], 1.0f);
    EXPECT_FLOAT_EQ(hv::ChannelVol[256], 1.0f);
}

}  // namespace

namespace {

struct SpeedCase {
    // Each frame advances the headless clock by this many milliseconds, which decides the measured
    // speed.
    int flipMillis;    // frame cost on the headless clock
    int frameSkip;     // Options[7] before the test
    int frames;        // frames the test shows
    int budgets[3];    // DrawMax 1..3 afterwards
    int useFps;
    int frameSkipAfter;
    std::vector<std::string> log;
};

TEST(SpeedTest, StepsBudgetsAndLog) {
    const SpeedCase cases[] = {
        {1, 0, 320, {8000, 8000, 4000}, 60, 0,
         {"Starting Engine Test", "Aiming for 60,2", "Test Complete", "", "Engine Test Results", "",
          "\tMaximum Sprites Allowed for 60 Frames Per Second", "\tMain sprites : 8000", "\tGlowy Sprites : 8000",
          "\tParticles : 4000", "", ""}},
        {100, 0, 16, {1000, 500, 250}, 30, 1,
         {"Starting Engine Test", "Aiming for 60,2", "Test Complete", "", "Engine Test Results", "",
          "\tMaximum Sprites Allowed for 60 Frames Per Second", "\tMain sprites : 0", "\tGlowy Sprites : 0",
          "\tParticles : 0", "", "Settings Overwritten, Set to Default Lower Limits at 30fps.", ""}},
        // Frame skipping already on: the target is 30 and the message comes even with no floor.
        {1, 1, 320, {8000, 8000, 4000}, 30, 1,
         {"Starting Engine Test", "Aiming for 30,2", "Test Complete", "", "Engine Test Results", "",
          "\tMaximum Sprites Allowed for 30 Frames Per Second", "\tMain sprites : 8000", "\tGlowy Sprites : 8000",
          "\tParticles : 4000", "", "Settings Overwritten, Set to Default Lower Limits at 30fps.", ""}},
    };
    for (const SpeedCase& c : cases) {
        testing_support::TempTree tree;
        hv::SetDataRoot(tree.Root());
        std::filesystem::create_directories(tree.Path("Files"));
        pf::HeadlessOptions o;
        o.flipMillis = c.flipMillis;
        pf::Headless& h = pf::UseHeadless(o);
        hv::SetDefaults();
        hv::Options[7] = c.frameSkip;
        // A 60 Hz display with the 1280 x 960 virtual screen, set by hand since ChangeRes is not
        // called here.
        pf::Graphics(1024, 768, 0, 60);
        hv::JScrw = 1280;
        hv::JScrh = 960;
        hv::OpenLog();
        const int before = h.Frames();
        hv::AimFor(60, 2);
        hv::CloseLog();
        SCOPED_TRACE("flip " + std::to_string(c.flipMillis) + " skip " + std::to_string(c.frameSkip));
        // With frame skipping on only every other frame is shown.
        EXPECT_EQ(h.Frames() - before, c.frameSkip ? c.frames / 2 : c.frames);
        EXPECT_EQ(hv::DrawMax[1], c.budgets[0]);
        EXPECT_EQ(hv::DrawMax[2], c.budgets[1]);
        EXPECT_EQ(hv::DrawMax[3], c.budgets[2]);
        EXPECT_EQ(hv::UseFPS, c.useFps);
        EXPECT_EQ(hv::Options[7], c.frameSkipAfter);
        std::vector<std::string> log = Lines(tree.Read("Files/Debug.txt"));
        // The first eight log lines are skipped; the comparison starts at the speed run's
        // "Starting Engine Test".
        EXPECT_EQ(std::vector<std::string>(log.begin() + 8, log.end()), c.log);
    }
}

}  // namespace
