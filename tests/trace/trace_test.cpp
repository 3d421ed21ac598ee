// Play traces: the records and text of a trace, the controls reaching play through
// the default bindings, repeatability, the untouched data tree and the errors.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "trace/trace.h"

namespace {

namespace fs = std::filesystem;
namespace tr = hv::trace;

// The start at file cell (1, 1), the exit at (5, 1), a floor below.
const std::vector<std::string> kRoom = {
    "0000000",
    "0S000X0",
    "2222222",
};

tr::Options RoomTrace(int frames) {
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packText = tr::PackText(kRoom);
    o.frames = frames;
    return o;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(Trace, StartLineHeaderAndOneLinePerFrameCountedFromTheFirstLoad) {
    tr::Options o = RoomTrace(90);
    o.watch = {{4, 4}, {8, 4}, {4, 7}, {0, 4}};
    const tr::Result r = tr::Run(o);
    const auto lines = Lines(tr::Format(r, o));
    // A packed level of largest indices 2 (rows) and 6 (columns) is a play map of
    // 8 by 12 cells; file cell (c, r) is map cell (c + 3, r + 3).
    ASSERT_EQ(lines.size(), 93u);
    EXPECT_EQ(lines[0], "# start 4 4 map 12 8 pack Trace level 1");
    EXPECT_EQ(lines[1],
              "frame\tx\ty\tox\toy\tanim\tshow\td\tdead\tlives\tscore\thold\tjet\tmovers\tparticles\tsfx"
              "\t4,4\t8,4\t4,7\t0,4");
    for (int k = 1; k <= 90; ++k) EXPECT_EQ(lines[k + 1].substr(0, lines[k + 1].find('\t')), std::to_string(k));
    EXPECT_EQ(lines[92], "end frames 90");
    // The player stands on the start facing right with three spare lives; the
    // cells: open start, exit (-1), the spikes row above the bottom wall, the wall.
    EXPECT_EQ(lines[2], "1\t4\t4\t0\t0\t0\t0\t1\t0\t3\t0\t00000\t0\t0\t0\t-\t4,4=0/0\t8,4=-1/0\t4,7=5/0\t0,4=2/0");
    EXPECT_EQ(r.outcome, tr::Outcome::Frames);
    EXPECT_EQ(r.endFrame, 90);

    // Every cell drops in from 2400 pixels up at 28 to 36 pixels a frame: the
    // first landings come in frame 67 (36 x 67 > 2400), the last in frame 86.
    std::vector<int> landings;
    for (const tr::Frame& f : r.frames)
        for (const tr::Sound& s : f.sfx) {
            if (s.id != 7) continue;
            EXPECT_FLOAT_EQ(s.volume, 1.4f) << f.frame;  // as given, before the settings and the cap
            EXPECT_FLOAT_EQ(s.pan, 0);
            EXPECT_GE(s.rate, 0.9f);
            EXPECT_LE(s.rate, 1.1f);
            landings.push_back(f.frame);
        }
    ASSERT_FALSE(landings.empty());
    EXPECT_EQ(landings.front(), 67);
    EXPECT_EQ(landings.back(), 86);
}

// The pause menu opens on Esc; Down chooses "Quit" and actions 10 and 11 of the
// bindings (hold, jump left) confirm it, use does not.
TEST(Trace, ControlsReachThePauseMenuThroughTheDefaultBindings) {
    struct Case {
        std::string input;
        tr::Outcome outcome;
        int end;
    } cases[] = {
        {"40 -\n1 esc\n1 -\n1 down\n1 -\n1 hold\n", tr::Outcome::Quit, 41},
        {"40 -\n1 esc\n1 -\n1 down\n1 -\n1 jumpleft\n", tr::Outcome::Quit, 41},
        // The menu waits on: the trace ends in the frame that opened it.
        {"40 -\n1 esc\n1 -\n1 down\n1 -\n1 use\n", tr::Outcome::Frames, 41},
        {"# Esc in frame 10 opens the menu\n9 -\n1 esc\n", tr::Outcome::Frames, 10},
        {"40 -\n1 esc\n2 -\n1 esc\n", tr::Outcome::Frames, 60},  // closed again: play goes on
    };
    for (const Case& c : cases) {
        tr::Options o = RoomTrace(60);
        o.input = tr::ParseInput(c.input);
        const tr::Result r = tr::Run(o);
        EXPECT_EQ(r.outcome, c.outcome) << c.input;
        EXPECT_EQ(r.endFrame, c.end) << c.input;
        EXPECT_EQ(static_cast<int>(r.frames.size()), c.end) << c.input;
    }
}

TEST(Trace, StartsAtTheLevelOfAPointOrOfAPlayNumber) {
    // Level k is k + 6 cells wide: largest column index k + 5, a map k + 11 wide.
    std::vector<tr::Level> levels;
    for (int k = 1; k <= 4; ++k) levels.push_back({{std::string(k + 6, '0'), "0S" + std::string(k + 4, '0'), std::string(k + 6, '2')}});
    struct Case {
        int point, level, want;
    } cases[] = {{1, 0, 1}, {2, 0, 4}, {1, 3, 3}, {2, 2, 2}};
    for (const Case& c : cases) {
        tr::Options o = RoomTrace(2);
        o.packText = tr::PackLevels(levels, "Four Rooms");
        o.point = c.point;
        o.level = c.level;
        const tr::Result r = tr::Run(o);
        EXPECT_EQ(r.level, c.want);
        EXPECT_EQ(r.mapW, c.want + 11);
        EXPECT_EQ(r.mapH, 8);
        EXPECT_EQ(r.pack, "Four Rooms");
        EXPECT_EQ(r.startX, 4);
    }
}

TEST(Trace, TheSameOptionsGiveTheSameTrace) {
    tr::Options o = RoomTrace(100);
    o.input = tr::ParseInput("50 right\n10 jumpright+up\n");
    o.watch = {{5, 4}};
    o.movers = true;
    const std::string first = tr::Format(tr::Run(o), o);
    const std::string second = tr::Format(tr::Run(o), o);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("7:1.4:0:"), std::string::npos);
}

// Plays after one shared start-up: each gets just the trace Run gives it, draws
// and all, whatever was played before it; a play's error comes back as an error.
TEST(Trace, EachPlayOfOneStartUpTracesAsARunOfItsOwn) {
    tr::Options a = RoomTrace(110);
    a.input = tr::ParseInput("90 -\n20 right\n");
    tr::Options b = RoomTrace(90);
    b.input = tr::ParseInput("40 -\n30 right+jumpright\n");
    b.seed = 77;
    b.draws = true;
    b.movers = true;
    b.watch = {{5, 4}};
    const std::vector<tr::Result> both = tr::RunEach({a, b});
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].frames.size(), 110u);
    EXPECT_GT(both[0].frames.back().x, both[0].startX);
    const tr::Result alone = tr::Run(b);
    EXPECT_EQ(tr::Format(both[1], b), tr::Format(alone, b));
    ASSERT_EQ(alone.frames.size(), 90u);
    // Frames drawn differently digest differently; a trace without draws has none.
    EXPECT_GT(alone.frames[50].drawCalls, 10);
    EXPECT_NE(alone.frames[50].draws, alone.frames[80].draws);
    EXPECT_EQ(both[0].frames[50].drawCalls, 0);

    tr::Options missing = RoomTrace(5);
    missing.level = 2;
    EXPECT_THROW(tr::RunEach({missing}), tr::Error);
    tr::Options other = RoomTrace(5);
    other.packText = tr::PackText({"0S0", "222"});
    EXPECT_THROW(tr::RunEach({a, other}), tr::Error);
}

// A listing of every file under root: size and change time.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Listing(const fs::path& root) {
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out[e.path().string()] = {e.file_size(), e.last_write_time()};
    return out;
}

TEST(Trace, WorksInATemporaryTreeItRemovesAndNeverWritesTheDataTree) {
    testing_support::TempTree temp;
    const char* old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    setenv("TMPDIR", temp.Root().c_str(), 1);
    const auto before = Listing(HOPVANE_TREE_DIR);
    // Esc, Down and a confirm: the quit writes the game's progress and score.
    tr::Options o = RoomTrace(0);
    o.input = tr::ParseInput("40 -\n1 esc\n1 -\n1 down\n1 -\n1 hold\n");
    const tr::Result r = tr::Run(o);
    if (old) setenv("TMPDIR", saved.c_str(), 1);
    else unsetenv("TMPDIR");
    EXPECT_EQ(r.outcome, tr::Outcome::Quit);
    EXPECT_TRUE(fs::is_empty(temp.Root()));
    EXPECT_EQ(Listing(HOPVANE_TREE_DIR), before);
}

TEST(Trace, ControlsFileLinesAndTheirErrors) {
    const auto runs = tr::ParseInput("# a comment\n\n  12 left+use \n3 -\r\n1 esc+restart+hold+jumpleft+jumpright+down+up+right\n");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].count, 12);
    EXPECT_EQ(runs[0].controls, tr::Left | tr::Use);
    EXPECT_EQ(runs[1].count, 3);
    EXPECT_EQ(runs[1].controls, 0u);
    EXPECT_EQ(runs[2].controls, tr::Esc | tr::Restart | tr::Hold | tr::JumpLeft | tr::JumpRight | tr::Down |
                                    tr::Up | tr::Right);
    struct Bad {
        std::string text;
        std::string line;
    } bad[] = {
        {"5 jump\n", "input line 1:"},      {"# x\n\nx -\n", "input line 3:"},  {"4\n", "input line 1:"},
        {"1 -\n5 up+\n", "input line 2:"},  {"5 up + down\n", "input line 1:"}, {"-2 up\n", "input line 1:"},
        {"5 Up\n", "input line 1:"},        {"5 \n6 ++\n", "input line 1:"},
    };
    for (const Bad& b : bad) {
        try {
            tr::ParseInput(b.text);
            ADD_FAILURE() << "accepted: " << b.text;
        } catch (const tr::Error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(b.line, 0), 0u) << e.what();
        }
    }
}

TEST(Trace, BadOptionsAreErrors) {
    testing_support::TempTree empty;
    std::vector<tr::Options> cases;
    tr::Options o = RoomTrace(5);
    o.tree = empty.Root();  // no Files/
    cases.push_back(o);
    o = RoomTrace(5);
    o.packFile = empty.Path("missing.lev");
    cases.push_back(o);
    o = RoomTrace(5);
    o.level = 2;  // a pack of one level
    cases.push_back(o);
    o = RoomTrace(5);
    o.point = 2;  // level 4
    cases.push_back(o);
    o = RoomTrace(5);
    o.watch = {{258, 3}};
    cases.push_back(o);
    o = RoomTrace(5);
    o.packText = "not a pack";
    cases.push_back(o);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_THROW(tr::Run(cases[i]), tr::Error) << i;
}

// The command: the same bytes on every run, exit 2 and a message for each error.
struct Ran {
    int status = -1;
    std::string out;
};

Ran Command(const std::string& args) {
    Ran r;
    const std::string cmd = std::string(HOPVANE_TRACE_BIN) + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

TEST(TraceCommand, PrintsTheSameTraceOnEveryRunAndExits2OnErrors) {
    testing_support::TempTree t;
    t.Write("room.lev", tr::PackText(kRoom));
    t.Write("in.txt", "70 right\n");
    t.Write("bad.txt", "70 right\n\n3 left+\n");
    const std::string tree = std::string("--tree ") + HOPVANE_TREE_DIR;
    const std::string args = tree + " --pack " + t.Path("room.lev") + " --input " + t.Path("in.txt") + " --frames 70";
    const Ran a = Command(args), b = Command(args);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, b.out);
    const auto lines = Lines(a.out);
    ASSERT_EQ(lines.size(), 73u);
    EXPECT_EQ(lines[0], "# start 4 4 map 12 8 pack Trace level 1");
    EXPECT_EQ(lines[72], "end frames 70");

    const std::string pack = " --pack " + t.Path("room.lev");
    for (const std::string& bad : {
             tree,                                                  // no pack
             tree + " --pack " + t.Path("none.lev"),                // a missing pack
             "--tree " + t.Path("nowhere") + pack,                  // a missing tree
             tree + pack + " --input " + t.Path("none.txt"),        // an unreadable input
             tree + pack + " --input " + t.Path("bad.txt"),         // a bad input line
             tree + pack + " --level 2",                            // a level the pack does not have
             tree + pack + " --frames x",
             tree + pack + " --bogus",
         }) {
        const Ran r = Command(bad);
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_EQ(r.out, "") << bad;
    }
}

}  // namespace
