// Random level titles: "The " + noun + link + object.
#include "editor/editor.h"
#include "platform/random.h"

namespace hv {

// Picks one entry from each table and joins them; each draw from 1 to the table's count, minus
// one, becomes an index from 0.
std::string GimmeATitle() {
    // Each array bound matches the count passed to pf::Rand below, so adding or removing an entry
    // means changing both numbers.
    static const char* const kNouns[21] = {"Vines", "Floor",  "Ladder", "Sphere", "Wall",   "Dart",      "Dude",
                                           "Slide", "Hunt",   "Flames", "Key",    "Danger", "Light",     "Pain",
                                           "Fun",   "Secret", "Challenge", "Way", "Dash",   "Door",      "Mine"};
    // Each link brings the spaces on both of its sides.
    static const char* const kLinks[19] = {" in ",      " on ",     " Around ",     " Under ",    " Beside ",
                                           " Beneath ", " and ",    " Behind ",     " Inside ",   " From ",
                                           " of ",      " Through ", " Within ",    " to ",       " Has ",
                                           " That Found ", " That Saw ", " That Ate ", " That Made "};
    // Each object carries its own "the" or "Your", so nothing is added before it.
    static const char* const kObjects[18] = {"the Wall",    "the Floor",  "Your Hand",         "Your Head",
                                             "Your Pants",  "the Past",   "the Times",         "Your Mind",
                                             "the Inevitability", "the Explosives", "the Air", "the Surface",
                                             "the Bricks",  "the Sphere", "the Exit",          "the Maze",
                                             "Your Quest",  "Your Adventure"};
    // The trailing space here and each link's own spaces separate the words: "The " + "Key" + " of
    // " + "the Past" gives "The Key of the Past".
    std::string title = "The ";
    title += kNouns[pf::Rand(1, 21) - 1];
    title += kLinks[pf::Rand(1, 19) - 1];
    title += kObjects[pf::Rand(1, 18) - 1];
    return title;
}

}  // namespace hv
