#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "database/points/pipe_database_list.h"
#include "database_fixture.h"
#include "pipes/add_pipe_db_dlg.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"

namespace {

// The dialog with the tips and help it gives, taken when OK is pressed.
class WatchedAddPipeDbDlg : public CAddPipeDbDlg {
public:
    using CAddPipeDbDlg::CAddPipeDbDlg;
    void OnOK() override {
        for (int id : {kFile, kName, kBrowse, int{IDOK}})
            m_tips[id] = AskedToolTip(*this, id);
        GetWindowText(m_caption);
        CAddPipeDbDlg::OnOK();
    }
    std::map<int, std::string> m_tips;
    std::string m_caption;
};

class AddPipeDatabase : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        ASSERT_TRUE(m_names.Create(CBS_DROPDOWN | WS_CHILD, RECT{0, 0, 100, 200}, &Frame(), 100));
    }
    void TearDown() override {
        m_names.DestroyWindow();
        DatabaseTest::TearDown();
    }

    // The bar's combo box holding the names given.
    CComboBox* Names(const std::vector<std::string>& names) {
        m_names.ResetContent();
        for (const std::string& name : names)
            m_names.AddString(name.c_str());
        return &m_names;
    }

    struct Outcome {
        INT_PTR result = IDCANCEL;
        std::string file, name;
        std::vector<std::string> boxes;
    };
    // Types the file and name (when given) and presses OK.
    static Outcome Run(CAddPipeDbDlg& dialog, const char* file, const char* name) {
        std::string script;
        if (file != nullptr)
            script += std::string("type ") + std::to_string(CAddPipeDbDlg::kFile) + " " + file + ";";
        if (name != nullptr)
            script += std::string("type ") + std::to_string(CAddPipeDbDlg::kName) + " " + name + ";";
        uiClearAnswers();
        uiQueueAnswer(IDOK, script);
        Outcome outcome;
        outcome.result = dialog.DoModal();
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                outcome.boxes.push_back(record.text);
        char entryFile[260] = "", entryName[256] = "";
        dialog.GetEntry(entryFile, entryName);
        outcome.file = entryFile;
        outcome.name = entryName;
        return outcome;
    }

    CComboBox m_names;  // the bar's
};

constexpr const char* kBadFile = "Invalid file name, please specify another file.";
constexpr const char* kBadName = "Invalid database name, please enter another name.";
constexpr const char* kTaken = "The database name you suplied already exists, please enter another name.";

}  // namespace

TEST_F(AddPipeDatabase, AnEntryIsAcceptedOrRefusedWithItsMessage) {
    struct Case {
        const char* file;
        const char* name;
        std::vector<std::string> names;  // the bar's
        const char* editing;             // the entry being edited, or null for a new one
        const char* box;                 // null: accepted
        const char* accepted;
    };
    const std::string name30(30, 'N');
    // A path cut to what an entry holds would name another file.
    const std::string path259 = "/jobs/" + std::string(249, 'p') + ".dbf";
    const std::string path260 = "/jobs/" + std::string(250, 'p') + ".dbf";
    const std::vector<Case> cases = {
        {path259.c_str(), "Long", {}, nullptr, nullptr, "Long"},
        {path260.c_str(), "Long", {}, nullptr, kBadFile, nullptr},
        {"/jobs/storm.dbf", "Storm", {}, nullptr, nullptr, "StormDB"},
        {"/jobs/storm.dbf", "storm", {}, nullptr, nullptr, "storm"},
        {"/jobs/w.dbf", "Water", {}, nullptr, nullptr, "WaterDB"},
        {"/jobs/p.dbf", "Pipe", {"PipeDB"}, nullptr, kTaken, nullptr},
        {"C:\\Jobs\\gas.dbf", "Gas", {}, nullptr, nullptr, "Gas"},
        {"c:/Jobs/gas.dbf", "Gas", {}, nullptr, nullptr, "Gas"},
        {"\\\\server\\share\\gas.dbf", "Gas", {}, nullptr, kBadFile, nullptr},
        {"gas.dbf", "Gas", {}, nullptr, kBadFile, nullptr},
        {"C:gas.dbf", "Gas", {}, nullptr, kBadFile, nullptr},
        {"", "Gas", {}, nullptr, kBadFile, nullptr},
        {"/jobs/gas.dbf", "", {}, nullptr, kBadName, nullptr},
        {"/jobs/main.dbf", "main", {"Main", "Gas"}, nullptr, kTaken, nullptr},
        {"/jobs/main.dbf", "Main", {"Main", "Gas"}, "Main", nullptr, "Main"},
        {"/jobs/gas.dbf", "main", {"Main", "Gas"}, "Gas", kTaken, nullptr},
        {"/jobs/gas.dbf", "Fuel", {"Main", "Gas"}, "gas", nullptr, "Fuel"},
        {"/jobs/long.dbf", name30.c_str(), {}, nullptr, nullptr, name30.c_str()},
        // Names the same as listed: cut to 24 characters, commas as blanks.
        {"/jobs/long.dbf", name30.c_str(), {name30.substr(0, 24)}, nullptr, kTaken, nullptr},
        {"/jobs/long.dbf", name30.c_str(), {name30.substr(0, 24)}, name30.c_str(), nullptr, name30.c_str()},
        {"/jobs/ab.dbf", "A,b", {"a b"}, nullptr, kTaken, nullptr},
        {"/jobs/ab.dbf", "a b", {"Main", "A,B"}, nullptr, kTaken, nullptr},
        // The list cannot hold a comma in a path: it would name another file.
        {"/jobs/a,b/mains.dbf", "Mains", {}, nullptr, kBadFile, nullptr},
        {"C:\\Jobs,old\\gas.dbf", "Gas", {}, nullptr, kBadFile, nullptr},
        {"/jobs/a b/mains.dbf", "Mains", {}, nullptr, nullptr, "Mains"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " / " + c.name);
        CComboBox* names = c.names.empty() ? nullptr : Names(c.names);
        CAddPipeDbDlg dialog(&Frame(), "Add new Pipe Database", c.editing != nullptr ? "/jobs/old.dbf" : "",
                             c.editing != nullptr ? c.editing : "", names);
        const Outcome outcome = Run(dialog, c.file, c.name);
        if (c.box == nullptr) {
            EXPECT_EQ(outcome.result, IDOK);
            EXPECT_TRUE(outcome.boxes.empty());
            EXPECT_EQ(outcome.file, c.file);
            EXPECT_EQ(outcome.name, c.accepted);
        } else {
            EXPECT_EQ(outcome.result, IDCANCEL);
            EXPECT_EQ(outcome.boxes, (std::vector<std::string>{c.box}));
        }
    }
}

TEST_F(AddPipeDatabase, AnAcceptedEntryIsStoredAndListedAsTwoFieldsWithItsNameCut) {
    const std::string name30 = "Existing water mains, north side";
    CAddPipeDbDlg dialog(&Frame(), "Add new Pipe Database", "", "", nullptr);
    const Outcome outcome = Run(dialog, "/jobs/a b/mains.dbf", name30.c_str());
    ASSERT_EQ(outcome.result, IDOK);
    coreSetJobDefault("PipeDatabase", "Line1", dbfPipeDatabaseValue(outcome.name, outcome.file).c_str());
    const std::vector<PipeDatabaseEntry> list = dbfPipeDatabaseList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].name, "Existing water mains  no");
    EXPECT_EQ(list[0].path, "/jobs/a b/mains.dbf");
}

TEST_F(AddPipeDatabase, AnEntryListedAfterAGapIsNoneOfTheBarsNamesSoItsNameIsFree) {
    coreSetJobDefault("PipeDatabase", "Line1", "Main,/jobs/main.dbf");
    coreSetJobDefault("PipeDatabase", "Line3", "Gas,/jobs/gas.dbf");
    std::vector<std::string> listed;
    for (const PipeDatabaseEntry& entry : dbfPipeDatabaseList())
        listed.push_back(entry.name);
    CAddPipeDbDlg dialog(&Frame(), "Add new Pipe Database", "", "", Names(listed));
    const Outcome outcome = Run(dialog, "/jobs/gas2.dbf", "GAS");
    EXPECT_EQ(outcome.result, IDOK);
    EXPECT_EQ(outcome.name, "GAS");
}

TEST_F(AddPipeDatabase, TheEntryIsShownUnderTheCallersTitleWithTipsAndHelp) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Edit_or_Add_Pipe_Database.htm") << "<html></html>";
    WatchedAddPipeDbDlg dialog(&Frame(), "Edit Database name", "/jobs/gas.dbf", "Gas",
                               Names({"Main", "Gas"}));
    const Outcome outcome = Run(dialog, nullptr, nullptr);
    EXPECT_EQ(outcome.result, IDOK);
    EXPECT_EQ(outcome.file, "/jobs/gas.dbf");
    EXPECT_EQ(outcome.name, "Gas");
    EXPECT_EQ(dialog.m_caption, "Edit Database name");
    const std::map<int, std::string> tips{
        {CAddPipeDbDlg::kFile, "The File Name of the Database (*.dbf)"},
        {CAddPipeDbDlg::kBrowse, "Click this button to Browse"},
        {CAddPipeDbDlg::kName, "Enter a name by which this database can be referred to"},
        {IDOK, ""},
    };
    EXPECT_EQ(dialog.m_tips, tips);
    uiClearAnswers();
    dialog.OnHelpInfo(nullptr);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Help");
    EXPECT_EQ(uiModalRecords()[0].caption, (m_program / "Tevan6.chm").string());
    EXPECT_EQ(uiModalRecords()[0].text, "Vazuv/Dialogs/Edit_or_Add_Pipe_Database.htm");
}

TEST_F(AddPipeDatabase, BrowsingStartsAtTheLastTableChosenAndKeepsTheChoice) {
    coreSetJobDefault("PipeDatabase", "DefPath", "/jobs/last.dbf");
    const std::string chosen = (m_jobs / "new pipes.dbf").string();
    CAddPipeDbDlg dialog(&Frame(), "Add new Pipe Database", "", "", nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "press " + std::to_string(CAddPipeDbDlg::kBrowse) + "; type " +
                            std::to_string(CAddPipeDbDlg::kName) + " Cables");
    uiQueueAnswer(IDOK, chosen);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    char file[260], name[256];
    dialog.GetEntry(file, name);
    EXPECT_EQ(std::string(file), chosen);
    char stored[260] = "";
    coreGetJobDefault("PipeDatabase", "DefPath", "", stored, sizeof stored);
    EXPECT_EQ(std::string(stored), chosen);
    ASSERT_GE(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "FileDialog");

    uiClearAnswers();
    uiQueueAnswer(IDOK, "press " + std::to_string(CAddPipeDbDlg::kBrowse) + "; type " +
                            std::to_string(CAddPipeDbDlg::kName) + " Cables");
    uiQueueAnswer(IDCANCEL);
    CAddPipeDbDlg cancelled(&Frame(), "Add new Pipe Database", "/jobs/kept.dbf", "", nullptr);
    ASSERT_EQ(cancelled.DoModal(), IDOK);
    cancelled.GetEntry(file, name);
    EXPECT_EQ(std::string(file), "/jobs/kept.dbf");
    coreGetJobDefault("PipeDatabase", "DefPath", "", stored, sizeof stored);
    EXPECT_EQ(std::string(stored), chosen);
}
