// Pick-ups: spheres score, keys and jetpacks fill the inventory; each breaks
// into a burst of pieces, as a door opened with a key does.
#include "cells/cells.h"

#include "framework/comments.h"
#include "framework/sound.h"
#include "game/map.h"
#include "game/records.h"
#include "game/state.h"
#include "game/view.h"
#include "levels/tiles.h"
#include "platform/random.h"

namespace hv {

namespace {

// Frames of the particle sheet where each item's 64 pieces begin.
constexpr int PiecesSphere = 0, PiecesKey = 64, PiecesDoor = 128, PiecesJetpack = 256, PiecesMustSphere = 320;

struct Tint {
    int r, g, b;
};
// Key and door colours 1..6: red, orange, green, cyan, blue, purple.
constexpr Tint kKeyTints[7] = {{255, 255, 255}, {255, 50, 50}, {255, 200, 50}, {50, 255, 50},
                               {50, 185, 255}, {50, 50, 255}, {255, 50, 255}};

Tint KeyTint(int colour) { return colour >= 1 && colour <= 6 ? kKeyTints[colour] : kKeyTints[0]; }

void AddPiece(const icle& piece) {
    part = std::make_shared<icle>(piece);
    particles.AddFirst(part);
}

// The item's picture in cell (x, y) breaks into its 64 pieces of 8 by 8,
// column by column: each a piece that drifts (kind `first`, moving at
// `firstGy`), and with `flying` a second that flies away from the centre.
void Burst(int x, int y, int base, int first, float firstGy, Tint tint, bool flying) {
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r) {
            icle a;
            a.t = first;
            a.n = base + 8 * r + c;
            a.x = static_cast<float>(x * 64 + 8 * c);
            a.y = static_cast<float>(y * 64 + 8 * r);
            a.gx = static_cast<float>(pf::Rnd(-1, 1));
            a.gy = firstGy;
            a.alp = 1;
            a.size = 1;
            a.rotgo = static_cast<float>(pf::Rnd(-2, 2));
            a.r = tint.r;
            a.g = tint.g;
            a.b = tint.b;
            AddPiece(a);
            if (!flying) continue;
            icle f;
            f.t = PartFlying;
            f.n = a.n;
            f.x = a.x;
            f.y = a.y;
            f.gx = static_cast<float>((c - 3.5) + pf::Rnd(-0.2, 0.2));
            f.gy = static_cast<float>((r - 3.5) + pf::Rnd(-0.2, 0.2));
            f.alp = 0.75f;
            f.size = 2;
            f.rotgo = static_cast<float>(pf::Rnd(-4, 4));
            f.r = f.g = f.b = 255;
            AddPiece(f);
        }
}

constexpr Tint kSpherePieces = {220, 220, 255};
constexpr Tint kWhite = {255, 255, 255};

// A sphere's points rise from the middle of the player's picture as drawn this
// frame, at any zoom.
void SpherePoints(int points) {
    const int px = static_cast<int>(PlayerScreenX() + 32 * zoom + scrx);
    const int py = static_cast<int>(PlayerScreenY() + 32 * zoom + scry);
    Gimme(points, px, py, 255, 255, 0);
}

// The highest empty inventory slot, 0 when all five are full.
int FreeSlot(const yer& p) {
    int slot = 0;
    for (int k = 1; k <= 5; ++k)
        if (p.hold[k] == 0) slot = k;
    return slot;
}

}  // namespace

void TakeSphere(yer& p, int x, int y, int code) {
    if (code != TileSphere) return;
    PlaySFX(SfxSphere, 1, 1, 0);
    SpherePoints(100);
    SetMap(x, y, TileEmpty);
    Burst(x, y, PiecesSphere, PartRising, 0, kSpherePieces, true);
}

// The last one of this frame's count also chimes: the exit is open from the
// next frame on.
void TakeMustSphere(yer& p, int x, int y, int code) {
    if (code != TileMustSphere) return;
    PlaySFX(SfxSphere, 1.5f, 0.8f, 0);
    if (MustLeft == 1) PlaySFX(SfxUnlocked, 2, 1.5f, 0);
    SpherePoints(150);
    SetMap(x, y, TileEmpty);
    Burst(x, y, PiecesMustSphere, PartRising, 0, kSpherePieces, true);
}

// With every slot full the key stays where it lies, silently.
void TakeKey(yer& p, int x, int y, int code) {
    if (code != TileKey) return;
    const int slot = FreeSlot(p);
    if (slot == 0) return;
    const int t = IsAtT(x, y);
    const int colour = t < 0 ? -t : t;
    p.hold[slot] = colour;
    PlaySFX(SfxPickUp, 1, 1, 0);
    SetMap(x, y, TileEmpty, 0);
    Burst(x, y, PiecesKey, PartRising, -3, KeyTint(colour), false);
}

void TakeJetpack(yer& p, int x, int y, int code) {
    if (code != TileJetpack) return;
    const int slot = FreeSlot(p);
    if (slot == 0) return;
    p.hold[slot] = HoldJetpack;
    PlaySFX(SfxPickUp, 1, 1, 0);
    SetMap(x, y, TileEmpty, 0);
    Burst(x, y, PiecesJetpack, PartRising, -3, kWhite, true);
}

void DoorBurst(int x, int y, int colour) { Burst(x, y, PiecesDoor, PartFalling, 0, KeyTint(colour), false); }

}  // namespace hv
