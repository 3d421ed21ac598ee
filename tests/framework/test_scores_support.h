// Shared set-up of the high-score tests: a fresh headless platform, an empty score
// list and a temporary data tree with a game folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/scores.h"
#include "test_frame_support.h"
#include "test_support.h"

namespace scorestest {

// The timestamp of a moment, by the record timestamp formula.
inline int64_t Stamp(int64_t year, int64_t month, int64_t day, int64_t hour = 0, int64_t minute = 0,
                     int64_t second = 0) {
    return ((((year * 12 + month) * 31 + day) * 24 + hour) * 60 + minute) * 60 + second;
}

inline void ClearScores() {
    hv::Highscores.Clear();
    for (auto& s : hv::HighTable) s.reset();
    hv::drawscore.reset();
    hv::HoldMe = 0;
    hv::fscroll = 0;
    hv::Mybadges = 0;
    hv::GameLevel = 0;
    hv::GameFlags = 0;
    hv::BadgeGet = 0;
    hv::MyName = "Player";
}

// Appends a record at the end of Highscores (no sort).
inline std::shared_ptr<hv::Scores> Add(int64_t score, int64_t timestamp, int gameMode, const std::string& name = "P",
                                       int level = 0, int flags = 0) {
    auto r = std::make_shared<hv::Scores>();
    r->Score = score;
    r->Timestamp = timestamp;
    r->GameMode = gameMode;
    r->Name = name;
    r->Level = level;
    r->GameFlags = flags;
    hv::Highscores.AddLast(r);
    return r;
}

class ScoresTest : public ::testing::Test {
protected:
    testing_support::TempTree tree;
    pf::Headless* h = nullptr;

    void SetUp() override {
        h = &frametest::Fresh();
        hv::SetDataRoot(tree.Root());
        std::filesystem::create_directories(tree.Path("Files/117"));
        ClearScores();
    }
    void TearDown() override { ClearScores(); }

    std::string ScoreFile() const { return tree.Read("Files/117/scores.dat"); }
    void WriteScoreFile(const std::string& bytes) const { tree.Write("Files/117/scores.dat", bytes); }
};

}  // namespace scorestest
