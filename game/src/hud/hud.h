// What the three HUD files share: the slide rule of the intro's layers.
#pragma once

namespace hv {

// How far an intro layer stands from its resting place, in steps of the intro
// counter s: s + hold while s is below -hold, 0 from -hold to hold, s - hold
// above. The stripes hold 30, the unlock banner 70, the level title 100.
int IntroSlide(int s, int hold);

}  // namespace hv
