// The SDL2 + OpenGL backend: one window (or a full-screen mode), fixed-function
// GL with client vertex arrays, quads batched per texture and blend mode.
#include <SDL.h>
#include <SDL_opengl.h>

#include <signal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstring>
#include <unordered_map>

#include "internal.h"

namespace pf {

namespace detail {

// Windows virtual-key codes by physical key. The punctuation keys follow the
// British layout, so that the names the game shows for them match the key caps:
// the apostrophe key is 192, the grave key 223, the hash key 222.
int VirtualKeyFromScancode(int sc) {
    // SDL numbers letters, digits 1 to 9, F1 to F12 and keypad 1 to 9 in runs, so each run maps by
    // offset: SDL_SCANCODE_C gives 67. Both zeros follow their nines in SDL's order, so they are
    // cases below.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 65 + (sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return 49 + (sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 112 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
    case SDL_SCANCODE_0: return 48;
    case SDL_SCANCODE_KP_0: return 96;
    case SDL_SCANCODE_BACKSPACE: return 8;
    case SDL_SCANCODE_TAB: return 9;
    case SDL_SCANCODE_CLEAR: return 12;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER: return 13;
    case SDL_SCANCODE_PAUSE: return 19;
    case SDL_SCANCODE_CAPSLOCK: return 20;
    case SDL_SCANCODE_ESCAPE: return 27;
    case SDL_SCANCODE_SPACE: return 32;
    case SDL_SCANCODE_PAGEUP: return 33;
    case SDL_SCANCODE_PAGEDOWN: return 34;
    case SDL_SCANCODE_END: return 35;
    case SDL_SCANCODE_HOME: return 36;
    case SDL_SCANCODE_LEFT: return 37;
    case SDL_SCANCODE_UP: return 38;
    case SDL_SCANCODE_RIGHT: return 39;
    case SDL_SCANCODE_DOWN: return 40;
    case SDL_SCANCODE_SELECT: return 41;
    case SDL_SCANCODE_EXECUTE: return 43;
    case SDL_SCANCODE_PRINTSCREEN: return 44;
    case SDL_SCANCODE_INSERT: return 45;
    case SDL_SCANCODE_DELETE: return 46;
    case SDL_SCANCODE_HELP: return 47;
    case SDL_SCANCODE_LGUI: return 91;
    case SDL_SCANCODE_RGUI: return 92;
    case SDL_SCANCODE_APPLICATION:
    case SDL_SCANCODE_MENU: return 93;
    case SDL_SCANCODE_KP_MULTIPLY: return 106;
    case SDL_SCANCODE_KP_PLUS: return 107;
    case SDL_SCANCODE_KP_MINUS: return 109;
    case SDL_SCANCODE_KP_PERIOD:
    case SDL_SCANCODE_KP_DECIMAL: return 110;
    case SDL_SCANCODE_KP_DIVIDE: return 111;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 144;
    case SDL_SCANCODE_SCROLLLOCK: return 145;
    case SDL_SCANCODE_LSHIFT: return 160;
    case SDL_SCANCODE_RSHIFT: return 161;
    case SDL_SCANCODE_LCTRL: return 162;
    case SDL_SCANCODE_RCTRL: return 163;
    case SDL_SCANCODE_LALT: return 164;
    case SDL_SCANCODE_RALT: return 165;
    case SDL_SCANCODE_MUTE:
    case SDL_SCANCODE_AUDIOMUTE: return 173;
    case SDL_SCANCODE_VOLUMEDOWN: return 174;
    case SDL_SCANCODE_VOLUMEUP: return 175;
    case SDL_SCANCODE_SEMICOLON: return 186;
    case SDL_SCANCODE_EQUALS: return 187;
    case SDL_SCANCODE_COMMA: return 188;
    case SDL_SCANCODE_MINUS: return 189;
    case SDL_SCANCODE_PERIOD: return 190;
    case SDL_SCANCODE_SLASH: return 191;
    case SDL_SCANCODE_APOSTROPHE: return 192;
    case SDL_SCANCODE_LEFTBRACKET: return 219;
    case SDL_SCANCODE_BACKSLASH: return 220;
    case SDL_SCANCODE_RIGHTBRACKET: return 221;
    case SDL_SCANCODE_NONUSHASH: return 222;
    case SDL_SCANCODE_GRAVE: return 223;
    case SDL_SCANCODE_NONUSBACKSLASH: return 226;
    // 0 means no mapped key, and PumpEvents drops key events that carry it.
    default: return 0;
    }
}

}  // namespace detail

namespace {

// A hang-up (the terminal or the desktop session closing) asks the program to
// quit, as SDL makes SIGINT and SIGTERM do; the next event pump reports it.
volatile std::sig_atomic_t hangUp = 0;

// The handler only sets the flag, which is all a signal handler may safely do here.
void OnHangUp(int) { hangUp = 1; }

// Taken along with SDL's own signals, unless the program was started to ignore
// hang-ups (nohup) or something else already answers them.
void CatchHangUp() {
    // Runs once however often video is started again.
    static bool caught = false;
    if (caught) return;
    caught = true;
    struct sigaction was {};
    if (sigaction(SIGHUP, nullptr, &was) != 0 || was.sa_handler != SIG_DFL) return;
    struct sigaction act {};
    act.sa_handler = OnHangUp;
    // No other signals are blocked, and sa_flags stays zero.
    sigemptyset(&act.sa_mask);
    sigaction(SIGHUP, &act, nullptr);
}

// Flush hands this layout to GL as interleaved arrays: 2 floats of position, 2 of texture
// coordinates, 4 colour bytes, with a stride of sizeof(Vertex).
struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
};

// One GL texture per image handle. Upload rebuilds it when version or filtered no longer match the
// image.
struct Texture {
    GLuint id = 0;
    uint32_t version = 0;
    int texW = 0, texH = 0;
    bool filtered = false;
    // Frames with the same texels share one cell (a sheet's spare frames are
    // all clear): cellOf[frame], in a texture `cols` cells across.
    std::vector<int> cellOf;
    // A cell's place in the texture: column cell % cols, row cell / cols.
    int cols = 1;
    // Per cell, the texels a multiply changes anything with: those not pure white,
    // widened by a texel for filtering (x0, y0, x1, y1, frame texels, half open).
    std::vector<std::array<int, 4>> shaded;
};

// Each frame sits in a cell one pixel larger on every side, its edge pixels
// repeated there, so filtered sampling never picks up a neighbouring frame.
constexpr int kPad = 1;

// Draws are batched into verts_ as triangles and drawn by Flush whenever the texture, blend mode,
// texturing or scissor has to change. boundTex_, blend_, texturing_ and scissor_ cache the GL
// state, and -1 in them means unknown, so the next use sets GL again.
class SdlBackend : public Backend {
public:
    // Audio is closed first, then the GL context and window, then any joysticks still open.
    ~SdlBackend() override {
        CloseAudio();
        Close();
        for (SDL_Joystick*& j : joys_)
            if (j) {
                SDL_JoystickClose(j);
                j = nullptr;
            }
    }

    const char* Name() const override { return "sdl-gl"; }

    // Lists modes of display 0 only, and none if video cannot start. Several SDL pixel formats can
    // come out as the same depth, so equal entries are kept once.
    std::vector<DisplayMode> Modes() override {
        std::vector<DisplayMode> out;
        if (!InitVideo()) return out;
        int n = SDL_GetNumDisplayModes(0);
        for (int i = 0; i < n; ++i) {
            SDL_DisplayMode m;
            if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
            DisplayMode d;
            d.width = m.w;
            d.height = m.h;
            // 24-bit colour in 32-bit pixels counts as 32, as the game asks for 32.
            d.depth = SDL_BYTESPERPIXEL(m.format) == 4 ? 32 : static_cast<int>(SDL_BITSPERPIXEL(m.format));
            d.hertz = m.refresh_rate;
            bool dup = false;
            for (const DisplayMode& e : out)
                dup = dup || (e.width == d.width && e.height == d.height && e.depth == d.depth && e.hertz == d.hertz);
            if (!dup) out.push_back(d);
        }
        return out;
    }

    // Depth 0 opens a window. Any other depth asks for full screen at the closest mode to the size
    // and rate, and fails unless the closest mode has exactly that size. After every failure the
    // backend is left closed.
    bool Open(int width, int height, int depth, int hertz, const std::string& title) override {
        Close();
        if (!InitVideo()) return false;
        // A 2.1 context, for the fixed-function pipeline and client arrays used below.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        win_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL);
        if (!win_) return false;
        if (depth != 0) {
            SDL_DisplayMode want{};
            want.w = width;
            want.h = height;
            want.refresh_rate = hertz;
            SDL_DisplayMode got;
            // SDL_GetClosestDisplayMode returns null when no mode fits.
            if (!SDL_GetClosestDisplayMode(0, &want, &got) || got.w != width || got.h != height ||
                SDL_SetWindowDisplayMode(win_, &got) != 0 || SDL_SetWindowFullscreen(win_, SDL_WINDOW_FULLSCREEN) != 0) {
                Close();
                return false;
            }
        }
        ctx_ = SDL_GL_CreateContext(win_);
        if (!ctx_) {
            Close();
            return false;
        }
        SDL_GL_MakeCurrent(win_, ctx_);
        SDL_GetWindowSize(win_, &winW_, &winH_);
        SDL_GL_GetDrawableSize(win_, &drawW_, &drawH_);
        textures_.clear();  // the new context has none yet; images upload on first draw
        // Neither 0 nor 1, so the first Show always sets the swap interval.
        swapInterval_ = -2;
        // The virtual size starts out as the window size; a projection set before Open is
        // replaced.
        vw_ = static_cast<float>(width);
        vh_ = static_cast<float>(height);

        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_LIGHTING);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        // MASKBLEND turns on alpha testing with this function, so only texels with alpha of at
        // least half are drawn.
        glAlphaFunc(GL_GEQUAL, 0.5f);
        // Fresh caches: blend_ −1 matches no blend mode, so the first draw sets every state.
        boundTex_ = 0;
        blend_ = -1;
        texturing_ = -1;
        scissor_ = {0, 0, 0, 0};
        ApplyProjection();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Turns on SDL_TEXTINPUT events, which PumpEvents reports as Char input.
        SDL_StartTextInput();
        return true;
    }

    // Queued quads are dropped, not drawn. The context is made current first so the texture
    // deletes reach it. Calling this with nothing open does nothing.
    void Close() override {
        verts_.clear();
        if (ctx_) {
            SDL_GL_MakeCurrent(win_, ctx_);
            for (auto& [h, t] : textures_) glDeleteTextures(1, &t.id);
            SDL_GL_DeleteContext(ctx_);
            ctx_ = nullptr;
        }
        textures_.clear();
        if (win_) {
            SDL_DestroyWindow(win_);
            win_ = nullptr;
        }
    }

    bool IsOpen() const override { return win_ != nullptr && ctx_ != nullptr; }

    // The !(x > 0) form also turns away NaN, so vw_ and vh_ stay positive for the divisions
    // elsewhere. The flush draws queued quads under the old projection.
    void SetProjection(float vw, float vh) override {
        if (!(vw > 0) || !(vh > 0)) return;
        Flush();
        vw_ = vw;
        vh_ = vh;
        if (IsOpen()) ApplyProjection();
    }

    void Clear(int r, int g, int b) override {
        if (!IsOpen()) return;
        Flush();
        // The scissor is turned off so the whole drawable is cleared whatever the viewport; zeros
        // in scissor_ stand for "no viewport", and UseViewport sets one again on the next draw if
        // needed.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        scissor_ = {0, 0, 0, 0};
    }

    // Image and text calls need a texture, and a missing or frameless image drops the call. Ovals
    // and other kinds are drawn untextured, with texture 0.
    void Draw(const DrawCall& call) override {
        if (!IsOpen() || call.quads.empty()) return;
        detail::ImageData* img = nullptr;
        GLuint tex = 0;
        const Texture* t = nullptr;
        if (call.kind == DrawKind::Image || call.kind == DrawKind::Text) {
            img = detail::GetImage(call.image);
            if (!img || img->frames <= 0) return;
            t = Upload(call.image, *img);
            if (!t) return;
            tex = t->id;
        }
        UseViewport();
        // A change of texture, blend mode, or texturing on or off ends the batch before the new
        // state is set.
        if (tex != boundTex_ || call.blend != blend_ || (tex != 0) != (texturing_ == 1)) {
            Flush();
            SetBlendState(call.blend);
            SetTexture(tex);
        }
        Vertex c{};
        c.r = static_cast<uint8_t>(std::clamp(call.r, 0, 255));
        c.g = static_cast<uint8_t>(std::clamp(call.g, 0, 255));
        c.b = static_cast<uint8_t>(std::clamp(call.b, 0, 255));
        // Alpha 0.5 gives lround(127.5) = 128.
        c.a = static_cast<uint8_t>(std::lround(std::clamp(call.alpha, 0.0f, 1.0f) * 255.0f));
        // A multiply by white changes nothing: an image multiplied in white (the
        // cloud layer, four fifths white) is drawn whole, but clipped to where
        // its texels are not white, so the pixels it draws come out as ever.
        const bool shade = t && call.kind == DrawKind::Image && call.blend == SHADEBLEND && c.r == 255 &&
                           c.g == 255 && c.b == 255;
        for (const Quad& q : call.quads) {
            if (call.kind == DrawKind::Oval) {
                AddOval(q, c);
                continue;
            }
            std::array<int, 4> clip{};
            // None: every texel the quad samples is white, so the multiply would change nothing
            // and the quad is skipped. Some: the scissor is narrowed to the part that does change.
            const Shaded part = shade ? ShadedPart(q, *img, *t, call.frame, clip) : Shaded::All;
            if (part == Shaded::None) continue;
            if (part == Shaded::Some) ClipTo(clip);
            // Untextured quads keep zero coordinates, unused while texturing is off.
            float u[4] = {0, 0, 0, 0}, v[4] = {0, 0, 0, 0};
            if (t) {
                // Sheet pixels to the padded texture: find the frame the quad samples.
                int frame = call.kind == DrawKind::Image ? call.frame : 0;
                // A frame outside the sheet draws nothing.
                if (frame < 0 || frame >= static_cast<int>(t->cellOf.size())) continue;
                float fx = static_cast<float>(img->FrameX(frame)), fy = static_cast<float>(img->FrameY(frame));
                int cell = t->cellOf[static_cast<size_t>(frame)];
                int col = cell % t->cols, row = cell / t->cols;
                // Example: a 32-pixel-wide frame gives 34-pixel cells. Cell 5 in a texture 3 cells
                // across sits in column 2, so ox = 2 × 34 + 1 = 69. The quad's sheet coordinates
                // lose the frame's origin and gain this offset, then are divided by the texture
                // size.
                float ox = static_cast<float>(col * (img->width + 2 * kPad) + kPad);
                float oy = static_cast<float>(row * (img->height + 2 * kPad) + kPad);
                float u0 = (q.u0 - fx + ox) / t->texW, u1 = (q.u1 - fx + ox) / t->texW;
                float v0 = (q.v0 - fy + oy) / t->texH, v1 = (q.v1 - fy + oy) / t->texH;
                // Corners run top left, top right, bottom right, bottom left, matching the quad's
                // x and y order.
                u[0] = u0, v[0] = v0;
                u[1] = u1, v[1] = v0;
                u[2] = u1, v[2] = v1;
                u[3] = u0, v[3] = v1;
            }
            // Two triangles per quad: corners 0, 1, 2 and 0, 2, 3.
            static const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int i : order) {
                Vertex p = c;
                p.x = q.x[i];
                p.y = q.y[i];
                p.u = u[i];
                p.v = v[i];
                verts_.push_back(p);
            }
            // A clipped quad is drawn alone under its own scissor. scissor_ is then marked
            // unknown, so the viewport's scissor is set again before the next quad.
            if (part == Shaded::Some) {
                Flush();
                scissor_ = {-1, -1, -1, -1};
                UseViewport();
            }
        }
    }

    void Show(int sync) override {
        if (!IsOpen()) return;
        Flush();
        // Any non-zero sync asks for a swap interval of 1; SDL is called only when the wanted
        // interval changes.
        int want = sync != 0 ? 1 : 0;
        if (want != swapInterval_) {
            SDL_GL_SetSwapInterval(want);
            swapInterval_ = want;
        }
        SDL_GL_SwapWindow(win_);
    }

    // Coordinates are virtual. The result holds w × h pixels, and any pixel that cannot be read,
    // or every pixel while closed, stays opaque black. The frame read is the back buffer, so it is
    // what has been drawn since the last Show.
    void ReadPixels(int x, int y, int w, int h, std::vector<uint32_t>& argb) override {
        argb.assign(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)), 0xff000000u);
        if (!IsOpen() || w <= 0 || h <= 0) return;
        Flush();
        glFinish();
        // Each virtual pixel takes the real pixel under its centre. With a drawable 1280 wide and
        // vw_ 640, sx is 2, so virtual x 10 reads real x floor(10.5 × 2) = 21.
        double sx = drawW_ / static_cast<double>(vw_), sy = drawH_ / static_cast<double>(vh_);
        // The real rectangle under the virtual one, clipped to the drawable.
        int rx0 = std::clamp(static_cast<int>(std::floor(x * sx)), 0, drawW_);
        int ry0 = std::clamp(static_cast<int>(std::floor(y * sy)), 0, drawH_);
        int rx1 = std::clamp(static_cast<int>(std::ceil((x + w) * sx)), 0, drawW_);
        int ry1 = std::clamp(static_cast<int>(std::ceil((y + h) * sy)), 0, drawH_);
        if (rx1 <= rx0 || ry1 <= ry0) return;
        int rw = rx1 - rx0, rh = ry1 - ry0;
        std::vector<uint32_t> buf(static_cast<size_t>(rw) * rh);
        glReadBuffer(GL_BACK);
        // BGRA with the reversed packed type gives each pixel as one 0xAARRGGBB word, whatever the
        // byte order. The rectangle starts at drawH_ − ry1 because GL counts rows from the bottom.
        glReadPixels(rx0, drawH_ - ry1, rw, rh, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, buf.data());
        for (int j = 0; j < h; ++j) {
            int ry = static_cast<int>(std::floor((y + j + 0.5) * sy));
            if (ry < ry0 || ry >= ry1) continue;
            const uint32_t* src = &buf[static_cast<size_t>(ry1 - 1 - ry) * rw];  // GL rows run bottom up
            for (int i = 0; i < w; ++i) {
                int rx = static_cast<int>(std::floor((x + i + 0.5) * sx));
                if (rx < rx0 || rx >= rx1) continue;
                argb[static_cast<size_t>(j) * w + i] = src[rx - rx0] | 0xff000000u;  // the screen is opaque
            }
        }
    }

    // Made now, while the picture's pixels are still at hand.
    void ImageLoaded(int image) override {
        // With no window open the texture is made on the image's first draw instead.
        if (detail::ImageData* img = detail::GetImage(image); img && IsOpen()) Upload(image, *img);
    }

    void ImageChanged(int image, bool freed) override {
        if (!freed) return;  // versions tell about changed pixels
        auto it = textures_.find(image);
        if (it == textures_.end()) return;
        // Queued quads may still use this texture, so they are drawn first. When it is the one
        // bound, the caches are reset so the next draw binds and enables again.
        if (ctx_) {
            Flush();
            if (boundTex_ == it->second.id) boundTex_ = 0, texturing_ = -1;
            glDeleteTextures(1, &it->second.id);
        }
        textures_.erase(it);
    }

    void PumpEvents(std::vector<InputEvent>& out) override {
        // The hang-up is reported before any SDL event.
        if (hangUp) {
            hangUp = 0;
            out.push_back({InputKind::Quit});
        }
        // The mask check passes when either subsystem is up.
        if (SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) == 0) return;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                out.push_back({InputKind::Quit});
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: out.push_back({InputKind::Quit}); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back({InputKind::Suspend}); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back({InputKind::Resume}); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (win_) {
                        // Queued quads are drawn under the old size. The drawable can differ from
                        // the window size, so both are read again, and the viewport is set to the
                        // new drawable.
                        Flush();
                        SDL_GetWindowSize(win_, &winW_, &winH_);
                        SDL_GL_GetDrawableSize(win_, &drawW_, &drawH_);
                        if (ctx_) ApplyProjection();
                    }
                    break;
                default: break;
                }
                break;
            case SDL_KEYDOWN: {
                int vk = detail::VirtualKeyFromScancode(e.key.keysym.scancode);
                // Key-down only for the first press, while key-up is reported every time.
                if (vk && !e.key.repeat) out.push_back({InputKind::KeyDown, vk});
                // Editing keys type their control characters, repeats included.
                if (vk == 8 || vk == 13) out.push_back({InputKind::Char, vk});
                break;
            }
            case SDL_KEYUP: {
                int vk = detail::VirtualKeyFromScancode(e.key.keysym.scancode);
                if (vk) out.push_back({InputKind::KeyUp, vk});
                break;
            }
            case SDL_TEXTINPUT:
                for (int ch : DecodeUtf8(e.text.text))
                    if (ch >= 32 && ch <= 255) out.push_back({InputKind::Char, ch});
                break;
            case SDL_MOUSEMOTION:
                out.push_back(MouseAt(InputKind::MouseMove, 0, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int b = e.button.button == SDL_BUTTON_LEFT     ? 1
                        : e.button.button == SDL_BUTTON_RIGHT  ? 2
                        : e.button.button == SDL_BUTTON_MIDDLE ? 3
                                                               : 0;
                // Every button event first moves the pointer to where it happened. Buttons other
                // than left, right and middle give only that move.
                out.push_back(MouseAt(InputKind::MouseMove, 0, e.button.x, e.button.y));
                if (b)
                    out.push_back(MouseAt(e.type == SDL_MOUSEBUTTONDOWN ? InputKind::MouseDown : InputKind::MouseUp, b,
                                          e.button.x, e.button.y));
                break;
            }
            case SDL_MOUSEWHEEL: {
                // The event's own amount: the whole-number field holds back fine
                // scrolls until they add up to a step, yet each event counts.
                float dy = static_cast<float>(e.wheel.y);
#if SDL_VERSION_ATLEAST(2, 0, 18)
                if (e.wheel.preciseY != 0) dy = e.wheel.preciseY;
#endif
                // A flipped wheel reports opposite values, so they are negated and the same
                // physical turn gives the same sign either way.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
                if (dy != 0) {
                    InputEvent ev{InputKind::Wheel};
                    ev.x = dy;
                    out.push_back(ev);
                }
                break;
            }
            case SDL_JOYDEVICEADDED:
            case SDL_JOYDEVICEREMOVED:
                // Closes joysticks that went away and opens new ones in free ports.
                RefreshJoysticks();
                break;
            case SDL_JOYBUTTONDOWN:
            case SDL_JOYBUTTONUP: {
                int port = PortOf(e.jbutton.which);
                // Events from joysticks not in a port, or for buttons past 31, are dropped,
                // matching the 32-button cap in JoystickButtons.
                if (port >= 0 && e.jbutton.button < 32) {
                    InputEvent ev{e.type == SDL_JOYBUTTONDOWN ? InputKind::JoyButtonDown : InputKind::JoyButtonUp,
                                  e.jbutton.button};
                    ev.port = port;
                    out.push_back(ev);
                }
                break;
            }
            default: break;
            }
        }
    }

    void WarpMouse(float vx, float vy) override {
        if (!win_) return;
        // Virtual to window coordinates, the reverse of MouseAt: with vw_ 640 and a window 1280
        // wide, vx 100 goes to 200.
        SDL_WarpMouseInWindow(win_, static_cast<int>(vx * winW_ / vw_), static_cast<int>(vy * winH_ / vh_));
    }

    void ShowPointer(bool show) override {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    }

    // Milliseconds since SDL started, cut to 32 signed bits.
    int32_t Millis() override { return static_cast<int32_t>(SDL_GetTicks()); }
    // The frame drawn so far is rendered now, while we would only wait: a software
    // renderer does its work when it is flushed, and left to the show that work
    // would come on top of the wait instead of within it.
    void Sleep(int millis) override {
        if (IsOpen()) {
            Flush();
            glFlush();
        }
        // Zero or negative waits still flush.
        if (millis > 0) SDL_Delay(static_cast<Uint32>(millis));
    }

    // Any driver name other than "Null" or "OpenAL" opens SDL audio. "Null" succeeds with audio_
    // left None. After a failure audio_ is None as well, since CloseAudio ran first.
    bool OpenAudio(const std::string& driver) override {
        CloseAudio();
        if (driver == "Null") return true;  // silent by choice
        if (driver == "OpenAL") {
            if (!detail::OpenOpenAlDevice()) return false;
            audio_ = Audio::OpenAl;
            return true;
        }
        if (!detail::OpenSdlAudioDevice()) return false;
        audio_ = Audio::Sdl;
        return true;
    }

    void CloseAudio() override {
        if (audio_ == Audio::Sdl) detail::CloseSdlAudioDevice();
        if (audio_ == Audio::OpenAl) detail::CloseOpenAlDevice();
        audio_ = Audio::None;
    }

    // Counts filled ports, so never more than four.
    int JoystickCount() override {
        InitJoysticks();
        int n = 0;
        for (SDL_Joystick* j : joys_)
            if (j) ++n;
        return n;
    }
    std::string JoystickName(int port) override {
        SDL_Joystick* j = Joy(port);
        const char* n = j ? SDL_JoystickName(j) : nullptr;
        return n ? n : "";
    }
    int JoystickButtons(int port) override {
        SDL_Joystick* j = Joy(port);
        return j ? std::min(SDL_JoystickNumButtons(j), 32) : 0;
    }
    bool JoystickHasAxis(int port, int axis) override {
        SDL_Joystick* j = Joy(port);
        // Only the first six axes are offered.
        return j && axis >= 0 && axis < 6 && axis < SDL_JoystickNumAxes(j);
    }
    bool JoystickHasHat(int port) override {
        SDL_Joystick* j = Joy(port);
        return j && SDL_JoystickNumHats(j) > 0;
    }
    float JoystickAxis(int port, int axis) override {
        if (!JoystickHasAxis(port, axis)) return 0;
        // The state is refreshed here, so the reading is current even if events have not been
        // pumped.
        SDL_JoystickUpdate();
        // SDL reads −32768 to 32767; −32768 / 32767 is just below −1, so the clamp keeps the range
        // to −1..1.
        float v = SDL_JoystickGetAxis(Joy(port), axis) / 32767.0f;
        return std::clamp(v, -1.0f, 1.0f);
    }
    // The first hat's direction as a fraction of a turn clockwise from up: right is 0.25. Centred,
    // or no hat, gives −1.
    float JoystickHat(int port) override {
        if (!JoystickHasHat(port)) return -1;
        SDL_JoystickUpdate();
        switch (SDL_JoystickGetHat(Joy(port), 0)) {
        case SDL_HAT_UP: return 0.0f;
        case SDL_HAT_RIGHTUP: return 0.125f;
        case SDL_HAT_RIGHT: return 0.25f;
        case SDL_HAT_RIGHTDOWN: return 0.375f;
        case SDL_HAT_DOWN: return 0.5f;
        case SDL_HAT_LEFTDOWN: return 0.625f;
        case SDL_HAT_LEFT: return 0.75f;
        case SDL_HAT_LEFTUP: return 0.875f;
        default: return -1.0f;
        }
    }
    bool JoystickButton(int port, int button) override {
        SDL_Joystick* j = Joy(port);
        if (!j || button < 0 || button >= SDL_JoystickNumButtons(j)) return false;
        SDL_JoystickUpdate();
        return SDL_JoystickGetButton(j, button) != 0;
    }

private:
    // Which device CloseAudio has to close.
    enum class Audio { None, Sdl, OpenAl };

    // Static: it touches no member state. The hang-up handler is set only once video has started.
    static bool InitVideo() {
        if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        CatchHangUp();
        return true;
    }

    // Maps the virtual size onto the whole drawable. The bottom and top arguments are swapped so y
    // grows downward from 0 at the top.
    void ApplyProjection() {
        glViewport(0, 0, drawW_, drawH_);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, vw_, vh_, 0, -1, 1);  // y down
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        scissor_ = {-1, -1, -1, -1};  // re-apply the viewport on the next draw
    }

    // The drawing viewport, as a scissor in real pixels.
    void UseViewport() {
        const detail::DrawState& s = detail::CurrentDrawState();
        std::array<int, 4> want = {s.viewX, s.viewY, s.viewW, s.viewH};
        // An empty viewport becomes all zeros, which turns the scissor off.
        if (want[2] <= 0 || want[3] <= 0) want = {0, 0, 0, 0};
        if (want == scissor_) return;
        Flush();
        scissor_ = want;
        if (want[2] <= 0) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        double sx = drawW_ / static_cast<double>(vw_), sy = drawH_ / static_cast<double>(vh_);
        // Virtual to real pixels, then y is flipped, since GL scissors count from the bottom.
        // Example: viewport 0, 0, 320, 240 with vh_ 480 and a drawable 960 high gives y1 480 and a
        // box starting at 960 − 480 = 480, the top half.
        int x0 = static_cast<int>(std::lround(want[0] * sx)), x1 = static_cast<int>(std::lround((want[0] + want[2]) * sx));
        int y0 = static_cast<int>(std::lround(want[1] * sy)), y1 = static_cast<int>(std::lround((want[1] + want[3]) * sy));
        glEnable(GL_SCISSOR_TEST);
        glScissor(x0, drawH_ - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
    }

    // SOLIDBLEND writes texels as they are; MASKBLEND keeps texels that pass the alpha test;
    // LIGHTBLEND adds the source times its alpha; SHADEBLEND multiplies the screen by the source
    // colour. Any other value blends by alpha.
    void SetBlendState(int blend) {
        if (blend == blend_) return;
        blend_ = blend;
        switch (blend) {
        case SOLIDBLEND:
            glDisable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            break;
        case MASKBLEND:
            glDisable(GL_BLEND);
            glEnable(GL_ALPHA_TEST);
            break;
        case LIGHTBLEND:
            glEnable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        case SHADEBLEND:
            glEnable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
        default:  // ALPHABLEND
            glEnable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        }
    }

    // Texture 0 turns texturing off and leaves GL's binding alone, but still records 0 as bound.
    void SetTexture(GLuint tex) {
        int on = tex != 0 ? 1 : 0;
        if (on != texturing_) {
            if (on) glEnable(GL_TEXTURE_2D);
            else glDisable(GL_TEXTURE_2D);
            texturing_ = on;
        }
        if (tex && tex != boundTex_) glBindTexture(GL_TEXTURE_2D, tex);
        boundTex_ = tex;
    }

    // Builds the texture from the pixels the image holds, or from its file for the
    // length of the upload. A white sheet goes up as alpha alone: modulated by the
    // draw colour it gives the same texels as white with that alpha.
    const Texture* Upload(int handle, detail::ImageData& img) {
        auto it = textures_.find(handle);
        // Mipmapped images are filtered linearly like filtered ones; no mipmaps are made. A change
        // of flag forces a new upload.
        bool filtered = (img.flags & (FILTEREDIMAGE | MIPMAPPEDIMAGE)) != 0;
        if (it != textures_.end() && it->second.version == img.version && it->second.filtered == filtered)
            return &it->second;
        if (img.width <= 0 || img.height <= 0 || img.frames <= 0) return nullptr;
        const int cw = img.width + 2 * kPad, ch = img.height + 2 * kPad;
        GLint maxSize = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
        // The sheet's own layout is tested against the limit before any pixels are loaded again.
        // The packed layout is tested once more after frames are shared.
        if (img.cols * cw > maxSize || ((img.frames + img.cols - 1) / img.cols) * ch > maxSize) return nullptr;
        // Without colour pixels in memory they are loaded for this upload and let go on every path
        // after loading.
        const bool loaded = !img.HoldsColour();
        if (loaded && !detail::LoadPixelsAgain(img)) return nullptr;
        // Neither colour pixels nor a picture: one byte per texel, uploaded as GL_ALPHA.
        const bool coverage = img.pixels.empty() && !img.picture;
        const size_t texel = coverage ? 1 : 4;
        std::vector<int> cellOf, firstOf;  // frame -> cell; cell -> its first frame
        ShareCells(img, texel, cellOf, firstOf);
        std::vector<std::array<int, 4>> shaded = ShadedBoxes(img, firstOf, coverage);
        const int cells = static_cast<int>(firstOf.size());
        // A near-square grid: 10 cells give 4 columns and 3 rows, so 34-pixel cells make a 136 ×
        // 102 texture.
        const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells)))));
        const int rows = (cells + cols - 1) / cols;
        const int texW = cols * cw, texH = rows * ch;
        if (texW > maxSize || texH > maxSize) {
            if (loaded) detail::LetGoOfPixels(img);
            return nullptr;
        }
        Flush();  // queued quads must still see the old pixels
        Texture& t = textures_[handle];
        // A re-upload keeps the texture name it already had.
        if (t.id == 0) glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        // The cache follows the bind, so SetTexture will not bind it again.
        boundTex_ = t.id;
        GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (coverage) {
            // Storage is allocated empty here, then filled a cell at a time.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, texW, texH, 0, GL_ALPHA, GL_UNSIGNED_BYTE, nullptr);
            UploadCells<uint8_t>(img, firstOf, cols, GL_ALPHA, GL_UNSIGNED_BYTE);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texW, texH, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
            UploadCells<uint32_t>(img, firstOf, cols, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV);
        }
        if (loaded) detail::LetGoOfPixels(img);
        t.version = img.version;
        t.texW = texW;
        t.texH = texH;
        t.filtered = filtered;
        t.shaded = std::move(shaded);
        t.cellOf = std::move(cellOf);
        t.cols = cols;
        return &t;
    }

    // Gives frames with the same texels the same cell.
    enum class Shaded { None, Some, All };

    // Which part of an image quad is not white: none, all of it, or some, then
    // `clip` (real pixels, x0 y0 x1 y1 from the top) holds every pixel that part
    // reaches. The quad is a parallelogram over its frame's texels.
    Shaded ShadedPart(const Quad& q, const detail::ImageData& img, const Texture& t, int frame,
                      std::array<int, 4>& clip) const {
        // A frame out of range is left to Draw, which skips it.
        if (frame < 0 || frame >= static_cast<int>(t.cellOf.size())) return Shaded::All;
        const std::array<int, 4>& box = t.shaded[static_cast<size_t>(t.cellOf[static_cast<size_t>(frame)])];
        const float fx = static_cast<float>(img.FrameX(frame)), fy = static_cast<float>(img.FrameY(frame));
        // Frame-local texel coordinates the quad samples.
        const float u0 = q.u0 - fx, u1 = q.u1 - fx, v0 = q.v0 - fy, v1 = q.v1 - fy;
        // Mirrored or empty ranges are not clipped, only drawn whole.
        if (!(u1 > u0) || !(v1 > v0)) return Shaded::All;
        const float cu0 = std::max(u0, static_cast<float>(box[0])), cu1 = std::min(u1, static_cast<float>(box[2]));
        const float cv0 = std::max(v0, static_cast<float>(box[1])), cv1 = std::min(v1, static_cast<float>(box[3]));
        if (!(cu1 > cu0) || !(cv1 > cv0)) return Shaded::None;
        if (cu0 == u0 && cu1 == u1 && cv0 == v0 && cv1 == v1) return Shaded::All;
        // The clipped corners as fractions along the top edge (s) and left edge (r), mapped from
        // corner 0 along the quad's edges. Example: u 0..32 with box 8..24 gives s 0.25 and 0.75.
        const float s[4] = {(cu0 - u0) / (u1 - u0), (cu1 - u0) / (u1 - u0), (cu1 - u0) / (u1 - u0), (cu0 - u0) / (u1 - u0)};
        const float r[4] = {(cv0 - v0) / (v1 - v0), (cv0 - v0) / (v1 - v0), (cv1 - v0) / (v1 - v0), (cv1 - v0) / (v1 - v0)};
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (int i = 0; i < 4; ++i) {
            const float x = q.x[0] + s[i] * (q.x[1] - q.x[0]) + r[i] * (q.x[3] - q.x[0]);
            const float y = q.y[0] + s[i] * (q.y[1] - q.y[0]) + r[i] * (q.y[3] - q.y[0]);
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
        const double sx = drawW_ / static_cast<double>(vw_), sy = drawH_ / static_cast<double>(vh_);
        // In real pixels, widened one pixel each way to cover rounding.
        clip = {static_cast<int>(std::floor(minX * sx)) - 1, static_cast<int>(std::floor(minY * sy)) - 1,
                static_cast<int>(std::ceil(maxX * sx)) + 1, static_cast<int>(std::ceil(maxY * sy)) + 1};
        return Shaded::Some;
    }

    // Draws what follows only within `clip` (and the viewport's scissor, if any).
    void ClipTo(const std::array<int, 4>& clip) {
        Flush();
        // The clip is kept within the drawable.
        int x0 = std::max(clip[0], 0), y0 = std::max(clip[1], 0);
        int x1 = std::min(clip[2], drawW_), y1 = std::min(clip[3], drawH_);
        // GL's scissor box is read back and intersected, converting its bottom-up rows to
        // top-down. scissor_ is left as it is, and Draw marks it unknown afterwards.
        if (scissor_[2] > 0) {  // the viewport, in real pixels as UseViewport sets it
            GLint box[4];
            glGetIntegerv(GL_SCISSOR_BOX, box);
            x0 = std::max(x0, box[0]);
            x1 = std::min(x1, box[0] + box[2]);
            y0 = std::max(y0, drawH_ - (box[1] + box[3]));
            y1 = std::min(y1, drawH_ - box[1]);
        }
        glEnable(GL_SCISSOR_TEST);
        // Rows are flipped back for GL; taking max(y1, y0) keeps an empty box in range.
        glScissor(x0, drawH_ - std::max(y1, y0), std::max(0, x1 - x0), std::max(0, y1 - y0));
    }

    // Each cell's texels that are not pure white, widened by one texel.
    static std::vector<std::array<int, 4>> ShadedBoxes(const detail::ImageData& img, const std::vector<int>& firstOf,
                                                      bool coverage) {
        std::vector<std::array<int, 4>> boxes;
        for (int first : firstOf) {
            // Alpha-only sheets keep the whole frame.
            std::array<int, 4> box = {0, 0, img.width, img.height};
            if (!coverage) {  // a white sheet takes its colour from the draw: left whole
                const detail::FrameTexels t = detail::TexelsOf(img, first);
                const auto* px = static_cast<const uint32_t*>(t.data);
                int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
                for (int y = 0; y < img.height; ++y)
                    for (int x = 0; x < img.width; ++x)
                        if ((px[static_cast<size_t>(y) * t.rowLength + x] & 0xffffffu) != 0xffffffu) {
                            x0 = std::min(x0, x);
                            x1 = std::max(x1, x);
                            y0 = std::min(y0, y);
                            y1 = std::max(y1, y);
                        }
                // An all-white frame gets an empty box, which makes ShadedPart return None.
                // Otherwise non-white texels at x 5..10 give a box from 4 to 12: one texel wider
                // each side, half open.
                box = x1 < 0 ? std::array<int, 4>{0, 0, 0, 0}
                             : std::array<int, 4>{std::max(x0 - 1, 0), std::max(y0 - 1, 0), std::min(x1 + 2, img.width),
                                                  std::min(y1 + 2, img.height)};
            }
            boxes.push_back(box);
        }
        return boxes;
    }

    static void ShareCells(const detail::ImageData& img, size_t texel, std::vector<int>& cellOf,
                           std::vector<int>& firstOf) {
        // Only the frame's width is compared and hashed; rowLength counts texels, so bytes past
        // the width in a row are skipped.
        const size_t rowBytes = texel * static_cast<size_t>(img.width);
        auto same = [&](int a, int b) {
            const detail::FrameTexels ta = detail::TexelsOf(img, a), tb = detail::TexelsOf(img, b);
            for (int y = 0; y < img.height; ++y)
                if (std::memcmp(static_cast<const uint8_t*>(ta.data) + y * ta.rowLength * texel,
                                static_cast<const uint8_t*>(tb.data) + y * tb.rowLength * texel, rowBytes) != 0)
                    return false;
            return true;
        };
        // Equal hashes are confirmed against the cell's first frame with memcmp, so a collision
        // never merges different frames. Example: eight frames whose last three are the same clear
        // frame make six cells, the last shared by frames 5, 6 and 7.
        std::unordered_multimap<uint64_t, int> byHash;  // hash -> cell
        cellOf.assign(static_cast<size_t>(img.frames), 0);
        for (int f = 0; f < img.frames; ++f) {
            const detail::FrameTexels t = detail::TexelsOf(img, f);
            uint64_t h = 1469598103934665603ull;  // FNV-1a over the frame's rows, a word at a time
            for (int y = 0; y < img.height; ++y) {
                const uint8_t* row = static_cast<const uint8_t*>(t.data) + y * t.rowLength * texel;
                size_t i = 0;
                for (uint32_t word; i + 4 <= rowBytes; i += 4) {
                    std::memcpy(&word, row + i, 4);
                    h = (h ^ word) * 1099511628211ull;
                }
                for (; i < rowBytes; ++i) h = (h ^ row[i]) * 1099511628211ull;
            }
            int cell = -1;
            auto [lo, hi] = byHash.equal_range(h);
            for (auto e = lo; e != hi && cell < 0; ++e)
                if (same(firstOf[static_cast<size_t>(e->second)], f)) cell = e->second;
            if (cell < 0) {
                cell = static_cast<int>(firstOf.size());
                firstOf.push_back(f);
                byHash.emplace(h, cell);
            }
            cellOf[static_cast<size_t>(f)] = cell;
        }
    }

    // Each cell's frame into its place with a border of its edge texels, a band of
    // rows at a time through a small staging buffer: no copy of the whole sheet.
    template <typename Texel>
    void UploadCells(const detail::ImageData& img, const std::vector<int>& firstOf, int cols, GLenum format,
                     GLenum type) {
        constexpr size_t kStageBytes = 256 * 1024;
        const int cw = img.width + 2 * kPad, ch = img.height + 2 * kPad;
        // Rows per band: a 34-wide cell of 4-byte texels fits 1927 rows, cut to the cell's 34. A
        // 4096-wide cell gets 16.
        const int band = std::clamp(static_cast<int>(kStageBytes / (sizeof(Texel) * cw)), 1, ch);
        std::vector<Texel> stage(static_cast<size_t>(cw) * band);
        // Alpha rows of cw bytes need not be multiples of four, so byte alignment is used; 4 is
        // put back afterwards, as Open set it.
        glPixelStorei(GL_UNPACK_ALIGNMENT, sizeof(Texel) == 4 ? 4 : 1);
        for (size_t cell = 0; cell < firstOf.size(); ++cell) {
            const detail::FrameTexels t = detail::TexelsOf(img, firstOf[cell]);
            const Texel* src = static_cast<const Texel*>(t.data);
            const int ox = static_cast<int>(cell % cols) * cw, oy = static_cast<int>(cell / cols) * ch;
            for (int y0 = 0; y0 < ch; y0 += band) {
                const int n = std::min(band, ch - y0);
                for (int j = 0; j < n; ++j) {
                    // Border rows above and below repeat the frame's first and last rows.
                    const int sy = std::clamp(y0 + j - kPad, 0, img.height - 1);
                    const Texel* row = src + static_cast<size_t>(sy) * t.rowLength;
                    Texel* dst = &stage[static_cast<size_t>(j) * cw];
                    for (int p = 0; p < kPad; ++p) {
                        dst[p] = row[0];
                        dst[cw - 1 - p] = row[img.width - 1];
                    }
                    std::memcpy(dst + kPad, row, sizeof(Texel) * static_cast<size_t>(img.width));
                }
                glTexSubImage2D(GL_TEXTURE_2D, 0, ox, oy + y0, cw, n, format, type, stage.data());
            }
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    }

    // The ellipse inscribed in the quad's parallelogram: centre plus half the top edge times cos
    // plus half the left edge times sin. Segments grow with size, a radius of 40 giving 30 + 8 =
    // 38, and are capped at 128. The fan goes in as separate triangles so it joins the batch.
    void AddOval(const Quad& q, const Vertex& c) {
        float cx = (q.x[0] + q.x[2]) * 0.5f, cy = (q.y[0] + q.y[2]) * 0.5f;
        float ax = (q.x[1] - q.x[0]) * 0.5f, ay = (q.y[1] - q.y[0]) * 0.5f;  // half the top edge
        float bx = (q.x[3] - q.x[0]) * 0.5f, by = (q.y[3] - q.y[0]) * 0.5f;  // half the left edge
        float radius = std::max(std::hypot(ax, ay), std::hypot(bx, by));
        int segs = std::clamp(static_cast<int>(radius * 0.75f) + 8, 8, 128);
        const float step = 6.2831853f / segs;
        auto at = [&](int i) {
            Vertex p = c;
            float a = step * i;
            p.x = cx + ax * std::cos(a) + bx * std::sin(a);
            p.y = cy + ay * std::cos(a) + by * std::sin(a);
            p.u = p.v = 0;
            return p;
        };
        Vertex centre = c;
        centre.x = cx;
        centre.y = cy;
        centre.u = centre.v = 0;
        for (int i = 0; i < segs; ++i) {
            verts_.push_back(centre);
            verts_.push_back(at(i));
            verts_.push_back(at(i + 1));
        }
    }

    void Flush() {
        // With no context queued vertices are simply dropped.
        if (verts_.empty() || !ctx_) {
            verts_.clear();
            return;
        }
        // verts_ may have moved since the last flush, so the pointers are set each time.
        const Vertex* v = verts_.data();
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &v->x);
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &v->u);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &v->r);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts_.size()));
        verts_.clear();
    }

    // Window to virtual coordinates: with a window 1280 wide and vw_ 640, x 300 becomes 150. A
    // zero window size passes coordinates through.
    InputEvent MouseAt(InputKind kind, int code, int wx, int wy) const {
        InputEvent ev{kind, code};
        ev.x = winW_ > 0 ? wx * vw_ / winW_ : static_cast<float>(wx);
        ev.y = winH_ > 0 ? wy * vh_ / winH_ : static_cast<float>(wy);
        return ev;
    }

    static std::vector<int> DecodeUtf8(const char* s) {
        std::vector<int> out;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(s);
        while (*p) {
            int cp, extra;
            // The lead byte gives the bit count. Stray continuation bytes and leads from 0xf8 up
            // are skipped one at a time.
            if (*p < 0x80) cp = *p, extra = 0;
            else if ((*p & 0xe0) == 0xc0) cp = *p & 0x1f, extra = 1;
            else if ((*p & 0xf0) == 0xe0) cp = *p & 0x0f, extra = 2;
            else if ((*p & 0xf8) == 0xf0) cp = *p & 0x07, extra = 3;
            else {
                ++p;
                continue;
            }
            ++p;
            // A sequence cut short gives the bits gathered so far, and the next byte is read as a
            // new lead.
            for (int i = 0; i < extra && (*p & 0xc0) == 0x80; ++i, ++p) cp = (cp << 6) | (*p & 0x3f);
            out.push_back(cp);
        }
        return out;
    }

    void InitJoysticks() {
        if (joyInit_) return;
        joyInit_ = true;
        // Tried once: a failed start is not retried.
        if (!SDL_WasInit(SDL_INIT_JOYSTICK) && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
        RefreshJoysticks();
    }

    void RefreshJoysticks() {
        if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
        for (SDL_Joystick*& j : joys_)
            if (j && !SDL_JoystickGetAttached(j)) {
                SDL_JoystickClose(j);
                j = nullptr;
            }
        int n = SDL_NumJoysticks();
        // New devices go into the first free port; past four they stay closed.
        for (int i = 0; i < n; ++i) {
            SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
            if (PortOf(id) >= 0) continue;
            for (SDL_Joystick*& j : joys_)
                if (!j) {
                    j = SDL_JoystickOpen(i);
                    break;
                }
        }
    }

    // Port of an open joystick by SDL instance id, or −1.
    int PortOf(SDL_JoystickID id) const {
        for (int p = 0; p < 4; ++p)
            if (joys_[p] && SDL_JoystickInstanceID(joys_[p]) == id) return p;
        return -1;
    }

    // Ports past 3 or below 0 give null.
    SDL_Joystick* Joy(int port) {
        InitJoysticks();
        return port >= 0 && port < 4 ? joys_[port] : nullptr;
    }

    SDL_Window* win_ = nullptr;
    SDL_GLContext ctx_ = nullptr;
    // Window sizes are in the coordinates mouse events use; drawable sizes are in GL pixels, which
    // can be larger.
    int winW_ = 0, winH_ = 0, drawW_ = 0, drawH_ = 0;
    // Virtual size. Kept positive, so divisions by it are defined even before Open.
    float vw_ = 1, vh_ = 1;
    std::unordered_map<int, Texture> textures_;
    std::vector<Vertex> verts_;
    GLuint boundTex_ = 0;
    int blend_ = -1, texturing_ = -1;
    // All zeros: no viewport scissor. All −1: unknown, set again on the next draw.
    std::array<int, 4> scissor_{};
    int swapInterval_ = -2;
    Audio audio_ = Audio::None;
    bool joyInit_ = false;
    // Four ports, empty slots null.
    SDL_Joystick* joys_[4] = {nullptr, nullptr, nullptr, nullptr};
};

}  // namespace

// The caller owns the backend; nothing is opened until it is used.
std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace pf
