// What the HUD's steps share: the measures of the level's own texts, which a
// level file may make megabytes long.
#pragma once
#include "platform/graphics.h"

namespace hv {

// Taken again only when the font changes or a level loads.
struct LevelTextMeasures {
    pf::TextMeasure introName, introDesc;  // the level title's fonts
    pf::TextMeasure barName;               // the status bar's
};
extern LevelTextMeasures levelTexts;
void ResetHudForLevel();

}  // namespace hv
