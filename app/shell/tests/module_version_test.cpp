// The version block of a file of the suite: the program's and a library's,
// found without a folder as the system finds a module, and a file without one.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/win/version_info.h"
#include "shell/module_version.h"
#include "shell/modules_file.h"

TEST(ModuleVersion, TheProgramFileGivesItsNumbersAndTexts) {
    CModuleVersion program("Terravane.exe");
    WORD version[4];
    ASSERT_TRUE(program.GetFileVersion(version));
    EXPECT_EQ(version[0], 6);
    EXPECT_EQ(version[1], 50);
    EXPECT_EQ(version[2], 19);
    EXPECT_EQ(version[3], 0);
    char text[CModuleVersion::kTextLength + 1];
    ASSERT_TRUE(program.GetStringValue("FileVersion", text));
    EXPECT_STREQ(text, "6.50 (Build 19)");
    EXPECT_EQ(GetProgramVersion(), "6.50 (Build 19)");
    ASSERT_TRUE(program.GetProductName(text, sizeof text));
    EXPECT_STREQ(text, "Terravane");
    // A buffer of 10 bytes takes at most 8 characters.
    char small[10];
    ASSERT_TRUE(program.GetCompanyName(small, sizeof small));
    EXPECT_STREQ(small, "Vellmora");
    EXPECT_FALSE(program.GetCompanyName(nullptr, 10));
    VS_FIXEDFILEINFO fixed;
    ASSERT_TRUE(program.GetFixedInfo(&fixed));
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    program.Release();
    EXPECT_FALSE(program.GetFixedInfo(&fixed));
}

TEST(ModuleVersion, ALibraryIsFoundAmongTheLoadedOnes) {
    CModuleVersion core("Core.dll");
    char description[64];
    ASSERT_TRUE(core.GetFileDescription(description, sizeof description));
    EXPECT_STREQ(description, "Terravane Core library");
    WORD version[4];
    core.GetProductVersion(version);
    EXPECT_EQ(version[0], 6);
    EXPECT_EQ(version[1], 5);
    char missing[CModuleVersion::kTextLength + 1] = "x";
    EXPECT_FALSE(core.GetStringValue("LegalCopyright", missing));
    EXPECT_STREQ(missing, "");
    core.Release();
}

TEST(ModuleVersion, AFileWithoutABlockLoadsNothing) {
    for (const char* file : {"/bin/sh", "/etc/hostname", "/no/such/file", "", "NoSuchModule.dll"}) {
        CModuleVersion none(file);
        EXPECT_FALSE(none.Load()) << file;
        WORD version[4] = {1, 1, 1, 1};
        none.GetFileVersion(version);
        EXPECT_EQ(version[0] + version[1] + version[2] + version[3], 0) << file;
        char text[32] = "x";
        none.GetCompanyName(text, sizeof text);
        EXPECT_STREQ(text, "") << file;
        EXPECT_EQ(GetFileVersionInfoSize(file, nullptr), 0u) << file;
        none.Release();
    }
    CModuleVersion nameless(nullptr);
    EXPECT_FALSE(nameless.Load());
}
