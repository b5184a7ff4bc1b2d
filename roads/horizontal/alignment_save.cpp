// Leaving an edited alignment: the criteria's proposals and the start
// change confirmed, the save question, the dependent sections shifted with
// the start, and the offer to coordinate what was saved.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/string_functions.h"
#include "database/road/road_state.h"
#include "horizontal/alignment_strings_hook.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "roads/road_app.h"
#include "shell/design_section.h"
#include "shell/module_values.h"
#include "shell/process_flags.h"
#include "shell/road_list.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace {

constexpr const char* kDependentSections[] = {"LeftVertAlignment", "RightVertAlignment", "SuperElevation_Grade",
                                              "SuperElevation_Width", "SuperElevation_Template"};
// A row's fields end at the first one missing.
constexpr const char* kNoField = "$DONE$";
constexpr int kFieldSize = 256;
constexpr int kShiftStartChainage = 1;
constexpr int kShiftChainages = 2;

int Ask(const char* text, const char* caption) {
    return MessageBox(roadFrameWindow(), text, caption, MB_YESNO | MB_ICONQUESTION);
}

std::string ShiftedRow(const std::string& text, double value, bool replace) {
    char buffer[kFieldSize];
    const double chainage = replace ? value : coreGetFieldDouble(text.c_str(), 0.0, 1, ',') + value;
    std::snprintf(buffer, sizeof buffer, "%.3f,", chainage);
    std::string row = buffer;
    for (int field = 2;; ++field) {
        coreGetField(text.c_str(), kNoField, buffer, sizeof buffer, field, ',');
        if (std::string(buffer) == kNoField)
            break;
        row += buffer;
        row += ',';
    }
    return row;
}

// The road's chainages, which the sections are cut along, follow a saved
// alignment only once it is coordinated again. With the road expert on, its
// next step would see to that; no expert runs the steps here, so the offer
// is made whether it is on or not (outside a design sequence).
bool OfferToCoordinate(int askCoordinate) {
    const int road = coreGetJobDefaultInt("Global", "RoadId", 1);
    return roadOutputFlags(road).sections == 1 && askCoordinate && roadModules().horizontal.edited &&
           dbfRoadGetWizardFlag() == -1;
}

}  // namespace

double CHorAlignment::StartPointShift() {
    struct Stored {
        double y, x;
    };
    std::vector<Stored> stored;
    const int rows = roadReadDesignSection(m_designFile, "HorizontalAlignment", m_rowCount, [&](int, const char* text) {
        stored.push_back({coreGetFieldDouble(text, 0.0, 5, ','), coreGetFieldDouble(text, 0.0, 6, ',')});
    });
    if (rows < 2)
        return 0.0;
    HorPIRow first;
    GetPIRow(first, 1);
    if (first.y == stored[0].y && first.x == stored[0].x)
        return 0.0;
    for (std::size_t r = 1; r < stored.size(); ++r) {
        HorPIRow row;
        GetPIRow(row, static_cast<int>(r) + 1);
        if (row.y != stored[r].y || row.x != stored[r].x)
            return 0.0;
    }
    const Stored& second = stored[1];
    return std::hypot(second.y - stored[0].y, second.x - stored[0].x) -
           std::hypot(second.y - first.y, second.x - first.x);
}

void CHorAlignment::ShiftSectionChainages(const char* section, double value, int firstRowOnly) {
    if (!m_designFile)
        return;
    int header = 0;
    int last = 0;
    if (!m_designFile->GetSectionLimits(section, &header, &last))
        return;
    for (int line = header + (firstRowOnly ? 1 : 2); line <= last; ++line) {
        INI_LINE* row = m_designFile->Get(line);
        if (!row || row->Text().find_first_not_of(" \t") == std::string::npos)
            break;
        row->DataSet(ShiftedRow(row->Text(), value, firstRowOnly != 0).c_str());
        m_designFile->SetModified(TRUE);
        if (firstRowOnly)
            break;
    }
    m_designFile->Save();
}

void CHorAlignment::ShiftDependentSections(double distance, std::int16_t kind) {
    double value = 0.0;
    if (kind == kShiftStartChainage) {
        HorPIRow row;
        GetPIRow(row, 1);
        row.radius += distance;
        PutPIRow(row, 1);
        m_rows[0].radius += distance;
        value = row.radius;
    } else if (kind == kShiftChainages) {
        value = -distance;
    } else {
        return;
    }
    for (const char* section : kDependentSections)
        ShiftSectionChainages(section, value, kind == kShiftStartChainage ? 1 : 0);
}

void CHorAlignment::SaveIfModified(int askCoordinate) {
    m_startChange = 0.0;
    if (!m_sheet)
        return;
    if (!m_sheet->Modified()) {
        m_sheet->Modified(0);
        return;
    }
    UpdateCurvesFromCriteria(StartPointShift());
    if (Ask("Horizontal alignment has been modified!\nSave ?", "Data Changed") == IDYES) {
        SetProcessDone(0);
        ShiftDependentSections(m_startChange, m_startChangeKind);
        if (roadModules().horizontal.elementMode == 1) {
            ValidateElements();
            SaveElementSheet();
        } else {
            Compute(0);
            WriteElementsFromPIs();
            SaveAlignmentSheet();
        }
        // The writers unmark the sheet once the file holds it; a file the
        // disk refused (told already) keeps its edits offered for saving.
        if (m_sheet && m_sheet->Modified())
            return;
        horStringsAfterSave();
        if (OfferToCoordinate(askCoordinate) &&
            Ask("You have entered a new horizontal alignment or edited\nan existing alignment without "
                "generating coordinates.\n\nDo you want to coordinate it now?",
                "Coordinate") == IDYES) {
            HorizontalState& state = horState();
            RdSetPrompt("");
            RdShowPrompt();
            dbfRoadSetBusyFlag(1);
            state.escape = 0;
            state.operation = 3;
            SetCommandActive(false);
            // A project closing with the sheet open has stopped the CAD
            // window's work by its abort flag, which the walk takes for
            // Escape: after the road's layers were written over it would
            // end at once. The user asked for this walk; the close keeps
            // its stop for what follows.
            CCadWindow* cad = roadState().cad;
            const bool stopped = cad != nullptr && cad->GetAbortFlag();
            if (cad != nullptr)
                cad->SetAbortFlag(false);
            // The sheet this runs from holds the alignment: it is loaded.
            Coordinate(1);
            if (cad != nullptr)
                cad->SetAbortFlag(stopped);
            dbfRoadSetBusyFlag(0);
        }
    }
    if (m_sheet)
        m_sheet->Modified(0);
}
