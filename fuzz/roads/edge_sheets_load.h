#pragma once
// The design file's five edge sections loaded into the edge sheets as the
// editor loads them (`CEdgeControl::LoadSheet`), on a real spreadsheet frame
// of the target's own main frame, with two kerb libraries of the target's
// own: every cell filled lies within its sheet's layout and its section's
// rows, holds what its own field of that row holds (a number as the field
// reads, a template name the field's first 20 characters at most and one
// of the road's templates, a kerb name the library's name of the kerb
// number beside it), and the load fails exactly when a section holds more
// rows than the sheets.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "database/points/database_app.h"
#include "database/road/kerb_group.h"
#include "database/road/road_templates.h"
#include "edges/edge_control.h"
#include "edges/edge_design_rows.h"
#include "edges/edge_sheet.h"
#include "fuzz_support.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/win_app.h"
#include "shell/design_section.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

namespace tvfuzz {

// Two libraries of two kerbs each, the second's names of 20 characters:
// kerbs 100, 101, 200 and 201.
inline void WriteSheetKerbLibraries() {
    const char* const names[2][2] = {{"Barrier", "Mountable"},
                                     {"Semi-mountable kerb1", "Semi-mountable kerb2"}};
    for (int library = 0; library < 2; ++library) {
        const std::string path = PathOf("Sheet" + std::to_string(library + 1) + ".krb");
        CKerbGroup group(path.c_str(), kKerbsPerGroup * (library + 1));
        for (int k = 0; k < 2; ++k)
            if (group.AddKerbToLookup(k + 1, names[library][k]) != 1)
                std::abort();
    }
}

inline void OpenSheetFrame() {
    static const bool opened = [] {
        auto* frame = new CMDIFrameWnd;
        if (!frame->CreateEx(0, nullptr, "Edge sheets", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}, nullptr,
                             0))
            std::abort();
        initSpreadAPI(frame);
        WriteSheetKerbLibraries();
        return true;
    }();
    (void)opened;
}

// Field n (from 1) of a row split at its commas, or false past its last.
inline bool SheetRowField(const std::string& row, int n, std::string& field) {
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) {
        start = row.find(',', start);
        if (start == std::string::npos)
            return false;
        ++start;
    }
    const std::size_t end = row.find(',', start);
    field = row.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return true;
}

// The design-file field a cell of the sheet is loaded from; 0 for none.
inline int SheetCellField(int sheet, bool dual, int column) {
    if (sheet == kEdgeWidthSheet && dual && (column == 6 || column == 7))
        // The right side's pivot-MBP shows before its pivot-SBP.
        return column == 6 ? 7 : 6;
    if (sheet >= kEdgeKerbLeftSheet && column > edgeLastKerbNameColumn(dual))
        return column - (dual ? 4 : 2);
    return column;
}

inline bool SheetNumberIsField(double value, const std::string& field) {
    char* end = nullptr;
    const double read = std::strtod(field.c_str(), &end);
    return end != field.c_str() && read == value && std::fabs(value) <= 1e9 && !EdgeIsBlank(value);
}

inline void CheckSheetCell(CSpreadFrame& sheet, UI_LIST& kerbs, int s, bool dual, int r, int c,
                           const std::string& row) {
    const std::string text = sheet.TextRC(r, c);
    if (text.empty())
        return;
    std::string field;
    if (!SheetRowField(row, SheetCellField(s, dual, c), field))
        std::abort();
    const bool kerbName = s >= kEdgeKerbLeftSheet && c >= 2 && c <= edgeLastKerbNameColumn(dual);
    if (s == kEdgeTemplateSheet && c >= 2) {
        if (text.size() > 20 || field.compare(0, text.size(), text) != 0 || dbfGetTemplateIndex(text) <= 0)
            std::abort();
    } else if (kerbName) {
        const double kerb = sheet.NumberRC(r, edgeKerbNumberColumn(c, dual));
        if (sheet.TextRC(r, edgeKerbNumberColumn(c, dual)).empty() ||
            text != dbfGetKerbString(&kerbs, static_cast<int>(kerb)))
            std::abort();
    } else if (!SheetNumberIsField(sheet.NumberRC(r, c), field)) {
        std::abort();
    }
}

inline void LoadEdgeSheets() {
    OpenSheetFrame();
    INI_LIST* design = dbfGetDesFile();
    // The target's own libraries: a path the input names may be any file.
    design->DeleteSection("KerbFiles");
    design->Set("KerbFiles", "path1", PathOf("Sheet1.krb").c_str());
    design->Set("KerbFiles", "path2", PathOf("Sheet2.krb").c_str());
    if (dbfGetRoadDefaultInt("DesignCriteria", "TRH_Method", -1) == -1)
        design->Set("DesignCriteria", "TRH_Method", "0");
    CEdgeControl* control = CEdgeControl::Create(0);
    if (!control)
        std::abort();
    const bool dual = dbfGetRoadDefaultInt("Carriageways", "Dual", 0) != 0;
    edgeState().dualCarriageway = dual ? 1 : 0;
    if (!(dual ? control->SetupDualSheet() : control->SetupSingleSheet()) || !control->Spread())
        std::abort();
    CSpreadFrame& sheet = *control->Spread();
    const int loaded = control->LoadSheet();
    const int capacity = roadModules().edge.maxRows;
    UI_LIST kerbs;
    dbfReadKerbs(&kerbs);
    bool cut = false;
    for (int s = 1; s <= kEdgeSheetCount; ++s) {
        const std::vector<std::string> rows = roadDesignSectionRowsFrom(design, edgeSheetSection(s), 0);
        cut = cut || static_cast<int>(rows.size()) > capacity;
        const int columns = static_cast<int>(edgeSheetLayout(s, dual).columns.size());
        sheet.Sheet(s, 0);
        if (sheet.LastFilledRow() > std::min(capacity, static_cast<int>(rows.size())))
            std::abort();
        for (int r = 1; r <= sheet.LastFilledRow(); ++r)
            for (int c = 1; c <= columns + 1; ++c) {
                if (c > columns) {
                    if (!sheet.TextRC(r, c).empty())
                        std::abort();
                    continue;
                }
                CheckSheetCell(sheet, kerbs, s, dual, r, c, rows[static_cast<std::size_t>(r - 1)]);
            }
    }
    kerbs.Destroy();
    if ((loaded == 0) != cut)
        std::abort();
    // Taken down without a question: nothing was edited.
    sheet.SetCloseHook(nullptr);
    sheet.SetEditHook(nullptr);
    sheet.AllowKerbsMenu(-1, nullptr);
    control->SetSpread(nullptr);
    sheet.DestroyWindow();
    for (int i = 0; i < 3; ++i)
        PeekAndPump();
    dbfKillCurrentClass();
}

}  // namespace tvfuzz
