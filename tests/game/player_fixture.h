// The player stepped frame by frame through the player phase on a map laid out
// in the test, with keys held and released between frames.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace gametest {

using namespace hv;

struct Snap {
    int x, y, ox, oy, anim, show, d, stp;
};

class PlayerTest : public GameTest {
protected:
    std::vector<Snap> frames;

    void SetUp() override {
        GameTest::SetUp();
        for (int id : {2, 3, 5, 8, 11, 25, 27}) sfx[id] = pf::LoadSound(tree.Path("Files/117/beep.wav"));
        arc = pf::CreateImage(32, 32, 128);
        AllLanded = 1;
        stripes = 120;
    }

    static int Code(char symbol) {
        for (int c = 0; c < 256; ++c)
            if (Bits[c] == std::string(1, symbol)) return c;
        return 0;
    }

    // File rows laid at map cell (3, 3) onward, inside a frame of walls.
    void Lay(const std::vector<std::string>& rows) {
        size_t w = 0;
        for (const auto& r : rows) w = std::max(w, r.size());
        MapW = static_cast<int>(w) + 6;
        MapH = static_cast<int>(rows.size()) + 6;
        for (int y = 0; y < MapH; ++y)
            for (int x = 0; x < MapW; ++x) {
                int code = 0;
                if (x == 0 || y == 0 || x == MapW - 1 || y == MapH - 1) code = 2;
                const int r = y - 3, c = x - 3;
                if (r >= 0 && r < static_cast<int>(rows.size()) && c >= 0 && c < static_cast<int>(rows[r].size()))
                    code = Code(rows[r][c]);
                Map[MapIndex(x, y)] = code;
                MapOX[MapIndex(x, y)] = MapOY[MapIndex(x, y)] = 0;
            }
    }

    // The player in file cell (c, r), facing right, in a state of the test's choice.
    yer& Put(int c, int r, int anim = AnimIdle) {
        MakePlayer();
        pla->x = c + 3;
        pla->y = r + 3;
        pla->d = 1;
        pla->anim = anim;
        return *pla;
    }

    void Run(int n) {
        for (int k = 0; k < n; ++k) {
            PlayerPhase();
            const yer& p = *pla;
            frames.push_back({p.x, p.y, p.ox, p.oy, p.anim, p.show, p.d, p.stp});
            pf::Flip(0);
        }
    }

    // Default bindings of control set 1, and the restart key.
    static constexpr int kUp = 38, kLeft = 37, kRight = 39, kDown = 40, kHold = 90;
    static constexpr int kJumpLeft = 88, kJumpRight = 67, kRestart = 82;
    // Held from the next frame on, until released.
    void Hold(int keyCode) { h->Script(h->Frames(), {pf::InputKind::KeyDown, keyCode}); }
    void Release(int keyCode) { h->Script(h->Frames(), {pf::InputKind::KeyUp, keyCode}); }
    // n frames with these keys held, then released.
    void Press(const std::vector<int>& keys, int n) {
        for (int k : keys) Hold(k);
        Run(n);
        for (int k : keys) Release(k);
    }

    // Frames (counted from 1 after `from` frames) in which sound effect id started.
    std::vector<int> SoundFrames(int id, int from = 0) const {
        std::vector<int> out;
        for (const auto& p : h->SoundPlays())
            if (p.sound == sfx[id] && p.frame >= from) out.push_back(p.frame - from + 1);
        return out;
    }
};

}  // namespace gametest
