/*
 * Defines the state the framework shares between its files: options, key bindings, sound channels,
 * fonts, image handles, draw budgets, resolution tables, mouse state, screen sizes, score, credits
 * and data paths. SetDataRoot derives every data folder from one root.
 */
#include "framework/globals.h"

namespace hv {

const std::string GameName1 = "Hopvane";
const std::string GameName2 = "2010 edition";
std::string GameName;

int Options[100] = {};
int KeyV[101] = {};
int sfx[201] = {};
int Channel[260] = {};
float ChannelVol[260] = {};
int MusicChannel = 0;
int tune = 0;
int Font[20] = {};
const std::string MainFont = "VARaredIduviz";
const std::string SubFont = "Vanelight";
const std::string MainFontNarrow = "Hopvane Narrow";
const std::string SubFontNarrow = "Hopvane Narrow Title";
int CommonIcons = 0;
int CommonIconsF = 0;
int logo = 0;
int QuabbitLogo = 0;
int BadgeIcons = 0;
int DrawMax[20] = {};
int DrawCount[20] = {};
int UseFPS = 60;
int ResolutionW[1000] = {};
int ResolutionH[1000] = {};
int MostResses = 0;
int FirstRun = 0;
std::vector<std::string> AuxDrivers;
int InGame = 0;
int EditMode = 0;
int DidComplete = 0;
int OptionScreen = 0;
int SkipDraw = 0;
int MouseInput = 0;
int GameBadges = 16;
// The fixed layout size the drawing code positions against; the overlay spans JScrw.
int JScrw = 1280, JScrh = 960;
int MyScrw = 1024, MyScrh = 768;
// mx and my hold the mouse this frame; fps copies them into wx and wy before reading the new
// position.
float mx = 0, my = 0, wx = 0, wy = 0;
int mh1 = 0, mh2 = 0;
std::string MyName = "Player";
int64_t score = 0;
int MyBest[31] = {};
std::string Credit[100];
int credits = 1;
std::string PreLevel[30];
std::string PreAuth[30];
DataPaths Paths;
Hooks hooks;

// For issue 7 the game folder is "007"; an issue of more than three digits keeps the last three,
// e.g. 1234 gives "234".
void SetDataRoot(const std::string& root) {
    std::string r = root;
    // An empty root stays empty, so every folder becomes relative, starting at "Files/".
    if (!r.empty() && r.back() != '/') r += '/';
    Paths.root = r;
    Paths.files = r + "Files/";
    Paths.common = Paths.files + "Common/";
    std::string issue = "000" + std::to_string(OrrinIssue);
    Paths.game = Paths.files + issue.substr(issue.size() - 3) + "/";
    Paths.levels = r + "Hopvane10_Levels/";
}

}  // namespace hv
