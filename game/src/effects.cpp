// Particles and flame puffs.
#include "game/phases.h"

namespace hv {

void ParticlePhase() {}

void FlamePhase() {}

}  // namespace hv
