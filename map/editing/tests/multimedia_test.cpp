// The multimedia procedure end to end: entries read from the project's
// attribute rows, chosen in the chooser, filled and opened through
// recording launchers and the main frame's new CAD window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "map/editing/multimedia.h"
#include "multimedia_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Runs the multimedia procedure through Show and then reads what it left behind: the launchers'
// recorded lines, the messages told and the value string. The value goes in by reference from
// m_value, so a test can see whether the procedure rewrote it. Modal records and queued answers
// are shared by the whole program, which is why tests with several cases call uiClearAnswers
// before each one.
class MultimediaProcedureTest : public MultimediaTest {
protected:
    // The base set-up comes first, because the site and the two launchers build on the project it
    // prepares. One launcher has a blank in its name, for the entries that must quote it.
    void SetUp() override {
        MultimediaTest::SetUp();
        Site(17, "North view", "");
        Launcher(m_project / "viewer", "viewer");
        Launcher(m_project / "my viewer", "my viewer");
    }
    // The procedure on Sites for an object, over the main frame.
    void Show(const std::string& value, const std::string& id = "17", tMultimediaId kind = tMultimediaId::Number) {
        // The copy into m_value gives the procedure a string it may change; callers pass
        // temporaries and literals.
        m_value = value;
        mapShowMultimedia(mapState().frame, "Sites", id, kind, m_value);
    }
    std::string Project(const std::string& name) const { return (m_project / name).string(); }

    std::string m_value;
};

TEST_F(MultimediaProcedureTest, AnEntryOpensItsFileOrProgramWithItsWords) {
    m_sites->MediaFields = {1};  // one field: the window's value is the entry
    ProjectFile("site.jpg");
    ProjectFile("17.jpg");
    ProjectFile("photos/site.jpg");
    // No field has this name, so the placeholder stays as typed and a file with the percent signs
    // in its name is what opens.
    ProjectFile("%NOFIELD%.jpg");
    // The second record makes the placeholders depend on the lookup: %GG_ID% must give 17, not
    // whichever row comes first.
    Sqlite("UPDATE Sites_Atr SET NAME = 'a\" ; $(touch pwned) b' WHERE GG_ID = 17;"
           "INSERT INTO Sites_Atr VALUES (18, '', 'North view', '', '');");
    // Each expected line is the launcher's name and its arguments joined by bars. In the quoted
    // "%GG_ID% view" the blank stays inside one argument, giving "17 view", and the quotes
    // themselves are dropped.
    const struct {
        std::string entry;
        Lines launched;
    } cases[] = {
        {"site.jpg", {"xdg-open|" + Project("site.jpg")}},
        {"%GG_ID%.jpg", {"xdg-open|" + Project("17.jpg")}},
        {"Photos/Site.JPG", {"xdg-open|" + Project("photos/site.jpg")}},  // a folder's and a file's case
        {"%NOFIELD%.jpg", {"xdg-open|" + Project("%NOFIELD%.jpg")}},
        // A quoted program name with blanks, arguments after it.
        {"\"my viewer\" -title \"%GG_ID% view\" -x", {"my viewer|-title|17 view|-x"}},
        {"\"" + Project("my viewer") + "\"  -x", {"my viewer|-x"}},
        // A value holding a quote, a blank, a semicolon and a shell's
        // substitution stays in its word and runs nothing.
        {"viewer %NAME% %GG_ID%", {"viewer|a\" ; $(touch pwned) b|17"}},
        {"viewer \"%NAME%\"", {"viewer|a\" ; $(touch pwned) b"}},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        Show(c.entry);
        EXPECT_EQ(Launched(c.launched.size()), c.launched) << c.entry;
        EXPECT_EQ(Messages(), Lines{}) << c.entry;
        // The placeholders are filled for the launch alone; the caller's string still holds the
        // entry as it was passed.
        EXPECT_EQ(m_value, c.entry);
    }
    // A relative path lands in the working folder of whoever creates it, so both the project and
    // the test's own folder are looked at.
    EXPECT_FALSE(std::filesystem::exists(m_project / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(MultimediaProcedureTest, FailuresAreToldAndNothingOpens) {
    m_sites->MediaFields = {1};
    ProjectFile("site.xyz");
    Sqlite("UPDATE Sites_Atr SET NAME = 'a\" ; b' WHERE GG_ID = 17;");
    // The id "017x" finds no record although 17 exists, and the message shows its leading number,
    // 17. With the Text kind the id is shown as given, quotes included.
    const struct {
        const char* entry;
        const char* id;
        tMultimediaId kind;
        const char* message;
    } cases[] = {
        {"gone.jpg", "17", tMultimediaId::Number, "The specified file was not found."},
        {"\"no folder/gone.jpg\"", "17", tMultimediaId::Number, "The specified path was not found."},
        {"%NAME%.jpg", "17", tMultimediaId::Number, "The specified file was not found."},
        {"%GG_ID%.jpg", "99", tMultimediaId::Number, "No data found for id = 99 in theme Sites"},
        {"%GG_ID%.jpg", "017x", tMultimediaId::Number, "No data found for id = 17 in theme Sites"},
        {"%GG_ID%.jpg", "17' OR '1'='1", tMultimediaId::Text, "No data found for id = 17' OR '1'='1 in theme Sites"},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        Show(c.entry, c.id, c.kind);
        EXPECT_EQ(Messages(), Lines{c.message}) << c.entry << " " << c.id;
        // Stops the test before back() is called on an empty list, which would be undefined.
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().back().owner, mapState().frame->GetSafeHwnd());
        EXPECT_EQ(Launched(0), Lines{}) << c.entry;
    }
    // An opener that finds no program for the file.
    Launcher(m_bin / "xdg-open", "xdg-open");
    // The exit line is appended, so the script records its call first and fails afterwards. That
    // is why a message and a launched line are both expected below.
    std::ofstream(m_bin / "xdg-open", std::ios::app) << "exit 4\n";
    uiClearAnswers();
    Show("site.xyz");
    EXPECT_EQ(Messages(), Lines{"There is no application associated with the given file name extension."});
    EXPECT_EQ(Launched(1), Lines{"xdg-open|" + Project("site.xyz")});
}

TEST_F(MultimediaProcedureTest, ATextKeyIsBoundAndFindsItsRecord) {
    m_sites->MediaFields = {1};
    // The object is now looked up by its name, while %GG_ID% still gives 17: placeholders come
    // from the record found, not from the id passed in.
    m_sites->KeyName = "NAME";
    ProjectFile("17.jpg");
    Show("%GG_ID%.jpg", "North view", tMultimediaId::Text);
    EXPECT_EQ(Launched(1), Lines{"xdg-open|" + Project("17.jpg")});
    uiClearAnswers();
    // Pasted between quotes this id would read NAME = 'x' OR NAME <> '', which the record "North
    // view" meets, and 17.jpg would open. Bound as a value it equals no name.
    Show("%GG_ID%.jpg", "x' OR NAME <> '", tMultimediaId::Text);
    EXPECT_EQ(Messages(), Lines{"No data found for id = x' OR NAME <> ' in theme Sites"});
}

TEST_F(MultimediaProcedureTest, EveryFieldGivesItsEntriesToTheChooser) {
    ProjectFile("a.jpg");
    ProjectFile("b.pdf");
    Sqlite("UPDATE Sites_Atr SET MM_MEDIA = 'a.jpg', MM_MEDIA_1 = 'b.pdf;Report' WHERE GG_ID = 17;");
    // OK without a script takes the first entry, and a click on row 2 takes the second. Cancel
    // launches nothing, yet the value is filled by then.
    const struct {
        int answer;
        std::string script;
        Lines launched;
    } cases[] = {
        {IDOK, "", {"xdg-open|" + Project("a.jpg")}},
        {IDOK, ClickOnChooserRow(2), {"xdg-open|" + Project("b.pdf")}},
        {IDCANCEL, "", {}},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        // The chooser is modal and runs inside Show, so its answer has to be waiting beforehand.
        uiQueueAnswer(c.answer, c.script);
        Show("stale;;");
        // The stale text is replaced, not added to. Each entry becomes a file and a title, both
        // ended by a semicolon: "a.jpg" has no title and gives "a.jpg;;", "b.pdf;Report" gives
        // "b.pdf;Report;".
        EXPECT_EQ(m_value, "a.jpg;;b.pdf;Report;");
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].caption, "Multimedia File Selection");
        EXPECT_EQ(Launched(c.launched.size()), c.launched) << c.script;
    }
    // Fields all empty: nothing to choose, nothing told.
    Sqlite("UPDATE Sites_Atr SET MM_MEDIA = '', MM_MEDIA_1 = '' WHERE GG_ID = 17;");
    uiClearAnswers();
    Show("stale;;");
    EXPECT_EQ(m_value, "");
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(MultimediaProcedureTest, ADrawingIsReadIntoANewCadWindowOfTheMainFrame) {
    m_sites->MediaFields = {1};
    {
        // The block ends the window that writes the drawing before the procedure reads the file.
        CCadWindow drawing(nullptr);
        drawing.CreateView(400, 300);
        drawing.gsAddLine(0, 0, 10, 5);
        ASSERT_EQ(drawing.gsWriteDrawing(Project("plan.drg").c_str()), 0);
    }
    tDrawingFrame& frame = DrawingFrame();
    uiClearAnswers();
    Show("PLAN.DRG");
    EXPECT_EQ(frame.requests, Lines{"0,0"});
    ASSERT_EQ(frame.made.size(), 1u);
    // One primitive matches the single line added above, so the drawing's contents were read and
    // not just its name. The path shows the name as it is on disk, although the entry was in
    // capitals.
    EXPECT_EQ(frame.made[0]->gsCountPrim(3), 1);
    EXPECT_EQ(std::string(frame.made[0]->gsGetPathName()), Project("plan.drg"));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Launched(0), Lines{});

    // The frame still notes the request but makes no window, which must end in a message.
    frame.canMake = false;
    Show("plan.drg");
    EXPECT_EQ(Messages(), Lines{"Unable to create new CAD window"});
    EXPECT_EQ(uiModalRecords().back().owner, frame.GetSafeHwnd());
    // Other files never ask for a window.
    ProjectFile("site.jpg");
    Show("site.jpg");
    // Two requests in all, one from each drawing entry; the picture added none.
    EXPECT_EQ(frame.requests.size(), 2u);
    EXPECT_EQ(Launched(1), Lines{"xdg-open|" + Project("site.jpg")});
}

// Unlike a missing record, a missing theme gives no message. The procedure is called directly
// because Show is tied to Sites.
TEST_F(MultimediaProcedureTest, AThemeMissingDoesNothing) {
    m_value = "site.jpg";
    mapShowMultimedia(mapState().frame, "No such theme", "17", tMultimediaId::Number, m_value);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(Launched(0), Lines{});
}

}  // namespace
