// The view: zoom and camera easing, the parallax backdrop, the background stars,
// the zoom target with the test-play view keys.
#include <cmath>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "game/view.h"
#include "platform/input.h"
#include "platform/random.h"

namespace hv {

int ScreenX(double wx) { return static_cast<int>(wx * zoom - static_cast<double>(scrx) * zoom); }
int ScreenY(double wy) { return static_cast<int>(wy * zoom - static_cast<double>(scry) * zoom); }

void SetCamera(float sx, float sy, float ax, float ay) {
    scrx = sx;
    scry = sy;
    aimx = ax;
    aimy = ay;
}

float ZoomForLevel(int levelZoom) {
    float z = 1.0f;
    if (levelZoom == 0) z = 0.5f;
    if (levelZoom == 2) z = 1.5f;
    if (levelZoom == 3) z = 2.0f;
    return z;
}

// The easing works in double and rounds once when it stores, so the steps come
// out the same on every compiler (1 toward 2: 1.1667, 1.3056, ... 2 on the 17th).
void EaseView() {
    const double aim = play.aimzoom;
    zoom = static_cast<float>(zoom - (zoom - aim) / 6.0);
    if (std::fabs(static_cast<double>(zoom) - aim) < static_cast<double>(0.05f)) zoom = play.aimzoom;

    play.oldscrx = scrx;
    play.oldscry = scry;
    scrx = static_cast<float>(scrx - (static_cast<double>(scrx) - aimx) / 6.0);
    scry = static_cast<float>(scry - (static_cast<double>(scry) - aimy) / 6.0);
}

// Nine faint copies at scale 2 on a 1024-pixel pitch, scrolling at half the
// camera's speed whatever the zoom, turning with the flip spin.
void DrawBackdrop() {
    ResetDraw();
    Blend(1);
    SetCol(255, 255, 255, 0.1f);
    SetSize(2);
    SetRot(static_cast<float>(spinto));
    const int fx = static_cast<int>(scrx * 0.5f);
    const int fy = static_cast<int>(scry * 0.5f);
    for (int a = 0; a <= 2; ++a) {
        for (int b = 0; b <= 2; ++b) {
            int tx = (fx + 1024 * a) % 3072;
            int ty = (fy + 1024 * b) % 3072;
            if (tx < 0) tx += 3072;
            if (ty < 0) ty += 3072;
            drawimg(Back[LevelBGUse], 2048 - tx, 2048 - ty, 0, 1);
        }
    }
    ResetDraw();
}

void MakeStars() {
    for (int n = 1; n <= 50; ++n) {
        sta = std::make_shared<rs>();
        sta->x = static_cast<float>(pf::Rand(-64, JScrw + 64));
        sta->y = static_cast<float>(pf::Rand(-64, JScrh + 64));
        sta->dark = 50 * pf::Rand(0, 5);
        sta->xs = static_cast<float>(pf::Rnd(0.5, 2));
        sta->ys = static_cast<float>(pf::Rnd(0.5, 2));
        sta->size = static_cast<float>(pf::Rnd(0.15, 0.5));
        sta->lay = 1.0f + static_cast<float>(pf::Rand(1, 3)) / 2.0f;
        stars.AddLast(sta);
    }
}

void StarPass() {
    const double dx = static_cast<double>(play.oldscrx) - scrx;
    const double dy = static_cast<double>(play.oldscry) - scry;
    for (const auto& s : stars) {
        sta = s;
        s->x = static_cast<float>(s->x + s->xs / 4.0 + dx / s->lay);
        s->y = static_cast<float>(s->y + s->ys / 4.0 + dy / s->lay);
        if (pf::Rand(0, 1000) == 1) s->xs = static_cast<float>(pf::Rnd(0.5, 2));
        if (pf::Rand(0, 1000) == 1) s->ys = static_cast<float>(pf::Rnd(0.5, 2));
        SetCol(static_cast<float>(s->dark / 3), static_cast<float>(s->dark / 2), static_cast<float>(s->dark), 0.2f);
        SetRot(0);
        SetSize(s->size);
        drawimg(astar, static_cast<int>(s->x), static_cast<int>(s->y), 0, 3);
        if (s->x > static_cast<float>(JScrw + 128)) s->x -= static_cast<float>(JScrw + 256);
        if (s->x < -128.0f) s->x += static_cast<float>(JScrw + 256);
        if (s->y < -128.0f) s->y += static_cast<float>(JScrh + 200);
        if (s->y > static_cast<float>(JScrh + 128)) {
            s->y = -128;
            s->x = static_cast<float>(pf::Rand(-64, JScrw + 64));
            s->size = static_cast<float>(pf::Rnd(0.15, 0.5));
            s->dark = pf::Rand(0, 5) * 50;
        }
    }
    ResetDraw();
}

// In a game the target follows the level's zoom; in test play the designer's
// keys F1..F3 (tile set) and 1..4 (scale) hold until another is pressed.
void ChooseZoomTarget() {
    ResetDraw();
    if (EditMode == 0) {
        play.aimzoom = ZoomForLevel(LevelZoom);
        return;
    }
    if (EditMode != 1) return;
    if (pf::KeyDown(pf::KEY_F1)) LevelBGUse = 1;
    if (pf::KeyDown(pf::KEY_F2)) LevelBGUse = 2;
    if (pf::KeyDown(pf::KEY_F3)) LevelBGUse = 3;
    if (pf::KeyDown(pf::KEY_1)) play.aimzoom = 0.5f;
    if (pf::KeyDown(pf::KEY_2)) play.aimzoom = 1.0f;
    if (pf::KeyDown(pf::KEY_3)) play.aimzoom = 1.5f;
    if (pf::KeyDown(pf::KEY_4)) play.aimzoom = 2.0f;
}

}  // namespace hv
