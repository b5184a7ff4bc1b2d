/*
 * Checks the file helpers on real files in a temporary folder: text lines, binary blocks, copies,
 * the search for a flag line and the folder dialog. A failed open, read, write or copy shows both
 * in the return value and as a recorded message box. Reaching the end of a file also gives 0 but
 * no message, so the tests clear the records before checking that none was added.
 */
#include "core/file_functions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "test_folder.h"

namespace {

struct FileFunctions : ::testing::Test {
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override { uiClearAnswers(); }
    // size counts the terminating zero, so a buffer of 4 yields pieces of at most 3 characters.
    std::vector<std::string> Lines(const std::string& name, int size = 256) {
        FILE* f = coreFileOpen(folder.Path(name).c_str(), "rt");
        std::vector<std::string> lines;
        std::vector<char> buffer(static_cast<size_t>(size));
        while (coreFileTxtLenRead(buffer.data(), size, f))
            lines.emplace_back(buffer.data());
        coreFileClose(f);
        return lines;
    }
    std::string LastMessage() const { return uiModalRecords().empty() ? "" : uiModalRecords().back().text; }
    TestFolder folder;
};

TEST_F(FileFunctions, TextLinesAndTheTrailingEmptyLine) {
    using Lines_ = std::vector<std::string>;
    folder.Write("a.txt", "a\nb\n");
    // A line break at the end of the file is followed by one more, empty line; a file whose last
    // line has no break, as in the next case, gives none.
    EXPECT_EQ(Lines("a.txt"), (Lines_{"a", "b", ""}));
    folder.Write("b.txt", "a\r\nb");
    EXPECT_EQ(Lines("b.txt"), (Lines_{"a", "b"}));
    // The length of 7 carries the zero byte into the file. It is read as a space, which keeps the
    // rest of the line from being cut off in a C string.
    folder.Write("c.txt", std::string("x\0y\r\n\r\n", 7));
    EXPECT_EQ(Lines("c.txt"), (Lines_{"x y", "", ""}));
    folder.Write("d.txt", "abcdefg\n");
    EXPECT_EQ(Lines("d.txt", 4), (Lines_{"abc", "def", "g", ""})) << "long lines come in pieces";
}

// Text another program wrote may start with the mark of UTF-8 text: it is
// no part of the first line; only the file's first bytes are the mark. The
// lines otherwise as coreFileLineRead gives them, the empty one after the
// last line break too.
TEST_F(FileFunctions, TextLinesLeaveOutAByteOrderMarkAtTheFileStart) {
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {mark + "Name,Y\r\nP1,2\n", {"Name,Y", "P1,2", ""}},
        {mark + mark + "x\n", {mark + "x", ""}},
        {"a\n" + mark + "b\n", {"a", mark + "b", ""}},
        {"\xEF\xBB" "x\n", {"\xEF\xBB" "x", ""}},
        {mark, {""}},
    };
    // Just one whole mark at the very start is dropped: a second one, one on a later line and the
    // first two bytes of one alone all stay in the text. A file holding nothing but the mark still
    // gives one empty line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        folder.Write("m.txt", c.bytes);
        FILE* f = coreFileOpen(folder.Path("m.txt").c_str(), "rt");
        ASSERT_NE(f, nullptr);
        std::vector<std::string> lines;
        for (std::string line; coreFileTextLineRead(f, line);)
            lines.push_back(line);
        coreFileClose(f);
        EXPECT_EQ(lines, c.lines);
    }
    // The function changes the text in place and tells whether it took a mark off; of two marks in
    // a row it removes one.
    std::string text = mark + mark;
    EXPECT_TRUE(coreDropByteOrderMark(text));
    EXPECT_EQ(text, mark);
    text = "x" + mark;
    EXPECT_FALSE(coreDropByteOrderMark(text));
    EXPECT_EQ(text, "x" + mark);
}

TEST_F(FileFunctions, OpenFailureIsReportedWithThePath) {
    // The folder none does not exist, so the open fails.
    const std::string missing = folder.Path("none/x.txt");
    EXPECT_EQ(coreFileOpen(missing.c_str(), "r"), nullptr);
    EXPECT_EQ(LastMessage(), "Error opening :- " + missing);
    EXPECT_EQ(uiModalRecords().back().caption, "Error");
    // A null stream gives 0 and a message.
    EXPECT_EQ(coreFileSetPointer(0, 0, nullptr), 0);
    EXPECT_EQ(LastMessage(), "File positioning error");
}

TEST_F(FileFunctions, BinaryReadWritePositionAndLength) {
    const std::string path = folder.Path("bin.dat");
    FILE* f = coreFileOpen(path.c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    const char data[] = "0123456789";
    // The result is 1 for success, not the number of bytes.
    EXPECT_EQ(coreFileBinWrite(data, 10, f), 1);
    EXPECT_EQ(coreFileLength(f), 10);
    // The first argument is the origin, here 2 for the end of the file: 10 - 4 = 6. C also
    // requires a positioning call between writing to and reading from the same update stream.
    EXPECT_EQ(coreFileSetPointer(2, -4, f), 1);
    EXPECT_EQ(coreFileGetPointer(f), 6);
    char got[4];
    EXPECT_EQ(coreFileBinRead(got, 4, f), 1);
    EXPECT_EQ(std::string(got, 4), "6789");
    // Earlier records are cleared so that the check below sees just what the read at the end of
    // the file adds.
    uiClearAnswers();
    EXPECT_EQ(coreFileBinRead(got, 1, f), 0);
    EXPECT_TRUE(uiModalRecords().empty()) << "the end of the file is no error";
    EXPECT_EQ(coreFileClose(f), nullptr);
}

TEST_F(FileFunctions, PagesWrittenAndReadAtTheirPlacesInAnyOrder) {
    const std::string path = folder.Path("pages.dat");
    FILE* f = coreFileOpen(path.c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    // The second page first, then the first; the stream's position stays put.
    EXPECT_EQ(coreFileBinWriteAt("cdef", 4, 4, f), 1);
    // The first write left bytes 0 to 3 open; this one fills 0 and 1, the next fills 2 and 3,
    // which makes abXYcdef.
    EXPECT_EQ(coreFileBinWriteAt("ab", 2, 0, f), 1);
    EXPECT_EQ(coreFileBinWriteAt("XY", 2, 2, f), 1);
    // The calls that take a place do not move the stream's own position, which is still at the
    // start after three writes.
    EXPECT_EQ(coreFileGetPointer(f), 0);
    char got[8] = {};
    EXPECT_EQ(coreFileBinReadAt(got, 8, 0, f), 1);
    // got is filled to its last byte and has no terminating zero, so the string is built with a
    // length.
    EXPECT_EQ(std::string(got, 8), "abXYcdef");
    EXPECT_EQ(coreFileBinReadAt(got, 3, 5, f), 1);
    EXPECT_EQ(std::string(got, 3), "def");
    uiClearAnswers();
    // Four bytes from place 6 would need 10, and the file has 8: a partly read page counts as not
    // read.
    EXPECT_EQ(coreFileBinReadAt(got, 4, 6, f), 0) << "a page running past the end";
    EXPECT_EQ(coreFileBinReadAt(got, 1, 8, f), 0);
    EXPECT_TRUE(uiModalRecords().empty()) << "the end of the file is no error";
    EXPECT_EQ(coreFileClose(f), nullptr);

    FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(coreFileBinWriteAt("0123456789", 10, 0, full), 0);
    EXPECT_EQ(LastMessage(), "Error writing to file");
    std::fclose(full);
    // A stream opened only for writing makes the read a real error, which is reported, unlike the
    // end of the file above.
    FILE* writeOnly = std::fopen(folder.Path("w.dat").c_str(), "wb");
    ASSERT_NE(writeOnly, nullptr);
    uiClearAnswers();
    EXPECT_EQ(coreFileBinReadAt(got, 1, 0, writeOnly), 0);
    EXPECT_EQ(LastMessage(), "Error reading file");
    std::fclose(writeOnly);
}

TEST_F(FileFunctions, AWriteThatOnlyFailsWhenFlushedIsReported) {
    // The device takes buffered bytes and refuses them when they go out, as a
    // full disk does.
    FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    // Ten bytes fit the stream's buffer, so the refusal appears only when they are flushed. The
    // result of 0 shows that the write flushes before it returns; without that the caller would be
    // told of a success.
    EXPECT_EQ(coreFileBinWrite("0123456789", 10, full), 0);
    EXPECT_EQ(LastMessage(), "Error writing to file");
    uiClearAnswers();
    EXPECT_EQ(coreFileTxtWrite("a line", full), 0);
    EXPECT_EQ(LastMessage(), "Error writing to file");
    std::fclose(full);
}

TEST_F(FileFunctions, ExistenceOfFilesAndFolders) {
    folder.Write("f.txt", "x");
    EXPECT_EQ(coreFileExist(folder.Path("f.txt").c_str()), 1);
    // A folder is no file for coreFileExist, and a file is no folder for corePathExist.
    EXPECT_EQ(coreFileExist(folder.Path().c_str()), 0);
    EXPECT_EQ(coreFileExist(folder.Path("g.txt").c_str()), 0);
    EXPECT_NE(corePathExist(folder.Path().c_str()), 0);
    EXPECT_EQ(corePathExist(folder.Path("f.txt").c_str()), 0);
    // Stored Windows spellings name the same file.
    std::string windows = folder.Path("F.TXT");
    // Together with the capitals of F.TXT this gives a path that differs from the stored one in
    // both case and separators.
    for (char& c : windows)
        if (c == '/')
            c = '\\';
    EXPECT_EQ(coreFileExist(windows.c_str()), 1);
}

TEST_F(FileFunctions, CopyDeleteAndTheirFailures) {
    folder.Write("src.txt", "one\ntwo");
    // The target is longer than the source, so leftovers of it would show if the copy did not cut
    // it to length.
    folder.Write("dst.txt", "old contents that are longer");
    EXPECT_EQ(coreFileCopy(folder.Path("src.txt").c_str(), folder.Path("dst.txt").c_str()), 1);
    EXPECT_EQ(folder.Read("dst.txt"), "one\ntwo");
    EXPECT_EQ(coreFileCopy(folder.Path("nope.txt").c_str(), folder.Path("dst.txt").c_str()), 0);
    EXPECT_EQ(uiModalRecords().back().caption, "File Copy Error");
    // A missing source leaves the target as it was, so the target must not be emptied before the
    // source is known to open.
    EXPECT_EQ(folder.Read("dst.txt"), "one\ntwo");
    coreFileDelete(folder.Path("dst.txt").c_str());
    EXPECT_FALSE(folder.Exists("dst.txt"));
    // The file is already gone, so this second delete fails and is reported.
    coreFileDelete(folder.Path("dst.txt").c_str());
    EXPECT_EQ(uiModalRecords().back().caption, "File Delete Error");
    EXPECT_EQ(uiModalRecords().back().type, MB_OK | MB_ICONINFORMATION);
}

// Large files, empty ones and files of the kernel's own (which show it no
// size) all copy whole.
TEST_F(FileFunctions, WholeCopiesOfEveryKindOfFileAreExact) {
    std::string large(3 << 20, '\0');
    // The values repeat every 251 bytes, which divides no power of two, so a block copied twice or
    // to the wrong place changes the contents.
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 % 251);
    folder.Write("large.bin", large);
    folder.Write("empty.bin", "");
    std::ifstream version("/proc/version", std::ios::binary);
    // The expected bytes are read up to the end of the stream, since the size given for this file
    // says nothing about its contents.
    const std::string kernel((std::istreambuf_iterator<char>(version)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(kernel.empty());
    const struct {
        std::string from;
        std::string bytes;
    } cases[] = {{folder.Path("large.bin"), large}, {folder.Path("empty.bin"), ""}, {"/proc/version", kernel}};
    for (const auto& c : cases) {
        // The target starts with other contents each time, so the empty source has to leave it
        // empty.
        folder.Write("copy.bin", "old contents");
        ASSERT_TRUE(coreFileCopyWhole(c.from.c_str(), folder.Path("copy.bin").c_str())) << c.from;
        EXPECT_EQ(folder.Read("copy.bin"), c.bytes) << c.from;
    }
}

TEST_F(FileFunctions, BackFileCopiesExactly) {
    // The contents are ones that copying by lines could alter: a last line without a break, CRLF,
    // a line of 300 characters with empty lines after it, and a zero byte.
    for (const std::string& bytes : std::vector<std::string>{
             "a\nb\n", "a\r\nb", std::string(300, 'x') + "\n\n", std::string("z\0z", 3)}) {
        folder.Write("in.txt", bytes);
        EXPECT_EQ(coreBackFile(folder.Path("in.txt").c_str(), folder.Path("in.bak").c_str()), 1);
        EXPECT_EQ(folder.Read("in.bak"), bytes);
    }
    // The missing source is created as well as copied, and the call counts as a success.
    EXPECT_EQ(coreBackFile(folder.Path("new.txt").c_str(), folder.Path("new.bak").c_str()), 1);
    EXPECT_EQ(folder.Read("new.txt"), " \n") << "a missing source starts as one blank line";
    EXPECT_EQ(folder.Read("new.bak"), " \n");
    EXPECT_EQ(coreBackFile(folder.Path("in.txt").c_str(), folder.Path("no/such.bak").c_str()), 0);
}

TEST_F(FileFunctions, SeekFlagAndWriteFile) {
    folder.Write("in.txt", "1,2\n3,4\n[SECTION]\nbody,x\nEND here\nafter\n");
    FILE* in = coreFileOpen(folder.Path("in.txt").c_str(), "r");
    // The stream is left just behind the flag line, so the next read gets the line after it.
    EXPECT_EQ(coreSeekFlag("[SECTION]", in), 1);
    char line[256];
    coreFileTxtRead(line, in);
    EXPECT_STREQ(line, "body,x");
    EXPECT_EQ(coreSeekFlag("missing", in), 0);

    FILE* out = coreFileOpen(folder.Path("head.txt").c_str(), "w");
    // The failed search has read on to the end of the file, so the copy has to start from the
    // beginning again.
    std::rewind(in);
    // Copying stops before the flag line, which is not written. The line END here matches END, so
    // the flag need not be the whole line.
    coreWriteFile("END", in, out);
    coreFileClose(out);
    EXPECT_EQ(folder.Read("head.txt"), "1,2\n3,4\n[SECTION]\nbody,x\n");

    out = coreFileOpen(folder.Path("tail.txt").c_str(), "w");
    std::rewind(in);
    // With a null flag the two lines before [SECTION] are left out and the rest is copied to the
    // end. The empty line after the last line break is written too, hence the two breaks at the
    // end.
    coreWriteFile(nullptr, in, out);
    // The file is closed before it is read back, so that buffered lines have reached it.
    coreFileClose(out);
    EXPECT_EQ(folder.Read("tail.txt"), "[SECTION]\nbody,x\nEND here\nafter\n\n");
    coreFileClose(in);
}

TEST_F(FileFunctions, WriteFileKeepsLongLinesWhole) {
    // Longer than the 256 character buffers used above: if the line is read in pieces, they must
    // be joined without line breaks between them.
    const std::string longLine(600, 'q');
    folder.Write("in.txt", longLine + "\nSTOP\n");
    FILE* in = coreFileOpen(folder.Path("in.txt").c_str(), "r");
    FILE* out = coreFileOpen(folder.Path("out.txt").c_str(), "w");
    coreWriteFile("STOP", in, out);
    coreFileClose(in);
    coreFileClose(out);
    EXPECT_EQ(folder.Read("out.txt"), longLine + "\n");
}

}  // namespace

namespace {

TEST_F(FileFunctions, GetFolderKeepsTheChoiceInsideTheRoot) {
    std::filesystem::create_directories(folder.Path("root/a"));
    std::filesystem::create_directories(folder.Path("outside"));
    std::string chosen = "old";
    // The first answer lies outside the root, so it is refused and the dialog opens again for the
    // second. That is why two dialogs are recorded for one call.
    uiQueueAnswer(IDOK, folder.Path("outside"));
    uiQueueAnswer(IDOK, folder.Path("root/a"));
    EXPECT_EQ(
        coreGetFolder(chosen, "Select the project folder", nullptr, folder.Path("root").c_str(), nullptr), 1);
    EXPECT_EQ(chosen, folder.Path("root/a"));
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[1].caption, "Select the project folder");

    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(coreGetFolder(chosen, "Folder", nullptr, nullptr, folder.Path().c_str()), 0);
    // A cancel empties the string; the earlier choice is not kept.
    EXPECT_EQ(chosen, "");
    uiQueueAnswer(IDOK, folder.Path("outside"));
    // Without a root the same outside folder is accepted at once.
    EXPECT_EQ(coreGetFolder(chosen, "Folder", nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(chosen, folder.Path("outside"));
}

}  // namespace
