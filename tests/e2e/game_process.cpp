/*
 * Prepares and runs the game for one test. Start wipes the work folder, copies the program's tree
 * into its Hopvane/ subfolder without the files a run writes, then forks and execs the program
 * there with stdout and stderr going to output.txt. Running polls the child without blocking and
 * stores its wait status once it has ended, which Signal and WaitExit rely on. The destructor
 * kills and reaps a child that still runs.
 */
#include "game_process.h"

#include "test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace e2e {

namespace {

// What a run of the game writes: left out of the copy, so the run starts afresh.
const std::set<std::string> kRunFiles = {
    "Setup.ini", "Setup.ini.tmp", "Debug.txt", "scores.dat", "scores.tmp",
    "crash.dat", "Available Levels.dat", "tmp.tmp", "tmp2.tmp",
};

}  // namespace

GameProcess::GameProcess(const std::string& tree, const std::string& workDir)
    : tree_(tree), work_(workDir), root_(workDir + "/Hopvane/") {}

GameProcess::~GameProcess() {
    if (pid_ > 0 && Running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
    }
}

bool GameProcess::Start() {
    std::error_code ec;
    fs::remove_all(work_, ec);
    fs::create_directories(root_, ec);
    if (!fs::is_regular_file(tree_ + "/hopvane")) {
        problem_ = "no program in " + tree_ + " (make test lays the tree out)";
        return false;
    }
    // The loop stops at the first error, and Start reports it below instead of launching from a
    // partial copy.
    for (auto it = fs::recursive_directory_iterator(tree_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path rel = fs::relative(it->path(), tree_);
        if (it->is_directory()) {
            fs::create_directories(root_ / rel, ec);
        } else if (!kRunFiles.count(rel.filename().string())) {
            fs::copy_file(it->path(), root_ / rel, fs::copy_options::overwrite_existing, ec);
        }
        if (ec) break;
    }
    if (ec) {
        problem_ = "copying the data tree: " + ec.message();
        return false;
    }
    const std::string program = root_ + "hopvane", output = work_ + "/output.txt";
    pid_ = fork();
    if (pid_ < 0) {
        problem_ = "fork failed";
        return false;
    }
    if (pid_ == 0) {
        // If the test process dies, the kernel sends SIGKILL to the game.
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        // Exit code 126 (chdir failed) and 127 (exec failed) tell the two failures apart in the
        // wait status.
        if (chdir(root_.c_str()) != 0) _exit(126);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return true;
}

bool GameProcess::Running() {
    if (pid_ <= 0) return false;
    if (status_ != -1) return false;
    int st = 0;
    // Returns 0 while the child runs and pid_ once it has ended. The status is stored because a
    // reaped child cannot be waited for again, and later calls return false from it.
    const pid_t r = waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
        status_ = st;
        return false;
    }
    return r == 0;
}

bool GameProcess::Signal(int sig) { return Running() && kill(pid_, sig) == 0; }

// Polls every 50 ms. Returns true at once when no child was started or it has already ended.
bool GameProcess::WaitExit(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (Running()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::string GameProcess::Output() const { return testing_support::FileBytes(work_ + "/output.txt"); }

}  // namespace e2e
