// The play loop: the set-up of a game, the fixed order of a frame's phases, the
// level end with the speed bonus, lives and loads, the end banner and the end of
// a game with progress, name entry and the score record.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "framework/comments.h"
#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "framework/name_entry.h"
#include "framework/scores.h"
#include "framework/sound.h"
#include "framework/title.h"
#include "game/phases.h"
#include "game/play.h"
#include "game/records.h"
#include "game/resets.h"
#include "game/state.h"
#include "game/view.h"
#include "levels/loader.h"
#include "levels/packs.h"
#include "music/music.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/system.h"

namespace hv {


namespace {

// A copy of the last frame of play, for the end banner to stand on.
int lastFrame = 0;

void AddToScore(int64_t points) {
    score = std::min<int64_t>(score + points, INT_MAX);
}

void KeepLastFrame() {
    if (MyScrw <= 0 || MyScrh <= 0) return;
    if (lastFrame == 0 || pf::ImageWidth(lastFrame) != MyScrw || pf::ImageHeight(lastFrame) != MyScrh) {
        if (lastFrame != 0) pf::FreeImage(lastFrame);
        lastFrame = pf::CreateImage(MyScrw, MyScrh, 1, pf::DYNAMICIMAGE);
        pf::SetImageHandle(lastFrame, 0, 0);
    }
    pf::GrabImage(lastFrame, 0, 0, 0);
}

void DrawLastFrame() {
    if (lastFrame == 0) return;
    ResetDraw();
    pf::SetScale(static_cast<float>(JScrw) / static_cast<float>(MyScrw),
                 static_cast<float>(JScrh) / static_cast<float>(MyScrh));
    pf::DrawImage(lastFrame, 0, 0, 0);
    ResetDraw();
}

void DropLastFrame() {
    if (lastFrame != 0) pf::FreeImage(lastFrame);
    lastFrame = 0;
}

void SpeedBonusPanel() {
    ResetDraw();
    pf::SetImageFont(Font[6]);
    const std::string bonus = std::to_string(static_cast<int64_t>(LevelClock) - LevelTook);
    const std::string total = "Score : " + std::to_string(score);
    const int cx = JScrw / 2, cy = JScrh / 2;
    SetCol(0, 0, 0, 1);
    Text(cx + 2, cy + 152, "Speed Bonus", 1, 1);
    Text(cx + 2, cy + 212, bonus, 1, 1);
    Text(cx + 2, cy + 272, total, 1, 1);
    SetCol(255, 255, 0, 1);
    Text(cx, cy + 150, "Speed Bonus", 1, 1);
    SetCol(255, 128, 0, 1);
    Text(cx, cy + 210, bonus, 1, 1);
    SetCol(0, 180, 255, 1);
    Text(cx, cy + 270, total, 1, 1);
}

void NoBonusPanel() {
    ResetDraw();
    pf::SetImageFont(Font[6]);
    const std::string total = "Score : " + std::to_string(score);
    const int cx = JScrw / 2, cy = JScrh / 2;
    SetCol(0, 0, 0, 1);
    Text(cx + 2, cy + 152, "No Speed Bonus", 1, 1);
    Text(cx + 2, cy + 272, total, 1, 1);
    SetCol(255, 0, 0, 1);
    Text(cx, cy + 150, "No Speed Bonus", 1, 1);
    SetCol(0, 180, 255, 1);
    Text(cx, cy + 270, total, 1, 1);
}

// At most 286 a frame, the rest at once in the last frame before the next level.
void CountBonus() {
    int& left = play.bonusleft;
    for (int step : {200, 50, 25, 10}) {
        if (left > step) {
            left -= step;
            AddToScore(step);
        }
    }
    if (left >= 1) {
        left -= 1;
        AddToScore(1);
    }
    if (deadfor == 119) {
        AddToScore(left);
        left = 0;
    }
}

void SaveProgress() {
    if (play.progressSaved) return;
    play.progressSaved = true;
    if (playlevel) {
        if (play.CurLevel - 1 > playlevel->TopLev) playlevel->TopLev = play.CurLevel - 1;
        if (playlevel->TopLev > playlevel->Levels) playlevel->TopLev = playlevel->Levels;
    }
    SavePoints();
}

void MakeRecord() {
    SaveProgress();
    if (!play.recordOwed) return;
    play.recordOwed = false;
    // The record's Badges, Level and GameFlags come from Mybadges, GameLevel
    // and GameFlags, which nothing in play raises.
    AddScore(score, MyName, MyBest, playlevel ? playlevel->GameMode : 0, play.EndCode == 99 ? 1 : 0);
}

void EndOfGame() {
    pf::FlushKeys();
    QVZM_Stop();
    InGame = 0;
    if (EditMode == 0) {
        pf::Delay(1500);
        SaveProgress();
        if (MusicChannel == 0) PlayMusic(tune);
        GetPlayerName();
        MakeRecord();
    }
    DropLastFrame();
    pf::FlushKeys();
}

void PlayFrame() {
    CLS3d(1);
    if (spinrot > 0) {
        --spinrot;
        spinto = (spinto + 2) % 360;
    }
    if (stripes > 118) ++LevelStart;
    EaseView();
    DrawBackdrop();
    StarPass();
    ChooseZoomTarget();
    TileDrawPass();
    LandingSound();
    DoorHandOver();
    TileLogicPass();
    PlayerPhase();
    if (deadfor > 0) LevelEnd();
    MoverPhase();
    ParticlePhase();
    FlamePhase();
    Clouds();
    LevelIntro();
    // F11 hides the status bar and the tutorial (a screenshot shows the play view).
    if (!pf::KeyDown(pf::KEY_F11)) {
        if (stripes > 0 || play.EndCode != 0) StatusBar();
        TutorialPanel();
    }
    // The banner stands on the last frame drawn in full; keep it before fps shows
    // it (or the pause menu, opened by Esc inside fps, draws over it). With frame
    // skipping on, the frame that ends a level may be one that draws no pictures,
    // so the frame before it is kept as well.
    const bool levelEndNext = Options[OptFrameSkip] == 1 && deadfor == 119;
    const bool mayEnd = play.EndCode != 0 || levelEndNext || (InGame == 1 && pf::KeyDown(pf::KEY_ESCAPE));
    if (EditMode == 0 && DrawnFrame() && mayEnd) KeepLastFrame();
    if (fps(UseFPS, 0, MouseInput) == 99) play.EndCode = 99;
    if (play.EndCode != 0 && EditMode == 0) EndBanner();
}

}  // namespace

void LevelEnd() {
    yer& p = *pla;
    if (LevelTook == NoTime && p.dead == DeadExit) {
        LevelTook = LevelStart;
        play.bonusleft = static_cast<int>(
            std::clamp<int64_t>(static_cast<int64_t>(LevelClock) - LevelStart, INT_MIN, INT_MAX));
    }
    if (EditMode == 0) {
        const bool par = LevelClock != NoTime;
        if (p.dead == DeadExit && par && LevelTook <= LevelClock) {
            SpeedBonusPanel();
            CountBonus();
        }
        if (p.dead == DeadExit && par && LevelTook > LevelClock) NoBonusPanel();
        if (deadfor < 120) return;
        if (p.dead < DeadExit) {
            --p.lives;
            // A level that cannot be loaded again ends the game as lost.
            if (p.lives < 0 || GetMap(GameFile, play.CurLevel) == -1) play.EndCode = 2;
        } else {
            ++play.CurLevel;
            if (GetMap(GameFile, play.CurLevel) == -1) play.EndCode = 1;
        }
        return;
    }
    if (deadfor < 120) return;
    if (p.dead < DeadExit) {
        play.EndCode = 2;
        DidComplete = 0;
    } else {
        play.EndCode = 1;
        DidComplete = 1;
    }
}

void EndBanner() {
    const std::string words = play.EndCode == 1 ? "Complete!" : "Game Over";
    DrawLastFrame();
    pf::Flip(1);
    // What a show leaves in the back buffer is undefined: lay the last frame again.
    DrawLastFrame();
    auto copy = [&](int dx, int dy, float r, float g, float b) {
        ResetDraw();
        SetCol(r, g, b, 1);
        pf::SetImageFont(Font[5]);
        Text(JScrw / 2 + dx, JScrh / 2 + dy, words, 1, 1);
    };
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy) copy(dx, dy, 255, 255, 255);
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) copy(dx, dy, 8, 8, 8);
    ResetDraw();
    SetCol(255, 0, 0, 1);
    if (play.EndCode == 1) SetCol(255, 255, 0, 1);
    pf::SetImageFont(Font[5]);
    Text(JScrw / 2, JScrh / 2, words, 1, 1);
    pf::Flip(1);
}

void RecordEndedGame() {
    if (!play.recordOwed) return;
    // The pause menu's Quit ends the game though play has not seen its 99 yet.
    if (QuitChosen == 1) play.EndCode = 99;
    if (play.EndCode == 0) return;  // quit in the middle of a game: no record
    MakeRecord();
}

int PlayGame() {
    // The title starts a game only with a pack chosen; only a test run from the
    // editor plays without one.
    if (EditMode == 0 && !playlevel) return 0;
    lastFrame = 0;  // every game ends by dropping its copy
    ResetForGame();
    play.recordOwed = EditMode == 0;
    InGame = 1;
    pf::FlushKeys();
    MakeStars();
    play.CurLevel = starterfor10 == 1 ? 1 : 4 * (starterfor10 - 1);

    pla = std::make_shared<yer>();
    pla->cont = 1;
    pla->lives = 3;
    players.AddLast(pla);

    // A first level that cannot be loaded leaves the small walled room with
    // spikes for a floor: the game plays on there, and ends at the reload.
    if (EditMode == 0) GetMap(GameFile, play.CurLevel);
    if (EditMode == 1) GetMap("", -1);
    zoom = ZoomForLevel(LevelZoom);
    play.aimzoom = zoom;

    do {
        PlayFrame();
    } while (play.EndCode == 0);

    EndOfGame();
    return 0;
}

}  // namespace hv
