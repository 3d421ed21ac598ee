// The motion of the player's current state: one handler per state, chosen from
// one table. The handlers live in a file per family (walk.cpp, climb.cpp,
// fall_jump.cpp, push_pull.cpp, rides.cpp).
#include <array>
#include <cstdlib>

#include "framework/input_codes.h"
#include "game/phases.h"
#include "game/records.h"
#include "platform/random.h"
#include "player/player.h"

namespace hv {

namespace player {

namespace {

using Handler = void (*)(yer&);

// Indexed by anim.
constexpr std::array<Handler, 15> kStates = {
    Idle,        // AnimIdle
    Walk,        // AnimWalk: also the belt's carry and the slide on ice
    Turn,        // AnimTurn
    ClimbUp,     // AnimClimbUp
    ClimbDown,   // AnimClimbDown
    Fall,        // AnimFall
    JumpRise,    // AnimJump1: up and forward
    JumpAcross,  // AnimJump2
    JumpLast,    // AnimJump3: also the step across at the top of a spring
    Push,        // AnimPush
    Pull,        // AnimPull
    Zipline,     // AnimZipline
    SpringRise,  // AnimBigSpring
    SpringRise,  // AnimSmallSpring
    Teleport,    // AnimTeleport
};

}  // namespace

int Held(const yer& p, int action) { return PlayKey(action, p.cont); }

float RandomRate() { return static_cast<float>(pf::Rnd(0.9, 1.1)); }

int ArriveSideways(yer& p) {
    if (p.ox >= 64) {
        p.ox = 0;
        ++p.x;
        p.anim = AnimIdle;
        return 1;
    }
    if (p.ox <= -64) {
        p.ox = 0;
        --p.x;
        p.anim = AnimIdle;
        return 1;
    }
    return 0;
}

void AddDust(float x, float y, float gx, float gy, int d, int r, int g, int b) {
    auto dust = std::make_shared<icle>();
    dust->t = PartDust;
    dust->x = x;
    dust->y = y;
    dust->gx = gx;
    dust->gy = gy;
    dust->size = 0.1f;
    dust->rotgo = 4.0f * d;
    dust->alp = 0.4f;
    dust->r = r;
    dust->g = g;
    dust->b = b;
    particles.AddFirst(dust);
}

void CountWithin(int& show, int lo, int hi) {
    ++show;
    if (show < lo || show > hi) show = lo;
}

}  // namespace player

void PlayerMotion(yer& p) {
    if (p.anim >= 0 && p.anim < static_cast<int>(player::kStates.size())) player::kStates[p.anim](p);
}

}  // namespace hv
