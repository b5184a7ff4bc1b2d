/*
 * Checks how a multimedia field is recognised by name, which field's value is used for a record,
 * and how a file is picked for one. The value tests give the search a lookup over a small map
 * instead of a database row, so they control each field and can see the order of asking. The file
 * dialog test queues its answers first and then reads back what was shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "map/editing/multimedia.h"
#include "multimedia_fixture.h"
#include "platform/ui/common_dialogs.h"

namespace {

// Only the beginning counts: "MM_MEDIAX" passes, while "XMM_MEDIA" and the shorter "MM_MEDI" do
// not.
TEST(MultimediaFieldTest, NamesBeginningWithTheMediaWordInAnyCase) {
    const struct {
        const char* name;
        bool multimedia;
    } cases[] = {{"MM_MEDIA", true}, {"MM_MEDIA_2", true}, {"mm_media_10", true}, {"MM_MEDIAX", true},
                 {"MM_MEDI", false}, {"XMM_MEDIA", false}, {"", false},           {"GG_ID", false}};
    for (const auto& c : cases)
        EXPECT_EQ(mapIsMultimediaField(c.name), c.multimedia) << c.name;
}

class FirstMultimediaValueTest : public MultimediaTest {
protected:
    // The value for a record of these field values, by the names the call asks for.
    std::string First(const std::map<std::string, std::string>& record, bool shownOnly) {
        return mapFirstMultimediaValue(
            *m_sites,
            [&](const std::string& name) {
                // Each name asked for is noted in order. A field absent from the record answers
                // with an empty text, which the search passes over.
                m_asked += name + " ";
                const auto found = record.find(name);
                return found != record.end() ? found->second : std::string();
            },
            shownOnly);
    }
    std::string m_asked;
};

TEST_F(FirstMultimediaValueTest, TakesTheFirstValueInSlotOrderNotColumnOrder) {
    // Slots 0, 1 and 2 lie in columns 1, 4 and 3, so going by columns would find "two.jpg" before
    // "one.jpg".
    ASSERT_EQ(m_sites->MediaFields, (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(First({{"MM_MEDIA_1", "one.jpg"}, {"MM_MEDIA_2", "two.jpg"}}, false), "one.jpg");
    // MM_MEDIA_2 is not asked for, as the search ends at the first value found. m_asked keeps
    // growing over later calls, so it is compared after the first one.
    EXPECT_EQ(m_asked, "MM_MEDIA MM_MEDIA_1 ");
    EXPECT_EQ(First({{"MM_MEDIA", "zero.jpg"}, {"MM_MEDIA_1", "one.jpg"}}, false), "zero.jpg");
    EXPECT_EQ(First({{"MM_MEDIA_2", "two.jpg;Two;"}}, false), "two.jpg;Two;");
    EXPECT_EQ(First({{"NAME", "not media"}}, false), "");
}

TEST_F(FirstMultimediaValueTest, ShownOnlyPassesOverHiddenFieldsAndSlotsWithoutAField) {
    m_sites->MediaFields = {1, -1, 3};
    // Wanted goes by column, not by slot: its second entry is column 1, MM_MEDIA. Slot 1 holds -1,
    // no column, and must be skipped to reach column 3.
    m_sites->Wanted = {1, 0, 1, 1, 1};  // MM_MEDIA hidden
    const std::map<std::string, std::string> record = {{"MM_MEDIA", "hidden.jpg"},
                                                       {"MM_MEDIA_2", "shown.jpg"}};
    EXPECT_EQ(First(record, true), "shown.jpg");
    EXPECT_EQ(First(record, false), "hidden.jpg");
}

TEST_F(FirstMultimediaValueTest, NothingForAThemeWithoutMediaFields) {
    // The lookup would answer any name, so an empty result shows that no value was taken from it.
    EXPECT_EQ(mapFirstMultimediaValue(
                  *m_parcels, [](const std::string&) { return std::string("x.jpg"); }, false),
              "");
}

class MultimediaFileDialogTest : public MultimediaTest {};

TEST_F(MultimediaFileDialogTest, AnExistingFileIsTakenAMissingOneAskedAgainACancelKeepsTheText) {
    const std::string photo = (m_folder / "photo.jpg").string();
    std::ofstream(photo) << "jpeg";
    const std::string missing = (m_folder / "missing.jpg").string();

    uiClearAnswers();
    // Three answers for three boxes in turn: the missing file, the message about it, and the
    // dialog opened again.
    uiQueueAnswer(IDOK, missing);
    uiQueueAnswer(IDOK);  // "File not found."
    uiQueueAnswer(IDOK, photo);
    std::string path = "old.jpg";
    EXPECT_TRUE(mapChooseMultimediaFile(mapState().frame, path));
    EXPECT_EQ(path, photo);
    const auto& shown = uiModalRecords();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, "FileDialog");
    EXPECT_EQ(shown[0].caption, "Open");
    EXPECT_EQ(shown[0].type, static_cast<UINT>(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR));
    EXPECT_EQ(shown[1].kind, "MessageBox");
    EXPECT_NE(shown[1].text.find("File not found."), std::string::npos);

    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    EXPECT_FALSE(mapChooseMultimediaFile(mapState().frame, path));
    // The path still holds the earlier choice, so a cancel neither empties nor changes it.
    EXPECT_EQ(path, photo);
}

}  // namespace
