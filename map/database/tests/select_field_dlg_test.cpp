// Choosing one field of a table: shown as users see the names, handed back
// as stored with the field's position in the table.

#include <gtest/gtest.h>

#include <memory>

#include "map/database/select_field_dlg.h"
#include "map/database/vl_database.h"
#include "map/database/vl_table.h"
#include "map_database_fixture.h"
#include "platform/ui/controls.h"

namespace {

class SelectField : public MapDatabaseTest {
protected:
    void SetUp() override {
        MapDatabaseTest::SetUp();
        const std::string dsn =
            Project("Fields", ThemesTable() + GGDataTable() +
                                  "CREATE TABLE Roads_Atr (GG_ID LONG, NAME CHAR(40), CLASS LONG, "
                                  "Zone CHAR(8)); CREATE TABLE Keys_Atr (GG_ID LONG);");
        // The database has to be open before the tables are described, because their fields are
        // read from it.
        ASSERT_EQ(mapGetDatabase()->Open(dsn.c_str(), 1), 1);
        m_roads = Described("Roads_Atr");
        m_keys = Described("Keys_Atr");
        // No earlier answer is left in the queue, so the first one a test queues goes to the
        // dialog it is meant for.
        uiClearAnswers();
    }
    void TearDown() override {
        // The project is closed while the base fixture is still set up, in the reverse order of
        // SetUp.
        mapGetDatabase()->Close();
        MapDatabaseTest::TearDown();
    }

    // Builds a table object without going through the project's own list. The name and the
    // database must be set before FindFields, which fills m_fieldNames from them.
    static std::unique_ptr<CVLTable> Described(const char* name) {
        auto table = std::make_unique<CVLTable>();
        table->m_name = name;
        table->m_type = "TABLE";
        table->SetDB(mapGetDatabase());
        table->FindFields();
        return table;
    }

    std::unique_ptr<CVLTable> m_roads, m_keys;
};

TEST_F(SelectField, ListsTheFieldsAsShownInTableOrderTheFirstSelected) {
    // Reserved words are stored quoted.
    ASSERT_EQ(m_roads->m_fieldNames, (std::vector<std::string>{"GG_ID", "`NAME`", "CLASS", "`Zone`"}));
    struct Case {
        bool includeFirst;
        std::vector<std::string> listed;
    };
    for (const Case& c :
         {Case{false, {"NAME", "CLASS", "Zone"}}, Case{true, {"GG_ID", "NAME", "CLASS", "Zone"}}}) {
        // Without includeFirst the list starts at the second field, so GG_ID, the first one in the
        // table, is not offered.
        CSelectFieldDlg dialog("Field to label", m_roads.get(), c.includeFirst, &m_frame);
        ASSERT_TRUE(dialog.Create(&m_frame));
        auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(CSelectFieldDlg::kFields));
        std::vector<std::string> listed(static_cast<std::size_t>(combo->GetCount()));
        for (int i = 0; i < combo->GetCount(); ++i)
            combo->GetLBText(i, listed[static_cast<std::size_t>(i)]);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(combo->GetCurSel(), 0);
        // The first entry is already selected in the combo box, but FieldIndex stays -1 until OK
        // takes it over.
        EXPECT_EQ(dialog.FieldIndex(), -1) << "nothing chosen yet";
        std::string caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Field to label");
        dialog.DestroyWindow();
    }
}

TEST_F(SelectField, OkHandsBackTheStoredNameAndItsPositionInTheTable) {
    struct Case {
        const char* script;
        const char* name;
        int index;
    };
    // The index counts the fields of the table, not the lines of the list. CLASS is the second
    // name offered but has index 2, because GG_ID is left out of the list and still counted. The
    // name comes back as stored, with its back quotes, though the user sees it without them.
    const Case cases[] = {
        {"select 3114 CLASS", "CLASS", 2},
        {"", "`NAME`", 1},  // the first offered, selected as the dialog opens
        {"select 3114 Zone", "`Zone`", 3},
    };
    for (const Case& c : cases) {
        // Neither start value can be a real answer, so each case proves that both outputs were
        // written.
        std::string name = "before";
        int index = -7;
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(mapSelectField("Select Table Field", m_roads.get(), name, index), 1) << c.script;
        EXPECT_EQ(name, c.name) << c.script;
        EXPECT_EQ(index, c.index) << c.script;
    }
}

TEST_F(SelectField, TheFirstFieldIsOfferedWhenTheCallerIncludesIt) {
    CSelectFieldDlg dialog("Select Table Field", m_roads.get(), true, &m_frame);
    uiQueueAnswer(IDOK, "select 3114 GG_ID");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.FieldName(), "GG_ID");
    // With the first field offered, the list and the table count alike, and 0 is a real choice. A
    // caller must therefore test for -1, not for 0.
    EXPECT_EQ(dialog.FieldIndex(), 0);
}

TEST_F(SelectField, CancelOrNoFieldToOfferChoosesNothing) {
    std::string name = "kept";
    int index = 5;
    uiQueueAnswer(IDCANCEL, "select 3114 CLASS");
    EXPECT_EQ(mapSelectField("Select Table Field", m_roads.get(), name, index), 0);
    // OK is queued, yet the result is 0: Keys_Atr has only GG_ID, which mapSelectField does not
    // offer. A null table gives the same answer.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(mapSelectField("Select Table Field", m_keys.get(), name, index), 0) << "only the key field";
    EXPECT_EQ(mapSelectField("Select Table Field", nullptr, name, index), 0);
    // Name and index are written only on success, so a caller can keep an earlier choice in them.
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(index, 5);
    EXPECT_TRUE(Messages().empty());
}

}  // namespace
