// The exchange and intersection runners load what their dialogs show; the
// MOSS runners hand back the files their dialogs stored.

#include "runners/exchange_runners.h"
#include <cstring>

#include "runner_rows_fixture.h"
#include "shell/module_values.h"

// X() refers to the live exchange values, which the runners in the table share, so a row checks
// what its own runner put there.
class ExchangeRunners : public RunnerRowsTest {
protected:
    static ExchangeValues& X() { return roadModules().exchange; }
};

TEST_F(ExchangeRunners, EveryRowLoadsItsKeys) {
    using S = RunnerStore;
    // Keys common to the import and export detail rows. The design range gives 40.5 to 260 even
    // though the road's 20 to 480 is stored beside it.
    const std::vector<RunnerKey> sections{{S::Job, "Vazuv", "BaseSurf", "6"},
                                          {S::Design, "Vazuv", "Range", "40.5,260"},
                                          {S::Job, "RoadRange", "Road1", "1,1,20.000,480.000,2,1"}};
    // Both detail rows expect these values from "1,1000,-12.5": a flag, the chainage constant and
    // the elevation constant. The layer comes from BaseSurf.
    const std::vector<RunnerValue> constants{
        {"add constants", [] { return double(X().addConstants); }, 0, 1},
        {"chainage constant", [] { return X().chainageConstant; }, 0.0, 1000.0},
        {"elevation constant", [] { return X().elevationConstant; }, 0.0, -12.5},
        {"layer", [] { return double(X().layer); }, 1, 6},
        {"start", [] { return X().range.start; }, 0.0, 40.5},
        {"stop (no project fallback)", [] { return X().range.stop; }, 100.0, 260.0}};
    // The fixed columns are stored as first,last pairs. Nine numbers fill four pairs and the
    // indicator's first, 40, so its last keeps 26. In the fields "5,,3" the empty second loads as
    // 0, while the missing fourth and fifth keep 2 and 3. The delimiter key holds the
    // fixed-columns flag and then a character code: 59 is a semicolon, 9 a tab. The long section
    // dialog takes the third and fourth entries, 3 to 10 and 12 to 21. The detail rows also store
    // the other direction's constants as 0,7,7, which must not be picked up.
    CheckRows({
        {"DisplayRoadFileImportDlg",
         [] { DisplayRoadFileImportDlg(0); },
         {{S::Program, "RoadImport", "Fixed", "2,9,30,32,3,12,13,22,40"},
          {S::Program, "RoadImport", "Fields", "5,,3"},
          {S::Program, "RoadImport", "Delimiter", "1,59"},
          {S::Program, "RoadImport", "Counter", "1"}},
         {{"chainage first", [] { return double(X().columns[0].first); }, 1, 2},
          {"chainage last", [] { return double(X().columns[0].last); }, 8, 9},
          {"counter first", [] { return double(X().columns[1].first); }, 18, 30},
          {"offsets last", [] { return double(X().columns[2].last); }, 10, 12},
          {"elevations first", [] { return double(X().columns[3].first); }, 11, 13},
          {"indicator first", [] { return double(X().columns[4].first); }, 23, 40},
          {"indicator last (missing)", [] { return double(X().columns[4].last); }, 26, 26},
          {"chainage field", [] { return double(X().fields[0]); }, 2, 5},
          {"counter field (empty)", [] { return double(X().fields[1]); }, 4, 0},
          {"offsets field", [] { return double(X().fields[2]); }, 1, 3},
          {"elevations field", [] { return double(X().fields[3]); }, 2, 2},
          {"indicator field", [] { return double(X().fields[4]); }, 3, 3},
          {"fixed columns", [] { return double(X().fixedColumns); }, 0, 1},
          {"delimiter", [] { return double(X().delimiter); }, ',', ';'},
          {"counter", [] { return double(X().counter); }, 0, 1}}},
        {"DisplayRoadImportDetailDlg", [] { DisplayRoadImportDetailDlg(); },
         WithKeys({{S::Program, "RoadImport", "Constant", "1,1000,-12.5"},
                   {S::Program, "RoadExport", "Constant", "0,7,7"}},
                  sections),
         constants},
        {"DisplayExportDetailsDlg", [] { DisplayExportDetailsDlg(); },
         WithKeys({{S::Program, "RoadExport", "Constant", "1,1000,-12.5"},
                   {S::Program, "RoadImport", "Constant", "0,7,7"}},
                  sections),
         constants},
        {"DisplayLongDetailDlg",
         [] { DisplayLongDetailDlg(); },
         {{S::Program, "RoadImport", "Fixed", "1,8,18,20,3,10,12,21"},
          {S::Program, "RoadImport", "Fields", "2,4,6,7"},
          {S::Program, "RoadImport", "Delimiter", "1,9"}},
         {{"chainage first", [] { return double(X().longChainage.first); }, 1, 3},
          {"chainage last", [] { return double(X().longChainage.last); }, 8, 10},
          {"elevation first", [] { return double(X().longElevation.first); }, 11, 12},
          {"elevation last", [] { return double(X().longElevation.last); }, 20, 21},
          {"chainage field", [] { return double(X().longChainageField); }, 1, 6},
          {"elevation field", [] { return double(X().longElevationField); }, 2, 7},
          {"fixed columns", [] { return double(X().fixedColumns); }, 0, 1},
          {"delimiter", [] { return double(X().delimiter); }, ',', '\t'}}},
        {"DisplayIntCoordDetailsDlg",
         [] {
             // Queued inside the run itself, so that the dialog finds its answer whenever the row
             // is run. Cancel is enough, as the values are loaded before the dialog is shown.
             uiQueueAnswer(IDCANCEL);
             DisplayIntCoordDetailsDlg();
         },
         {{S::Job, "Terrain", "BaseSurf", "3"},
          {S::Job, "Terrain", "Suffix", "zq"},
          {S::Job, "Terrain", "Interval", "2.5"}},
         {{"surface", [] { return double(roadModules().intersection.pointSurface); }, 1, 3},
          {"suffix", [] { return double(roadModules().intersection.suffix[0]); }, 'a', 'z'},
          {"interval", [] { return roadModules().intersection.interval; }, 5.0, 2.5}}},
    });
}

// Calls the functions that follow the dialogs with an end code, so the stored file names stand in
// for what a user would have chosen.
TEST_F(ExchangeRunners, TheMossRunnersHandBackTheFilesTheirDialogStoredOnOkOnly) {
    // The buffers start with a text that no key holds, so an untouched buffer can be told from one
    // that was filled.
    char horizontal[MAX_PATH] = "kept";
    char vertical[MAX_PATH] = "kept";
    char strings[MAX_PATH] = "kept";
    // No files are stored yet: OK still succeeds and the buffers get "<None>" rather than being
    // left alone or emptied.
    EXPECT_EQ(RoadExportMossEnded(IDOK, horizontal, vertical, strings), 1);
    EXPECT_STREQ(horizontal, "<None>");
    EXPECT_STREQ(strings, "<None>");

    // Export and import have sections of their own. Storing different paths in each shows which
    // one a runner reads.
    coreSetJobDefault("MossExport", "HorFile", "/data/road.hal");
    coreSetJobDefault("MossExport", "VerFile", "/data/road.ver");
    coreSetJobDefault("MossExport", "StrFile", "/data/road.str");
    coreSetJobDefault("MossImport", "HorFile", "/import/HALGN.txt");
    coreSetJobDefault("MossImport", "VerFile", "/import/VERAT.txt");
    EXPECT_EQ(RoadExportMossEnded(IDOK, horizontal, vertical, strings), 1);
    EXPECT_STREQ(horizontal, "/data/road.hal");
    EXPECT_STREQ(vertical, "/data/road.ver");
    EXPECT_STREQ(strings, "/data/road.str");
    // The import's own choice, not the last export's.
    EXPECT_EQ(ImportMossEnded(IDOK, horizontal, vertical), 1);
    // Both buffers still held the export's paths before this call, so the new names can have come
    // just from [MossImport].
    EXPECT_STREQ(horizontal, "/import/HALGN.txt");
    EXPECT_STREQ(vertical, "/import/VERAT.txt");

    // Marked again, because the import has just filled it and a cancelled run must leave it as it
    // is.
    std::strcpy(horizontal, "kept");
    EXPECT_EQ(ImportMossEnded(IDCANCEL, horizontal, vertical), 0);
    // No answer is queued, so the dialog ends as cancelled and gives 0.
    EXPECT_EQ(DisplayRoadExportMoss(horizontal, vertical, strings), 0);
    EXPECT_STREQ(horizontal, "kept");
    // Still the last export's file: the import has no strings buffer, and the cancelled export
    // left this one alone.
    EXPECT_STREQ(strings, "/data/road.str");
}

// The intersection points' suffix is one whole character of [Terrain]
// Suffix: a letter beyond ASCII kept whole, half of one none.
TEST_F(ExchangeRunners, TheIntersectionSuffixIsOneWholeCharacter) {
    // The stored text is UTF-8, where the first byte tells how many bytes the character has. The
    // cases take characters of one, two, three and four bytes, with whatever follows them dropped.
    // The last two break off early, one byte of two and two of three, and must give an empty
    // suffix rather than a broken character. The suffix therefore needs room for four bytes and
    // the closing null.
    const struct {
        const char* stored;
        const char* suffix;
    } cases[] = {{"zq", "z"},
                 {"\xC3\xA9", "\xC3\xA9"},
                 {"\xE2\x82\xAC,", "\xE2\x82\xAC"},
                 {"\xF0\x9D\x84\x9E", "\xF0\x9D\x84\x9E"},
                 {"\xC3", ""},
                 {"\xE2\x82", ""}};
    for (const auto& c : cases) {
        coreSetJobDefault("Terrain", "Suffix", c.stored);
        // Cancel will do: the suffix is loaded before the dialog is shown, and cancelling does not
        // undo that.
        uiQueueAnswer(IDCANCEL);
        DisplayIntCoordDetailsDlg();
        EXPECT_STREQ(roadModules().intersection.suffix, c.suffix) << c.stored;
    }
}
