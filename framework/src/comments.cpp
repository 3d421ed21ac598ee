/*
 * Queues on-screen comments and floating score numbers. Gimme adds the points to score at once and
 * queues a number; DrawScores, called once a frame, lifts each number a quarter pixel, fades it
 * over 120 frames and draws it offset by the scroll scrx, scry.
 */
#include "framework/comments.h"

#include <memory>

#include "framework/draw.h"
#include "framework/globals.h"
#include "platform/platform.h"

namespace hv {

pf::List<ment> comments;
pf::List<ore> scoreget;
float scrx = 0, scry = 0;

int AddComment(const std::string& text, int code) {
    auto m = std::make_shared<ment>();
    m->txt = text;
    m->tick = 0;
    m->c = code;
    comments.AddLast(m);
    return 0;
}

int Gimme(int points, int x, int y, int r, int g, int b) {
    score += points;
    auto p = std::make_shared<ore>();
    p->n = points;
    p->x = static_cast<float>(x);
    p->y = static_cast<float>(y);
    // Frames left; DrawScores uses t / 120 as the alpha, so the number fades from 1 to 0.
    p->t = 120;
    p->r = r;
    p->g = g;
    p->b = b;
    scoreget.AddLast(p);
    return 0;
}

int DrawScores() {
    pf::SetImageFont(Font[3]);
    ResetDraw();
    for (const auto& p : scoreget) {
        p->t -= 1;
        p->y -= 0.25f;
        SetCol(static_cast<float>(p->r), static_cast<float>(p->g), static_cast<float>(p->b),
               static_cast<float>(p->t) / 120);
        Text(static_cast<int>(p->x - scrx), static_cast<int>(p->y - scry), std::to_string(p->n), 1, 1);
        // A number leaves the list on the frame its count reaches 0, after being drawn at alpha 0.
        if (p->t <= 0) scoreget.Remove(p.get());
    }
    return 0;
}

}  // namespace hv
