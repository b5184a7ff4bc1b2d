#pragma once
// The edge editor's tests on the real spreadsheet frame: the spreadsheet
// library on the main frame, and after each test the editor let go unsaved
// before the test's own values go back (ResetAfterEditor).

#include "edge_control_fixture.h"
#include "spread/spread_frame.h"

class EdgeEditorSheetsTest : public EdgeControlTest {
protected:
    void SetUp() override {
        EdgeControlTest::SetUp();
        initSpreadAPI(m_frame.get());
    }
    void TearDown() override {
        tCloseEditorUnsaved();
        ResetAfterEditor();
        initSpreadAPI(nullptr);
        EdgeControlTest::TearDown();
    }
    virtual void ResetAfterEditor() {}
};
