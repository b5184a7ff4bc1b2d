// "Publish Map to Web" driven through queued answers: what OK refuses, with
// which information box, and the values it gives back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/exchange/map_publish_dlg.h"
#include "map_database_fixture.h"
#include "test_folder.h"

namespace {

using D = CMapPublishDlg;

class MapPublishDlgTest : public MapDatabaseTest {
protected:
    // The dialog shown over the frame with the script; its result.
    INT_PTR Run(const std::string& script, D& dialog) {
        uiQueueAnswer(0, script);
        return dialog.DoModal();
    }
    static std::string Filled(const std::string& more) {
        return "type 3153 /srv/sites;type 3155 /srv/city.tem" + more + ";press 1";
    }
};

TEST_F(MapPublishDlgTest, StartsFromTheCallersNameAndTheDefaults) {
    D dialog(&m_frame);
    dialog.m_projectName = "Harbour";
    ASSERT_EQ(Run(Filled(""), dialog), IDOK);
    EXPECT_EQ(dialog.m_projectName, "Harbour");
    EXPECT_EQ(dialog.m_targetFolder, "/srv/sites");
    EXPECT_EQ(dialog.m_templateFile, "/srv/city.tem");
    EXPECT_EQ(dialog.m_imageType, "PNG");
    EXPECT_EQ(dialog.m_imageSize, "600 600");
    EXPECT_EQ(dialog.m_minScale, "100");
    EXPECT_EQ(dialog.m_maxScale, "100000");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Dialog Publish Map to Web"});
}

struct tOkCase {
    const char* script;   // after the name, folder and template are filled in
    const char* refusal;  // the information box, or null when OK closes the dialog
    const char* imageType = "PNG";
    const char* imageSize = "600 600";
    const char* minScale = "100";
    const char* maxScale = "100000";
};

TEST_F(MapPublishDlgTest, OkChecksEachValueInTurn) {
    const tOkCase cases[] = {
        {";type 3164 ", "You must specify a map project name!"},
        {";type 3153 ", "You must specify a map publish folder!"},
        {";type 3155 ", "You must specify a map template file!"},
        // The name is checked before the folder, the scales before the size.
        {";type 3164 ;type 3153 ", "You must specify a map project name!"},
        {";select 3162 1:10000;select 3163 1:1000", "Maximum scale must be greater than minimum scale!"},
        {";select 3162 1:10000;select 3163 1:1000;type 3160 0", "Maximum scale must be greater than minimum scale!"},
        {";select 3162 1:1000;select 3163 1:1000", nullptr, "PNG", "600 600", "1000", "1000"},
        {";type 3160 0", "The output image width you have specified is invalid!"},
        {";type 3160 ", "The output image width you have specified is invalid!"},
        {";type 3160 10001", "The output image width you have specified is invalid!"},
        {";type 3160 -5", "The output image width you have specified is invalid!"},
        {";type 3160 600px", "The output image width you have specified is invalid!"},
        {";type 3160 12.5", "The output image width you have specified is invalid!"},
        {";type 3160 0;type 3161 0", "The output image width you have specified is invalid!"},
        {";type 3161 0", "The output image height you have specified is invalid!"},
        {";type 3161 10001", "The output image height you have specified is invalid!"},
        {";type 3160 10000;type 3161 1", nullptr, "PNG", "10000 1"},
        {";type 3160 600;type 3161 400", nullptr, "PNG", "600 400"},
        {";type 3160  640 ", nullptr, "PNG", "640 600"},
        {";check 3158", nullptr, "GIF"},
        {";check 3159", nullptr, "JPEG"},
        {";check 3159;check 3157", nullptr, "PNG"},
    };
    for (const tOkCase& c : cases) {
        uiClearAnswers();
        D dialog(&m_frame);
        dialog.m_projectName = "Harbour";
        const INT_PTR result = Run(Filled(c.script), dialog);
        if (c.refusal != nullptr) {
            // Refused, the dialog stays open; with no answer left it is cancelled.
            EXPECT_EQ(result, IDCANCEL) << c.script;
            ASSERT_EQ(Messages(), std::vector<std::string>{c.refusal}) << c.script;
            const ModalRecord& box = uiModalRecords().front();
            EXPECT_EQ(box.caption, "Information") << c.script;
            EXPECT_EQ(box.owner, nullptr) << c.script;
            continue;
        }
        EXPECT_EQ(result, IDOK) << c.script;
        EXPECT_TRUE(Messages().empty()) << c.script << ": " << Messages().front();
        EXPECT_EQ(dialog.m_imageType, c.imageType) << c.script;
        EXPECT_EQ(dialog.m_imageSize, c.imageSize) << c.script;
        EXPECT_EQ(dialog.m_minScale, c.minScale) << c.script;
        EXPECT_EQ(dialog.m_maxScale, c.maxScale) << c.script;
    }
}

TEST_F(MapPublishDlgTest, TheBrowseButtonsFillTheFolderAndTheTemplate) {
    const TestFolder folder;
    folder.Write("sites/.keep", "");
    folder.Write("templates/city.tem", "MAP\nEND\n");
    D dialog(&m_frame);
    dialog.m_projectName = "Harbour";
    uiQueueAnswer(0, "type 3155 <none>;press 3154;press 3156;press 1");
    uiQueueAnswer(IDOK, folder.File("sites"));
    uiQueueAnswer(IDOK, folder.File("templates/city.tem"));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_targetFolder, folder.File("sites"));
    EXPECT_EQ(dialog.m_templateFile, folder.File("templates/city.tem"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"FolderDialog Select Map Publish Folder", "FileDialog Open",
                                                 "Dialog Publish Map to Web"}));
}

TEST_F(MapPublishDlgTest, CancelledBrowsersLeaveTheTexts) {
    D dialog(&m_frame);
    dialog.m_projectName = "Harbour";
    uiQueueAnswer(0, "type 3153 /srv/sites;type 3155 /srv/city.tem;press 3154;press 3156;press 1");
    uiQueueAnswer(IDCANCEL);
    uiQueueAnswer(IDCANCEL);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_targetFolder, "/srv/sites");
    EXPECT_EQ(dialog.m_templateFile, "/srv/city.tem");
}

}  // namespace
