// The run's log "Debug.txt" in Files/: one line per event, CR LF, rewritten every run.
#pragma once
#include <string>

namespace hv {

// Stream of the log; 0 while no log is open.
extern int DebugFile;

// Appends one line to the log; with no log open the line is dropped.
int Debug(const std::string& text);
// Creates (or empties) Files/Debug.txt and writes its eight header lines.
void OpenLog();
// Writes out what is buffered and closes the log.
void CloseLog();

}  // namespace hv
