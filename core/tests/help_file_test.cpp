#include "core/help_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/modal_answers.h"
#include "test_folder.h"

namespace {

// A help file's pages lie in the folder of its name without the extension.
TEST(HelpFile, APageThatIsThereOpensAndAMissingOneNamesTheFile) {
    TestFolder folder;
    std::filesystem::create_directories(folder.Path("Tevan6/Dialogs"));
    folder.Write("Tevan6/Dialogs/Print.htm", "<html></html>");
    folder.Write("Tevan6/index.htm", "<html></html>");
    const std::string file = folder.Path("Tevan6.chm");
    struct Case {
        std::string file, topic;
        bool opens;
    };
    const Case cases[] = {
        {file, "Dialogs/Print.htm", true},
        {file, "", true},
        {file, "Dialogs/Missing.htm", false},
        {folder.Path("Other.chm"), "", false},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        EXPECT_EQ(coreShowHelp(nullptr, c.file, c.topic), c.opens) << c.topic;
        ASSERT_EQ(uiModalRecords().size(), 1u) << c.topic;
        const ModalRecord& shown = uiModalRecords()[0];
        if (c.opens) {
            EXPECT_EQ(shown.kind, "Help");
            EXPECT_EQ(shown.text, c.topic);
        } else {
            EXPECT_EQ(shown.caption, "Error");
            EXPECT_EQ(shown.text, "Unable to open help file " + c.file) << c.topic;
        }
    }
    uiClearAnswers();
}

}  // namespace
