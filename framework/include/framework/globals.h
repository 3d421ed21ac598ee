// The engine framework's shared state: settings tables, bindings, sound tables,
// mode flags, the virtual screen and the per-frame mouse sample.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hv {

// The game's identity: issue number, name and edition, and the title made of them.
constexpr int OrrinIssue = 117;
extern const std::string GameName1;  // "Hopvane"
extern const std::string GameName2;  // "2010 edition"
extern std::string GameName;         // "#117 : Hopvane 2010 edition", built at start-up

// The used slots of Options; every other slot stays 0.
enum OptionSlot : int {
    OptFullscreen = 1,  // 0 window, 1 full screen
    OptWide = 2,        // 1 when the opened mode is 16:9 or 16:10
    OptRenderer = 3,    // asked for by the settings file: 0 OpenGL, 1 "DX9", 2 "DX7"
    OptMode = 4,        // place of the display mode in ResolutionW/H, 0 none matched
    OptWidth = 5,       // display width in pixels
    OptHeight = 6,      // display height in pixels
    OptFrameSkip = 7,   // 1 draws and shows only every other frame
    OptMaster = 11,     // master volume 0..100
    OptSound = 12,      // sound-effect volume 0..100
    OptMusic = 13,      // music volume 0..100
    OptDriver = 14,     // audio driver: place in AuxDrivers, from 0
    OptJumpStyle = 21,  // 0 two-button, 1 one-button
};
// Setting slots 0..99, indexed by OptionSlot.
extern int Options[100];
// Control bindings 0..100: slot = (set - 1) * 20 + action; 0 unbound, else an input code.
extern int KeyV[101];

// Sound effects 1..200; channel slots 0..19 belong to the music engine, 20..255 to
// effects, 256..259 to nobody.
extern int sfx[201];
extern int Channel[260];
extern float ChannelVol[260];
extern int MusicChannel;  // title music
extern int tune;          // the title music's sound, loaded on the first display set-up

// Fonts 1..13, loaded by LoadCommon; the rest stay 0.
extern int Font[20];
// Font faces of slots 1..9 (file name without ".ttf").
extern const std::string MainFont;  // "VARaredIduviz"
extern const std::string SubFont;   // "Vanelight"
// Narrowed copies of the two, loaded for the slots that grow on displays under
// 900 wide, where the layouts' places stay and the letters would not fit.
extern const std::string MainFontNarrow;  // "Hopvane Narrow"
extern const std::string SubFontNarrow;   // "Hopvane Narrow Title"

// Images of the common folder and the badges, loaded by LoadCommon.
extern int CommonIcons;   // icons.png, 64 frames of 16 x 16, crisp
extern int CommonIconsF;  // the same, filtered; frame 63 is the pointer
extern int logo;          // the engine logo of Common/
extern int QuabbitLogo;   // the community site's logo
extern int BadgeIcons;    // badges.png of the game folder, 16 frames of 64 x 64

// Per-frame image budgets and counts, slots 0..19: 1 main sprites, 2 glow
// sprites, 3 particles.
extern int DrawMax[20];
extern int DrawCount[20];
// Frame rate the screen loops hand to fps; set by the speed test.
extern int UseFPS;

// Usable display modes in slots 1..MostResses.
extern int ResolutionW[1000];
extern int ResolutionH[1000];
extern int MostResses;
// 0 until the first LoadCommon has passed its splash, then 1.
extern int FirstRun;

// Audio driver names as the sound layer listed them at start-up; Options[14] indexes it.
extern std::vector<std::string> AuxDrivers;

// Mode flags.
extern int InGame;        // 0 menus, 1 playing, 2 while the pause menu runs
extern int EditMode;      // the editor is running
extern int DidComplete;   // test run reached the exit
extern int OptionScreen;  // overlay wanted
extern int SkipDraw;      // alternates every frame
extern int MouseInput;    // input mode, always 0 (keyboard): play shows no pointer
extern int GameBadges;    // number of badge kinds, 16

// Virtual screen and real display mode.
extern int JScrw, JScrh;
extern int MyScrw, MyScrh;

// Mouse sampled once per frame by fps.
extern float mx, my, wx, wy;
extern int mh1, mh2;

// Player name, the current game's score and the per-level bests that a new score
// record copies (entries 1..30).
extern std::string MyName;
extern int64_t score;
extern int MyBest[31];

// The credits panel's lines in slots 1..credits - 1 (slot 0 unused).
extern std::string Credit[100];
extern int credits;
// Built-in level packs: names and authors in slots 1..18; the pack scan pins the
// packs named in slots 1..PreMany (16, kept with the scan in levels/) to those ids.
extern std::string PreLevel[30];
extern std::string PreAuth[30];

// Absolute folders of the data tree, worked out once at start-up from the
// program's own folder. Each ends with "/".
struct DataPaths {
    std::string root;      // the program's folder
    std::string files;     // Files/
    std::string common;    // Files/Common/
    std::string game;      // Files/117/
    std::string levels;    // Hopvane10_Levels/
};
extern DataPaths Paths;
// Sets Paths from a root folder (the program's folder in play, a temp tree in tests).
void SetDataRoot(const std::string& root);

// Calls into upper layers, installed at start-up so that lower layers never
// include them. Each may be empty.
struct Hooks {
    std::function<void()> musicPlay;     // every frame, from fps
    // The game's assets, run by ChangeRes after LoadCommon. It must start with
    // AimFor(60, 2); while it is empty ChangeRes runs just the speed test.
    std::function<void()> loadGame;
    std::function<void()> getLevs;       // pack scan
    std::function<int()> playGame;       // from the title screen
    std::function<int()> editor;         // from the title screen
    // From Finish, before anything is saved: a game that is over but has no
    // record yet (its name entry, say, was cut short) gets its record now.
    std::function<void()> quitting;
};
extern Hooks hooks;

}  // namespace hv
