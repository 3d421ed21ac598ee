// The settings file: reading over the defaults, writing, and the audio driver choice.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "framework/globals.h"
#include "framework/input_codes.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "test_support.h"

namespace {

using testing_support::TempTree;

// With these four, index 2 is "FreeAudio CoreAudio", the line DefaultFileLines expects.
const std::vector<std::string> kFourDrivers = {"OpenAL", "FreeAudio", "FreeAudio CoreAudio", "Null"};

// A fresh data tree with the defaults in place and the log open.
struct SettingsFixture : ::testing::Test {
    TempTree tree;
    // Each test gets its own data root; the log is opened here so LogBody can read what the code
    // under test writes.
    void SetUp() override {
        pf::UseHeadless();
        hv::SetDataRoot(tree.Root());
        std::filesystem::create_directories(tree.Path("Files"));
        hv::SetDefaults();
        hv::driverChosen = 0;
        hv::AuxDrivers = kFourDrivers;
        hv::GameName = "#117 : Hopvane 2010 edition";
        hv::OpenLog();
    }
    void TearDown() override { hv::CloseLog(); }
    // The log's lines after its eight header lines.
    std::vector<std::string> LogBody() {
        // The log is closed before it is read, so the file holds every line written so far.
        hv::CloseLog();
        std::string text = tree.Read("Files/Debug.txt");
        std::vector<std::string> lines;
        size_t start = 0;
        // Splits at each CR LF; text after the last one leaves start short of the size, which the
        // next check reports.
        for (size_t p; (p = text.find("\r\n", start)) != std::string::npos; start = p + 2)
            lines.push_back(text.substr(start, p - start));
        EXPECT_EQ(start, text.size()) << "every log line ends with CR LF";
        if (lines.size() >= 8) lines.erase(lines.begin(), lines.begin() + 8);
        return lines;
    }
};

// Builds text the way SaveIni writes it, each line ending in CR LF.
std::string Crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The file SaveIni writes with the defaults and the four drivers, driver index 2.
std::vector<std::string> DefaultFileLines() {
    // Commented-out AudioDriver lines list every driver in AuxDrivers after the chosen one.
    return {"[Graphics]", "Fullscreen = False", "GFX Engine = OpenGL", "Width=1024", "Height=768", "", "[Audio]",
            "Master = 50", "Sound = 50", "Music = 50", "AudioDriver = FreeAudio CoreAudio",
            "; AudioDriver = OpenAL", "; AudioDriver = FreeAudio", "; AudioDriver = FreeAudio CoreAudio",
            "; AudioDriver = Null", "", "[Controls]", "Key=0,38", "Key=3,37", "Key=5,39", "Key=8,40",
            "Key=10,90", "Key=11,88", "Key=12,67", "Key=13,86", "Key=20,87", "Key=23,65", "Key=25,68",
            "Key=28,83", "Key=30,90", "Key=31,88", "Key=32,81", "Key=33,69", "Key=50,82", "Jump Style = 1337"};
}

TEST_F(SettingsFixture, DefaultsWriteTheDocumentedFile) {
    // Options[14] is the driver index written as AudioDriver.
    hv::Options[14] = 2;
    hv::SaveIni();
    EXPECT_EQ(tree.Read("Files/Setup.ini"), Crlf(DefaultFileLines()));
    // The file is written through Setup.ini.tmp, and no temporary file is left once the write
    // succeeds.
    EXPECT_FALSE(tree.Exists("Files/Setup.ini.tmp"));
}

TEST_F(SettingsFixture, OddlyWrittenFileReadsAndWritesBackAsExpected) {
    tree.Write("Files/Setup.ini",
               "; a comment line\n"
               "   fullscreen   =   on   \r\n"
               "[Audio]\n"
               "JMP=wimp\n"
               "Master = -40\n"
               "Sound = 250\n"
               "Music=abc\n"
               "ESS\n"
               "gfxengine = dx9\n"
               "Width = 1280 ; wide\n"
               "HEIGHT=\t960\n"
               "Key=0,87\n"       // slot 0 is read back
               "Key=100,38\n"     // no such slot
               "Key = -3 , 65\n"  // minus signs dropped
               "Key=5,0\n"        // unbinds
               "Key=12\n"         // slot and code alike
               "Key=8,260\n"      // a code that is no input: stored as read
               "Key=11,5\n"       // likewise
               "Key=13,500\n"     // likewise
               "Key=60,301,7\n"   // a joystick input; third field ignored
               "Colour = blue\n"
               "JUMPSTYLE = 1337\n"
               "AudioDriver = freeaudio\n"  // case counts: no match
               "Fullscreen = False\n");
    // Key names match in any case and with spaces removed; Fullscreen takes "on", and the closing
    // "Fullscreen = False" does not turn it back off; a bare "ESS" sets Options[7].
    hv::ReadIni();
    EXPECT_EQ(hv::driverChosen, 1);
    EXPECT_EQ(hv::Options[14], 0);
    EXPECT_EQ(hv::Options[1], 1);
    EXPECT_EQ(hv::Options[21], 1);
    // Minus signs are dropped and volumes capped: -40 gives 40, 250 gives 100, and "abc" gives 0.
    EXPECT_EQ(hv::Options[11], 40);
    EXPECT_EQ(hv::Options[12], 100);
    EXPECT_EQ(hv::Options[13], 0);
    EXPECT_EQ(hv::Options[7], 1);
    EXPECT_EQ(hv::Options[5], 1280);
    EXPECT_EQ(hv::Options[6], 960);
    hv::Options[3] = 0;  // the display set-up always goes back to OpenGL
    hv::SaveIni();
    EXPECT_EQ(tree.Read("Files/Setup.ini"),
              Crlf({"[Graphics]", "Fullscreen = True", "GFX Engine = OpenGL", "Width=1280", "Height=960",
                    "ESS=1 ; This is a slow system, and things must run a wee bit slower for it.  Awww..", "",
                    "[Audio]", "Master = 40", "Sound = 100", "Music = 0", "AudioDriver = OpenAL",
                    "; AudioDriver = OpenAL", "; AudioDriver = FreeAudio", "; AudioDriver = FreeAudio CoreAudio",
                    "; AudioDriver = Null", "", "[Controls]", "Key=0,87", "Key=3,65", "Key=5,0", "Key=8,260", "Key=10,90",
                    "Key=11,5", "Key=12,12", "Key=13,500", "Key=20,87", "Key=23,65", "Key=25,68", "Key=28,83",
                    "Key=30,90", "Key=31,88", "Key=32,81", "Key=33,69", "Key=50,82", "Key=60,301",
                    "Jump Style = Wimp"}));
    // Log lines come in file order: Fullscreen, then ESS, then the engine.
    EXPECT_EQ(LogBody(), (std::vector<std::string>{"\tReading Setup File", "\tSetting to Fullscreen",
                                                   "\tAssuming Emergency Slow System values.",
                                                   "\tDirectX 9 Mode"}));
}

TEST_F(SettingsFixture, ChoiceValuesThatAreNotExactChangeNothing) {
    // Choice values must match exactly: a trailing comment spoils "True", and a doubled space
    // spoils the key name; a number stops at the first non-digit, so "40 = 50" reads 40.
    tree.Write("Files/Setup.ini",
               "Fullscreen = True ; yes\n"
               "Jump  Style = Wimp\n"
               "Jump Style = 1337\n"
               "GFX Engine = OpenGL\n"
               "Master = 40 = 50\n");
    hv::ReadIni();
    EXPECT_EQ(hv::Options[1], 0);
    EXPECT_EQ(hv::Options[21], 0);
    EXPECT_EQ(hv::Options[3], 0);
    EXPECT_EQ(hv::Options[11], 40);
    EXPECT_EQ(hv::driverChosen, 0);
    EXPECT_EQ(LogBody(), std::vector<std::string>{"\tReading Setup File"});
}

// The reader's own log lines, one file line at a time.
TEST_F(SettingsFixture, EachLineLogsWhatItAsksFor) {
    const struct {
        const char* line;
        std::vector<std::string> log;  // after "\tReading Setup File"
    } cases[] = {
        {"Fullscreen = True", {"\tSetting to Fullscreen"}},
        {"fullscreen=on", {"\tSetting to Fullscreen"}},
        {"Fullscreen = yes", {}},
        {"GFX Engine = DX7", {"\tDirectX 7 Mode"}},
        {"gfxengine=Dx9", {"\tDirectX 9 Mode"}},
        {"GFX Engine = OpenGL", {}},
        {"GFX Engine = DX8", {}},
        {"ESS = 0", {"\tAssuming Emergency Slow System values."}},
        {"  ess  ", {"\tAssuming Emergency Slow System values."}},
        {"AudioDriver = Null", {}},
        {"Jump Style = Wimp", {}},
        {"Fullscreen = True\nFullscreen = True", {"\tSetting to Fullscreen", "\tSetting to Fullscreen"}},
    };
    for (const auto& c : cases) {
        // Reopening the log per case keeps each case's lines apart.
        hv::CloseLog();
        hv::OpenLog();
        // Unknown values such as "yes" or DX8 log nothing, and a repeated line logs again.
        tree.Write("Files/Setup.ini", std::string(c.line) + "\r\n");
        hv::ReadIni();
        std::vector<std::string> want = {"\tReading Setup File"};
        want.insert(want.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(LogBody(), want) << c.line;
    }
}

TEST_F(SettingsFixture, AudioDriverLinesTheLastMatchWins) {
    // Null is index 3 and FreeAudio index 1; an unknown name changes nothing, so the last line
    // that matches decides.
    tree.Write("Files/Setup.ini", "AudioDriver = Null\nAudioDriver = FreeAudio\nAudioDriver = Nothing\n");
    hv::ReadIni();
    EXPECT_EQ(hv::driverChosen, 1);
    EXPECT_EQ(hv::Options[14], 1);
}

TEST_F(SettingsFixture, LineEndingsCrInsideAndZeroBytes) {
    // The explicit length of 39 keeps the NUL byte: a CR inside a word is skipped, a NUL ends a
    // line like a newline, and a last line without a newline is still read.
    tree.Write("Files/Setup.ini", std::string("Width=800\nHei\rght=600\nMaster=7\0Sound=9\n", 39) + "Music=3");
    hv::ReadIni();
    EXPECT_EQ(hv::Options[5], 800);
    EXPECT_EQ(hv::Options[6], 600);
    EXPECT_EQ(hv::Options[11], 7);
    EXPECT_EQ(hv::Options[12], 9);
    EXPECT_EQ(hv::Options[13], 3);
}

TEST_F(SettingsFixture, EmptyFileIsReadAndChangesNothing) {
    // An empty file is still read, and the reading is logged.
    tree.Write("Files/Setup.ini", "");
    hv::ReadIni();
    EXPECT_EQ(hv::driverChosen, 0);
    EXPECT_EQ(hv::Options[5], 1024);
    EXPECT_EQ(LogBody(), std::vector<std::string>{"\tReading Setup File"});
}

TEST_F(SettingsFixture, FolderNamedLikeTheFileCountsAsMissing) {
    // A folder at the file's path is taken as no file at all, so not even the reading is logged.
    std::filesystem::create_directories(tree.Path("Files/Setup.ini"));
    hv::ReadIni();
    EXPECT_EQ(hv::driverChosen, 0);
    EXPECT_EQ(hv::Options[5], 1024);
    EXPECT_TRUE(LogBody().empty());
}

TEST_F(SettingsFixture, WritingReplacesTheFileAndTwoWritesMatch) {
    // Longer stale content must vanish, and two writes in a row give the same bytes.
    tree.Write("Files/Setup.ini", "Width=1\nsomething long that must vanish\n");
    hv::Options[14] = 2;
    hv::SaveIni();
    std::string first = tree.Read("Files/Setup.ini");
    hv::SaveIni();
    EXPECT_EQ(tree.Read("Files/Setup.ini"), first);
    EXPECT_EQ(first, Crlf(DefaultFileLines()));
}

TEST_F(SettingsFixture, WrittenFileReadsBackToTheSameSettings) {
    hv::Options[1] = 1;
    hv::Options[5] = 1440;
    hv::Options[6] = 900;
    hv::Options[7] = 1;
    hv::Options[11] = 10;
    hv::Options[12] = 0;
    hv::Options[13] = 100;
    hv::Options[14] = 3;
    hv::Options[21] = 1;
    // Slot 10 is cleared, slot 0 gets a joystick code, and slot 77 gets a binding although the
    // defaults give it none; KeyV has slots 0 to 100.
    hv::KeyV[10] = 0;
    hv::KeyV[0] = 302;
    hv::KeyV[77] = 65;
    int before[101];
    std::copy(std::begin(hv::KeyV), std::end(hv::KeyV), before);
    hv::SaveIni();
    hv::SetDefaults();
    hv::ReadIni();
    EXPECT_EQ(hv::Options[1], 1);
    EXPECT_EQ(hv::Options[5], 1440);
    EXPECT_EQ(hv::Options[6], 900);
    EXPECT_EQ(hv::Options[7], 1);
    EXPECT_EQ(hv::Options[11], 10);
    EXPECT_EQ(hv::Options[12], 0);
    EXPECT_EQ(hv::Options[13], 100);
    EXPECT_EQ(hv::Options[14], 3);
    EXPECT_EQ(hv::Options[21], 1);
    EXPECT_EQ(hv::driverChosen, 1);
    // A default binding cleared to 0 stays unbound after the restart.
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(hv::KeyV[i], before[i]) << "slot " << i;
}

// A Key line's code is stored as written, whatever it is, and written back the
// same; a code that names no input never counts as pressed, even with every key
// and every button of four joysticks held.
TEST_F(SettingsFixture, AnyKeyCodeIsStoredAndWrittenBackAsRead) {
    struct Case {
        int slot;
        const char* line;
        int code;
    };
    const Case cases[] = {
        {5, "Key=5,9", 9},          // Tab: the overlay's own key
        {0, "Key=0,5", 5},          // below the key codes
        {3, "Key=3,255", 255},      // between the keys and the first joystick
        {8, "Key=8,299", 299},
        {10, "Key=10,500", 500},    // a fifth joystick
        {11, "Key=11,2147483647", 2147483647},
        {12, "Key=12,-2147483648", 2147483647},  // made absolute without overflow
        {13, "Key = 13, 1000000", 1000000},
        {7, "Key=7", 7},            // slot and code alike
    };
    std::string file;
    for (const Case& c : cases) file += std::string(c.line) + "\n";
    tree.Write("Files/Setup.ini", file);
    hv::ReadIni();
    for (const Case& c : cases) EXPECT_EQ(hv::KeyV[c.slot], c.code) << c.line;

    // Four 32-button pads, every key code from 0 to 255 and every button held, so any code naming
    // a real input would count as pressed.
    pf::Headless& h = pf::UseHeadless();
    for (int port = 0; port < 4; ++port) h.AddJoystick("Pad", 32, 0x3f, true);
    for (int c = 0; c < 256; ++c) h.Script(0, {pf::InputKind::KeyDown, c});
    for (int port = 0; port < 4; ++port)
        for (int b = 0; b < 32; ++b) {
            pf::InputEvent ev{pf::InputKind::JoyButtonDown};
            ev.port = port;
            ev.code = b;
            h.Script(0, ev);
        }
    hv::ReadJoysticks();
    ASSERT_EQ(hv::key(38), 1);  // the held keys are seen
    // A slot maps to control slot % 20 of player slot / 20 + 1, so slot 13 is control 13 of player
    // 1.
    for (const Case& c : cases) EXPECT_EQ(hv::PlayKey(c.slot % 20, c.slot / 20 + 1), 0) << c.line;

    hv::Options[14] = 2;
    hv::SaveIni();
    const std::string written = tree.Read("Files/Setup.ini");
    for (const Case& c : cases) {
        // Each code must appear on a whole line of its own.
        const std::string line = "\r\nKey=" + std::to_string(c.slot) + "," + std::to_string(c.code) + "\r\n";
        EXPECT_NE(written.find(line), std::string::npos) << c.line;
    }
}

TEST_F(SettingsFixture, UnboundControlsSurviveARestartAndOnlyTheyAddLines) {
    // Three defaults are cleared; only their lines change, to code 0, and the reread keeps them
    // unbound while slot 3 keeps its default 37.
    for (int slot : {0, 10, 50}) hv::KeyV[slot] = 0;
    hv::Options[14] = 2;
    hv::SaveIni();
    std::vector<std::string> want = DefaultFileLines();
    for (auto& line : want) {
        if (line == "Key=0,38") line = "Key=0,0";
        if (line == "Key=10,90") line = "Key=10,0";
        if (line == "Key=50,82") line = "Key=50,0";
    }
    EXPECT_EQ(tree.Read("Files/Setup.ini"), Crlf(want));
    hv::SetDefaults();
    hv::ReadIni();
    for (int slot : {0, 10, 50}) EXPECT_EQ(hv::KeyV[slot], 0) << "slot " << slot;
    EXPECT_EQ(hv::KeyV[3], 37);
}

// Replaces the file behind `link` by a link to the full device: every write to it
// fails for want of space.
void PointAtFullDevice(const std::string& link) {
    // The old file goes first, since a symlink cannot be created over an existing path.
    std::filesystem::remove(link);
    std::filesystem::create_symlink("/dev/full", link);
}

TEST_F(SettingsFixture, FullDiskKeepsTheOldFileAndLogsIt) {
    const std::string old = "Width=1440\r\nHeight=900\r\n";
    tree.Write("Files/Setup.ini", old);
    PointAtFullDevice(tree.Path("Files/Setup.ini.tmp"));
    hv::SaveIni();
    // A failed write must leave the old file in place, remove the temporary link and log the
    // failure.
    ASSERT_FALSE(std::filesystem::is_symlink(tree.Path("Files/Setup.ini")));
    EXPECT_EQ(tree.Read("Files/Setup.ini"), old);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(tree.Path("Files/Setup.ini.tmp"))));
    EXPECT_EQ(LogBody(), std::vector<std::string>{"\tCould not write Setup File"});
}

// Runs `f` as an unprivileged user where the tests run as root, since root reads
// any file; elsewhere the permission bits alone keep the file unreadable.
template <class F>
void AsUnprivileged(F f) {
    const uid_t was = geteuid();
    // Switching the effective user to 65534 and back needs root; elsewhere the test already runs
    // unprivileged.
    if (was == 0) ASSERT_EQ(seteuid(65534), 0);
    f();
    if (was == 0) ASSERT_EQ(seteuid(0), 0);
}

TEST_F(SettingsFixture, UnreadableFileIsLeftAsItIsAndLogged) {
    namespace fs = std::filesystem;
    const std::string old = "Width=1440\r\nKey=10,0\r\n";
    struct Case {
        const char* what;
        std::string locked;  // what loses its permissions
    };
    const Case cases[] = {{"a file nobody may read", "Files/Setup.ini"}, {"a folder nobody may enter", "Files"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The root is opened up again before each case so the file can be rewritten.
        fs::permissions(tree.Root(), fs::perms::all);
        tree.Write("Files/Setup.ini", old);
        hv::SetDefaults();
        hv::OpenLog();
        fs::permissions(tree.Path(c.locked), fs::perms::none);
        AsUnprivileged([] { hv::ReadIni(); });
        // Permissions are restored before the checks so the test can read the file and clean up.
        fs::permissions(tree.Path(c.locked), fs::perms::owner_all);
        EXPECT_EQ(hv::Options[5], 1024);
        hv::Options[14] = 2;
        // After a failed read, SaveIni declines to write, so lines like Key=10,0 in the old file
        // are kept.
        hv::SaveIni();
        EXPECT_EQ(tree.Read("Files/Setup.ini"), old);
        EXPECT_EQ(LogBody(), (std::vector<std::string>{"\tSetup File cannot be read; it is left as it is",
                                                       "\tSetup File was not readable; not written"}));
    }
    // Once it reads again, it is written again.
    hv::OpenLog();
    hv::ReadIni();
    EXPECT_EQ(hv::Options[5], 1440);
    hv::SaveIni();
    EXPECT_NE(tree.Read("Files/Setup.ini"), old);
}

TEST_F(SettingsFixture, LogWithoutAnOpenFileDropsLines) {
    hv::CloseLog();
    std::filesystem::remove(tree.Path("Files/Debug.txt"));
    // With no log open, Debug returns 0, and ReadIni must not create the log file.
    EXPECT_EQ(hv::Debug("lost"), 0);
    hv::ReadIni();
    EXPECT_FALSE(tree.Exists("Files/Debug.txt"));
    // A log that cannot be created leaves the run unlogged rather than failing.
    std::filesystem::create_directories(tree.Path("Files/Debug.txt"));
    hv::OpenLog();
    // A folder at the log's path makes opening fail, leaving DebugFile at 0.
    EXPECT_EQ(hv::DebugFile, 0);
    EXPECT_EQ(hv::Debug("also lost"), 0);
}

TEST_F(SettingsFixture, WithoutFilesFolderNothingIsWritten) {
    hv::CloseLog();
    std::filesystem::remove_all(tree.Path("Files"));
    // Without the Files folder, SaveIni does not create it.
    hv::SaveIni();
    EXPECT_FALSE(tree.Exists("Files"));
}

struct DriverCase {
    std::vector<std::string> names;
    int chosen;      // Options[14] afterwards
    int flag;        // driverChosen afterwards
};

TEST_F(SettingsFixture, DefaultDriverRule) {
    // With only "Null" nothing is chosen and driverChosen stays 0; with the four usual names,
    // index 2 is chosen.
    const DriverCase cases[] = {
        {{"OpenAL", "FreeAudio", "FreeAudio CoreAudio", "Null"}, 2, 1},
        {{"FreeAudio", "FreeAudio CoreAudio", "Null"}, 1, 1},
        {{"FreeAudio", "OpenAL", "Null"}, 0, 1},
        {{"OpenAL", "Null"}, 0, 1},
        {{"Null"}, 0, 0},
        {{"Null", "openal soft", "OpenAL Default"}, 1, 1},
        {{"Null", "DirectSound", "FREE", "Fre"}, 2, 1},
        {{"Null", "Direct", "Dir"}, 1, 1},
    };
    for (const DriverCase& c : cases) {
        hv::AuxDrivers = c.names;
        hv::Options[14] = 0;
        hv::driverChosen = 0;
        hv::ChooseAudioDriver();
        EXPECT_EQ(hv::Options[14], c.chosen) << c.names[0] << " ... " << c.names.back();
        EXPECT_EQ(hv::driverChosen, c.flag);
    }
}

TEST_F(SettingsFixture, NamedDriverIsKeptAndTheLogSaysSoEveryTime) {
    hv::AuxDrivers = pf::AudioDrivers();
    // driverChosen = 1 marks Options[14] as already set, so the last driver is kept rather than
    // replaced by the default rule.
    hv::Options[14] = static_cast<int>(hv::AuxDrivers.size()) - 1;  // "Null"
    hv::driverChosen = 1;
    hv::ChooseAudioDriver();
    EXPECT_EQ(hv::Options[14], static_cast<int>(hv::AuxDrivers.size()) - 1);
    EXPECT_EQ(pf::CurrentAudioDriver(), "Null");
    // The log shows setting and set lines, then an empty line, each time a driver is applied.
    EXPECT_EQ(LogBody(), (std::vector<std::string>{"Setting Audio Driver", "Set Audio Driver", ""}));
}

TEST_F(SettingsFixture, DefaultChoiceSelectsTheMixer) {
    hv::AuxDrivers = pf::AudioDrivers();
    // With nothing chosen beforehand, the rule picks the mixer's CoreAudio entry, and the platform
    // then reports that driver as current.
    hv::ChooseAudioDriver();
    ASSERT_GE(hv::Options[14], 0);
    EXPECT_EQ(hv::AuxDrivers[static_cast<size_t>(hv::Options[14])], std::string(pf::kMixerDriverName) + " CoreAudio");
    EXPECT_EQ(pf::CurrentAudioDriver(), std::string(pf::kMixerDriverName) + " CoreAudio");
}

}  // namespace
