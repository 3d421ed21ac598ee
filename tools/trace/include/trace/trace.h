// Play traces: a pack played headless through the real play loop from scripted
// controls, with a record of what the player, the sounds and chosen cells did in
// every frame. The same options give the same records on every run and machine.
//
// A timeline test in a few lines:
//
//   #include "trace/trace.h"
//   namespace tr = hv::trace;
//   tr::Options o;
//   o.tree = HOPVANE_TREE_DIR;                 // the data tree make test lays out
//   o.packText = tr::PackText({"0000000",      // one level, rows of file cells
//                              "0S000X0",
//                              "2222222"});
//   o.input = tr::ParseInput("100 -\n8 right\n");  // or {{100, 0}, {8, tr::Right}}
//   o.frames = 200;
//   tr::Result r = tr::Run(o);                 // throws tr::Error on bad options
//   // r.frames[k - 1] is frame k; r.frames[k - 1].x, .anim, .sfx ...
//
// Frame 1 is the first pass of the play loop after the game's first level load;
// every later pass counts (drop-in, intro, level ends and reloads included). The
// controls of input frame k are held in frame k; a control held on two lines in a
// row stays down (put a "1 -" line between them for a new press). The pause
// menu's own frames use up input frames too (that is how a trace steers the
// menu) but make no records; once the controls have run out with the menu open,
// the trace ends with the frame that opened it (outcome Frames).
//
// Each Run goes through the whole start-up: about half a second in a release
// build, several seconds under the sanitizers. Test with a few runs, not many,
// or play many inputs on one pack from one start-up with a Session.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace hv::trace {

// Controls, as bits; they reach the game as keys of the default bindings.
enum Control : unsigned {
    Up = 1u << 0,
    Down = 1u << 1,
    Left = 1u << 2,
    Right = 1u << 3,
    Hold = 1u << 4,
    JumpLeft = 1u << 5,
    JumpRight = 1u << 6,
    Use = 1u << 7,
    Restart = 1u << 8,
    Esc = 1u << 9,
};

// `count` frames with `controls` held.
struct InputRun {
    int count = 0;
    unsigned controls = 0;
    bool operator==(const InputRun&) const = default;
};

// Bad options or input: a missing pack or tree, an unreadable input, a bad input
// line (its number is in the message), a level the pack does not have.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Frame;

struct Options {
    std::string tree;          // the data tree (needs Files/); never written
    std::string packFile;      // a pack file from any path ...
    std::string packText;      // ... or the pack's text itself (used when packFile is empty)
    int point = 1;             // starting point, as on the title screen
    int level = 0;             // when above 0: start at the level with this play number
    std::vector<InputRun> input;
    int frames = 0;            // when above 0: stop after this frame
    bool stopAtExit = false;   // stop in the frame in which the player reaches an exit
    int style = 0;             // jump style: 0 two buttons, 1 one button
    std::vector<std::pair<int, int>> watch;  // play map cells (border included)
    std::optional<int32_t> seed;             // the generator's seed at the game's start
    bool movers = false;       // Format prints the movers_list column
    bool draws = false;        // digest every frame's draws (Format prints the draws column)
    bool plainSweeps = false;  // both tile passes visit every cell (the reference for their own choice)
    bool lastFrameOnly = false;  // Result::frames keeps the last frame's record alone
    // When set: stop after the first frame for which it answers true (outcome Frames).
    std::function<bool(const Frame&)> until;
};

// An effect as PlaySFX was given it: before its limits and the volume settings.
struct Sound {
    int id = 0;  // effect number (sfx slot)
    float volume = 0, pan = 0, rate = 0;
};

struct Mover {
    int t = 0, x = 0, y = 0, ox = 0, oy = 0;  // kind, cell, pixel offset
};

struct Cell {
    int x = 0, y = 0, code = 0, timer = 0;  // Map and MapT of a watched cell
};

// The state after one frame.
struct Frame {
    int frame = 0;
    int x = 0, y = 0, ox = 0, oy = 0;
    int anim = 0, show = 0, d = 0, dead = 0, lives = 0;
    int64_t score = 0;
    int hold[5] = {};  // inventory slots 1..5
    int jet = 0;       // jetpack time left
    int movers = 0, particles = 0;  // list lengths
    int flames = 0;                 // flame puffs alive
    int clock = 0;      // the par clock: frames played since the level's intro ended
    int allLanded = 0;  // 1 once the level has dropped in and the player can act
    std::vector<Sound> sfx;         // effects started in this frame
    std::vector<Cell> cells;        // the watched cells, in Options::watch order
    std::vector<Mover> moverList;   // every mover, in list order
    // With Options::draws: the number of draw calls (screen clears included) and
    // a digest of everything they were made with, since the last frame's record.
    int drawCalls = 0;
    uint64_t draws = 0;
};

enum class Outcome { Exit, Complete, GameOver, Quit, Frames };

struct Result {
    int startX = 0, startY = 0;  // start cell, play map coordinates
    int mapW = 0, mapH = 0;
    std::string pack;            // the pack's name
    int level = 0;               // play number of the first level
    std::string title;           // its name
    int par = 0;                 // its par in frames (37171650 when it has none)
    std::vector<Frame> frames;   // frames[k - 1] is frame k
    Outcome outcome = Outcome::Frames;
    int endFrame = 0;
};

// Plays the game once. Works in a temporary tree (removed before returning) and
// leaves the platform on a fresh headless backend.
Result Run(const Options& options);

// One start-up kept for many plays of one pack, for tests of many plays (a
// start-up takes seconds under the sanitizers). Each Play runs in a process of its
// own, forked from the started program, so every play begins from the same state
// and gives just the Result that Run gives for its options. Its options must name
// the session's tree and pack; all the rest may change from play to play. A
// session owns the platform from its start-up until it is destroyed, which leaves
// a fresh headless backend as Run does.
class Session {
public:
    explicit Session(const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Result Play(const Options& options);
    // Plays `options` once with each of `inputs` in place of its own input, each
    // giving just the Result Play gives. The frames in which inputs hold the same
    // controls from the first frame on are played once, for all of them: the play
    // forks a process where they part (the frame after an input's last counts as
    // a part), so a tree of scripts costs its distinct frames only.
    std::vector<Result> PlayShared(const Options& options, const std::vector<std::vector<InputRun>>& inputs);
    // The pack's playable levels.
    int Levels() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The plays of one Session, in order.
std::vector<Result> RunEach(const std::vector<Options>& plays);

// The controls file: "COUNT CONTROLS" a line, CONTROLS "-" or names joined by "+"
// (up down left right hold jumpleft jumpright use restart esc); blank lines and
// lines starting with "#" are skipped. Throws Error naming the bad line.
std::vector<InputRun> ParseInput(const std::string& text);
// One control name's bit, or 0 for an unknown name.
unsigned ControlBit(const std::string& name);

// The trace text: the start line, the header, a line per frame, the end line.
std::string Format(const Result& result, const Options& options);
// "exit", "complete", "gameover", "quit" or "frames".
const char* OutcomeName(Outcome outcome);

// A pack file's text from levels written as rows of file cells (each level's
// rows padded with "0" to the longest).
struct Level {
    std::vector<std::string> rows;
    int timer = 0;  // par time in frames; 0 none
    int zoom = 1;
};
std::string PackLevels(const std::vector<Level>& levels, const std::string& name = "Trace");
// A pack of one level.
std::string PackText(const std::vector<std::string>& rows);

}  // namespace hv::trace
