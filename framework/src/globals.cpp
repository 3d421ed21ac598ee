#include "framework/globals.h"

namespace hv {

int Options[32] = {};
int KeyV[100] = {};
int sfx[201] = {};
int Channel[256] = {};
float ChannelVol[256] = {};
int MusicChannel = 0;
int Font[14] = {};
int DrawMax[11] = {};
int DrawCount[11] = {};
int InGame = 0;
int EditMode = 0;
int DidComplete = 0;
int OptionScreen = 0;
int SkipDraw = 0;
int JScrw = 1280, JScrh = 960;
int MyScrw = 1280, MyScrh = 960;
float mx = 0, my = 0, wx = 0, wy = 0;
int mh1 = 0, mh2 = 0;
std::string MyName = "Player";
int64_t score = 0;
DataPaths Paths;
Hooks hooks;

void SetDataRoot(const std::string& root) {
    std::string r = root;
    if (!r.empty() && r.back() != '/') r += '/';
    Paths.root = r;
    Paths.files = r + "Files/";
    Paths.common = Paths.files + "Common/";
    Paths.game = Paths.files + "117/";
    Paths.levels = r + "Hopvane10_Levels/";
}

}  // namespace hv
