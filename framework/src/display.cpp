/*
 * Sets up the display and the assets shared by every game. ChangeRes lists the usable modes, opens
 * graphics and picks the virtual resolution. It then calls LoadCommon to reload fonts, icons,
 * logos, badges, effects and scores, and after that either hooks.loadGame or the AimFor sprite
 * test. FirstRun separates the first set-up, which shows the splash and starts the title music,
 * from later ones, which close graphics first and save scores before re-reading them.
 */
#include "framework/display.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/log.h"
#include "framework/scores.h"
#include "framework/sound.h"
#include "platform/platform.h"

namespace hv {

namespace {

const char* const kRule = "-=-=-=-=-=-=-=-=-=-=-=-=-=-";

// Accepts 4:3, 16:9 and 16:10 using integer division, which truncates: for 1366 x 768, 1366 * 9 /
// 16 is 768.375, cut to 768, so the mode counts as 16:9.
bool Usable(int w, int h) { return w * 3 / 4 == h || w * 9 / 16 == h || w * 10 / 16 == h; }

// The diagonal bands behind the splash and the speed test.
void DrawBands() {
    SetRot(-45);
    float v = 25.0f;
    const int height = JScrh;
    // One band every 10 units down the screen, placed at 3 * k and 30 tall. On an 80-unit cycle,
    // phases 0 and 40 are orange, 10..30 blue and 50..70 yellow. v brightens by 1 a row until it
    // reaches 200, plus 2 on each orange row.
    for (int k = 0; k <= height; k += 10) {
        if (v < 200) v += 1;
        const int phase = k % 80;
        if (phase == 0 || phase == 40) {
            SetCol(v, v / 2, 0);
            v += 2;
        } else if (phase < 40) {
            SetCol(0, v / 2, v);
        } else {
            SetCol(v, v, 0);
        }
        pf::DrawRect(-100, static_cast<float>(3 * k), static_cast<float>(JScrw + 1800), 30);
    }
}

// Both logos at one and a half times their size, centred at 30 % and 70 % of the screen.
void DrawLogos() {
    ResetDraw();
    SetSize(1.5f);
    pf::DrawImage(logo, JScrw * 0.3f, JScrh * 0.3f, 0);
    pf::DrawImage(QuabbitLogo, JScrw * 0.7f, JScrh * 0.7f, 0);
    SetSize(1);
}

}  // namespace

// Frees the image held before taking the fresh one, so a reload keeps one image per handle; a
// fresh 0 leaves the handle at 0.
void ReplaceImage(int& handle, int fresh) {
    if (handle != 0) pf::FreeImage(handle);
    handle = fresh;
}

int ChangeRes() {
    MostResses = 0;
    for (const pf::DisplayMode& m : pf::GraphicsModes()) {
        const int w = m.width, h = m.height;
        if (!Usable(w, h)) continue;
        bool listed = false;
        // Skips a mode whose size is already listed, since the platform can report the same size
        // more than once (at other depths or rates, say).
        for (int i = 1; i <= MostResses && !listed; ++i) listed = ResolutionW[i] == w && ResolutionH[i] == h;
        if (listed || MostResses >= 999) continue;
        ++MostResses;
        ResolutionW[MostResses] = w;
        ResolutionH[MostResses] = h;
        // The entry matching the configured size becomes OptMode. When no entry matches, MyScrw
        // and MyScrh keep their earlier values, and the two lines below write those back into the
        // options.
        if (w == Options[OptWidth] && h == Options[OptHeight]) {
            Options[OptMode] = MostResses;
            MyScrw = w;
            MyScrh = h;
        }
    }
    Options[OptWidth] = MyScrw;
    Options[OptHeight] = MyScrh;

    Debug("");
    Debug(kRule);
    Debug("Applying Graphical Settings");
    // FirstRun 1 means graphics are already open from an earlier set-up, so they are closed before
    // reopening.
    if (FirstRun == 1) {
        pf::EndGraphics();
        Debug("\tChanged Graphics Mode ingame.");
    }
    Options[OptRenderer] = 0;
    Debug("\tUsing OpenGL Driver");

    int depth = 0;
    if (Options[OptFullscreen] == 1) {
        // Takes the deepest of 32, 24 and 16 bits that the size offers; depth stays 0, which opens
        // a window, when fullscreen is off or no depth fits.
        for (int d : {32, 24, 16}) {
            if (pf::GraphicsModeExists(MyScrw, MyScrh, d, 0)) {
                depth = d;
                break;
            }
        }
        if (depth == 0) AddComment("Can't set to fullscreen in this resolution.", 1);
    }
    Debug("\tResolution : " + std::to_string(MyScrw) + "x" + std::to_string(MyScrh) + "," + std::to_string(depth));

    // The marker is written before graphics open and deleted at the end, so it remains only if the
    // run stops in between.
    const std::string marker = Paths.game + "crash.dat";
    int f = pf::WriteFile(marker);
    if (f != 0) pf::CloseFile(f);
    if (!pf::Graphics(MyScrw, MyScrh, depth, 60) && depth != 0) {
        // The mode is listed but will not open (at 60 Hz, say): a window rather than no display.
        AddComment("Can't set to fullscreen in this resolution.", 1);
        pf::Graphics(MyScrw, MyScrh, 0, 60);
    }

    // Sets the virtual resolution: 4:3 gives 1280 x 960, 16:9 gives 1600 x 900 and 16:10 gives
    // 1440 x 900. For example, 1920 x 1200 passes 1920 * 10 / 16 == 1200 and gets 1440 x 900.
    Options[OptWide] = 0;
    JScrw = 1280;
    JScrh = 960;
    if (MyScrw * 9 / 16 == MyScrh) {
        Options[OptWide] = 1;
        JScrw = 1600;
        JScrh = 900;
        Debug("\tWidescreen mode!");
    }
    if (MyScrw * 10 / 16 == MyScrh) {
        Options[OptWide] = 1;
        JScrw = 1440;
        JScrh = 900;
        Debug("\tWidescreen mode B (10:16)!");
    }
    pf::SetVirtualResolution(static_cast<float>(JScrw), static_cast<float>(JScrh));

    LoadCommon();
    if (hooks.loadGame) hooks.loadGame();
    else AimFor(60, 2);

    Debug(kRule);
    pf::DeleteFile(marker);
    return 0;
}

int LoadCommon() {
    // Read before the splash block below sets FirstRun to 1, so the first set-up loads scores
    // without saving them first.
    const bool laterRun = FirstRun == 1;
    pf::AutoMidHandle(true);
    Debug("");
    Debug("Loading : Common Objects");
    Debug("");
    Debug("Switching to Default Folder");
    Debug("");

    Debug("\tDefault Fonts");
    // Font scale factors: a for most slots, b for the small slots 2 and 3. Below 900 pixels wide,
    // slot 2 is 16 * 1.4 = 22.4, truncated to 22.
    float a = 1.0f, b = 1.0f;
    if (MyScrw < 900) {
        a = 1.2f;
        b = 1.4f;
    }
    if (MyScrw < 600) {
        a = 1.5f;
        b = 2.0f;
    }
    const std::string mainFace = Paths.common + MainFont + ".ttf";
    const std::string titleFace = Paths.common + SubFont + ".ttf";
    const std::string displayFace = Paths.common + "Banneret Bold.ttf";
    const std::string mainNarrow = Paths.common + MainFontNarrow + ".ttf";
    const std::string titleNarrow = Paths.common + SubFontNarrow + ".ttf";
    struct FontSpec {
        const std::string* face;
        int base;
        float factor;
        const std::string* grown;  // the face for a factor above 1: the same letters, narrower
    };
    // Slot 0 is unused; slots 1..9 scale the main or title face, and slots 10..13 use the display
    // face at a fixed size.
    const FontSpec specs[14] = {
        {nullptr, 0, 0, nullptr},
        {&mainFace, 24, a, &mainNarrow},
        {&mainFace, 16, b, &mainNarrow},
        {&mainFace, 16, b, &mainNarrow},
        {&mainFace, 20, a, &mainNarrow},
        {&titleFace, 96, a, &titleNarrow},
        {&titleFace, 72, a, &titleNarrow},
        {&titleFace, 32, a, &titleNarrow},
        {&mainFace, 32, a, &mainNarrow},
        {&mainFace, 14, a, &mainNarrow},
        {&displayFace, 112, 1, nullptr},
        {&displayFace, 64, 1, nullptr},
        {&displayFace, 32, 1, nullptr},
        {&displayFace, 20, 1, nullptr},
    };
    bool grownFailed[2] = {false, false};  // the narrowed main and title faces
    for (int slot = 1; slot <= 13; ++slot) {
        if (Font[slot] != 0) pf::FreeImageFont(Font[slot]);
        const FontSpec& s = specs[slot];
        const int size = static_cast<int>(static_cast<float>(s.base) * s.factor);
        Font[slot] = 0;
        // A tree without the narrowed faces still shows the usual ones, only wider.
        if (s.factor > 1 && s.grown) {
            Font[slot] = pf::LoadImageFont(*s.grown, size, pf::SMOOTHFONT);
            // Index 1 records the narrowed title face, index 0 the narrowed main face.
            if (Font[slot] == 0) grownFailed[s.grown == &titleNarrow ? 1 : 0] = true;
        }
        if (Font[slot] == 0) Font[slot] = pf::LoadImageFont(*s.face, size, pf::SMOOTHFONT);
    }
    if (grownFailed[0]) DebugNotLoaded(mainNarrow);
    if (grownFailed[1]) DebugNotLoaded(titleNarrow);
    // Each face is logged once, when any slot that uses it ended with no font.
    for (const std::string* face : {&mainFace, &titleFace, &displayFace}) {
        bool failed = false;
        for (int slot = 1; slot <= 13; ++slot) failed = failed || (specs[slot].face == face && Font[slot] == 0);
        if (failed) DebugNotLoaded(*face);
    }
    pf::SetImageFont(Font[1]);

    // Channels still sounding play on; their handles are simply forgotten.
    for (int i = 0; i <= 256; ++i) {
        Channel[i] = 0;
        ChannelVol[i] = 1.0f;
    }

    // CommonIconsF is the filtered copy and CommonIcons the unfiltered one; both hold 64 frames of
    // 16 x 16.
    const int smooth = pf::MASKEDIMAGE | pf::FILTEREDIMAGE;
    Debug("\tDefault Icons");
    const std::string icons = Paths.common + "icons.png";
    ReplaceImage(CommonIconsF, pf::LoadAnimImage(icons, 16, 16, 0, 64, smooth));
    ReplaceImage(CommonIcons, pf::LoadAnimImage(icons, 16, 16, 0, 64, pf::MASKEDIMAGE));
    if (CommonIconsF == 0 || CommonIcons == 0) DebugNotLoaded(icons);
    Debug("\tLogos");
    const std::string logoFile = Paths.common + "logo.png", quabbitFile = Paths.common + "Quabbit.png";
    ReplaceImage(logo, AssetLoaded(pf::LoadImage(logoFile, smooth), logoFile));
    ReplaceImage(QuabbitLogo, AssetLoaded(pf::LoadImage(quabbitFile, smooth), quabbitFile));
    Debug("\tBadgeGet");

    // First set-up only: one splash frame, then the title music, then FirstRun is set to 1 so the
    // splash is not shown again.
    if (FirstRun == 0) {
        CLS3d(1);
        DrawBands();
        DrawLogos();
        pf::Flip(-1);
        const std::string tuneFile = Paths.game + GameName1 + ".ogg";
        tune = AssetLoaded(pf::LoadSound(tuneFile, 0), tuneFile);
        if (tune != 0) PlayMusic(tune);
        FirstRun = 1;
    }

    Debug("");
    Debug("Switching to Game Folder");
    const std::string badges = Paths.game + "badges.png";
    ReplaceImage(BadgeIcons, AssetLoaded(pf::LoadAnimImage(badges, 64, 64, 0, 16, smooth), badges));

    Debug("");
    Debug("Loading Sound effects");
    // Tries 001.wav .. 200.wav. A missing file leaves sfx[n] unchanged and is logged only when it
    // is in the played range 2..30.
    for (int n = 1; n <= 200; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "%03d.wav", n);
        const std::string path = Paths.game + name;
        if (pf::FileType(path) == pf::FILETYPE_NONE) {
            if (n >= kFirstPlayedSfx && n <= kLastPlayedSfx) DebugNotLoaded(path);
            continue;
        }
        Debug("\tSFX(" + std::to_string(n) + ")");
        sfx[n] = AssetLoaded(pf::LoadSound(path, 0), path);
    }
    Debug("Sounds loaded");
    Debug("");

    // A later set-up re-reads the score file: write it first so that no record
    // made since start-up is lost.
    if (laterRun) SaveScores();
    LoadScores();
    return 0;
}

// Finds how many sprites can be drawn at the target rate and splits that count into the three
// DrawMax limits; second is used as the test sprites' size.
int AimFor(int target, int second) {
    DebugMode = 0;
    if (Options[OptFrameSkip] == 1) target = 30;
    UseFPS = target;
    DrawMax[1] = 500;
    DrawMax[2] = 500;
    DrawMax[3] = 250;
    int best = 0;
    Debug("Starting Engine Test");
    Debug("Aiming for " + std::to_string(target) + "," + std::to_string(second));

    // Counts go from 500 to 20000 in steps of 500, and each count is drawn for eight frames paced
    // by fps before FramesPerSec is judged.
    for (int count = 500; count <= 20000; count += 500) {
        for (int frame = 0; frame < 8; ++frame) {
            CLS3d(1);
            ResetDraw();
            DrawBands();
            DrawLogos();
            // Invisible sprites (black at alpha 0) that still cost a draw each.
            for (int i = 0; i <= count; ++i) {
                SetRot(static_cast<float>(pf::Rand(1, 360)));
                SetCol(0, 0, 0, 0);
                SetSize(static_cast<float>(second));
                const int y = pf::Rand(1, JScrh);
                const int x = pf::Rand(1, JScrw);
                pf::DrawImage(CommonIcons, static_cast<float>(x), static_cast<float>(y), 0);
            }
            fps(250, 0, 0);
        }
        // The 500 round is a warm-up that is never judged.
        if (count < 1000) continue;
        // Reaching exactly target - 2 both records the count and stops: at target 60, 58 fps with
        // 3000 sprites sets best to 3000 and ends the test.
        if (FramesPerSec >= target - 2) best = count;
        if (FramesPerSec <= target - 2) break;
    }

    Debug("Test Complete");
    // Splits best 40 / 40 / 20: a best of 5000 gives 2000, 2000 and 1000.
    DrawMax[1] = static_cast<int>(best * 0.4);
    DrawMax[2] = static_cast<int>(best * 0.4);
    DrawMax[3] = static_cast<int>(best * 0.2);
    Debug("");
    Debug("Engine Test Results");
    Debug("");
    Debug("\tMaximum Sprites Allowed for " + std::to_string(target) + " Frames Per Second");
    Debug("\tMain sprites : " + std::to_string(DrawMax[1]));
    Debug("\tGlowy Sprites : " + std::to_string(DrawMax[2]));
    Debug("\tParticles : " + std::to_string(DrawMax[3]));
    Debug("");
    // Below 1000 main sprites (best under 2500), the floors apply and the game drops to 30 fps
    // with frame skip on; a best of 2000 gives 800, which is raised to 1000.
    if (DrawMax[1] < 1000) {
        DrawMax[1] = 1000;
        UseFPS = 30;
        Options[OptFrameSkip] = 1;
    }
    if (DrawMax[2] < 500) DrawMax[2] = 500;
    if (DrawMax[3] < 250) DrawMax[3] = 250;
    // This line is also written when frame skip had already forced 30 fps, even if no floor was
    // applied.
    if (UseFPS == 30) Debug("Settings Overwritten, Set to Default Lower Limits at 30fps.");
    Debug("");
    DebugMode = 0;
    return 0;
}

}  // namespace hv
