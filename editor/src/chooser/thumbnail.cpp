// The chooser's small map of the chosen level: one pixel a cell, a few kinds of
// tile coloured, rebuilt eight rows a frame after the choice changes.
#include <cstdint>
#include <string>

#include "editor/editor.h"
#include "framework/maps.h"
#include "game/play.h"
#include "levels/loader.h"
#include "levels/tiles.h"
#include "platform/graphics.h"

namespace hv {

std::string ThumbFile;
int ThumbLevel = 0;
int ThumbLine = 0;
// The image the picture was drawn into: reopening the display makes a new, empty
// one, which is then drawn again from the grid already read.
int ThumbImage = 0;

namespace {

constexpr int kRowsPerCall = 8;
constexpr int kLastRow = 255;  // rows from here on lie below every level

uint32_t ThumbColour(int code) {
    switch (code) {
        case TileFloorBar: return 0xffff0000u;
        case TileWall: return 0xffff8800u;
        case TileLadder: return 0xffffff00u;
        case TileSphere: return 0xff0000ffu;
        case TileSpikesUp:
        case TileSpikesDown:
        case TileSpikesRight:
        case TileSpikesLeft: return 0xff888888u;
        default: return 0;  // transparent: whatever lies behind shows
    }
}

}  // namespace

int MakeThumbnail() {
    if (LastFile != ThumbFile || LastLevel != ThumbLevel) {
        ThumbLine = 0;
        ThumbFile = LastFile;
        ThumbLevel = LastLevel;
        GetThumb(ThumbFile, ThumbLevel);
    }
    if (LevelThumb != ThumbImage) {
        ThumbImage = LevelThumb;
        ThumbLine = 0;
    }
    if (ThumbLine >= kLastRow) return 0;
    uint32_t* pixels = LevelThumb != 0 ? pf::LockImage(LevelThumb, 0) : nullptr;
    const int width = pixels ? pf::ImageWidth(LevelThumb) : 0;
    const int height = pixels ? pf::ImageHeight(LevelThumb) : 0;
    for (int k = 0; k < kRowsPerCall; ++k) {
        const int r = ThumbLine++;
        if (r >= kLastRow || r >= height) continue;
        for (int c = 0; c <= 255 && c < width; ++c) pixels[r * width + c] = ThumbColour(ThumbData[MapIndex(c, r)]);
    }
    if (pixels) pf::UnlockImage(LevelThumb, 0);
    return 0;
}

}  // namespace hv
