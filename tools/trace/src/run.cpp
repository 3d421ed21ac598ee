// The trace run: the real start-up and play loop on a headless backend that
// feeds the scripted controls in as key presses and notes the effects started.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <system_error>

#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/log.h"
#include "framework/maps.h"
#include "framework/sound.h"
#include "framework/startup.h"
#include "framework/title.h"
#include "game/play.h"
#include "game/records.h"
#include "game/state.h"
#include "levels/hooks.h"
#include "levels/loader.h"
#include "levels/pack_access.h"
#include "levels/packs.h"
#include "music/music.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "trace/trace.h"

namespace hv::trace {

namespace fs = std::filesystem;

namespace {

// The pack's file name in the temporary levels folder.
const char* const kPackFile = "Trace Pack.lev";

// A pacing wait of one frame sleeps about 15 times; a wait for a key to come up
// (the pause menu's) sleeps on without showing. Past this many sleeps such a wait
// takes one frame's input, as a player's hand would have moved on meanwhile.
constexpr int kIdleSleepsPerFrame = 40;

// Thrown from the frame observer to end the run early.
struct Stop {};
// Thrown at the first frame after the game ended (the name entry's), so the
// run leaves no score record behind.
struct GameEnded {};

// Control bits with the binding slot whose default key presses them (0 for Esc).
struct ControlKey {
    unsigned bit;
    int slot;
};
constexpr ControlKey kControlKeys[] = {
    {Up, 0},   {Down, 8},      {Left, 3},       {Right, 5},    {Hold, 10},
    {JumpLeft, 11}, {JumpRight, 12}, {Use, 13}, {Restart, 50}, {Esc, -1},
};
constexpr int kEscKey = 27;

// The headless backend of a trace: input frame k's controls are down from the
// first input read after frame k - 1 was shown. It also keeps the effects
// started since the last frame record.
class TraceBackend : public pf::Headless {
public:
    explicit TraceBackend(const std::vector<InputRun>& runs) : runs_(runs) {}

    // From the game's first level load on, input frame 1 is being played.
    void Arm() {
        for (const ControlKey& c : kControlKeys) codes_.push_back(c.slot < 0 ? kEscKey : KeyV[c.slot]);
        armed_ = true;
        inputFrame_ = 1;
    }
    std::vector<Sound> TakeSounds() { return std::exchange(sounds_, {}); }

    void PumpEvents(std::vector<pf::InputEvent>& out) override {
        pf::Headless::PumpEvents(out);
        if (!armed_) return;
        const unsigned want = ControlsAt(inputFrame_);
        if (want == sent_) return;
        for (size_t i = 0; i < std::size(kControlKeys); ++i) {
            const unsigned bit = kControlKeys[i].bit;
            if ((want & bit) == (sent_ & bit) || codes_[i] == 0) continue;
            pf::InputEvent ev{(want & bit) ? pf::InputKind::KeyDown : pf::InputKind::KeyUp};
            ev.code = codes_[i];
            out.push_back(ev);
        }
        sent_ = want;
    }
    // Nothing reads a trace's pictures back: draws are not kept.
    void Draw(const pf::DrawCall&) override {}
    void Clear(int, int, int) override {}

    void Show(int sync) override {
        idleSleeps_ = 0;
        pf::Headless::Show(sync);
        if (!armed_) return;
        ++inputFrame_;
        // The pause menu waits for a player; a frame after the controls have run
        // out (the one that acts on the last of them) none will come.
        if (InGame == 2 && inputFrame_ > InputFrames() + 1) throw Stop{};
    }
    void Sleep(int millis) override {
        pf::Headless::Sleep(millis);
        if (armed_ && ++idleSleeps_ > kIdleSleepsPerFrame) {
            idleSleeps_ = 0;
            ++inputFrame_;
        }
    }
    void NoteSound(const Sound& s) {
        if (armed_) sounds_.push_back(s);
    }

private:
    int InputFrames() const {
        int n = 0;
        for (const InputRun& r : runs_) n += r.count;
        return n;
    }
    unsigned ControlsAt(int frame) const {
        int from = 1;
        for (const InputRun& r : runs_) {
            if (frame < from + r.count) return r.controls;
            from += r.count;
        }
        return 0;
    }

    std::vector<InputRun> runs_;
    std::vector<int> codes_;
    bool armed_ = false;
    int inputFrame_ = 0;
    unsigned sent_ = 0;
    int idleSleeps_ = 0;
    std::vector<Sound> sounds_;
};

std::string ReadWhole(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw Error("cannot read pack file " + path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("cannot read pack file " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh folder that removes itself.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "hopvane-trace-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw Error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Settings, log, scores and crash marker start fresh in the copy: play then depends
// on nothing but the options (the default bindings above all).
bool IsPlayerState(const fs::path& rel) {
    const std::string name = rel.filename().string();
    const bool topLevel = std::distance(rel.begin(), rel.end()) <= 2;  // Files/NAME
    return topLevel || name == "scores.dat" || name == "crash.dat";
}

// Two files play never reads, left out for the start-up's sake. The common icon
// sheet is only drawn (the pointer, icons): without it the speed test, which draws
// it some three million times, is cheap and comes out the same on the fake clock.
// The title music only starts after the game; decoding it was a third of the
// start-up.
bool IsLeftOut(const fs::path& rel) {
    return rel == fs::path("Files/Common/icons.png") || rel == fs::path("Files/117/Hopvane.ogg");
}

// The tree's pictures, sounds, fonts and music rules, copied into the temporary tree.
void CopyAssets(const fs::path& tree, const fs::path& to) {
    const fs::path files = tree / "Files";
    fs::create_directories(to / "Files");
    for (auto it = fs::recursive_directory_iterator(files); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path rel = fs::relative(it->path(), tree);
        if (it->is_directory()) {
            if (rel.filename() == "screenshots") it.disable_recursion_pending();
            else fs::create_directories(to / rel);
            continue;
        }
        if (!it->is_regular_file() || IsPlayerState(rel) || IsLeftOut(rel)) continue;
        fs::copy_file(it->path(), to / rel, fs::copy_options::overwrite_existing);
    }
    fs::create_directories(to / "Hopvane10_Levels");
}

// Puts the start-up's hooks in place as the program does.
void InstallHooks() {
    hooks = Hooks{};
    levelHooks = LevelHooks{};
    InstallMusicHooks();
    InstallGameHooks();
    InstallPackAccess();
    hooks.getLevs = [] { GetLevs(); };
}

void ClearHooks() {
    hooks = Hooks{};
    levelHooks = LevelHooks{};
}

int StartLevel(const Options& o) {
    if (o.level > 0) return o.level;
    return o.point == 1 ? 1 : 4 * (o.point - 1);
}

}  // namespace

Result Run(const Options& o) {
    if (o.tree.empty() || !fs::is_directory(fs::path(o.tree) / "Files"))
        throw Error("no data tree at " + (o.tree.empty() ? std::string("(none)") : o.tree));
    if (o.point < 1) throw Error("no starting point " + std::to_string(o.point));
    if (o.style != 0 && o.style != 1) throw Error("jump style must be 0 or 1");
    for (const auto& [x, y] : o.watch)
        if (x < 0 || y < 0 || x >= MapPlayEdge || y >= MapPlayEdge)
            throw Error("watched cell " + std::to_string(x) + "," + std::to_string(y) + " is off the map");
    for (const InputRun& r : o.input)
        if (r.count < 0) throw Error("a run of input has a negative count");
    const std::string packText = o.packFile.empty() ? o.packText : ReadWhole(o.packFile);

    TempDir temp;
    CopyAssets(o.tree, temp.Path());
    {
        std::ofstream out(temp.Path() / "Hopvane10_Levels" / kPackFile, std::ios::binary);
        out << packText;
        if (!out) throw Error("cannot write the temporary pack");
    }

    Result result;
    auto owned = std::make_unique<TraceBackend>(o.input);
    TraceBackend& backend = *owned;
    pf::SetBackend(std::move(owned));
    pf::ResetPlatform();
    SetDataRoot(temp.Path().string() + "/");
    InstallHooks();

    const int first = StartLevel(o);
    bool started = false, reloaded = false;
    int pass = 0;
    bool stopped = false;

    // In place of the title screen: the pack, the starting point and the game.
    auto startGame = [&] {
        for (const auto& p : packs)
            if (p->filename == kPackFile) playlevel = p;
        if (!playlevel) throw Error("not a level pack");
        if (first > playlevel->Levels)
            throw Error("the pack has no level " + std::to_string(first) + " (it has " +
                        std::to_string(playlevel->Levels) + ")");
        result.pack = playlevel->Name;
        GameFile = kPackFile;
        starterfor10 = o.level > 0 ? 1 : o.point;
        hv::Options[21] = o.style;
        hv::Options[7] = 0;  // every frame drawn: a frame is one pass and one show
        if (o.seed) pf::SeedRnd(*o.seed);
        PlayGame();
    };

    // The first level load of the game arms the input, once it has put the camera
    // on the start: all that is left of the load then is its song. A start at a
    // given level loads that level over the point's one, inside the same load; the
    // outer load's song, from the same clock, is the same song again.
    auto camera = levelHooks.setCamera;
    levelHooks.setCamera = [&, camera](float sx, float sy, float ax, float ay) {
        if (camera) camera(sx, sy, ax, ay);
        if (InGame != 1 || started) return;
        if (o.level > 0 && !reloaded) {
            reloaded = true;
            play.CurLevel = o.level;
            if (GetMap(GameFile, o.level) == -1)
                throw Error("level " + std::to_string(o.level) + " of the pack cannot be played");
            return;
        }
        started = true;
        result.startX = pla ? pla->x : 0;
        result.startY = pla ? pla->y : 0;
        result.mapW = MapW;
        result.mapH = MapH;
        result.level = play.CurLevel;
        backend.Arm();
    };

    // The state after a pass, as frame record `pass`.
    auto record = [&] {
        Frame f;
        f.frame = pass;
        const yer& p = *pla;
        f.x = p.x;
        f.y = p.y;
        f.ox = p.ox;
        f.oy = p.oy;
        f.anim = p.anim;
        f.show = p.show;
        f.d = p.d;
        f.dead = p.dead;
        f.lives = p.lives;
        f.score = score;
        for (int i = 0; i < 5; ++i) f.hold[i] = p.hold[i + 1];
        f.jet = JetTime;
        f.movers = baddies.Count();
        f.particles = particles.Count();
        f.flames = flames.Count();
        f.sfx = backend.TakeSounds();
        for (const auto& [x, y] : o.watch) f.cells.push_back({x, y, Map[MapIndex(x, y)], MapT[MapIndex(x, y)]});
        for (const auto& m : baddies) f.moverList.push_back({m->t, m->x, m->y, m->ox, m->oy});
        result.frames.push_back(std::move(f));
    };

    // Every pass of the play loop passes here once, after its phases and before
    // its show; the pause menu's frames run with InGame 2.
    auto music = hooks.musicPlay;
    hooks.musicPlay = [&, music] {
        if (music) music();
        if (started && InGame == 0) throw GameEnded{};
        if (!started || InGame != 1 || !pla) return;
        ++pass;
        record();
        if (o.stopAtExit && pla->dead == DeadExit) {
            result.outcome = Outcome::Exit;
            stopped = true;
            throw Stop{};
        }
        if (o.frames > 0 && pass >= o.frames && play.EndCode == 0) {
            result.outcome = Outcome::Frames;
            stopped = true;
            throw Stop{};
        }
    };

    effectStarted = [&backend](int id, float rate, float volume, float pan) {
        backend.NoteSound({id, volume, pan, rate});
    };

    auto cleanUp = [&] {
        effectStarted = nullptr;
        CloseLog();
        ClearHooks();
        playlevel.reset();
        packs.Clear();
        pla.reset();
        players.Clear();
        baddies.Clear();
        particles.Clear();
        flames.Clear();
        InGame = 0;
        pf::UseHeadless();  // drops the trace backend and the platform's state
    };
    try {
        if (o.frames < 0) throw Error("frames must not be negative");
        StartUp();
        startGame();
    } catch (const FinishExit&) {
        // Alt+F4 or a close request in the input ended the program.
    } catch (const Stop&) {
        // A stop in the pause menu ends the frame that opened it, whose record
        // would have come once the menu closed.
        if (!stopped && pla) {
            ++pass;
            record();
        }
        stopped = true;  // Exit when the observer said so, else Frames
    } catch (const GameEnded&) {
        // The outcome follows from the end code below.
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
    if (!started) throw Error("level " + std::to_string(first) + " of the pack cannot be played");
    if (!stopped) {
        switch (play.EndCode) {
            case 1: result.outcome = Outcome::Complete; break;
            case 99: result.outcome = Outcome::Quit; break;
            default: result.outcome = Outcome::GameOver; break;
        }
    }
    result.endFrame = pass;
    return result;
}

}  // namespace hv::trace
