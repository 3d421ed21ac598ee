// Teleporter: both ends of a jump cool down through six glowing stages of 15
// frames, sending up fewer sparkles at each, and then carry the player again.
#include <memory>

#include "framework/maps.h"
#include "game/records.h"
#include "platform/random.h"
#include "tiles/tiles.h"

namespace hv {

namespace {

constexpr int kStage = 15;

bool Cooling(int code) { return code >= TileTeleporterCool1 && code <= TileTeleporterCool7; }

}  // namespace

// Every sweep while cooling: (90 - code) x 2 sparkles, whatever the timer.
void TeleporterSparkles(int x, int y, int cell) {
    const int code = Map[cell];
    if (!Cooling(code)) return;
    const int count = (90 - code) * 2;
    for (int f = 1; f <= count; ++f) {
        part = std::make_shared<icle>();
        part->t = PartSparkle;
        part->x = static_cast<float>(64 * x + 8 * pf::Rand(0, 8));
        part->y = static_cast<float>(64 * y + 8 * pf::Rand(4, 16));
        part->size = 0.1f;
        part->rotgo = static_cast<float>(4 * (pla ? pla->d : 0));
        part->alp = 0.4f;
        part->gx = static_cast<float>(pf::Rnd(-0.3f, 0.3f));
        part->gy = -static_cast<float>(pf::Rnd(8, 15));
        part->r = 50 * pf::Rand(0, 1);
        part->g = 50 * pf::Rand(1, 4);
        part->b = 50 * pf::Rand(3, 5);
        particles.AddFirst(part);
    }
}

void TeleporterCooldown(int cell) {
    if (!Cooling(Map[cell])) return;
    ++Map[cell];
    MapT[cell] = kStage;
    if (Map[cell] == TileTeleporterCool7) {
        Map[cell] = TileTeleporter;
        MapT[cell] = 0;
    }
}

}  // namespace hv
