/*
 * Small text and file helpers for the level code: trimming and case-folded comparison on views,
 * splitting key = value lines, recognising marker lines, mapping a pack name to a file in the
 * levels folder, and replacing a file there by writing a temporary and renaming it. ReplaceFile's
 * size check relies on each line's bytes being counted through PutLine, CR LF included.
 */
#include "lvtext.h"

#include "framework/globals.h"
#include "platform/files.h"

namespace hv::lv {

std::string_view TrimView(std::string_view text) {
    size_t a = 0, b = text.size();
    while (a < b && static_cast<unsigned char>(text[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(text[b - 1]) <= 32) --b;
    return text.substr(a, b - a);
}

bool SameUpper(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only a to z are folded, so `upper` must already be upper-case: "Name" matches "NAME",
        // but "NAME" never matches "name".
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != upper[i]) return false;
    }
    return true;
}

KeyValue SplitKey(std::string_view line) {
    const std::string_view text = TrimView(line);
    const size_t eq = text.find('=');
    KeyValue kv;
    // With no "=", substr keeps the whole text, so the key is the whole line as well: "[Level]"
    // gives both key and value "[Level]".
    kv.key = TrimView(text.substr(0, eq));
    // Without "=" the value is the whole text; else it runs to the next "=".
    const size_t start = eq == std::string_view::npos ? 0 : eq + 1;
    // A line ending in "=" leaves the value empty; "a = b = c" gives key "a" and value "b".
    if (start < text.size()) {
        const size_t end = text.find('=', start);
        kv.value = TrimView(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    }
    return kv;
}

bool IsLevelHeader(std::string_view line) { return SameUpper(TrimView(line), "[LEVEL]"); }
bool IsDataMarker(std::string_view line) { return SameUpper(TrimView(line), "[DATA]"); }
bool IsPackedMarker(std::string_view line) { return SameUpper(TrimView(line), "[DATACMP]"); }
bool IsMidpoint(std::string_view line) { return SameUpper(TrimView(line), "[MIDPOINT]"); }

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
    // Both "Foo" and "Foo.LEV" try "Foo.lev" next.
    const std::string wanted = (EndsInLev(name) ? name.substr(0, name.size() - 4) : name) + ".lev";
    if (IsPackFile(wanted)) return wanted;
    const std::string key = Upper(wanted);
    // Last comes a case-blind match in the folder listing, and the first one in listing order
    // wins.
    for (const auto& entry : pf::ReadDir(Paths.levels))
        if (Upper(entry) == key && IsPackFile(entry)) return entry;
    return "";
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    return pf::LoadLines(path, lines);
}

int64_t PutLine(int file, const std::string& text) {
    pf::WriteLine(file, text);
    // The two extra bytes are the CR LF, so ReplaceFile can compare the sum with the file's size.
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
    // A short write or a failed rename deletes the temporary and leaves the target as it was.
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
