// Sprung Spike: once the player has left it, it rises in two stages of two
// frames and becomes an ordinary upward spike.
#include "tiles/tiles.h"

namespace hv {

void SprungSpikeRule(int cell) { RiseStep(cell, TileSprungSpike1, TileSprungSpike2, TileSpikesUp); }

}  // namespace hv
