/*
 * Checks the file layer on real files in a temporary tree: reading lines through an open handle,
 * through LoadLines and through ForEachLine, writing lines and integers, file types, folders,
 * renames, deletes and path splitting. The line tests run all three readers on the same bytes and
 * require identical results, so the readers must agree on how LF, CR, CR LF and NUL end lines.
 * Handles are ints, and 0 means a failed open. ReadLine, Eof and CloseFile accept an unknown
 * handle, answering with an empty line and end of file.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "test_support.h"

namespace {

using testing_support::TempTree;

// Reads until Eof reports the end, so a trailing newline yields no empty last line.
std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> out;
    int f = pf::ReadFile(path);
    EXPECT_NE(f, 0);
    while (!pf::Eof(f)) out.push_back(pf::ReadLine(f));
    pf::CloseFile(f);
    return out;
}

// The same file by the block readers: all lines at once, and one at a time.
std::vector<std::string> Loaded(const std::string& path) {
    // Starts non-empty, so an exact match with the expected lines shows that LoadLines replaces
    // the vector's contents rather than appending to them.
    std::vector<std::string> out{"left over"};
    EXPECT_TRUE(pf::LoadLines(path, out));
    return out;
}

std::vector<std::string> EachLine(const std::string& path) {
    std::vector<std::string> out;
    // The callback gets each line by reference and returns true to keep going.
    EXPECT_TRUE(pf::ForEachLine(path, [&](std::string& line) {
        out.push_back(std::move(line));  // taking a line leaves the next ones whole
        return true;
    }));
    return out;
}

TEST(Files, LineReadingOverEveryEnding) {
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // All three readers share these rules. LF and NUL each end a line, every CR is dropped
    // wherever it stands, and a last line without an ending still counts. A line that held any
    // bytes is kept even if dropping its CRs leaves it empty, so "\r" gives one empty line while
    // "" gives none. "a\0\nb" gives "a", then the empty line between NUL and LF, then "b".
    std::vector<Case> cases = {
        {"LF", "ab\ncd\n", {"ab", "cd"}},
        {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"no final newline", "ab\ncd", {"ab", "cd"}},
        // A CR alone ends nothing: every CR is dropped.
        {"CR only", "ab\rcd\r", {"abcd"}},
        {"NUL ends a line", std::string("ab\0cd\n", 6), {"ab", "cd"}},
        {"empty lines kept", "\n\nx\n", {"", "", "x"}},
        {"high bytes pass through", "\xe9t\xe9\n", {"\xe9t\xe9"}},
        {"empty file", "", {}},
        {"a CR alone is a line", "\r", {""}},
        {"CR LF alone", "\r\n", {""}},
        {"ends mid-line after a CR", "ab\ncd\r", {"ab", "cd"}},
        {"CR after LF starts the next line", "ab\n\rcd", {"ab", "cd"}},
        {"NUL at the end", std::string("ab\0", 3), {"ab"}},
        {"NULs alone", std::string("\0\0", 2), {"", ""}},
        {"CR before NUL", std::string("a\r\0b", 4), {"a", "b"}},
        {"NUL then LF", std::string("a\0\nb", 4), {"a", "", "b"}},
    };
    // Ends on either side of the sizes a reader may read at once: a line's
    // parts in two blocks, a CR LF split between them.
    for (size_t at : {4095, 4096, 4097, 65535, 65536, 65537, 131072}) {
        // Each size places the ending just before, on or just after a block boundary, including a
        // CR LF pair split across two blocks.
        const std::string x(at, 'x');
        const std::string n = std::to_string(at);
        cases.push_back({"LF after " + n, x + "\ny", {x, "y"}});
        cases.push_back({"CR LF after " + n, x + "\r\ny\r\n", {x, "y"}});
        cases.push_back({"NUL after " + n, x + std::string(1, '\0') + "y", {x, "y"}});
        cases.push_back({"CR inside after " + n, x + "\ry\rz", {x + "yz"}});
    }
    const std::string megabyte(size_t{1} << 20, 'm');
    // A line longer than any block, with no ending, still comes back whole.
    cases.push_back({"megabyte line without an end", "a\r\n" + megabyte, {"a", megabyte}});
    TempTree t;
    for (const auto& c : cases) {
        t.Write("f.txt", c.bytes);
        EXPECT_EQ(Lines(t.Path("f.txt")), c.lines) << c.name;
        EXPECT_EQ(Loaded(t.Path("f.txt")), c.lines) << c.name;
        EXPECT_EQ(EachLine(t.Path("f.txt")), c.lines) << c.name;
    }
}

TEST(Files, BlockLineReadersStopWhenAskedAndNeedAFile) {
    TempTree t;
    t.Write("f.txt", "one\r\ntwo\r\nthree\r\n");
    std::vector<std::string> seen;
    EXPECT_TRUE(pf::ForEachLine(t.Path("f.txt"), [&](std::string& line) {
        seen.push_back(line);
        return seen.size() < 2;
    }));
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
    pf::CreateDir(t.Path("folder"));
    // A missing file and a folder both make the block readers fail, and LoadLines empties its
    // vector on failure.
    for (const std::string& path : {t.Path("missing.txt"), t.Path("folder")}) {
        std::vector<std::string> lines{"old"};
        EXPECT_FALSE(pf::LoadLines(path, lines)) << path;
        EXPECT_TRUE(lines.empty()) << path;
        EXPECT_FALSE(pf::ForEachLine(path, [](std::string&) { return true; })) << path;
    }
}

TEST(Files, WrittenLinesEndWithCrLfAndIntsAreLittleEndian) {
    TempTree t;
    int f = pf::WriteFile(t.Path("o.bin"));
    ASSERT_NE(f, 0);
    pf::WriteLine(f, "Name = A");
    pf::WriteInt(f, 0x01020304);
    pf::WriteInt(f, -2);
    pf::CloseFile(f);
    std::string bytes = t.Read("o.bin");
    // 8 text bytes, CR LF and two 4-byte ints make 18 bytes. -2 is 0xFE 0xFF 0xFF 0xFF, two's
    // complement with the low byte first.
    EXPECT_EQ(bytes, std::string("Name = A\r\n\x04\x03\x02\x01\xfe\xff\xff\xff", 18));

    f = pf::ReadFile(t.Path("o.bin"));
    EXPECT_EQ(pf::ReadLine(f), "Name = A");
    EXPECT_EQ(pf::ReadInt(f), 0x01020304);
    EXPECT_EQ(pf::ReadInt(f), -2);
    EXPECT_TRUE(pf::Eof(f));
    // Reading past the end gives zeros, never garbage.
    EXPECT_EQ(pf::ReadInt(f), 0);
    pf::CloseFile(f);
}

TEST(Files, TypesFoldersAndRenames) {
    TempTree t;
    EXPECT_EQ(pf::FileType(t.Path("none")), pf::FILETYPE_NONE);
    EXPECT_EQ(pf::FileType(""), pf::FILETYPE_NONE);
    // Passing true also creates missing parent folders, so a and a/b are made in one call.
    EXPECT_TRUE(pf::CreateDir(t.Path("a/b"), true));
    EXPECT_EQ(pf::FileType(t.Path("a/b")), pf::FILETYPE_DIR);
    t.Write("a/x.lev", "1");
    EXPECT_EQ(pf::FileType(t.Path("a/x.lev")), pf::FILETYPE_FILE);
    auto names = pf::ReadDir(t.Path("a"));
    // The listing is sorted before comparing. The exact match shows it holds only the two entries'
    // bare names.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "x.lev"}));
    EXPECT_TRUE(pf::RenameFile(t.Path("a/x.lev"), t.Path("a/y.lev")));
    EXPECT_EQ(pf::FileType(t.Path("a/x.lev")), pf::FILETYPE_NONE);
    EXPECT_EQ(t.Read("a/y.lev"), "1");
    // A folder never opens as a stream, and never deletes as a file.
    EXPECT_EQ(pf::ReadFile(t.Path("a")), 0);
    // DeleteFile refuses a folder and reports false.
    EXPECT_FALSE(pf::DeleteFile(t.Path("a/b")));
    EXPECT_TRUE(pf::DeleteFile(t.Path("a/y.lev")));
    EXPECT_TRUE(pf::ReadDir(t.Path("missing")).empty());
    // Calls on handles that do not exist do nothing.
    EXPECT_EQ(pf::ReadLine(12345), "");
    EXPECT_TRUE(pf::Eof(12345));
    pf::CloseFile(12345);
}

TEST(Files, AppDirIsTheProgramsAbsoluteFolder) {
    std::string dir = pf::AppDir();
    ASSERT_FALSE(dir.empty());
    // The folder is absolute and has no trailing slash.
    EXPECT_EQ(dir.front(), '/');
    EXPECT_NE(dir.back(), '/');
    EXPECT_EQ(pf::FileType(dir), pf::FILETYPE_DIR);
    EXPECT_EQ(pf::StripDir("/a/b/c.lev"), "c.lev");
    EXPECT_EQ(pf::ExtractDir("/a/b/c.lev"), "/a/b");
    // The extension is returned without its dot and with its case kept. A dot in a folder name is
    // not taken as an extension.
    EXPECT_EQ(pf::ExtractExt("/a.b/c.LEV"), "LEV");
    EXPECT_EQ(pf::ExtractExt("/a.b/c"), "");
}

}  // namespace
