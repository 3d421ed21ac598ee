// Run-length packing of a level's text into the one packed data line.
#pragma once
#include <string>

namespace hv {

// Pairs of a count letter (A..Z 1..26, a..z 27..52) and the repeated
// character, a blank after every tenth pair that another pair follows.
std::string QVZrunch(const std::string& text);
// The text back; characters outside A..z in count position are skipped, and a
// count letter alone at the very end adds nothing.
std::string QuVZrunch(const std::string& packed);

}  // namespace hv
