// A session plays many inputs from one start-up: every play gives exactly the
// records a fresh Run of the same options gives, whatever the plays before it
// did to the clock, the generator, the pack's progress or the level's values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "trace/trace.h"

namespace {

namespace tr = hv::trace;

// Four rooms. Levels 1 and 2 have no par, so they keep the one loaded before; level 4
// opens starting point 2 (its unlock banner plays once the pack is new) and has
// darts flying over spheres on the way to the exit.
std::string Pack() {
    const std::vector<std::string> room = {"000000000", "0S00000X0", "222222222"};
    tr::Level busy{{"22222222222222",
                    "2z000000000002",
                    "20000000000002",
                    "20S0404000$0X2",
                    "22222222222222"}};
    busy.timer = 900;
    return tr::PackLevels({{room, 0}, {room, 0}, {room, 500}, busy}, "Session");
}

tr::Options Base(const std::string& pack) {
    tr::Options o;
    o.tree = HOPVANE_TREE_DIR;
    o.packText = pack;
    return o;
}

// Everything a play recorded, the columns Format leaves out included.
std::string Everything(const tr::Result& r, tr::Options o) {
    o.movers = true;
    std::string s = tr::Format(r, o) + r.title + " par " + std::to_string(r.par) + "\n";
    for (const tr::Frame& f : r.frames)
        s += std::to_string(f.frame) + ": flames " + std::to_string(f.flames) + " clock " + std::to_string(f.clock) +
             " landed " + std::to_string(f.allLanded) + "\n";
    return s;
}

TEST(Session, EveryPlayGivesTheRecordsOfAFreshRun) {
    const std::string pack = Pack();
    std::vector<tr::Options> plays;
    {
        // The last level to its exit: the game is complete, its end raises the
        // pack's progress and waits a second and a half.
        tr::Options o = Base(pack);
        o.level = 4;
        o.input = tr::ParseInput("600 right\n");
        o.frames = 600;
        plays.push_back(o);
    }
    {
        // No par of its own, and a stop inside the pause menu, which reseeds the
        // generator.
        tr::Options o = Base(pack);
        o.level = 2;
        o.input = tr::ParseInput("120 right\n1 esc\n");
        plays.push_back(o);
    }
    {
        // Point 2 once more: the unlock banner again, on a seed of its own.
        tr::Options o = Base(pack);
        o.point = 2;
        o.seed = 4242;
        o.input = tr::ParseInput("150 -\n400 right\n");
        o.stopAtExit = true;
        o.frames = 600;
        o.watch = {{13, 4}, {5, 6}};
        plays.push_back(o);
    }
    {
        // A stop of the caller's own, in one-button style.
        tr::Options o = Base(pack);
        o.level = 3;
        o.style = 1;
        o.input = tr::ParseInput("400 right+jumpright\n");
        o.until = [](const tr::Frame& f) { return f.x >= 8; };
        plays.push_back(o);
    }

    std::vector<tr::Result> together;
    {
        tr::Session session(plays.front());
        EXPECT_EQ(session.Levels(), 4);
        for (const tr::Options& o : plays) together.push_back(session.Play(o));
        tr::Options other = Base(tr::PackText({"0S0X0", "22222"}));
        EXPECT_THROW(session.Play(other), tr::Error);
    }
    ASSERT_EQ(together.size(), plays.size());
    EXPECT_EQ(together[0].outcome, tr::Outcome::Complete);
    EXPECT_NE(together[1].par, 900) << "a level without a par takes the last play's";
    EXPECT_EQ(together[3].frames.back().x, 8);
    for (size_t i = 0; i < plays.size(); ++i) {
        const tr::Result alone = tr::Run(plays[i]);
        EXPECT_EQ(Everything(together[i], plays[i]), Everything(alone, plays[i])) << "play " << i + 1;
        EXPECT_EQ(together[i].outcome, alone.outcome) << "play " << i + 1;
    }
}

// Plays that share their first frames: each input gives the records a play of
// its own gives, wherever the inputs part (at the first frame, within a run,
// where the shorter one ends, inside the pause menu) and whether the game stops
// before or after they part.
TEST(Session, SharedPlaysGiveTheRecordsOfPlaysOnTheirOwn) {
    const std::string pack = Pack();
    struct Case {
        const char* what;
        std::function<void(tr::Options&)> set;
        std::vector<const char*> inputs;
    };
    const std::vector<Case> cases = {
        {"to the exit on the darts' level",
         [](tr::Options& o) {
             o.level = 4;
             o.stopAtExit = true;
             o.frames = 700;
             o.watch = {{13, 4}, {5, 6}};
         },
         {"150 -\n400 right\n", "150 -\n400 right\n", "150 -\n200 right\n", "150 -\n60 right\n1 -\n300 right+jumpright\n",
          "150 -\n60 right\n50 left\n", "150 -\n60 right\n1 esc\n20 -\n1 esc\n300 right\n",
          "150 -\n60 right\n1 esc\n20 down\n1 esc\n300 right\n", "150 -\n60 right\n1 esc\n", "400 right\n",
          "1 restart\n400 right\n", "", "750 -\n10 right\n", "750 -\n10 left\n"}},
        {"a stop of the caller's own, in one-button style",
         [](tr::Options& o) {
             o.level = 3;
             o.style = 1;
             o.seed = 4242;
             o.frames = 600;
             o.until = [](const tr::Frame& f) { return f.x >= 8; };
         },
         {"400 right+jumpright\n", "100 right+jumpright\n300 left\n", "100 right+jumpright\n300 right\n", "100 right\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tr::Options o = Base(pack);
        c.set(o);
        std::vector<std::vector<tr::InputRun>> inputs;
        for (const char* in : c.inputs) inputs.push_back(tr::ParseInput(in));
        tr::Session session(o);
        const std::vector<tr::Result> shared = session.PlayShared(o, inputs);
        ASSERT_EQ(shared.size(), inputs.size());
        for (size_t i = 0; i < inputs.size(); ++i) {
            tr::Options alone = o;
            alone.input = inputs[i];
            const tr::Result own = session.Play(alone);
            EXPECT_EQ(Everything(shared[i], alone), Everything(own, alone)) << "input " << i + 1;
            EXPECT_EQ(shared[i].outcome, own.outcome) << "input " << i + 1;
        }
        inputs.push_back({{-1, tr::Right}});
        EXPECT_THROW(session.PlayShared(o, inputs), tr::Error);
    }
}

}  // namespace
