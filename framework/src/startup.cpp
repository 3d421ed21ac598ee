#include "framework/startup.h"
#include "framework/maps.h"

#include <algorithm>
#include <cstdint>

#include "framework/display.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/input_codes.h"
#include "framework/log.h"
#include "framework/scores.h"
#include "framework/settings.h"
#include "framework/title.h"
#include "platform/platform.h"

namespace hv {

namespace {

// The built-in level packs (names and authors by slot) and the closing lines of the
// credits that name their outside designers, kept together so they stay in step.
// Each name equals its pack's header NAME exactly (data/levels/); the scan gives
// that pack the slot as its id. Slot 13's name and author also mark the pack whose
// panel carries the "Level 100" badge.
struct BuiltInRow {
    int slot;            // PreLevel / PreAuth slot, 0 for a credit line
    const char* name;    // pack name
    const char* author;  // pack author
    const char* credit;  // designer credit line (slot 0 rows), appended in order
};
constexpr BuiltInRow kBuiltIn[] = {
    {1, "Hopvane Tutorial", "Marvolyn", nullptr},
    {2, "Cobble Lane", "Marvolyn", nullptr},
    {3, "Lanterns and Levers", "Marvolyn", nullptr},
    {4, "Tamsk's Tangle", "Tamsk", nullptr},
    {5, "Two Hands Clapping", "Orla Penhallow & Bex Arundine", nullptr},
    {6, "Fernlight Foundry", "Kestrel of Fernlight Studio", nullptr},
    {7, "01 - Rooftops", "Marvolyn", nullptr},
    {8, "02 - Cellars", "Marvolyn", nullptr},
    {9, "03 - Orchards", "Marvolyn", nullptr},
    {10, "04 - Clockwork", "Marvolyn", nullptr},
    {11, "05 - Summit", "Marvolyn", nullptr},
    {12, "Wendrel's Windings", "Wendrel", nullptr},
    {13, "Hundredfold", "Tamsk", nullptr},
    {14, "Mossy Engines", "Marvolyn", nullptr},
    {15, "Fernlight Fables", "Kestrel of Fernlight Studio", nullptr},
    {16, "Pocket Puzzles", "Marvolyn", nullptr},
    {17, "Night Shift", "Marvolyn", nullptr},
    {18, "Tamsk Returns", "Tamsk", nullptr},
    {0, nullptr, nullptr, "Kestrel of Fernlight Studio"},  // slots 6 and 15
    {0, nullptr, nullptr, "Orla Penhallow"},               // slot 5, with Bex
    {0, nullptr, nullptr, "Bex Arundine"},
    {0, nullptr, nullptr, "Wendrel"},    // slot 12
    {0, nullptr, nullptr, "and Tamsk"},  // slots 4, 13 and 18
};

// The credits panel's opening lines; "" is a spacer.
const char* const kCredits[] = {
    "A Game by Marvolyn",
    "quabbit.net | orrinworks.net",
    "",
    "Game",
    "Made with C++20 and SDL2",
    "using Marvolyn's Framework",
    "",
    "Graphics",
    "Font : VARaredIduviz by Christian Robertson",
    "Font : Vanelight by Yanone",
    "Font : Banneret by Ryoichi Tsunekawa",
    "Graphics by Marvolyn",
    "Additional graphics by Pell Varnis",
    "",
    "Sound",
    "Title Music by Marvolyn",
    "Sound Effects by Marvolyn",
    "",
    "",
    "Original Levels designed by",
    "",
    "Marvolyn",
};

void AddCredit(const std::string& line) {
    if (credits >= 99) return;  // the slot after the last line must stay empty
    Credit[credits] = line;
    ++credits;
}

// Everything a run sets up afresh, so that a second run in one process (the tests)
// starts like the first.
void ResetRunState() {
    CloseLog();
    std::fill(std::begin(DrawMax), std::end(DrawMax), 0);
    std::fill(std::begin(DrawCount), std::end(DrawCount), 0);
    std::fill(std::begin(ResolutionW), std::end(ResolutionW), 0);
    std::fill(std::begin(ResolutionH), std::end(ResolutionH), 0);
    std::fill(std::begin(Font), std::end(Font), 0);
    std::fill(std::begin(sfx), std::end(sfx), 0);
    std::fill(std::begin(Channel), std::end(Channel), 0);
    std::fill(std::begin(ChannelVol), std::end(ChannelVol), 0.0f);
    std::fill(std::begin(MyBest), std::end(MyBest), 0);
    MostResses = 0;
    FirstRun = 0;
    MusicChannel = 0;
    tune = 0;
    CommonIcons = CommonIconsF = logo = QuabbitLogo = BadgeIcons = 0;
    InGame = EditMode = DidComplete = OptionScreen = SkipDraw = 0;
    UseFPS = 60;
    MyScrw = 1024;
    MyScrh = 768;
    JScrw = 1280;
    JScrh = 960;
    MyName = "Player";
    score = 0;
    driverChosen = 0;
    CloseRequested = 0;
    QuitChosen = 0;
}

// Creates a missing folder of the data tree; false when it is not there afterwards.
bool EnsureFolder(const std::string& path) {
    if (pf::FileType(path) == pf::FILETYPE_DIR) return true;
    return pf::CreateDir(path);
}

}  // namespace

void StartUp() {
    ResetRunState();
    MakeTitleAndCredits();
    InitMapTables();
    // The music tables are static and start empty; the trace still marks the step.
    pf::Trace("USED : " + std::to_string(pf::MemoryInUse()));
    pf::HideMouse();
    LastFrame = MMillisecs();
    DrawMax[1] = 50000;
    DrawMax[2] = 50000;
    ReadJoysticks();
    SetDefaults();

    // The log lives in Files/; without that folder the run goes on unlogged.
    if (!EnsureFolder(Paths.files)) pf::Trace("Cannot create " + Paths.files);
    OpenLog();
    ListAudioDrivers();
    ReadIni();
    ChooseAudioDriver();
    Debug("\tRequested Resolution : " + std::to_string(Options[OptWidth]) + "x" + std::to_string(Options[OptHeight]));
    Debug("\tSetup Loaded");
    Debug("");
    Debug("Grabbing Previous Scores");
    Debug("");
    pf::Trace(Paths.game);

    const int32_t deadline = static_cast<int32_t>(static_cast<uint32_t>(MMillisecs()) + 2500u);
    ChangeRes();
    MouseInput = 0;
    GameBadges = 16;
    InGame = 0;
    std::fill(std::begin(MyBest), std::end(MyBest), 0);
    Debug("Finished Loading");

    if (!EnsureFolder(Paths.levels)) Debug("\tCannot create " + Paths.levels);
    if (hooks.getLevs) {
        hooks.getLevs();
        hooks.getLevs();
    }
    // The splash (or the speed test's last frame) stays up until the deadline.
    while (static_cast<int32_t>(static_cast<uint32_t>(MMillisecs()) - static_cast<uint32_t>(deadline)) < 0)
        pf::Delay(1);
}

void MakeTitleAndCredits() {
    GameName = "#" + std::to_string(OrrinIssue) + " : " + GameName1 + " " + GameName2;
    pf::AppTitle(GameName);
    for (std::string& line : Credit) line.clear();
    credits = 1;
    for (const char* line : kCredits) AddCredit(line);
    for (std::string& s : PreLevel) s.clear();
    for (std::string& s : PreAuth) s.clear();
    for (const BuiltInRow& row : kBuiltIn) {
        if (row.slot > 0) {
            PreLevel[row.slot] = row.name;
            PreAuth[row.slot] = row.author;
        } else {
            AddCredit(row.credit);
        }
    }
}

void Finish() {
    const bool closeRequested = CloseRequested == 1;
    CloseRequested = 0;
    if (hooks.quitting) hooks.quitting();
    QuitChosen = 0;
    pf::ShowMouse();
    SaveIni();
    SaveScores();
    Debug("Closing Up");
    Debug("");
    Debug("Bye!");
    Debug("");
    Debug("Play again, soon!!");

    pf::EndGraphics();
    pf::Graphics(640, 480, 0, 60);
    pf::SetVirtualResolution(640, 480);
    pf::Cls();
    SetCol(0, 0, 80, 1);
    pf::DrawRect(0, 0, 640, 480);
    Blend(1);
    SetCol(255, 255, 255, 1);

    pf::AutoMidHandle(false);
    const int flags = pf::MASKEDIMAGE | pf::FILTEREDIMAGE;
    if (logo != 0) pf::FreeImage(logo);
    if (QuabbitLogo != 0) pf::FreeImage(QuabbitLogo);
    logo = pf::LoadImage(Paths.common + "logo.png", flags);
    QuabbitLogo = pf::LoadImage(Paths.common + "Quabbit.png", flags);
    if (logo != 0) pf::SetImageHandle(logo, 0, 0);
    if (QuabbitLogo != 0) pf::SetImageHandle(QuabbitLogo, 0, 0);
    SetSize(0.5f);
    if (logo != 0) pf::DrawImage(logo, 0, 0, 0);
    if (QuabbitLogo != 0) pf::DrawImage(QuabbitLogo, 384, 224, 0);
    SetSize(1);

    struct Line {
        int font, r, g, b;
        float a;
        int x, y;
        const char* text;
    };
    static const Line kLines[] = {
        {6, 0, 0, 0, 0.8f, 2, 222, "Thanks for Playing"},
        {7, 0, 0, 0, 0.8f, 52, 276, "Send Feedback!"},
        {6, 255, 255, 255, 1, 0, 220, "Thanks for Playing"},
        {7, 255, 255, 255, 1, 50, 274, "Send Feedback!"},
        {8, 180, 255, 255, 1, 320, 4, "This Game is Free"},
        {9, 180, 255, 255, 1, 270, 44, "I do not ask for money."},
        {9, 180, 255, 255, 1, 270, 64, "I create these games for fun."},
        {9, 180, 255, 255, 1, 270, 84, "All I ask is that players send some feedback."},
        {9, 180, 255, 255, 1, 270, 104, "A comment, an email, a vote."},
        {9, 180, 255, 255, 1, 270, 134, "Do the right thing."},
        {9, 180, 255, 255, 1, 270, 164, "Support Homebrew games by"},
        {9, 180, 255, 255, 1, 270, 184, "saying thanks to their developers."},
    };
    for (const Line& l : kLines) {
        pf::SetImageFont(Font[l.font]);
        SetCol(static_cast<float>(l.r), static_cast<float>(l.g), static_cast<float>(l.b), l.a);
        Text(l.x, l.y, l.text, 0, 0);
    }
    pf::Flip(-1);

    // Any key or enabled joystick input, either mouse button, Alt+F4 or a close
    // request. A close request that brought the quit here waits for no one: the
    // window system (a logout, say) wants the program gone.
    for (; !closeRequested;) {
        if (GetKey() > 0) break;
        if (pf::MouseDown(1) || pf::MouseDown(2)) break;
        if (pf::KeyDown(pf::KEY_F4) && (pf::KeyDown(pf::KEY_LALT) || pf::KeyDown(pf::KEY_RALT))) break;
        if (pf::AppTerminate()) break;
    }
    pf::EndGraphics();
    CloseLog();
    throw FinishExit{0};
}

int RunMain() {
    try {
        StartUp();
        TitleLoop();
        Finish();
    } catch (const FinishExit& e) {
        return e.status;
    }
}

}  // namespace hv
