// The editor's side of the hooks through which the title screen reaches it.
#include "editor/editor.h"
#include "framework/globals.h"

namespace hv {

void InstallEditorHooks() {
    hooks.editor = [] { return Editor(); };
}

}  // namespace hv
