// Switch: a pressed Switch springs back up when its time runs out, with a
// higher click than the press. While one is down no thrower fires.
#include "framework/maps.h"
#include "framework/sound.h"
#include "tiles/tiles.h"

namespace hv {

void SwitchRelease(int cell) {
    if (Map[cell] != TileSwitchPressed) return;
    Map[cell] = TileSwitch;
    PlaySFX(SfxClick, 1.5f, 1, 0);
}

}  // namespace hv
