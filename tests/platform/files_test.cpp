#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "test_support.h"

namespace {

using testing_support::TempTree;

std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> out;
    int f = pf::ReadFile(path);
    EXPECT_NE(f, 0);
    while (!pf::Eof(f)) out.push_back(pf::ReadLine(f));
    pf::CloseFile(f);
    return out;
}

TEST(Files, LineReadingOverEveryEnding) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"LF", "ab\ncd\n", {"ab", "cd"}},
        {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"no final newline", "ab\ncd", {"ab", "cd"}},
        // A CR alone ends nothing: every CR is dropped.
        {"CR only", "ab\rcd\r", {"abcd"}},
        {"NUL ends a line", std::string("ab\0cd\n", 6), {"ab", "cd"}},
        {"empty lines kept", "\n\nx\n", {"", "", "x"}},
        {"high bytes pass through", "\xe9t\xe9\n", {"\xe9t\xe9"}},
        {"empty file", "", {}},
    };
    TempTree t;
    for (const auto& c : cases) {
        t.Write("f.txt", c.bytes);
        EXPECT_EQ(Lines(t.Path("f.txt")), c.lines) << c.name;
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
    EXPECT_TRUE(pf::CreateDir(t.Path("a/b"), true));
    EXPECT_EQ(pf::FileType(t.Path("a/b")), pf::FILETYPE_DIR);
    t.Write("a/x.lev", "1");
    EXPECT_EQ(pf::FileType(t.Path("a/x.lev")), pf::FILETYPE_FILE);
    auto names = pf::ReadDir(t.Path("a"));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"b", "x.lev"}));
    EXPECT_TRUE(pf::RenameFile(t.Path("a/x.lev"), t.Path("a/y.lev")));
    EXPECT_EQ(pf::FileType(t.Path("a/x.lev")), pf::FILETYPE_NONE);
    EXPECT_EQ(t.Read("a/y.lev"), "1");
    // A folder never opens as a stream, and never deletes as a file.
    EXPECT_EQ(pf::ReadFile(t.Path("a")), 0);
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
    EXPECT_EQ(dir.front(), '/');
    EXPECT_NE(dir.back(), '/');
    EXPECT_EQ(pf::FileType(dir), pf::FILETYPE_DIR);
    EXPECT_EQ(pf::StripDir("/a/b/c.lev"), "c.lev");
    EXPECT_EQ(pf::ExtractDir("/a/b/c.lev"), "/a/b");
    EXPECT_EQ(pf::ExtractExt("/a.b/c.LEV"), "LEV");
    EXPECT_EQ(pf::ExtractExt("/a.b/c"), "");
}

}  // namespace
