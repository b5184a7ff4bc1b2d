// "Add New Login" from the login dialog: a new user folder made as a copy of
// an existing one, with its macro folder pointed at the program's.
#include <fstream>
#include <sstream>

#include "cad/base/all_paths.h"
#include "cad/window/path_settings.h"
#include "platform/win/profile.h"
#include "window_fixture.h"

namespace {

class LoginAddNewTest : public WindowTest {
public:
    std::filesystem::path Users() const { return m_folder / "Users"; }
    std::string Read(const std::filesystem::path& file) const {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string MacroPath(const std::filesystem::path& folder) const {
        char value[MAX_PATH] = {};
        GetPrivateProfileString("PATHS", "macropath", "", value, sizeof value, (folder / "CAD.INI").c_str());
        return value;
    }
};

TEST_F(LoginAddNewTest, ANewUserCopiesTheChosenUsersFilesAndBecomesTheLogin) {
    std::ofstream(Users() / "Guest" / "CAD.INI") << "[PATHS]\nmacropath=/somewhere/else\n[SETTINGS]\nx=1\n";
    std::ofstream(Users() / "Guest" / "HATCH.PAT") << "*SOLID\n";
    std::filesystem::create_directories(Users() / "Guest" / "sub");
    AllPaths& paths = *GetAllPaths();
    uiClearAnswers();
    uiQueueAnswer(IDOK, "press 119");
    // A blank becomes an underscore.
    uiQueueAnswer(IDOK, "select 118 Guest; type 120 Ann Lee; press 1");
    EXPECT_EQ(cadRunLoginDialog(paths, nullptr), IDOK);
    const std::filesystem::path made = Users() / "Ann_Lee";
    ASSERT_TRUE(std::filesystem::is_directory(made));
    EXPECT_EQ(Read(made / "HATCH.PAT"), "*SOLID\n");
    EXPECT_FALSE(std::filesystem::exists(made / "sub"));
    EXPECT_EQ(MacroPath(made), cadWithFolderSeparator(paths.programFolder) + "MACRO");
    EXPECT_NE(Read(made / "CAD.INI").find("x=1"), std::string::npos);
    EXPECT_EQ(paths.loginName, "Ann_Lee");
    EXPECT_EQ(paths.userFolder, (Users() / "Ann_Lee").string());
}

TEST_F(LoginAddNewTest, AFolderThatCannotBeMadeKeepsTheDialogOpen) {
    std::ofstream(Users() / "Carol") << "a file where the folder would go";
    AllPaths& paths = *GetAllPaths();
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "press 119");
    uiQueueAnswer(IDCANCEL, "select 118 Guest; type 120 Carol; press 1; press 2");
    EXPECT_EQ(cadRunLoginDialog(paths, nullptr), IDCANCEL);
    bool told = false;
    for (const ModalRecord& record : uiModalRecords())
        told = told || record.text.rfind("Unable to create new directory in ", 0) == 0;
    EXPECT_TRUE(told);
    EXPECT_EQ(paths.loginName, "Guest");
}

}  // namespace
