// The kerb names of the kerb sheets turned into kerb numbers with two real
// kerb libraries: cleared names, names found in either library, names kept,
// letter case, and a name no library holds asked about, with Yes picking
// the cell's kerb in the kerb selector.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "database/road/kerb_group.h"
#include "edge_sheet_fixture.h"

namespace edge_kerb_names_test {

class EdgeKerbNamesTest : public EdgeSheetTest {
protected:
    void SetUp() override {
        EdgeSheetTest::SetUp();
        const std::filesystem::path folder = m_jobs / "EdgeKerbNames";
        std::filesystem::create_directories(folder);
        // Barrier is in both libraries: 100 in the first, 202 in the second.
        m_urban = KerbLibrary((folder / "Urban.krb").string(), {"Barrier", "Mountable"});
        m_rural = KerbLibrary((folder / "Rural.krb").string(), {"Channel", "Semi Mountable", "Barrier"});
    }
    static std::string KerbLibrary(const std::string& path, const std::vector<std::string>& names) {
        CKerbGroup group(path.c_str(), 100);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int kerb = 100 + static_cast<int>(i);
            EXPECT_EQ(group.AddKerbToLookup(static_cast<int>(i) + 1, names[i].c_str()), 1);
            EXPECT_EQ(group.WriteKerbGeom(kerb, 0, PNT_2D_record{0, 0}, 0), 1);
            EXPECT_EQ(group.WriteKerbGeom(kerb, 1, PNT_2D_record{0.15, 0.1}, 1), 1);
        }
        return path;
    }
    std::string Design(bool dual) const {
        return std::string("[Carriageways]\nDual=") + (dual ? "1" : "0") +
               "\n\n[DesignCriteria]\nTRH_Method=1\n\n[KerbFiles]\npath1=" + m_urban + "\npath2=" + m_rural + "\n\n";
    }
    // The messages shown, in turn.
    static std::vector<std::string> Asked() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                texts.push_back(record.text);
        return texts;
    }
    // The cells as texts, the numbers written back shown without decimals.
    std::vector<std::vector<std::string>> KerbCells(int sheet, int count, int columns) {
        std::vector<std::vector<std::string>> rows = Cells(sheet, count, columns);
        for (auto& row : rows)
            for (std::string& cell : row) {
                char* end = nullptr;
                const double value = std::strtod(cell.c_str(), &end);
                if (!cell.empty() && *end == '\0') {
                    char number[32];
                    std::snprintf(number, sizeof number, "%g", value);
                    cell = number;
                }
            }
        return rows;
    }
    static std::string NotFound(const std::string& name) {
        return "Kerb " + name +
               " could not be found in the selected Kerb Libraries. Do you want to specify the correct one?";
    }

    std::string m_urban, m_rural;
};

TEST_F(EdgeKerbNamesTest, NamesBecomeTheNumbersOfTheFirstLibraryHoldingThemExactly) {
    ASSERT_NE(WithSheets(Design(false), false), nullptr);
    // Columns: chainage, names -super and +super, their numbers.
    Fill(4, {
                // Cleared names: their numbers become 0.
                {"0", "", "", "201", "0"},
                // A number no library names shows no name and is kept.
                {"10", "", "", "305", "199"},
                // Names typed over other kerbs: the first library holding
                // each; the second library's number is its base plus place.
                {"20", "Barrier", "Semi Mountable", "201", "0"},
                // Unchanged names are not searched again: the second
                // library's Barrier stays.
                {"40", "Barrier", "Channel", "202", "200"},
                // A name differing in letter case only is none; No keeps
                // the number.
                {"60", "barrier", "Mountable", "100", "7"},
                {"80", "Kerb X", "", "101", "101"},
            });
    m_sheet->Sheet(4, 0);
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDNO);
    m_control->ResolveKerbNames();
    EXPECT_EQ(KerbCells(4, 6, 5), (std::vector<std::vector<std::string>>{
                                  {"0", "", "", "0", "0"},
                                  {"10", "", "", "305", "199"},
                                  {"20", "Barrier", "Semi Mountable", "100", "201"},
                                  {"40", "Barrier", "Channel", "202", "200"},
                                  {"60", "barrier", "Mountable", "100", "101"},
                                  {"80", "Kerb X", "", "101", "0"},
                              }));
    EXPECT_EQ(Asked(), (std::vector<std::string>{NotFound("barrier"), NotFound("Kerb X")}));
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Kerb not found");
    EXPECT_EQ(uiModalRecords()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
    // The sheet stays the kerb sheet it was called on.
    EXPECT_EQ(m_sheet->Sheet(), 4);

    uiClearAnswers();
    m_control->SetSpread(nullptr);
    m_control->ResolveKerbNames();
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(EdgeKerbNamesTest, YesPicksTheCellsKerbInTheSelectorAndADualSheetUsesItsFourNameColumns) {
    ASSERT_NE(WithSheets(Design(true), true), nullptr);
    // Dual: shoulder names 2 and 3, median names 4 and 5, numbers 6 to 9.
    Fill(5, {
                {"0", "Mountable", "Gone", "Channel", "Kerb Y", "0", "100", "0", "200"},
                {"50", "Gone", "", "Semi Mountable", "Mountable", "0", "5", "200", "101"},
            });
    m_sheet->Sheet(5, 0);
    // Gone: Yes, Semi Mountable chosen; Kerb Y: No; the second Gone: Yes,
    // then the selector closed by Escape.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, "select 1882 Semi Mountable");
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDCANCEL);
    m_control->ResolveKerbNames();
    EXPECT_EQ(KerbCells(5, 2, 9), (std::vector<std::vector<std::string>>{
                                  {"0", "Mountable", "Semi Mountable", "Channel", "Kerb Y", "101", "201", "200", "200"},
                                  {"50", "Gone", "", "Semi Mountable", "Mountable", "0", "5", "201", "101"},
                              }));
    EXPECT_EQ(Asked(), (std::vector<std::string>{NotFound("Gone"), NotFound("Kerb Y"), NotFound("Gone")}));
    int selectors = 0;
    for (const ModalRecord& record : uiModalRecords())
        selectors += record.kind == "Dialog";
    EXPECT_EQ(selectors, 2);
}

}  // namespace edge_kerb_names_test
