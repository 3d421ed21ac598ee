// The run's log "Debug.txt" in Files/: one line per event, CR LF, rewritten every run.
#pragma once
#include <string>

namespace hv {

// Stream of the log; 0 while no log is open.
extern int DebugFile;

// Appends one line to the log; with no log open the line is dropped.
int Debug(const std::string& text);
// Names an asset file (picture, sound, sample, music or font) that is missing
// or could not be read, in a detail line; the game goes on without it.
void DebugNotLoaded(const std::string& path);
// The handle an asset load gave, the file named in the log when it is 0.
int AssetLoaded(int handle, const std::string& path);
// Creates (or empties) Files/Debug.txt and writes its eight header lines.
void OpenLog();
// Writes out what is buffered and closes the log.
void CloseLog();

}  // namespace hv
