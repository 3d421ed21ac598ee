// On-screen comment lines and floating score popups, carried through the frames by fps.
#pragma once
#include <string>

#include "platform/list.h"

namespace hv {

struct ment {
    int tick = 0;     // frames shown so far
    std::string txt;
    int c = 0;        // code from the caller; nothing reads it
};

struct ore {
    int n = 0;        // points shown
    float x = 0, y = 0;  // world pixels
    int t = 0;        // frames left
    int r = 0, g = 0, b = 0;
};

extern pf::List<ment> comments;  // oldest first
extern pf::List<ore> scoreget;   // oldest first

// Camera of play and the editor, in world pixels. Kept here because the popups
// are drawn relative to it and this is the lowest layer that needs it.
extern float scrx, scry;

int AddComment(const std::string& text, int code = 1);
// Adds points to score and floats them up from (x, y).
int Gimme(int points, int x, int y, int r, int g, int b);
// Ages, moves and draws the popups; first step of fps.
int DrawScores();

}  // namespace hv
