/*
 * Turns the callbacks of a grid into a list of texts, so that a test can compare a whole sequence
 * of events in order. ProbeGrid adds a text for each callback it overrides, and some of them also
 * act: they size the sheet, start edits or limit the editor. Its public fields hold the answers
 * the callbacks give, so a test sets them before it sends input. GridTest makes a fresh window and
 * grid for each test and empties the log. After that a test sends keys or clicks and calls Take,
 * which hands over the list and clears it, so a check sees what came since the last one.
 */
#pragma once
// A shown window holding a grid that notes the events it gets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/grid/grid_input.h"
#include "platform/grid/ug_ctrl.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"

// Events in the order they came, one text each ("CellChange 0 1 0 2").
class ProbeGrid : public CUGCtrl {
public:
    std::vector<std::string> events;
    int sheetSetups = 0;
    // Returned by OnEditStart. With false StartEdit gives UG_ERROR and no editor opens.
    bool allowEdit = true;
    // Returned by OnEditFinish. With false a commit leaves the editor open, while a cancel still
    // closes it.
    bool acceptFinish = true;
    // Returned by OnCellTypeNotify. With false a choice from a drop list does not reach the cell's
    // text.
    bool acceptNotify = true;
    // Returned by OnMenuStart. With 0 the menu is not shown and no OnMenuCommand follows.
    int menuAnswer = 1;
    bool startEditOnChar = true;
    std::string hint;
    // Decides whether a hint shows. OnHint fills in the text either way, so setting hint alone has
    // no effect.
    bool giveHint = false;
    int editLimit = 0;  // set by OnEditStart on column 1 when not 0

    void OnSetup() override { events.push_back("Setup"); }
    void OnSheetSetup(int sheet) override {
        ++sheetSetups;
        events.push_back("SheetSetup " + std::to_string(sheet));
        // The tests count on this size: the last cell is 4,19, and column 5 is already outside the
        // sheet.
        SetNumberRows(20);
        SetNumberCols(5);
    }
    void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override {
        events.push_back("CellChange " + std::to_string(oldcol) + " " + std::to_string(newcol) + " " +
                         std::to_string(oldrow) + " " + std::to_string(newrow));
    }
    // "processed" means that a cell type took the click before the grid heard of it. Of the mouse
    // callbacks here this is the one that notes the flag.
    void OnLClicked(int col, long row, int updn, RECT*, POINT*, BOOL processed) override {
        events.push_back("LClicked " + Where(col, row) + (updn ? " down" : " up") +
                         (processed ? " processed" : ""));
    }
    void OnRClicked(int col, long row, int updn, RECT*, POINT*, BOOL) override {
        events.push_back("RClicked " + Where(col, row) + (updn ? " down" : " up"));
    }
    void OnDClicked(int col, long row, RECT*, POINT*, BOOL) override {
        events.push_back("DClicked " + Where(col, row));
    }
    void OnTH_LClicked(int col, long row, int updn, RECT*, POINT*, BOOL) override {
        events.push_back("TH_LClicked " + Where(col, row) + (updn ? " down" : " up"));
    }
    void OnSH_LClicked(int col, long row, int updn, RECT*, POINT*, BOOL) override {
        events.push_back("SH_LClicked " + Where(col, row) + (updn ? " down" : " up"));
    }
    void OnSH_DClicked(int col, long row, RECT*, POINT*, BOOL) override {
        events.push_back("SH_DClicked " + Where(col, row));
    }
    void OnRButtonUp(int col, long row, RECT*, POINT*, BOOL) override {
        events.push_back("RButtonUp " + Where(col, row));
    }
    void OnKeyDown(UINT* key, BOOL processed) override {
        events.push_back("KeyDown " + std::to_string(*key) + (processed ? " processed" : ""));
        // StartEdit runs after the key is noted, so KeyDown comes before EditStart in the list.
        if (*key == VK_F2) {
            StartEdit();
        }
    }
    void OnCharDown(UINT* key, BOOL) override {
        events.push_back("CharDown " + std::string(1, static_cast<char>(*key)));
        if (startEditOnChar) {
            StartEdit(static_cast<int>(*key));
        }
    }
    int OnEditStart(int col, long row, CWnd** edit) override {
        events.push_back("EditStart " + Where(col, row) +
                         (edit != nullptr && *edit != nullptr ? " editor" : ""));
        // Set inside OnEditStart because the limit belongs to the edit being started and ends with
        // it.
        if (editLimit != 0 && col == 1)
            SetEditLimit(editLimit);
        return allowEdit;
    }
    int OnEditFinish(int col, long row, CWnd*, LPCSTR text, BOOL cancel) override {
        // The text is what the editor holds, on a cancel as well, so it can differ from what the
        // cell keeps.
        events.push_back("EditFinish " + Where(col, row) + " " + text + (cancel ? " cancel" : ""));
        return acceptFinish;
    }
    int OnCellTypeNotify(long id, int col, long row, long msg, LONG_PTR param) override {
        events.push_back("Notify " + std::to_string(id) + " " + Where(col, row) + " " + std::to_string(msg) +
                         " " + std::to_string(param));
        return acceptNotify;
    }
    int OnMenuStart(int col, long row, int section) override {
        events.push_back("MenuStart " + Where(col, row) + " " + std::to_string(section));
        return menuAnswer;
    }
    void OnMenuCommand(int col, long row, int section, int item) override {
        events.push_back("MenuCommand " + Where(col, row) + " " + std::to_string(section) + " " +
                         std::to_string(item));
    }
    int OnHint(int col, long row, int section, std::string* text) override {
        events.push_back("Hint " + Where(col, row) + " " + std::to_string(section));
        *text = hint;
        return giveHint;
    }
    void OnTabSelected(int id) override { events.push_back("TabSelected " + std::to_string(id)); }

    // The events since the last call, and forgets them.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    static std::string Where(int col, long row) { return std::to_string(col) + "," + std::to_string(row); }
};

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Queued answers and modal records live outside the fixture, so what an earlier test left
        // would otherwise reach this one.
        uiClearAnswers();
        ASSERT_TRUE(frame.Create(nullptr, "grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 640, 480},
                                 nullptr, 0));
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 600, 400}, &frame, 77));
        // Pumped before Take, so that events which arrive with the first messages are dropped
        // along with those of the set-up.
        PeekAndPump();
        grid.Take();
    }

    // Declared before the grid and therefore destroyed after it, so the parent window outlives its
    // child.
    CWnd frame;
    ProbeGrid grid;
};
