// The generated data tree: every picture loads through the platform layer with
// the cell size and frame count the game asks for, every sound loads, and the
// music rule file parses. The tree is the one `make test` builds, or the one
// named by HOPVANE_TREE.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

namespace {

// A non-empty HOPVANE_TREE wins; an unset or empty one falls back to the compiled-in
// HOPVANE_TREE_DIR.
std::string TreeDir() {
    const char* env = std::getenv("HOPVANE_TREE");
    return env && *env ? env : HOPVANE_TREE_DIR;
}
// Both folder paths end in a slash, so callers append a bare file name.
std::string Common() { return TreeDir() + "/Files/Common/"; }
std::string Game() { return TreeDir() + "/Files/117/"; }

// Returns false only when the file cannot be opened; an empty file gives true with an empty out.
bool ReadBytes(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

class Tree : public ::testing::Test {
protected:
    void SetUp() override {
        // The game folder stands for the whole tree. Without it, every Tree test is skipped rather
        // than failed, and pf::UseHeadless is never reached.
        if (pf::FileType(Game()) != pf::FILETYPE_DIR)
            GTEST_SKIP() << "no generated tree at " << TreeDir() << " (make test builds it)";
        pf::UseHeadless();
    }
};

struct Sheet {
    const char* dir;  // "c" Common, "g" game folder
    const char* file;
    int cellW, cellH, frames;
};

// Animation sheets and their cutting, as the loaders cut them.
const Sheet kSheets[] = {
    {"c", "icons.png", 16, 16, 64},     {"g", "bg_1-1.png", 64, 64, 256},  {"g", "bg_2-1.png", 64, 64, 256},
    {"g", "bg_3-1.png", 64, 64, 256},   {"g", "sprites.png", 64, 64, 64},  {"g", "ledgekid.png", 64, 64, 256},
    {"g", "flame.png", 64, 64, 16},     {"g", "ball.png", 8, 8, 512},      {"g", "stripes.png", 512, 16, 4},
    {"g", "button.png", 64, 32, 2},     {"g", "recteranges.png", 640, 64, 4}, {"g", "arc.png", 32, 32, 128},
    {"g", "badges.png", 64, 64, 16},
};

// A picture loaded as a single frame whose size must lie within the min and max bounds. Equal min
// and max pin an exact size, as for the 512 by 512 backdrops.
struct Whole {
    const char* dir;
    const char* file;
    int minW, minH, maxW, maxH;
};

const Whole kWholes[] = {
    {"c", "logo.png", 32, 32, 512, 512},        {"c", "Quabbit.png", 32, 32, 512, 512},
    {"g", "back_1.png", 512, 512, 512, 512},    {"g", "back_2.png", 512, 512, 512, 512},
    {"g", "back_3.png", 512, 512, 512, 512},    {"g", "swirly.png", 64, 64, 64, 64},
    {"g", "fluff1.png", 512, 512, 512, 512},    {"g", "fluff2.png", 512, 512, 512, 512},
    {"g", "fluff3.png", 512, 512, 512, 512},    {"g", "fluff4.png", 512, 512, 512, 512},
    {"g", "starburst.png", 192, 192, 320, 320}, {"g", "white.png", 8, 8, 128, 128},
    {"g", "logo.png", 200, 60, 1024, 512},      {"g", "bigerange.png", 500, 200, 700, 320},
    {"g", "star.png", 16, 16, 128, 128},
};

// Only the first letter of dir is read: 'c' selects Common, and anything else selects the game
// folder.
std::string PathOf(const char* dir, const char* file) { return (dir[0] == 'c' ? Common() : Game()) + file; }

// PNG colour type from the IHDR chunk: 6 is RGBA.
int PngColourType(const std::string& path) {
    std::string b;
    // Bytes 1 to 3 must read PNG and bytes 12 to 15 IHDR. That puts the colour type at offset 25:
    // the 8-byte signature, a 4-byte length, the 4-byte type, 4 bytes each of width and height,
    // then the bit depth. A shorter or unmarked file gives -1, which fails the RGBA checks.
    if (!ReadBytes(path, b) || b.size() < 26 || b.compare(1, 3, "PNG") != 0 || b.compare(12, 4, "IHDR") != 0)
        return -1;
    return (unsigned char)b[25];
}

TEST_F(Tree, EverySheetLoadsWithItsCellsAndFrames) {
    for (const Sheet& s : kSheets) {
        std::string path = PathOf(s.dir, s.file);
        SCOPED_TRACE(path);
        EXPECT_EQ(PngColourType(path), 6) << "not an RGBA PNG";
        // The loaded image reports one cell's size, not the whole sheet's, which is why width and
        // height are compared with the cell.
        int img = pf::LoadAnimImage(path, s.cellW, s.cellH, 0, s.frames, pf::MASKEDIMAGE | pf::FILTEREDIMAGE);
        ASSERT_NE(img, 0);
        EXPECT_EQ(pf::ImageWidth(img), s.cellW);
        EXPECT_EQ(pf::ImageHeight(img), s.cellH);
        EXPECT_EQ(pf::ImageFrames(img), s.frames);
        // the whole picture holds exactly the cells asked for, so no frame is cut short
        pf::Pixmap pm = pf::LoadPixmapPNG(path);
        // Cells must tile the sheet exactly and their count must equal frames. For ball.png at 8
        // by 8 with 512 frames, a sheet of 256 by 128 or 128 by 256 passes, while a height of 132
        // fails the height check.
        EXPECT_EQ(pm.width % s.cellW, 0);
        EXPECT_EQ(pm.height % s.cellH, 0);
        EXPECT_EQ((pm.width / s.cellW) * (pm.height / s.cellH), s.frames);
    }
}

TEST_F(Tree, EveryWholePictureLoadsAtASensibleSize) {
    for (const Whole& w : kWholes) {
        std::string path = PathOf(w.dir, w.file);
        SCOPED_TRACE(path);
        EXPECT_EQ(PngColourType(path), 6) << "not an RGBA PNG";
        int img = pf::LoadImage(path, pf::MASKEDIMAGE | pf::FILTEREDIMAGE);
        ASSERT_NE(img, 0);
        EXPECT_EQ(pf::ImageFrames(img), 1);
        EXPECT_GE(pf::ImageWidth(img), w.minW);
        EXPECT_GE(pf::ImageHeight(img), w.minH);
        EXPECT_LE(pf::ImageWidth(img), w.maxW);
        EXPECT_LE(pf::ImageHeight(img), w.maxH);
    }
}

// Pixels of one frame of a loaded image with at least this alpha.
int SolidPixels(int img, int frame, int minAlpha = 128) {
    // Reads the top byte of each pixel as alpha. With the default 128, a pixel of 0x80FFFFFF
    // counts and one of 0x7FFFFFFF does not.
    int n = 0;
    for (int y = 0; y < pf::ImageHeight(img); ++y)
        for (int x = 0; x < pf::ImageWidth(img); ++x)
            if (int(pf::ReadPixel(img, frame, x, y) >> 24) >= minAlpha) ++n;
    return n;
}

// Every tile code a level can hold, and every stage play steps through.
std::vector<int> TileCodesWithPictures() {
    // Gives codes 1 to 80, 82 to 88, 90 to 95, 97 to 109, 239 to 252, 254 and 255.
    std::vector<int> codes;
    for (int c = 1; c <= 80; ++c)
        if (c != 81) codes.push_back(c);
    for (int c = 82; c <= 88; ++c) codes.push_back(c);
    for (int c : {90, 91, 92, 93, 94, 95}) codes.push_back(c);
    for (int c = 97; c <= 109; ++c) codes.push_back(c);
    for (int c = 239; c <= 252; ++c) codes.push_back(c);
    codes.push_back(254);
    codes.push_back(255);
    return codes;
}

TEST_F(Tree, EveryTileSetHasAPictureForEveryCodeAndStage) {
    for (int set = 1; set <= 3; ++set) {
        std::string path = Game() + "bg_" + std::to_string(set) + "-1.png";
        int img = pf::LoadAnimImage(path, 64, 64, 0, 256, pf::MASKEDIMAGE);
        ASSERT_NE(img, 0) << path;
        // Code c is read from frame c - 1, so code 255 reads frame 254. A tile passes when more
        // than 60 of its 4096 pixels have alpha 64 or above.
        for (int code : TileCodesWithPictures())
            EXPECT_GT(SolidPixels(img, code - 1, 64), 60) << path << ": tile code " << code << " is blank";
        // the editor's cell marker
        EXPECT_GT(SolidPixels(img, 255, 64), 60) << path << ": no cell marker in frame 255";
        // the wall doubles as a silhouette (pointer backing, flame jet's hit shape): it fills its cell
        EXPECT_EQ(SolidPixels(img, 1, 255), 64 * 64) << path << ": frame 1 does not fill its cell";
    }
}

// Mean saturation of the opaque pixels: near 0 for a grey picture.
double MeanSaturation(int img, int frame) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < pf::ImageHeight(img); ++y)
        for (int x = 0; x < pf::ImageWidth(img); ++x) {
            uint32_t p = pf::ReadPixel(img, frame, x, y);
            if ((p >> 24) < 128) continue;
            int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Saturation here is the largest channel minus the smallest, on a 0 to 255 scale. For
            // example, r 200, g 180, b 190 adds 20. Pixels with alpha under 128 are skipped, and a
            // frame with none gives 0.
            sum += std::max({r, g, b}) - std::min({r, g, b});
            ++n;
        }
    return n ? sum / n : 0;
}

TEST_F(Tree, KeysAndDoorsAreGreySoTheGameCanTintThem) {
    for (int set = 1; set <= 3; ++set) {
        int img = pf::LoadAnimImage(Game() + "bg_" + std::to_string(set) + "-1.png", 64, 64, 0, 256, 0);
        ASSERT_NE(img, 0);
        // Frames 48 and 49 must average under 8 by that measure, while frame 240 must exceed 40.
        EXPECT_LT(MeanSaturation(img, 48), 8) << "key of set " << set;
        EXPECT_LT(MeanSaturation(img, 49), 8) << "door of set " << set;
        // the editor's coloured keys and doors are not grey
        EXPECT_GT(MeanSaturation(img, 240), 40) << "red key of set " << set;
    }
    int ball = pf::LoadAnimImage(Game() + "ball.png", 8, 8, 0, 512, 0);
    ASSERT_NE(ball, 0);
    // pieces 64..127 are the key and 128..191 the door; the centre pieces of each hold picture
    EXPECT_GT(SolidPixels(ball, 64 + 27) + SolidPixels(ball, 64 + 28), 0);
    // The key may show its picture in piece 91 or 92, since their sum is tested; the door must
    // show it in piece 155 itself.
    EXPECT_GT(SolidPixels(ball, 128 + 27), 0);
}

TEST_F(Tree, LedgekidHasAPoseForEveryFrameTheStatesShow) {
    int img = pf::LoadAnimImage(Game() + "ledgekid.png", 64, 64, 0, 256, 0);
    ASSERT_NE(img, 0);
    std::vector<int> frames = {0, 24, 25, 26, 73};
    for (int f = 1; f <= 8; ++f) frames.push_back(f);     // walk, climb and fall
    for (int f = 16; f <= 23; ++f) frames.push_back(f);   // pull, push
    for (int f = 32; f <= 38; ++f) frames.push_back(f);   // turn
    for (int f = 42; f <= 60; ++f) frames.push_back(f);   // hanging turn, jump, spring
    for (int f = 64; f <= 72; ++f) frames.push_back(f);   // teleport, exit, grip
    // A pose needs more than 150 of its 4096 pixels at alpha 128 or above.
    for (int f : frames) EXPECT_GT(SolidPixels(img, f), 150) << "ledgekid frame " << f << " has no figure";
    // the walk cycle is not four copies of one picture
    for (int f = 2; f <= 4; ++f) {
        // Counts every pixel that differs at all from frame 1; more than 40 of the 4096 must
        // differ for each of frames 2, 3 and 4.
        int diff = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) diff += pf::ReadPixel(img, 1, x, y) != pf::ReadPixel(img, f, x, y);
        EXPECT_GT(diff, 40) << "walk frame " << f << " equals frame 1";
    }
}

TEST_F(Tree, MoverFramesHaveMaskPixels) {
    int img = pf::LoadAnimImage(Game() + "sprites.png", 64, 64, 0, 64, 0);
    ASSERT_NE(img, 0);
    std::vector<int> frames = {0, 1, 2, 3, 4, 5, 6};
    for (int f = 8; f <= 15; ++f) frames.push_back(f);
    for (int f = 24; f <= 29; ++f) frames.push_back(f);
    for (int f : frames) EXPECT_GT(SolidPixels(img, f), 40) << "sprite frame " << f;
}

TEST_F(Tree, FuelGaugeEmptiesFromFrameZeroToSeventyTwo) {
    int img = pf::LoadAnimImage(Game() + "arc.png", 32, 32, 0, 128, 0);
    ASSERT_NE(img, 0);
    // Only pixels with alpha 200 or more count, and the counts at frames 0, 36 and 72 must fall
    // strictly in that order.
    int full = SolidPixels(img, 0, 200), half = SolidPixels(img, 36, 200), empty = SolidPixels(img, 72, 200);
    EXPECT_GT(full, half);
    EXPECT_GT(half, empty);
}

TEST_F(Tree, PointerTipIsTheTopLeftPixel) {
    int img = pf::LoadAnimImage(Common() + "icons.png", 16, 16, 0, 64, 0);
    ASSERT_NE(img, 0);
    // The last icon, frame 63, must have alpha of at least 128 at (0,0) and at (1,1).
    EXPECT_GE(int(pf::ReadPixel(img, 63, 0, 0) >> 24), 128);
    EXPECT_GE(int(pf::ReadPixel(img, 63, 1, 1) >> 24), 128);
}

TEST_F(Tree, BackdropsTileWithoutSeamsAndCloudsLeaveTheEdgesWhite) {
    for (int set = 1; set <= 3; ++set) {
        pf::Pixmap pm = pf::LoadPixmapPNG(Game() + "back_" + std::to_string(set) + ".png");
        ASSERT_EQ(pm.width, 512);
        ASSERT_EQ(pm.height, 512);
        // Pixels are stored row by row, with index y × width + x.
        auto at = [&](int x, int y) { return pm.pixels[size_t(y) * pm.width + x]; };
        // Sums the absolute differences of the low three bytes and ignores the alpha byte, giving
        // 0 to 765.
        auto dist = [](uint32_t a, uint32_t b) {
            int d = 0;
            for (int s = 0; s < 24; s += 8) d += std::abs(int((a >> s) & 255) - int((b >> s) & 255));
            return d;
        };
        // across the wrap (last column to first) it changes no more than between neighbours inside
        double wrapX = 0, wrapY = 0, inner = 0;
        for (int k = 0; k < 512; ++k) {
            wrapX += dist(at(511, k), at(0, k));
            wrapY += dist(at(k, 511), at(k, 0));
            inner += dist(at(255, k), at(256, k));
        }
        // The wrap sums over 512 pairs must stay below three times the sum across middle columns
        // 255 and 256, plus 6 per row. For example, an inner sum of 1000 allows a wrap sum just
        // under 6072.
        EXPECT_LT(wrapX, inner * 3 + 512 * 6) << "back_" << set << " has a seam at its left and right edges";
        EXPECT_LT(wrapY, inner * 3 + 512 * 6) << "back_" << set << " has a seam at its top and bottom edges";
    }
    for (int k = 1; k <= 4; ++k) {
        pf::Pixmap pm = pf::LoadPixmapPNG(Game() + "fluff" + std::to_string(k) + ".png");
        ASSERT_GT(pm.width, 0);
        // Every seventh pixel of the top and bottom rows must have its low byte, the b channel as
        // MeanSaturation reads it, at 250 or more.
        for (int i = 0; i < pm.width; i += 7)
            for (uint32_t p : {pm.pixels[i], pm.pixels[size_t(pm.height - 1) * pm.width + i]})
                ASSERT_GE(int(p & 255), 250) << "fluff" << k << " darkens its edge";
    }
}

TEST_F(Tree, TheThreeFacesLoadAtTheSizesTheGameUses) {
    const std::pair<const char*, int> faces[] = {
        {"VARaredIduviz.ttf", 14}, {"VARaredIduviz.ttf", 48}, {"Vanelight.ttf", 32},
        {"Vanelight.ttf", 144},    {"Banneret Bold.ttf", 20}, {"Banneret Bold.ttf", 112},
    };
    for (const auto& [file, size] : faces) {
        // SetImageFont makes each loaded face current, so TextWidth and TextHeight measure that
        // face at that size.
        int font = pf::LoadImageFont(Common() + file, size, pf::SMOOTHFONT);
        ASSERT_NE(font, 0) << file << " at " << size;
        pf::SetImageFont(font);
        // a real face: wider text is wider, and the height follows the size
        EXPECT_GT(pf::TextWidth("Hopvane Hopvane"), pf::TextWidth("Hopvane")) << file;
        // For size 48, the height of "Hg" must lie between 36 and 96.
        EXPECT_GE(pf::TextHeight("Hg"), size * 3 / 4) << file << " at " << size;
        EXPECT_LE(pf::TextHeight("Hg"), size * 2) << file << " at " << size;
    }
}

// Sounds -----------------------------------------------------------------------------

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

bool ReadWav(const std::string& path, Wav& w) {
    std::string b;
    if (!ReadBytes(path, b) || b.size() < 44 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE")) return false;
    auto u16 = [&](size_t o) { return int((unsigned char)b[o] | ((unsigned char)b[o + 1] << 8)); };
    auto u32 = [&](size_t o) { return uint32_t(u16(o)) | (uint32_t(u16(o + 2)) << 16); };
    // Walks RIFF chunks from offset 12. Each chunk has a 4-byte id and a 32-bit little-endian
    // length, and the walk steps 8 + len, plus one pad byte when len is odd. The fmt fields are
    // read at offsets 8, 10, 12 and 22 inside the chunk, and data is always read as 16-bit
    // samples.
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        std::string id = b.substr(pos, 4);
        uint32_t len = u32(pos + 4);
        if (id == "fmt ") {
            w.format = u16(pos + 8);
            w.channels = u16(pos + 10);
            w.rate = int(u32(pos + 12));
            w.bits = u16(pos + 22);
        } else if (id == "data") {
            // The sample count is capped by the bytes left in the file. For example, len 1000 with
            // 600 bytes left gives 300 samples.
            size_t n = std::min<size_t>(len, b.size() - pos - 8) / 2;
            w.samples.resize(n);
            for (size_t i = 0; i < n; ++i) w.samples[i] = int16_t(u16(pos + 8 + i * 2));
        }
        pos += 8 + len + (len & 1);
    }
    // A file without a data chunk, or with an empty one, counts as unreadable.
    return !w.samples.empty();
}

std::string EffectName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.wav", n);
    return name;
}

TEST_F(Tree, EverySoundEffectLoadsAndIsShortCleanAndLevel) {
    std::vector<double> loudness;
    // loudness[i] belongs to effect i + 2, which the messages in the loudness loop rely on.
    for (int n = 2; n <= 30; ++n) {
        std::string path = Game() + EffectName(n);
        SCOPED_TRACE(path);
        int snd = pf::LoadSound(path);
        ASSERT_NE(snd, 0);
        EXPECT_GT(pf::SoundLength(snd), 0);
        Wav w;
        ASSERT_TRUE(ReadWav(path, w));
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.bits, 16);
        // The length counts every interleaved sample, so the divisor is rate × channels. For
        // example, 44100 mono samples at 22050 Hz last 2 s and fail.
        double secs = double(w.samples.size()) / (w.rate * w.channels);
        EXPECT_LE(secs, 1.6) << "an effect should be short";
        // faded edges: no click at the start or the end
        EXPECT_LT(std::abs(w.samples.front()), 400);
        EXPECT_LT(std::abs(w.samples.back()), 400);
        double peak = 0, sum = 0;
        for (int16_t s : w.samples) {
            peak = std::max(peak, std::abs(double(s)));
            sum += double(s) * s;
        }
        EXPECT_LT(peak, 32767) << "clipped";
        // RMS as a fraction of full scale. For example, a steady amplitude of 3277 gives about
        // 0.1, inside the 0.05 to 0.3 band.
        loudness.push_back(std::sqrt(sum / w.samples.size()) / 32768);
    }
    // one loudness: no effect far quieter or louder than the rest
    for (size_t i = 0; i < loudness.size(); ++i) {
        EXPECT_GT(loudness[i], 0.05) << EffectName(int(i) + 2) << " is too quiet";
        EXPECT_LT(loudness[i], 0.3) << EffectName(int(i) + 2) << " is too loud";
    }
}

TEST_F(Tree, TitleMusicLoadsAndLastsAMinuteOrMore) {
    int snd = pf::LoadSound(Game() + "Hopvane.ogg");
    ASSERT_NE(snd, 0);
    // For example, a length of 1,764,000 at 22050 is 80 s, inside the 60 to 90 range.
    double secs = double(pf::SoundLength(snd)) / pf::SoundSampleRate(snd);
    EXPECT_GE(secs, 60);
    EXPECT_LE(secs, 90);
}

TEST_F(Tree, MusicSamplesAreCompleteAndNumberedWithoutGaps) {
    for (const char* kit : {"d1-", "d2-"})
        for (int n = 1; n <= 8; ++n) {
            std::string path = Game() + "music/" + kit + std::to_string(n) + ".wav";
            EXPECT_NE(pf::LoadSound(path), 0) << path;
        }
    for (const char* inst : {"bass", "lead", "accompany"}) {
        int count = 0;
        // Counting stops at the first number for which FileType is not 1, or at 8, and each sample
        // found must load.
        while (count < 8 && pf::FileType(Game() + "music/" + inst + std::to_string(count + 1) + ".wav") == 1) {
            EXPECT_NE(pf::LoadSound(Game() + "music/" + inst + std::to_string(count + 1) + ".wav"), 0);
            ++count;
        }
        EXPECT_GE(count, 3) << "too few " << inst << " samples";
        for (int n = count + 2; n <= 8; ++n)
            EXPECT_NE(pf::FileType(Game() + "music/" + inst + std::to_string(n) + ".wav"), 1)
                << inst << n << ".wav leaves a gap in the numbering";
    }
}

// Music rule file ----------------------------------------------------------------------

// Note letters and their rate ratios' sign: every key but "z" sounds.
bool IsNoteKey(char c, bool& sounds) {
    static const std::string keys = "zsxdcvgbhnjmq2w3er5t6y7ui9o0p[=]";
    // Lower-cased before lookup, so upper-case forms match too; of the accepted characters, only
    // 'z' sets sounds to false.
    char l = char(std::tolower((unsigned char)c));
    if (keys.find(l) == std::string::npos) return false;
    sounds = l != 'z';
    return true;
}

std::map<std::string, std::vector<std::string>> ReadRules(const std::string& path) {
    std::map<std::string, std::vector<std::string>> sections;
    std::ifstream in(path, std::ios::binary);
    std::string line, current;
    while (std::getline(in, line)) {
        // Bytes up to 32 count as blank, so tabs and the CR of CR LF lines are trimmed from both
        // ends.
        size_t a = 0, b = line.size();
        while (a < b && (unsigned char)line[a] <= 32) ++a;
        while (b > a && (unsigned char)line[b - 1] <= 32) --b;
        line = line.substr(a, b - a);
        if (line.empty()) continue;
        if (line[0] == '[') {
            // The key keeps its '[', loses every ']' and is upper-cased, so "[drums]" becomes
            // "[DRUMS". An unknown header leaves the current section unchanged.
            std::string h;
            for (char c : line)
                if (c != ']') h += char(std::toupper((unsigned char)c));
            if (h == "[DRUMS" || h == "[CHORDS" || h == "[BASS" || h == "[MELODY" || h == "[ACCOMPANY") current = h;
        } else if (line[0] == '"' && !current.empty()) {
            // Reached only for lines that start with a quote once a known section has been seen.
            // Every quote in the line is removed.
            std::string rule;
            for (char c : line)
                if (c != '"') rule += c;
            sections[current].push_back(rule);
        }
    }
    return sections;
}

TEST(MusicRules, RuleFileHasEverySectionWithUsableRules) {
    std::string path = std::string(HOPVANE_SOURCE_DIR) + "/data/music/Hopvane.ini";
    // The rule file is read from the source folder, so this test uses no Tree fixture and skips
    // while the file is absent.
    if (pf::FileType(path) != 1) GTEST_SKIP() << "no rule file yet at " << path;
    auto sections = ReadRules(path);
    for (const char* s : {"[DRUMS", "[CHORDS", "[BASS", "[MELODY", "[ACCOMPANY"}) {
        SCOPED_TRACE(s);
        // Indexing inserts an empty list for a missing section, so a missing section fails here as
        // one without rules.
        ASSERT_FALSE(sections[s].empty()) << "section without rules";
        for (const std::string& rule : sections[s]) EXPECT_FALSE(rule.empty());
    }
    for (const std::string& rule : sections["[CHORDS"]) {
        // For example, a rule of 8 characters passes and one of 6 fails.
        EXPECT_EQ(rule.size() % 4, 0u) << "chord rule \"" << rule << "\"";
        for (char c : rule) {
            bool sounds = false;
            // Every character must be in the note table and must not be 'z'.
            EXPECT_TRUE(IsNoteKey(c, sounds) && sounds) << "chord rule \"" << rule << "\" uses '" << c << "'";
        }
    }
}

}  // namespace
