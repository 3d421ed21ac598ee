#include "test_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testing_support {

TempTree::TempTree() {
    std::string tmpl = (fs::temp_directory_path() / "hopvane-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
}

TempTree::~TempTree() {
    std::error_code ec;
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
    std::sort(names.begin(), names.end());
    return names;
}

std::string PcmWav(const std::vector<int16_t>& samples, int rate, int channels) {
    auto le32 = [](uint32_t v) {
        return std::string{char(v & 255), char(v >> 8 & 255), char(v >> 16 & 255), char(v >> 24 & 255)};
    };
    auto le16 = [](uint16_t v) { return std::string{char(v & 255), char(v >> 8 & 255)}; };
    const uint32_t data = static_cast<uint32_t>(samples.size()) * 2;
    const uint32_t ch = static_cast<uint32_t>(channels);
    std::string w = "RIFF" + le32(36 + data) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(static_cast<uint16_t>(ch)) +
                    le32(static_cast<uint32_t>(rate)) + le32(static_cast<uint32_t>(rate) * 2 * ch) +
                    le16(static_cast<uint16_t>(2 * ch)) + le16(16) + "data" + le32(data);
    for (int16_t v : samples) w += le16(static_cast<uint16_t>(v));
    return w;
}

std::string BeepWav(int frames) {
    std::vector<int16_t> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) s[static_cast<size_t>(i)] = static_cast<int16_t>((i * 97) & 0x3fff);
    return PcmWav(s);
}

void EscReleasingBackend::Sleep(int ms) {
    pf::Headless::Sleep(ms);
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
    if (++pumpsSinceShow > 100000) throw pf::HeadlessStop{Frames()};
    pf::Headless::PumpEvents(out);
}

bool TempTree::Exists(const std::string& rel) const { return fs::exists(fs::path(root_) / rel); }

}  // namespace testing_support
