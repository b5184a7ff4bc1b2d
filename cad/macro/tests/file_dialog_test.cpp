// The file dialog of the file-name questions, driven by queued answers.
#include "cad/macro/file_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ui/common_dialogs.h"
#include "platform/ui/modal_answers.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTypes =
    "Draftmere DRG,*.drg,AutoCAD DWG,*.dwg,AutoCAD DXF,*.dxf,Zeddix ZDX,*.zdx,Any,*.*,";

class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        uiClearAnswers();
        m_folder =
            fs::temp_directory_path() / (std::string("cad_file_dialog_") +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        uiClearAnswers();
        fs::remove_all(m_folder);
    }
    std::string In(const char* name) const { return (m_folder / name).string(); }
    std::vector<int> Previews() const {
        std::vector<int> shown;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "FilePreview")
                shown.push_back(r.result);
        return shown;
    }
    fs::path m_folder;
};

TEST_F(FileDialogTest, PickingATypeGivesTheTypedNameItsExtension) {
    struct Case {
        const char* answer;
        const char* chosen;
        int index;
    } cases[] = {
        {"@plan\nfilter 3", "plan.DXF", 3},     {"@plan\nfilter 3\nfilter 1", "plan.DRG", 1},
        {"@plan.drg\nfilter 2", "plan.DWG", 2}, {"@plan\nfilter 4", "plan.ZDX", 4},
        {"@plan.zdx\nfilter 5", "plan.DRG", 5}, {"filter 3\n@plan.txt", "plan.txt", 3},
    };
    for (const Case& c : cases) {
        std::string name = "old", folder = m_folder.string();
        int index = 1;
        std::string answer = c.answer;
        answer.replace(answer.find('@'), 1, m_folder.string() + "/");
        uiQueueAnswer(IDOK, answer);
        ASSERT_EQ(cadFileDialog(nullptr, "Save drawing", name, "DRG", folder, kTypes, index, false), 0)
            << c.answer;
        EXPECT_EQ(name, In(c.chosen)) << c.answer;
        EXPECT_EQ(index, c.index) << c.answer;
        EXPECT_EQ(folder, m_folder.string());
    }
}

TEST_F(FileDialogTest, CancellingKeepsTheNameAsItWasSetUp) {
    std::string name = "plan", folder = m_folder.string() + "/";
    int index = 2;
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadFileDialog(nullptr, "Save drawing", name, "DXF", folder, kTypes, index, false), 27);
    EXPECT_EQ(name, In("plan.DXF"));
    EXPECT_EQ(folder, m_folder.string());
    EXPECT_EQ(index, 2);
    std::string empty;
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadFileDialog(nullptr, "Open drawing", empty, "DRG", folder, nullptr, index, true), 27);
    EXPECT_EQ(empty, "*.DRG");
}

TEST_F(FileDialogTest, OpenDialogsTakeExistingFilesWithThePreviewForDrawings) {
    std::ofstream(In("site.dwg")) << "AC1015";
    std::ofstream(In("notes.txt")) << "x";
    std::string name, folder = "/";
    int index = 1;
    uiQueueAnswer(IDOK, "filter 2\n" + In("site.dwg"));
    ASSERT_EQ(cadFileDialog(nullptr, "Open drawing", name, "dwg", folder, kTypes, index, true), 0);
    EXPECT_EQ(name, In("site.dwg"));
    EXPECT_EQ(folder, m_folder.string());
    EXPECT_EQ(index, 2);
    // The pane is offered and stays empty for a DWG file.
    EXPECT_EQ(Previews(), std::vector<int>{0});
    EXPECT_NE(uiModalRecords().front().type & OFN_FILEMUSTEXIST, 0u);
    // Without a filter the default extension is the only type; no preview for text files.
    uiClearAnswers();
    index = 1;
    uiQueueAnswer(IDOK, "filter 2\n" + In("notes.txt"));
    ASSERT_EQ(cadFileDialog(nullptr, "Open text", name, "TXT", folder, nullptr, index, true), 0);
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(Previews().empty());
}

}  // namespace
