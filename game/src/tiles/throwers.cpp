// Dart Throwers, Fast Darts and Flame Throwers fire on a beat set by their cell
// and the level's frame counter: a thrower one column right fires 4 frames
// earlier in the cycle, one row lower 32 frames earlier. The shot sounds
// quieter with distance from the player and pans to the thrower's side.
#include <memory>

#include "framework/maps.h"
#include "framework/sound.h"
#include "game/records.h"
#include "game/state.h"
#include "platform/random.h"
#include "tiles/tiles.h"

namespace hv {

namespace {

struct Thrower {
    int code, period, sound;
    int dx, dy;   // the shot's cell beside the thrower
    int ox;       // a dart starts half a cell back, over the thrower
    int d, t;
    float alp;
};

// In the order they are tried.
constexpr Thrower kThrowers[] = {
    {TileDartsRight, 180, SfxDartShot, 1, 0, -32, 1, MoverDart, 0},
    {TileFastDartsRight, 90, SfxDartShot, 1, 0, -32, 1, MoverDart, 0},
    {TileDartsLeft, 180, SfxDartShot, -1, 0, 32, -1, MoverDart, 0},
    {TileFastDartsLeft, 90, SfxDartShot, -1, 0, 32, -1, MoverDart, 0},
    {TileFlameRight, 180, SfxFlameShot, 1, 0, 0, 5, MoverFlame, 1},
    {TileFlameDown, 180, SfxFlameShot, 0, 1, 0, 8, MoverFlame, 1},
    {TileFlameLeft, 180, SfxFlameShot, -1, 0, 0, 3, MoverFlame, 1},
    {TileFlameUp, 180, SfxFlameShot, 0, -1, 0, 0, MoverFlame, 1},
};

// By plain cell differences: the map's wrap does not bring a thrower nearer.
void ShotSound(int id, int x, int y) {
    const int px = pla ? pla->x : 0, py = pla ? pla->y : 0;
    const int dx = x - px, dy = y - py;
    const float volume = static_cast<float>(256 - (dx * dx + dy * dy)) / 256.0f;
    float pan = 0;
    if (x < px) pan = -0.5f;
    if (x < px - 20) pan = -1;
    if (x > px) pan = 0.5f;
    if (x > px + 20) pan = 1;
    const float rate = static_cast<float>(pf::Rnd(0.8f, 1.2f));
    PlaySFX(id, rate, volume, pan);
}

}  // namespace

void Throwers(int x, int y, int cell) {
    const int code = Map[cell];
    for (const Thrower& th : kThrowers) {
        if (code != th.code) continue;
        if ((4 * x + 32 * y + levang) % th.period != 0) continue;
        ShotSound(th.sound, x, y);
        bad = std::make_shared<die>();
        bad->x = x + th.dx;
        bad->y = y + th.dy;
        bad->ox = th.ox;
        bad->oy = 0;
        bad->d = th.d;
        bad->alp = th.alp;
        bad->t = th.t;
        baddies.AddFirst(bad);
    }
}

}  // namespace hv
