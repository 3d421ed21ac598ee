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
#include "platform/random.h"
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
// started since the last frame record. Its clock can be set back, so each play
// of a session sees the times a fresh start-up would.
class TraceBackend : public pf::Headless {
public:
    // A new play's input, with nothing held and nothing armed.
    void Reset(const std::vector<InputRun>& runs) {
        runs_ = runs;
        codes_.clear();
        armed_ = false;
        inputFrame_ = 0;
        sent_ = 0;
        idleSleeps_ = 0;
        sounds_.clear();
        ClearLog();
    }
    // From now on the clock reads `at` and goes on from there.
    void SetClock(int32_t at) { offset_ = static_cast<uint32_t>(Clock()) - static_cast<uint32_t>(at); }
    int32_t Millis() override { return static_cast<int32_t>(static_cast<uint32_t>(Clock()) - offset_); }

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
    uint32_t offset_ = 0;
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

// The options a play is checked for before anything runs.
void CheckPlay(const Options& o) {
    if (o.point < 1) throw Error("no starting point " + std::to_string(o.point));
    if (o.style != 0 && o.style != 1) throw Error("jump style must be 0 or 1");
    for (const auto& [x, y] : o.watch)
        if (x < 0 || y < 0 || x >= MapPlayEdge || y >= MapPlayEdge)
            throw Error("watched cell " + std::to_string(x) + "," + std::to_string(y) + " is off the map");
    for (const InputRun& r : o.input)
        if (r.count < 0) throw Error("a run of input has a negative count");
    if (o.frames < 0) throw Error("frames must not be negative");
}

// What start-up leaves behind and a game changes: every play starts from it.
struct StartState {
    int32_t clock = 0;
    int32_t rnd = 0;
    int lastFrame = 0, frametook = 0, frameavg = 0, framesPerSec = 0, skipDraw = 0;
    // A level without a key keeps the last level's value: a game leaves them set.
    std::string levelName, levelDesc, levelAuthor;
    int levelZoom = 0, levelClock = 0, levelHard = 0, levelWrap = 0;
    std::shared_ptr<ck> chosen;
    std::vector<int> topLev;  // per pack, in list order: a game raises them
    Hooks hooks;
    LevelHooks levelHooks;

    void Take(TraceBackend& backend) {
        clock = backend.Millis();
        rnd = pf::RndSeed();
        lastFrame = LastFrame;
        frametook = Frametook;
        frameavg = ::hv::frameavg;
        framesPerSec = FramesPerSec;
        skipDraw = SkipDraw;
        levelName = LevelName;
        levelDesc = LevelDesc;
        levelAuthor = LevelAuthor;
        levelZoom = LevelZoom;
        levelClock = LevelClock;
        levelHard = LevelHard;
        levelWrap = LevelWrap;
        chosen = playlevel;
        topLev.clear();
        for (const auto& p : packs) topLev.push_back(p->TopLev);
        hooks = ::hv::hooks;
        levelHooks = ::hv::levelHooks;
    }

    void Put(TraceBackend& backend) const {
        backend.SetClock(clock);
        pf::SeedRnd(rnd);
        LastFrame = lastFrame;
        Frametook = frametook;
        ::hv::frameavg = frameavg;
        FramesPerSec = framesPerSec;
        SkipDraw = skipDraw;
        LevelName = levelName;
        LevelDesc = levelDesc;
        LevelAuthor = levelAuthor;
        LevelZoom = levelZoom;
        LevelClock = levelClock;
        LevelHard = levelHard;
        LevelWrap = levelWrap;
        playlevel = chosen;
        size_t i = 0;
        for (const auto& p : packs)
            if (i < topLev.size()) p->TopLev = topLev[i++];
        ::hv::hooks = hooks;
        ::hv::levelHooks = levelHooks;
        InGame = 0;
    }
};

}  // namespace

struct Session::Impl {
    std::string tree, packFile, packText;
    TempDir temp;
    TraceBackend* backend = nullptr;
    StartState start;
    bool quit = false;  // the program ran its quit sequence: nothing more plays

    // The play lists, emptied as a game's end leaves them.
    static void ClearPlay() {
        pla.reset();
        players.Clear();
        baddies.Clear();
        particles.Clear();
        flames.Clear();
    }
    // Back to a platform with no program on it.
    static void TearDown() {
        effectStarted = nullptr;
        CloseLog();
        ClearHooks();
        playlevel.reset();
        packs.Clear();
        ClearPlay();
        InGame = 0;
        pf::UseHeadless();  // drops the trace backend and the platform's state
    }
};

Session::Session(const Options& o) : impl_(std::make_unique<Impl>()) {
    if (o.tree.empty() || !fs::is_directory(fs::path(o.tree) / "Files"))
        throw Error("no data tree at " + (o.tree.empty() ? std::string("(none)") : o.tree));
    CheckPlay(o);
    Impl& s = *impl_;
    s.tree = o.tree;
    s.packFile = o.packFile;
    s.packText = o.packFile.empty() ? o.packText : ReadWhole(o.packFile);

    CopyAssets(o.tree, s.temp.Path());
    {
        std::ofstream out(s.temp.Path() / "Hopvane10_Levels" / kPackFile, std::ios::binary);
        out << s.packText;
        if (!out) throw Error("cannot write the temporary pack");
    }

    auto owned = std::make_unique<TraceBackend>();
    s.backend = owned.get();
    pf::SetBackend(std::move(owned));
    pf::ResetPlatform();
    SetDataRoot(s.temp.Path().string() + "/");
    InstallHooks();
    TraceBackend& backend = *s.backend;
    effectStarted = [&backend](int id, float rate, float volume, float pan) {
        backend.NoteSound({id, volume, pan, rate});
    };
    try {
        StartUp();
    } catch (const FinishExit&) {
        s.quit = true;
    } catch (...) {
        Impl::TearDown();
        throw;
    }
    s.start.Take(backend);
}

Session::~Session() { Impl::TearDown(); }

int Session::Levels() const {
    for (const auto& p : packs)
        if (p->filename == kPackFile) return p->RealLevels;
    return 0;
}

Result Session::Play(const Options& o) {
    Impl& s = *impl_;
    if (o.tree != s.tree || o.packFile != s.packFile || (o.packFile.empty() && o.packText != s.packText))
        throw Error("a session plays the tree and pack it started with");
    CheckPlay(o);
    if (s.quit) throw Error("the game has quit");
    TraceBackend& backend = *s.backend;
    backend.Reset(o.input);
    s.start.Put(backend);

    Result result;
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

    // The first level load of the game arms the input. A start at a given level
    // loads that level over the point's one, inside the same load.
    auto song = levelHooks.newSong;
    levelHooks.newSong = [&, song](const std::string& name, int seed, int tempo) {
        if (InGame == 1 && !started && o.level > 0 && !reloaded) {
            reloaded = true;
            play.CurLevel = o.level;
            if (GetMap(GameFile, o.level) == -1)
                throw Error("level " + std::to_string(o.level) + " of the pack cannot be played");
            return;
        }
        if (song) song(name, seed, tempo);
        if (InGame != 1 || started) return;
        started = true;
        result.startX = pla ? pla->x : 0;
        result.startY = pla ? pla->y : 0;
        result.mapW = MapW;
        result.mapH = MapH;
        result.level = play.CurLevel;
        result.title = LevelName;
        result.par = LevelClock;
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
        f.clock = LevelStart;
        f.allLanded = AllLanded;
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
        if ((o.frames > 0 && pass >= o.frames && play.EndCode == 0) || (o.until && o.until(result.frames.back()))) {
            result.outcome = Outcome::Frames;
            stopped = true;
            throw Stop{};
        }
    };

    // A game cut short leaves its music playing and its lists full; the next play
    // starts from start-up's state again.
    auto cleanUp = [&] {
        backend.Reset({});
        QVZM_Stop();
        Impl::ClearPlay();
        InGame = 0;
        ::hv::hooks = s.start.hooks;
        ::hv::levelHooks = s.start.levelHooks;
    };
    try {
        startGame();
    } catch (const FinishExit&) {
        // Alt+F4 or a close request in the input ended the program.
        s.quit = true;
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

Result Run(const Options& o) {
    Session session(o);
    return session.Play(o);
}

}  // namespace hv::trace
