// Crumbling Platforms: every frame the player stands above one counts on its
// timer and shakes dust loose; each fourth count wears it down a stage, and the
// last stage leaves nothing. Nothing else counts these timers.
#include <memory>

#include "cells/cells.h"
#include "game/map.h"
#include "game/records.h"
#include "levels/tiles.h"
#include "platform/random.h"

namespace hv {

namespace {

constexpr int kCountsPerStage = 4;

void Crumb(const yer& p) {
    part = std::make_shared<icle>();
    part->t = PartCrumb;
    part->x = static_cast<float>(p.x * 64 + p.ox + 8 * pf::Rand(0, 7));
    part->y = static_cast<float>(p.y * 64 + p.oy + 64);
    part->size = 0.5f;
    part->rotgo = static_cast<float>(4 * p.d);
    part->alp = 0.8f;
    part->gx = static_cast<float>(pf::Rnd(-1, 1));
    part->gy = 4;
    part->r = 80;
    part->g = 40;
    part->b = 0;
    particles.AddFirst(part);
}

}  // namespace

void CrumbleBelow(yer& p) {
    const int c = IsAt(p.x, p.y + 1);
    if (c < TileCrumbling || c > TileCrumbling3) return;
    SetMap(p.x, p.y + 1, c, IsAtT(p.x, p.y + 1) + 1);
    for (int k = 0; k < 3; ++k) Crumb(p);
    const int next = c == TileCrumbling3 ? 0 : c + 1;
    if (IsAtT(p.x, p.y + 1) >= kCountsPerStage) SetMap(p.x, p.y + 1, next, 0);
}

}  // namespace hv
