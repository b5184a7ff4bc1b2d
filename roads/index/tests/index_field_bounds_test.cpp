// The index dialogs' number fields hold their bounds: a value typed beyond
// them is put back (with a message) and the OK pressed then is refused, so
// a Cancel after leaves the settings as they were, and an OK after takes
// the value put back. The field dialogs' bounds follow the field chosen,
// and a field kept out of the row opens as the first.

#include <string>

#include "index_road_fixture.h"
#include "runners/index_runners.h"

class IndexFieldBounds : public tIndexRoadTest {};

TEST_F(IndexFieldBounds, AValueBeyondItsBoundIsPutBackAndTheOkRefused) {
    struct Case {
        const char* name;
        int (*run)();
        const char* typed;
        double (*read)();
        double putBack;
    };
    const auto value = [] { return chainageIndexSettings().fieldValue; };
    const auto start = [] { return chainageIndexSettings().range.start; };
    const auto stop = [] { return chainageIndexSettings().range.stop; };
    const auto interval = [] { return chainageIndexSettings().interval; };
    const Case cases[] = {
        {"skew", DisplayChgFieldDlg, "check 1442; type 1072 50", value, 45},
        {"off flag", DisplayChgFieldDlg, "check 1443; type 1072 3", value, 1},
        {"ordinate under the second axis", DisplayChgFieldDlg, "check 1441; type 1072 -20000000", value,
         -10000000},
        {"template number", DisplayIXLayerFieldDlg, "check 1178; type 1072 0", value, 1},
        {"area indicator", DisplayIXLayerFieldDlg, "check 1177; type 1072 9", value, 6},
        {"slope", DisplayIXLayerFieldDlg, "check 1181; type 1072 -1500", value, -1000},
        {"switch interval", DisplayIXBatchSwitchDlg, "type 1122 0", interval, 0.001},
        {"switch start", DisplayIXBatchSwitchDlg, "type 1019 -20000000", start, -10000000},
        {"insertion stop", DisplayIXBatchInsertDlg, "type 1020 20000000", stop, 10000000},
        {"insertion interval", DisplayIXBatchInsertDlg, "type 1122 20000", interval, 10000},
        {"batter range start", DisplayIXBatterDetailsDlg, "type 1019 30000000", start, 10000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChainageIndexSettings& v = chainageIndexSettings();
        v.chainageField = 0;
        v.surfaceField = 0;
        v.fieldValue = 0.5;
        v.range = {10, 90};
        v.interval = 5;
        // What the dialog opens with, as its runner loads it.
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(c.run(), 0);
        const double before = c.read();
        const std::string refusedOk = std::string(c.typed) + "; press 1";
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, refusedOk);
        uiQueueAnswer(IDOK);  // the message of the value put back
        EXPECT_EQ(c.run(), 0);
        EXPECT_DOUBLE_EQ(c.read(), before);
        bool told = false;
        for (const ModalRecord& r : uiModalRecords())
            told |= r.kind == "MessageBox";
        EXPECT_TRUE(told);

        uiClearAnswers();
        uiQueueAnswer(IDOK, refusedOk);
        uiQueueAnswer(IDOK);
        EXPECT_EQ(c.run(), 1);
        EXPECT_DOUBLE_EQ(c.read(), c.putBack);
    }
}

TEST_F(IndexFieldBounds, AFieldKeptOutOfTheRowOpensAsTheFirst) {
    ChainageIndexSettings& v = chainageIndexSettings();
    v.chainageField = 9;
    v.surfaceField = -1;
    v.fieldValue = 0;
    uiQueueAnswer(IDOK);
    ASSERT_EQ(DisplayChgFieldDlg(), 1);
    EXPECT_EQ(v.chainageField, 0);
    uiQueueAnswer(IDOK);
    ASSERT_EQ(DisplayIXLayerFieldDlg(), 1);
    EXPECT_EQ(v.surfaceField, 0);
    // The first field's bounds hold: the first ordinate within a thousand kilometres.
    uiQueueAnswer(IDOK, "type 1072 5000000; press 1");
    uiQueueAnswer(IDOK);
    v.chainageField = 7;
    ASSERT_EQ(DisplayChgFieldDlg(), 1);
    EXPECT_DOUBLE_EQ(v.fieldValue, 1000000);
}
