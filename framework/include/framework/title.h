// The title screen: backdrop, credits, score panel, prompts, the level pack panel
// with its badge, progress and starting points, and leaving the program.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/graphics.h"

namespace hv {

// What the title screen shows of a level pack. The pack records live with the
// pack scan above the framework; this is a copy of the fields the screen reads.
struct PackSummary {
    std::string filename;
    std::string Name;
    std::string Author;
    std::string Desc;
    std::string Sub[4];  // AUTHORSUBA .. AUTHORSUBD
    int GameMode = 0;
    int TopLev = 0;
    int RealLevels = 0;
    // The record the texts were copied from: a summary of the same record gets
    // only its numbers again, since a pack's texts can be megabytes long.
    std::shared_ptr<const void> record;
};

// The title screen's way to the level packs (`packs`, `playlevel`, `TotLevs`),
// installed by the level files' side. Each may be empty: then there are no packs.
struct PackAccess {
    std::function<int()> count;                    // records in packs
    std::function<bool(int position)> choose;      // makes the pack at 1-based position playlevel
    std::function<bool(PackSummary& out)> chosen;  // playlevel's fields; false while there is none
    std::function<int()> totalLevels;              // playable levels over all packs (TotLevs)
};
extern PackAccess packAccess;

// The game's images that the title screen draws, loaded by the game's asset loader
// (above the framework). Each may be empty: the image is then left out.
struct TitleArt {
    std::function<int()> logo;       // hopvanelogo
    std::function<int()> panel;      // recterbig, behind the pack panel
    std::function<int()> starburst;  // the pack badge's stars
};
extern TitleArt titleArt;

// The chosen starting point (from 1) and the chosen pack's file, read by play.
extern int starterfor10;
extern std::string GameFile;

// The title loop's own state from frame to frame.
struct TitleState {
    int slide = 0;          // 0..32, the panels' slide-in
    float scroll = 0;       // the backdrop's drift
    int controlHeld = 0;    // the last poll found a control active
    int startBlocked = 0;   // no start and no choice until every control is let go
    int escGuard = 0;       // Esc quits only after it was seen up
    int badgeAngle = 0;
    int panelY = 0;         // top of the pack panel, for this frame
    int packPos = 1;        // 1-based position of the chosen pack
    int packCount = 0;
    int lastPackPos = 0;
    int quitTitle = 0;
    int pointsShown = 1;    // starting points in the row
    int pointsUnlocked = 1; // starting points that may be chosen
    PackSummary pack;       // the chosen pack as last read
    struct {
        pf::TextMeasure name, author, desc, sub[4];
    } packTexts;            // measures of the chosen pack's texts
};

// State at title entry: the first pack chosen, starting point 1.
void TitleEnter(TitleState& t);
// One title frame, ended by fps. False once Esc has ended the title screen.
bool TitleFrame(TitleState& t);
// Frames until Esc; returns 0 (the caller runs Finish).
int TitleLoop();

}  // namespace hv
