#include "lvtext.h"

#include "framework/globals.h"
#include "platform/files.h"

namespace hv::lv {

bool IsLevelHeader(const std::string& line) { return Upper(Trim(line)) == "[LEVEL]"; }
bool IsDataMarker(const std::string& line) { return Upper(Trim(line)) == "[DATA]"; }
bool IsPackedMarker(const std::string& line) { return Upper(Trim(line)) == "[DATACMP]"; }
bool IsMidpoint(const std::string& line) { return Upper(Trim(line)) == "[MIDPOINT]"; }

namespace {
bool EndsInLev(const std::string& name) {
    return name.size() >= 4 && Upper(name.substr(name.size() - 4)) == ".LEV";
}
bool IsPackFile(const std::string& name) { return pf::FileType(Paths.levels + name) == pf::FILETYPE_FILE; }
}  // namespace

std::string ResolvePack(const std::string& name) {
    // Bare names in the levels folder only: nothing may reach outside it.
    if (Paths.levels.empty()) return "";
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return "";
    // The name as the scan listed it is opened as it stands, never re-cased.
    if (EndsInLev(name) && IsPackFile(name)) return name;
    const std::string wanted = (EndsInLev(name) ? name.substr(0, name.size() - 4) : name) + ".lev";
    if (IsPackFile(wanted)) return wanted;
    const std::string key = Upper(wanted);
    for (const auto& entry : pf::ReadDir(Paths.levels))
        if (Upper(entry) == key && IsPackFile(entry)) return entry;
    return "";
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    const int f = pf::ReadFile(path);
    if (!f) return false;
    while (!pf::Eof(f)) lines.push_back(pf::ReadLine(f));
    pf::CloseFile(f);
    return true;
}

int64_t PutLine(int file, const std::string& text) {
    pf::WriteLine(file, text);
    return static_cast<int64_t>(text.size()) + 2;
}

namespace {
const char* const kTemp = "tmp.tmp";
}  // namespace

void ClearTemporaries() {
    if (Paths.levels.empty()) return;
    pf::DeleteFile(Paths.levels + kTemp);
    pf::DeleteFile(Paths.levels + "tmp2.tmp");  // the level move clears this name too
}

bool ReplaceFile(const std::string& target, const std::function<int64_t(int file)>& write) {
    if (Paths.levels.empty()) return false;
    const std::string tmp = Paths.levels + kTemp;
    const int f = pf::WriteFile(tmp);
    if (!f) return false;
    const int64_t expected = write(f);
    pf::CloseFile(f);
    if (pf::FileSize(tmp) != expected || !pf::RenameFile(tmp, Paths.levels + target)) {
        pf::DeleteFile(tmp);
        return false;
    }
    return true;
}

bool ReplaceFile(const std::string& target, const std::vector<std::string>& lines) {
    return ReplaceFile(target, [&](int f) {
        int64_t n = 0;
        for (const auto& line : lines) n += PutLine(f, line);
        return n;
    });
}

}  // namespace hv::lv
