// The spreadsheet's sides written into the design file, the save question,
// and the offer to carry the horizontal alignment's ends out to the VPIs.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "database/road/road_state.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "shell/design_section.h"
#include "shell/process_flags.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_elements.h"
#include "vertical/vertical_rows.h"

namespace {

void SetDual(INI_LIST& file, int dual) {
    file.SetInt("Carriageways", "Dual", dual);
}

}  // namespace

bool CVerticalAlignment::MaySaveSide(int side) {
    if (!m_sheet) {
        ErrorMessage("Could not Save Vertical Alignment");
        return false;
    }
    if (!DesignFile()) {
        char name[1024] = "";
        dbfFileName(name, "des", 32, 0);
        char text[1100];
        std::snprintf(text, sizeof text, "Unable to open %s", name);
        ErrorMessage(text);
        return false;
    }
    if (const int rows = OverfullRows(side)) {
        // The sheet holds only the rows up to the limit: a save would lose
        // the rest.
        char text[300];
        std::snprintf(text, sizeof text,
                      "The %s vertical alignment was not saved: the design file holds %d rows, more than the "
                      "maximum of %d.\nIncrease it under [Vazuv] [Spreadsheets] in the Option Settings.",
                      SideName(side), rows, m_capacity);
        ErrorMessage(text);
        return false;
    }
    int row = 0, column = 0;
    std::string cell;
    if (FindTextCell(side, row, column, cell)) {
        // Read as a number it would be saved as another value (a level of
        // "1O1.5" as 1.000) without a word.
        char text[300];
        std::snprintf(text, sizeof text,
                      "Row %d, column %d of the %s sheet holds \"%.40s\", which is no number.\nThe %s vertical "
                      "alignment was not saved.",
                      row, column, SideName(side), cell.c_str(), SideName(side));
        ErrorMessage(text);
        return false;
    }
    return true;
}

void CVerticalAlignment::SaveAlignment(const char* section, int side) {
    if (!MaySaveSide(side))
        return;
    const std::vector<VerticalRow> rows = SheetRows(side, 1, -1);
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const VerticalRow& row : rows)
        lines.push_back(verticalAlignmentLine(row));
    roadWriteDesignSection(*DesignFile(), section, lines);
    DesignFile()->Save();
    UpdateHorizontalEnds(side == 1 && !rows.empty(), side);
    if (m_sheet)
        m_sheet->Modified(0);
    SetDual(*DesignFile(), side == 1 && !rows.empty() ? 1 : 0);
    DesignFile()->Save();
}

void CVerticalAlignment::SaveElements(const char* gradesSection, const char* alignmentSection, int side) {
    if (!MaySaveSide(side))
        return;
    std::vector<VerticalRow> rows = SheetRows(side, 1, -1);
    std::vector<std::string> grades;
    grades.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const VerticalRow shown = rows[i];
        if (verticalCompleteElementRow(rows, i)) {
            VerticalRow withLevel = shown;
            withLevel.level = rows[i].level;
            PutRow(withLevel, static_cast<int>(i) + 1, side);
        }
        VerticalRow saved = rows[i];
        saved.chainage = dbfEquationChg(saved.chainage);
        grades.push_back(verticalGradeLine(saved));
    }
    roadWriteDesignSection(*DesignFile(), gradesSection, grades);

    std::vector<std::string> vpis;
    for (VerticalRow vpi : verticalElementVPIs(rows)) {
        vpi.chainage = dbfEquationChg(vpi.chainage);
        vpis.push_back(verticalAlignmentLine(vpi));
    }
    roadWriteDesignSection(*DesignFile(), alignmentSection, vpis);
    DesignFile()->Save();
    if (m_sheet)
        m_sheet->Modified(0);
    SetDual(*DesignFile(), side == 1 && rows.size() >= 2 ? 1 : 0);
    DesignFile()->Save();
}

void CVerticalAlignment::PromptSave(int offerLevels) {
    VerticalEditState& state = verticalState();
    dbfRoadSetBusyFlag(1);
    bool refused = false;
    if (m_sheet && m_sheet->Modified() &&
        MessageBox(roadFrameWindow(), "Save vertical alignment", "Data changed",
                   MB_YESNO | MB_ICONQUESTION) != IDNO) {
        SetProcessDone(3);
        if (ElementEntry()) {
            SaveElements(kLeftGradesSection, kLeftAlignmentSection, 0);
            SaveElements(kRightGradesSection, kRightAlignmentSection, 1);
        } else {
            SaveAlignment(kLeftAlignmentSection, 0);
            SaveAlignment(kRightAlignmentSection, 1);
        }
        // A side refused for a cell that is no number keeps its edits
        // offered, though the other side's save cleared the mark; levels are
        // not offered from a sheet that could not be read.
        int row = 0, column = 0;
        std::string cell;
        refused = m_sheet && (FindTextCell(0, row, column, cell) || FindTextCell(1, row, column, cell));
        if (refused)
            m_sheet->Modified(1);
    }
    if (offerLevels && !refused && verticalChanged() && coreGetDefaultInt("Vazuv", "WizardPrompt", 1) == 0 &&
        dbfRoadGetWizardFlag() == -1 &&
        MessageBox(
            roadFrameWindow(),
            "You have entered a new vertical alignment or edited\nan existing alignment without generating "
            "levels.\n\nDo you want to generate them now?",
            "Generate Levels", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        state.escape = 0;
        state.mode = 6;
        // Generation refuses to start while the flag is up.
        dbfRoadSetBusyFlag(0);
        if (GenerateLevels(1))
            SetProcessDone(4);
    }
    dbfRoadSetBusyFlag(0);
}
