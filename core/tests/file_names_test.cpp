/*
 * Calls the path helpers and compares the whole resulting text. The changing helpers and the
 * abbreviation work in place, the extracting ones write to a second buffer, and none is given the
 * buffer's size, so every call here gets a 260-byte array, longer than any path used. The
 * abbreviation cases fix what is dropped first as the limit shrinks.
 */
#include "core/file_names.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Changed(void (*change)(char*, const char*), const char* path, const char* argument) {
    char buffer[260];
    std::strcpy(buffer, path);
    change(buffer, argument);
    return buffer;
}

std::string Extracted(void (*extract)(const char*, char*), const char* path) {
    char buffer[260];
    extract(path, buffer);
    return buffer;
}

TEST(FileNames, ChangeAndExtract) {
    EXPECT_EQ(Changed(coreChangeFileExt, "C:\\Job\\road.des", "bak"), "C:\\Job\\road.bak");
    EXPECT_EQ(Changed(coreChangeFileExt, "/job/v1.2/road", ".bak"), "/job/v1.2/road.bak");
    EXPECT_EQ(Changed(coreChangeFileExt, "a.tar.gz", "bak"), "a.tar.bak");
    char buffer[260] = "D:/Job/old.des";
    coreChangeFileName(buffer, "new", "ini");
    EXPECT_STREQ(buffer, "D:/Job/new.ini");
    coreChangeFileName(buffer, "plain", nullptr);
    EXPECT_STREQ(buffer, "D:/Job/plain");

    EXPECT_EQ(Extracted(coreExtractFilePath, "C:\\Job\\road.des"), "C:\\Job\\");
    EXPECT_EQ(Extracted(coreExtractFilePath, "road.des"), "");
    EXPECT_EQ(Extracted(coreExtractFileName, "/home/u/road.des"), "road.des");
    EXPECT_EQ(Extracted(coreExtractFileExtension, "C:\\a.b\\road.des"), "des");
    // The dot in a.b belongs to a directory and must not start an extension.
    EXPECT_EQ(Extracted(coreExtractFileExtension, "C:\\a.b\\road"), "");
}

TEST(FileNames, Abbreviate) {
    struct Case {
        const char* path;
        int max, keepName;
        const char* expected;
    };
    const char* path = "C:\\Projects\\Vazuv\\Stage2\\design\\main.dwg";
    // The path is 40 characters long, so 40 leaves it whole. Without Vazuv and Stage2 it is
    // exactly 31; at 30 design goes too, leaving 24. When even the 8 characters of the name do not
    // fit, the result is empty unless keepName is set.
    const Case cases[] = {
        {path, 40, 0, path},
        {path, 31, 0, "C:\\Projects\\...\\design\\main.dwg"},
        {path, 30, 0, "C:\\Projects\\...\\main.dwg"},
        {path, 12, 0, "main.dwg"},
        {path, 5, 0, ""},
        {path, 5, 1, "main.dwg"},
        {"\\\\server\\share\\a\\bb\\file.txt", 27, 0, "\\\\server\\share\\...\\file.txt"},
        {"/home/user/jobs/2026/site/main.dwg", 28, 0, "/home/.../2026/site/main.dwg"},
    };
    for (const Case& c : cases) {
        char buffer[260];
        std::strcpy(buffer, c.path);
        coreAbbreviateFileName(buffer, c.max, c.keepName);
        EXPECT_STREQ(buffer, c.expected) << c.path << " " << c.max;
    }
}

}  // namespace
