// The real program run from a fresh copy of the tests' data tree.
#pragma once
#include <string>
#include <sys/types.h>

namespace e2e {

class GameProcess {
public:
    // Copies `tree` to `workDir`/Hopvane, without the files a run writes, so every
    // run starts as a first one and the tests' tree stays as it is.
    GameProcess(const std::string& tree, const std::string& workDir);
    ~GameProcess();  // kills the program if it still runs
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Start();  // false (with Problem()) when the copy or the start failed
    bool Running();
    bool Signal(int sig);  // false when the program no longer runs
    // Waits up to ms for the program to end; true once it has.
    bool WaitExit(int ms);
    int ExitStatus() const { return status_; }  // the wait status once ended
    std::string Problem() const { return problem_; }
    std::string Root() const { return root_; }  // the copy, with "/" at the end
    std::string Output() const;                 // what the program wrote to stdout/stderr

private:
    std::string tree_, work_, root_, problem_;
    pid_t pid_ = -1;
    int status_ = -1;
};

}  // namespace e2e
