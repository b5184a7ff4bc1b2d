#pragma once
// The record editors' road: road 1 with a template index of three templates
// and chainages 0, 20 (switched off), 50 and 100 whose layer 2 records hold
// templates 1, 0, 3 and 9 (one past the index), left open. The editors are
// run modally with queued answers; the dialog object outlives its window, so
// a test reads what it showed last, and the thumb as it was left.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "hor_alignment_fixture.h"
#include "index/record_editor_chainage_dlg.h"
#include "index/record_editor_surface_dlg.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "road_chainages.h"
#include "shell/module_values.h"

struct tRecordStation {
    double chainage;
    double x, y;
    int skew = 0;
    bool switchedOff = false;
    std::int16_t templateNumber = 0;
    std::uint8_t labelKind = 0;
    std::uint16_t keyPoint = 0;
};

// The editor with the thumb's place and the skew flags noted as Close
// begins, before the editor's own Close runs.
template <class Editor>
class tWatchedEditor : public Editor {
public:
    tWatchedEditor() : Editor(nullptr) {}
    void OnCancel() override {
        thumb = static_cast<CScrollBar*>(this->GetDlgItem(Editor::kScroll))->GetScrollPos();
        dbfRoadGetSkewFlags(flagsBeforeClose[0], flagsBeforeClose[1]);
        Editor::OnCancel();
    }
    int thumb = -1;
    std::array<int, 2> flagsBeforeClose{-1, -1};
};

class tRecordEditorTest : public HorAlignmentTerrainTest {
protected:
    static constexpr const char* kDesign =
        "[Vazuv]\nRange=0,100\n[TemplateIndex]\n1,urban.tem,Urban\n2,rural.tem,Rural Two Lane\n"
        "3,ramp.tem,Ramp\n\n[Other]\nKey=1\n";

    void SetUp() override {
        HorAlignmentTerrainTest::SetUp();
        roadModules().index.workLayer = 2;
        dbfRoadSetSkewFlags(0, 0);
    }
    void TearDown() override {
        dbfRoadClose();
        uiClearAnswers();
        HorAlignmentTerrainTest::TearDown();
    }

    void MakeRoad(const std::vector<tRecordStation>& stations) {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        WriteDesign(1, kDesign);
        dbfRoadInit(1, 1);
        uiClearAnswers();
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const tRecordStation& s : stations) {
            CHGBASE record{};
            const unsigned at = dbfInsertChainage(s.chainage, &record);
            ASSERT_NE(at, 0u);
            record.x = s.x;
            record.y = s.y;
            record.skew = static_cast<std::int16_t>(s.skew);
            record.switchedOff = s.switchedOff ? 1 : 0;
            record.labelKind = s.labelKind;
            record.keyPoint = s.keyPoint;
            ASSERT_EQ(dbfStoreChg(at, &record), 1);
            LAYBASE layer{};
            ASSERT_EQ(dbfGrabLayer(s.chainage, 2, &layer), 1);
            layer.templateNumber = s.templateNumber;
            layer.areaIndicator = 2;
            layer.userCode = 300;
            layer.batterFlag = 1;
            for (int i = 0; i < 4; ++i) {
                layer.batterSlopes[i] = static_cast<float>(1.5 + i);
                layer.minBatterOffsets[i] = static_cast<float>(4 + i);
            }
            ASSERT_EQ(dbfStoreLayer(s.chainage, 2, &layer), 1);
        }
    }
    void MakeFourChainages() {
        MakeRoad({{0, 1000, 5000, 0, false, 1, 0, 0},
                  {20, 1020, 5000, 0, true, 0},
                  {50, 1050, 5010, 0, false, 3, 2, 7},
                  {100, 1100, 5020, 0, false, 9}});
    }

    // The road's chainage record there, exactly; false when it has none.
    static bool RecordAt(double chainage, CHGBASE& record) {
        double found = chainage;
        const unsigned at = dbfFindChainage(found, 1);
        return at != 0 && found == chainage && dbfGrabChg(at, &record) != 0;
    }
    static LAYBASE LayerAt(double chainage, short layer = 2) {
        LAYBASE record{};
        CHGBASE chg{};
        if (RecordAt(chainage, chg))
            dbfGrabLayer(chainage, layer, &record);
        return record;
    }
    static std::vector<double> Chainages() { return tRoadChainages(); }
    static std::array<int, 2> SkewFlags() {
        std::array<int, 2> flags{};
        dbfRoadGetSkewFlags(flags[0], flags[1]);
        return flags;
    }
    // The editor run with the script, then closed.
    template <class Editor>
    static void Run(tWatchedEditor<Editor>& editor, const std::string& script) {
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, script);
        editor.DoModal();
    }
};
