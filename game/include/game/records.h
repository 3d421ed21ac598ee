// The five record types of play and their lists. All behaviour lives in the
// phases of the play loop; the records are plain data, every number 0 when made.
#pragma once
#include <memory>

#include "levels/tiles.h"
#include "platform/list.h"

namespace hv {

// The player (one per game).
struct yer {
    int x = 0, y = 0;    // cell column and row
    int d = 0;           // facing and moving direction: 1 right, -1 left
    int df = 0;          // facing at the start of the frame; the one-way cells read it
    int ox = 0, oy = 0;  // pixel offset from the cell while moving
    int py = 0;          // ride offset while a rising DropBlock carries the player (drawn only)
    int pyf = 0;         // carried in the last movers phase
    int anim = 0;        // motion state, PlayerState
    int lives = 0;       // spare lives
    int dead = 0;        // 0 alive, 1 crushed/burnt/restart, 2 spikes/dart/blast/enemy, 99 exit
    int show = 0;        // animation counter; the drawn frame is show / 2
    int stp = 0;         // step counter within the motion state
    int gfx = 0;         // the player image, given at every level load
    int cont = 0;        // control set the player obeys
    int scheme = 0;      // jump style: 0 two-button, 1 one-button
    int hold[6] = {};    // inventory slots 1..5: 0 empty, 1..6 a key colour, 7 the jetpack
};

// Motion states of the player (`anim`).
enum PlayerState {
    AnimIdle = 0,
    AnimWalk = 1,
    AnimTurn = 2,
    AnimClimbUp = 3,
    AnimClimbDown = 4,
    AnimFall = 5,
    AnimJump1 = 6,
    AnimJump2 = 7,
    AnimJump3 = 8,
    AnimPush = 9,
    AnimPull = 10,
    AnimZipline = 11,
    AnimBigSpring = 12,
    AnimSmallSpring = 13,
    AnimTeleport = 14,
};

// End codes of the player (`dead`).
constexpr int DeadCrushed = 1;
constexpr int DeadHurt = 2;
constexpr int DeadExit = 99;

// A mover: darts, flame jets, DropBlocks, Bats and Jacks.
struct die {
    int x = 0, y = 0;
    int ox = 0, oy = 0;
    int d = 0;      // direction or state, by kind
    int t = 0;      // kind, MoverKind (levels/tiles.h)
    int use = 0;    // frame base of a Bat or a Jack in the sprite sheet
    int show = 0;   // animation counter
    float alp = 0;  // alpha of a flame jet
    int ang = 0;    // bob angle of a Bat
};

// A particle.
struct icle {
    float x = 0, y = 0;    // world pixels, top-left of the scaled picture
    float alp = 0;
    float gx = 0, gy = 0;  // speed, pixels a frame
    float size = 0;
    int t = 0;             // kind, ParticleKind
    int n = 0;             // frame of the particle sheet
    float rot = 0, rotgo = 0;
    int r = 0, g = 0, b = 0;
};

enum ParticleKind {
    PartRising = 1,
    PartFlying = 2,
    PartDust = 3,
    PartCrumb = 4,
    PartFalling = 5,
    PartDebris = 6,
    PartSparkle = 7,
};

// A flame puff; positions are world pixels times the zoom of the moment it was made.
struct me {
    float x = 0, y = 0;
    float size = 0;
    float alp = 0;
    float n = 0;
    float rot = 0, rotgo = 0;
};

// A background star, in screen pixels.
struct rs {
    float x = 0, y = 0;
    float xs = 0, ys = 0;  // drift: xs / 4, ys / 4 pixels a frame
    float size = 0;
    float rot = 0, rotgo = 0;  // made but never drawn
    int dark = 0;              // brightness 0..250 in steps of 50
    int n = 0;                 // never read
    float lay = 0;             // parallax divisor 1.5, 2 or 2.5
};

extern pf::List<yer> players;
extern pf::List<die> baddies;
extern pf::List<icle> particles;
extern pf::List<me> flames;
extern pf::List<rs> stars;

// The record being made or visited. pla stays on the game's one player throughout
// play (the predicates reach the player through it).
extern std::shared_ptr<yer> pla;
extern std::shared_ptr<die> bad;
extern std::shared_ptr<icle> part;
extern std::shared_ptr<me> fla;
extern std::shared_ptr<rs> sta;

// Empties the lists a level load starts without: particles, baddies, flames.
void ClearLevelLists();

}  // namespace hv
