// Every screen of the game, played through headless with the shipped faces and
// pictures at 1024x768 and at 1600x900, and at the sizes below 1024 wide where
// the fonts grow (and the narrowed faces take their place): no two texts placed
// apart run into each other, every text stays inside its window, and inside the
// button, binding square or panel it is written on, and clear of the pictures
// beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/overlay.h"
#include "framework/scores.h"
#include "framework/startup.h"
#include "framework/title.h"
#include "game/play.h"
#include "game/state.h"
#include "levels/pack_access.h"
#include "levels/packs.h"
#include "music/music.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using pf::InputKind;

// A headless display whose held keys are let go while the game waits for that
// without showing frames (the pause menu and the chooser wait for Esc to come up).
class Player : public testing_support::StallGuardBackend {
public:
    using StallGuardBackend::StallGuardBackend;
    std::vector<int> held;
    void Press(int frame, int key, int frames = 3) {
        Script(frame, {InputKind::KeyDown, key});
        Script(frame + frames, {InputKind::KeyUp, key});
        held.push_back(key);
    }
    void Sleep(int ms) override {
        StallGuardBackend::Sleep(ms);
        ++idle_;
    }
    void Show(int sync) override {
        idle_ = 0;
        StallGuardBackend::Show(sync);
    }
    void PumpEvents(std::vector<pf::InputEvent>& out) override {
        StallGuardBackend::PumpEvents(out);
        if (idle_ > 40 && !held.empty()) {
            for (int k : held) out.push_back({InputKind::KeyUp, k});
            held.clear();
        }
    }

private:
    int idle_ = 0;
};

struct Rect {
    float x0, y0, x1, y1;
};

// One screen as it was shown: its texts from the first of its own layer on, and
// the pictures a text may be written on.
struct Screen {
    std::string name;
    float width = 0, height = 0;
    std::vector<pf::TextPlaced> texts;
    std::vector<Rect> holders;  // buttons, binding squares, panels
    std::vector<Rect> pictures;  // the title's pack panel and the quit window's logos
    Rect credits{0, 0, 0, 0};   // the title's credits panel, when shown
};

Rect Bounds(const pf::DrawCall& c) {
    const auto b = testing_support::QuadBounds(c);
    return {b.x0, b.y0, b.x1, b.y1};
}

// What a text may be written on: a binding square's name belongs on the key cap
// drawn in it (12 by 11 of the icon's 16 by 16 pixels), not on its clear margin.
Rect HolderRect(const pf::DrawCall& c) {
    const Rect r = Bounds(c);
    if (c.image != hv::CommonIcons || c.frame != 3) return r;
    const float px = (r.x1 - r.x0) / 16, py = (r.y1 - r.y0) / 16;
    return {r.x0 + 2 * px, r.y0 + 2.5f * py, r.x1 - 2 * px, r.y1 - 2.5f * py};
}

// The pictures that hold texts: the editor's buttons and tabs, the chooser's and
// tutorial's rows, the title's pack panel, and the binding squares of keys and
// joystick buttons (whose names are centred in them).
bool Holder(const pf::DrawCall& c) {
    if (c.kind != pf::DrawKind::Image || c.quads.empty()) return false;
    if (c.image == hv::button || c.image == hv::recters || c.image == hv::recterbig) return true;
    return c.image == hv::CommonIcons && (c.frame == 3 || c.frame == 10) && c.scaleX == 3;
}

// Pictures that texts beside them must leave alone: the pack panel's, the
// logos'. Texts written on them are held to them as on a button.
bool Picture(const pf::DrawCall& c) {
    if (c.kind != pf::DrawKind::Image || c.quads.empty()) return false;
    return c.image == hv::recterbig || c.image == hv::logo || c.image == hv::QuabbitLogo;
}

// The part of a picture that shows: its clear margins are not in the way.
Rect InkRect(const pf::DrawCall& c) {
    const Rect r = Bounds(c);
    const int w = pf::ImageWidth(c.image), h = pf::ImageHeight(c.image);
    constexpr uint32_t kSeen = 16u << 24;  // alpha below this is a soft edge
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (pf::ReadPixel(c.image, c.frame, x, y) >= kSeen) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {r.x0, r.y0, r.x0, r.y0};
    const float sx = (r.x1 - r.x0) / static_cast<float>(w), sy = (r.y1 - r.y0) / static_cast<float>(h);
    return {r.x0 + sx * x0, r.y0 + sy * y0, r.x0 + sx * (x1 + 1), r.y0 + sy * (y1 + 1)};
}

// Less than this much overlap, across and down, is the soft edge of a glyph.
constexpr float kEdge = 1.0f;

bool Meet(float a0, float a1, float b0, float b1, float edge = kEdge) { return std::min(a1, b1) - std::max(a0, b0) > edge; }
bool Meet(const pf::TextPlaced::Box& a, const pf::TextPlaced::Box& b, float down = kEdge) {
    return Meet(a.x0, a.x1, b.x0, b.x1) && Meet(a.y0, a.y1, b.y0, b.y1, down);
}
bool Inside(const pf::TextPlaced& t, const Rect& r) {
    return t.x0 >= r.x0 - kEdge && t.x1 <= r.x1 + kEdge && t.y0 >= r.y0 - kEdge && t.y1 <= r.y1 + kEdge;
}

// A copy of the same text a few pixels away is its shadow, outline or bold.
bool Copies(const pf::TextPlaced& a, const pf::TextPlaced& b) {
    return a.text == b.text && std::abs(a.x0 - b.x0) <= 4.5f && std::abs(a.y0 - b.y0) <= 4.5f;
}

// Glyphs of the two texts meet, by more than `down` pixels top to bottom.
bool Overlap(const pf::TextPlaced& a, const pf::TextPlaced& b, float down = kEdge) {
    if (!Meet({a.x0, a.y0, a.x1, a.y1}, {b.x0, b.y0, b.x1, b.y1}, down)) return false;
    for (const auto& g : a.glyphs)
        for (const auto& h : b.glyphs)
            if (Meet(g, h, down)) return true;
    return false;
}

// How far down the glyphs of the two texts that meet across run into each other.
float Depth(const pf::TextPlaced& a, const pf::TextPlaced& b) {
    float most = 0;
    for (const auto& g : a.glyphs)
        for (const auto& h : b.glyphs)
            if (Meet(g.x0, g.x1, h.x0, h.x1)) most = std::max(most, std::min(g.y1, h.y1) - std::max(g.y0, h.y0));
    return most;
}

std::string Describe(const pf::TextPlaced& t) {
    std::ostringstream s;
    s << '"' << t.text << "\" at (" << t.x0 << ", " << t.y0 << ")-(" << t.x1 << ", " << t.y1 << ")";
    return s.str();
}

// Walks the real program through every screen, one step at a time: each step
// waits for its screen, lets it settle, keeps it, and then acts.
class Walk {
public:
    struct Step {
        std::string keep;  // the screen's name, or empty to keep nothing
        std::function<bool()> ready;
        int settle;
        std::string layer;  // the screen's own texts begin with the last that starts so ("" all)
        std::function<void(Player&, int)> act;
        int back = 0;  // ... or that many texts before it
    };

    Walk(int width, int height) : width_(width), height_(height) {}
    std::vector<Step> steps;
    std::map<std::string, Screen> kept;
    std::string stuck;
    std::string root;  // the walk's own data tree, while it runs

    void Run() {
        testing_support::TempTree tree;
        root = tree.Root();
        fs::copy(HOPVANE_TREE_DIR, tree.Root(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove(tree.Path("Files/117/scores.dat"));
        // Long key names on the squares set close together, and the rest as shipped.
        std::string ini = "[Graphics]\r\nFullscreen = False\r\nWidth=" + std::to_string(width_) +
                          "\r\nHeight=" + std::to_string(height_) + "\r\n[Controls]\r\n";
        for (const auto& k : {std::pair{12, 34}, {11, 20}, {50, 145}, {32, 91}})
            ini += "Key=" + std::to_string(k.first) + "," + std::to_string(k.second) + "\r\n";
        tree.Write("Files/Setup.ini", ini);

        hv::SetDataRoot(tree.Root());
        hv::hooks = {};
        hv::packAccess = {};
        hv::Highscores.Clear();
        hv::InstallMusicHooks();
        hv::InstallGameHooks();
        hv::InstallPackAccess();
        hv::InstallEditorHooks();
        pf::HeadlessOptions o;
        o.flipMillis = 1;
        auto player = std::make_unique<Player>(o);
        Player& p = *player;
        pf::SetBackend(std::move(player));
        pf::ResetPlatform();
        size_t at = 0;
        int readyAt = -1;
        p.onFrame = [&](int f) {
            // The quit window is the last screen: kept as it shows, then any key.
            if (at >= steps.size() && p.width == 640 && p.height == 480 && p.depth == 0) {
                Keep("quit screen", p, "", 0, 640, 480);
                p.Script(f, {InputKind::KeyDown, pf::KEY_SPACE});
                return true;
            }
            if (at >= steps.size()) return f < 40000;
            Step& s = steps[at];
            if (readyAt < 0 && s.ready()) readyAt = f;
            if (readyAt >= 0 && f >= readyAt + s.settle) {
                if (!s.keep.empty())
                    Keep(s.keep, p, s.layer, s.back, static_cast<float>(hv::JScrw), static_cast<float>(hv::JScrh));
                s.act(p, f + 1);
                ++at;
                readyAt = -1;
            }
            if (f > 40000) stuck = at < steps.size() ? "waiting for step " + std::to_string(at) : "after the steps";
            return f <= 40000;
        };
        try {
            hv::RunMain();
        } catch (const pf::HeadlessStop& e) {
            stuck = "stopped at frame " + std::to_string(e.frame) + " waiting for step " + std::to_string(at);
        }
        hv::hooks = {};
        hv::packAccess = {};
        hv::Highscores.Clear();
    }

private:
    void Keep(const std::string& name, Player& p, const std::string& layer, int back, float w, float h) {
        Screen s;
        s.name = name;
        s.width = w;
        s.height = h;
        const auto& texts = p.LastTexts();
        size_t from = 0;
        // The last such text: a layer lies over the screen drawn before it.
        if (!layer.empty())
            for (size_t i = texts.size(); i-- > 0;)
                if (texts[i].text.rfind(layer, 0) == 0) {
                    from = i >= static_cast<size_t>(back) ? i - static_cast<size_t>(back) : 0;
                    break;
                }
        // Texts wholly under a box drawn later, nearly opaque, do not show.
        std::vector<bool> hidden(texts.size(), false);
        size_t before = 0;  // the texts drawn so far (those with something to show)
        for (const pf::DrawCall& c : p.LastFrame()) {
            if (c.kind == pf::DrawKind::Text && !pf::TextInk(c.font, c.text).Empty()) ++before;
            if (c.kind != pf::DrawKind::Rect || c.alpha < 0.8f || c.blend != pf::ALPHABLEND || c.rotation != 0)
                continue;
            const Rect box{c.x, c.y, c.x + c.w, c.y + c.h};
            for (size_t i = 0; i < before && i < texts.size(); ++i)
                if (Inside(texts[i], box)) hidden[i] = true;
        }
        for (size_t i = from; i < texts.size(); ++i)
            if (!hidden[i]) s.texts.push_back(texts[i]);
        for (const pf::DrawCall& c : p.LastFrame()) {
            if (Holder(c)) s.holders.push_back(HolderRect(c));
            if (Picture(c)) s.pictures.push_back(InkRect(c));
            if (c.kind == pf::DrawKind::Rect && c.r == 0 && c.g == 0 && c.b == 0 && c.alpha > 0.55f && c.alpha < 0.65f &&
                c.x < 20 && c.rotation == 0)
                s.credits = {c.x, c.y, c.x + c.w, c.y + c.h};
        }
        kept[name] = std::move(s);
    }
    int width_, height_;
};

bool Shows(const std::string& text, bool whole = true) {
    for (const auto& t : dynamic_cast<pf::Headless&>(pf::CurrentBackend()).LastTexts())
        if (whole ? t.text == text : t.text.rfind(text, 0) == 0) return true;
    return false;
}

void Click(Player& p, int frame, float x, float y, int frames = 3) {
    pf::InputEvent move{InputKind::MouseMove};
    move.x = x;
    move.y = y;
    p.Script(frame, move);
    pf::InputEvent down{InputKind::MouseDown, 1};
    down.x = x;
    down.y = y;
    p.Script(frame + 1, down);
    pf::InputEvent up{InputKind::MouseUp, 1};
    up.x = x;
    up.y = y;
    p.Script(frame + 1 + frames, up);
}

void Point(Player& p, int frame, float x, float y) {
    pf::InputEvent move{InputKind::MouseMove};
    move.x = x;
    move.y = y;
    p.Script(frame, move);
}

// The walk: the title with its panels, the overlay, the debug panel, a game of
// the first pack (intro, play, the ends of three levels, the unlock banner of
// the fourth, the pause menu, the name entry), the editor with each tab, its
// tooltip, the chooser, the save confirmation and a failed save's notice, and the
// quit window.
void Plan(Walk& w) {
    using hv::JScrh;
    using hv::JScrw;
    auto key = [](int k, int frames = 3) { return [k, frames](Player& p, int f) { p.Press(f, k, frames); }; };
    auto nothing = [](Player&, int) {};
    auto inPlay = [] { return hv::InGame == 1 && hv::stripes >= 120; };
    auto finishLevel = [](Player& p, int f) {
        p.Press(f, pf::KEY_LCONTROL, 4);
        p.Press(f, pf::KEY_LSHIFT, 4);
        p.Press(f + 1, pf::KEY_END, 2);
    };
    w.steps = {
        {"title", [] { return Shows("Press Start (Z) To Begin"); }, 90, "", key(pf::KEY_TAB)},
        {"options overlay", [] { return hv::optin == 20; }, 3, "Graphics", key(pf::KEY_TAB)},
        {"", [] { return hv::optin == -300; }, 3, "", key(pf::KEY_F12)},
        // Over the title, whose hint lines stand where the panel's first lines go.
        {"debug panel", [] { return hv::DebugMode == 1; }, 3, "", key(pf::KEY_F12)},
        {"", [] { return hv::DebugMode == 0; }, 3, "", key(pf::KEY_Z)},
        {"level intro", [] { return hv::InGame == 1 && hv::stripes == 0; }, 0, "", nothing},
        {"status bar", inPlay, 30, "", finishLevel},
        {"level end", [] { return hv::InGame == 1 && hv::stripes >= 120; }, 30, "", nothing},
        {"", [] { return hv::InGame == 1 && hv::stripes < 0; }, 0, "", nothing},
        {"", inPlay, 5, "", finishLevel},
        {"", [] { return hv::InGame == 1 && hv::stripes < 0; }, 0, "", nothing},
        {"", inPlay, 5, "", finishLevel},
        {"unlock banner", [] { return hv::InGame == 1 && hv::stripes == 0; }, 0, "", nothing},
        {"", inPlay, 5, "", key(pf::KEY_ESCAPE, 2)},
        {"pause menu", [] { return hv::InGame == 2; }, 20, "Continue", key(pf::KEY_DOWN, 2)},
        {"", [] { return true; }, 10, "", key(pf::KEY_SPACE, 2)},
        {"name entry", [] { return Shows("Enter Your Name"); }, 10, "", key(pf::KEY_RETURN, 2)},
        {"", [] { return Shows("Press Start (Z) To Begin"); }, 10, "", key(pf::KEY_E, 2)},
        {"editor", [] { return hv::EditMode == 1; }, 20, "", [](Player& p, int f) { Point(p, f, 40, JScrh - 50); }},
        {"editor tooltip", [] { return true; }, 5, "", [](Player& p, int f) { Click(p, f, 72 + 32, JScrh - 8); }},
        {"editor tab Extra", [] { return true; }, 10, "", [](Player& p, int f) { Click(p, f, 142 + 32, JScrh - 8); }},
        {"editor tab Collect", [] { return true; }, 10, "", [](Player& p, int f) { Click(p, f, 212 + 32, JScrh - 8); }},
        {"editor tab Death", [] { return true; }, 10, "", [](Player& p, int f) { Click(p, f, 282 + 32, JScrh - 8); }},
        {"editor settings", [] { return true; }, 10, "",
         [](Player& p, int f) { Click(p, f, JScrw - 78 + 32, JScrh - 68 + 16); }},
        {"chooser", [] { return Shows("File"); }, 20, "",
         [](Player& p, int f) { Click(p, f, JScrw / 2, JScrh - 48); }},
        // A save the pack cannot take: the editor says so.
        {"save confirmation", [] { return Shows("Really Save?"); }, 10, "",
         [&w](Player& p, int f) {
             fs::create_directories(w.root + "/Hopvane10_Levels/tmp.tmp/blocker");  // no rewrite goes through
             Click(p, f, JScrw / 4, JScrh * 3 / 4);
         }},
        {"editor notice", [] { return hv::EditMode == 1 && Shows("Level not saved", false); }, 10, "",
         key(pf::KEY_ESCAPE, 2)},
        {"", [] { return hv::EditMode == 0 && Shows("Press Start (Z) To Begin"); }, 30, "", key(pf::KEY_ESCAPE, 2)},
    };
}

// What each screen must respect beyond the window and the pictures its texts are
// written on, and what its layout allows.
struct Rule {
    const char* screen;
    bool creditsPanel = false;  // the credit lines stay inside the credits panel
    const char* decoration = "";  // a text strewn over the screen on purpose (the pause menu's titles)
    const char* overPicture = "";  // a label larger than its picture by design (the chooser's button)
    float bottomSlack = 0;  // descenders may reach this far below the window (the editor's tabs)
    bool scrolling = false;  // lists that scroll past the window's edges and under the headings
    float lineTouch = kEdge;  // how far one line's descenders may reach into the next line's tallest letters
};
// The chooser's headings and button stand over its two scrolling lists.
bool OverList(const pf::TextPlaced& t, const Rule& rule) {
    return t.text == "File" || t.text == "Level" || t.text == rule.overPicture;
}
// The tab labels are centred 8 pixels above the bottom edge with a shadow a pixel
// lower, so the tails of letters like "g" reach just past it; the chooser's
// button label is set in the 96-pixel title face over a 64-pixel picture.
constexpr float kTabTails = 2;
// The save confirmation sets its pack and level lines 60 pixels apart in the
// 72-pixel title face: in any face with lower case, a "y" of the pack's name may
// reach the top of an "L" below by the few pixels its ascender and descender
// together pass 60 (8 in the shipped face).
constexpr float kTitleLinesTouch = 9;
const Rule kScreens[] = {
    {.screen = "title", .creditsPanel = true},
    {.screen = "options overlay"},
    {.screen = "debug panel"},
    {.screen = "level intro"},
    {.screen = "status bar"},
    {.screen = "level end"},
    {.screen = "unlock banner"},
    {.screen = "pause menu", .decoration = "#117 : Hopvane 2010 edition"},
    {.screen = "name entry"},
    {.screen = "editor", .bottomSlack = kTabTails},
    {.screen = "editor tooltip", .bottomSlack = kTabTails},
    {.screen = "editor tab Extra", .bottomSlack = kTabTails},
    {.screen = "editor tab Collect", .bottomSlack = kTabTails},
    {.screen = "editor tab Death", .bottomSlack = kTabTails},
    {.screen = "editor settings", .bottomSlack = kTabTails},
    {.screen = "chooser", .overPicture = "Save", .bottomSlack = kTabTails, .scrolling = true},
    {.screen = "save confirmation", .lineTouch = kTitleLinesTouch},
    {.screen = "editor notice", .bottomSlack = kTabTails},
    {.screen = "quit screen"},
};

bool Outside(const pf::TextPlaced& t, const Rect& r) {
    return t.x1 <= r.x0 || t.x0 >= r.x1 || t.y1 <= r.y0 || t.y0 >= r.y1;
}
// The lists scroll up and down only: a text cut by the window's top or bottom is
// on its way in or out, one cut by a side is too wide.
bool InsideDown(const pf::TextPlaced& t, const Rect& r) { return t.y0 >= r.y0 - kEdge && t.y1 <= r.y1 + kEdge; }

void Check(const Screen& s, const Rule& rule, const std::string& size) {
    SCOPED_TRACE(s.name + " at " + size);
    const Rect window{0, 0, s.width, s.height};
    // Texts that show: not faded out, not off the window, not scrolled partly off
    // its top or bottom (the chooser's long lists), not decoration.
    std::vector<const pf::TextPlaced*> seen;
    for (const auto& t : s.texts)
        if (t.alpha > 0.05f && !Outside(t, window) && t.text != rule.decoration &&
            (!rule.scrolling || InsideDown(t, window) || OverList(t, rule)))
            seen.push_back(&t);
    EXPECT_FALSE(seen.empty());
    const Rect slack{0, 0, s.width, s.height + rule.bottomSlack};
    for (const pf::TextPlaced* t : seen) {
        EXPECT_TRUE(Inside(*t, slack)) << Describe(*t) << " leaves the window " << s.width << "x" << s.height;
        // The lists' rows scroll under their headings, which are not written on them.
        if (t->text == rule.overPicture || (rule.scrolling && OverList(*t, rule))) continue;
        for (const Rect& h : s.holders) {
            const float cx = (t->x0 + t->x1) / 2, cy = (t->y0 + t->y1) / 2;
            if (cx > h.x0 && cx < h.x1 && cy > h.y0 && cy < h.y1) {
                EXPECT_TRUE(Inside(*t, h)) << Describe(*t) << " runs off the picture it is on, (" << h.x0 << ", "
                                           << h.y0 << ")-(" << h.x1 << ", " << h.y1 << ")";
            }
        }
    }
    for (const pf::TextPlaced* t : seen)
        for (const Rect& p : s.pictures) {
            const float cx = (t->x0 + t->x1) / 2, cy = (t->y0 + t->y1) / 2;
            if (cx > p.x0 && cx < p.x1 && cy > p.y0 && cy < p.y1) continue;
            for (const auto& g : t->glyphs) {
                if (!Meet(g, {p.x0, p.y0, p.x1, p.y1})) continue;
                ADD_FAILURE() << Describe(*t) << " runs onto the picture at (" << p.x0 << ", " << p.y0 << ")-(" << p.x1
                              << ", " << p.y1 << ")";
                break;
            }
        }
    if (rule.creditsPanel) {
        EXPECT_GT(s.credits.x1, s.credits.x0) << "no credits panel";
        for (int n = 1; n < hv::credits; ++n)
            for (const pf::TextPlaced* t : seen) {
                // The pack panel may name a designer of the credits too.
                const bool line = t->text == hv::Credit[n] && (t->x0 + t->x1) / 2 < s.credits.x1;
                if (line) {
                    EXPECT_TRUE(Inside(*t, s.credits)) << Describe(*t) << " runs off the credits panel";
                }
            }
    }
    // A shadow, outline or bold copy lies under its text, which is drawn last: only
    // the texts themselves are compared.
    std::vector<const pf::TextPlaced*> faces;
    for (size_t i = 0; i < seen.size(); ++i) {
        bool under = false;
        for (size_t j = i + 1; j < seen.size() && !under; ++j) under = Copies(*seen[i], *seen[j]);
        if (!under) faces.push_back(seen[i]);
    }
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j) {
            if (rule.scrolling && OverList(*faces[i], rule) != OverList(*faces[j], rule)) continue;
            EXPECT_FALSE(Overlap(*faces[i], *faces[j], rule.lineTouch))
                << Describe(*faces[i]) << " runs into " << Describe(*faces[j]) << " by "
                << Depth(*faces[i], *faces[j]);
        }
}

void CheckAll(int width, int height) {
    Walk w(width, height);
    Plan(w);
    w.Run();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    EXPECT_TRUE(w.stuck.empty()) << size << ": " << w.stuck;
    for (const Rule& rule : kScreens) {
        auto it = w.kept.find(rule.screen);
        if (it == w.kept.end()) {
            ADD_FAILURE() << rule.screen << " at " << size << " was never shown";
            continue;
        }
        Check(it->second, rule, size);
    }
}

struct Size {
    int width, height;
};
// The native 4:3 and 16:9 layouts.
const Size kSizes[] = {{1024, 768}, {1600, 900}};
// The sizes below 1024 wide the settings offer, where the fonts grow on the same
// virtual screen and the game sets them in the narrowed faces.
const Size kGrownSizes[] = {{640, 480}, {800, 600}};

class ScreenLayout : public testing::TestWithParam<Size> {};

TEST_P(ScreenLayout, EveryTextReadsWhole) { CheckAll(GetParam().width, GetParam().height); }

std::string SizeName(const testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}
INSTANTIATE_TEST_SUITE_P(Native, ScreenLayout, testing::ValuesIn(kSizes), SizeName);
INSTANTIATE_TEST_SUITE_P(Grown, ScreenLayout, testing::ValuesIn(kGrownSizes), SizeName);

}  // namespace
