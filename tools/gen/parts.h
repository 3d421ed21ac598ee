// The generator's parts, one per kind of asset, and the pictures they share.
#pragma once
#include "core.h"

namespace hv::gen {

// Each writes its files into the tree (and its contact sheets).
void MakeFonts(Out& out);
void MakeTiles(Out& out);
void MakeLedgekid(Out& out);
void MakeSprites(Out& out);     // sprites, flame, ball, swirl, white, star, starburst
void MakeInterface(Out& out);   // button, panels, gauge, logo, badges, stripes, clouds, backdrops
void MakeCommon(Out& out);      // icons and the two Common logos
void MakeSounds(Out& out);      // numbered effects and the title music
void MakeMusicSamples(Out& out);

// Pictures drawn in a 64 x 64 cell, shared between sheets.
void DrawSphere(cairo_t* cr, bool mustCollect);
void DrawKey(cairo_t* cr, const Col& tint);
void DrawDoor(cairo_t* cr, const Col& tint);
void DrawJetpack(cairo_t* cr);
void DrawDropBlock(cairo_t* cr);
void DrawBat(cairo_t* cr, double wing);       // wing 0..1, facing right
void DrawJack(cairo_t* cr, double squash, double lift);
void DrawRubble(cairo_t* cr);
// Ledgekid's picture for a frame of its sheet (0..255), facing right.
void DrawLedgekidFrame(cairo_t* cr, int frame);

}  // namespace hv::gen
