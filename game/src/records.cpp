/*
 * Holds the game's object lists with a current-item pointer for each; ClearLevelLists empties all
 * but players and stars.
 */
#include "game/records.h"

namespace hv {

pf::List<yer> players;
pf::List<die> baddies;
pf::List<icle> particles;
pf::List<me> flames;
pf::List<rs> stars;

std::shared_ptr<yer> pla;
std::shared_ptr<die> bad;
std::shared_ptr<icle> part;
std::shared_ptr<me> fla;
std::shared_ptr<rs> sta;

void ClearLevelLists() {
    particles.Clear();
    baddies.Clear();
    flames.Clear();
}

}  // namespace hv
