// Why a save, a finish or a level move wrote nothing: told in a box of its own,
// clear of the tabs and the buttons, for long enough to be read.
#include <algorithm>
#include <string>

#include "editor/loop.h"
#include "framework/draw.h"
#include "framework/globals.h"
#include "platform/graphics.h"
#include "steps.h"

namespace hv {

namespace {

constexpr int kNoticeFrames = 480;  // eight seconds, the last of them fading
constexpr int kFadeFrames = 60;
constexpr int kPad = 8;

}  // namespace

void Notice(const std::string& text) {
    ed.Notice = text;
    ed.NoticeLeft = kNoticeFrames;
}

void DrawNotice(int bottom) {
    if (ed.NoticeLeft <= 0) return;
    --ed.NoticeLeft;
    const float alpha = std::min(1.0f, static_cast<float>(ed.NoticeLeft) / kFadeFrames);
    ResetDraw();
    pf::SetImageFont(Font[4]);
    const int w = pf::TextWidth(ed.Notice) + 2 * kPad, h = pf::TextHeight(ed.Notice) + 2 * kPad;
    const int x = std::max(0, (JScrw - w) / 2), y = bottom - h;
    SetCol(110, 0, 0, 0.9f * alpha);
    pf::DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
    SetCol(255, 255, 255, alpha);
    Text(x + kPad, y + kPad, ed.Notice);
    ResetDraw();
}

}  // namespace hv
