#pragma once
// The section table editor opened over the frame on one layer of a road on
// disk, its buttons pressed and its grid typed into as the user does; closed
// after each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/grid_window.h"
#include "road_chainages.h"
#include "section_road_fixture.h"
#include "shell/section_edit_dlg.h"

// A section of the points given.
inline XSECTION tEditSection(const std::vector<SECTMEM>& points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    for (const SECTMEM& p : points)
        s.points[s.count++] = p;
    return s;
}

class tSectionEditTest : public tSectionRoadTest {
protected:
    void TearDown() override {
        if (m_edit)
            m_edit->DestroyWindow();
        m_edit.reset();
        tSectionRoadTest::TearDown();
    }
    // The road opened and the editor on its layer's sections.
    CSectionEditDlg& OpenEditor(short layer) {
        roadModules().section.layer = layer;
        EXPECT_EQ(dbfRoadOpen(), 1);
        m_edit = std::make_unique<CSectionEditDlg>(m_frame.get());
        EXPECT_TRUE(m_edit->Create(m_frame.get()));
        return *m_edit;
    }
    void Press(int id) { m_edit->SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0); }
    CGridWindow& Grid() { return *m_edit->Grid(); }
    std::string Label() const {
        std::string text;
        m_edit->GetDlgItemText(CSectionEditDlg::kChainageLabel, text);
        return text;
    }

    std::unique_ptr<CSectionEditDlg> m_edit;
};
