#include "core/help_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/modal_answers.h"
#include "test_folder.h"

namespace {

// A help file's pages lie in the folder of its name without the extension;
// a page that is not there is named, with the folder help is looked for in.
TEST(HelpFile, APageThatIsThereOpensAndAMissingOneIsNamedWithItsFolder) {
    TestFolder folder;
    std::filesystem::create_directories(folder.Path("Tevan6/Dialogs"));
    folder.Write("Tevan6/Dialogs/Print.htm", "<html></html>");
    folder.Write("Tevan6/index.htm", "<html></html>");
    std::filesystem::create_directories(folder.Path("Empty"));
    const std::string file = folder.Path("Tevan6.chm");
    struct Case {
        std::string file, topic;
        std::string why;  // the line under "Unable to open help file <file>"; empty: it opens
    };
    const Case cases[] = {
        {file, "Dialogs/Print.htm", ""},
        {file, "", ""},
        {file, "Dialogs/Print.htm#Output", ""},
        {file, "Dialogs/Missing.htm",
         "The page " + folder.Path("Tevan6/Dialogs/Missing.htm") + " is missing from the help folder " +
             folder.Path("Tevan6") + "."},
        {file, "Missing.htm#Place",
         "The page " + folder.Path("Tevan6/Missing.htm") + " is missing from the help folder " +
             folder.Path("Tevan6") + "."},
        {folder.Path("Empty.chm"), "",
         "The page " + folder.Path("Empty/index.htm") + " is missing from the help folder " +
             folder.Path("Empty") + "."},
        {folder.Path("Other.chm"), "Dialogs/Print.htm",
         "The help folder " + folder.Path("Other") + " is missing."},
    };
    for (const Case& c : cases) {
        uiClearAnswers();
        EXPECT_EQ(coreShowHelp(nullptr, c.file, c.topic), c.why.empty()) << c.topic;
        ASSERT_EQ(uiModalRecords().size(), 1u) << c.topic;
        const ModalRecord& shown = uiModalRecords()[0];
        if (c.why.empty()) {
            EXPECT_EQ(shown.kind, "Help");
            EXPECT_EQ(shown.text, c.topic);
        } else {
            EXPECT_EQ(shown.caption, "Error");
            EXPECT_EQ(shown.text, "Unable to open help file " + c.file + "\n" + c.why) << c.topic;
        }
    }
    uiClearAnswers();
}

}  // namespace
