// The game's side of the hooks through which lower layers call into play.
#include "framework/comments.h"
#include "framework/globals.h"
#include "framework/maps.h"
#include "framework/title.h"
#include "game/play.h"
#include "game/records.h"
#include "game/resets.h"
#include "game/state.h"
#include "game/view.h"
#include "levels/hooks.h"
#include "movers/movers.h"
#include "player/player.h"

namespace hv {

// Fills the three hook tables through which lower layers reach play. The level hooks map each
// PlayReset kind to its reset, add movers, place players, set the camera and report the zoom. The
// title art hands back the logo, panel and starburst images, and the game hooks load, play and
// record a quit. Each captureless lambda only forwards, reading globals such as zoom when called.
void InstallGameHooks() {
    LevelHooks& h = levelHooks;
    h.resetPlay = [](PlayReset what) {
        switch (what) {
            case PlayReset::LevelLoad: ResetForLevel(); break;
            case PlayReset::EditorLoad: ResetForEditorLoad(); break;
            case PlayReset::Thumbnail: ResetForThumbnail(); break;
        }
    };
    h.addMover = [](int t, int x, int y, int d) { AddMover(t, x, y, d); };
    h.resetPlayers = [](int x, int y) { PutPlayersAt(x, y); };
    h.setCamera = [](float sx, float sy, float ax, float ay) { SetCamera(sx, sy, ax, ay); };
    h.viewZoom = [] { return zoom; };

    titleArt.logo = [] { return hopvanelogo; };
    titleArt.panel = [] { return recterbig; };
    titleArt.starburst = [] { return starburst; };

    hooks.loadGame = [] { LoadGame(); };
    hooks.playGame = [] { return PlayGame(); };
    hooks.quitting = [] { RecordEndedGame(); };
}

}  // namespace hv
