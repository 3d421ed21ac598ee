// The two backends behind the platform calls: SDL2 + OpenGL for play, and a
// headless one for tests (no window, a scripted clock and input, every draw and
// sound play recorded).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace pf {

// One textured (or plain) quad of a draw, corners in virtual-screen pixels in the
// order top-left, top-right, bottom-right, bottom-left of the source cell.
struct Quad {
    float x[4], y[4];
    float u0, v0, u1, v1;  // texel rectangle, in pixels of the image's sheet
};

enum class DrawKind { Image, Rect, Line, Text, Oval, Plot, Cls };

// Everything a draw call was made with. The GL backend renders `quads`; the
// headless backend keeps the whole record for tests.
struct DrawCall {
    DrawKind kind = DrawKind::Image;
    int image = 0;   // image handle (Image), or the glyph sheet (Text)
    int frame = 0;
    float x = 0, y = 0, w = 0, h = 0;  // position; size for rects, end point for lines
    float scaleX = 1, scaleY = 1, rotation = 0;
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    int blend = ALPHABLEND;
    int font = 0;
    std::string text;
    std::vector<Quad> quads;
};

enum class InputKind { KeyDown, KeyUp, Char, MouseMove, MouseDown, MouseUp, Wheel, Quit, Suspend, Resume,
                       JoyButtonDown, JoyButtonUp, JoyAxis, JoyHat };

struct InputEvent {
    InputKind kind;
    int code = 0;      // key code, character, button, joystick port, axis index (0..5)
    float x = 0, y = 0; // pointer position (virtual pixels), wheel amount, axis value, hat
    int port = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;
    virtual std::vector<DisplayMode> Modes() = 0;
    virtual bool Open(int width, int height, int depth, int hertz, const std::string& title) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Virtual resolution changed (or the display opened).
    virtual void SetProjection(float vw, float vh) = 0;
    virtual void Clear(int r, int g, int b) = 0;
    virtual void Draw(const DrawCall& call) = 0;
    // False while draws would go nowhere (a trace that keeps none): the draw
    // calls then build nothing, which is most of a headless frame's cost.
    virtual bool TakesDraws() const { return true; }
    virtual void Show(int sync) = 0;
    virtual void ReadPixels(int x, int y, int w, int h, std::vector<uint32_t>& argb) = 0;  // virtual coords
    // Image pixels changed (or freed, when `freed`); drop any cached texture.
    virtual void ImageChanged(int image, bool freed) = 0;
    // A picture was loaded from a file; its pixels go once this returns.
    virtual void ImageLoaded(int image) {}
    virtual void PumpEvents(std::vector<InputEvent>& out) = 0;
    virtual void WarpMouse(float vx, float vy) = 0;
    virtual void ShowPointer(bool show) = 0;
    virtual int32_t Millis() = 0;
    virtual void Sleep(int millis) = 0;
    // Audio device: starts pulling from the mixer; false when none.
    virtual bool OpenAudio(const std::string& driver) = 0;
    virtual void CloseAudio() = 0;
    // Joysticks the backend knows (real devices or scripted).
    virtual int JoystickCount() = 0;
    virtual std::string JoystickName(int port) = 0;
    virtual int JoystickButtons(int port) = 0;
    virtual bool JoystickHasAxis(int port, int axis) = 0;
    virtual bool JoystickHasHat(int port) = 0;
    virtual float JoystickAxis(int port, int axis) = 0;  // 0..5 = X Y Z U V R
    virtual float JoystickHat(int port) = 0;
    virtual bool JoystickButton(int port, int button) = 0;
    // A channel started playing (after a resume or a play).
    virtual void OnSoundPlay(int sound, int channel, float volume, float pan, float rate) {}
};

// Installs the backend every platform call goes through. Without one, the first
// call installs the SDL2/GL backend.
void SetBackend(std::unique_ptr<Backend> backend);
Backend& CurrentBackend();
std::unique_ptr<Backend> MakeSdlBackend();

// Headless backend ------------------------------------------------------------------
struct SoundPlay {
    int sound = 0, channel = 0;
    float volume = 1, pan = 0, rate = 1;
    int frame = 0;  // frame show count when it started playing
};

// Where a text's glyphs landed on the virtual screen: the bounds of their pixels
// after scale, rotation, handle and origin.
struct TextPlaced {
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    std::string text;
    int font = 0;
    float alpha = 1;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the whole text
    std::vector<Box> glyphs;               // each glyph that shows
};

struct HeadlessOptions {
    std::vector<DisplayMode> modes;  // empty: a fixed default list
    int flipMillis = 1;              // clock advance on each frame show
    bool keepAll = false;            // keep every draw call in AllDraws()
};

class Headless : public Backend {
public:
    explicit Headless(HeadlessOptions opt = {});
    ~Headless() override;

    // Per-frame input script: events of frame[i] arrive once i frames were shown.
    void Script(int frame, InputEvent ev);
    void ScriptKey(int frame, int key, int holdFrames = 1);  // down at frame, up after hold
    void ScriptText(int frame, const std::string& text);
    // Called after every frame show with the number of shows so far; return false to
    // stop the run (a HeadlessStop exception unwinds to the test).
    std::function<bool(int frame)> onFrame;

    int Frames() const { return frames_; }
    // Draw calls of the frame being built, and of the last shown frame.
    const std::vector<DrawCall>& Pending() const { return pending_; }
    const std::vector<DrawCall>& LastFrame() const { return last_; }
    // The texts of those two frames, each with the box its glyphs cover.
    const std::vector<TextPlaced>& PendingTexts() const { return pendingTexts_; }
    const std::vector<TextPlaced>& LastTexts() const { return lastTexts_; }
    // Every draw since the start (or since ClearLog), when keepAll is set.
    const std::vector<DrawCall>& AllDraws() const { return all_; }
    const std::vector<SoundPlay>& SoundPlays() const { return plays_; }
    void ClearLog();
    void RecordPlay(const SoundPlay& p) { plays_.push_back(p); }
    bool AudioOpen() const { return audioOpen_; }
    std::string AudioDriverOpened() const { return audioDriver_; }
    int OpenCount() const { return opens_; }
    int32_t Clock() const { return clock_; }
    void AdvanceClock(int ms) { clock_ += ms; }
    // Scripted joystick: name, buttons, axes present (bit per axis), hat present.
    void AddJoystick(const std::string& name, int buttons, int axisMask = 3, bool hat = false);

    const char* Name() const override { return "headless"; }
    std::vector<DisplayMode> Modes() override;
    bool Open(int width, int height, int depth, int hertz, const std::string& title) override;
    void Close() override;
    bool IsOpen() const override { return open_; }
    void SetProjection(float vw, float vh) override;
    void Clear(int r, int g, int b) override;
    void Draw(const DrawCall& call) override;
    void Show(int sync) override;
    void ReadPixels(int x, int y, int w, int h, std::vector<uint32_t>& argb) override;
    void ImageChanged(int image, bool freed) override {}
    void PumpEvents(std::vector<InputEvent>& out) override;
    void WarpMouse(float vx, float vy) override;
    void ShowPointer(bool show) override { pointer_ = show; }
    int32_t Millis() override { return clock_; }
    void Sleep(int millis) override;
    bool OpenAudio(const std::string& driver) override;
    void CloseAudio() override;
    int JoystickCount() override;
    std::string JoystickName(int port) override;
    int JoystickButtons(int port) override;
    bool JoystickHasAxis(int port, int axis) override;
    bool JoystickHasHat(int port) override;
    float JoystickAxis(int port, int axis) override;
    float JoystickHat(int port) override;
    bool JoystickButton(int port, int button) override;
    void OnSoundPlay(int sound, int channel, float volume, float pan, float rate) override;

    std::string title;
    int width = 0, height = 0, depth = 0, hertz = 0;
    bool pointer_ = true;

private:
    HeadlessOptions opt_;
    bool open_ = false;
    int opens_ = 0;
    int frames_ = 0;
    int32_t clock_ = 0;
    bool audioOpen_ = false;
    std::string audioDriver_;
    std::vector<std::pair<int, InputEvent>> script_;
    size_t scriptPos_ = 0;
    std::vector<DrawCall> pending_, last_, all_;
    std::vector<TextPlaced> pendingTexts_, lastTexts_;
    void PlaceText(const DrawCall& call);
    std::vector<SoundPlay> plays_;
    struct Joy {
        std::string name;
        int buttons;
        int axisMask;
        bool hat;
        float axis[6] = {0, 0, 0, 0, 0, 0};
        float hatValue = -1;
        bool down[32] = {};
    };
    std::vector<Joy> joys_;
};

// Thrown from a frame show when the test's onFrame returned false.
struct HeadlessStop {
    int frame;
};

// Installs a fresh headless backend and returns it (owned by the platform layer).
// Also resets the platform's state: images, fonts, sounds, input, random seed.
Headless& UseHeadless(HeadlessOptions opt = {});
// Forgets every image, font, sound, channel and open file, and the input state.
void ResetPlatform();

}  // namespace pf
