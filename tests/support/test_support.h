// Helpers for tests: temporary data trees and inline fixture files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace testing_support {

// A fresh folder under the system's temp folder, removed when the object dies.
class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    const std::string& Root() const { return root_; }
    std::string Path(const std::string& rel) const { return root_ + "/" + rel; }
    // Writes text (bytes as given) at rel, creating folders on the way.
    void Write(const std::string& rel, const std::string& text) const;
    std::string Read(const std::string& rel) const;
    bool Exists(const std::string& rel) const;

private:
    std::string root_;
};

// Watches folders for files written whole (a file renamed into place, or one
// closed after writing) and keeps their names in the order the writes finished,
// across every folder watched. The kernel reports each write, so a test can count
// them and order them without the program's help.
class FileWrites {
public:
    explicit FileWrites(const std::vector<std::string>& folders);
    ~FileWrites();
    FileWrites(const FileWrites&) = delete;
    FileWrites& operator=(const FileWrites&) = delete;
    // Names written since the last call, oldest first; names in `ignore` (a
    // temporary, the log) are left out.
    std::vector<std::string> Take(const std::vector<std::string>& ignore = {});
    // How many times `name` was written since the last Take.
    int Count(const std::string& name);

private:
    int fd_ = -1;
};

// The whole file's bytes; empty when it cannot be read.
std::string FileBytes(const std::string& path);
// The file names of the level packs that ship with the game (data/levels/*.lev of
// the source folder), sorted.
std::vector<std::string> ShippedPacks(const std::string& sourceDir);
// How many playable levels (packed ones) a pack file's bytes hold.
int PlayableLevels(const std::string& packBytes);
// A test name for a level of a shipped pack: the file's stem with every character
// but letters and digits made "_", then "_" and the play number.
std::string LevelTestName(const std::string& packFile, int level);

// The bytes of a 16-bit PCM WAV file holding `samples` (interleaved when stereo).
std::string PcmWav(const std::vector<int16_t>& samples, int rate = 22050, int channels = 1);
// A mono sound of `frames` frames at 22050 Hz with something audible in it.
std::string BeepWav(int frames);

// A headless backend on which the player lets go of Esc while the game waits for
// that without showing frames (the pause menu's waits for Esc to come up).
class EscReleasingBackend : public pf::Headless {
public:
    int escReleases = 0;  // how many such waits end with Esc let go
    int idleSleeps = 0;
    void Sleep(int ms) override;
    void Show(int sync) override;
    void PumpEvents(std::vector<pf::InputEvent>& out) override;
};

// A headless backend that gives up on a wait that shows no frame: far more event
// pumps than any frame needs end the run with a HeadlessStop, so a screen that
// waits for input nobody sends fails its test instead of hanging it.
class StallGuardBackend : public pf::Headless {
public:
    using pf::Headless::Headless;
    int pumpsSinceShow = 0;
    void Show(int sync) override;
    void PumpEvents(std::vector<pf::InputEvent>& out) override;
};

}  // namespace testing_support
