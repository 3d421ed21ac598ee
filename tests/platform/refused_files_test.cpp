// Files whose headers claim more than the game can use are refused before
// anything is sized from the claim. "Nothing sized" is checked on the process's
// peak resident memory, reset before each load: every allocation the readers or
// their libraries make shows there once it is filled, as a pixel buffer is.
#include "headless_display.h"
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "test_support.h"

namespace {

using testing_support::TempTree;

// Far below what any refused claim below would take (64 MB and up), far above
// what a refusal needs.
constexpr long kRefusalPeakKb = 8 * 1024;

long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::strlen(field)));
    return -1;
}

// How far the peak resident memory rose above the memory resident before `load`
// ran; -1 where the kernel cannot reset the peak.
long PeakRiseKb(const std::function<void()>& load) {
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
        if (!reset.flush()) return -1;
    }
    const long before = StatusKb("VmRSS:");
    load();
    return StatusKb("VmHWM:") - before;
}

// A rise of -1 (no peak to measure on this kernel) passes.
void ExpectRiseBelow(long riseKb, long limitKb) {
    if (riseKb >= 0) {
        EXPECT_LT(riseKb, limitKb) << "peak resident memory rose by this many KB";
    }
}

void Be32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>(v >> s));
}

void Chunk(std::string& out, const char* kind, const std::string& body) {
    Be32(out, static_cast<uint32_t>(body.size()));
    const std::string typed = kind + body;
    out += typed;
    Be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// A PNG whose header says width x height (8-bit, the colour type given) and
// whose pixel data holds `rows` rows of zeros: by default only the first, as a
// hostile file would.
std::string ClaimingPng(uint32_t width, uint32_t height, int colourType, uint32_t rows = 1) {
    std::string ihdr;
    Be32(ihdr, width);
    Be32(ihdr, height);
    ihdr += std::string{8, static_cast<char>(colourType), 0, 0, 0};
    const int channels = colourType == 6 ? 4 : colourType == 2 ? 3 : 1;
    // A first row as long as a huge one would be is never read that far.
    const std::string row(size_t(rows) * (1 + std::min<uint64_t>(uint64_t(width) * channels, 65536)), '\0');
    std::string packed(compressBound(static_cast<uLong>(row.size())), '\0');
    uLongf size = static_cast<uLongf>(packed.size());
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(row.data()),
             static_cast<uLong>(row.size()));
    packed.resize(size);
    std::string out = "\x89PNG\r\n\x1a\n";
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", "");
    return out;
}

void Le32(std::string& out, uint32_t v) {
    for (int s = 0; s < 32; s += 8) out.push_back(static_cast<char>(v >> s));
}

// A WAV of 16-bit mono at 22050 Hz whose data chunk claims `claimed` bytes and
// holds `held` of them.
std::string ClaimingWav(uint32_t claimed, size_t held, int bits = 16) {
    std::string fmt;
    fmt += std::string{1, 0, 1, 0};  // PCM, mono
    Le32(fmt, 22050);
    Le32(fmt, 22050 * (bits / 8));
    fmt += std::string{static_cast<char>(bits / 8), 0, static_cast<char>(bits), 0};
    std::string out = "RIFF";
    Le32(out, 0xffffffffu);
    out += "WAVEfmt ";
    Le32(out, static_cast<uint32_t>(fmt.size()));
    out += fmt + "data";
    Le32(out, claimed);
    return out + std::string(held, '\0');
}

// A file of `bytes` bytes that takes no room on the disk.
void SparseFile(const std::string& path, int64_t bytes) {
    std::ofstream(path, std::ios::binary).put('\0');
    std::filesystem::resize_file(path, static_cast<uintmax_t>(bytes));
}

class RefusedFiles : public HeadlessDisplay {
protected:
    TempTree tree;
};

struct PictureCase {
    const char* what;
    uint32_t width, height;
    int colourType;  // 0 grey, 2 RGB, 6 RGBA
};

TEST_F(RefusedFiles, PicturesClaimingTooManyPixelsAreRefusedBeforeAnyIsHeld) {
    const PictureCase cases[] = {
        {"the 4 GB picture", 32768, 32768, 6},
        {"huge width", 1000000, 1, 0},
        {"huge height", 1, 1000000, 0},
        {"width one past the side", pf::kMaxPictureSide + 1, 1, 2},
        {"height one past the side", 1, pf::kMaxPictureSide + 1, 2},
        {"each side fits, the area does not", pf::kMaxPictureSide, pf::kMaxPictureSide, 0},
        {"area one row past", pf::kMaxPictureSide, pf::kMaxPicturePixels / pf::kMaxPictureSide + 1, 0},
        {"width x height past 32 bits", 0x7fffffffu, 0x7fffffffu, 6},
        {"width x 4 bytes past 32 bits", 0x40000001u, 1, 6},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = tree.Path("hostile.png");
        tree.Write("hostile.png", ClaimingPng(c.width, c.height, c.colourType));
        int image = -1, anim = -1;
        pf::Pixmap pm;
        pm.width = -1;
        const long rise = PeakRiseKb([&] {
            image = pf::LoadImage(path);
            anim = pf::LoadAnimImage(path, 16, 16, 0, 4);
            pm = pf::LoadPixmapPNG(path);
        });
        EXPECT_EQ(image, 0);
        EXPECT_EQ(anim, 0);
        EXPECT_EQ(pm.width, 0);
        EXPECT_TRUE(pm.pixels.empty());
        ExpectRiseBelow(rise, kRefusalPeakKb);
    }
}

// The limits leave room: a picture as large as they allow loads.
TEST_F(RefusedFiles, APictureAtTheLimitsLoads) {
    const uint32_t tall = static_cast<uint32_t>(pf::kMaxPicturePixels / pf::kMaxPictureSide);
    const std::string path = tree.Path("large.png");
    tree.Write("large.png", ClaimingPng(pf::kMaxPictureSide, tall, 0, tall));
    const pf::Pixmap pm = pf::LoadPixmapPNG(path);
    EXPECT_EQ(pm.width, pf::kMaxPictureSide);
    EXPECT_EQ(pm.height, static_cast<int>(tall));
}

// A display-mode change reads a picture's file again: one replaced meanwhile by
// a hostile file is refused there too.
TEST_F(RefusedFiles, APictureReadAgainAfterItsFileChangedIsRefusedAsWell) {
    const std::string path = tree.Path("swap.png");
    pf::Pixmap small;
    small.width = small.height = 4;
    small.pixels.assign(16, 0xff102030u);
    ASSERT_TRUE(pf::SavePixmapPNG(small, path));
    const int image = pf::LoadImage(path, 0);
    ASSERT_NE(image, 0);
    tree.Write("swap.png", ClaimingPng(32768, 32768, 6));
    pf::EndGraphics();
    ASSERT_TRUE(pf::Graphics(640, 480));
    uint32_t px = 1;
    const long rise = PeakRiseKb([&] { px = pf::ReadPixel(image, 0, 0, 0); });
    EXPECT_EQ(px, 0u);  // the file no longer holds a picture the image can take
    ExpectRiseBelow(rise, kRefusalPeakKb);
}

struct SoundCase {
    const char* what;
    std::string bytes;
};

// (An Ogg stream's claimed length is tested with the Ogg reader, on streams encoded there.)
TEST_F(RefusedFiles, WavsClaimingMoreDataThanTheyHoldAreRefused) {
    const SoundCase cases[] = {
        {"data chunk claiming 4 GB", ClaimingWav(0xfffffff0u, 16)},
        {"data chunk claiming 64 MB", ClaimingWav(64u << 20, 16)},
        {"data chunk claiming one byte more than held", ClaimingWav(17, 16)},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        tree.Write("hostile.snd", c.bytes);
        int sound = -1;
        const long rise = PeakRiseKb([&] { sound = pf::LoadSound(tree.Path("hostile.snd")); });
        if (sound > 0) pf::FreeSound(sound);
        EXPECT_EQ(sound, 0);
        ExpectRiseBelow(rise, kRefusalPeakKb);
    }
    tree.Write("whole.wav", ClaimingWav(16, 16));
    const int sound = pf::LoadSound(tree.Path("whole.wav"));
    EXPECT_NE(sound, 0);
    pf::FreeSound(sound);
}

// A sound file over the size limit is refused unread; a WAV within it whose
// samples would decode past the sample limit is refused before they are.
TEST_F(RefusedFiles, SoundFilesPastTheirSizeAreRefusedUnread) {
    SparseFile(tree.Path("huge.wav"), pf::kMaxSoundFileBytes + 1);
    int sound = -1;
    long rise = PeakRiseKb([&] { sound = pf::LoadSound(tree.Path("huge.wav")); });
    EXPECT_EQ(sound, 0);
    ExpectRiseBelow(rise, kRefusalPeakKb);

    // 8-bit samples become 16-bit ones: the file fits, its samples do not.
    const size_t samples = static_cast<size_t>(pf::kMaxSoundSamples) + 1;
    tree.Write("long.wav", ClaimingWav(static_cast<uint32_t>(samples), samples, 8));
    rise = PeakRiseKb([&] { sound = pf::LoadSound(tree.Path("long.wav")); });
    EXPECT_EQ(sound, 0);
    // The file itself is held while it is read, but not its samples decoded.
    ExpectRiseBelow(rise, static_cast<long>(samples / 1024) + kRefusalPeakKb);
}

// A face padded past the size limit is refused; the same face unpadded loads.
TEST_F(RefusedFiles, FontFilesPastTheirSizeAreRefusedUnopened) {
    const std::string face = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(std::filesystem::exists(face));
    std::filesystem::copy_file(face, tree.Path("face.ttf"));
    const int font = pf::LoadImageFont(tree.Path("face.ttf"), 16);
    EXPECT_NE(font, 0);
    pf::FreeImageFont(font);
    std::filesystem::copy_file(face, tree.Path("huge.ttf"));
    std::filesystem::resize_file(tree.Path("huge.ttf"), static_cast<uintmax_t>(pf::kMaxFontFileBytes + 1));
    int huge = -1;
    const long rise = PeakRiseKb([&] { huge = pf::LoadImageFont(tree.Path("huge.ttf"), 16); });
    EXPECT_EQ(huge, 0);
    ExpectRiseBelow(rise, kRefusalPeakKb);
}

}  // namespace
