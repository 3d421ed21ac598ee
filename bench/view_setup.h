// What the play-frame benchmarks share: one player, and the 1280 x 960 view on
// the middle of a full level (or of a room around cell 8, 8).
#pragma once
#include <memory>

#include "framework/comments.h"
#include "framework/globals.h"
#include "game/records.h"

namespace benchview {

inline void OnePlayerInView(int mid = 128) {
    using namespace hv;
    players.Clear();
    pla = std::make_shared<yer>();
    players.AddLast(pla);
    zoom = 1;
    scrx = static_cast<float>(mid * 64 - 640);
    scry = static_cast<float>(mid * 64 - 480);
}

}  // namespace benchview
