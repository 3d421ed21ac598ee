// Files the game refuses: a 206-byte picture whose header claims 32768 x 32768
// pixels (4 GB) in place of the game's star. Measured: the refusal itself, and a
// headless start with ten frames of play on a tree holding that picture beside
// the same on the tree as made, each in a fresh child process, by its peak
// resident memory and its time. Needs the data tree that make run lays out.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "trace/trace.h"

namespace {

namespace fs = std::filesystem;
namespace tr = hv::trace;

const std::string kHugePicture = std::string(HOPVANE_SOURCE_DIR) + "/tests/fuzz/seeds/png/huge-32768.png";

struct Child {
    long peakKb = 0;  // 0 when the run failed
    double seconds = 0;
};

Child RunInChild(const tr::Options& o) {
    Child c;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return c;
    if (pid == 0) {
        int status = 0;
        try {
            tr::Run(o);
        } catch (...) {
            status = 1;
        }
        _exit(status);
    }
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return c;
    c.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    c.peakKb = use.ru_maxrss;
    return c;
}

// The made tree's files with the huge picture as the star.
class HostileTree {
public:
    HostileTree() : root_(fs::temp_directory_path() / ("hopvane-refused-" + std::to_string(getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(fs::path(HOPVANE_TREE_DIR) / "Files", root_ / "Files", fs::copy_options::recursive);
        fs::copy_file(kHugePicture, root_ / "Files/117/star.png", fs::copy_options::overwrite_existing);
    }
    ~HostileTree() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    std::string Root() const { return root_.string(); }

private:
    fs::path root_;
};

bool HaveTree(benchmark::State& state) {
    if (fs::is_directory(fs::path(HOPVANE_TREE_DIR) / "Files") && fs::exists(kHugePicture)) return true;
    state.SkipWithError("no data tree: run make run or make test first");
    return false;
}

// The refusal alone: the picture loaded headless, as the game loads its star.
void BM_RefuseHugePicture(benchmark::State& state) {
    if (!HaveTree(state)) return;
    pf::UseHeadless();
    pf::Graphics(1024, 768);
    int loaded = 0;
    for (auto _ : state) loaded += pf::LoadImage(kHugePicture) != 0;
    pf::EndGraphics();
    if (loaded) state.SkipWithError("the picture was loaded");
}
BENCHMARK(BM_RefuseHugePicture)->Unit(benchmark::kMicrosecond);

// Start-up and ten frames, on the made tree and on the tree with the huge star,
// side by side in each iteration; the time is the hostile run's.
void BM_StartWithHugePicture(benchmark::State& state) {
    if (!HaveTree(state)) return;
    const HostileTree hostile;
    tr::Options o;
    o.packFile = std::string(HOPVANE_SOURCE_DIR) + "/data/levels/Marvolyn - Tutorial.lev";
    o.frames = 10;
    o.input = tr::ParseInput("10 -\n");
    Child normal, refused;
    double normalSeconds = 0, refusedSeconds = 0;
    int runs = 0;
    for (auto _ : state) {
        o.tree = HOPVANE_TREE_DIR;
        normal = RunInChild(o);
        o.tree = hostile.Root();
        refused = RunInChild(o);
        state.SetIterationTime(refused.seconds);
        normalSeconds += normal.seconds;
        refusedSeconds += refused.seconds;
        ++runs;
    }
    if (normal.peakKb == 0 || refused.peakKb == 0) {
        state.SkipWithError("a run failed");
        return;
    }
    state.counters["normal_peak_MB"] = static_cast<double>(normal.peakKb) / 1024.0;
    state.counters["hostile_peak_MB"] = static_cast<double>(refused.peakKb) / 1024.0;
    state.counters["above_normal_MB"] = static_cast<double>(refused.peakKb - normal.peakKb) / 1024.0;
    state.counters["normal_s"] = normalSeconds / runs;
    state.counters["hostile_s"] = refusedSeconds / runs;
}
BENCHMARK(BM_StartWithHugePicture)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
