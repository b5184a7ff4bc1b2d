// The breakline and geographic import wizards headless, on files made
// here: Finish held back until the values each needs are assigned, the
// layout they hand over read back through the imports' line readers
// against the values written, fixed columns from the breaks clicked, their
// own sections' defaults kept only as the steps' boxes say, the first
// step without the point imports' options (the geographic one choosing
// D.MMSS or decimal degrees), and the runners reading their sections.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/survey_coord.h"
#include "import_frame_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/user_input.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/ascii_import_dialogs.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/layout_line_readers.h"
#include "survey/exchange/line_import_wizards.h"
#include "survey/exchange/text_import_pages.h"

namespace {

using W = CTextImportDlg;
using P1 = CTextImportPage1;
using P2 = CTextImportPage2;
using P3 = CTextImportPage3;

// The slots of the breakline wizard's menu, and the geographic one's.
constexpr int kIgnore = 0, kName = 1, kY = 2, kX = 3, kHeight = 4, kMarker = 5;
// Slots 2 and 3 are the ones y and x have in the breakline menu, so longitude ends in the layout's
// y item and latitude in its x item. Slots 0, 1 and 4 mean the same in both menus.
constexpr int kLongitude = 2, kLatitude = 3;

// One step of the script handed to uiQueueAnswer; steps are joined with "; ".
std::string Press(int id) {
    return "press " + std::to_string(id);
}
std::string Check(int id) {
    return "check " + std::to_string(id);
}
// The column is counted from 0, as in the pairs given to Assign.
std::string Heading(int column) {
    return "heading " + std::to_string(P3::kFieldList) + " " + std::to_string(column);
}
// Answers the menu that a click on a heading opens. The slot is offset by kFirstFieldCommand to
// give the menu command.
void Pick(int slot) {
    uiQueueAnswer(IDOK, std::to_string(P3::kFirstFieldCommand + slot));
}
// Columns headed in turn, each given the next slot.
std::string Assign(const std::vector<std::pair<int, int>>& columnSlots) {
    // Each step is led by its own "; ", so the result can only follow another step, such as
    // Press(W::kNext). The slot is not part of the script: it comes from the answers PickAll
    // queues, in the same order.
    std::string script;
    for (const auto& [column, slot] : columnSlots)
        script += "; " + Heading(column);
    return script;
}
// Takes the same pairs in the same order as Assign, one answer for each heading clicked. The tests
// queue these after the wizard's own answer, because the wizard opens before any of its menus.
void PickAll(const std::vector<std::pair<int, int>>& columnSlots) {
    for (const auto& [column, slot] : columnSlots)
        Pick(slot);
}

// "absent" is the fallback, so a comparison with it shows that a key was not stored.
std::string Key(const char* section, const char* key) {
    char text[1024];
    coreGetDefault(section, key, "absent", text, sizeof text);
    return text;
}

// The points have at most three decimals and names shorter than ten characters, so "%.3f" and
// "%-10s" write them without loss and the values read back can be compared with these.
struct BreakPoint {
    const char* name;
    double y, x, z;
    int marker;
};
const BreakPoint kBreakPoints[] = {
    {"K1", 2501.125, -3021.5, 101.25, 7},
    {"K2", -87.004, 15.75, 99.5, -2},
    {"KERB3", 0.5, 24017.125, -3.125, 12},
};

// Prepare fills m_loaded, the wizard is given it, and the result goes into m_layout, so a test can
// tell what the wizard changed from what it passed on. The options travel apart from both, in the
// shared import state.
class LineImportWizards : public ImportTest {
protected:
    void SetUp() override {
        // The import state is reached through a free function and outlives a test, so it is reset
        // here to keep one test's delimiter or constants from reaching the next.
        ImportTest::SetUp();
        surveyResetImportState();
    }
    // The import as a runner leaves it for its wizard.
    void Prepare(const std::string& file, const char* section) {
        // Switch and Setting must be stored before this call to have an effect, as the options are
        // read here and not again by the wizards the tests create themselves.
        surveyReadImportOptions(surveyImportState().options, section, false);
        surveyReadLayoutFields(m_loaded, section, "Fields");
        surveyReadLayoutColumns(m_loaded, section, "Columns");
        importCommandSettings().userFile = file;
    }
    // The answers must be queued before the call, as DoModal takes its script from them. The
    // layout is copied out whatever the result, so check the result before using it.
    template <class Wizard>
    INT_PTR Run() {
        Wizard wizard(&Frame(), m_loaded);
        const INT_PTR result = wizard.DoModal();
        m_layout = wizard.Layout();
        return result;
    }
    // Marker first, then name, height, x and y: columns in no item's order.
    static std::string BreakCommaFile() {
        // The first line is "7,K1,101.250,-3021.500,2501.125": counted from 0, the marker is
        // column 0 and y is column 4.
        std::string text;
        char line[200];
        for (const BreakPoint& p : kBreakPoints) {
            std::snprintf(line, sizeof line, "%d,%s,%.3f,%.3f,%.3f\n", p.marker, p.name, p.z, p.x, p.y);
            text += line;
        }
        return text;
    }
    // Name in columns 1 to 10, y in 11 to 25, x in 26 to 40, the height
    // and the marker after.
    static std::string BreakFixedFile() {
        // The widths 10, 15, 15, 10 and 5 add up to column ends at 10, 25, 40, 50 and 55; the
        // first four are the breaks the fixed column test expects.
        std::string text;
        char line[200];
        for (const BreakPoint& p : kBreakPoints) {
            std::snprintf(line, sizeof line, "%-10s%15.3f%15.3f%10.3f%5d\n", p.name, p.y, p.x, p.z, p.marker);
            text += line;
        }
        return text;
    }
    // Uses m_layout together with the import state the wizard left, so call it before either is
    // reset or prepared again.
    void ExpectBreakPointsRead(const std::string& text) const {
        std::size_t at = 0;
        for (const BreakPoint& p : kBreakPoints) {
            SCOPED_TRACE(p.name);
            // Both file makers end every line with a newline, so this finds one for each point.
            const std::size_t end = text.find('\n', at);
            SURVCOORD rec{};
            int marker = 0;
            // A failed ASSERT leaves only this helper, not the test that called it.
            ASSERT_EQ(surveyReadLayoutBreakPoint(m_layout, std::string_view(text).substr(at, end - at), rec,
                                                 marker),
                      1);
            at = end + 1;
            EXPECT_STREQ(rec.name, p.name);
            EXPECT_DOUBLE_EQ(rec.y, p.y);
            EXPECT_DOUBLE_EQ(rec.x, p.x);
            EXPECT_DOUBLE_EQ(rec.z, p.z);
            EXPECT_EQ(marker, p.marker);
        }
    }

    // Stays default constructed in the tests that do not call Prepare.
    ASCII_LAYOUT m_loaded;
    ASCII_LAYOUT m_layout;
};

TEST_F(LineImportWizards, ABreaklineFileFinishesOnlyWithItsMarkerAndTheLayoutReadsItsPoints) {
    // The first switch at 1 means delimited, so Next goes from the options straight to the fields.
    // The short value also serves as a mark: a save would replace it with the full list of
    // switches.
    coreSetDefault("BreakImport", "Switch", "1");
    const std::string text = BreakCommaFile();
    Prepare(WriteFile("kerb.bln", text), "BreakImport");
    // Created without DoModal, so the test can look at the controls between clicks.
    CBreakImportDlg wizard(&Frame(), m_loaded);
    ASSERT_TRUE(wizard.Create(&Frame()));
    char caption[64];
    wizard.GetWindowText(caption, sizeof caption);
    EXPECT_STREQ(caption, "Import Breakline File");
    EXPECT_EQ(wizard.GetTemplate().id, 188);
    uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
    ASSERT_EQ(wizard.CurrentStep(), W::kFieldsStep);
    EXPECT_EQ(wizard.Page()->GetTemplate().id, 191);
    auto* fields = static_cast<P3*>(wizard.Page());
    const std::vector<std::string> menu{"Ignore", "Name", dbfAxisName(0), dbfAxisName(1), "Height", "Marker"};
    ASSERT_EQ(wizard.Fields().Slots(), 6);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(wizard.Fields().FieldName(slot), menu[static_cast<std::size_t>(slot)]);
    // ChooseField takes the slot first and the column second, the reverse of the pairs in Assign.
    // Columns count from 0 in the file's order: marker, name, height, x, y.
    fields->ChooseField(kName, 1);
    fields->ChooseField(kHeight, 2);
    fields->ChooseField(kX, 3);
    fields->ChooseField(kY, 4);
    // Four of the five values are assigned; the marker alone holds Finish back.
    EXPECT_FALSE(wizard.GetDlgItem(W::kFinish)->IsWindowEnabled());
    // Enter from the step does not finish either.
    wizard.OnOK();
    EXPECT_TRUE(wizard.IsWindow());
    // No sixth value to choose: the surface and lines are not the wizard's.
    fields->ChooseField(kMarker + 1, 0);
    // Slot 6 lies past the menu's last slot, 5, so the choice is ignored and column 0 stays
    // without a heading.
    EXPECT_EQ(wizard.Fields().Heading(0), "");
    EXPECT_FALSE(wizard.GetDlgItem(W::kFinish)->IsWindowEnabled());
    fields->ChooseField(kMarker, 0);
    EXPECT_TRUE(wizard.GetDlgItem(W::kFinish)->IsWindowEnabled());
    EXPECT_EQ(wizard.Fields().Heading(0), "Marker");
    auto* list = static_cast<CListCtrl*>(fields->GetDlgItem(P3::kFieldList));
    // Row and column count from 0: the second line's name, still in place after the headings
    // changed.
    EXPECT_EQ(list->GetItemText(1, 1), "K2");
    // Without the height Finish closes again.
    fields->ChooseField(kIgnore, 2);
    EXPECT_FALSE(wizard.GetDlgItem(W::kFinish)->IsWindowEnabled());
    wizard.DestroyWindow();

    // The same assignment through the modal path. The script has no press of Finish; the queued
    // IDOK closes the wizard.
    uiQueueAnswer(IDOK, Press(W::kNext) + Assign({{0, kMarker}, {1, kName}, {2, kHeight}, {3, kX}, {4, kY}}));
    PickAll({{0, kMarker}, {1, kName}, {2, kHeight}, {3, kX}, {4, kY}});
    ASSERT_EQ(Run<CBreakImportDlg>(), IDOK);
    // Indexed by layout item and counted from 1, so each number is the file's column plus one: the
    // name in column 1 gives 2, the marker in column 0 gives 1. A 0 would mean not assigned.
    const int fieldOf[] = {2, 5, 4, 3, 1};  // name, y, x, height, marker
    for (int item = 0; item < kLayoutItems; ++item) {
        SCOPED_TRACE(item);
        const LAYOUT_ITEM& got = m_layout.items[static_cast<std::size_t>(item)];
        // The items past the marker are not the wizard's: as loaded.
        EXPECT_EQ(got.field, item < 5 ? fieldOf[item] : m_loaded.items[static_cast<std::size_t>(item)].field);
        EXPECT_EQ(got.start, m_loaded.items[static_cast<std::size_t>(item)].start);
    }
    ExpectBreakPointsRead(text);
    // No box checked: nothing kept, here or in the point import's section.
    EXPECT_EQ(Key("BreakImport", "Switch"), "1");
    // Switch is left out of this list because the test stored it itself; it is compared just
    // above.
    for (const char* key : {"Setting", "ColumnBreaks", "ColumnFields"})
        EXPECT_EQ(Key("BreakImport", key), "absent") << key;
    for (const char* key : {"Switch", "Setting", "ColumnBreaks", "ColumnFields"})
        EXPECT_EQ(Key("SurveyImport", key), "absent") << key;
}

TEST_F(LineImportWizards, FixedColumnsFollowTheBreaksAndEveryBoxKeepsItsKeyInTheWizardsSection) {
    const std::string text = BreakFixedFile();
    // Prepare runs before ColumnBreaks is stored, yet the wizard opens with 10 and 25: the breaks
    // are read by the wizard, not by Prepare.
    Prepare(WriteFile("kerb.bln", text), "BreakImport");
    // Stored: breaks at 10 and 25, and 40 and 50 clicked on the lines.
    coreSetDefault("BreakImport", "ColumnBreaks", "2,10,25");
    CBreakImportDlg wizard(&Frame(), m_loaded);
    ASSERT_TRUE(wizard.Create(&Frame()));
    CWnd* options = wizard.Page();
    // No Switch is stored in this test, and the step opens on fixed width.
    EXPECT_EQ(options->IsDlgButtonChecked(P1::kFixedWidth), BST_CHECKED);
    uiClick(options->GetDlgItem(P1::kSave), POINT{3, 3});
    uiClick(options->GetDlgItem(P1::kConstants), POINT{3, 3});
    // The constants stand in the order y, x, height. The second is left alone, so x must come back
    // unchanged.
    options->SetDlgItemText(P1::kFirstConstant, "100");
    options->SetDlgItemText(P1::kFirstConstant + 2, "-2.5");
    uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
    ASSERT_EQ(wizard.CurrentStep(), W::kBreaksStep);
    EXPECT_EQ(wizard.ColumnBoundaries(), (std::vector<int>{10, 25}));
    auto* breaks = static_cast<P2*>(wizard.Page());
    // A click n character widths from the left sets a break after column n, so 40 * w gives the
    // break 40.
    const int w = breaks->List().GetCharWidth();
    uiClick(&breaks->List(), POINT{40 * w, 5});
    uiClick(&breaks->List(), POINT{50 * w, 5});
    uiClick(breaks->GetDlgItem(P2::kSave), POINT{3, 3});
    uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
    ASSERT_EQ(wizard.CurrentStep(), W::kFieldsStep);
    auto* fields = static_cast<P3*>(wizard.Page());
    // The file's columns stand in slot order, so slot 1 goes to column 0 and slot 5 to column 4.
    for (int slot = kName; slot <= kMarker; ++slot)
        fields->ChooseField(slot, slot - 1);
    uiClick(fields->GetDlgItem(P3::kSave), POINT{3, 3});
    ASSERT_TRUE(wizard.GetDlgItem(W::kFinish)->IsWindowEnabled());
    uiClick(wizard.GetDlgItem(W::kFinish), POINT{5, 5});
    m_layout = wizard.Layout();

    // Each item is start, end, field, with columns counted from 1. A break at 10 ends the name at
    // 10 and starts y at 11; no break closes the marker, so it runs to kLayoutColumnMax.
    const LAYOUT_ITEM expected[] = {{1, 10, 1}, {11, 25, 2}, {26, 40, 3}, {41, 50, 4}, {51, kLayoutColumnMax, 5}};
    for (int item = 0; item < 5; ++item)
        EXPECT_EQ(m_layout.items[static_cast<std::size_t>(item)], expected[item]) << item;
    EXPECT_FALSE(surveyImportState().options.delimited);
    // The constants added as the reader applies them.
    std::size_t at = 0;
    for (const BreakPoint& p : kBreakPoints) {
        const std::size_t end = text.find('\n', at);
        SURVCOORD rec{};
        int marker = 0;
        // The whole line is passed each time; the columns in m_layout do the cutting.
        surveyReadLayoutBreakPoint(m_layout, std::string_view(text).substr(at, end - at), rec, marker);
        at = end + 1;
        EXPECT_STREQ(rec.name, p.name);
        EXPECT_DOUBLE_EQ(rec.y, p.y + 100);
        EXPECT_DOUBLE_EQ(rec.x, p.x);
        EXPECT_DOUBLE_EQ(rec.z, p.z - 2.5);
        EXPECT_EQ(marker, p.marker);
    }
    // The first switch is 0 for fixed width. This wizard writes six switches; the geographic one
    // adds a seventh for the degrees.
    EXPECT_EQ(Key("BreakImport", "Switch"), "0,0,0,1,0,1");
    // The delimiter's character code, the number of lines to skip, then the three constants with
    // three decimals.
    EXPECT_EQ(Key("BreakImport", "Setting"), "0,0,100.000,0.000,-2.500");
    // The number of breaks comes first, then 64 slots: four in use, and the loop fills slots 4 to
    // 63 with zeros.
    std::string slots = "4,10,25,40,50";
    for (int slot = 4; slot < 64; ++slot)
        slots += ",0";
    EXPECT_EQ(Key("BreakImport", "ColumnBreaks"), slots);
    // One entry for each item from the name to the marker, giving its column counted from 0, so
    // each is one less than the item's field in the layout.
    EXPECT_EQ(Key("BreakImport", "ColumnFields"), "0,1,2,3,4");
    for (const char* key : {"Switch", "ColumnBreaks", "ColumnFields"})
        EXPECT_EQ(Key("SurveyImport", key), "absent") << key;
    wizard.DestroyWindow();
    // The 64 slots read back as the breaks in use.
    EXPECT_EQ(surveyReadColumnBreaks("BreakImport"), (std::vector<int>{10, 25, 40, 50}));
}

TEST_F(LineImportWizards, TheFirstStepHasNoneOfThePointImportsOptionsAndPassesThemThrough) {
    std::string text;
    for (int n = 1; n <= 30; ++n)
        text += "P" + std::to_string(n) + ",1,2\n";
    // Stored fixed width with filter and skipping on: the comma lines do not make it delimited.
    coreSetDefault("BreakImport", "Switch", "0,1,0,0,1,1");
    // 44 is the character code of the comma and 3 the number of lines to skip.
    coreSetDefault("BreakImport", "Setting", "44,3,0,0,0");
    Prepare(WriteFile("many.bln", text), "BreakImport");
    CBreakImportDlg wizard(&Frame(), m_loaded);
    ASSERT_TRUE(wizard.Create(&Frame()));
    CTextImportPage* page = wizard.Page();
    EXPECT_EQ(page->GetTemplate().id, 189);
    for (int id : {P1::kFilter, P1::kSkipLines, P1::kSkipCount, P1::kCheckCrossing, P1::kDmmss})
        EXPECT_EQ(page->GetDlgItem(id), nullptr) << id;
    EXPECT_EQ(page->IsDlgButtonChecked(P1::kFixedWidth), BST_CHECKED);
    // 25 lines and no closing entry.
    EXPECT_EQ(static_cast<CListBox*>(page->GetDlgItem(P1::kPreview))->GetCount(), 25);
    // Choosing the comma makes the import delimited, so the next step is the fields and not the
    // breaks.
    uiClick(page->GetDlgItem(P1::kComma), POINT{3, 3});
    uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
    EXPECT_EQ(wizard.CurrentStep(), W::kFieldsStep);
    const ASCII_OPTIONS& o = wizard.Options();
    EXPECT_TRUE(o.delimited);
    EXPECT_EQ(o.delimiter, ',');
    // This page has no control for the filter or for skipping, so these three can only come from
    // the stored options. A page that wrote back controls it does not have would clear them.
    EXPECT_TRUE(o.filter);
    EXPECT_TRUE(o.skipLines);
    EXPECT_EQ(o.skipCount, 3);
    wizard.DestroyWindow();
}

TEST_F(LineImportWizards, AZeroConstantToMultiplyByKeepsTheFirstStep) {
    Prepare(WriteFile("kerb.bln", BreakFixedFile()), "BreakImport");
    CBreakImportDlg wizard(&Frame(), m_loaded);
    ASSERT_TRUE(wizard.Create(&Frame()));
    CWnd* page = wizard.Page();
    // Both boxes are needed: a zero that is added changes nothing and is let through, while a zero
    // that multiplies would turn every height into 0.
    uiClick(page->GetDlgItem(P1::kConstants), POINT{3, 3});
    uiClick(page->GetDlgItem(P1::kMultiply), POINT{3, 3});
    page->SetDlgItemText(P1::kFirstConstant, "2");
    page->SetDlgItemText(P1::kFirstConstant + 1, "3");
    page->SetDlgItemText(P1::kFirstConstant + 2, "0");
    uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Multiplying with a constant of zero will destroy data\nPlease correct"});
    EXPECT_EQ(wizard.CurrentStep(), W::kOptionsStep);
    wizard.DestroyWindow();
}

TEST_F(LineImportWizards, AGeographicFileFinishesWithLongitudeAndLatitudeAlone) {
    // Latitude, then longitude, in decimal degrees.
    const std::string text = "-25.758333,29.125\n-26.5,28.75\n";
    // The seventh switch at 0 means decimal degrees, the first at 1 delimited.
    coreSetDefault("GeoImport", "Switch", "1,0,0,0,0,1,0");
    coreSetDefault("GeoImport", "ColumnFields", "-1,3");
    // Kept to show after the run that a wizard finished with no save box checked leaves its
    // section alone.
    const std::string before = Key("GeoImport", "Switch");
    importCommandSettings().userFile = WriteFile("sites.csv", text);
    uiQueueAnswer(IDOK, Press(W::kNext) + Assign({{1, kLongitude}, {0, kLatitude}}));
    PickAll({{1, kLongitude}, {0, kLatitude}});
    // This runner reads its section itself, so Prepare is not called. It returns 1 when the wizard
    // is finished and 0 when it is cancelled.
    ASSERT_EQ(surveyGeoImportDialog(m_layout), 1);
    EXPECT_EQ(m_layout.items[kLayoutName].field, 0);
    // Longitude is taken from column 1, so y gets field 2; latitude from column 0 gives x field 1.
    // The name and height were not assigned and stay 0.
    EXPECT_EQ(m_layout.items[kLayoutY].field, 2);
    EXPECT_EQ(m_layout.items[kLayoutX].field, 1);
    EXPECT_EQ(m_layout.items[kLayoutHeight].field, 0);
    EXPECT_TRUE(surveyImportState().options.delimited);
    EXPECT_FALSE(surveyImportState().dmmss);
    // Read as the import reads it: no name, no height.
    SURVCOORD rec{};
    ASSERT_EQ(surveyReadLayoutGeoPoint(m_layout, "-25.758333,29.125", rec), 1);
    EXPECT_STREQ(rec.name, "");
    EXPECT_EQ(rec.z, 0);
    EXPECT_EQ(Key("GeoImport", "Switch"), before);
    EXPECT_EQ(Key("GeoImport", "ColumnFields"), "-1,3");
}

TEST_F(LineImportWizards, TheGeographicWizardChoosesTheDegreesAndKeepsTheChoiceAsTheSeventhSwitch) {
    coreSetDefault("GeoImport", "Switch", "1,0,0,0,0,1");
    importCommandSettings().userFile = WriteFile("sites.dat", "X;-25.4530;29.0730;1500\n");
    // D.MMSS by default; "Decimal degrees" and ";" chosen and saved.
    uiQueueAnswer(IDOK, Check(P1::kDecimalDegrees) + "; " + Check(P1::kSave) + "; " +
                            Check(P1::kOther) + "; type " + std::to_string(P1::kDelimiter) + " 59; " +
                            Press(W::kNext) + Assign({{0, kName}, {2, kLongitude}, {1, kLatitude}, {3, kHeight}}) +
                            "; " + Check(P3::kSave));
    PickAll({{0, kName}, {2, kLongitude}, {1, kLatitude}, {3, kHeight}});
    // Six fields stored: D.MMSS, the default, is what the wizard opens on.
    EXPECT_TRUE(surveyReadDmmssSwitch("GeoImport"));
    ASSERT_EQ(surveyGeoImportDialog(m_layout), 1);
    EXPECT_FALSE(surveyImportState().dmmss);
    EXPECT_EQ(surveyImportState().options.delimiter, ';');
    EXPECT_EQ(Key("GeoImport", "Switch"), "1,0,0,0,0,1,0");
    EXPECT_EQ(Key("GeoImport", "Setting"), "59,0,0.000,0.000,0.000");
    // In the order name, longitude, latitude, height: longitude stands in column 2 and latitude in
    // column 1.
    EXPECT_EQ(Key("GeoImport", "ColumnFields"), "0,2,1,3");
    // A delimited import passes the breaks step by, so there is nothing to keep under this key.
    EXPECT_EQ(Key("GeoImport", "ColumnBreaks"), "absent");
    EXPECT_EQ(m_layout.items[kLayoutY].field, 3);
    EXPECT_EQ(m_layout.items[kLayoutX].field, 2);

    // D.MMSS again, saved: the seventh field 1 and the state's switch set.
    uiClearAnswers();
    // No column is headed in this run: the assignment saved by the first run serves, as Finish
    // needs longitude and latitude.
    uiQueueAnswer(IDOK, Check(P1::kDmmss) + "; " + Check(P1::kSave) + "; " +
                            Press(W::kNext));
    ASSERT_EQ(surveyGeoImportDialog(m_layout), 1);
    EXPECT_TRUE(surveyImportState().dmmss);
    EXPECT_EQ(Key("GeoImport", "Switch"), "1,0,0,0,0,1,1");
}

TEST_F(LineImportWizards, TheGeographicFirstStepOpensOnTheStoredFormatAndCancelChangesNothing) {
    // Fixed width by the first switch, decimal degrees by the seventh.
    coreSetDefault("GeoImport", "Switch", "0,0,0,0,0,1,0");
    importCommandSettings().userFile = WriteFile("sites.dat", "-25.4530   29.0730\n");
    // The wizard is created directly here, so the test reads the degrees switch and the options
    // into the import state first, as the wizard opens on what it finds there.
    surveyImportState().dmmss = surveyReadDmmssSwitch("GeoImport");
    surveyReadImportOptions(surveyImportState().options, "GeoImport", false);
    {
        CGeoImportDlg wizard(&Frame(), m_loaded);
        ASSERT_TRUE(wizard.Create(&Frame()));
        char caption[64];
        wizard.GetWindowText(caption, sizeof caption);
        EXPECT_STREQ(caption, "Geographical Coordinate Import");
        CWnd* page = wizard.Page();
        EXPECT_EQ(page->IsDlgButtonChecked(P1::kDecimalDegrees), BST_CHECKED);
        EXPECT_EQ(page->IsDlgButtonChecked(P1::kDmmss), BST_UNCHECKED);
        EXPECT_EQ(page->GetDlgItem(P1::kFilter), nullptr);
        // This wizard is destroyed without Finish, so the choice made here must not reach the
        // stored switch.
        uiClick(page->GetDlgItem(P1::kDmmss), POINT{3, 3});
        uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
        ASSERT_EQ(wizard.CurrentStep(), W::kBreaksStep);
        EXPECT_EQ(wizard.Page()->GetTemplate().id, 194);
        // The fields step can be reached without any break having been set.
        uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
        const std::vector<std::string> menu{"Ignore", "Name", "Longitude", "Latitude", "Height"};
        ASSERT_EQ(wizard.Fields().Slots(), 5);
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(wizard.Fields().FieldName(slot), menu[static_cast<std::size_t>(slot)]);
        wizard.DestroyWindow();
    }
    // Cancelled after choosing D.MMSS: the switch as it was.
    uiQueueAnswer(IDCANCEL, Check(P1::kDmmss) + "; " + Press(W::kNext));
    // The script changes the degrees and moves on a step before the cancel, so a choice written to
    // the import state too early would show in the next check.
    EXPECT_EQ(surveyGeoImportDialog(m_layout), 0);
    EXPECT_FALSE(surveyImportState().dmmss);
    EXPECT_EQ(Key("GeoImport", "Switch"), "0,0,0,0,0,1,0");
}

TEST_F(LineImportWizards, HelpOpensTheStepsPageOfEachWizardsTopic) {
    // The folders follow the topic: "Survey/Dialogs/" in each expected text is the part below
    // Tevan6.
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Breakline_Import_Dialog.htm") << "<html></html>";
    std::ofstream(pages / "Geo_Coord_Import_Dialog.htm") << "<html></html>";
    // Separated by blanks and with no Switch stored, so the import is fixed width and all three
    // steps, breaks included, come up in turn.
    const std::string file = WriteFile("points.dat", "A 1 2 3 4\n");
    struct Case {
        bool geographic;
        std::string topic;
        std::vector<std::string> anchors;
    } const cases[] = {
        {false,
         "Survey/Dialogs/Breakline_Import_Dialog.htm",
         {"#BreaklineImportDetailsPage", "#BreaklineImportFixedPage", "#BreaklineImportColumnPage"}},
        {true,
         "Survey/Dialogs/Geo_Coord_Import_Dialog.htm",
         {"#GeoImportDetailsPage", "#GeoImportFixedPage", "#GeoImportColumnPage"}},
    };
    // Each pass runs one wizard through its steps; the anchors are listed in step order: options,
    // breaks, fields.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        Prepare(file, c.geographic ? "GeoImport" : "BreakImport");
        std::unique_ptr<CTextImportDlg> wizard;
        if (c.geographic)
            wizard = std::make_unique<CGeoImportDlg>(&Frame(), m_loaded);
        else
            wizard = std::make_unique<CBreakImportDlg>(&Frame(), m_loaded);
        ASSERT_TRUE(wizard->Create(&Frame()));
        for (int step = 0; step < 3; ++step) {
            // Also empties the record of modal windows, so the one counted below is the help just
            // opened and not that of an earlier step.
            uiClearAnswers();
            wizard->OnHelpInfo(nullptr);
            ASSERT_EQ(uiModalRecords().size(), 1u);
            EXPECT_EQ(uiModalRecords()[0].text, c.topic + c.anchors[static_cast<std::size_t>(step)]);
            uiClick(wizard->GetDlgItem(W::kNext), POINT{5, 5});
        }
        wizard->DestroyWindow();
    }
}

}  // namespace
