// Shared set-up of the level-file tests: a temporary data tree, fresh tables and
// recording hooks.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/globals.h"
#include "framework/comments.h"
#include "framework/maps.h"
#include "framework/scores.h"
#include "levels/hooks.h"
#include "levels/packs.h"
#include "levels/tiles.h"
#include "test_support.h"

namespace levels_test {

// Lines joined with CR LF, each line ended.
inline std::string Crlf(const std::vector<std::string>& lines) {
    // An empty list gives an empty string; {"a", "b"} gives "a\r\nb\r\n", so the last line is
    // ended too.
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// Records one addMover hook call, its fields in the order the hook passes them; equality over all
// four lets a whole vector of them be compared in call order.
struct Mover {
    int t, x, y, d;
    bool operator==(const Mover& o) const { return t == o.t && x == o.x && y == o.y && d == o.d; }
};

class LevelsTest : public ::testing::Test {
protected:
    testing_support::TempTree tree;
    std::vector<Mover> movers;
    std::vector<int> scoresBefore;  // the GameMode of each high score SetScores put in
    // These stay -1 until the resetPlayers hook runs, so a load that never places the players
    // leaves them at -1.
    int playersX = -1, playersY = -1;
    float cam[4] = {0, 0, 0, 0};
    std::vector<hv::PlayReset> resets;
    // The viewZoom hook returns this value; a test sets it before a load to steer the camera
    // position the loader computes.
    float zoom = 1.0f;

    // Points the data root at the temporary tree, rebuilds the tables and empties packs, the level
    // and editor fields, scores and comments, so no test sees another's state; the camera values
    // in the tests assume this 1280 x 960 screen.
    void SetUp() override {
        hv::SetDataRoot(tree.Root());
        hv::InitMapTables();
        hv::GetBits();
        hv::packs.Clear();
        hv::playlevel.reset();
        hv::TotLevs = 0;
        hv::JScrw = 1280;
        hv::JScrh = 960;
        hv::LevelName = hv::LevelDesc = hv::LevelAuthor = "";
        hv::LevelClock = hv::LevelZoom = hv::LevelHard = 0;
        hv::LevelEdName = hv::LevelEdDesc = hv::LevelEdAuthor = "";
        hv::LevelEdClock = hv::NoTime;
        hv::LevelEdZoom = hv::LevelEdHard = 0;
        auto& h = hv::levelHooks;
        // Every reset is logged, but only a non-thumbnail reset empties the mover list, so a
        // thumbnail read keeps the movers of the map last played.
        h.resetPlay = [this](hv::PlayReset r) {
            resets.push_back(r);
            if (r != hv::PlayReset::Thumbnail) movers.clear();
        };
        h.addMover = [this](int t, int x, int y, int d) { movers.push_back({t, x, y, d}); };
        h.resetPlayers = [this](int x, int y) { playersX = x, playersY = y; };
        h.setCamera = [this](float a, float b, float c, float d) { cam[0] = a, cam[1] = b, cam[2] = c, cam[3] = d; };
        h.viewZoom = [this] { return zoom; };
        for (std::string& name : hv::PreLevel) name.clear();
        hv::Highscores.Clear();
        hv::comments.Clear();
    }
    void TearDown() override {
        // Default hooks replace the lambdas, which hold this fixture's pointer and must not be
        // called once it is gone.
        hv::levelHooks = hv::LevelHooks{};
        for (std::string& name : hv::PreLevel) name.clear();
        hv::Highscores.Clear();
        hv::comments.Clear();
        hv::packs.Clear();
        hv::playlevel.reset();
    }

    // High-score records, one per id given (repeats allowed), and nothing else.
    void SetScores(const std::vector<int>& ids) {
        hv::Highscores.Clear();
        for (int id : ids) {
            auto r = std::make_shared<hv::Scores>();
            r->GameMode = id;
            hv::Highscores.AddLast(r);
        }
        scoresBefore = ids;
    }
    // The ids of SetScores that no high-score record holds any more, in their order.
    std::vector<int> Deleted() const {
        // Each id of the last SetScores call counts once, in first-seen order: with SetScores({3,
        // 5, 3}) and only 5 left, the result is {3}.
        const std::vector<int> now = hv::ScoreIds();
        std::vector<int> gone;
        for (int id : scoresBefore)
            if (std::find(now.begin(), now.end(), id) == now.end() &&
                std::find(gone.begin(), gone.end(), id) == gone.end())
                gone.push_back(id);
        return gone;
    }

    std::string LevelsDir() const { return tree.Path("Hopvane10_Levels"); }
    void Pack(const std::string& name, const std::string& bytes) { tree.Write("Hopvane10_Levels/" + name, bytes); }
    std::string ReadPack(const std::string& name) const { return tree.Read("Hopvane10_Levels/" + name); }
    bool InLevels(const std::string& name) const { return tree.Exists("Hopvane10_Levels/" + name); }

    // Returns the first listed pack whose filename matches exactly, or nullptr when none does.
    std::shared_ptr<hv::ck> PackNamed(const std::string& filename) const {
        for (const auto& p : hv::packs)
            if (p->filename == filename) return p;
        return nullptr;
    }
    // Each grid is read through MapIndex, so the tests address cells with the same x, y layout as
    // the loader.
    static int MapAt(int x, int y) { return hv::Map[hv::MapIndex(x, y)]; }
    static int MapTAt(int x, int y) { return hv::MapT[hv::MapIndex(x, y)]; }
    static int EdAt(int x, int y) { return hv::LevEd[hv::MapIndex(x, y)]; }
    static int ThumbAt(int x, int y) { return hv::ThumbData[hv::MapIndex(x, y)]; }
};

}  // namespace levels_test
