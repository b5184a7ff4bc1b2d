/*
 * Runs the registry calls against a text file instead of a system registry: each fixture test
 * points XDG_CONFIG_HOME at a fresh folder, so the keys it creates land in a registry.ini of its
 * own. Some tests write that file by hand and read it through the calls, others create a key, set
 * values and query them back through the same handle. Handles carry the access they were opened
 * with, which decides whether a later set or delete is allowed. The last test covers the expansion
 * of environment variables and needs no file.
 */
#include "platform/win/registry.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/win/environment.h"
#include "test_folder.h"

namespace {

class Registry : public ::testing::Test {
protected:
    TestFolder m_folder;
    // Must stay below m_folder: members are built in order, so the folder's path exists when it is
    // used here, and destroyed in reverse, so the variable is restored before the folder goes.
    ScopedEnv m_config{"XDG_CONFIG_HOME", m_folder.Path()};

    // Checks with EXPECT because gtest's ASSERT macros need a function returning void. Size goes
    // in as the buffer's capacity and comes back as the bytes stored, terminator included, which
    // the second check holds against the text itself.
    std::string QueryString(HKEY key, const char* name, DWORD* type = nullptr) {
        char buffer[512];
        DWORD size = sizeof buffer;
        EXPECT_EQ(RegQueryValueEx(key, name, nullptr, type, reinterpret_cast<BYTE*>(buffer), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(size, std::strlen(buffer) + 1);
        return buffer;
    }
    // Passes the terminator as part of the data, so "plain" is stored with size 6. The result code
    // is returned unchecked because some tests expect a refusal.
    LONG SetString(HKEY key, const char* name, const std::string& text, DWORD type = REG_SZ) {
        return RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                             static_cast<DWORD>(text.size() + 1));
    }
};

TEST_F(Registry, FileLivesInTheConfigFolder) {
    EXPECT_EQ(std::string(winRegistryFile()), m_folder.Path() + "/terravane/registry.ini");
}

TEST_F(Registry, SharedPathWrittenByHandIsRead) {
    // The blank after the path must be dropped on reading: the 13 characters and a terminator make
    // the 14 bytes expected below, where a kept blank would make 15.
    m_folder.Write("terravane/registry.ini",
                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vellmora]\nSharedPath = /srv/vellmora \n");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "software\\VELLMORA", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = REG_NONE;
    DWORD size = 0;
    // With no data buffer the call only reports type and size, and still succeeds.
    EXPECT_EQ(RegQueryValueEx(key, "SharedPath", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 14u);  // "/srv/vellmora" and its terminator

    char small[4];
    // Size is both input and output, so it has to be set to the capacity again; after the refusal
    // it holds the 14 bytes needed, not the 4 offered.
    size = sizeof small;
    EXPECT_EQ(RegQueryValueEx(key, "SharedPath", nullptr, &type, reinterpret_cast<BYTE*>(small), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 14u);
    EXPECT_EQ(QueryString(key, "sharedpath"), "/srv/vellmora");
    EXPECT_EQ(RegQueryValueEx(key, "Other", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // A parent of an existing key exists; a sibling does not.
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Other", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // The handle still held the key closed above, so null here shows that a failed open clears it.
    EXPECT_EQ(key, nullptr);
    // The same path under another root is a different key.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Vellmora", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, MissingFileMeansNoKeys) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora", 0, KEY_READ, &key),
              ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, CreateSetQueryDelete) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    ASSERT_EQ(SetString(key, "SharedPath", "%HOME%/shared", REG_EXPAND_SZ), ERROR_SUCCESS);
    RegCloseKey(key);

    // A trailing backslash names the same key, so this opens what the first call created, and the
    // value set through the closed handle is still there.
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora\\", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    HKEY other = nullptr;
    // Only the backslash separates key names; with a forward slash the path is one unknown name.
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE/Vellmora", 0, KEY_READ, &other),
              ERROR_FILE_NOT_FOUND);
    DWORD type = 0;
    EXPECT_EQ(QueryString(key, "SharedPath", &type), "%HOME%/shared");  // the caller expands it
    EXPECT_EQ(type, REG_EXPAND_SZ);

    EXPECT_EQ(RegDeleteValue(key, "SharedPath"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(key, "SharedPath"), ERROR_FILE_NOT_FOUND);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueEx(key, "SharedPath", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(Registry, ValuesRoundTripWithTheirTypes) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Vellmora\\Test", 0, nullptr, 0,
                             KEY_WRITE | KEY_READ, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // Texts the file format could misread if stored naively.
    for (const char* text : {"plain", "  outer blanks  ", "\"quoted\"", "'q'", "dword:5", "expand:x",
                             "hex:01", "sz:x", "", "a=b;c", "[x]"}) {
        // Each text replaces the one before under the same name. The empty one still has a size of
        // 1, its terminator.
        ASSERT_EQ(SetString(key, "Text", text), ERROR_SUCCESS) << text;
        DWORD type = 0;
        EXPECT_EQ(QueryString(key, "Text", &type), text);
        EXPECT_EQ(type, REG_SZ) << text;
    }

    // Above 2147483647, so a number passed through a signed 32-bit integer on its way to the file
    // or back would not survive.
    DWORD number = 4000000000u;
    ASSERT_EQ(RegSetValueEx(key, "Count", 0, REG_DWORD, reinterpret_cast<BYTE*>(&number), 4), ERROR_SUCCESS);
    DWORD read = 0, type = 0, size = sizeof read;
    ASSERT_EQ(RegQueryValueEx(key, "Count", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(read, number);

    const BYTE bytes[] = {0x00, 0xFF, 0x10};
    ASSERT_EQ(RegSetValueEx(key, nullptr, 0, REG_BINARY, bytes, 3), ERROR_SUCCESS);  // the default value
    BYTE back[8] = {};
    size = sizeof back;
    // A null name when setting and an empty name when querying reach the same value. The data
    // starts with a zero byte, so its length has to come from the size, not from a terminator.
    ASSERT_EQ(RegQueryValueEx(key, "", nullptr, &type, back, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    ASSERT_EQ(size, 3u);
    EXPECT_EQ(std::memcmp(back, bytes, 3), 0);
    RegCloseKey(key);
}

TEST_F(Registry, RefusesWhatItCannotStore) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &key, nullptr),
              ERROR_SUCCESS);
    // A line break inside the text would let the rest be read back as a section header, adding a
    // key nobody created.
    EXPECT_EQ(SetString(key, "Path", "a\n[HKEY_LOCAL_MACHINE\\X]"), ERROR_INVALID_PARAMETER);
    // The name is written in front of an equals sign, so one inside it would split the line too
    // early: name "a", value "b=v". A leading semicolon is refused as well.
    EXPECT_EQ(SetString(key, "a=b", "v"), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(SetString(key, ";name", "v"), ERROR_INVALID_PARAMETER);
    DWORD small = 1;
    // A REG_DWORD takes exactly 4 bytes; 2 are offered here.
    EXPECT_EQ(RegSetValueEx(key, "Count", 0, REG_DWORD, reinterpret_cast<BYTE*>(&small), 2),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueEx(key, "Multi", 0, 7, nullptr, 0), ERROR_INVALID_PARAMETER);
    RegCloseKey(key);

    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(SetString(key, "SharedPath", "/x"), ERROR_ACCESS_DENIED);
    // No SharedPath was stored in this test, yet the answer is access denied and not file not
    // found: the handle's rights are checked before the value is looked up.
    EXPECT_EQ(RegDeleteValue(key, "SharedPath"), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, UnwritableFileIsAnErrorNotACrash) {
    m_folder.Write("terravane", "a file where the folder should be");
    HKEY key = nullptr;
    // Which error comes back is left open; what counts is that it is not success and that the
    // handle is null.
    EXPECT_NE(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(key, nullptr);
}

TEST(ExpandEnvironmentStrings, ExpandsSetVariablesOnly) {
    ScopedEnv share("TV_SHARE", "/srv/share");
    ScopedEnv unset("TV_UNSET", std::nullopt);
    // Percent signs, a dollar sign and braces all mark a variable, and an unset one stays as
    // written. In "%%TV_SHARE%" the first percent sign stays and the second opens the name; in
    // "${TV_SHARE}x" the braces keep the x out of the name.
    struct {
        const char* source;
        const char* expected;
    } cases[] = {{"%TV_SHARE%\\Users", "/srv/share\\Users"},
                 {"$TV_SHARE/Users", "/srv/share/Users"},
                 {"${TV_SHARE}x", "/srv/sharex"},
                 {"%TV_UNSET%/a", "%TV_UNSET%/a"},
                 {"$TV_UNSET/a", "$TV_UNSET/a"},
                 {"100% sure", "100% sure"},
                 {"%%TV_SHARE%", "%/srv/share"},
                 {"$", "$"}};
    for (const auto& c : cases) {
        char buffer[64];
        DWORD needed = ExpandEnvironmentStrings(c.source, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.expected) << c.source;
        EXPECT_EQ(needed, std::strlen(c.expected) + 1) << c.source;
    }
    // Filled beforehand so that the empty result shows the call wrote to it. "/srv/share" needs 10
    // characters and a terminator, hence 11, and nothing is cut to fit.
    char small[4] = "abc";
    EXPECT_EQ(ExpandEnvironmentStrings("%TV_SHARE%", small, sizeof small), 11u);
    EXPECT_STREQ(small, "");
}

}  // namespace
