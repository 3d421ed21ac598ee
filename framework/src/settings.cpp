#include "framework/settings.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "framework/globals.h"
#include "framework/log.h"
#include "framework/text.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/system.h"

namespace hv {

int driverChosen = 0;  // "fp" in older notes

namespace {

// Set when Setup.ini is there but could not be read: the run then never writes
// over it, so a passing fault cannot cost the player's settings.
bool iniUnreadable = false;

struct Binding {
    int slot, code;
};
// Set 1 play controls, set 2 editor controls, slot 50 restart level.
constexpr Binding kDefaultKeys[] = {
    {0, 38},  {3, 37},  {5, 39},  {8, 40},  {10, 90}, {11, 88}, {12, 67}, {13, 86}, {20, 87},
    {23, 65}, {25, 68}, {28, 83}, {30, 90}, {31, 88}, {32, 81}, {33, 69}, {50, 82},
};

// The start-up binding of a slot, 0 when it has none.
int DefaultKey(int slot) {
    for (const Binding& b : kDefaultKeys)
        if (b.slot == slot) return b.code;
    return 0;
}

// Absolute value that cannot overflow on the most negative int.
int AbsInt(int v) {
    if (v == INT_MIN) return INT_MAX;
    return v < 0 ? -v : v;
}

// First n characters upper-cased equal the prefix; a shorter name never matches.
bool HasPrefix(const std::string& name, const std::string& prefix) {
    if (name.size() < prefix.size()) return false;
    return Upper(name.substr(0, prefix.size())) == prefix;
}

const std::string& DriverName(int index) {
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(AuxDrivers.size())) return none;
    return AuxDrivers[static_cast<size_t>(index)];
}

void ApplyLine(const std::string& line) {
    const std::string key = IniLeft(line);
    const std::string value = IniRight(line);
    const std::string upper = Upper(value);
    if (key == "AUDIODRIVER") {
        driverChosen = 1;
        for (size_t i = 0; i < AuxDrivers.size(); ++i)
            if (value == AuxDrivers[i]) Options[OptDriver] = static_cast<int>(i);
    }
    if (key == "FULLSCREEN" && (upper == "TRUE" || upper == "ON")) {
        Options[OptFullscreen] = 1;
        Debug("\tSetting to Fullscreen");
    }
    if ((key == "JUMP STYLE" || key == "JMP") && upper == "WIMP") Options[OptJumpStyle] = 1;
    if (key == "GFX ENGINE" || key == "GFXENGINE") {
        // The display always opens through OpenGL; ChangeRes puts slot 3 back to 0.
        if (upper == "DX9") {
            Options[OptRenderer] = 1;
            Debug("\tDirectX 9 Mode");
        }
        if (upper == "DX7") {
            Options[OptRenderer] = 2;
            Debug("\tDirectX 7 Mode");
        }
    }
    if (key == "WIDTH") Options[OptWidth] = AbsInt(TextInt(value));
    if (key == "HEIGHT") Options[OptHeight] = AbsInt(TextInt(value));
    if (key == "ESS") {
        Options[OptFrameSkip] = 1;
        Debug("\tAssuming Emergency Slow System values.");
    }
    if (key == "KEY") {
        int slot = AbsInt(TextInt(SplitText(value, ",", 1, 0)));
        int code = AbsInt(TextInt(SplitText(value, ",", 2, 0)));
        // Any code is kept as written; one that names no key or joystick input is
        // never active (key() bounds every lookup), and goes back into the file as read.
        if (slot >= 0 && slot <= 99) KeyV[slot] = code;
    }
    // Volumes beyond 100 would push channel volumes above full.
    if (key == "MASTER") Options[OptMaster] = std::min(AbsInt(TextInt(value)), 100);
    if (key == "SOUND") Options[OptSound] = std::min(AbsInt(TextInt(value)), 100);
    if (key == "MUSIC") Options[OptMusic] = std::min(AbsInt(TextInt(value)), 100);
}

}  // namespace

void SetDefaults() {
    std::fill(std::begin(Options), std::end(Options), 0);
    std::fill(std::begin(KeyV), std::end(KeyV), 0);
    for (const Binding& b : kDefaultKeys) KeyV[b.slot] = b.code;
    Options[OptWidth] = 1024;
    Options[OptHeight] = 768;
    Options[OptFullscreen] = 0;
    Options[OptFrameSkip] = 0;
    Options[OptMaster] = 50;
    Options[OptSound] = 50;
    Options[OptMusic] = 50;
}

void ReadIni() {
    driverChosen = 0;
    iniUnreadable = false;
    const std::string path = Paths.files + "Setup.ini";
    // A save killed before its rename leaves the temporary; the file itself is whole.
    pf::DeleteFile(Paths.files + "Setup.ini.tmp");
    // Something that is not a file (a folder, say) counts as missing; a file that is
    // there but cannot be read (or cannot even be looked at) is kept as it is.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    const bool missing = ec ? ec == std::errc::no_such_file_or_directory : !std::filesystem::exists(status);
    if (missing || (!ec && std::filesystem::is_directory(status))) return;
    int f = ec ? 0 : pf::ReadFile(path);
    if (f == 0) {
        iniUnreadable = true;
        Debug("\tSetup File cannot be read; it is left as it is");
        return;
    }
    Debug("\tReading Setup File");
    do {
        ApplyLine(pf::ReadLine(f));
    } while (!pf::Eof(f));
    pf::CloseFile(f);
}

std::string IniText() {
    std::string out;
    auto line = [&](const std::string& s) { out += s + "\r\n"; };
    line("[Graphics]");
    line(Options[OptFullscreen] == 1 ? "Fullscreen = True" : "Fullscreen = False");
    line(Options[OptRenderer] == 1 ? "GFX Engine = DX9" : Options[OptRenderer] == 2 ? "GFX Engine = DX7" : "GFX Engine = OpenGL");
    line("Width=" + std::to_string(Options[OptWidth]));
    line("Height=" + std::to_string(Options[OptHeight]));
    if (Options[OptFrameSkip] == 1) line("ESS=1 ; This is a slow system, and things must run a wee bit slower for it.  Awww..");
    line("");
    line("[Audio]");
    line("Master = " + std::to_string(Options[OptMaster]));
    line("Sound = " + std::to_string(Options[OptSound]));
    line("Music = " + std::to_string(Options[OptMusic]));
    line("AudioDriver = " + DriverName(Options[OptDriver]));
    for (const std::string& name : AuxDrivers) line("; AudioDriver = " + name);
    line("");
    line("[Controls]");
    for (int slot = 0; slot <= 99; ++slot)
        if (KeyV[slot] > 0 || (KeyV[slot] == 0 && DefaultKey(slot) != 0))
            line("Key=" + std::to_string(slot) + "," + std::to_string(KeyV[slot]));
    line(Options[OptJumpStyle] == 1 ? "Jump Style = Wimp" : "Jump Style = 1337");
    return out;
}

int SaveIni() {
    if (iniUnreadable) {
        Debug("\tSetup File was not readable; not written");
        return 0;
    }
    // Written beside the old file and renamed over it once whole, so a crash or a
    // full disk keeps the old one.
    if (!pf::ReplaceText(Paths.files + "Setup.ini", Paths.files + "Setup.ini.tmp", IniText()))
        Debug("\tCould not write Setup File");
    return 0;
}

void ListAudioDrivers() {
    AuxDrivers = pf::AudioDrivers();
    for (const std::string& name : AuxDrivers) pf::Trace(name);
}

void ChooseAudioDriver() {
    if (driverChosen == 0) {
        const std::string mixer = Upper(std::string(pf::kMixerDriverName).substr(0, 4));
        for (size_t i = 0; i < AuxDrivers.size(); ++i) {
            const std::string& name = AuxDrivers[i];
            if (HasPrefix(name, "OPENAL") && driverChosen == 0) {
                Options[OptDriver] = static_cast<int>(i);
                driverChosen = 1;
            }
            if (HasPrefix(name, mixer) || HasPrefix(name, "DIRECT")) {
                Options[OptDriver] = static_cast<int>(i);
                driverChosen = 1;
            }
        }
    }
    Debug("Setting Audio Driver");
    const std::string name = DriverName(Options[OptDriver]);
    pf::Trace("?" + name);
    if (!name.empty() && pf::AudioDriverExists(name)) {
        if (!HasPrefix(name, "OPENAL")) pf::SetAudioDriver(name);
        else if (pf::EnableOpenALAudio()) pf::SetAudioDriver(name);
    }
    pf::Trace("!");
    Debug("Set Audio Driver");
    Debug("");
}

}  // namespace hv
