// The edge sheets on the Spread library's frame: made in the road's layout,
// filled from the design file, written back, read into the control list,
// and the frame's close and edit hooks and kerb menu.

#include <climits>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/messages.h"
#include "core/text_line.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/road/kerb_group.h"
#include "database/road/road_state.h"
#include "database/road/road_templates.h"
#include "edges/edge_control.h"
#include "edges/edge_design_rows.h"
#include "edges/edge_sheet.h"
#include "edges/edge_sheet_room.h"
#include "shell/design_section.h"
#include "shell/module_values.h"
#include "shell/road_list.h"
#include "spread/spread_frame.h"

namespace {

constexpr const char* kHelpFile = "Tevan6";
constexpr int kTabWidth = 350;
constexpr const char* kSurveySection = "SURVEY_SUPER";

// The sheet's rows that hold anything, in order, up to its last such row:
// a row in between whose cells are all empty is none, a row typed as zeros
// is one.
std::vector<int> FilledRows(CSpreadFrame& sheet, int columns) {
    std::vector<int> rows;
    const int last = sheet.LastFilledRow();
    rows.reserve(static_cast<std::size_t>(last));
    for (int r = 1; r <= last; ++r)
        for (int c = 1; c <= columns; ++c)
            if (!sheet.TextRC(r, c).empty()) {
                rows.push_back(r);
                break;
            }
    return rows;
}

// The lines of the current sheet for its section.
std::vector<std::string> SheetLines(CSpreadFrame& sheet, int number, bool dual, bool exact) {
    const int columns = static_cast<int>(edgeSheetLayout(number, dual).columns.size());
    const std::vector<int> rows = FilledRows(sheet, columns);
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        const bool end = i == 0 || i + 1 == rows.size();
        lines.push_back(edgeSheetLine(number, dual, [&](int c) { return sheet.TextRC(r, c); }, end, exact));
    }
    return lines;
}

void LayOutSheet(CSpreadFrame& sheet, int number, bool dual, int capacity) {
    const EdgeSheetLayout& layout = edgeSheetLayout(number, dual);
    sheet.Sheet(number, 0);
    sheet.MaxRow(capacity);
    sheet.MaxCol(static_cast<int>(layout.columns.size()));
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        sheet.ColText(c, layout.columns[i].title);
        sheet.ColWidth(c, layout.columns[i].width);
    }
}

void FormatSheet(CSpreadFrame& sheet, int number, bool dual) {
    const EdgeSheetLayout& layout = edgeSheetLayout(number, dual);
    sheet.Sheet(number, 0);
    for (std::size_t i = 0; i < layout.columns.size(); ++i)
        if (layout.columns[i].format) {
            const int c = static_cast<int>(i) + 1;
            sheet.NumberFormat(c, c, layout.columns[i].format);
        }
}

// [RoadList] name of the project's current road; a road number out of
// range is put right as road 1.
std::string CurrentRoadName() {
    int road = coreGetJobDefaultInt("Global", "RoadId", 1);
    if (roadInRange(road) != road) {
        road = 1;
        coreSetJobDefault("Global", "RoadId", "1");
    }
    return roadName(road);
}

}  // namespace

int CEdgeControl::SetupSingleSheet() {
    return SetupSheet(false);
}

int CEdgeControl::SetupDualSheet() {
    return SetupSheet(true);
}

void CEdgeControl::UnhookSheet() {
    if (!m_pSpread)
        return;
    m_pSpread->SetCloseHook(nullptr);
    m_pSpread->SetEditHook(nullptr);
    m_pSpread->AllowKerbsMenu(-1, nullptr);
}

int CEdgeControl::SetupSheet(bool dual) {
    EdgeEditState& state = edgeState();
    state.listStale = 0;
    const int capacity = roadModules().edge.maxRows;
    if (m_pSpread) {
        // Open already: its edits offered for saving, then emptied for the
        // loading that follows.
        CSpreadFrame& sheet = *m_pSpread;
        sheet.AllowKerbsMenu(kEdgeKerbLeftSheet, &CEdgeControl::OnEdgeKerbMenu);
        SaveIfModified(0);
        sheet.SetEditHook(nullptr);
        sheet.StartLongOp();
        for (int s = kEdgeSheetCount; s >= 1; --s) {
            sheet.Sheet(s, 0);
            sheet.DeleteRows(1, sheet.MaxRow());
        }
        // The road's carriageways may have changed since: every sheet laid
        // out again.
        for (int s = 1; s <= kEdgeSheetCount; ++s)
            LayOutSheet(sheet, s, dual, capacity);
        sheet.Sheet(1, 0);
        sheet.ShowWindow(SW_SHOW);
    } else {
        char title[400];
        std::snprintf(title, sizeof title,
                      dual ? "Edge Control Dual Carriageway - %s" : "Edge Control Single Carriageway - %s",
                      CurrentRoadName().c_str());
        CSpreadFrame* made =
            createSpreadFrame(title, kHelpFile, dual ? "Welcome.htm" : "Edge_Levels_Spreadsheet.htm");
        if (!made)
            return 0;
        m_pSpread = made;
        CSpreadFrame& sheet = *made;
        sheet.AllowKerbsMenu(kEdgeKerbLeftSheet, &CEdgeControl::OnEdgeKerbMenu);
        dbfDispStatus("Setting up spreadsheet", 4);
        sheet.SetCloseHook(&CEdgeControl::OnEdgeSheetClose);
        sheet.StartLongOp();
        sheet.NumSheets(kEdgeSheetCount);
        for (int s = 1; s <= kEdgeSheetCount; ++s)
            sheet.SheetName(s, edgeSheetLayout(s, dual).name);
        sheet.SetTabWidth(kTabWidth);
        const short heading = sheet.HdrHeight();
        for (int s = 1; s <= kEdgeSheetCount; ++s) {
            LayOutSheet(sheet, s, dual, capacity);
            // The dual titles run over two lines.
            if (dual)
                sheet.HdrHeight(static_cast<short>(heading * 2));
        }
    }
    CSpreadFrame& sheet = *m_pSpread;
    SetTemplateDropLists();
    for (int s = kEdgeSheetCount; s >= 1; --s)
        FormatSheet(sheet, s, dual);
    sheet.Sheet(1, 0);
    sheet.Modified(0);
    sheet.EndLongOp();
    sheet.SetEditHook(&CEdgeControl::OnEdgeSheetEdit);
    dbfDispStatus(nullptr, 5);
    return 1;
}

int CEdgeControl::LoadSheet() {
    dbfInitTemplateList();
    m_pDesFile = dbfGetDesFile();
    if (!m_pDesFile || !m_pSpread)
        return 0;
    // Built again from the sheets when it is next asked for.
    m_cursor = {};
    delete m_pControlList;
    m_pControlList = nullptr;

    CSpreadFrame& sheet = *m_pSpread;
    const bool dual = edgeState().dualCarriageway != 0;
    const int capacity = roadModules().edge.maxRows;
    const int current = sheet.Sheet();
    // Loading is no edit.
    sheet.SetEditHook(nullptr);
    sheet.StartLongOp();
    EdgeSheetNames names;
    // Each kerb looked up in its library once: a library is searched line
    // by line, and the kerb sheets repeat a few kerbs over every row.
    std::unordered_map<int, std::string> kerbNames;
    names.kerbName = [this, &kerbNames](int kerb) {
        const auto [at, added] = kerbNames.try_emplace(kerb);
        if (added)
            at->second = dbfGetKerbString(&m_kerbGroups, kerb);
        return at->second;
    };
    names.isTemplate = [](const std::string& name) { return dbfGetTemplateIndex(name) > 0; };
    int result = 1;
    for (int s = 1; s <= kEdgeSheetCount; ++s) {
        const char* section = edgeSheetSection(s);
        m_sectionCut[s - 1] = false;
        sheet.Sheet(s, 0);
        bool told = false;
        // Every row is counted, so that the message names the file's count.
        const int rows = roadReadDesignSection(m_pDesFile, section, INT_MAX, [&](int i, const char* text) {
            if (i >= capacity)
                return;
            bool damaged = false;
            for (const EdgeSheetCell& cell : edgeSheetRowCells(s, dual, text, names, damaged)) {
                if (cell.number)
                    sheet.NumberRC(i + 1, cell.column, cell.value);
                else
                    sheet.TextRC(i + 1, cell.column, cell.text.c_str());
            }
            if (damaged && !told) {
                edgeTellDamagedRow(m_pDesFile, section, i + 1, text);
                told = true;
            }
        });
        if (rows > capacity) {
            // The rows beyond the sheet stay in the file: the section is not
            // written until the limit is raised and the sheets loaded again.
            m_sectionCut[s - 1] = true;
            EdgeTellCapacity(rows, capacity);
            result = 0;
        }
    }
    sheet.Sheet(current, 0);
    sheet.EndLongOp();
    sheet.Modified(0);
    sheet.SetEditHook(&CEdgeControl::OnEdgeSheetEdit);
    return result;
}

void CEdgeControl::SaveSheet() {
    INI_LIST* file = dbfGetDesFile();
    if (!m_pSpread || !file)
        return;
    m_pDesFile = file;
    CSpreadFrame& sheet = *m_pSpread;
    const bool dual = edgeState().dualCarriageway != 0;
    const int current = sheet.Sheet();
    for (int s = 1; s <= kEdgeSheetCount; ++s) {
        sheet.Sheet(s, 0);
        std::vector<std::string> lines = SheetLines(sheet, s, dual, false);
        if (!m_sectionCut[s - 1])
            roadWriteDesignSection(*file, edgeSheetSection(s), lines);
        if (s == kEdgeCrossfallSheet && !m_sectionCut[0]) {
            // A copy of the crossfalls, then the graph's vertices with the
            // rotation points.
            INI_LIST vertices;
            DrawCrossfallGraph(1, &vertices);
            for (const UI_ELEMENT* e = vertices.First(); e; e = e->Next())
                lines.emplace_back(static_cast<const TextLine*>(e)->GetKey());
            roadWriteDesignSection(*file, kSurveySection, lines);
        }
    }
    const BOOL saved = file->Save();
    sheet.Sheet(current, 0);
    // A file the disk refused keeps the edits offered for saving.
    if (saved)
        sheet.Modified(0);
}

void CEdgeControl::BuildListFromSheet() {
    if (!m_pSpread || !m_pControlList)
        return;
    CSpreadFrame& sheet = *m_pSpread;
    const bool dual = edgeState().dualCarriageway != 0;
    const int current = sheet.Sheet();
    // The sheets as the design file would hold them, every digit kept, read
    // as the design file is: the list is the same either way.
    std::vector<std::vector<std::string>> lines(kEdgeSheetCount);
    for (int s = 1; s <= kEdgeSheetCount; ++s) {
        sheet.Sheet(s, 0);
        lines[static_cast<std::size_t>(s - 1)] = SheetLines(sheet, s, dual, true);
    }
    sheet.Sheet(current, 0);
    EdgeSectionSource source;
    source.rows = [&lines](const char* section, int limit, const std::function<void(int, const char*)>& take) {
        for (int s = 1; s <= kEdgeSheetCount; ++s) {
            if (std::string_view(edgeSheetSection(s)) != section)
                continue;
            const std::vector<std::string>& rows = lines[static_cast<std::size_t>(s - 1)];
            for (int i = 0; i < static_cast<int>(rows.size()) && i < limit; ++i)
                take(i, rows[static_cast<std::size_t>(i)].c_str());
        }
    };
    EdgeLoadSettings settings;
    settings.dual = dual;
    settings.capacity = roadModules().edge.maxRows;
    settings.templateIndex = [](const std::string& name) { return static_cast<int>(dbfGetTemplateIndex(name)); };
    edgeLoadSectionRows(source, *m_pControlList, settings);
}

void CEdgeControl::PickKerb(int row, int column) {
    if (!m_pSpread || column <= 1)
        return;
    const bool dual = edgeState().dualCarriageway != 0;
    const int last = edgeLastKerbNameColumn(dual);
    if (column > last)
        return;
    CSpreadFrame& sheet = *m_pSpread;
    std::string name;
    const int start = static_cast<int>(sheet.NumberRC(row, edgeKerbNumberColumn(column, dual)));
    const int kerb = edgeSelectKerb(&m_kerbGroups, start, name);
    if (m_kerbGroups.Count() == 0 || kerb <= 0)
        return;
    long r = 0;
    int c = 0;
    for (int more = sheet.EnumFirstSelected(&r, &c); more == 0; more = sheet.EnumNextSelected(&r, &c)) {
        if (c <= 1 || c > last || r < 1)
            continue;
        sheet.TextRC(static_cast<int>(r), c, name.c_str());
        sheet.NumberRC(static_cast<int>(r), edgeKerbNumberColumn(c, dual), kerb);
    }
}

void CEdgeControl::OnEdgeKerbMenu(int row, int column) {
    if (CEdgeControl* current = edgeState().current)
        current->PickKerb(row, column);
}

void CEdgeControl::OnEdgeSheetEdit() {
    roadModules().edge.changed = 1;
    edgeState().listStale = 1;
}

void CEdgeControl::OnEdgeSheetClose() {
    EdgeEditState& state = edgeState();
    if (CEdgeControl* current = state.current; current && current->m_pSpread) {
        current->UnhookSheet();
        current->SaveIfModified(1);
        // The frame closes itself; the list is the design file's again.
        current->m_pSpread = nullptr;
        state.fromSheet = 0;
    }
    dbfRoadChangeOrExit();
    dbfRoadSetBusyFlag(0);
}
