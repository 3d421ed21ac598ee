// The song rule file and the song start.
#include <string>

#include "framework/globals.h"
#include "music/music.h"
#include "platform/platform.h"
#include "wrap.h"

namespace hv {

namespace {

// Strips every byte up to 32 from both ends, control characters as well as spaces; an all-blank
// line becomes empty and is skipped.
std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32) --b;
    return s.substr(a, b - a);
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Expects the header upper-cased with every ']' removed, so "[Bass]" arrives as "[BASS" and gives
// section 2; any other header gives -1.
int SectionOf(const std::string& header) {
    static const char* const names[5] = {"[DRUMS", "[CHORDS", "[BASS", "[MELODY", "[ACCOMPANY"};
    for (int s = 0; s < 5; ++s)
        if (header == names[s]) return s;
    return -1;
}

void ReadRules(int file) {
    int section = -1;
    do {
        const std::string line = Trim(pf::ReadLine(file));
        if (line.empty()) continue;
        if (line[0] == '[') {
            std::string h;
            for (char c : Upper(line))
                if (c != ']') h += c;
            // An unknown header leaves the lines going into the section before it.
            const int s = SectionOf(h);
            if (s >= 0) section = s;
        } else if (section < 0) {
            continue;
        } else if (Upper(line.substr(0, 7)) == "STRETCH") {
            const std::string u = Upper(line);
            if (EndsWith(u, "RANDOM+")) QVZM_Stretch[section] = 2;
            else if (EndsWith(u, "RANDOM")) QVZM_Stretch[section] = 1;
            else if (EndsWith(u, "FALSE")) QVZM_Stretch[section] = 0;
            else if (EndsWith(u, "DOUBLE")) QVZM_Stretch[section] = -2;
        } else if (line[0] == '"') {
            // At most 998 rules per section; later rules are dropped.
            if (QVZM_Many[section] >= 998) continue;
            std::string rule;
            // Every quote is removed, not only the outer pair.
            for (char c : line)
                if (c != '"') rule += c;
            // Rules are stored from index 1, the range PickRule draws from.
            QVZM_Many[section] += 1;
            QVZM_Set[section * 1000 + QVZM_Many[section]] = rule;
        }
    } while (!pf::Eof(file));
}

}  // namespace

int QVZM_NewSong(const std::string& name, int seed, int tempo) {
    // The rules are reset before the file is checked, so a missing or unreadable file still clears
    // them but returns before any song state changes.
    for (int s = 0; s < 5; ++s) {
        QVZM_Many[s] = 0;
        QVZM_Stretch[s] = -1;
    }
    const std::string path = Paths.game + "music/" + name + ".ini";
    if (pf::FileType(path) != pf::FILETYPE_FILE) return 0;
    const int file = pf::ReadFile(path);
    if (file == 0) return 0;  // unreadable: as if missing
    ReadRules(file);
    pf::CloseFile(file);

    if (seed == -1) seed = pf::MilliSecs();
    // These draws fill MuteAhead for the first cycle; seed 3 seeds with 3072.
    pf::SeedRnd(music_detail::Shift10(seed));
    QVZM_SongSeed = seed;
    QVZM_StereoSeperation = 0.3f;
    QVZM_Chord.clear();
    // NextPattern's increments take SongAt and PatternAt to 0, and the empty Chord makes it start
    // a cycle with PatternAt 1; RowAt -1 lets the first Play row be row 0.
    QVZM_SongAt = -1;
    QVZM_PatternAt = -1;
    QVZM_RowAt = -1;
    // A tempo of 500 gives a row every 250 ms.
    QVZM_Tempo = tempo / 2;
    for (int s = 0; s < 20; ++s) QVZM_MuteAhead[s] = pf::Rand(0, 1);
    QVZM_NextPattern();
    // The first row is due 250 ms after the start.
    QVZM_BeatAt = music_detail::Add32(pf::MilliSecs(), 250);
    QVZM_Playing = 1;
    return 0;
}

}  // namespace hv
