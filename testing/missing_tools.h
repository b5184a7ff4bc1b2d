#pragma once
// What a test needs from the machine: a tool, a package, a sample or a
// locale. Where it is missing the test skips, but under CI (CI set), where
// scripts/setup.sh installs everything, it fails: a skip there would hide a
// missing install step.
//
//   if (!HaveEzdxf())
//       TV_SKIP_MISSING() << "python3-ezdxf is needed (scripts/packages.txt)";

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tvtest {

inline bool UnderCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0';
}

// Sets LC_NUMERIC to a German locale (a decimal comma), made from the
// system's locale sources in a folder of its own, as none need be installed;
// false when it cannot be made. The caller sets LC_NUMERIC back.
inline bool SetCommaLocale() {
    std::error_code error;
    std::string folder = (std::filesystem::temp_directory_path(error) / "tv_locale_XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        return false;
    const std::string command = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
    bool set = false;
    if (std::system(command.c_str()) == 0) {
        const char* before = std::getenv("LOCPATH");
        const std::string saved = before != nullptr ? before : "";
        ::setenv("LOCPATH", folder.c_str(), 1);
        set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        // Loaded once set: other locales are looked for where they were.
        if (before != nullptr)
            ::setenv("LOCPATH", saved.c_str(), 1);
        else
            ::unsetenv("LOCPATH");
    }
    std::filesystem::remove_all(folder, error);
    return set;
}

}  // namespace tvtest

// A skip where the machine lacks what the test needs, a failure under CI;
// the text streamed after it names what is missing.
#define TV_SKIP_MISSING()                                                                      \
    return GTEST_MESSAGE_(                                                                     \
        ::tvtest::UnderCi() ? "Missing on a CI machine, which scripts/setup.sh sets up:" : "", \
        ::tvtest::UnderCi() ? ::testing::TestPartResult::kFatalFailure : ::testing::TestPartResult::kSkip)
