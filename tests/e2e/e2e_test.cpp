// The real program in a real window: keys go in through the X server, the screen
// is read back and the files the run wrote are checked. Each step waits for its
// screen with a generous timeout; a step that never sees it fails by name and
// leaves its last screen as a PNG under the build's e2e/ folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "game_process.h"
#include "test_support.h"
#include "x_screen.h"

namespace {

using e2e::WindowInfo;
using testing_support::FileBytes;

// A rectangle on the game's virtual screen (1280 x 960 in a 4:3 window), or on
// the closing screen's 640 x 480.
struct Area {
    int x, y, w, h;
};

struct Rgb {
    int r, g, b;
};

Rgb At(const pf::Pixmap& pm, int x, int y) {
    const uint32_t p = pm.pixels[static_cast<size_t>(y) * pm.width + x];
    return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255)};
}

// Text's core pixels keep their colour; its anti-aliased rims do not count.
bool Near(Rgb p, Rgb want, int tolerance = 40) {
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
           std::abs(p.b - want.b) <= tolerance;
}
bool Whitish(Rgb p) { return p.r >= 215 && p.g >= 215 && p.b >= 215; }
bool Dark(Rgb p) { return p.r < 30 && p.g < 30 && p.b < 30; }

// Pixels in the area (virtual units, scaled to the window) that pass the test.
int Count(const pf::Pixmap& pm, int virtualWidth, Area a, const std::function<bool(Rgb)>& test) {
    const double s = static_cast<double>(pm.width) / virtualWidth;
    const int x0 = std::max(0, static_cast<int>(a.x * s)), y0 = std::max(0, static_cast<int>(a.y * s));
    const int x1 = std::min(pm.width, static_cast<int>((a.x + a.w) * s));
    const int y1 = std::min(pm.height, static_cast<int>((a.y + a.h) * s));
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(At(pm, x, y)) ? 1 : 0;
    return n;
}

int Pixels(const pf::Pixmap& pm, int virtualWidth, Area a) {
    const double s = static_cast<double>(pm.width) / virtualWidth;
    return static_cast<int>(a.w * s) * static_cast<int>(a.h * s);
}

// Distinct colours on a coarse grid: a blank or one-colour screen has one or two.
int Colours(const pf::Pixmap& pm) {
    std::vector<uint32_t> seen;
    for (int y = 0; y < pm.height; y += 8)
        for (int x = 0; x < pm.width; x += 8) seen.push_back(pm.pixels[static_cast<size_t>(y) * pm.width + x]);
    std::sort(seen.begin(), seen.end());
    return static_cast<int>(std::unique(seen.begin(), seen.end()) - seen.begin());
}

// What a screen must show: "" when it does, else what is missing.
using Check = std::function<std::string(const pf::Pixmap&)>;

// One expectation of a check: at least `least` pixels of the area pass the test.
std::string Expect(const pf::Pixmap& pm, int vw, const char* what, Area a, const std::function<bool(Rgb)>& test,
                   int least) {
    const int n = Count(pm, vw, a, test);
    if (n >= least) return "";
    return std::string(what) + " (" + std::to_string(n) + " of the needed " + std::to_string(least) + " pixels)";
}

std::string Both(std::string a, const std::string& b) {
    if (a.empty()) return b;
    if (!b.empty()) a += "; " + b;
    return a;
}

std::string NotBlank(const pf::Pixmap& pm) {
    const int c = Colours(pm);
    return c >= 16 ? "" : "a screen of " + std::to_string(c) + " colours";
}

constexpr int kVirtualW = 1280;  // the game's virtual screen in a 4:3 window

// The title: the stripes never reach white, the texts on them are white.
std::string Title(const pf::Pixmap& pm) {
    std::string why = NotBlank(pm);
    why = Both(why, Expect(pm, kVirtualW, "the hints at the top left", {0, 0, 420, 64}, Whitish, 80));
    why = Both(why, Expect(pm, kVirtualW, "the start and editor prompts", {340, 860, 600, 70}, Whitish, 80));
    return why;
}

// The title's first frames: the hints stand still while the rest slides in.
std::string TitleHints(const pf::Pixmap& pm) {
    return Both(NotBlank(pm), Expect(pm, kVirtualW, "the hints at the top left", {0, 0, 420, 64}, Whitish, 80));
}

// Play: the status bar's black strip along the bottom with the yellow level
// number, and the green score at the top right.
std::string Hud(const pf::Pixmap& pm) {
    std::string why = NotBlank(pm);
    const Area strip{0, 904, 1280, 56};
    const int dark = Count(pm, kVirtualW, strip, Dark);
    if (dark * 2 < Pixels(pm, kVirtualW, strip)) why = Both(why, "the status bar's black strip");
    why = Both(why, Expect(pm, kVirtualW, "the level number", {0, 900, 200, 34},
                           [](Rgb p) { return Near(p, {255, 255, 0}); }, 15));
    why = Both(why, Expect(pm, kVirtualW, "the score", {900, 0, 380, 34},
                           [](Rgb p) { return Near(p, {150, 255, 150}); }, 15));
    return why;
}

// The pause menu's two items on their dark box, the chosen one in yellow.
Check Pause(int chosen) {
    return [chosen](const pf::Pixmap& pm) {
        const Area items[2] = {{130, 395, 240, 60}, {130, 455, 240, 60}};
        auto yellow = [](Rgb p) { return Near(p, {255, 255, 0}); };
        std::string why = NotBlank(pm);
        why = Both(why, Expect(pm, kVirtualW, chosen == 0 ? "\"Continue\" chosen" : "\"Continue\"",
                               items[0], chosen == 0 ? std::function<bool(Rgb)>(yellow) : Whitish, 30));
        why = Both(why, Expect(pm, kVirtualW, chosen == 1 ? "\"Quit\" chosen" : "\"Quit\"", items[1],
                               chosen == 1 ? std::function<bool(Rgb)>(yellow) : Whitish, 30));
        return why;
    };
}

// The whitish pixels of an area, as a mask of the window's pixels.
std::vector<bool> WhiteMask(const pf::Pixmap& pm, int virtualWidth, Area a) {
    const double s = static_cast<double>(pm.width) / virtualWidth;
    std::vector<bool> mask;
    for (int y = static_cast<int>(a.y * s); y < std::min(pm.height, static_cast<int>((a.y + a.h) * s)); ++y)
        for (int x = static_cast<int>(a.x * s); x < std::min(pm.width, static_cast<int>((a.x + a.w) * s)); ++x)
            mask.push_back(Whitish(At(pm, x, y)));
    return mask;
}

int MaskDifference(const std::vector<bool>& a, const std::vector<bool>& b) {
    if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()));
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}

// The tutorial panel's two lines: a new message is released when the player
// reaches its cell, so a changed text shows that the moves reached play.
constexpr Area kTutorialText{240, 650, 800, 85};

// Play with the tutorial's text standing still from one look to the next (a
// message rises into place and later sinks away). The text is kept in `seen`;
// with `unlike`, it must also differ from that earlier text.
Check TutorialText(std::shared_ptr<std::vector<bool>> seen, std::shared_ptr<std::vector<bool>> unlike = nullptr) {
    auto previous = std::make_shared<std::vector<bool>>();
    return [seen, unlike, previous](const pf::Pixmap& pm) {
        std::string why = Hud(pm);
        std::vector<bool> mask = WhiteMask(pm, kVirtualW, kTutorialText);
        const int white = static_cast<int>(std::count(mask.begin(), mask.end(), true));
        if (white < 150) why = Both(why, "the tutorial's text (" + std::to_string(white) + " white pixels)");
        else if (MaskDifference(mask, *previous) > 20) why = Both(why, "the tutorial's text standing still");
        else if (unlike && MaskDifference(mask, *unlike) < 300) why = Both(why, "a new tutorial text");
        *previous = mask;
        if (why.empty()) *seen = std::move(mask);
        return why;
    };
}

std::string NameEntry(const pf::Pixmap& pm) {
    return Both(NotBlank(pm), Expect(pm, kVirtualW, "\"Enter Your Name\"", {340, 340, 600, 80},
                                     [](Rgb p) { return Near(p, {0, 255, 0}); }, 60));
}

// The editor: the grey command bar with the green Test button along the bottom,
// the empty level dark above it.
std::string Editor(const pf::Pixmap& pm) {
    std::string why = NotBlank(pm);
    const Area bar{0, 892, 1180, 68};
    const int grey = Count(pm, kVirtualW, bar, [](Rgb p) { return Near(p, {60, 60, 60}, 12); });
    if (grey * 3 < Pixels(pm, kVirtualW, bar)) why = Both(why, "the command bar");
    why = Both(why, Expect(pm, kVirtualW, "the Test button", {1195, 920, 80, 40},
                           [](Rgb p) { return p.g > 180 && p.r < 150 && p.b < 150; }, 150));
    const Area grid{0, 0, 1280, 860};
    const int dark = Count(pm, kVirtualW, grid, Dark);
    if (dark * 2 < Pixels(pm, kVirtualW, grid)) why = Both(why, "the dark grid of a new level");
    return why;
}

// The editor with tiles at these virtual points (a tile is far from black there;
// not where the pointer rests, which the editor marks with a dark box).
Check EditorWith(std::vector<std::pair<int, int>> tiles) {
    return [tiles](const pf::Pixmap& pm) {
        std::string why = Editor(pm);
        for (auto [x, y] : tiles)
            why = Both(why, Expect(pm, kVirtualW, ("a tile at " + std::to_string(x) + "," + std::to_string(y)).c_str(),
                                   {x - 8, y - 8, 16, 16}, [](Rgb p) { return !Dark(p); }, 40));
        return why;
    };
}

// The pack and level chooser: "File" over the packs, the thumbnail's orange frame.
std::string Chooser(const pf::Pixmap& pm) {
    std::string why = NotBlank(pm);
    why = Both(why, Expect(pm, kVirtualW, "\"File\"", {0, 0, 140, 50}, Whitish, 40));
    why = Both(why, Expect(pm, kVirtualW, "the thumbnail's frame", {504, 0, 272, 270},
                           [](Rgb p) { return Near(p, {255, 125, 0}); }, 300));
    return why;
}

// "New Level" has no thumbnail: the frame stays filled with its dark blue.
std::string NewLevelChosen(const pf::Pixmap& pm) {
    std::string why = Chooser(pm);
    const Area inside{520, 12, 240, 240};
    const int plain = Count(pm, kVirtualW, inside, [](Rgb p) { return Near(p, {0, 40, 80}, 10); });
    if (plain * 10 < Pixels(pm, kVirtualW, inside) * 9) why = Both(why, "an empty thumbnail");
    return why;
}

std::string ReallySave(const pf::Pixmap& pm) {
    std::string why = NotBlank(pm);
    why = Both(why, Expect(pm, kVirtualW, "\"Really Save?\"", {340, 60, 600, 80}, Whitish, 80));
    why = Both(why, Expect(pm, kVirtualW, "YES", {220, 690, 200, 60}, Whitish, 30));
    return why;
}

// Levels in a pack file: one "[Level]" line each.
int Levels(const std::string& pack) {
    int n = 0;
    for (size_t at = pack.find("[Level]"); at != std::string::npos; at = pack.find("[Level]", at + 1)) ++n;
    return n;
}

// The closing screen's window (640 x 480, no virtual scaling).
std::string Closing(const pf::Pixmap& pm) {
    if (pm.width != 640) return "a window " + std::to_string(pm.width) + " wide, not the closing screen's 640";
    return Both(NotBlank(pm), Expect(pm, 640, "\"Thanks for Playing\"", {0, 215, 420, 60}, Whitish, 80));
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        work_ = std::string(HOPVANE_E2E_DIR) + "/" + name;
        game_ = std::make_unique<e2e::GameProcess>(HOPVANE_TREE_DIR, work_);
        // Keys go to whatever display this is: only the virtual one under-xvfb.sh
        // started is taken, never a desktop's.
        const char* display = std::getenv("DISPLAY");
        const char* own = std::getenv("HOPVANE_XVFB_DISPLAY");
        ASSERT_TRUE(display && own && std::string(display) == own)
            << "run this under scripts/under-xvfb.sh, which gives it a display of its own";
        ASSERT_TRUE(x_.Ok()) << x_.Problem();
        ASSERT_TRUE(game_->Start()) << game_->Problem();
        std::filesystem::create_directories(work_ + "/shots");
    }

    void TearDown() override {
        if (HasFailure()) {
            std::string out = game_ ? game_->Output() : "";
            if (out.size() > 4000) out = out.substr(out.size() - 4000);
            std::cerr << "The game's output (" << work_ << "/output.txt), last part:\n" << out << "\n";
        }
        game_.reset();  // kills the program if it still runs
    }

    std::string Path(const std::string& rel) const { return game_->Root() + rel; }

    // Waits until the game's window shows what `check` wants. The screen that
    // passed (or, on failure, the last one seen) is kept as a numbered PNG.
    // `again` (if any) repeats the input that leads there, at most twice, each time
    // a quarter of the time has gone by unseen: a frame slower than a key's hold
    // on a loaded machine never sees that key.
    bool Await(const std::string& step, const Check& check, int seconds = 60,
               const std::function<void()>& again = nullptr) {
        const auto begin = std::chrono::steady_clock::now();
        const auto end = begin + std::chrono::seconds(seconds);
        auto retry = begin + std::chrono::seconds(seconds) / 4;
        int retries = 0;
        pf::Pixmap last;
        std::string why = "no window of the game";
        for (;;) {
            if (!game_->Running()) {
                ADD_FAILURE() << "step \"" << step << "\": the game ended (wait status " << game_->ExitStatus()
                              << ")";
                Keep(step + "-FAILED", last);
                return false;
            }
            window_ = x_.FindWindow("Hopvane");
            if (window_.id != 0) {
                pf::Pixmap pm = x_.Grab(window_);
                if (pm.width > 0) {
                    last = std::move(pm);
                    why = check(last);
                    if (why.empty()) {
                        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
                        std::cout << "step \"" << step << "\" seen after " << took.count() << " s\n";
                        Keep(step, last);
                        return true;
                    }
                }
            }
            const auto now = std::chrono::steady_clock::now();
            if (now > end) break;
            if (again && retries < 2 && now > retry) {
                std::cout << "step \"" << step << "\" not seen yet (" << why << "): its input once more\n";
                again();
                ++retries;
                retry = now + std::chrono::seconds(seconds) / 4;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        const std::string file = Keep(step + "-FAILED", last);
        ADD_FAILURE() << "step \"" << step << "\": not seen within " << seconds << " s: missing " << why
                      << "; last screen: " << (file.empty() ? "none" : file);
        return false;
    }

    std::string Keep(const std::string& step, const pf::Pixmap& pm) {
        if (pm.width <= 0) return "";
        std::ostringstream name;
        const int n = shots_++;
        name << work_ << "/shots/" << (n < 10 ? "0" : "") << n << "-" << step << ".png";
        pf::SavePixmapPNG(pm, name.str());
        return name.str();
    }

    // A key held a quarter second (play reads keys once a frame), with focus on
    // the game's window.
    void Press(const std::string& key, int ms = 250) {
        x_.Focus(window_);
        x_.Hold(key, ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }

    // A key, then its screen; the key once more, held longer, if the game missed
    // it (with few frames a second some screens read a key only every other frame).
    // Each of these keys is taken once per press however long it is held.
    bool After(const std::string& key, const std::string& step, const Check& check) {
        Press(key);
        return Await(step, check, 60, [this, key] { Press(key, 700); });
    }

    void Type(const std::string& keys) {
        for (char c : keys) Press(std::string(1, c));
    }

    // The title, Esc, the closing screen, a key: the program ends by itself.
    void QuitFromTitle() {
        ASSERT_TRUE(Await("title before the quit", Title));
        ASSERT_TRUE(After("Escape", "closing screen", Closing));
        Press("space");
        ASSERT_TRUE(game_->WaitExit(30000)) << "step \"quit\": the program still runs 30 s after the last key";
        EXPECT_TRUE(WIFEXITED(game_->ExitStatus()) && WEXITSTATUS(game_->ExitStatus()) == 0)
            << "step \"quit\": wait status " << game_->ExitStatus();
    }

    // A virtual coordinate in the window's pixels.
    int Window(int v) const { return static_cast<int>(v * static_cast<double>(window_.width) / kVirtualW); }

    // A left click at a virtual point. The game reads the pointer once a frame:
    // it stays there a while after the button is let go.
    void ClickAt(int x, int y) {
        x_.Focus(window_);
        x_.Click(window_, Window(x), Window(y), 250);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    // A click, then its screen; the click once more if the game missed it.
    bool AfterClick(int x, int y, const std::string& step, const Check& check) {
        ClickAt(x, y);
        return Await(step, check, 60, [this, x, y] { ClickAt(x, y); });
    }

    // A palette tool picked, then put down at each virtual point of the grid.
    void Put(std::pair<int, int> tool, const std::vector<std::pair<int, int>>& at) {
        ClickAt(tool.first, tool.second);
        for (auto [x, y] : at) ClickAt(x, y);
    }
    static constexpr std::pair<int, int> kStartTool{50, 909}, kWallTool{246, 909};  // the Basic palette

    e2e::XScreen x_;
    std::unique_ptr<e2e::GameProcess> game_;
    WindowInfo window_;
    std::string work_;
    int shots_ = 0;
};

// The title, a game of the first shipped pack with a few moves, the pause menu's
// Quit, the name entry, and the quit; then the settings and the score on disk.
TEST_F(EndToEnd, Play) {
    ASSERT_TRUE(Await("title", Title, 120));
    ASSERT_TRUE(After("z", "play with the status bar", Hud));  // z: Start
    auto first = std::make_shared<std::vector<bool>>(), next = std::make_shared<std::vector<bool>>();
    ASSERT_TRUE(Await("the first tutorial message", TutorialText(first)));
    // Right held until the message of the next cell shows, however slow the frames.
    x_.Focus(window_);
    x_.Set("Right", true);
    const bool walked = Await("the next tutorial message after walking right", TutorialText(next, first), 120);
    x_.Set("Right", false);
    ASSERT_TRUE(walked);
    Press("c");  // a jump right
    Press("Left", 500);
    ASSERT_TRUE(Await("play after a jump", Hud));
    ASSERT_TRUE(After("Escape", "pause menu", Pause(0)));
    ASSERT_TRUE(After("Down", "pause menu on Quit", Pause(1)));
    ASSERT_TRUE(After("space", "name entry", NameEntry));
    for (int i = 0; i < 8; ++i) Press("BackSpace");
    Type("wren");
    Press("Return");
    ASSERT_NO_FATAL_FAILURE(QuitFromTitle());

    const std::string ini = FileBytes(Path("Files/Setup.ini"));
    EXPECT_NE(ini.find("[Graphics]"), std::string::npos) << "Setup.ini after the quit:\n" << ini;
    EXPECT_NE(ini.find("Width=1024\r\nHeight=768"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Key=10,90"), std::string::npos) << ini;
    // The game ended through the pause menu: a record of that name, marked as quit.
    const std::string scores = FileBytes(Path("Files/117/scores.dat"));
    bool found = false;
    std::istringstream lines(scores);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string s; std::getline(fields, s, '|');) f.push_back(s);
        if (f.size() == 8 && f[1] == "wren" && f[7].rfind('1', 0) == 0) found = true;
    }
    EXPECT_TRUE(found) << "scores.dat:\n" << scores;
    EXPECT_FALSE(std::filesystem::exists(Path("Files/Setup.ini.tmp")));
    EXPECT_FALSE(std::filesystem::exists(Path("Files/117/scores.tmp")));
    EXPECT_NE(FileBytes(Path("Files/Debug.txt")).find("Bye!"), std::string::npos);
}

// The editor from the title: a start and a floor put down with the mouse, test
// play of that level left through the pause menu, the level saved into a pack
// through the chooser, and back to the title.
TEST_F(EndToEnd, Editor) {
    ASSERT_TRUE(Await("title", Title, 120));
    ASSERT_TRUE(After("e", "editor", Editor));
    auto build = [this] {
        Put(kStartTool, {{400, 250}});
        Put(kWallTool, {{336, 282}, {368, 282}, {400, 282}, {432, 282}, {464, 282}});
    };
    build();
    const Check built = EditorWith({{400, 250}, {336, 282}, {432, 282}});
    ASSERT_TRUE(Await("editor with a start on a floor", built, 60, build));
    Press("F5");  // test play
    ASSERT_TRUE(Await("test play", Hud));
    ASSERT_TRUE(After("Escape", "pause menu in test play", Pause(0)));
    ASSERT_TRUE(After("Down", "pause menu on Quit in test play", Pause(1)));
    ASSERT_TRUE(After("space", "editor after test play", built));

    // Save as a new level at the end of the first pack the chooser offers.
    ASSERT_TRUE(AfterClick(1234, 906, "level chooser", Chooser));  // the bar's Save
    auto down = [this] { x_.Wheel(window_, Window(960), Window(300), 30); };  // over the level column
    down();
    ASSERT_TRUE(Await("\"New Level\" chosen", NewLevelChosen, 60, down));
    ASSERT_TRUE(AfterClick(640, 912, "save confirmation", ReallySave));  // the chooser's Save
    ASSERT_TRUE(AfterClick(320, 720, "editor after the save", built));  // YES
    ASSERT_TRUE(After("Escape", "title after the editor", TitleHints));
    ASSERT_NO_FATAL_FAILURE(QuitFromTitle());

    // Exactly one pack changed: it holds one level more than before.
    std::vector<std::string> changed;
    for (const auto& e : std::filesystem::directory_iterator(Path("Hopvane10_Levels"))) {
        if (e.path().extension() != ".lev") continue;
        const std::string now = FileBytes(e.path().string());
        const std::string before =
            FileBytes(std::string(HOPVANE_TREE_DIR) + "/Hopvane10_Levels/" + e.path().filename().string());
        if (now == before) continue;
        changed.push_back(e.path().filename().string());
        EXPECT_EQ(Levels(now), Levels(before) + 1) << e.path();
    }
    EXPECT_EQ(changed.size(), 1u) << "packs changed by the save: " << ::testing::PrintToString(changed);
    EXPECT_TRUE(std::filesystem::exists(Path("Files/Setup.ini")));
}

// A hang-up (the terminal or the session closing) in the editor: the editor
// goes on until it is left, then the program saves and ends by itself with
// status 0, the quit screen waiting for no one.
TEST_F(EndToEnd, HangUp) {
    ASSERT_TRUE(Await("title", Title, 120));
    ASSERT_TRUE(After("e", "editor", Editor));
    ASSERT_TRUE(game_->Signal(SIGHUP));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_TRUE(Await("editor after the hang-up", Editor, 30));
    Press("Escape");
    ASSERT_TRUE(game_->WaitExit(60000)) << "the program still runs 60 s after the editor was left";
    EXPECT_TRUE(WIFEXITED(game_->ExitStatus()) && WEXITSTATUS(game_->ExitStatus()) == 0)
        << "wait status " << game_->ExitStatus();
    const std::string ini = FileBytes(Path("Files/Setup.ini"));
    EXPECT_NE(ini.find("[Graphics]"), std::string::npos) << "Setup.ini:\n" << ini;
    EXPECT_TRUE(std::filesystem::exists(Path("Files/117/scores.dat")));
    const std::string log = FileBytes(Path("Files/Debug.txt"));
    EXPECT_EQ(log.substr(log.size() - std::min<size_t>(log.size(), 20)), "Play again, soon!!\r\n") << log;
}

// A hang-up at the name entry after a game: the game's record is made with the
// name typed so far and saved, and the program ends by itself with status 0.
TEST_F(EndToEnd, NameHangUp) {
    ASSERT_TRUE(Await("title", Title, 120));
    ASSERT_TRUE(After("z", "play with the status bar", Hud));
    ASSERT_TRUE(After("Escape", "pause menu", Pause(0)));
    ASSERT_TRUE(After("Down", "pause menu on Quit", Pause(1)));
    ASSERT_TRUE(After("space", "name entry", NameEntry));
    for (int i = 0; i < 8; ++i) Press("BackSpace");
    Type("kite");
    std::this_thread::sleep_for(std::chrono::seconds(2));  // the entry takes a character a frame
    ASSERT_TRUE(Await("name entry with the name typed", NameEntry, 30));
    ASSERT_TRUE(game_->Signal(SIGHUP));
    ASSERT_TRUE(game_->WaitExit(60000)) << "the program still runs 60 s after the hang-up";
    EXPECT_TRUE(WIFEXITED(game_->ExitStatus()) && WEXITSTATUS(game_->ExitStatus()) == 0)
        << "wait status " << game_->ExitStatus();
    // The game ended through the pause menu: a record of the typed name, marked as quit.
    const std::string scores = FileBytes(Path("Files/117/scores.dat"));
    int found = 0;
    std::istringstream lines(scores);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string s; std::getline(fields, s, '|');) f.push_back(s);
        if (f.size() == 8 && f[1] == "kite" && f[7].rfind('1', 0) == 0) ++found;
    }
    EXPECT_EQ(found, 1) << "scores.dat:\n" << scores;
    const std::string log = FileBytes(Path("Files/Debug.txt"));
    EXPECT_EQ(log.substr(log.size() - std::min<size_t>(log.size(), 20)), "Play again, soon!!\r\n") << log;
}

}  // namespace
