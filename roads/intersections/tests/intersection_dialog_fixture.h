#pragma once
// The intersection dialogs on the Vazuv fixture with the project's point
// database open, as the intersection commands have it: the layout dialog
// looks its points up there.

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "alignment_dialog_fixture.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/survey_coord.h"
#include "intersections/intersection_records.h"
#include "shell/module_values.h"

class IntersectionDialogTest : public AlignmentDialogTest {
protected:
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
        uiClearAnswers();
    }
    void TearDown() override {
        m_dialog.reset();
        uiClearAnswers();
        uiQueueAnswer(IDNO);  // the database's changes are not saved
        dbfTerrainInit(0);
        for (const char* key : {"Interval", "BaseSurf", "Suffix"})
            coreDeleteJobItem("Terrain", key);
        AlignmentDialogTest::TearDown();
    }
    static IntersectionValues& Module() { return roadModules().intersection; }
    static void AddPoint(const char* name, double y, double x, double z) {
        SURVCOORD rec;
        char copy[sizeof rec.name];
        std::strncpy(copy, name, sizeof copy);
        dbfPackStruct(copy, y, x, z, 1, rec);
        unsigned ref = 0;
        ASSERT_EQ(dbfAddCoord(rec, ref), 1) << name;
    }
    // A radio button of the group first to last chosen, or a box toggled,
    // as the user's click does: the check, then the notification.
    void Choose(int first, int last, int id) const {
        m_dialog->CheckRadioButton(first, last, id);
        Click(id);
    }
    void Toggle(int id) const {
        m_dialog->CheckDlgButton(id, Checked(id) ? BST_UNCHECKED : BST_CHECKED);
        Click(id);
    }
    // The texts of the fields, each id plus offset.
    template <std::size_t N>
    std::array<std::string, N> Texts(const std::array<int, N>& ids, int offset = 0) const {
        std::array<std::string, N> texts;
        for (std::size_t i = 0; i < N; ++i)
            texts[i] = Text(ids[i] + offset);
        return texts;
    }
    // The values as their number fields show them.
    template <std::size_t N>
    static std::array<std::string, N> AsShown(const std::array<double, N>& values) {
        std::array<std::string, N> texts;
        for (std::size_t i = 0; i < N; ++i) {
            char text[64];
            std::snprintf(text, sizeof text, "%.3lf", values[i]);
            texts[i] = text;
        }
        return texts;
    }
    int MessageBoxes() const {
        int count = 0;
        for (const ModalRecord& r : uiModalRecords())
            count += r.kind == "MessageBox" ? 1 : 0;
        return count;
    }
};
