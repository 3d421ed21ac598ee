// The sound layer: sound decoding, channels, the software mixer and the driver list.
//
// Sounds are decoded once into 16-bit PCM in memory, but for a long Ogg Vorbis
// sound, which keeps its compressed file: every voice that plays it decodes its
// own way through it, a few thousand frames ahead (the title tune is 75 s of
// stereo, 13 MB decoded, 1 MB compressed). Channels are int handles that
// stay valid until FreeChannel; the game allocates a fresh channel for every music
// note and never frees it, so a channel that is not sounding costs only its settings
// (a few bytes). Whatever sounds lives in `voices`, the only list the mixer walks.
//
// Threads: the device thread (SDL's callback or the OpenAL feeder) calls MixerRender;
// everything else runs on the game thread. One mutex guards sounds, channels and
// voices; it is held only for a render of one device buffer or a short state change.
//
// Mixing: a channel's sample at its position (linear interpolation between the two
// nearest frames) times its volume, times the pan gain of each side:
//   left = min(1, 1 - pan), right = min(1, 1 + pan),
// so a centred channel plays at full level on both sides and pan -1 silences the
// right. Channels add up and the sum saturates to int16.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>

#include "internal.h"
#include "platform/audio.h"
#include "platform/backend.h"

namespace pf {

const char* const kMixerDriverName = "FreeAudio";

namespace detail {
// In audio_devices.cpp: whether libopenal loads with every entry point we use.
bool OpenAlLibraryLoads();
}  // namespace detail

namespace {

struct SoundData {
    int channels = 1;  // 1 or 2, interleaved
    int rate = 44100;
    int64_t frames = 0;
    bool loop = false;
    std::vector<int16_t> pcm;  // the whole sound, unless it streams
    // A streamed sound: its Ogg file, and its first frame (where a loop wraps to).
    std::shared_ptr<const std::vector<uint8_t>> ogg;
    int16_t head[2] = {0, 0};
};

// ---------------------------------------------------------------------------------
// WAV, read by hand. Every read is checked against the buffer, so a truncated or
// malformed file fails instead of reading past its end.

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

bool DecodeWav(const std::vector<uint8_t>& file, SoundData& out) {
    const size_t size = file.size();
    const uint8_t* d = file.data();
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return false;

    const uint8_t* fmt = nullptr;
    size_t fmtSize = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t at = 12;
    while (size - at >= 8) {
        const uint8_t* chunk = d + at;
        const uint64_t len = Le32(chunk + 4);
        const size_t body = at + 8;
        const bool fits = len <= size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!fits) return false;
            fmt = d + body;
            fmtSize = size_t(len);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!fits) return false;  // samples cut off: the file is truncated
            data = d + body;
            dataSize = size_t(len);
        } else if (!fits) {
            break;  // a trailing chunk cut short; what came before may still be whole
        }
        // Chunks are padded to an even length; the pad byte may be missing at the end.
        const uint64_t next = uint64_t(body) + len + (len & 1);
        if (next >= size) break;
        at = size_t(next);
    }
    if (!fmt || !data || fmtSize < 16) return false;

    int format = Le16(fmt);
    const int channels = Le16(fmt + 2);
    const uint32_t rate = Le32(fmt + 4);
    const int bits = Le16(fmt + 14);
    // WAVE_FORMAT_EXTENSIBLE carries the real format in its sub-format GUID.
    if (format == 0xFFFE && fmtSize >= 26) format = Le16(fmt + 24);
    if (format != 1) return false;
    if (channels != 1 && channels != 2) return false;
    if (bits != 8 && bits != 16) return false;
    if (rate == 0 || rate > 1000000) return false;

    const size_t frameBytes = size_t(channels) * (bits / 8);
    const size_t frames = dataSize / frameBytes;
    if (frames * channels > size_t(kMaxSoundSamples)) return false;
    out.channels = channels;
    out.rate = int(rate);
    out.frames = int64_t(frames);
    out.pcm.resize(frames * channels);
    if (bits == 8) {
        for (size_t i = 0; i < out.pcm.size(); ++i) out.pcm[i] = int16_t((int(data[i]) - 128) * 256);
    } else {
        for (size_t i = 0; i < out.pcm.size(); ++i) out.pcm[i] = int16_t(Le16(data + 2 * i));
    }
    return true;
}

// ---------------------------------------------------------------------------------
// Ogg Vorbis, decoded from the file's bytes in memory as it plays.

struct MemoryFile {
    const std::vector<uint8_t>* bytes = nullptr;
    size_t at = 0;
};

size_t MemRead(void* out, size_t size, size_t count, void* source) {
    auto* f = static_cast<MemoryFile*>(source);
    if (size == 0) return 0;
    const size_t n = std::min(count, (f->bytes->size() - f->at) / size);
    std::memcpy(out, f->bytes->data() + f->at, n * size);
    f->at += n * size;
    return n;
}

int MemSeek(void* source, ogg_int64_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(source);
    const ogg_int64_t size = ogg_int64_t(f->bytes->size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(f->at) : size;
    if (offset > size - base || offset < -base) return -1;
    f->at = size_t(base + offset);
    return 0;
}

long MemTell(void* source) { return long(static_cast<MemoryFile*>(source)->at); }

// One decoder over a streamed sound, with a window of decoded frames. It lives on
// the heap and never moves: the decoder keeps pointers into itself.
struct OggStream {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    MemoryFile file;
    OggVorbis_File vf{};
    bool open = false;
    int channels = 1;
    std::vector<int16_t> window;  // frames [start, start + count), interleaved
    int64_t start = 0, count = 0;
    int64_t next = 0;  // the frame the decoder gives next
    bool ended = false;  // the decoder has nothing more from `next` on
    bool fault = false;  // it ended on a damaged stream

    explicit OggStream(std::shared_ptr<const std::vector<uint8_t>> b) : bytes(std::move(b)) {
        file.bytes = bytes.get();
        const ov_callbacks io{MemRead, MemSeek, nullptr, MemTell};
        open = ov_open_callbacks(&file, &vf, nullptr, 0, io) == 0;
    }
    ~OggStream() {
        if (open) ov_clear(&vf);
    }
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // Decodes one block onto the window's end; false at the end or on a fault.
    bool DecodeMore() {
        if (!open || ended) return false;
        char buf[16384];
        int section = 0;
        for (;;) {
            const long n = ov_read(&vf, buf, sizeof buf, std::endian::native == std::endian::big, 2, 1, &section);
            if (n == OV_HOLE) continue;  // a gap in the stream; decoding goes on after it
            // Chained streams may change the layout; we keep only one layout.
            const vorbis_info* cur = n > 0 ? ov_info(&vf, section) : nullptr;
            if (n <= 0 || !cur || cur->channels != channels) {
                ended = true;
                fault = n != 0;
                return false;
            }
            const size_t samples = size_t(n) / 2 - size_t(n) / 2 % size_t(channels);
            const size_t old = window.size();
            if (old + samples > size_t(kMaxSoundSamples)) {  // a stream far longer than it said it was
                ended = fault = true;
                return false;
            }
            window.resize(old + samples);
            std::memcpy(window.data() + old, buf, samples * 2);
            count += int64_t(samples) / channels;
            next += int64_t(samples) / channels;
            return true;
        }
    }

    // Makes the window hold frames a and a + 1 (as far as the sound goes), decoding
    // on from where it stands, or seeking when a lies behind it or far ahead.
    void Cover(int64_t a, int64_t total) {
        constexpr int64_t kAhead = 4096;      // frames decoded past a at each refill
        constexpr int64_t kSkip = 2 * 44100;  // further than this ahead, a seek is cheaper
        const int64_t want = std::min(a + 2, total);
        if (a >= start && want <= start + count) return;
        if (a < start || a > next + kSkip) {
            ended = !open || ov_pcm_seek(&vf, a) != 0;
            window.clear();
            start = next = a;
            count = 0;
        }
        // Frames before a are done with.
        const int64_t drop = std::min(std::max<int64_t>(a - start, 0), count);
        window.erase(window.begin(), window.begin() + drop * channels);
        start += drop;
        count -= drop;
        while (start + count < std::min(a + kAhead, total) && DecodeMore()) {
            if (a > start + count) {  // skipping ahead: nothing decoded so far is needed
                start += count;
                count = 0;
                window.clear();
            }
        }
        const int64_t late = std::min(std::max<int64_t>(a - start, 0), count);
        window.erase(window.begin(), window.begin() + late * channels);
        start += late;
        count -= late;
    }
};

// Longer sounds stream; shorter ones are decoded whole, so that a short loop
// never seeks back at every turn.
constexpr int64_t kStreamFrames = 65536;

// Decodes the stream whole, or checks and measures it for streaming.
bool DecodeOgg(std::vector<uint8_t> bytes, SoundData& out) {
    auto shared = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    OggStream st(shared);
    if (!st.open) return false;
    const vorbis_info* info = ov_info(&st.vf, -1);
    if (!info || (info->channels != 1 && info->channels != 2) || info->rate <= 0 || info->rate > 1000000) return false;
    out.channels = st.channels = info->channels;
    out.rate = int(info->rate);
    const ogg_int64_t total = ov_pcm_total(&st.vf, -1);
    if (total > kMaxSoundFrames) return false;
    if (total <= kStreamFrames) {
        // The whole length up front: growing by doubling held up to three times
        // the sound at its peak. The length comes from the file, so it is trusted
        // only as far as Vorbis can compress.
        if (total > 0 && total * info->channels <= ogg_int64_t(shared->size()) * 64)
            st.window.reserve(size_t(total) * size_t(info->channels));
        while (st.DecodeMore()) {
        }
        if (st.fault) return false;
        out.pcm = std::move(st.window);
        out.frames = int64_t(out.pcm.size() / out.channels);
        return true;
    }
    for (int i = 0; i < ov_streams(&st.vf); ++i) {
        const vorbis_info* link = ov_info(&st.vf, i);
        if (!link || link->channels != info->channels) return false;
    }
    out.frames = total;
    out.ogg = shared;
    st.Cover(0, total);
    if (st.count > 0)
        for (int c = 0; c < out.channels; ++c) out.head[c] = st.window[size_t(c)];
    return true;
}

// Reads no more than kMaxSoundFileBytes: a larger file (or one that grows as it is
// read) is refused, with no more than that held.
bool ReadWhole(const std::string& path, std::vector<uint8_t>& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > uintmax_t(kMaxSoundFileBytes)) {
        std::fclose(f);
        return false;
    }
    if (!ec) out.reserve(size_t(size));
    uint8_t buf[65536];
    size_t n;
    bool ok = true;
    while (ok && (n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        ok = out.size() + n <= size_t(kMaxSoundFileBytes);
        if (ok) out.insert(out.end(), buf, buf + n);
    }
    ok = ok && !std::ferror(f);
    std::fclose(f);
    return ok;
}

// ---------------------------------------------------------------------------------
// Channels and the mixer.

struct Channel {
    float volume = 1, pan = 0, rate = 1;
    int voice = -1;  // index into voices while it has a sound, else -1
    bool live = true;
};

struct Voice {
    std::shared_ptr<const SoundData> sound;
    std::unique_ptr<OggStream> stream;  // for a streamed sound
    int soundHandle = 0;
    double pos = 0;  // in the sound's frames
    int channel = 0;
    bool paused = false;
    bool cued = false;  // waiting at its start since CueSound, not yet resumed
};

struct State {
    std::mutex mutex;
    std::vector<std::shared_ptr<const SoundData>> sounds;  // handle - 1
    std::vector<Channel> channels;                         // handle - 1
    std::vector<Voice> voices;
    int64_t advanceRemainder = 0;  // MixerAdvance's leftover, in ms x kMixRate
};

// Never destroyed: a device thread may still pull the mixer while the process exits.
State& S() {
    static State* s = new State;
    return *s;
}

Channel* FindChannel(State& s, int handle) {
    if (handle <= 0 || size_t(handle) > s.channels.size()) return nullptr;
    Channel& c = s.channels[handle - 1];
    return c.live ? &c : nullptr;
}

void DropVoice(State& s, int index) {
    s.channels[s.voices[index].channel - 1].voice = -1;
    if (size_t(index) + 1 != s.voices.size()) {
        s.voices[index] = std::move(s.voices.back());
        s.channels[s.voices[index].channel - 1].voice = index;
    }
    s.voices.pop_back();
}

// How far a channel moves through its sound per output frame. A rate of 0 (or less)
// holds the channel silently where it is: it counts as playing until stopped.
double StepOf(const Channel& c, const SoundData& snd) {
    if (!(c.rate > 0)) return 0;
    return double(c.rate) * snd.rate / kMixRate;
}

// Moves a voice on by `frames` output frames; false once a one-shot sound has ended.
bool Advance(Voice& v, const Channel& c, int64_t frames) {
    const SoundData& snd = *v.sound;
    if (snd.frames == 0) return false;
    if (v.paused) return true;
    v.pos += StepOf(c, snd) * double(frames);
    if (v.pos < double(snd.frames)) return true;
    if (!snd.loop) return false;
    v.pos = std::fmod(v.pos, double(snd.frames));
    return true;
}

void AdvanceAll(State& s, int64_t frames) {
    for (size_t i = 0; i < s.voices.size();) {
        Voice& v = s.voices[i];
        if (Advance(v, s.channels[v.channel - 1], frames)) {
            ++i;
        } else {
            DropVoice(s, int(i));
        }
    }
}

// The frames a voice reads from: the whole sound, or a stream's window.
struct Frames {
    const int16_t* pcm;
    int64_t start, count;
};

// Adds one voice into acc (interleaved stereo, `frames` long); false once it ended.
template <bool kStream>
bool RenderFrames(Voice& v, const Channel& c, float* acc, int frames) {
    const SoundData& snd = *v.sound;
    const int64_t n = snd.frames;
    const double step = StepOf(c, snd);
    if (step <= 0) return true;
    const float left = c.volume * std::min(1.0f, 1.0f - c.pan);
    const float right = c.volume * std::min(1.0f, 1.0f + c.pan);
    const int ch = snd.channels;
    const bool stereo = ch == 2;
    Frames w{snd.pcm.data(), 0, n};
    if constexpr (kStream) w = {v.stream->window.data(), v.stream->start, v.stream->count};
    // Frame f's sample k: a streamed loop finds its first frame kept aside, and
    // a frame the stream cannot give is silent.
    auto at = [&](int64_t f, int k) -> float {
        if constexpr (kStream) {
            if (f < w.start || f >= w.start + w.count) return f == 0 ? snd.head[k] : 0;
        }
        return w.pcm[(f - w.start) * ch + k];
    };
    double pos = v.pos;
    for (int i = 0; i < frames; ++i) {
        if (pos >= double(n)) {
            if (!snd.loop) {
                v.pos = pos;
                return false;
            }
            pos = std::fmod(pos, double(n));
        }
        const int64_t a = int64_t(pos);
        const float t = float(pos - double(a));
        // Past the last frame a one-shot sound holds its last value; a loop wraps.
        const int64_t b = a + 1 < n ? a + 1 : (snd.loop ? 0 : a);
        if constexpr (kStream) {
            if (a < w.start || std::min(a + 2, n) > w.start + w.count) {
                v.stream->Cover(a, n);
                w = {v.stream->window.data(), v.stream->start, v.stream->count};
            }
        }
        float l, r;
        if (stereo) {
            const float la = at(a, 0), ra = at(a, 1);
            l = la + (at(b, 0) - la) * t;
            r = ra + (at(b, 1) - ra) * t;
        } else {
            const float sa = at(a, 0);
            l = r = sa + (at(b, 0) - sa) * t;
        }
        acc[2 * i] += l * left;
        acc[2 * i + 1] += r * right;
        pos += step;
    }
    v.pos = pos;
    return !(pos >= double(n) && !snd.loop);
}

bool RenderVoice(Voice& v, const Channel& c, float* acc, int frames) {
    if (v.sound->frames == 0) return false;
    if (v.paused) return true;
    if (v.sound->ogg) return v.stream && RenderFrames<true>(v, c, acc, frames);
    return RenderFrames<false>(v, c, acc, frames);
}

// ---------------------------------------------------------------------------------
// Drivers. Driver state belongs to the game thread.

struct DriverState {
    bool selected = false;  // a driver was chosen, by the game or by the first sound
    std::string current;    // the driver in use; "Null" when silent
    bool openAlEnabled = false;
    bool openAlAnswered = false;
    // Wall clock for a run with no device pulling the mixer (see SelfClockTick).
    std::chrono::steady_clock::time_point lastTick = std::chrono::steady_clock::now();
    int64_t tickRemainder = 0;  // microseconds x kMixRate not yet turned into frames
};

DriverState& D() {
    static DriverState d;
    return d;
}

std::atomic<bool> g_devicePulling{false};

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void EnsureDriver() {
    if (!D().selected) SetAudioDriver(kMixerDriverName);
}

// With no device pulling the mixer (the Null driver, or a device that would not
// open), channels still have to end: outside the headless backend, whose clock
// advances the mixer itself, the channel calls move the mixer on by the wall-clock
// time since the last call.
void SelfClockTick() {
    DriverState& d = D();
    const auto now = std::chrono::steady_clock::now();
    const int64_t micros = std::chrono::duration_cast<std::chrono::microseconds>(now - d.lastTick).count();
    d.lastTick = now;
    if (g_devicePulling.load() || micros <= 0) return;
    if (std::strcmp(CurrentBackend().Name(), "headless") == 0) return;
    const int64_t total = micros * kMixRate + d.tickRemainder;
    const int64_t frames = total / 1000000;
    d.tickRemainder = total % 1000000;
    if (frames <= 0) return;
    State& s = S();
    std::lock_guard lock(s.mutex);
    AdvanceAll(s, frames);
}

// A streamed sound's decoder, opened before the mixer lock is taken.
std::unique_ptr<OggStream> StreamFor(State& s, int sound) {
    std::shared_ptr<const SoundData> snd;
    {
        std::lock_guard lock(s.mutex);
        if (sound <= 0 || size_t(sound) > s.sounds.size() || !s.sounds[sound - 1]) return nullptr;
        snd = s.sounds[sound - 1];
    }
    if (!snd->ogg) return nullptr;
    auto st = std::make_unique<OggStream>(snd->ogg);
    st->channels = snd->channels;
    return st;
}

int StartSound(int sound, int channel, bool cue) {
    EnsureDriver();
    SelfClockTick();
    State& s = S();
    std::unique_ptr<OggStream> stream = StreamFor(s, sound);
    float volume, pan, rate;
    {
        std::lock_guard lock(s.mutex);
        if (sound <= 0 || size_t(sound) > s.sounds.size() || !s.sounds[sound - 1]) return 0;
        if (channel == 0) {
            s.channels.emplace_back();
            channel = int(s.channels.size());
        }
        Channel* c = FindChannel(s, channel);
        if (!c) return 0;
        Voice v;
        v.sound = s.sounds[sound - 1];
        if (v.sound->ogg) v.stream = std::move(stream);
        v.soundHandle = sound;
        v.channel = channel;
        v.paused = cue;
        v.cued = cue;
        if (c->voice >= 0) {
            s.voices[c->voice] = std::move(v);
        } else {
            c->voice = int(s.voices.size());
            s.voices.push_back(std::move(v));
        }
        volume = c->volume;
        pan = c->pan;
        rate = c->rate;
    }
    if (!cue) CurrentBackend().OnSoundPlay(sound, channel, volume, pan, rate);
    return channel;
}

}  // namespace

// -------------------------------------------------------------------------------------
// Public calls.

int LoadSound(const std::string& path, int flags) {
    EnsureDriver();
    auto snd = std::make_shared<SoundData>();
    std::vector<uint8_t> bytes;
    if (!ReadWhole(path, bytes)) return 0;
    bool ok;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        ok = DecodeOgg(std::move(bytes), *snd);
    } else {
        ok = DecodeWav(bytes, *snd);
    }
    if (!ok) return 0;
    snd->loop = (flags & SOUND_LOOP) != 0;
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.sounds.push_back(std::move(snd));
    return int(s.sounds.size());
}

// Channels still playing the sound play on to their end.
void FreeSound(int sound) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (sound > 0 && size_t(sound) <= s.sounds.size()) s.sounds[sound - 1].reset();
}

int SoundSampleRate(int sound) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (sound <= 0 || size_t(sound) > s.sounds.size() || !s.sounds[sound - 1]) return 0;
    return s.sounds[sound - 1]->rate;
}

int SoundLength(int sound) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (sound <= 0 || size_t(sound) > s.sounds.size() || !s.sounds[sound - 1]) return 0;
    return int(std::min<int64_t>(s.sounds[sound - 1]->frames, INT32_MAX));
}

// A fresh channel is centred, at rate 1 and full volume.
int AllocChannel() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.channels.emplace_back();
    return int(s.channels.size());
}

void FreeChannel(int channel) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    Channel* c = FindChannel(s, channel);
    if (!c) return;
    if (c->voice >= 0) DropVoice(s, c->voice);
    c->live = false;
}

int PlaySound(int sound, int channel) { return StartSound(sound, channel, false); }

int CueSound(int sound, int channel) { return StartSound(sound, channel, true); }

// Volume and pan are kept to their ranges; a NaN counts as the range's low end.
void SetChannelVolume(int channel, float volume) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (Channel* c = FindChannel(s, channel)) c->volume = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
}

void SetChannelPan(int channel, float pan) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (Channel* c = FindChannel(s, channel)) c->pan = pan > -1 ? std::min(pan, 1.0f) : -1.0f;
}

// A rate of 0 or below holds the channel silently at its place (see StepOf).
void SetChannelRate(int channel, float rate) {
    SelfClockTick();
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (Channel* c = FindChannel(s, channel)) c->rate = rate > 0 ? rate : 0.0f;
}

// There is no 3D positioning; depth has no effect.
void SetChannelDepth(int channel, float depth) {}

void PauseChannel(int channel) {
    SelfClockTick();
    State& s = S();
    std::lock_guard lock(s.mutex);
    Channel* c = FindChannel(s, channel);
    if (c && c->voice >= 0) s.voices[c->voice].paused = true;
}

void ResumeChannel(int channel) {
    SelfClockTick();
    State& s = S();
    int sound = 0;
    float volume = 0, pan = 0, rate = 0;
    {
        std::lock_guard lock(s.mutex);
        Channel* c = FindChannel(s, channel);
        if (!c || c->voice < 0) return;
        Voice& v = s.voices[c->voice];
        v.paused = false;
        if (!v.cued) return;
        v.cued = false;
        sound = v.soundHandle;
        volume = c->volume;
        pan = c->pan;
        rate = c->rate;
    }
    CurrentBackend().OnSoundPlay(sound, channel, volume, pan, rate);
}

void StopChannel(int channel) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    Channel* c = FindChannel(s, channel);
    if (c && c->voice >= 0) DropVoice(s, c->voice);
}

// True from a play or cue until the sound's end or a stop; paused counts as playing.
bool ChannelPlaying(int channel) {
    SelfClockTick();
    State& s = S();
    std::lock_guard lock(s.mutex);
    Channel* c = FindChannel(s, channel);
    return c && c->voice >= 0;
}

std::vector<std::string> AudioDrivers() {
    std::vector<std::string> names;
    if (detail::OpenAlLibraryLoads()) names.push_back("OpenAL");
    names.push_back(kMixerDriverName);
    names.push_back(std::string(kMixerDriverName) + " CoreAudio");
    names.push_back("Null");
    return names;
}

bool AudioDriverExists(const std::string& name) {
    for (const std::string& n : AudioDrivers())
        if (EqualNoCase(n, name)) return true;
    return false;
}

// Stops the driver in use and starts the named one; when the name is unknown or the
// device will not open, the layer stays on the silent driver.
bool SetAudioDriver(const std::string& name) {
    DriverState& d = D();
    SelfClockTick();
    d.selected = true;
    if (!d.current.empty()) CurrentBackend().CloseAudio();
    d.current = "Null";
    std::string found;
    for (const std::string& n : AudioDrivers())
        if (EqualNoCase(n, name)) found = n;
    if (found.empty()) return false;
    if (found == "Null") {
        CurrentBackend().OpenAudio(found);
        return true;
    }
    if (!CurrentBackend().OpenAudio(found)) return false;
    d.current = found;
    return true;
}

std::string CurrentAudioDriver() { return D().current; }

// The first answer holds for the rest of the run.
bool EnableOpenALAudio() {
    DriverState& d = D();
    if (!d.openAlAnswered) {
        d.openAlEnabled = detail::OpenAlLibraryLoads();
        d.openAlAnswered = true;
    }
    return d.openAlEnabled;
}

void MixAudio(int16_t* out, int frames) { detail::MixerRender(out, frames); }

namespace detail {

void MixerRender(int16_t* out, int frames) {
    if (!out || frames <= 0) return;
    constexpr int kChunk = 1024;
    float acc[2 * kChunk];
    State& s = S();
    std::lock_guard lock(s.mutex);
    for (int done = 0; done < frames;) {
        const int n = std::min(kChunk, frames - done);
        std::fill(acc, acc + 2 * n, 0.0f);
        for (size_t i = 0; i < s.voices.size();) {
            Voice& v = s.voices[i];
            if (RenderVoice(v, s.channels[v.channel - 1], acc, n)) {
                ++i;
            } else {
                DropVoice(s, int(i));
            }
        }
        int16_t* o = out + 2 * done;
        for (int i = 0; i < 2 * n; ++i) {
            const float x = std::nearbyint(acc[i]);
            o[i] = int16_t(x > 32767.0f ? 32767 : x < -32768.0f ? -32768 : int(x));
        }
        done += n;
    }
}

void MixerAdvance(int millis) {
    if (millis <= 0) return;
    State& s = S();
    std::lock_guard lock(s.mutex);
    const int64_t total = int64_t(millis) * kMixRate + s.advanceRemainder;
    s.advanceRemainder = total % 1000;
    AdvanceAll(s, total / 1000);
}

void SetAudioDevicePulling(bool pulling) { g_devicePulling.store(pulling); }

void ResetAudio() {
    // Stop the device threads first: they take the mixer lock.
    CloseSdlAudioDevice();
    CloseOpenAlDevice();
    State& s = S();
    {
        std::lock_guard lock(s.mutex);
        s.sounds.clear();
        s.channels.clear();
        s.voices.clear();
        s.advanceRemainder = 0;
    }
    D() = DriverState();
}

}  // namespace detail
}  // namespace pf
