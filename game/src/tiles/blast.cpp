// The blast of a Mine or a TNT: it breaks its own cell and whatever of its four
// neighbours a blast can break, and kills a player within one cell of it.
// Blasts do not set each other off.
#include <memory>

#include "framework/globals.h"
#include "framework/maps.h"
#include "framework/sound.h"
#include "game/actions.h"
#include "game/map.h"
#include "game/records.h"
#include "music/music.h"
#include "platform/random.h"
#include "tiles/tiles.h"

namespace hv {

namespace {

// Debris flung from the edge squares of a broken cell.
constexpr float kEdgeSpeed[8] = {-14, -12, 0, 0, 0, 0, 12, 14};
bool Edge(int k) { return k < 2 || k > 5; }

void Debris(int x, int y) {
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            part = std::make_shared<icle>();
            part->t = PartDebris;
            part->n = 192 + pf::Rand(0, 63);
            part->x = static_cast<float>(64 * x + 8 * i);
            part->y = static_cast<float>(64 * y + 8 * j);
            part->gx = static_cast<float>(pf::Rnd(-12, 12));
            part->gy = static_cast<float>(4 * (j - 3));
            if (Edge(i) && pf::Rand(0, 1) == 1) {
                part->gx = kEdgeSpeed[i];
                part->gy = 0;
            }
            if (Edge(j) && pf::Rand(0, 1) == 1) part->gy = kEdgeSpeed[j];
            part->size = 2;
            part->alp = 1;
            part->rot = 0;
            part->rotgo = 0;
            part->r = 255;
            part->g = 50 * pf::Rand(1, 5);
            part->b = 50;
            particles.AddFirst(part);
        }
}

}  // namespace

// Breaks a cell that is solid for the player, a Passable Wall or an Icey Bar
// (also the codes of a Mine or TNT at the moment it blows), with what lay under
// it. A broken cell keeps no sliding offset.
int BangHere(int x, int y) {
    x = WrapCoord(x, MapW);
    y = WrapCoord(y, MapH);
    const int cell = MapIndex(x, y);
    if (!(IsSolid(x, y, AskPlayer, 0) == 1 || Map[cell] == TilePassableWall || Map[cell] == TileIceyBar)) return 0;
    Map[cell] = 0;
    MapWas[cell] = 0;
    MapOX[cell] = 0;
    MapOY[cell] = 0;
    Debris(x, y);
    return 0;
}

// Walls between the player and the blast do not shield, and the reach does not
// wrap across the map's edge.
void Blast(int x, int y) {
    PlaySFX(SfxBlast, 1, 1, 0);
    BangHere(x, y);
    BangHere(x - 1, y);
    BangHere(x + 1, y);
    BangHere(x, y - 1);
    BangHere(x, y + 1);
    if (!pla) return;
    const int dx = pla->x - x, dy = pla->y - y;
    if (dx > -2 && dx < 2 && dy > -2 && dy < 2) {
        pla->dead = DeadHurt;
        QVZM_Stop();
        PlaySFX(SfxDeath, 1, 1, 0);
    }
}

}  // namespace hv
