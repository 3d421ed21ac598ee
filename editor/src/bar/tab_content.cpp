// What the bar shows above the tabs for the open tab.
#include "editor/loop.h"
#include "steps.h"

namespace hv {

// The palettes (Basic, Extra, Collect, Death) and the level settings panel are
// drawn here, after the tab row.
void TabContent() {}

}  // namespace hv
