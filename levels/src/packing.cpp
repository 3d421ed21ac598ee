/*
 * Run-length packing of level text: each run becomes a count letter followed by its character,
 * with a blank after every tenth pair. QuVZrunch reverses this by skipping anything that is not a
 * count letter.
 */
#include "levels/packing.h"

namespace hv {

namespace {
void EmitPair(std::string& out, int count, char ch, int& pairs) {
    // Counts 1..26 become 'A'..'Z' and 27..52 become 'a'..'z'; 52 is the largest count a letter
    // holds.
    out.push_back(static_cast<char>(count <= 26 ? 64 + count : 70 + count));
    out.push_back(ch);
    if (++pairs == 10) {
        out.push_back(' ');
        pairs = 0;
    }
}
}  // namespace

std::string QVZrunch(const std::string& text) {
    std::string out;
    if (text.empty()) return out;
    char current = text[0];
    int run = 1, pairs = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == current) {
            // For example, a run of 60 'x' gives "zx" for 52, then "Hx" for the remaining 8.
            if (++run == 53) {
                EmitPair(out, 52, current, pairs);
                run = 1;
            }
        } else {
            EmitPair(out, run, current, pairs);
            current = text[i];
            run = 1;
        }
    }
    // The last pair never takes a blank after it.
    out.push_back(static_cast<char>(run <= 26 ? 64 + run : 70 + run));
    out.push_back(current);
    return out;
}

std::string QuVZrunch(const std::string& packed) {
    std::string out;
    const size_t n = packed.size();
    size_t pos = 0;
    // A character left alone at the very end is never looked at.
    while (pos + 1 < n) {
        const int code = static_cast<unsigned char>(packed[pos]);
        if (code >= 65 && code <= 122) {
            // For example, "CAAB" unpacks to "AAAB".
            const int count = code <= 90 ? code - 64 : code - 70;
            ++pos;
            out.append(static_cast<size_t>(count), packed[pos]);
        }
        ++pos;
    }
    return out;
}

}  // namespace hv
