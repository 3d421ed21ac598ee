#include "lvtext.h"

#include "framework/globals.h"
#include "platform/files.h"

namespace hv::lv {

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32) --b;
    return s.substr(a, b - a);
}

std::string Upper(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string Field(const std::string& text, char sep, int index) {
    const std::string t = Trim(text);
    size_t start = 0;
    for (int k = 1; k < index; ++k) {
        const size_t p = t.find(sep, start);
        if (p == std::string::npos) {
            if (k == 1) continue;  // field 2 without a separator is the whole text
            return "-+-";
        }
        start = p + 1;
    }
    if (start >= t.size()) return "";
    const size_t end = t.find(sep, start);
    return t.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string KeyOf(const std::string& line) { return Upper(Trim(Field(line, '=', 1))); }
std::string ValueOf(const std::string& line) { return Trim(Field(line, '=', 2)); }

int32_t ToInt(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int base = 10;
    if (i < s.size() && s[i] == '$') base = 16, ++i;
    else if (i < s.size() && s[i] == '%') base = 2, ++i;
    uint32_t v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        if (d >= base) break;
        v = v * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
    }
    if (negative) v = 0u - v;
    return static_cast<int32_t>(v);
}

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

bool ReplaceFile(const std::string& target, const std::function<int64_t(int file)>& write) {
    if (Paths.levels.empty()) return false;
    const std::string tmp = Paths.levels + "tmp.tmp";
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
