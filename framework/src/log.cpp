/*
 * Writes a debug log to Debug.txt in the Files folder. OpenLog closes any open log, creates the
 * file and writes a header. Debug writes only while a file is open, so calls before OpenLog or
 * after CloseLog do nothing. AssetLoaded logs a load that returned handle 0 and passes the handle
 * through.
 */
#include "framework/log.h"

#include "framework/globals.h"
#include "platform/files.h"

namespace hv {

int DebugFile = 0;

int Debug(const std::string& text) {
    if (DebugFile != 0) pf::WriteLine(DebugFile, text);
    return 0;
}

void DebugNotLoaded(const std::string& path) {
    // Named from the program's folder, where the player finds it.
    const bool inTree = !Paths.root.empty() && path.compare(0, Paths.root.size(), Paths.root) == 0;
    // A path outside the root is logged in full.
    Debug("\tCould Not Load : " + (inTree ? path.substr(Paths.root.size()) : path));
}

int AssetLoaded(int handle, const std::string& path) {
    if (handle == 0) DebugNotLoaded(path);
    return handle;
}

void OpenLog() {
    CloseLog();
    DebugFile = pf::WriteFile(Paths.files + "Debug.txt");
    const std::string rule(28, '-');
    Debug("Marvolyn's Orrinworks Engine");
    Debug(rule);
    Debug("Week #" + std::to_string(OrrinIssue));
    Debug(rule);
    Debug(GameName);
    Debug(rule);
    Debug("");
    Debug("Loading");
}

void CloseLog() {
    if (DebugFile != 0) pf::CloseFile(DebugFile);
    DebugFile = 0;
}

}  // namespace hv
