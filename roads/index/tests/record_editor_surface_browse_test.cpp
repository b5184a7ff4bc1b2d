// The layer record editor leaves the road as it was while the user only
// looks, and a record whose template shares its name with an earlier one
// keeps its own template when saved.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/road/road_templates.h"
#include "record_editor_fixture.h"

namespace {

using LayerRecordBrowse = tRecordEditorTest;

class tShownUserCode : public tWatchedEditor<CIXSurfEditDlg> {
public:
    void OnCancel() override {
        GetDlgItemText(kUserCode, userCode);
        tWatchedEditor<CIXSurfEditDlg>::OnCancel();
    }
    std::string userCode;
};

TEST_F(LayerRecordBrowse, SteppingThroughALayerWithoutRecordsWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    roadModules().index.workLayer = 7;
    const std::uint32_t records = dbfRoadSectionHeader().count;
    tShownUserCode editor;
    Run(editor, "press 1173; press 1173; press 1173; press 1172; type 1171 50; press 1170");
    EXPECT_EQ(editor.userCode, "0");
    EXPECT_EQ(dbfRoadSectionHeader().count, records);
    for (double at : {0.0, 20.0, 50.0, 100.0}) {
        CHGBASE chainage{};
        ASSERT_TRUE(RecordAt(at, chainage));
        EXPECT_EQ(chainage.layers[6], 0u) << at;
    }
}

TEST_F(LayerRecordBrowse, ATemplateNamedAsAnEarlierOneKeepsItsNumberWhenSaved) {
    ASSERT_NO_FATAL_FAILURE(MakeFourChainages());
    WriteDesign(1, "[Vazuv]\nRange=0,100\n[TemplateIndex]\n1,a.tem,Std\n2,b.tem,Std\n3,c.tem,Ramp\n");
    dbfDestroyTemplList();
    LAYBASE second = LayerAt(50);
    second.templateNumber = 2;
    ASSERT_EQ(dbfStoreLayer(50, 2, &second), 1);
    tWatchedEditor<CIXSurfEditDlg> editor;
    // 50 saved with its name untouched; 20, with none, given the name typed.
    Run(editor,
        "type 1171 50; press 1170; type 1200 55; press 1; type 1171 20; press 1170; type 1024 Std; press 1");
    EXPECT_EQ(LayerAt(50).userCode, 55);
    EXPECT_EQ(LayerAt(50).templateNumber, 2);
    EXPECT_EQ(LayerAt(20).templateNumber, 1);
}

}  // namespace
