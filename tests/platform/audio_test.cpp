// The sound layer: WAV reading, the mixer's volume, pan and rate, channel states and
// the driver list, checked on rendered buffers under the headless backend.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/system.h"
#include "test_support.h"

namespace {

using testing_support::TempTree;

// Little-endian 16-bit field, low byte first: U16(0x1234) gives the bytes 0x34 0x12, and a
// negative sample such as -2000 comes out in two's complement as 0x30 0xF8.
std::string U16(int v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
// The low 16 bits go first, then the high 16, which makes the whole 32-bit value little-endian, as
// RIFF sizes and rates need.
std::string U32(uint32_t v) { return U16(int(v & 0xFFFF)) + U16(int(v >> 16)); }

// A RIFF chunk, padded to an even length.
std::string Chunk(const std::string& id, const std::string& body) {
    // The size field counts only the body, never the pad byte, so a three-byte body takes 4 + 4 +
    // 3 + 1 = 12 bytes in all.
    std::string c = id + U32(uint32_t(body.size())) + body;
    if (body.size() & 1) c += '\0';
    return c;
}

// Writes a 16-byte fmt body: tag, channels, rate, byte rate and block size, the last two derived
// from the others. For Fmt(2, 16, 44100) the block is 4 bytes per frame and the byte rate 176400.
// The tests pass tag 3 for float and 2 for a compressed format, and the loader must refuse both.
std::string Fmt(int channels, int bits, int rate, int tag = 1) {
    const int block = channels * bits / 8;
    return Chunk("fmt ", U16(tag) + U16(channels) + U32(rate) + U32(rate * block) + U16(block) + U16(bits));
}

// Sample values as stored: 0..255 for 8-bit, signed for 16-bit; stereo interleaved.
std::string Samples(int bits, const std::vector<int>& v) {
    std::string s;
    // An 8-bit sample keeps only the low byte of its value, so 255 is written as 0xFF. A 16-bit
    // sample goes through U16.
    for (int x : v) s += bits == 8 ? std::string(1, char(x)) : U16(x);
    return s;
}

// The RIFF size covers the four-byte WAVE form type plus every chunk after it, but not the eight
// bytes of the RIFF id and size themselves.
std::string Riff(const std::string& chunks) { return "RIFF" + U32(uint32_t(4 + chunks.size())) + "WAVE" + chunks; }

std::string Wav(int channels, int bits, int rate, const std::vector<int>& v) {
    // A minimal WAV with fmt first, then data, and nothing else.
    return Riff(Fmt(channels, bits, rate) + Chunk("data", Samples(bits, v)));
}

std::vector<int> Constant(int frames, int value) { return std::vector<int>(frames, value); }

// Frame i holds i * step, so Ramp(5, 100) is 0, 100, 200, 300, 400. The tests read a ramp's output
// to tell which source position the mixer has reached.
std::vector<int> Ramp(int frames, int step) {
    std::vector<int> v;
    for (int i = 0; i < frames; ++i) v.push_back(i * step);
    return v;
}

// The output is interleaved stereo, with left at even indices and right at odd ones. Every slot
// starts at 12345, so a slot MixAudio leaves unwritten cannot pass for silence, which the tests
// expect as 0.
std::vector<int16_t> Mix(int frames) {
    std::vector<int16_t> out(2 * frames, 12345);
    pf::MixAudio(out.data(), frames);
    return out;
}

class Audio : public ::testing::Test {
protected:
    // Each test runs on the headless backend, and ResetPlatform drops it afterwards.
    // FirstSoundStartsTheMixerDriver relies on starting with no driver chosen.
    void SetUp() override { headless = &pf::UseHeadless(); }
    void TearDown() override { pf::ResetPlatform(); }

    // Writes the bytes into the temporary tree and loads them from there. The handle is 0 when
    // loading fails. Tests that keep several sounds give each file its own name.
    int Load(const std::string& bytes, int flags = 0, const std::string& name = "s.wav") {
        tree.Write(name, bytes);
        return pf::LoadSound(tree.Path(name), flags);
    }

    pf::Headless* headless = nullptr;
    TempTree tree;
};

// ---------------------------------------------------------------------------------
// WAV reading: the mixer at rate 1 and 44100 Hz gives back the samples themselves.

TEST_F(Audio, WavLayoutsDecodeToTheirSamples) {
    // A mono sound at full volume and centre pan reaches both sides at its own level. 8-bit
    // samples map as (x - 128) * 256, so 255 gives 32512, 0 gives -32768 and 129 gives 256; in the
    // padded case 0x90 and 0x70 give 4096 and -4096. The other cases require the reader to skip a
    // chunk by its size, plus a pad byte when that size is odd. It must also find data placed
    // before fmt and accept an extensible fmt whose sub-format starts with the PCM tag 1. A data
    // byte short of a whole two-byte frame is dropped.
    struct Case {
        const char* name;
        std::string file;
        int rate, frames;
        std::vector<int> left, right;  // expected output of the first frames
    } cases[] = {
        {"16-bit mono", Wav(1, 16, 44100, {1000, -2000, 32767, -32768}), 44100, 4,
         {1000, -2000, 32767, -32768}, {1000, -2000, 32767, -32768}},
        {"16-bit stereo", Wav(2, 16, 44100, {100, -100, 200, -200, 300, -300}), 44100, 3,
         {100, 200, 300}, {-100, -200, -300}},
        // 8-bit samples are unsigned around 128.
        {"8-bit mono", Wav(1, 8, 44100, {128, 255, 0, 129}), 44100, 4,
         {0, 127 * 256, -128 * 256, 256}, {0, 127 * 256, -128 * 256, 256}},
        {"8-bit stereo", Wav(2, 8, 44100, {0, 255, 128, 130}), 44100, 2,
         {-128 * 256, 0}, {127 * 256, 2 * 256}},
        {"other chunks around and between",
         Riff(Chunk("LIST", std::string("INFOISFT\x05\0\0\0abcde", 17)) + Fmt(1, 16, 44100) +
              Chunk("fact", U32(3)) +
              Chunk("data", Samples(16, {7, 8, 9})) + Chunk("cue ", std::string(5, 'x'))),
         44100, 3, {7, 8, 9}, {7, 8, 9}},
        {"odd-length chunk is padded", Riff(Chunk("junk", "abc") + Fmt(1, 8, 44100) + Chunk("data", "\x90\x70\x80")),
         44100, 3, {16 * 256, -16 * 256, 0}, {16 * 256, -16 * 256, 0}},
        {"data before fmt", Riff(Chunk("data", Samples(16, {5, 6})) + Fmt(1, 16, 44100)), 44100, 2, {5, 6}, {5, 6}},
        {"extensible PCM",
         Riff(Chunk("fmt ", U16(0xFFFE) + U16(1) + U32(44100) + U32(88200) + U16(2) + U16(16) + U16(22) + U16(16) +
                                U32(4) + U16(1) + std::string(14, '\0')) +
              Chunk("data", Samples(16, {42, 43}))),
         44100, 2, {42, 43}, {42, 43}},
        {"a trailing byte that is no whole frame is dropped", Riff(Fmt(1, 16, 44100) + Chunk("data", U16(9) + "x")),
         44100, 1, {9}, {9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::UseHeadless();
        const int s = Load(c.file);
        ASSERT_NE(s, 0);
        EXPECT_EQ(pf::SoundSampleRate(s), c.rate);
        EXPECT_EQ(pf::SoundLength(s), c.frames);
        const int ch = pf::PlaySound(s);
        ASSERT_NE(ch, 0);
        // Two frames past the expected ones are mixed. The check below reads the left sample of
        // the second of them, which must already be silent.
        auto out = Mix(int(c.left.size()) + 2);
        for (size_t i = 0; i < c.left.size(); ++i) {
            EXPECT_EQ(out[2 * i], c.left[i]) << "frame " << i;
            EXPECT_EQ(out[2 * i + 1], c.right[i]) << "frame " << i;
        }
        // And silence after the end.
        EXPECT_EQ(out[2 * c.left.size() + 2], 0);
        // Reaching the end of a sound that does not loop means its channel no longer counts as
        // playing.
        EXPECT_FALSE(pf::ChannelPlaying(ch));
    }
}

TEST_F(Audio, SampleRateAndLengthOfOtherRates) {
    // 600 unsigned 8-bit bytes at 128, the silent level, make 300 stereo frames of two bytes each.
    // The rate is reported as stored, not as the mixer's 44100. Handle 0 and an unused handle give
    // 0 for both queries.
    const int s = Load(Wav(2, 8, 11025, Constant(2 * 300, 128)));
    EXPECT_EQ(pf::SoundSampleRate(s), 11025);
    EXPECT_EQ(pf::SoundLength(s), 300);
    EXPECT_EQ(pf::SoundSampleRate(0), 0);
    EXPECT_EQ(pf::SoundLength(999), 0);
}

TEST_F(Audio, MalformedWavGivesNoSound) {
    const std::string good = Wav(1, 16, 44100, {1, 2, 3, 4});
    // Every case must make LoadSound return 0. A data chunk claims 1000 bytes with only 4 present,
    // and fmt and data sizes near the 32-bit limit must be rejected rather than let an offset
    // wrap. 24-bit samples, three channels, the float and compressed tags and rate 0 are refused.
    // Cutting three bytes off good leaves its data shorter than its declared size, which fails. A
    // declared odd byte in a complete chunk is only dropped.
    struct Case {
        const char* name;
        std::string file;
    } cases[] = {
        {"empty file", ""},
        {"RIFF header only", "RIFF\4\0\0\0"},
        {"not WAVE", "RIFF" + U32(4) + "AVI "},
        {"no fmt", Riff(Chunk("data", Samples(16, {1, 2})))},
        {"no data", Riff(Fmt(1, 16, 44100))},
        {"fmt too short", Riff(Chunk("fmt ", U16(1) + U16(1) + U32(44100)) + Chunk("data", Samples(16, {1})))},
        {"data longer than the file", Riff(Fmt(1, 16, 44100)) + "data" + U32(1000) + Samples(16, {1, 2})},
        {"fmt longer than the file", Riff("fmt " + U32(0xFFFFFFF0u) + std::string(16, '\0'))},
        {"chunk size at the limit", Riff(Fmt(1, 16, 44100)) + "data" + U32(0xFFFFFFFFu) + U16(1)},
        {"24-bit", Riff(Fmt(1, 24, 44100) + Chunk("data", std::string(6, '\0')))},
        {"three channels", Riff(Fmt(3, 16, 44100) + Chunk("data", std::string(6, '\0')))},
        {"float format", Riff(Fmt(1, 32, 44100, 3) + Chunk("data", std::string(8, '\0')))},
        {"compressed format", Riff(Fmt(1, 16, 44100, 2) + Chunk("data", std::string(8, '\0')))},
        {"sample rate 0", Riff(Fmt(1, 16, 0) + Chunk("data", std::string(8, '\0')))},
        {"extensible with a non-PCM sub-format",
         Riff(Chunk("fmt ", U16(0xFFFE) + U16(1) + U32(44100) + U32(88200) + U16(2) + U16(16) + U16(22) + U16(16) +
                                U32(4) + U16(3) + std::string(14, '\0')) +
              Chunk("data", std::string(4, '\0')))},
        {"text file", "hello, this is not a sound at all\n"},
        {"data cut in the middle", good.substr(0, good.size() - 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Load(c.file), 0);
    }
    // A missing path and a folder both give 0 rather than a sound.
    EXPECT_EQ(pf::LoadSound(tree.Path("missing.wav")), 0);
    EXPECT_EQ(pf::LoadSound(tree.Root()), 0);  // a folder
}

// Every cut of a file either fails or, once fmt and data are whole, loads them all.
TEST_F(Audio, EveryTruncationFailsCleanlyOrKeepsWholeData) {
    // The fmt chunk is 24 bytes, and the data chunk is 8 + 18 bytes for nine 16-bit frames, so
    // head is 50 bytes and the data ends at 12 + 50 = 62. The LIST chunk (8 + 11 + 1 pad = 20
    // bytes) brings the file to 82. Every cut below 62 must fail. Cuts from 62 to 81 end inside
    // LIST and must still load all nine frames, though the RIFF size still claims 74.
    const std::string head = Fmt(1, 16, 22050) + Chunk("data", Samples(16, Ramp(9, 100)));
    const std::string file = Riff(head + Chunk("LIST", std::string(11, 'z')));
    const size_t dataEnd = 12 + head.size();
    for (size_t n = 0; n < file.size(); ++n) {
        SCOPED_TRACE(n);
        const int s = Load(file.substr(0, n));
        if (n < dataEnd) {
            EXPECT_EQ(s, 0);
        } else {
            ASSERT_NE(s, 0);
            EXPECT_EQ(pf::SoundLength(s), 9);
        }
    }
}

// ---------------------------------------------------------------------------------
// The mixer.

struct MixCase {
    const char* name;
    float volume, pan, rate;
    int left, right;  // level of a constant 10000 sample at 44100 Hz, 1000 frames
    int frames;       // frames until it ends
};

TEST_F(Audio, VolumePanAndRateOnAConstantSample) {
    // The table fixes the gains. Volume is held to 0..1 and pan to -1..1. The side the pan points
    // to keeps the full volume, while the other side gets volume * (1 - |pan|). For "quarter left
    // at half volume", left is 0.5 * 10000 = 5000 and right is 0.5 * 0.75 * 10000 = 3750. Rate r
    // plays the 1000 frames in 1000 / r output frames.
    const MixCase cases[] = {
        {"fresh channel", 1, 0, 1, 10000, 10000, 1000},
        {"half volume", 0.5f, 0, 1, 5000, 5000, 1000},
        {"silent", 0, 0, 1, 0, 0, 1000},
        {"hard left", 1, -1, 1, 10000, 0, 1000},
        {"hard right", 1, 1, 1, 0, 10000, 1000},
        {"half right", 1, 0.5f, 1, 5000, 10000, 1000},
        {"quarter left at half volume", 0.5f, -0.25f, 1, 5000, 3750, 1000},
        {"double rate ends in half the frames", 1, 0, 2, 10000, 10000, 500},
        {"half rate lasts twice as long", 1, 0, 0.5f, 10000, 10000, 2000},
        {"volume above 1 is kept at 1", 3, 0, 1, 10000, 10000, 1000},
        {"negative volume is silence", -1, 0, 1, 0, 0, 1000},
        {"pan beyond the right", 1, 4, 1, 0, 10000, 1000},
        {"pan beyond the left", 1, -4, 1, 10000, 0, 1000},
    };
    const int s = Load(Wav(1, 16, 44100, Constant(1000, 10000)));
    ASSERT_NE(s, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes a new channel and sets it before playing. PlaySound given a channel
        // returns that same channel.
        const int ch = pf::AllocChannel();
        pf::SetChannelVolume(ch, c.volume);
        pf::SetChannelPan(ch, c.pan);
        pf::SetChannelRate(ch, c.rate);
        ASSERT_EQ(pf::PlaySound(s, ch), ch);
        auto out = Mix(c.frames + 10);
        for (int i = 0; i < c.frames; ++i) {
            ASSERT_EQ(out[2 * i], c.left) << "frame " << i;
            ASSERT_EQ(out[2 * i + 1], c.right) << "frame " << i;
        }
        // Ten frames past the end must be silent on both sides.
        for (int i = c.frames; i < c.frames + 10; ++i) {
            ASSERT_EQ(out[2 * i], 0) << "frame " << i;
            ASSERT_EQ(out[2 * i + 1], 0) << "frame " << i;
        }
        EXPECT_FALSE(pf::ChannelPlaying(ch));
    }
}

// A sound at another sample rate plays at its own speed; rate scales that.
TEST_F(Audio, ResamplesWithLinearInterpolation) {
    // 22050 Hz: each source frame spans two output frames, the odd ones halfway.
    const int s = Load(Wav(1, 16, 22050, Ramp(50, 600)));
    const int ch = pf::PlaySound(s);
    auto out = Mix(120);
    // The position advances by 22050 / 44100 = 0.5 source frames per output frame and interpolates
    // linearly. Output 97 sits at 48.5, between 28800 and 29400, giving 29100 = 97 * 300. At 49 it
    // reads the last frame, at 49.5 it holds 29400 because there is no next frame, and at 50 the
    // sound has ended.
    for (int i = 0; i < 98; ++i) ASSERT_EQ(out[2 * i], i * 300) << i;
    // The last frame holds its value past the end, then the sound stops.
    EXPECT_EQ(out[2 * 98], 29400);
    EXPECT_EQ(out[2 * 99], 29400);
    EXPECT_EQ(out[2 * 100], 0);
    EXPECT_FALSE(pf::ChannelPlaying(ch));

    // Rate 0.25 on a 44100 Hz ramp: quarter steps.
    const int r = Load(Wav(1, 16, 44100, Ramp(8, 4000)), 0, "r.wav");
    // At rate 0.25, output frame i reads source position i / 4, a quarter of a 4000 step each
    // time, which gives 1000 * i.
    const int c2 = pf::AllocChannel();
    pf::SetChannelRate(c2, 0.25f);
    pf::PlaySound(r, c2);
    out = Mix(8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[2 * i], i * 1000) << i;

    // Stops c2 so its remaining frames do not add into the next mix.
    pf::StopChannel(c2);

    // Rate 1.5 at 44100 lands between frames every other step.
    const int c3 = pf::AllocChannel();
    pf::SetChannelRate(c3, 1.5f);
    pf::PlaySound(r, c3);
    out = Mix(7);
    // The positions are 0, 1.5, 3, 4.5, 6, 7.5 and 9. The halfway points interpolate, so 1.5 gives
    // 6000. Position 7.5 lies past the last frame and holds its 28000, and 9 is past the end,
    // giving 0.
    const int expect[] = {0, 6000, 12000, 18000, 24000, 28000, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(out[2 * i], expect[i]) << i;
}

TEST_F(Audio, ChannelsSumAndSaturate) {
    const int hi = Load(Wav(1, 16, 44100, Constant(100, 30000)), 0, "hi.wav");
    const int lo = Load(Wav(1, 16, 44100, Constant(100, -30000)), 0, "lo.wav");
    const int mid = Load(Wav(1, 16, 44100, Constant(100, 1234)), 0, "mid.wav");
    struct Case {
        const char* name;
        std::vector<int> sounds;
        int level;
    } cases[] = {
        {"two small ones add", {mid, mid}, 2468},
        {"too loud clips high", {hi, hi}, 32767},
        {"too loud clips low", {lo, lo, lo}, -32768},
        {"opposites cancel before clipping", {hi, hi, lo, lo, mid}, 1234},
    };
    // Channels are summed before the result is clipped to 16 bits. In the last case 30000 + 30000
    // - 30000 - 30000 + 1234 = 1234, whereas clipping after each addition would end at -25999.
    // out[7] is the right sample of frame 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> channels;
        for (int s : c.sounds) channels.push_back(pf::PlaySound(s));
        auto out = Mix(4);
        EXPECT_EQ(out[0], c.level);
        EXPECT_EQ(out[7], c.level);
        // Stopping every channel keeps one case's sounds from adding into the next.
        for (int ch : channels) pf::StopChannel(ch);
    }
}

TEST_F(Audio, StereoSoundKeepsItsSidesUnderPan) {
    // The left side gets half volume times half for a pan of 0.5 right, a gain of 0.25, so 8000
    // becomes 2000. The right side keeps full pan gain, so -4000 * 0.5 = -2000. Neither side of a
    // stereo sound leaks into the other.
    const int s = Load(Wav(2, 16, 44100, {8000, -4000, 8000, -4000}));
    const int ch = pf::AllocChannel();
    pf::SetChannelPan(ch, 0.5f);
    pf::SetChannelVolume(ch, 0.5f);
    pf::PlaySound(s, ch);
    auto out = Mix(2);
    EXPECT_EQ(out[0], 2000);
    EXPECT_EQ(out[1], -2000);
}

TEST_F(Audio, LoopingSoundWrapsAndKeepsPlaying) {
    const int s = Load(Wav(1, 16, 44100, Ramp(100, 10)), pf::SOUND_LOOP);
    const int ch = pf::PlaySound(s);
    // A looping sound of 100 frames wraps to frame 0 at outputs 100 and 200 instead of holding its
    // last value, and it keeps playing until stopped.
    auto out = Mix(250);
    for (int i = 0; i < 250; ++i) ASSERT_EQ(out[2 * i], (i % 100) * 10) << i;
    EXPECT_TRUE(pf::ChannelPlaying(ch));
    pf::StopChannel(ch);
    EXPECT_FALSE(pf::ChannelPlaying(ch));
    // Once stopped, the loop adds nothing.
    EXPECT_EQ(Mix(1)[0], 0);
}

// ---------------------------------------------------------------------------------
// Channel states.

TEST_F(Audio, CuedChannelWaitsAtItsStartUntilResumed) {
    const int s = Load(Wav(1, 16, 44100, Ramp(100, 10)));
    const int ch = pf::AllocChannel();
    // Cueing puts the sound on the channel without advancing it: 50 mixed frames are silent, yet
    // the channel counts as playing. A volume set while cued applies on resume, and playback
    // starts from frame 0, so at half volume the first frames are 0, 5 and 10.
    ASSERT_EQ(pf::CueSound(s, ch), ch);
    auto out = Mix(50);
    for (int16_t v : out) ASSERT_EQ(v, 0);
    EXPECT_TRUE(pf::ChannelPlaying(ch));
    pf::SetChannelVolume(ch, 0.5f);
    pf::ResumeChannel(ch);
    out = Mix(3);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 5);
    EXPECT_EQ(out[4], 10);
}

TEST_F(Audio, PauseHoldsThePositionAndResumeGoesOn) {
    const int s = Load(Wav(1, 16, 44100, Ramp(100, 10)));
    const int ch = pf::PlaySound(s);
    // Ten mixed frames move the position to frame 10. Paused frames neither sound nor advance it,
    // so resuming gives 10 * 10 = 100 and then 110.
    Mix(10);
    pf::PauseChannel(ch);
    for (int16_t v : Mix(30)) ASSERT_EQ(v, 0);
    EXPECT_TRUE(pf::ChannelPlaying(ch));
    pf::ResumeChannel(ch);
    auto out = Mix(2);
    EXPECT_EQ(out[0], 100);
    EXPECT_EQ(out[2], 110);
}

TEST_F(Audio, StopEndsAChannelForGood) {
    const int s = Load(Wav(1, 16, 44100, Constant(100, 500)));
    const int ch = pf::PlaySound(s);
    EXPECT_TRUE(pf::ChannelPlaying(ch));
    pf::StopChannel(ch);
    EXPECT_FALSE(pf::ChannelPlaying(ch));
    pf::ResumeChannel(ch);  // nothing to resume
    EXPECT_FALSE(pf::ChannelPlaying(ch));
    for (int16_t v : Mix(20)) ASSERT_EQ(v, 0);
    // The channel itself stays usable.
    EXPECT_EQ(pf::PlaySound(s, ch), ch);
    // Played again on the same channel, the sound starts over at its full level of 500.
    EXPECT_EQ(Mix(1)[0], 500);
}

TEST_F(Audio, RateZeroHoldsSilentlyAndStillCountsAsPlaying) {
    const int s = Load(Wav(1, 16, 44100, Ramp(10, 100)));
    const int ch = pf::AllocChannel();
    pf::SetChannelRate(ch, 0);
    pf::PlaySound(s, ch);
    // Rate 0 leaves the position where it is. After 100 mixed frames, rate 1 reads frame 1 (100)
    // on the second output frame, so no frames were consumed.
    for (int16_t v : Mix(100)) ASSERT_EQ(v, 0);
    EXPECT_TRUE(pf::ChannelPlaying(ch));
    pf::SetChannelRate(ch, 1);
    EXPECT_EQ(Mix(2)[2], 100);
}

TEST_F(Audio, ChannelSettingsOutliveTheSoundsPlayedOnThem) {
    const int a = Load(Wav(1, 16, 44100, Constant(10, 1000)), 0, "a.wav");
    const int b = Load(Wav(1, 16, 44100, Constant(10, 3000)), 0, "b.wav");
    const int ch = pf::AllocChannel();
    pf::SetChannelVolume(ch, 0.5f);
    pf::SetChannelPan(ch, -1);
    pf::PlaySound(a, ch);
    // Half volume and hard left turn 1000 into 500 on the left.
    EXPECT_EQ(Mix(1)[0], 500);
    // A new sound on a busy channel replaces the old one from its start.
    pf::PlaySound(b, ch);
    auto out = Mix(12);
    // Sound b (3000) keeps the channel's half volume and hard left, giving 1500 and 0. It has ten
    // frames, so frame 10 is already silent.
    EXPECT_EQ(out[0], 1500);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2 * 10], 0);
    // A channel that PlaySound makes is fresh: full volume, centred.
    const int fresh = pf::PlaySound(a);
    EXPECT_NE(fresh, ch);
    out = Mix(1);
    // PlaySound without a channel gives full volume, centred: 1000 on each side.
    EXPECT_EQ(out[0], 1000);
    EXPECT_EQ(out[1], 1000);
}

TEST_F(Audio, FreedSoundPlaysOnToItsEnd) {
    const int s = Load(Wav(1, 16, 44100, Constant(20, 700)));
    const int ch = pf::PlaySound(s);
    // Freeing the handle makes length and play queries treat it as unknown. The channel already
    // holding the sound still plays its 20 frames of 700 to the end.
    pf::FreeSound(s);
    EXPECT_EQ(pf::SoundLength(s), 0);
    EXPECT_EQ(pf::PlaySound(s), 0);
    auto out = Mix(21);
    EXPECT_EQ(out[2 * 19], 700);
    EXPECT_EQ(out[2 * 20], 0);
    EXPECT_FALSE(pf::ChannelPlaying(ch));
}

TEST_F(Audio, InvalidHandlesAreIgnored) {
    const int s = Load(Wav(1, 16, 44100, Constant(20, 700)));
    // Handle 0, negative handles and values never handed out give 0 from the play calls, and every
    // channel call on them does nothing.
    EXPECT_EQ(pf::PlaySound(0), 0);
    EXPECT_EQ(pf::PlaySound(s + 100), 0);
    EXPECT_EQ(pf::CueSound(-3), 0);
    EXPECT_EQ(pf::PlaySound(s, 4242), 0);
    for (int h : {0, -1, 4242}) {
        pf::SetChannelVolume(h, 0.5f);
        pf::SetChannelPan(h, 1);
        pf::SetChannelRate(h, 2);
        pf::SetChannelDepth(h, 1);
        pf::PauseChannel(h);
        pf::ResumeChannel(h);
        pf::StopChannel(h);
        pf::FreeChannel(h);
        EXPECT_FALSE(pf::ChannelPlaying(h));
    }
    const int ch = pf::PlaySound(s);
    // Freeing a playing channel silences it and makes its handle invalid for PlaySound.
    pf::FreeChannel(ch);
    EXPECT_FALSE(pf::ChannelPlaying(ch));
    EXPECT_EQ(pf::PlaySound(s, ch), 0);
    EXPECT_EQ(Mix(1)[0], 0);
    pf::FreeSound(0);
    pf::FreeSound(s + 7);
    std::vector<int16_t> none(2, 99);
    // A zero-frame mix writes nothing into the buffer.
    pf::MixAudio(none.data(), 0);
    EXPECT_EQ(none[0], 99);
}

// ---------------------------------------------------------------------------------
// The headless backend's record and clock.

TEST_F(Audio, PlaysAreRecordedWhenTheyStart) {
    const int s = Load(Wav(1, 16, 44100, Constant(20, 700)));
    const int a = pf::PlaySound(s);
    const int b = pf::AllocChannel();
    pf::CueSound(s, b);
    // PlaySound records a play at once. A cued channel adds no record until it is resumed.
    ASSERT_EQ(headless->SoundPlays().size(), 1u);
    pf::SetChannelPan(b, -0.5f);
    pf::SetChannelRate(b, 1.5f);
    pf::SetChannelVolume(b, 0.25f);
    pf::ResumeChannel(b);
    pf::PauseChannel(b);
    pf::ResumeChannel(b);  // a resume after a pause starts nothing new
    // The record takes the channel's settings at its first resume, so the pan, rate and volume set
    // while cued appear in plays[1]. The later pause and resume add no entry.
    const auto& plays = headless->SoundPlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].sound, s);
    EXPECT_EQ(plays[0].channel, a);
    EXPECT_FLOAT_EQ(plays[0].volume, 1);
    EXPECT_FLOAT_EQ(plays[0].pan, 0);
    EXPECT_FLOAT_EQ(plays[0].rate, 1);
    EXPECT_EQ(plays[1].sound, s);
    EXPECT_EQ(plays[1].channel, b);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(plays[1].pan, -0.5f);
    EXPECT_FLOAT_EQ(plays[1].rate, 1.5f);
}

TEST_F(Audio, HeadlessClockEndsChannels) {
    // 1000 frames at 44100 Hz last 22.7 ms.
    const int s = Load(Wav(1, 16, 44100, Constant(1000, 10)));
    const int ch = pf::PlaySound(s);
    const int slow = pf::AllocChannel();
    pf::SetChannelRate(slow, 0.5f);
    pf::PlaySound(s, slow);
    const int cued = pf::CueSound(s);
    // 22 ms is short of the sound's 22.7 ms, and 23 ms is past it. At rate 0.5 the sound lasts
    // 45.4 ms, so it still plays at 45 ms and has ended by 46. The cued channel never advances, so
    // it still counts as playing at the end.
    pf::Delay(22);
    EXPECT_TRUE(pf::ChannelPlaying(ch));
    pf::Delay(1);
    EXPECT_FALSE(pf::ChannelPlaying(ch));
    EXPECT_TRUE(pf::ChannelPlaying(slow));
    pf::Delay(22);
    EXPECT_TRUE(pf::ChannelPlaying(slow));
    pf::Delay(1);
    EXPECT_FALSE(pf::ChannelPlaying(slow));
    EXPECT_TRUE(pf::ChannelPlaying(cued));
}

// ---------------------------------------------------------------------------------
// Drivers.

TEST_F(Audio, DriverListOrder) {
    const std::string mixer = pf::kMixerDriverName;
    // The start-up's default choice recognises the mixer's drivers by "FREE".
    ASSERT_GE(mixer.size(), 4u);
    EXPECT_EQ(mixer.substr(0, 4), "Free");
    const auto names = pf::AudioDrivers();
    std::vector<std::string> expect;
    // OpenAL is listed, first, only when EnableOpenALAudio reports it. The mixer, the mixer's
    // CoreAudio variant and Null always follow, in that order.
    if (pf::EnableOpenALAudio()) expect.push_back("OpenAL");
    expect.push_back(mixer);
    expect.push_back(mixer + " CoreAudio");
    expect.push_back("Null");
    EXPECT_EQ(names, expect);
    // Enabling OpenAL keeps its first answer and does not change the list.
    EXPECT_EQ(pf::EnableOpenALAudio(), expect.size() == 4);
    EXPECT_EQ(pf::AudioDrivers(), expect);
}

TEST_F(Audio, DriverNamesIgnoreCase) {
    EXPECT_TRUE(pf::AudioDriverExists("null"));
    EXPECT_TRUE(pf::AudioDriverExists("NULL"));
    EXPECT_TRUE(pf::AudioDriverExists("freeaudio coreaudio"));
    EXPECT_TRUE(pf::AudioDriverExists(pf::kMixerDriverName));
    // Matching folds case but compares whole names, so a trailing space or the empty string
    // matches no driver.
    EXPECT_FALSE(pf::AudioDriverExists("Null "));
    EXPECT_FALSE(pf::AudioDriverExists("DirectSound"));
    EXPECT_FALSE(pf::AudioDriverExists(""));
    // Choosing the mixer by an all-capitals name reports it, and opens it on the headless device,
    // under its own spelling.
    EXPECT_TRUE(pf::SetAudioDriver("FREEAUDIO"));
    EXPECT_EQ(pf::CurrentAudioDriver(), pf::kMixerDriverName);
    EXPECT_TRUE(headless->AudioOpen());
    EXPECT_EQ(headless->AudioDriverOpened(), pf::kMixerDriverName);
}

TEST_F(Audio, FirstSoundStartsTheMixerDriver) {
    // Before any sound is loaded, no driver is chosen and the headless device is closed.
    EXPECT_EQ(pf::CurrentAudioDriver(), "");
    EXPECT_FALSE(headless->AudioOpen());
    // Loading the first sound picks the mixer driver and opens it.
    Load(Wav(1, 16, 44100, {1}));
    EXPECT_EQ(pf::CurrentAudioDriver(), pf::kMixerDriverName);
    EXPECT_EQ(headless->AudioDriverOpened(), pf::kMixerDriverName);
}

TEST_F(Audio, NullDriverLeavesEveryCallWorking) {
    // Choosing Null counts as choosing a driver, but it leaves the device closed.
    EXPECT_TRUE(pf::SetAudioDriver("Null"));
    EXPECT_EQ(pf::CurrentAudioDriver(), "Null");
    EXPECT_FALSE(headless->AudioOpen());
    const int s = Load(Wav(1, 16, 44100, Constant(100, 10)));
    ASSERT_NE(s, 0);
    // The first sound does not replace a chosen driver.
    EXPECT_EQ(pf::CurrentAudioDriver(), "Null");
    const int ch = pf::AllocChannel();
    EXPECT_EQ(pf::CueSound(s, ch), ch);
    pf::SetChannelVolume(ch, 0.5f);
    pf::SetChannelPan(ch, 0.5f);
    pf::SetChannelRate(ch, 2);
    pf::ResumeChannel(ch);
    // Channel state is still tracked without a device: the cued channel plays once resumed and
    // stops when told.
    EXPECT_TRUE(pf::ChannelPlaying(ch));
    pf::StopChannel(ch);
    EXPECT_FALSE(pf::ChannelPlaying(ch));
    // The resume of the cued channel is the one recorded play.
    EXPECT_EQ(headless->SoundPlays().size(), 1u);
}

TEST_F(Audio, UnknownDriverLeavesTheSilentOne) {
    Load(Wav(1, 16, 44100, {1}));  // the default driver is running
    EXPECT_TRUE(headless->AudioOpen());
    // A failed choice does not keep the running driver. It closes the device and falls back to
    // Null, which a later load then keeps.
    EXPECT_FALSE(pf::SetAudioDriver("DirectSound"));
    EXPECT_EQ(pf::CurrentAudioDriver(), "Null");
    EXPECT_FALSE(headless->AudioOpen());
    Load(Wav(1, 16, 44100, {1}), 0, "t.wav");
    EXPECT_EQ(pf::CurrentAudioDriver(), "Null");
}

}  // namespace
