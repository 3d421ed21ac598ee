// Files and folders, and byte streams (open files are int handles, 0 meaning none).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pf {

enum FileKind : int { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };

int FileType(const std::string& path);
int64_t FileSize(const std::string& path);
std::vector<std::string> ReadDir(const std::string& path);  // names, without "." and ".."
bool ChangeDir(const std::string& path);
std::string CurrentDir();
bool CreateDir(const std::string& path, bool recurse = false);
bool DeleteFile(const std::string& path);
bool DeleteDir(const std::string& path, bool recurse = false);
bool RenameFile(const std::string& from, const std::string& to);
bool CopyFile(const std::string& from, const std::string& to);
// The folder that holds the running program, absolute, without a trailing slash.
std::string AppDir();
std::string ExtractDir(const std::string& path);
std::string StripDir(const std::string& path);
std::string ExtractExt(const std::string& path);

int ReadFile(const std::string& path);   // for reading
int WriteFile(const std::string& path);  // created or truncated
int OpenFile(const std::string& path);   // reading and writing, kept
void CloseFile(int file);
bool Eof(int file);
int64_t StreamPos(int file);
int64_t StreamSize(int file);
void SeekStream(int file, int64_t pos);
// A line ends at LF, NUL or the end of the file; every CR is dropped.
std::string ReadLine(int file);
// Every line of a file by ReadLine's rules, read in blocks: what a loop of
// ReadLine until Eof gives. False when the file cannot be opened.
bool LoadLines(const std::string& path, std::vector<std::string>& lines);
// The same lines handed one at a time as they are read, for a reader that keeps
// few of them: onLine may take the line (move from it) and returns false to stop
// reading. False when the file cannot be opened.
bool ForEachLine(const std::string& path, const std::function<bool(std::string& line)>& onLine);
// Writes the text and CR LF, one byte per character.
void WriteLine(int file, const std::string& text);
int ReadByte(int file);
void WriteByte(int file, int value);
int32_t ReadInt(int file);  // little-endian
void WriteInt(int file, int32_t value);
std::string ReadString(int file, int length);
void WriteString(int file, const std::string& text);
void FlushStream(int file);

// Whole-file helpers for the generator and tests.
bool LoadText(const std::string& path, std::string& out);
bool SaveText(const std::string& path, const std::string& text);
// Writes text to `temp` and renames it over `path` only when every byte reached the
// disk; otherwise `temp` is removed, `path` keeps what it held, and false comes back.
bool ReplaceText(const std::string& path, const std::string& temp, const std::string& text);

}  // namespace pf
