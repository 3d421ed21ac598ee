// Note letters as playback-rate ratios, laid out like a tracker keyboard: the
// lower letter row is the octave below "q", the upper row and digits the octave
// from "q", and "i 9 o 0 p [ = ]" go on upward. The ratios are the rounded
// three-decimal values, halved and doubled exactly for the outer octaves.
#include "music/music.h"

namespace hv {

namespace {
struct Key {
    char letter;
    float ratio;
};
constexpr Key kKeys[32] = {
    {'z', 0.0f},  // a rest, not 0.5
    {'s', 0.5295f}, {'x', 0.5610f}, {'d', 0.5945f}, {'c', 0.6300f}, {'v', 0.6675f}, {'g', 0.7070f},
    {'b', 0.7490f}, {'h', 0.7935f}, {'n', 0.8410f}, {'j', 0.8910f}, {'m', 0.9440f},
    {'q', 1.0000f}, {'2', 1.0590f}, {'w', 1.1220f}, {'3', 1.1890f}, {'e', 1.2600f}, {'r', 1.3350f},
    {'5', 1.4140f}, {'t', 1.4980f}, {'6', 1.5870f}, {'y', 1.6820f}, {'7', 1.7820f}, {'u', 1.8880f},
    {'i', 2.0000f}, {'9', 2.1180f}, {'o', 2.2440f}, {'0', 2.3780f}, {'p', 2.5200f}, {'[', 2.6700f},
    {'=', 2.8280f}, {']', 2.9960f},
};
}  // namespace

float QVZM_NoteVal(const std::string& letter) {
    if (letter.size() != 1) return 0.0f;
    char c = letter[0];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const Key& k : kKeys)
        if (k.letter == c) return k.ratio;
    return 0.0f;
}

}  // namespace hv
