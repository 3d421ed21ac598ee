// What the bar shows above the tabs for the open tab.
#include "editor/loop.h"
#include "steps.h"

namespace hv {

void TabContent() {
    PaletteRow(ed.EditTab);
    SettingsPanel();
}

}  // namespace hv
