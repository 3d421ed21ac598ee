// A writer killed at any moment leaves the old file or the new one, whole, and the
// temporary it left behind is gone at the next start.
//
// Each case forks a child that rewrites one file through the game's own writer,
// alternating between two contents, and kills it (SIGKILL) after a random delay,
// many times over.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/globals.h"
#include "framework/scores.h"
#include "framework/settings.h"
#include "levels/packs.h"
#include "levels/writer.h"
#include "packs.h"
#include "test_support.h"

namespace {

using testing_support::TempTree;

// Each fork of a sanitizer build costs tens of milliseconds.
constexpr int kKills = 100;

struct Subject {
    std::string file;                // the file the writer replaces, under the data root
    std::string temp;                // its temporary
    std::function<void(int)> write;  // writes version 0 or 1
    std::function<void()> start;     // what a fresh start runs that clears leftovers
};

// Kills writers of `s` kKills times; every time the file is one of the two versions.
// Returns how many kills left the temporary behind.
int KillWriters(const TempTree& tree, const Subject& s) {
    s.write(0);
    const std::string a = tree.Read(s.file);
    s.write(1);
    const std::string b = tree.Read(s.file);
    EXPECT_NE(a, b);
    EXPECT_FALSE(tree.Exists(s.temp)) << "a finished write leaves no temporary";
    // A half-written temporary from an earlier run is cleared and changes nothing.
    tree.Write(s.temp, a.substr(0, a.size() / 2));
    s.start();
    EXPECT_FALSE(tree.Exists(s.temp)) << "the start keeps a leftover " << s.temp;
    EXPECT_EQ(tree.Read(s.file), b);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 1500);
    int leftovers = 0;
    for (int k = 0; k < kKills; ++k) {
        int ready[2];
        if (pipe(ready) != 0) {
            ADD_FAILURE() << "no pipe";
            return leftovers;
        }
        const pid_t child = fork();
        if (child == 0) {
            // The delay counts from the first write: forking takes longer than a write.
            close(ready[0]);
            for (int v = 0;; v ^= 1) {
                s.write(v);
                if (ready[1] >= 0 && (write(ready[1], "w", 1), close(ready[1]), true)) ready[1] = -1;
            }
        }
        close(ready[1]);
        EXPECT_GT(child, 0);
        if (child <= 0) return leftovers;
        char started = 0;
        EXPECT_EQ(read(ready[0], &started, 1), 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const std::string now = tree.Read(s.file);
        EXPECT_TRUE(now == a || now == b) << "kill " << k << " left " << now.size() << " bytes";
        if (now != a && now != b) return leftovers;
        if (tree.Exists(s.temp)) {
            ++leftovers;
            s.start();
            EXPECT_FALSE(tree.Exists(s.temp)) << "the start keeps a leftover " << s.temp;
            EXPECT_EQ(tree.Read(s.file), now) << "the start changes the file";
        }
    }
    std::printf("%s: %d of %d kills left the temporary\n", s.file.c_str(), leftovers, kKills);
    return leftovers;
}

class CrashSafe : public ::testing::Test {
protected:
    TempTree tree;
    void SetUp() override {
        hv::SetDataRoot(tree.Root());
        tree.Write("Files/.keep", "");
        tree.Write(hv::Paths.game.substr(tree.Root().size() + 1) + ".keep", "");
        tree.Write("Hopvane10_Levels/.keep", "");
    }
    void TearDown() override {
        hv::Highscores.Clear();
        hv::packs.Clear();
        hv::playlevel.reset();
    }
    std::string Rel(const std::string& abs) const { return abs.substr(tree.Root().size() + 1); }
};

TEST_F(CrashSafe, SettingsFile) {
    hv::SetDefaults();
    const Subject s{Rel(hv::Paths.files + "Setup.ini"), Rel(hv::Paths.files + "Setup.ini.tmp"),
                    [](int v) {
                        hv::Options[hv::OptMaster] = v ? 90 : 10;
                        hv::SaveIni();
                    },
                    [] { hv::ReadIni(); }};
    KillWriters(tree, s);
}

TEST_F(CrashSafe, ScoresFile) {
    // The records are made once, so the child spends its time writing.
    static std::vector<std::shared_ptr<hv::Scores>> records;
    for (int n = 0; n < 120; ++n) {
        auto r = std::make_shared<hv::Scores>();
        r->Score = 1000 + n;
        r->Name = "Player " + std::to_string(n);
        r->Timestamp = n;
        records.push_back(r);
    }
    const Subject s{Rel(hv::Paths.game + "scores.dat"), Rel(hv::Paths.game + "scores.tmp"),
                    [](int v) {
                        hv::Highscores.Clear();
                        for (size_t n = 0; n < (v ? records.size() : 1); ++n) hv::Highscores.AddLast(records[n]);
                        hv::SaveScores();
                    },
                    [] { hv::LoadScores(); }};
    KillWriters(tree, s);
    records.clear();
}

TEST_F(CrashSafe, PackFile) {
    testing_support::FixturePack pack;
    pack.levels.resize(2);
    pack.levels[0].rows = {"11111", "10001", "11111"};
    pack.levels[1].rows = {"1111111", "1000001", "1111111"};
    tree.Write("Hopvane10_Levels/crash.lev", testing_support::PackText(pack));
    hv::GetLevs();
    // Each move exchanges the two levels, so the pack alternates between two contents.
    const Subject s{"Hopvane10_Levels/crash.lev", "Hopvane10_Levels/tmp.tmp",
                    [this](int) { ASSERT_EQ(hv::MoveLevel("crash.lev", 1, +1), 0); },
                    [] { hv::GetLevs(); }};
    KillWriters(tree, s);
}

}  // namespace
