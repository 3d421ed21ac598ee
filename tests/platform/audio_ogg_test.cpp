// Ogg Vorbis loading, on small files encoded here. The encoder's one entry point of
// its own is loaded at run time; libvorbis and libogg come with the platform library.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/system.h"
#include "test_support.h"

namespace {

using testing_support::TempTree;
using EncodeInitVbr = int (*)(vorbis_info*, long, long, float);

EncodeInitVbr Encoder() {
    static EncodeInitVbr fn = [] {
        void* lib = dlopen("libvorbisenc.so.2", RTLD_NOW);
        return lib ? reinterpret_cast<EncodeInitVbr>(dlsym(lib, "vorbis_encode_init_vbr")) : nullptr;
    }();
    return fn;
}

void Pages(ogg_stream_state& os, std::string& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        out.append(reinterpret_cast<const char*>(page.header), page.header_len);
        out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

// Encodes frames of `channels` channels; sample(frame, channel) gives -1..1.
template <typename F>
std::string EncodeOgg(int channels, int rate, int frames, F sample) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (Encoder()(&vi, channels, rate, 0.4f) != 0) return {};
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    std::string out;
    ogg_packet h, hc, hb;
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hb);
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hb);
    Pages(os, out, true);

    for (int done = 0;;) {
        const int n = std::min(1024, frames - done);
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buf[c][i] = float(sample(done + i, c));
            vorbis_analysis_wrote(&vd, n);
            done += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                Pages(os, out, false);
            }
        }
        if (n <= 0) break;
    }
    Pages(os, out, true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

class AudioOgg : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Encoder()) GTEST_SKIP() << "libvorbisenc is not installed";
        pf::UseHeadless();
    }
    void TearDown() override { pf::ResetPlatform(); }
    TempTree tree;
};

struct Levels {
    int peakLeft = 0, peakRight = 0, crossingsLeft = 0;
};

Levels Measure(const std::vector<int16_t>& out) {
    Levels l;
    for (size_t i = 0; i + 1 < out.size(); i += 2) {
        l.peakLeft = std::max(l.peakLeft, std::abs(int(out[i])));
        l.peakRight = std::max(l.peakRight, std::abs(int(out[i + 1])));
        if (i >= 2 && (out[i - 2] < 0) != (out[i] < 0)) ++l.crossingsLeft;
    }
    return l;
}

TEST_F(AudioOgg, MonoDecodesToItsLengthRateAndTone) {
    // One second of a 441 Hz tone at half scale, 22050 Hz.
    const std::string ogg =
        EncodeOgg(1, 22050, 22050, [](int i, int) { return 0.5 * std::sin(2 * M_PI * 441 * i / 22050.0); });
    ASSERT_FALSE(ogg.empty());
    tree.Write("tone.ogg", ogg);
    const int s = pf::LoadSound(tree.Path("tone.ogg"));
    ASSERT_NE(s, 0);
    EXPECT_EQ(pf::SoundSampleRate(s), 22050);
    EXPECT_EQ(pf::SoundLength(s), 22050);
    const int ch = pf::PlaySound(s);
    std::vector<int16_t> out(2 * 44100);
    pf::MixAudio(out.data(), 44100);
    EXPECT_FALSE(pf::ChannelPlaying(ch));
    const Levels l = Measure(out);
    EXPECT_NEAR(l.peakLeft, 16384, 1600);
    EXPECT_NEAR(l.peakRight, 16384, 1600);
    EXPECT_NEAR(l.crossingsLeft, 882, 10);
}

TEST_F(AudioOgg, StereoKeepsItsSides) {
    const std::string ogg = EncodeOgg(2, 44100, 8000, [](int i, int c) {
        return c == 0 ? 0.5 * std::sin(2 * M_PI * 441 * i / 44100.0) : 0.0;
    });
    tree.Write("left.ogg", ogg);
    const int s = pf::LoadSound(tree.Path("left.ogg"), pf::SOUND_LOOP);
    ASSERT_NE(s, 0);
    EXPECT_EQ(pf::SoundLength(s), 8000);
    const int ch = pf::PlaySound(s);
    std::vector<int16_t> out(2 * 8000);
    pf::MixAudio(out.data(), 8000);
    const Levels l = Measure(out);
    EXPECT_NEAR(l.peakLeft, 16384, 1600);
    EXPECT_LT(l.peakRight, 800);
    EXPECT_TRUE(pf::ChannelPlaying(ch));  // looped
}

TEST_F(AudioOgg, BrokenStreamsGiveNoSound) {
    const std::string ogg = EncodeOgg(1, 22050, 4000, [](int i, int) { return 0.25 * std::sin(i * 0.1); });
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"capture pattern only", "OggS"},
        {"garbage after the capture pattern", "OggS" + std::string(200, '\x5a')},
        {"headers cut short", ogg.substr(0, 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tree.Write("bad.ogg", c.bytes);
        EXPECT_EQ(pf::LoadSound(tree.Path("bad.ogg")), 0);
    }
    // A stream cut in its audio loads no more than was there, and never crashes.
    for (size_t cut = ogg.size() / 2; cut < ogg.size(); cut += ogg.size() / 7) {
        tree.Write("cut.ogg", ogg.substr(0, cut));
        const int s = pf::LoadSound(tree.Path("cut.ogg"));
        if (s) {
            EXPECT_LE(pf::SoundLength(s), 4000);
        }
    }
}

// The whole sound as vorbisfile decodes it front to back: what a streamed sound
// must play, frame for frame.
std::vector<int16_t> DecodeWhole(const std::string& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return {};
    std::vector<int16_t> pcm;
    char buf[4096];
    int section = 0;
    for (long n; (n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0;) {
        const size_t old = pcm.size();
        pcm.resize(old + size_t(n) / 2);
        std::memcpy(pcm.data() + old, buf, size_t(n));
    }
    ov_clear(&vf);
    return pcm;
}

// Mixes `frames` in uneven pieces, so the stream's refills fall anywhere.
std::vector<int16_t> MixInPieces(int frames) {
    std::vector<int16_t> out(2 * size_t(frames));
    for (int done = 0, piece = 0; done < frames; ++piece) {
        const int n = std::min(frames - done, 700 + 137 * (piece % 5));
        pf::MixAudio(out.data() + 2 * done, n);
        done += n;
    }
    return out;
}

// Output frames [0, count) against the sound from frame `first` on, `step` frames
// an output frame (1 or 0.5, so that every position is exact), halfway frames
// between their neighbours, a loop's last frame leading back to its first; each
// sample times `volume` as the mixer rounds it.
int Mismatches(const std::vector<int16_t>& out, const std::vector<int16_t>& pcm, int channels, int64_t first,
               int count, float volume, bool loop, double step = 1) {
    const int64_t n = int64_t(pcm.size()) / channels;
    auto sample = [&](int64_t f, int side) {
        return f < n ? float(pcm[size_t(f * channels + (channels == 2 ? side : 0))]) : 0.0f;
    };
    int bad = 0;
    for (int i = 0; i < count; ++i) {
        double pos = double(first) + i * step;
        if (loop) pos = std::fmod(pos, double(n));
        const int64_t a = int64_t(pos), b = a + 1 < n ? a + 1 : (loop ? 0 : a);
        const float t = float(pos - double(a));
        for (int side = 0; side < 2; ++side) {
            const float sa = sample(a, side), v = sa + (sample(b, side) - sa) * t;
            if (out[2 * size_t(i) + side] != int16_t(std::nearbyint(v * volume))) ++bad;
        }
    }
    return bad;
}

// Sounds of more than 65,536 frames stream.
TEST_F(AudioOgg, StreamedLoopPlaysTheDecodedSoundOverAndOverAtItsVolume) {
    const int n = 70000;
    tree.Write("loop.ogg", EncodeOgg(2, 44100, n, [](int i, int c) {
                   return (c == 0 ? 0.4 : 0.6) * std::sin(i * (c == 0 ? 0.021 : 0.013));
               }));
    const std::vector<int16_t> pcm = DecodeWhole(tree.Path("loop.ogg"));
    ASSERT_EQ(pcm.size(), size_t(2 * n));
    const int s = pf::LoadSound(tree.Path("loop.ogg"), pf::SOUND_LOOP);
    ASSERT_NE(s, 0);
    EXPECT_EQ(pf::SoundLength(s), n);
    const int ch = pf::PlaySound(s);
    pf::SetChannelVolume(ch, 0.5f);
    pf::SetChannelRate(ch, 0.5f);  // every other frame halfway: the seam's leads to the first frame
    const int frames = 5 * n;      // across two seams
    EXPECT_EQ(Mismatches(MixInPieces(frames), pcm, 2, 0, frames, 0.5f, true, 0.5), 0);
    EXPECT_TRUE(pf::ChannelPlaying(ch));
}

TEST_F(AudioOgg, StreamedOnceOnlySoundEndsAtItsLength) {
    const int n = 70000;
    tree.Write("once.ogg", EncodeOgg(1, 44100, n, [](int i, int) { return 0.5 * std::sin(i * 0.05); }));
    const std::vector<int16_t> pcm = DecodeWhole(tree.Path("once.ogg"));
    ASSERT_EQ(pcm.size(), size_t(n));
    const int ch = pf::PlaySound(pf::LoadSound(tree.Path("once.ogg")));
    ASSERT_NE(ch, 0);
    const int frames = n + 600;
    EXPECT_EQ(Mismatches(MixInPieces(frames), pcm, 1, 0, frames, 1.0f, false), 0) << "the sound, then silence";
    EXPECT_FALSE(pf::ChannelPlaying(ch));
}

// The headless clock moves a channel on without mixing: the stream picks up
// where the channel now is, ahead, far ahead or, past a loop's end, behind.
TEST_F(AudioOgg, StreamedSoundFollowsTheClock) {
    const int n = 3 * 44100;
    tree.Write("long.ogg", EncodeOgg(1, 44100, n, [](int i, int) { return 0.3 * std::sin(i * 0.002 + double(i) * i * 1e-9); }));
    const std::vector<int16_t> pcm = DecodeWhole(tree.Path("long.ogg"));
    ASSERT_EQ(pcm.size(), size_t(n));
    const int ch = pf::PlaySound(pf::LoadSound(tree.Path("long.ogg"), pf::SOUND_LOOP));
    ASSERT_NE(ch, 0);
    int64_t at = 0;
    for (int ms : {500, 2200, 500}) {
        pf::Delay(ms);
        at = (at + int64_t(ms) * 44100 / 1000) % n;
        EXPECT_EQ(Mismatches(MixInPieces(1000), pcm, 1, at, 1000, 1.0f, true), 0) << "after " << ms << " ms";
        at += 1000;
    }
}

// The stream with every page after the first that holds audio claiming `extra`
// frames more than it holds: the length the reader finds grows by that much,
// while what decodes stays the same.
std::string ClaimingMore(const std::string& stream, int64_t extra) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buf = ogg_sync_buffer(&sync, long(stream.size()));
    std::memcpy(buf, stream.data(), stream.size());
    ogg_sync_wrote(&sync, long(stream.size()));
    std::string out;
    bool firstAudio = true;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1) {
        const int64_t granule = ogg_page_granulepos(&page);
        if (granule > 0 && !firstAudio) {
            for (int i = 0; i < 8; ++i) page.header[6 + i] = static_cast<unsigned char>(uint64_t(granule + extra) >> (8 * i));
            ogg_page_checksum_set(&page);
        }
        if (granule > 0) firstAudio = false;
        out.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
    }
    ogg_sync_clear(&sync);
    return out;
}

// A stream claiming to be longer than any sound the game plays is refused; one
// claiming a little more than it holds still loads, with the length it claims.
TEST_F(AudioOgg, StreamClaimingAHugeLengthIsRefused) {
    const int n = 20 * 8000;
    const std::string ogg = EncodeOgg(1, 8000, n, [](int i, int) { return 0.3 * std::sin(i * 0.01); });
    ASSERT_FALSE(ogg.empty());
    tree.Write("near.ogg", ClaimingMore(ogg, 100000));
    const int near = pf::LoadSound(tree.Path("near.ogg"));
    ASSERT_NE(near, 0) << "a claim within the limit is taken";
    EXPECT_EQ(pf::SoundLength(near), n + 100000) << "the encoder's stream has more than one page of audio";
    const struct {
        const char* what;
        int64_t extra;
    } cases[] = {{"one frame past the longest", pf::kMaxSoundFrames + 1 - n}, {"2^62 frames", int64_t(1) << 62}};
    for (const auto& c : cases) {
        tree.Write("huge.ogg", ClaimingMore(ogg, c.extra));
        EXPECT_EQ(pf::LoadSound(tree.Path("huge.ogg")), 0) << c.what;
    }
}

}  // namespace
