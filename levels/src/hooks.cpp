#include "levels/hooks.h"

namespace hv {

LevelHooks levelHooks;

}  // namespace hv
