// The game's own images, loaded at every display set-up.
#include <string>

#include "framework/display.h"
#include "framework/globals.h"
#include "framework/log.h"
#include "framework/maps.h"
#include "game/play.h"
#include "levels/tiles.h"
#include "music/music.h"
#include "platform/graphics.h"

namespace hv {

int sprites = 0, Ledgekid = 0, flame = 0, ball = 0, swirl = 0, strip = 0, starburst = 0, white = 0;
int button = 0, recters = 0, arc = 0, LevelThumb = 0, hopvanelogo = 0, recterbig = 0, astar = 0;

namespace {

int Whole(const std::string& file, int flags) {
    const std::string path = Paths.game + file;
    return AssetLoaded(pf::LoadImage(path, flags), path);
}

int Sheet(const std::string& file, int w, int h, int frames, int flags) {
    const std::string path = Paths.game + file;
    return AssetLoaded(pf::LoadAnimImage(path, w, h, 0, frames, flags), path);
}

}  // namespace

void LoadGame() {
    AimFor(60, 2);
    QVZM_Load();

    // Crisp sheets on a display of 1024 pixels and more, smoothed below.
    const int smooth = pf::MASKEDIMAGE | pf::FILTEREDIMAGE;
    const int d = MyScrw < 1024 ? smooth : pf::MASKEDIMAGE;

    // The movers touch the player pixel by pixel: the player, the mover sheet and
    // the tile sheets (a flame jet's wall) keep their alpha for it.
    const int collide = d | pf::COLLIDEIMAGE;
    for (int n = 1; n <= 3; ++n)
        ReplaceImage(bg[n], Sheet("bg_" + std::to_string(n) + "-1.png", 64, 64, 256, collide));
    for (int n = 1; n <= 3; ++n) ReplaceImage(Back[n], Whole("back_" + std::to_string(n) + ".png", smooth));
    ReplaceImage(sprites, Sheet("sprites.png", 64, 64, 64, collide));
    // The player's gfx keeps the earlier picture until the next level load, so
    // the old player image stays alive.
    Ledgekid = Sheet("ledgekid.png", 64, 64, 256, collide);
    ReplaceImage(flame, Sheet("flame.png", 64, 64, 16, d));
    ReplaceImage(ball, Sheet("ball.png", 8, 8, 512, d));
    ReplaceImage(swirl, Whole("swirly.png", smooth));
    ReplaceImage(strip, Sheet("stripes.png", 512, 16, 4, smooth));
    for (int n = 1; n <= 4; ++n) ReplaceImage(fluff[n], Whole("fluff" + std::to_string(n) + ".png", smooth));
    ReplaceImage(starburst, Whole("starburst.png", smooth));
    ReplaceImage(white, Whole("white.png", d));
    ReplaceImage(button, Sheet("button.png", 64, 32, 2, smooth));
    ReplaceImage(recters, Sheet("recteranges.png", 640, 64, 4, smooth));
    ReplaceImage(arc, Sheet("arc.png", 32, 32, 128, smooth));
    ReplaceImage(LevelThumb, pf::CreateImage(256, 256, 1, smooth | pf::DYNAMICIMAGE));
    pf::MidHandleImage(LevelThumb);
    ReplaceImage(hopvanelogo, Whole("logo.png", smooth));
    ReplaceImage(recterbig, Whole("bigerange.png", smooth));
    ReplaceImage(astar, Whole("star.png", smooth));

    GetBits();
}

}  // namespace hv
