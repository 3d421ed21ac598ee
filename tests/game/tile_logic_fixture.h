// The tile logic sweep on a hand-made map: each Frame() runs the map's work of
// one play frame (draw sweep, door hand-over, logic sweep and its close), and
// what the player would do is done between frames by setting cells.
#pragma once
#include <map>
#include <vector>

#include "framework/maps.h"
#include "game_fixture.h"
#include "platform/random.h"
#include "tiles/tiles.h"

namespace gametest {

struct Heard {
    int frame, id;
    float rate, volume, pan;
};

class TileLogicTest : public GameTest {
protected:
    int frame = 0;                // frames run so far; Frame() runs frame + 1
    std::vector<Heard> heard;     // every effect started, by frame
    std::map<int, int> idOf;      // sound handle -> effect id

    void SetUp() override {
        GameTest::SetUp();
        using namespace hv;
        Options[11] = Options[12] = 100;  // channel volume = the volume asked for
        std::fill(std::begin(Channel), std::end(Channel), 0);  // channels of an earlier backend
        for (int id : {6, 9, 10, 14, 18, 19, 21, 22}) {
            sfx[id] = pf::LoadSound(tree.Path("Files/117/beep.wav"));
            idOf[sfx[id]] = id;
        }
        MakePlayer();
        Reset();
    }

    // An empty 40 x 40 map, settled, with the player far from everything.
    void Reset() {
        using namespace hv;
        for (int* g : {Map, MapWas, MapT, MapOX, MapOY, MapDrop, MapDropGo}) std::fill(g, g + MapCells, 0);
        MapEdited();
        ResetForLevel();
        ResetForGame();
        particles.Clear();
        baddies.Clear();
        MapW = MapH = 40;
        stripes = 120;
        pla->x = pla->y = 30;
        pla->d = 1;
        pla->dead = 0;
        frame = 0;
        heard.clear();
    }

    static void Put(int x, int y, int code, int t = 0) {
        hv::Map[hv::MapIndex(x, y)] = code;
        hv::MapT[hv::MapIndex(x, y)] = t;
    }
    static int At(int x, int y) { return hv::Map[hv::MapIndex(x, y)]; }
    static int T(int x, int y) { return hv::MapT[hv::MapIndex(x, y)]; }
    static int& Was(int x, int y) { return hv::MapWas[hv::MapIndex(x, y)]; }
    static int& OX(int x, int y) { return hv::MapOX[hv::MapIndex(x, y)]; }
    static int& OY(int x, int y) { return hv::MapOY[hv::MapIndex(x, y)]; }

    // The test sets cells straight into the grids, so each frame's passes look
    // at every cell afresh.
    void Frame() {
        using namespace hv;
        ++frame;
        MapEdited();
        h->ClearLog();
        CLS3d(1);
        TileDrawPass();
        LandingSound();
        DoorHandOver();
        TileLogicPass();
        for (const auto& p : h->SoundPlays()) {
            auto it = idOf.find(p.sound);
            if (it != idOf.end()) heard.push_back({frame, it->second, p.rate, p.volume, p.pan});
        }
    }
    void RunTo(int f) {
        while (frame < f) Frame();
    }

    // What a visit to (x, y) could change: every layer but the drop-in of the
    // cells within two of it, the tile logic's flags, the must-collect count, the
    // record lists, the effects started and the generator.
    static std::vector<int> AroundCell(int x, int y, int sounds) {
        using namespace hv;
        std::vector<int> s;
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const int c = MapIndex(x + dx, y + dy);
                for (const int* g : {Map, MapT, MapWas, MapOX, MapOY}) s.push_back(g[c]);
            }
        for (int v : {dooropen, ladderpress, laddersound, blocklanded, MustLeft, particles.Count(), baddies.Count(),
                      sounds, pf::RndSeed()})
            s.push_back(v);
        return s;
    }

    // The frames in which effect id started (once per start).
    std::vector<int> FramesOf(int id, float rate = -1) const {
        std::vector<int> out;
        for (const auto& s : heard)
            if (s.id == id && (rate < 0 || s.rate == rate)) out.push_back(s.frame);
        return out;
    }
};

}  // namespace gametest
