/*
 * Checks effect and music playback against the headless platform. Each test starts from the state
 * Fresh returns, with a four-second beep loaded into effect slot 5. It then calls hv::PlaySFX,
 * hv::PlayMusic or hv::fps and reads three things: the Channel slot table, the rotating slot index
 * LChan, and the plays the headless logs through SoundPlays. Effects rotate through slots 20 to
 * 255, and slots below 20 are left to the music engine. Volumes are products of the Options
 * percentages, divided by 10000.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string>

#include "test_frame_support.h"
#include "test_support.h"

namespace {

using frametest::Fresh;

// A mono 16-bit PCM WAV of `samples` frames at 22050 Hz.
std::string Wav(int samples) { return testing_support::BeepWav(samples); }

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        h = &Fresh();
        // 22050 * 4 frames at 22050 Hz is four seconds, long enough that an early effect is still
        // playing after hundreds of later calls in the busy-slot test.
        tree.Write("beep.wav", Wav(22050 * 4));
        sound = pf::LoadSound(tree.Path("beep.wav"));
        ASSERT_NE(sound, 0);
        // Effect number 5 is the one every test plays; 6 is left unloaded so the mute test can use
        // it as a missing effect.
        hv::sfx[5] = sound;
    }
    testing_support::TempTree tree;
    pf::Headless* h = nullptr;
    int sound = 0;
};

TEST_F(SoundTest, FirstEffectTakesSlot21AndPlaysAtSettingTimesMaster) {
    // LChan starts at 20 and is advanced before the slot is used, so the first effect lands in 21.
    // The expected 0.25 is 50 * 50 / 10000 with factor 1, the first row of the volume cases.
    hv::PlaySFX(5);
    EXPECT_EQ(hv::LChan, 21);
    ASSERT_NE(hv::Channel[21], 0);
    EXPECT_EQ(hv::Channel[20], 0);
    EXPECT_EQ(hv::Channel[22], 0);
    ASSERT_EQ(h->SoundPlays().size(), 1u);
    const pf::SoundPlay& p = h->SoundPlays()[0];
    EXPECT_EQ(p.sound, sound);
    EXPECT_EQ(p.channel, hv::Channel[21]);
    EXPECT_FLOAT_EQ(p.volume, 0.25f);
    EXPECT_FLOAT_EQ(p.rate, 1.0f);
    EXPECT_FLOAT_EQ(p.pan, 0.0f);
}

TEST_F(SoundTest, SlotWrapsFrom255To20) {
    // Starting just below the top shows the wrap: 254 goes to 255, then to 20 rather than 0 or
    // 256.
    hv::LChan = 254;
    hv::PlaySFX(5);
    EXPECT_EQ(hv::LChan, 255);
    hv::PlaySFX(5);
    EXPECT_EQ(hv::LChan, 20);
    EXPECT_NE(hv::Channel[20], 0);
    hv::PlaySFX(5);
    EXPECT_EQ(hv::LChan, 21);
    EXPECT_EQ(hv::Channel[256], 0);
    // The music engine's slots stay untouched.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(hv::Channel[i], 0) << i;
}

TEST_F(SoundTest, VolumeIsSoundTimesMasterOver10000TimesTheClampedFactor) {
    struct Case {
        int master, sound;
        float factor, volume, stored;
    };
    // Each row reads master, sound, factor, expected volume, stored factor. {100, 100, 1.5} clamps
    // the factor to 1, giving 1.0. {80, 100, -1} clamps it to 0. {0, 50, 1} plays at volume 0 but
    // still stores 1. ChannelVol keeps the clamped factor, not the final volume.
    const Case cases[] = {
        {50, 50, 1.0f, 0.25f, 1.0f},   {50, 50, 0.5f, 0.125f, 0.5f}, {100, 100, 1.5f, 1.0f, 1.0f},
        {100, 40, 1.0f, 0.4f, 1.0f},   {80, 100, -1.0f, 0.0f, 0.0f}, {0, 50, 1.0f, 0.0f, 1.0f},
        {30, 70, 1.0f, 0.21f, 1.0f},
    };
    for (const Case& c : cases) {
        hv::Options[11] = c.master;
        hv::Options[12] = c.sound;
        h->ClearLog();
        // Arguments are effect, rate, volume factor, pan, matching the call in the rate test.
        hv::PlaySFX(5, 1, c.factor, 0);
        ASSERT_EQ(h->SoundPlays().size(), 1u);
        EXPECT_NEAR(h->SoundPlays()[0].volume, c.volume, 1e-6) << c.master << " " << c.sound << " " << c.factor;
        EXPECT_FLOAT_EQ(hv::ChannelVol[hv::LChan], c.stored);
    }
}

TEST_F(SoundTest, RateAndPanAreClamped) {
    struct Case {
        float rate, pan, playedRate, playedPan;
    };
    // Rate clamps to [0.25, 4] and pan to [-1, 1]; NaN lands on both lower bounds.
    const Case cases[] = {
        {0.1f, -2.0f, 0.25f, -1.0f}, {5.0f, 3.0f, 4.0f, 1.0f}, {1.5f, 0.5f, 1.5f, 0.5f},
        {0.25f, -1.0f, 0.25f, -1.0f}, {NAN, NAN, 0.25f, -1.0f},
    };
    for (const Case& c : cases) {
        h->ClearLog();
        hv::PlaySFX(5, c.rate, 1, c.pan);
        ASSERT_EQ(h->SoundPlays().size(), 1u);
        EXPECT_FLOAT_EQ(h->SoundPlays()[0].rate, c.playedRate) << c.rate;
        EXPECT_FLOAT_EQ(h->SoundPlays()[0].pan, c.playedPan) << c.pan;
    }
}

TEST_F(SoundTest, MutedSoundsOrMissingEffectsUseNoSlot) {
    // A sound setting of zero or below, an unloaded effect, or numbers 0, 201 and -7 must each
    // leave LChan at 20, log no play, and keep every slot up to 259 at zero.
    hv::Options[12] = 0;
    hv::PlaySFX(5);
    hv::Options[12] = -3;
    hv::PlaySFX(5);
    hv::Options[12] = 50;
    hv::PlaySFX(6);  // never loaded
    hv::PlaySFX(0);
    hv::PlaySFX(201);
    hv::PlaySFX(-7);
    EXPECT_EQ(hv::LChan, 20);
    EXPECT_TRUE(h->SoundPlays().empty());
    for (int i = 0; i < 260; ++i) EXPECT_EQ(hv::Channel[i], 0);
}

TEST_F(SoundTest, AnEffectLandingOnABusySlotCutsTheOldOneOff) {
    hv::PlaySFX(5);
    int first = hv::Channel[21];
    // There are 236 slots from 20 to 255. After the first play takes 21, 234 plays fill 22 to 255
    // and the 235th wraps to 20. The next play reaches 21 again while the four-second first effect
    // is still running.
    for (int i = 0; i < 235; ++i) hv::PlaySFX(5);
    EXPECT_EQ(hv::LChan, 20);
    EXPECT_TRUE(pf::ChannelPlaying(first));
    hv::PlaySFX(5);  // the 237th
    EXPECT_EQ(hv::LChan, 21);
    EXPECT_EQ(hv::Channel[21], first);  // the slot keeps its channel
    EXPECT_EQ(h->SoundPlays().back().channel, first);
    EXPECT_EQ(h->SoundPlays().size(), 237u);
}

TEST_F(SoundTest, PlayMusicTakesAFreshChannelAndStopsTheOld) {
    hv::Options[13] = 80;
    hv::Options[11] = 50;
    hv::PlayMusic(sound);
    int first = hv::MusicChannel;
    ASSERT_NE(first, 0);
    EXPECT_TRUE(pf::ChannelPlaying(first));
    // 80 * 50 / 10000 = 0.4 for music 80 and master 50.
    EXPECT_NEAR(h->SoundPlays().back().volume, 0.4f, 1e-6);
    hv::PlayMusic(sound);
    EXPECT_NE(hv::MusicChannel, first);
    EXPECT_FALSE(pf::ChannelPlaying(first));
    EXPECT_TRUE(pf::ChannelPlaying(hv::MusicChannel));
}

TEST_F(SoundTest, PlayMusicWithMusicMutedLeavesTheOldMusicAlone) {
    hv::PlayMusic(sound);
    int first = hv::MusicChannel;
    hv::Options[13] = 0;
    size_t plays = h->SoundPlays().size();
    // With music at 0, PlayMusic returns before stopping the current channel or logging a play.
    hv::PlayMusic(sound);
    EXPECT_EQ(hv::MusicChannel, first);
    EXPECT_TRUE(pf::ChannelPlaying(first));
    EXPECT_EQ(h->SoundPlays().size(), plays);
}

// The loudest sample the mixer renders over a short stretch.
int Loudest() {
    // Two samples per frame for 256 frames.
    int16_t buf[2 * 256];
    pf::MixAudio(buf, 256);
    int peak = 0;
    for (int16_t v : buf) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST_F(SoundTest, FpsSetsTheTitleMusicVolumeEveryFrame) {
    tree.Write("loud.wav", [] {
        std::string w = Wav(22050 * 4);
        // Every sample after the 44-byte PCM header gets the same value, so the peak does not
        // depend on where mixing starts.
        for (size_t i = 44; i + 1 < w.size(); i += 2) {  // a steady level
            w[i] = char(0x10);
            w[i + 1] = char(0x27);
        }
        return w;
    }());
    int music = pf::LoadSound(tree.Path("loud.wav"));
    ASSERT_NE(music, 0);
    hv::Options[11] = 100;
    hv::Options[13] = 25;
    hv::PlayMusic(music);
    hv::fps(60, 0, 0);
    int quiet = Loudest();
    ASSERT_GT(quiet, 0);
    hv::Options[13] = 100;  // a slider change in the overlay
    hv::fps(60, 0, 0);
    // fps reapplies Options[13] to the playing music each frame, so going from 25 to 100 scales
    // the peak by four, within 4 for rounding.
    EXPECT_NEAR(Loudest(), 4 * quiet, 4);
    hv::Options[13] = 0;  // silenced, not stopped
    hv::fps(60, 0, 0);
    EXPECT_EQ(Loudest(), 0);
    EXPECT_TRUE(pf::ChannelPlaying(hv::MusicChannel));
}

TEST_F(SoundTest, PlayMusicWithoutALoadedSoundLeavesMusicChannelAsItWas) {
    // Handle 0 stands for no loaded sound here; PlayMusic leaves MusicChannel at 0 and logs
    // nothing.
    hv::PlayMusic(0);
    EXPECT_EQ(hv::MusicChannel, 0);
    EXPECT_TRUE(h->SoundPlays().empty());
}

}  // namespace
