/*
 * Test helpers for temporary folders, kernel file-write events, WAV bytes and headless backends.
 * FileWrites keeps one inotify descriptor that watches every given folder. Take drains whatever
 * events are queued without blocking, and Count goes through Take, so both consume the same event
 * stream. TempTree makes a unique folder with mkdtemp, resolves Write, Read and Exists under it,
 * and removes it recursively on destruction. The two backend subclasses wrap pf::Headless and
 * count sleeps or pumps between Show calls to spot waits that present no frame.
 */
#include "test_support.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <sys/inotify.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testing_support {

FileWrites::FileWrites(const std::vector<std::string>& folders) {
    // Non-blocking, so the read in Take returns once the queue is empty instead of waiting.
    // Close-on-exec keeps the descriptor out of programs started with system().
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("inotify is not available");
    // A file is reported when it is closed after writing or renamed into the folder, not on each
    // write call.
    for (const std::string& f : folders)
        if (inotify_add_watch(fd_, f.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0)
            throw std::runtime_error("cannot watch " + f);
}

FileWrites::~FileWrites() {
    if (fd_ >= 0) close(fd_);
}

std::vector<std::string> FileWrites::Take(const std::vector<std::string>& ignore) {
    std::vector<std::string> names;
    // Aligned for inotify_event so the casts below can read events in place; one read may return
    // several records of varying length.
    alignas(inotify_event) char buf[8192];
    for (;;) {
        const ssize_t n = read(fd_, buf, sizeof buf);
        // With IN_NONBLOCK, an empty queue makes read return -1, which ends the drain.
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* ev = reinterpret_cast<const inotify_event*>(buf + at);
            // Each record is the fixed header plus ev->len bytes of NUL-padded name, so this steps
            // to the next record before the current one is used.
            at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
            // Events about a watched folder itself carry no name and are dropped.
            if (ev->len == 0) continue;
            const std::string name(ev->name);
            if (std::find(ignore.begin(), ignore.end(), name) == ignore.end()) names.push_back(name);
        }
    }
    return names;
}

int FileWrites::Count(const std::string& name) {
    // Events counted here are consumed, so a later Take will not see them.
    const std::vector<std::string> names = Take();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TempTree::TempTree() {
    std::string tmpl = (fs::temp_directory_path() / "hopvane-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why the template is a writable string rather
    // than a literal.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
}

TempTree::~TempTree() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(root_, ec);
}

void TempTree::Write(const std::string& rel, const std::string& text) const {
    fs::path p = fs::path(root_) / rel;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << text;
}

std::string TempTree::Read(const std::string& rel) const { return FileBytes((fs::path(root_) / rel).string()); }

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> ShippedPacks(const std::string& sourceDir) {
    std::vector<std::string> names;
    const fs::path dir = fs::path(sourceDir) / "data" / "levels";
    std::error_code ec;
    if (fs::is_directory(dir, ec))
        for (const auto& e : fs::directory_iterator(dir, ec))
            if (e.is_regular_file() && e.path().extension() == ".lev") names.push_back(e.path().filename().string());
    // Sorted because the order of a directory listing is unspecified. A missing folder gives an
    // empty list.
    std::sort(names.begin(), names.end());
    return names;
}

int PlayableLevels(const std::string& packBytes) {
    std::istringstream in(packBytes);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        const size_t a = line.find_first_not_of(" \t");
        const size_t b = line.find_last_not_of(" \t\r");
        // A line counts only if, once leading spaces and tabs and trailing spaces, tabs and CR are
        // removed, it is exactly "[DataCMP]". For example, "\t[DataCMP]\r" counts, while "[Data]"
        // and "[DataCMP] x" do not.
        if (a != std::string::npos && line.compare(a, b - a + 1, "[DataCMP]") == 0) ++n;
    }
    return n;
}

std::string LevelTestName(const std::string& packFile, int level) {
    // For example, "my-pack.lev" with level 3 gives "my_pack_3".
    std::string n = fs::path(packFile).stem().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n + "_" + std::to_string(level);
}

std::string PcmWav(const std::vector<int16_t>& samples, int rate, int channels) {
    // These helpers write values as little-endian bytes, as RIFF requires.
    auto le32 = [](uint32_t v) {
        return std::string{char(v & 255), char(v >> 8 & 255), char(v >> 16 & 255), char(v >> 24 & 255)};
    };
    auto le16 = [](uint16_t v) { return std::string{char(v & 255), char(v >> 8 & 255)}; };
    // Two bytes per sample. For example, 100 samples give 200 data bytes and a RIFF size of 236,
    // which is the 36 bytes from WAVE through the data length plus the data.
    const uint32_t data = static_cast<uint32_t>(samples.size()) * 2;
    const uint32_t ch = static_cast<uint32_t>(channels);
    // The fmt chunk holds format 1 (PCM), the channel count, the rate, the byte rate (rate × 2 ×
    // channels), the block align (2 × channels) and 16 bits. For example, 22050 Hz mono gives a
    // byte rate of 44100 and an align of 2.
    std::string w = "RIFF" + le32(36 + data) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(static_cast<uint16_t>(ch)) +
                    le32(static_cast<uint32_t>(rate)) + le32(static_cast<uint32_t>(rate) * 2 * ch) +
                    le16(static_cast<uint16_t>(2 * ch)) + le16(16) + "data" + le32(data);
    // The cast to uint16_t keeps the two's-complement bits, so negative samples are written
    // correctly.
    for (int16_t v : samples) w += le16(static_cast<uint16_t>(v));
    return w;
}

std::string BeepWav(int frames) {
    std::vector<int16_t> s(static_cast<size_t>(frames));
    // A sawtooth that stays within 0 to 16383 and wraps. For example, i = 169 gives 16393 & 0x3fff
    // = 9.
    for (int i = 0; i < frames; ++i) s[static_cast<size_t>(i)] = static_cast<int16_t>((i * 97) & 0x3fff);
    return PcmWav(s);
}

void EscReleasingBackend::Sleep(int ms) {
    pf::Headless::Sleep(ms);
    // Counts sleeps since the last Show, so a long run of them shows a wait that presents no
    // frame.
    ++idleSleeps;
}

void EscReleasingBackend::Show(int sync) {
    idleSleeps = 0;
    pf::Headless::Show(sync);
}

void EscReleasingBackend::PumpEvents(std::vector<pf::InputEvent>& out) {
    pf::Headless::PumpEvents(out);
    // A frame's pacing sleeps at most about 15 times; far more means a wait.
    if (idleSleeps > 40 && escReleases > 0) {
        // Each release uses one from the budget and resets the count, so every long wait gets at
        // most one KeyUp for code 27 (Esc).
        --escReleases;
        idleSleeps = 0;
        pf::InputEvent up{pf::InputKind::KeyUp};
        up.code = 27;
        out.push_back(up);
    }
}

void StallGuardBackend::Show(int sync) {
    pumpsSinceShow = 0;
    pf::Headless::Show(sync);
}

void StallGuardBackend::PumpEvents(std::vector<pf::InputEvent>& out) {
    // The count rises before the pump, so the throw comes on the 100001st pump since the last
    // Show, carrying Frames().
    if (++pumpsSinceShow > 100000) throw pf::HeadlessStop{Frames()};
    pf::Headless::PumpEvents(out);
}

bool TempTree::Exists(const std::string& rel) const { return fs::exists(fs::path(root_) / rel); }

}  // namespace testing_support
