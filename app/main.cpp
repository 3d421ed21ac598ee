#include "editor/editor.h"
#include "framework/globals.h"
#include "framework/startup.h"
#include "game/play.h"
#include "levels/pack_access.h"
#include "music/music.h"
#include "platform/files.h"

int main() {
    hv::SetDataRoot(pf::AppDir());
    // The upper layers' side of the hooks through which lower layers call them.
    hv::InstallMusicHooks();
    hv::InstallGameHooks();
    hv::InstallPackAccess();  // after the game's hooks: both name the built-in packs
    hv::InstallEditorHooks();
    return hv::RunMain();
}
