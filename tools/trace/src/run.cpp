// The trace run: the real start-up and play loop on a headless backend that
// feeds the scripted controls in as key presses and notes the effects started.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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
#include "game/phases.h"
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

    // The controls of the play to come (a backend may serve several plays in turn).
    void UseInput(const std::vector<InputRun>& runs) { runs_ = runs; }
    void KeepDraws(bool keep) { keepDraws_ = keep; }
    // Called with an input frame's number just before its controls can first be
    // read: a shared play forks there when its inputs part.
    void BeforeFrame(std::function<void(int)> call) { beforeFrame_ = std::move(call); }

    // From the game's first level load on, input frame 1 is being played.
    void Arm() {
        for (const ControlKey& c : kControlKeys) codes_.push_back(c.slot < 0 ? kEscKey : KeyV[c.slot]);
        armed_ = true;
        inputFrame_ = 0;
        NextFrame();
    }
    std::vector<Sound> TakeSounds() { return std::exchange(sounds_, {}); }
    // The digest and count of the draws since the last call.
    std::pair<uint64_t, int> TakeDraws() {
        const std::pair<uint64_t, int> d{drawDigest_, drawCount_};
        drawDigest_ = kDigestStart;
        drawCount_ = 0;
        return d;
    }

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
    bool TakesDraws() const override { return armed_ && keepDraws_; }
    // Nothing reads a trace's pictures back: draws are not kept, at most digested.
    void Draw(const pf::DrawCall& c) override {
        if (!armed_ || !keepDraws_) return;
        ++drawCount_;
        const int image = Known(images_, c.image), font = Known(fonts_, c.font);
        for (int v : {static_cast<int>(c.kind), image, c.frame, c.r, c.g, c.b, c.blend, font}) Mix(static_cast<uint32_t>(v));
        for (float v : {c.x, c.y, c.w, c.h, c.scaleX, c.scaleY, c.rotation, c.alpha}) {
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            Mix(bits);
        }
        for (unsigned char ch : c.text) Mix(ch);
    }
    void Clear(int r, int g, int b) override {
        if (!armed_ || !keepDraws_) return;
        ++drawCount_;
        for (int v : {-1, r, g, b}) Mix(static_cast<uint32_t>(v));
    }

    void Show(int sync) override {
        idleSleeps_ = 0;
        pf::Headless::Show(sync);
        if (!armed_) return;
        NextFrame();
        // The pause menu waits for a player; a frame after the controls have run
        // out (the one that acts on the last of them) none will come.
        if (InGame == 2 && inputFrame_ > InputFrames() + 1) throw Stop{};
    }
    void Sleep(int millis) override {
        pf::Headless::Sleep(millis);
        if (armed_ && ++idleSleeps_ > kIdleSleepsPerFrame) {
            idleSleeps_ = 0;
            NextFrame();
        }
    }
    void NoteSound(const Sound& s) {
        if (armed_) sounds_.push_back(s);
    }

private:
    void NextFrame() {
        if (beforeFrame_) beforeFrame_(inputFrame_ + 1);
        ++inputFrame_;
    }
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

    // Handles count on through every start-up of a process: pictures and fonts
    // go into the digest by the order in which the play first draws them.
    static int Known(std::map<int, int>& seen, int handle) {
        return seen.emplace(handle, static_cast<int>(seen.size()) + 1).first->second;
    }
    // FNV-1a over whole values, 64 bits.
    static constexpr uint64_t kDigestStart = 14695981039346656037ull;
    void Mix(uint32_t v) { drawDigest_ = (drawDigest_ ^ v) * 1099511628211ull; }

    std::vector<InputRun> runs_;
    std::function<void(int)> beforeFrame_;
    std::vector<int> codes_;
    bool keepDraws_ = false;
    std::map<int, int> images_, fonts_;
    uint64_t drawDigest_ = kDigestStart;
    int drawCount_ = 0;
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

void Check(const Options& o) {
    if (o.tree.empty() || !fs::is_directory(fs::path(o.tree) / "Files"))
        throw Error("no data tree at " + (o.tree.empty() ? std::string("(none)") : o.tree));
    if (o.point < 1) throw Error("no starting point " + std::to_string(o.point));
    if (o.style != 0 && o.style != 1) throw Error("jump style must be 0 or 1");
    for (const auto& [x, y] : o.watch)
        if (x < 0 || y < 0 || x >= MapPlayEdge || y >= MapPlayEdge)
            throw Error("watched cell " + std::to_string(x) + "," + std::to_string(y) + " is off the map");
    for (const InputRun& r : o.input)
        if (r.count < 0) throw Error("a run of input has a negative count");
    if (o.frames < 0) throw Error("frames must not be negative");
}

// The program started up on a temporary tree with one pack, ready for plays.
class Program {
public:
    // Copies the tree, writes the pack and starts the program up.
    explicit Program(const Options& common) {
        // The options' own text is written as it stands: a pack of megabytes is not copied first.
        const std::string fromFile = common.packFile.empty() ? std::string() : ReadWhole(common.packFile);
        const std::string& packText = common.packFile.empty() ? common.packText : fromFile;
        CopyAssets(common.tree, temp_.Path());
        {
            std::ofstream out(temp_.Path() / "Hopvane10_Levels" / kPackFile, std::ios::binary);
            out << packText;
            if (!out) throw Error("cannot write the temporary pack");
        }
        auto owned = std::make_unique<TraceBackend>(common.input);
        backend_ = owned.get();
        pf::SetBackend(std::move(owned));
        pf::ResetPlatform();
        SetDataRoot(temp_.Path().string() + "/");
        InstallHooks();
        Observe();
        try {
            StartUp();
        } catch (const FinishExit&) {
            finished_ = true;  // the start-up's own input ended the program
        } catch (...) {
            CleanUp();
            throw;
        }
    }
    ~Program() { CleanUp(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The pack's playable levels.
    int Levels() const {
        for (const auto& p : packs)
            if (p->filename == kPackFile) return p->RealLevels;
        return 0;
    }

    // A call made just before an input frame's controls can first be read, with
    // the frame's number; it may change the input from that frame on.
    void BeforeFrame(std::function<void(int)> call) { backend_->BeforeFrame(std::move(call)); }
    void UseInput(const std::vector<InputRun>& runs) { backend_->UseInput(runs); }

    // One game from the started program, as Run plays it.
    Result Play(const Options& o) {
        o_ = &o;
        result_ = Result{};
        first_ = StartLevel(o);
        started_ = reloaded_ = stopped_ = false;
        pass_ = 0;
        backend_->UseInput(o.input);
        backend_->KeepDraws(o.draws);
        PlainTileSweeps = o.plainSweeps;
        try {
            if (!finished_) StartGame();
        } catch (const FinishExit&) {
            // Alt+F4 or a close request in the input ended the program.
        } catch (const Stop&) {
            // A stop in the pause menu ends the frame that opened it, whose record
            // would have come once the menu closed.
            if (!stopped_ && pla) {
                ++pass_;
                Record();
            }
            stopped_ = true;  // Exit when the observer said so, else Frames
        } catch (const GameEnded&) {
            // The outcome follows from the end code below.
        }
        PlainTileSweeps = false;
        if (!started_) throw Error("level " + std::to_string(first_) + " of the pack cannot be played");
        if (!stopped_) {
            switch (play.EndCode) {
                case 1: result_.outcome = Outcome::Complete; break;
                case 99: result_.outcome = Outcome::Quit; break;
                default: result_.outcome = Outcome::GameOver; break;
            }
        }
        result_.endFrame = pass_;
        return std::move(result_);
    }

private:
    // In place of the title screen: the pack, the starting point and the game.
    void StartGame() {
        const Options& o = *o_;
        for (const auto& p : packs)
            if (p->filename == kPackFile) playlevel = p;
        if (!playlevel) throw Error("not a level pack");
        if (first_ > playlevel->Levels)
            throw Error("the pack has no level " + std::to_string(first_) + " (it has " +
                        std::to_string(playlevel->Levels) + ")");
        result_.pack = playlevel->Name;
        GameFile = kPackFile;
        starterfor10 = o.level > 0 ? 1 : o.point;
        hv::Options[21] = o.style;
        hv::Options[7] = 0;  // every frame drawn: a frame is one pass and one show
        if (o.seed) pf::SeedRnd(*o.seed);
        PlayGame();
    }

    // The state after a pass, as frame record `pass_`.
    void Record() {
        Frame f;
        f.frame = pass_;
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
        f.sfx = backend_->TakeSounds();
        std::tie(f.draws, f.drawCalls) = backend_->TakeDraws();
        for (const auto& [x, y] : o_->watch) f.cells.push_back({x, y, Map[MapIndex(x, y)], MapT[MapIndex(x, y)]});
        for (const auto& m : baddies) f.moverList.push_back({m->t, m->x, m->y, m->ox, m->oy});
        if (o_->lastFrameOnly) result_.frames.clear();
        result_.frames.push_back(std::move(f));
    }

    // The hooks that arm the input at the first load and record every pass.
    void Observe() {
        // The first level load of the game arms the input, once it has put the camera
        // on the start: all that is left of the load then is its song. A start at a
        // given level loads that level over the point's one, inside the same load; the
        // outer load's song, from the same clock, is the same song again.
        auto camera = levelHooks.setCamera;
        levelHooks.setCamera = [this, camera](float sx, float sy, float ax, float ay) {
            if (camera) camera(sx, sy, ax, ay);
            const Options& o = *o_;
            if (InGame != 1 || started_) return;
            if (o.level > 0 && !reloaded_) {
                reloaded_ = true;
                play.CurLevel = o.level;
                if (GetMap(GameFile, o.level) == -1)
                    throw Error("level " + std::to_string(o.level) + " of the pack cannot be played");
                return;
            }
            started_ = true;
            result_.startX = pla ? pla->x : 0;
            result_.startY = pla ? pla->y : 0;
            result_.mapW = MapW;
            result_.mapH = MapH;
            result_.level = play.CurLevel;
            result_.title = LevelName;
            result_.par = LevelClock;
            backend_->Arm();
        };

        // Every pass of the play loop passes here once, after its phases and before
        // its show; the pause menu's frames run with InGame 2.
        auto music = hooks.musicPlay;
        hooks.musicPlay = [this, music] {
            if (music) music();
            if (started_ && InGame == 0) throw GameEnded{};
            if (!started_ || InGame != 1 || !pla) return;
            const Options& o = *o_;
            ++pass_;
            Record();
            if (o.stopAtExit && pla->dead == DeadExit) {
                result_.outcome = Outcome::Exit;
                stopped_ = true;
                throw Stop{};
            }
            if ((o.frames > 0 && pass_ >= o.frames && play.EndCode == 0) || (o.until && o.until(result_.frames.back()))) {
                result_.outcome = Outcome::Frames;
                stopped_ = true;
                throw Stop{};
            }
        };

        TraceBackend* backend = backend_;
        effectStarted = [backend](int id, float rate, float volume, float pan) {
            backend->NoteSound({id, volume, pan, rate});
        };
    }

    void CleanUp() {
        if (cleaned_) return;
        cleaned_ = true;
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
        PlainTileSweeps = false;
        pf::UseHeadless();  // drops the trace backend and the platform's state
    }

    TempDir temp_;
    TraceBackend* backend_ = nullptr;
    const Options* o_ = nullptr;
    Result result_;
    int first_ = 1;
    bool started_ = false, reloaded_ = false, stopped_ = false, finished_ = false, cleaned_ = false;
    int pass_ = 0;
};

// A result as bytes through a pipe, and back.
class Bytes {
public:
    std::string data;

    void Put(int64_t v) { data.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void Put(float v) {
        int32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Put(int64_t{bits});
    }
    void Put(const std::string& s) {
        Put(static_cast<int64_t>(s.size()));
        data += s;
    }

    int64_t Int() {
        int64_t v = 0;
        if (at_ + sizeof v > data.size()) throw Error("a play's record came back cut short");
        std::memcpy(&v, data.data() + at_, sizeof v);
        at_ += sizeof v;
        return v;
    }
    float Float() {
        const auto bits = static_cast<int32_t>(Int());
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    bool AtEnd() const { return at_ >= data.size(); }
    std::string Text() {
        const auto n = static_cast<size_t>(Int());
        if (n > data.size() - at_) throw Error("a play's record came back cut short");
        std::string s = data.substr(at_, n);
        at_ += n;
        return s;
    }

private:
    size_t at_ = 0;
};

// Kinds of message from a play's process.
constexpr int64_t kPlayed = 1, kFailed = 2;

void Write(Bytes& b, const Result& r) {
    for (int v : {r.startX, r.startY, r.mapW, r.mapH, r.level, static_cast<int>(r.outcome), r.endFrame}) b.Put(int64_t{v});
    b.Put(int64_t{r.par});
    b.Put(r.pack);
    b.Put(r.title);
    b.Put(static_cast<int64_t>(r.frames.size()));
    for (const Frame& f : r.frames) {
        for (int v : {f.frame, f.x, f.y, f.ox, f.oy, f.anim, f.show, f.d, f.dead, f.lives, f.jet, f.movers,
                      f.particles, f.flames, f.clock, f.allLanded, f.drawCalls})
            b.Put(int64_t{v});
        b.Put(f.score);
        b.Put(static_cast<int64_t>(f.draws));
        for (int h : f.hold) b.Put(int64_t{h});
        b.Put(static_cast<int64_t>(f.sfx.size()));
        for (const Sound& s : f.sfx) {
            b.Put(int64_t{s.id});
            for (float v : {s.volume, s.pan, s.rate}) b.Put(v);
        }
        b.Put(static_cast<int64_t>(f.cells.size()));
        for (const Cell& c : f.cells)
            for (int v : {c.x, c.y, c.code, c.timer}) b.Put(int64_t{v});
        b.Put(static_cast<int64_t>(f.moverList.size()));
        for (const Mover& m : f.moverList)
            for (int v : {m.t, m.x, m.y, m.ox, m.oy}) b.Put(int64_t{v});
    }
}

Result Read(Bytes& b) {
    Result r;
    auto i = [&b] { return static_cast<int>(b.Int()); };
    r.startX = i();
    r.startY = i();
    r.mapW = i();
    r.mapH = i();
    r.level = i();
    r.outcome = static_cast<Outcome>(i());
    r.endFrame = i();
    r.par = i();
    r.pack = b.Text();
    r.title = b.Text();
    r.frames.resize(static_cast<size_t>(b.Int()));
    for (Frame& f : r.frames) {
        for (int* v : {&f.frame, &f.x, &f.y, &f.ox, &f.oy, &f.anim, &f.show, &f.d, &f.dead, &f.lives, &f.jet,
                       &f.movers, &f.particles, &f.flames, &f.clock, &f.allLanded, &f.drawCalls})
            *v = i();
        f.score = b.Int();
        f.draws = static_cast<uint64_t>(b.Int());
        for (int& h : f.hold) h = i();
        f.sfx.resize(static_cast<size_t>(b.Int()));
        for (Sound& s : f.sfx) {
            s.id = i();
            for (float* v : {&s.volume, &s.pan, &s.rate}) *v = b.Float();
        }
        f.cells.resize(static_cast<size_t>(b.Int()));
        for (Cell& c : f.cells)
            for (int* v : {&c.x, &c.y, &c.code, &c.timer}) *v = i();
        f.moverList.resize(static_cast<size_t>(b.Int()));
        for (Mover& m : f.moverList)
            for (int* v : {&m.t, &m.x, &m.y, &m.ox, &m.oy}) *v = i();
    }
    return r;
}

// Writes all of `b` to `fd`; a process that cannot tell its parent ends at once.
void SendAll(int fd, const Bytes& b) {
    for (size_t at = 0; at < b.data.size();) {
        const ssize_t n = write(fd, b.data.data() + at, b.data.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) _exit(1);
        at += static_cast<size_t>(n);
    }
}

// Runs `child` in a process forked from this one, handing it the write end of a
// pipe, and returns all it wrote there once it has ended.
Bytes InChild(const std::function<void(int out)>& child) {
    int fds[2];
    if (pipe(fds) != 0) throw Error("cannot make a pipe for a play");
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        throw Error("cannot start a process for a play");
    }
    if (pid == 0) {
        close(fds[0]);
        child(fds[1]);
        _exit(0);  // no exit handlers: the program's tree belongs to the parent
    }
    close(fds[1]);
    Bytes b;
    char buf[65536];
    for (;;) {
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        b.data.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Error("a play's process ended abnormally");
    return b;
}

// The play in a process of its own, forked from the session: its result (or its
// error) comes back whole through a pipe.
Result PlayApart(Program& program, const Options& o) {
    Bytes b = InChild([&](int out) {
        Bytes sent;
        try {
            const Result r = program.Play(o);
            sent.Put(kPlayed);
            Write(sent, r);
        } catch (const std::exception& e) {
            sent.data.clear();
            sent.Put(kFailed);
            sent.Put(std::string(e.what()));
        }
        SendAll(out, sent);
    });
    if (b.data.empty()) throw Error("a play's process ended abnormally");
    if (b.Int() == kFailed) throw Error(b.Text());
    return Read(b);
}

// The controls of each frame of an input.
std::vector<unsigned> PerFrame(const std::vector<InputRun>& runs) {
    std::vector<unsigned> out;
    for (const InputRun& r : runs) out.insert(out.end(), static_cast<size_t>(r.count), r.controls);
    return out;
}

// The plays of one options with many inputs, in the process forked for them.
// The process plays a group of inputs that hold the same controls in every
// frame so far; before the first frame in which they part it forks, one process
// for each set of inputs alike in that frame, run one after the other (the last
// set goes on in the process itself). Every process writes the result of its
// group's inputs once its game ends. The messages never interleave, since only
// one process of the tree plays at any time.
class SharedPlay {
public:
    SharedPlay(Program& program, const std::vector<std::vector<InputRun>>& inputs, int out)
        : program_(program), inputs_(inputs), out_(out) {
        for (const auto& in : inputs) frames_.push_back(PerFrame(in));
        std::vector<size_t> all(inputs.size());
        for (size_t i = 0; i < all.size(); ++i) all[i] = i;
        Take(std::move(all));
    }

    // Plays the game and writes a message for each input; returns in every process.
    void Play(const Options& o) {
        program_.BeforeFrame([this](int next) { Part(next); });
        Bytes b;
        try {
            Options first = o;
            first.input = inputs_[group_.front()];
            const Result r = program_.Play(first);
            Bytes played;
            Write(played, r);
            for (size_t i : group_) {
                b.Put(kPlayed);
                b.Put(static_cast<int64_t>(i));
                b.Put(played.data);
            }
        } catch (const std::exception& e) {
            Fail(b, group_, e.what());
        }
        Send(b);
    }

private:
    // The input frames from the first on in which all of the group hold the
    // same controls; INT_MAX when the inputs are the same throughout.
    int Agreed() const {
        const std::vector<unsigned>& a = frames_[group_.front()];
        size_t agreed = SIZE_MAX;
        for (size_t i : group_) {
            const std::vector<unsigned>& b = frames_[i];
            const size_t n = std::min(a.size(), b.size());
            const size_t same = static_cast<size_t>(std::mismatch(a.begin(), a.begin() + n, b.begin()).first - a.begin());
            if (same < n || a.size() != b.size()) agreed = std::min(agreed, same);
        }
        return agreed >= static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(agreed);
    }

    void Take(std::vector<size_t> group) {
        group_ = std::move(group);
        agreed_ = Agreed();
        program_.UseInput(inputs_[group_.front()]);
    }

    // Before input frame `next`: where the group parts, a process for each way.
    void Part(int next) {
        if (agreed_ == INT_MAX || next != agreed_ + 1) return;
        // A frame past an input's end holds no controls, but ends the input.
        constexpr unsigned kEnded = UINT_MAX;
        std::vector<unsigned> keys;
        std::vector<std::vector<size_t>> ways;
        for (size_t i : group_) {
            const std::vector<unsigned>& f = frames_[i];
            const unsigned key = static_cast<size_t>(next) <= f.size() ? f[static_cast<size_t>(next) - 1] : kEnded;
            const size_t at = static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
            if (at == keys.size()) {
                keys.push_back(key);
                ways.emplace_back();
            }
            ways[at].push_back(i);
        }
        for (size_t w = 0; w + 1 < ways.size(); ++w) {
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0) throw Error("cannot start a process for a play");
            if (child == 0) {
                Take(std::move(ways[w]));
                return;
            }
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                Bytes b;
                Fail(b, ways[w], "a play's process ended abnormally");
                Send(b);
            }
        }
        Take(std::move(ways.back()));
    }

    static void Fail(Bytes& b, const std::vector<size_t>& group, const std::string& why) {
        for (size_t i : group) {
            b.Put(kFailed);
            b.Put(static_cast<int64_t>(i));
            b.Put(why);
        }
    }
    void Send(const Bytes& b) { SendAll(out_, b); }

    Program& program_;
    const std::vector<std::vector<InputRun>>& inputs_;
    std::vector<std::vector<unsigned>> frames_;
    std::vector<size_t> group_;  // the inputs this process plays
    int agreed_ = 0;             // they hold the same controls in input frames 1 to this
    int out_;
};

// The plays of every input from one fork of the session, sharing the frames in
// which their inputs agree.
std::vector<Result> PlaySharedApart(Program& program, const Options& o, const std::vector<std::vector<InputRun>>& inputs) {
    Bytes b = InChild([&](int out) { SharedPlay(program, inputs, out).Play(o); });
    std::vector<std::optional<Result>> got(inputs.size());
    while (!b.AtEnd()) {
        const int64_t kind = b.Int();
        const int64_t i = b.Int();
        if (i < 0 || static_cast<size_t>(i) >= got.size()) throw Error("a play's record came back garbled");
        if (kind == kFailed) throw Error(b.Text());
        Bytes one;
        one.data = b.Text();
        got[static_cast<size_t>(i)] = Read(one);
    }
    std::vector<Result> out;
    for (auto& r : got) {
        if (!r) throw Error("a play's process ended abnormally");
        out.push_back(std::move(*r));
    }
    return out;
}

}  // namespace

Result Run(const Options& o) {
    Check(o);
    Program program(o);
    return program.Play(o);
}

struct Session::Impl {
    explicit Impl(const Options& o) : tree(o.tree), packFile(o.packFile), packText(o.packText), program(o) {}
    std::string tree, packFile, packText;
    Program program;
};

Session::Session(const Options& o) {
    Check(o);
    impl_ = std::make_unique<Impl>(o);
}

Session::~Session() = default;

int Session::Levels() const { return impl_->program.Levels(); }

Result Session::Play(const Options& o) {
    Check(o);
    const Impl& s = *impl_;
    if (o.tree != s.tree || o.packFile != s.packFile || (o.packFile.empty() && o.packText != s.packText))
        throw Error("a session plays the tree and pack it started with");
    return PlayApart(impl_->program, o);
}

std::vector<Result> Session::PlayShared(const Options& o, const std::vector<std::vector<InputRun>>& inputs) {
    Options each = o;
    for (const auto& in : inputs) {
        each.input = in;
        Check(each);
    }
    Check(o);
    const Impl& s = *impl_;
    if (o.tree != s.tree || o.packFile != s.packFile || (o.packFile.empty() && o.packText != s.packText))
        throw Error("a session plays the tree and pack it started with");
    if (inputs.empty()) return {};
    return PlaySharedApart(impl_->program, o, inputs);
}

std::vector<Result> RunEach(const std::vector<Options>& plays) {
    if (plays.empty()) return {};
    Session session(plays[0]);
    std::vector<Result> out;
    for (const Options& o : plays) out.push_back(session.Play(o));
    return out;
}

}  // namespace hv::trace
