// The game's side of the hooks through which lower layers call into play.
#include "framework/comments.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "framework/name_entry.h"
#include "framework/scores.h"
#include "framework/title.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "levels/hooks.h"
#include "music/music.h"

namespace hv {

void InstallGameHooks() {
    LevelHooks& h = levelHooks;
    h.resetPlay = [](PlayReset what) {
        switch (what) {
            case PlayReset::LevelLoad:
                ResetForLevel();
                break;
            case PlayReset::EditorLoad:
                spinrot = spinto = 0;
                LevelStart = 0;
                LevelTook = NoTime;
                wpx = wpy = 0;
                particles.Clear();
                baddies.Clear();
                flames.Clear();
                break;
            case PlayReset::Thumbnail:
                LevelStart = 0;
                LevelTook = NoTime;
                wpx = wpy = 0;
                break;
        }
    };
    h.addMover = [](int t, int x, int y, int d) {
        bad = std::make_shared<die>();
        bad->t = t;
        bad->x = x;
        bad->y = y;
        bad->d = d;
        // Facing right from the start, so a Bat that first flies up or down shows Bat frames.
        if (t == MoverBat) bad->use = 8;
        baddies.AddLast(bad);
    };
    h.resetPlayers = [](int x, int y) {
        for (const auto& p : players) {
            pla = p;
            p->x = x;
            p->y = y;
            p->ox = p->oy = 0;
            p->anim = p->show = p->stp = 0;
            p->d = 1;
            p->dead = 0;
            p->scheme = Options[21];
            p->gfx = Ledgekid;
            for (int& slot : p->hold) slot = 0;
        }
    };
    h.setCamera = [](float sx, float sy, float ax, float ay) {
        scrx = sx;
        scry = sy;
        aimx = ax;
        aimy = ay;
    };
    h.viewZoom = [] { return zoom; };
    h.newSong = [](const std::string& name, int seed, int tempo) { QVZM_NewSong(name, seed, tempo); };
    h.comment = [](const std::string& text) { AddComment(text); };

    gameHooks.getPlayerName = [] { GetPlayerName(); };
    gameHooks.addScore = [](const ScoreEntry& e) { AddScore(e.Score, e.Name, e.Best, e.GameMode, e.Quit); };
    titleArt.logo = [] { return hopvanelogo; };
    titleArt.panel = [] { return recterbig; };
    titleArt.starburst = [] { return starburst; };

    hooks.loadGame = [] { LoadGame(); };
    hooks.playGame = [] { return PlayGame(); };
}

}  // namespace hv
