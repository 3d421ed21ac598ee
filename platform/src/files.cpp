/*
 * Wraps the filesystem and C stdio so that failures come back as false, -1, 0, FILETYPE_NONE or an
 * empty string, not as exceptions, by using the error_code overloads throughout. Open files live
 * in a map from int handles to FILE pointers, and each stream call looks its handle up and quietly
 * does nothing, or returns a neutral value, for an unknown one. Lines are written ending in CR LF
 * and read back with every CR dropped, ending at LF, NUL or the end of the file. Integers travel
 * as four little-endian bytes. ResetFiles closes every open stream.
 */
#include "platform/files.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>

#include "internal.h"

namespace fs = std::filesystem;

namespace pf {

namespace {
// Owns its FILE pointer; only CloseFile and ResetFiles close it.
struct Stream {
    std::FILE* fp = nullptr;
};
std::map<int, Stream> streams;
// Starts at 1 so 0 can mean failure; it is never reset, so a closed handle is not handed out
// again.
int nextStream = 1;

// Null for a handle not in the map, which every stream call checks before touching the file.
std::FILE* Fp(int file) {
    auto it = streams.find(file);
    return it == streams.end() ? nullptr : it->second.fp;
}

// A number is taken only after fopen succeeds, so a failed open uses none up.
int Open(const std::string& path, const char* mode) {
    if (path.empty()) return 0;
    std::error_code ec;
    if (fs::is_directory(path, ec)) return 0;  // a folder is never a stream
    std::FILE* fp = std::fopen(path.c_str(), mode);
    if (!fp) return 0;
    int h = nextStream++;
    streams[h].fp = fp;
    return h;
}
}  // namespace

// status follows links, so a broken link reads as FILETYPE_NONE; anything existing that is not a
// directory counts as FILETYPE_FILE.
int FileType(const std::string& path) {
    if (path.empty()) return FILETYPE_NONE;
    std::error_code ec;
    auto st = fs::status(path, ec);
    if (ec) return FILETYPE_NONE;
    if (fs::is_directory(st)) return FILETYPE_DIR;
    if (fs::exists(st)) return FILETYPE_FILE;
    return FILETYPE_NONE;
}

// -1 for a missing path and for a directory, both of which file_size reports as errors.
int64_t FileSize(const std::string& path) {
    std::error_code ec;
    auto n = fs::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(n);
}

// Stops at the first error, so a missing or unreadable folder gives an empty list; names only, in
// the order the system lists them.
std::vector<std::string> ReadDir(const std::string& path) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(it->path().filename().string());
    return out;
}

bool ChangeDir(const std::string& path) { return ::chdir(path.c_str()) == 0; }

std::string CurrentDir() {
    std::error_code ec;
    auto p = fs::current_path(ec);
    return ec ? std::string() : p.string();
}

// Success is judged by whether a directory is there afterwards, so asking for one that already
// exists returns true.
bool CreateDir(const std::string& path, bool recurse) {
    std::error_code ec;
    if (recurse) fs::create_directories(path, ec);
    else fs::create_directory(path, ec);
    return FileType(path) == FILETYPE_DIR;
}

// Only non-directories; a directory path returns false without trying.
bool DeleteFile(const std::string& path) {
    if (FileType(path) != FILETYPE_FILE) return false;
    std::error_code ec;
    return fs::remove(path, ec);
}

// A non-recursive remove fails on a folder that is not empty; success needs no error and the path
// gone.
bool DeleteDir(const std::string& path, bool recurse) {
    if (FileType(path) != FILETYPE_DIR) return false;
    std::error_code ec;
    if (recurse) fs::remove_all(path, ec);
    else fs::remove(path, ec);
    return !ec && FileType(path) == FILETYPE_NONE;
}

// An existing target is replaced, which ReplaceText relies on.
bool RenameFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

bool CopyFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

// Follows the Linux link to the running executable; without it, falls back to the working
// directory.
std::string AppDir() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return CurrentDir();
    return exe.parent_path().string();
}

// Only '/' separates: "a/b/c.txt" gives "a/b", and "c.txt" gives "".
std::string ExtractDir(const std::string& path) {
    auto p = path.find_last_of('/');
    return p == std::string::npos ? std::string() : path.substr(0, p);
}

std::string StripDir(const std::string& path) {
    auto p = path.find_last_of('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

// Looks in the last component only: "a.tar.gz" gives "gz", "dir.v2/readme" gives "".
std::string ExtractExt(const std::string& path) {
    std::string name = StripDir(path);
    auto p = name.find_last_of('.');
    return p == std::string::npos ? std::string() : name.substr(p + 1);
}

// Read only; write creates or truncates; open needs an existing file and allows both.
int ReadFile(const std::string& path) { return Open(path, "rb"); }
int WriteFile(const std::string& path) { return Open(path, "wb"); }
int OpenFile(const std::string& path) { return Open(path, "r+b"); }

void CloseFile(int file) {
    auto it = streams.find(file);
    if (it == streams.end()) return;
    std::fclose(it->second.fp);
    streams.erase(it);
}

// Peeks one byte and pushes it back; an unknown handle or a read error also counts as the end.
bool Eof(int file) {
    std::FILE* fp = Fp(file);
    if (!fp) return true;
    int c = std::fgetc(fp);
    if (c == EOF) return true;
    std::ungetc(c, fp);
    return false;
}

int64_t StreamPos(int file) {
    std::FILE* fp = Fp(file);
    return fp ? std::ftell(fp) : -1;
}

// Seeks to the end and back, so the position is unchanged afterwards.
int64_t StreamSize(int file) {
    std::FILE* fp = Fp(file);
    if (!fp) return -1;
    long here = std::ftell(fp);
    std::fseek(fp, 0, SEEK_END);
    long size = std::ftell(fp);
    std::fseek(fp, here, SEEK_SET);
    return size;
}

void SeekStream(int file, int64_t pos) {
    if (std::FILE* fp = Fp(file)) std::fseek(fp, static_cast<long>(pos), SEEK_SET);
}

// LF, NUL or end of file ends the line and the ending byte is consumed; CRs are dropped wherever
// they stand, and an empty line and the end of the file both give "".
std::string ReadLine(int file) {
    std::string line;
    std::FILE* fp = Fp(file);
    if (!fp) return line;
    // Gathered in a block and appended a block at a time: a megabyte line must not
    // cost a call and a lock per character.
    char block[4096];
    size_t used = 0;
    for (;;) {
        const int c = getc_unlocked(fp);
        if (c == EOF || c == '\n' || c == 0) break;
        if (c == '\r') continue;
        block[used++] = static_cast<char>(c);
        if (used == sizeof block) {
            line.append(block, used);
            used = 0;
        }
    }
    // Appends what is left after the last full block.
    line.append(block, used);
    return line;
}

// Splits lines as ReadLine does; the callback gets the shared buffer, may take its contents, and
// returns false to stop early. Returns false only when the file cannot be opened.
bool ForEachLine(const std::string& path, const std::function<bool(std::string& line)>& onLine) {
    const int f = ReadFile(path);
    if (!f) return false;
    std::FILE* fp = Fp(f);
    // One buffer for every line: a line the caller does not take costs no
    // allocation, however long it is.
    std::string line;
    bool open = false;  // bytes seen since the last line end (CRs alone included)
    bool more = true;
    // Hands the line over, records whether to go on, and empties the buffer for the next line.
    auto end = [&] {
        open = false;
        more = onLine(line);
        line.clear();
    };
    std::vector<char> block(size_t{1} << 16);
    while (more) {
        const size_t got = std::fread(block.data(), 1, block.size(), fp);
        const char* p = block.data();
        const char* const stopAt = p + got;
        const char* lf = nullptr;  // the next LF at or after p, searched once per LF
        while (more && p < stopAt) {
            // The LF search is redone only once p has moved past the last one found.
            if (!lf || lf < p) {
                lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(stopAt - p)));
                if (!lf) lf = stopAt;
            }
            // A NUL before the LF ends the line there and the bytes after it start the next:
            // "ab\0cd\n" gives "ab" and then "cd".
            const char* nul = static_cast<const char*>(std::memchr(p, 0, static_cast<size_t>(lf - p)));
            const char* stop = nul ? nul : lf;
            for (const char* at = p; at < stop;) {
                const char* cr = static_cast<const char*>(std::memchr(at, '\r', static_cast<size_t>(stop - at)));
                const char* to = cr ? cr : stop;
                line.append(at, static_cast<size_t>(to - at));
                at = cr ? cr + 1 : stop;
            }
            open = true;
            // No end byte before the block ran out: the line stays open and carries on in the next
            // read.
            if (stop == stopAt) break;
            end();
            p = stop + 1;
        }
        // A short read means the end of the file, or an error.
        if (got < block.size()) break;
    }
    if (more && open) end();  // the file ended mid-line
    CloseFile(f);
    return true;
}

// The vector is emptied first, so on failure it is left empty.
bool LoadLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    return ForEachLine(path, [&](std::string& line) {
        lines.emplace_back(line);  // a copy of its own size; the buffer is kept
        return true;
    });
}

// CR LF endings; the readers drop the CR, so a written line reads back unchanged.
void WriteLine(int file, const std::string& text) {
    if (std::FILE* fp = Fp(file)) {
        std::fwrite(text.data(), 1, text.size(), fp);
        std::fwrite("\r\n", 1, 2, fp);
    }
}

// 0 at the end of the file, the same as a zero byte.
int ReadByte(int file) {
    std::FILE* fp = Fp(file);
    if (!fp) return 0;
    int c = std::fgetc(fp);
    return c == EOF ? 0 : c;
}

void WriteByte(int file, int value) {
    if (std::FILE* fp = Fp(file)) std::fputc(value & 0xff, fp);
}

// Little-endian: bytes 01 00 00 00 give 1; past the end, missing bytes read as 0.
int32_t ReadInt(int file) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(ReadByte(file)) << (8 * i);
    return static_cast<int32_t>(v);
}

void WriteInt(int file, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) WriteByte(file, (v >> (8 * i)) & 0xff);
}

// Shorter than asked if the file ends first; a length of zero or less gives "".
std::string ReadString(int file, int length) {
    std::string s;
    std::FILE* fp = Fp(file);
    if (!fp || length <= 0) return s;
    s.resize(static_cast<size_t>(length));
    size_t got = std::fread(s.data(), 1, s.size(), fp);
    s.resize(got);
    return s;
}

void WriteString(int file, const std::string& text) {
    if (std::FILE* fp = Fp(file)) std::fwrite(text.data(), 1, text.size(), fp);
}

void FlushStream(int file) {
    if (std::FILE* fp = Fp(file)) std::fflush(fp);
}

// One read sized by StreamSize; an empty file gives "" and true.
bool LoadText(const std::string& path, std::string& out) {
    int f = ReadFile(path);
    if (!f) return false;
    out = ReadString(f, static_cast<int>(StreamSize(f)));
    CloseFile(f);
    return true;
}

// Truncates first; true means the file opened, not that every byte was written.
bool SaveText(const std::string& path, const std::string& text) {
    int f = WriteFile(path);
    if (!f) return false;
    WriteString(f, text);
    CloseFile(f);
    return true;
}

// Writes the temp file and renames it over path, so path keeps either its old text or the whole
// new text.
bool ReplaceText(const std::string& path, const std::string& temp, const std::string& text) {
    if (!SaveText(temp, text)) return false;
    // A full disk shows as a short file once the stream is closed.
    if (FileSize(temp) != static_cast<int64_t>(text.size()) || !RenameFile(temp, path)) {
        // Removes a temp file left short or unrenamed.
        DeleteFile(temp);
        return false;
    }
    return true;
}

namespace detail {
// Every handle becomes unknown; nextStream keeps counting.
void ResetFiles() {
    for (auto& [h, s] : streams) std::fclose(s.fp);
    streams.clear();
}
}  // namespace detail

}  // namespace pf
