/*
 * Stands in for a real display and sound device: nothing is drawn, but each frame's draw calls and
 * placed text boxes are kept for inspection, time runs on shows and sleeps, and input comes from a
 * script. Draws gather in pending_ until Clear empties it or Show moves it to last_, counts the
 * frame, moves the clock and mixer on by flipMillis and calls onFrame, whose false return throws
 * HeadlessStop. Script keeps events sorted by frame, and PumpEvents hands out those due by the
 * current frame count and mirrors joystick events into per-port state read by the joystick
 * queries. Sound plays are logged with the frame count at the time.
 */
#include <algorithm>

#include "internal.h"
#include "platform/backend.h"

namespace pf {

Headless::Headless(HeadlessOptions opt) : opt_(std::move(opt)) {
    // With no modes given: 13 sizes at 16 and 32 bits, all at 60 Hz, so 26 modes.
    if (opt_.modes.empty()) {
        static const int sizes[][2] = {{640, 480},   {800, 600},   {1024, 768},  {1280, 720},
                                       {1280, 800},  {1280, 960},  {1280, 1024}, {1366, 768},
                                       {1440, 900},  {1600, 900},  {1680, 1050}, {1920, 1080},
                                       {1920, 1200}};
        for (int depth : {16, 32})
            for (auto& s : sizes) opt_.modes.push_back({s[0], s[1], depth, 60});
    }
}

Headless::~Headless() = default;

// The search starts at scriptPos_, so an event for a frame already passed goes to the head of what
// is left and is handed out on the next pump.
void Headless::Script(int frame, InputEvent ev) {
    // Keep the script ordered by frame, events of one frame in the order given.
    auto it = std::upper_bound(script_.begin() + static_cast<long>(scriptPos_), script_.end(), frame,
                               [](int f, const std::pair<int, InputEvent>& e) { return f < e.first; });
    script_.insert(it, {frame, ev});
}

// A hold below 1 counts as 1: frame 10 with hold 0 gives down at 10 and up at 11.
void Headless::ScriptKey(int frame, int key, int holdFrames) {
    Script(frame, {InputKind::KeyDown, key});
    Script(frame + std::max(holdFrames, 1), {InputKind::KeyUp, key});
}

void Headless::ScriptText(int frame, const std::string& text) {
    // One Char event per byte, so a multibyte UTF-8 character gives several.
    for (unsigned char c : text) Script(frame, {InputKind::Char, c});
}

// last_ and the pending draws are kept.
void Headless::ClearLog() {
    all_.clear();
    plays_.clear();
}

void Headless::AddJoystick(const std::string& name, int buttons, int axisMask, bool hat) {
    joys_.push_back(Joy{name, buttons, axisMask, hat});
}

std::vector<DisplayMode> Headless::Modes() { return opt_.modes; }

bool Headless::Open(int w, int h, int d, int hz, const std::string& t) {
    // Depth 0 is a window of any positive size; any other depth must match a listed mode, with
    // hertz 0 matching any rate.
    if (w <= 0 || h <= 0) return false;
    if (d != 0) {
        bool found = std::any_of(opt_.modes.begin(), opt_.modes.end(), [&](const DisplayMode& m) {
            return m.width == w && m.height == h && m.depth == d && (hz == 0 || m.hertz == hz);
        });
        if (!found) return false;
    }
    width = w;
    height = h;
    depth = d;
    hertz = hz;
    title = t;
    open_ = true;
    ++opens_;
    return true;
}

void Headless::Close() { open_ = false; }

void Headless::SetProjection(float, float) {}

// Drops the draws since the last show, so a frame holds only what followed its latest clear; all_
// keeps everything when keepAll is set.
void Headless::Clear(int r, int g, int b) {
    DrawCall c;
    c.kind = DrawKind::Cls;
    c.r = r;
    c.g = g;
    c.b = b;
    pending_.clear();
    pending_.push_back(c);
    pendingTexts_.clear();
    if (opt_.keepAll) all_.push_back(c);
}

void Headless::Draw(const DrawCall& call) {
    pending_.push_back(call);
    if (opt_.keepAll) all_.push_back(call);
    if (call.kind == DrawKind::Text) PlaceText(call);
}

// The glyphs' box goes through the same placing as the glyphs themselves, with the
// drawing state the text was drawn in.
void Headless::PlaceText(const DrawCall& call) {
    const std::vector<InkBox> ink = GlyphInk(call.font, call.text);
    if (ink.empty()) return;
    const detail::DrawState& s = detail::CurrentDrawState();
    // Bounds start at plus and minus 1e30 so the first glyph sets them.
    TextPlaced t{call.text, call.font, call.alpha, 1e30f, 1e30f, -1e30f, -1e30f, {}};
    for (const InkBox& g : ink) {
        Quad q;
        detail::PlaceQuad(q, static_cast<float>(g.left) - s.handleX, static_cast<float>(g.top) - s.handleY,
                          static_cast<float>(g.right) - s.handleX, static_cast<float>(g.bottom) - s.handleY, call.x,
                          call.y);
        // Each glyph's box is the axis-aligned bounds of its turned, scaled quad.
        TextPlaced::Box b{q.x[0], q.y[0], q.x[0], q.y[0]};
        for (int k = 1; k < 4; ++k) {
            b.x0 = std::min(b.x0, q.x[k]);
            b.y0 = std::min(b.y0, q.y[k]);
            b.x1 = std::max(b.x1, q.x[k]);
            b.y1 = std::max(b.y1, q.y[k]);
        }
        t.x0 = std::min(t.x0, b.x0);
        t.y0 = std::min(t.y0, b.y0);
        t.x1 = std::max(t.x1, b.x1);
        t.y1 = std::max(t.y1, b.y1);
        t.glyphs.push_back(b);
    }
    pendingTexts_.push_back(std::move(t));
}

// The sync value is ignored; onFrame sees the count of shows so far, starting at 1.
void Headless::Show(int) {
    last_.swap(pending_);
    pending_.clear();
    lastTexts_.swap(pendingTexts_);
    pendingTexts_.clear();
    ++frames_;
    clock_ += opt_.flipMillis;
    if (audioOpen_) detail::MixerAdvance(opt_.flipMillis);
    if (onFrame && !onFrame(frames_)) throw HeadlessStop{frames_};
}

void Headless::ReadPixels(int, int, int w, int h, std::vector<uint32_t>& argb) {
    // Every pixel opaque black; a negative size gives an empty buffer.
    argb.assign(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)), 0xff000000u);
}

void Headless::PumpEvents(std::vector<InputEvent>& out) {
    // frames_ counts shows so far, so events for frame 0 go out on the first pump, before any
    // show.
    while (scriptPos_ < script_.size() && script_[scriptPos_].first <= frames_) {
        const InputEvent& ev = script_[scriptPos_].second;
        // Only events whose port names an added joystick change its state; every event is handed
        // out either way.
        if (ev.port >= 0 && ev.port < static_cast<int>(joys_.size())) {
            Joy& j = joys_[static_cast<size_t>(ev.port)];
            if (ev.kind == InputKind::JoyButtonDown && ev.code >= 0 && ev.code < 32) j.down[ev.code] = true;
            if (ev.kind == InputKind::JoyButtonUp && ev.code >= 0 && ev.code < 32) j.down[ev.code] = false;
            if (ev.kind == InputKind::JoyAxis && ev.code >= 0 && ev.code < 6) j.axis[ev.code] = ev.x;
            if (ev.kind == InputKind::JoyHat) j.hatValue = ev.x;
        }
        out.push_back(ev);
        ++scriptPos_;
    }
}

void Headless::WarpMouse(float, float) {}

// No real wait: only the clock and, with audio open, the mixer move on.
void Headless::Sleep(int millis) {
    if (millis <= 0) return;
    clock_ += millis;
    if (audioOpen_) detail::MixerAdvance(millis);
}

bool Headless::OpenAudio(const std::string& driver) {
    audioDriver_ = driver;
    // The "Null" driver keeps the mixer from advancing, yet opening still succeeds.
    audioOpen_ = driver != "Null";
    return true;
}

void Headless::CloseAudio() {
    audioOpen_ = false;
    audioDriver_.clear();
}

int Headless::JoystickCount() { return static_cast<int>(joys_.size()); }

std::string Headless::JoystickName(int port) {
    return port >= 0 && port < JoystickCount() ? joys_[static_cast<size_t>(port)].name : std::string();
}

int Headless::JoystickButtons(int port) {
    return port >= 0 && port < JoystickCount() ? joys_[static_cast<size_t>(port)].buttons : 0;
}

// One mask bit per axis: mask 5 (binary 101) has axes 0 and 2.
bool Headless::JoystickHasAxis(int port, int axis) {
    return port >= 0 && port < JoystickCount() && axis >= 0 && axis < 6 &&
           (joys_[static_cast<size_t>(port)].axisMask >> axis & 1);
}

bool Headless::JoystickHasHat(int port) {
    return port >= 0 && port < JoystickCount() && joys_[static_cast<size_t>(port)].hat;
}

float Headless::JoystickAxis(int port, int axis) {
    return JoystickHasAxis(port, axis) ? joys_[static_cast<size_t>(port)].axis[axis] : 0.0f;
}

float Headless::JoystickHat(int port) {
    return JoystickHasHat(port) ? joys_[static_cast<size_t>(port)].hatValue : 0.0f;
}

bool Headless::JoystickButton(int port, int button) {
    return port >= 0 && port < JoystickCount() && button >= 0 && button < 32 &&
           joys_[static_cast<size_t>(port)].down[button];
}

void Headless::OnSoundPlay(int sound, int channel, float volume, float pan, float rate) {
    plays_.push_back(SoundPlay{sound, channel, volume, pan, rate, frames_});
}

}  // namespace pf
