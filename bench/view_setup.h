// What the play-frame benchmarks share: one player, and the 1280 x 960 view on
// the middle of a full level.
#pragma once
#include <memory>

#include "framework/comments.h"
#include "framework/globals.h"
#include "game/records.h"

namespace benchview {

inline void OnePlayerInView() {
    using namespace hv;
    players.Clear();
    pla = std::make_shared<yer>();
    players.AddLast(pla);
    zoom = 1;
    scrx = 128 * 64 - 640;
    scry = 128 * 64 - 480;
}

}  // namespace benchview
