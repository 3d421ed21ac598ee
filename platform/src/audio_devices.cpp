// The audio output devices that pull the software mixer: SDL's audio device for the
// mixer's own drivers, and an OpenAL streaming source for the "OpenAL" driver.
// OpenAL is loaded at run time so that the program runs where it is missing.
#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "internal.h"
#include "platform/audio.h"

namespace pf::detail {

// In audio.cpp: tells the mixer whether a device pulls it, so that it does not
// also advance by the wall clock.
void SetAudioDevicePulling(bool pulling);

// ---------------------------------------------------------------------------------
// SDL

namespace {

SDL_AudioDeviceID g_sdlDevice = 0;

void SdlCallback(void*, Uint8* stream, int len) {
    // len counts bytes, and each stereo 16-bit frame takes 4 of them, so a 4096-byte request
    // renders 1024 frames. This runs on SDL's audio thread, not the caller's.
    MixerRender(reinterpret_cast<int16_t*>(stream), len / 4);
}

}  // namespace

bool OpenSdlAudioDevice() {
    // Any device already open is closed first, so reopening never leaves two devices pulling the
    // mixer.
    CloseSdlAudioDevice();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    // This asks for 1024 frames per callback.
    want.samples = 1024;
    want.callback = SdlCallback;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the hardware wants.
    g_sdlDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (g_sdlDevice == 0) {
        // Quitting here balances the SDL_InitSubSystem above, so a failed open leaves the audio
        // subsystem's init count unchanged.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The mixer is told a device pulls it before callbacks start, so it never also advances by the
    // clock while the device runs.
    SetAudioDevicePulling(true);
    SDL_PauseAudioDevice(g_sdlDevice, 0);
    return true;
}

void CloseSdlAudioDevice() {
    if (g_sdlDevice == 0) return;
    SDL_CloseAudioDevice(g_sdlDevice);  // waits for a running callback
    g_sdlDevice = 0;
    // Quit comes after the close, balancing the init done in OpenSdlAudioDevice.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SetAudioDevicePulling(false);
}

// ---------------------------------------------------------------------------------
// OpenAL, through the few entry points we need.

namespace {

using ALuint = unsigned int;
using ALint = int;
using ALsizei = int;
using ALenum = int;
using ALboolean = char;
// These types are opaque and only handled through pointers the library returns.
struct ALCdevice;
struct ALCcontext;

// These are passed straight to the library, so they must equal OpenAL's own enum values.
constexpr ALenum AL_SOURCE_STATE = 0x1010;
constexpr ALenum AL_PLAYING = 0x1012;
constexpr ALenum AL_BUFFERS_PROCESSED = 0x1016;
constexpr ALenum AL_FORMAT_STEREO16 = 0x1103;

// The pointers are filled by dlsym in Al(). lib keeps the handle open for as long as they are
// used.
struct AlApi {
    void* lib = nullptr;
    ALCdevice* (*alcOpenDevice)(const char*);
    ALboolean (*alcCloseDevice)(ALCdevice*);
    ALCcontext* (*alcCreateContext)(ALCdevice*, const ALint*);
    ALboolean (*alcMakeContextCurrent)(ALCcontext*);
    void (*alcDestroyContext)(ALCcontext*);
    void (*alGenSources)(ALsizei, ALuint*);
    void (*alDeleteSources)(ALsizei, const ALuint*);
    void (*alGenBuffers)(ALsizei, ALuint*);
    void (*alDeleteBuffers)(ALsizei, const ALuint*);
    void (*alBufferData)(ALuint, ALenum, const void*, ALsizei, ALsizei);
    void (*alSourceQueueBuffers)(ALuint, ALsizei, const ALuint*);
    void (*alSourceUnqueueBuffers)(ALuint, ALsizei, ALuint*);
    void (*alGetSourcei)(ALuint, ALenum, ALint*);
    void (*alSourcePlay)(ALuint);
    void (*alSourceStop)(ALuint);
};

template <typename F>
bool Bind(void* lib, const char* name, F& fn) {
    // The symbol's address is cast to the exact pointer type of the field. A missing symbol gives
    // false.
    fn = reinterpret_cast<F>(dlsym(lib, name));
    return fn != nullptr;
}

// Loaded once; null when no implementation loads.
const AlApi* Al() {
    // The lambda runs once, on the first call. A failed load is stored as null too, so it is not
    // retried.
    static const AlApi* api = []() -> const AlApi* {
        void* lib = dlopen("libopenal.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return nullptr;
        // The table is static so the returned pointer outlives the lambda.
        static AlApi a;
        a.lib = lib;
        // && stops at the first symbol that does not bind.
        const bool ok = Bind(lib, "alcOpenDevice", a.alcOpenDevice) && Bind(lib, "alcCloseDevice", a.alcCloseDevice) &&
                        Bind(lib, "alcCreateContext", a.alcCreateContext) &&
                        Bind(lib, "alcMakeContextCurrent", a.alcMakeContextCurrent) &&
                        Bind(lib, "alcDestroyContext", a.alcDestroyContext) &&
                        Bind(lib, "alGenSources", a.alGenSources) && Bind(lib, "alDeleteSources", a.alDeleteSources) &&
                        Bind(lib, "alGenBuffers", a.alGenBuffers) && Bind(lib, "alDeleteBuffers", a.alDeleteBuffers) &&
                        Bind(lib, "alBufferData", a.alBufferData) &&
                        Bind(lib, "alSourceQueueBuffers", a.alSourceQueueBuffers) &&
                        Bind(lib, "alSourceUnqueueBuffers", a.alSourceUnqueueBuffers) &&
                        Bind(lib, "alGetSourcei", a.alGetSourcei) && Bind(lib, "alSourcePlay", a.alSourcePlay) &&
                        Bind(lib, "alSourceStop", a.alSourceStop);
        if (!ok) {
            dlclose(lib);
            return nullptr;
        }
        return &a;
    }();
    return api;
}

constexpr int kAlBuffers = 4;
constexpr int kAlFrames = 1024;  // per buffer: about 23 ms

// One open OpenAL stream. It owns the device, context, source, buffers and feeder thread, and is
// freed only by CloseOpenAlDevice.
struct AlStream {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
    ALuint buffers[kAlBuffers] = {};
    std::thread feeder;
    // CloseOpenAlDevice sets this and the feeder thread reads it, so it is atomic.
    std::atomic<bool> stop{false};
};

AlStream* g_al = nullptr;

void Fill(const AlApi& al, ALuint buffer) {
    // Two samples per frame. sizeof pcm is 4096 bytes, the byte count alBufferData expects.
    int16_t pcm[2 * kAlFrames];
    MixerRender(pcm, kAlFrames);
    al.alBufferData(buffer, AL_FORMAT_STEREO16, pcm, sizeof pcm, kMixRate);
}

// Refills the buffers OpenAL has played and restarts the source after an underrun.
void Feed(const AlApi* al, AlStream* s) {
    while (!s->stop.load()) {
        ALint processed = 0;
        al->alGetSourcei(s->source, AL_BUFFERS_PROCESSED, &processed);
        // Each played buffer is unqueued, refilled and queued again, so the source keeps
        // kAlBuffers buffers in order.
        for (; processed > 0; --processed) {
            ALuint b = 0;
            al->alSourceUnqueueBuffers(s->source, 1, &b);
            Fill(*al, b);
            al->alSourceQueueBuffers(s->source, 1, &b);
        }
        ALint state = 0;
        al->alGetSourcei(s->source, AL_SOURCE_STATE, &state);
        // A source that ran dry stops playing. This restarts it once buffers are queued again.
        if (state != AL_PLAYING) al->alSourcePlay(s->source);
        // Polling every 5 ms stays well within one buffer's playing time.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

bool OpenAlLibraryLoads() { return Al() != nullptr; }

bool OpenOpenAlDevice() {
    CloseOpenAlDevice();
    const AlApi* al = Al();
    if (!al) return false;
    auto* s = new AlStream;
    s->device = al->alcOpenDevice(nullptr);
    // A context is only created on an opened device. The check below covers failure of either
    // step.
    if (s->device) s->context = al->alcCreateContext(s->device, nullptr);
    if (!s->context || !al->alcMakeContextCurrent(s->context)) {
        if (s->context) al->alcDestroyContext(s->context);
        if (s->device) al->alcCloseDevice(s->device);
        delete s;
        return false;
    }
    al->alGenSources(1, &s->source);
    al->alGenBuffers(kAlBuffers, s->buffers);
    // All buffers are filled before play, so playback starts with kAlBuffers × kAlFrames frames
    // queued.
    for (ALuint b : s->buffers) Fill(*al, b);
    al->alSourceQueueBuffers(s->source, kAlBuffers, s->buffers);
    al->alSourcePlay(s->source);
    g_al = s;
    SetAudioDevicePulling(true);
    // The thread receives al and s directly, so it never reads g_al.
    s->feeder = std::thread(Feed, al, s);
    return true;
}

void CloseOpenAlDevice() {
    if (!g_al) return;
    const AlApi* al = Al();
    AlStream* s = g_al;
    // g_al is cleared first, so a second close returns at once.
    g_al = nullptr;
    s->stop.store(true);
    // The join must come before the source and buffers are deleted, because the feeder still calls
    // into them until it exits.
    if (s->feeder.joinable()) s->feeder.join();
    al->alSourceStop(s->source);
    al->alDeleteSources(1, &s->source);
    al->alDeleteBuffers(kAlBuffers, s->buffers);
    // The context is unbound before it is destroyed.
    al->alcMakeContextCurrent(nullptr);
    al->alcDestroyContext(s->context);
    al->alcCloseDevice(s->device);
    delete s;
    // The mixer goes back to the wall clock only after the stream is fully gone.
    SetAudioDevicePulling(false);
}

}  // namespace pf::detail
