#include "database/points/surface_combo.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/points/dropped_width.h"
#include "platform/gdi/gdi_objects.h"

const char* const CSurfaceCombo::kNONE = "None";
const char* const CSurfaceCombo::kDTMCONTOUR = "DTM grid contours";
const char* const CSurfaceCombo::kDTMDIFF = "DTM difference contours";

void CSurfaceCombo::Init() {
    ResetContent();
    for (unsigned short s = 1; s <= kHighestSurface; ++s) {
        SetItemData(AddString(dbfSurfaceName(s)), s);
    }
    m_filled = true;
}

void CSurfaceCombo::InitEx() {
    Init();
    SetItemData(InsertString(0, kNONE), 0);
    m_withNone = true;
}

void CSurfaceCombo::SetSurface(unsigned short surface) {
    if (!m_filled) {
        Init();
    }
    if (surface > kHighestSurface) {
        surface = m_withNone ? 0 : 1;
    }
    for (int i = 0; i < GetCount(); ++i) {
        if (GetItemData(i) == surface) {
            SetCurSel(i);
            return;
        }
    }
    if (GetCount() > 0) {
        SetCurSel(0);
    }
}

unsigned short CSurfaceCombo::GetSurface() {
    if (!m_filled) {
        Init();
    }
    return static_cast<unsigned short>(GetItemData(GetCurSel()));
}

namespace {

bool EndsWithNoCase(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           std::equal(end.rbegin(), end.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

bool StartsWithNoCase(const std::string& text, const std::string& start) {
    return text.size() >= start.size() &&
           std::equal(start.begin(), start.end(), text.begin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// The project's contour files: named like the point database, "<base>.*.cnt".
std::vector<std::filesystem::path> ContourFiles() {
    char database[1024] = "";
    dbfFileName(database, "dtm", 2, 0);
    const std::filesystem::path base = std::filesystem::path(database).replace_extension();
    const std::string prefix = base.filename().string() + ".";
    std::vector<std::filesystem::path> files;
    std::error_code error;
    const std::filesystem::path folder = base.has_parent_path() ? base.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= prefix.size() + 4 && StartsWithNoCase(name, prefix) &&
            EndsWithNoCase(name, ".cnt")) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void CSurfaceCombo::InitContours() {
    ResetContent();
    bool any = false;
    for (const std::filesystem::path& path : ContourFiles()) {
        FILE* file = std::fopen(path.c_str(), "rb");
        if (file == nullptr) {
            continue;
        }
        CONTHEADER header{};
        const int read = dbfReadContourHeader(&header, file);
        std::fclose(file);
        if (!read) {
            continue;
        }
        const unsigned short surface =
            dbfStripSurfFlags(static_cast<unsigned short>(header.surface), nullptr);
        const char* text = surface != 0         ? dbfSurfaceName(surface)
                           : header.method == 1 ? kDTMDIFF
                                                : kDTMCONTOUR;
        SetItemData(AddString(text), surface);
        any = true;
    }
    if (any) {
        SetCurSel(0);
        m_filled = true;
    }
}

BOOL CSurfaceCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_DROPDOWN) {
        std::vector<std::string> texts(static_cast<std::size_t>(std::max(GetCount(), 0)));
        for (int i = 0; i < GetCount(); ++i) {
            GetLBText(i, texts[static_cast<std::size_t>(i)]);
        }
        SetDroppedWidth(static_cast<UINT>(DroppedListWidth(*this, texts, 16)));
    }
    return CComboBox::OnChildNotify(message, wParam, lParam, result);
}

void CSurfaceCombo::DrawItem(DRAWITEMSTRUCT* item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    const RECT& r = item->rcItem;
    const bool disabled = (item->itemState & ODS_DISABLED) != 0;
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const int index = static_cast<int>(item->itemID);
    const unsigned short surface =
        index >= 0 && index < GetCount() ? static_cast<unsigned short>(GetItemData(index)) : 0;
    const bool known = surface >= 1 && surface <= kHighestSurface;
    const bool inactive = known && dbfGetSurfaceStatus(surface, 0x01) == 0;

    const COLORREF back = selected && !inactive ? GetSysColor(COLOR_HIGHLIGHT) : GetSysColor(COLOR_WINDOW);
    dc->FillSolidRect(&r, back);
    const RECT box{r.left + 3, r.top + 3, r.left + 13, r.top + 13};
    if (GetCount() > 0 && surface != 0) {
        CPen outline(PS_SOLID, 1, disabled ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
        CPen* previousPen = dc->SelectObject(&outline);
        dc->MoveTo(box.left, box.top);
        dc->LineTo(box.right - 1, box.top);
        dc->LineTo(box.right - 1, box.bottom - 1);
        dc->LineTo(box.left, box.bottom - 1);
        dc->LineTo(box.left, box.top);
        if (known && !disabled && dbfGetSurfaceStatus(surface, 0x02) == 0) {
            dc->MoveTo(box.left, box.top);
            dc->LineTo(box.right - 1, box.bottom - 1);
            dc->MoveTo(box.right - 1, box.top);
            dc->LineTo(box.left, box.bottom - 1);
        }
        dc->SelectObject(previousPen);
        if (known && !disabled && dbfGetSurfaceStatus(surface, 0x02) != 0) {
            const COLORREF pen = dbfCadWindow()->gsGetPenColor(dbfTerrainPen(surface));
            dc->FillSolidRect(box.left + 1, box.top + 1, 8, 8, pen);
        }
    }

    RECT text = r;
    if (surface != 0) {
        text.left += r.bottom - r.top;
    }
    const COLORREF colour = disabled   ? GetSysColor(COLOR_GRAYTEXT)
                            : inactive ? RGB(0xC0, 0xC0, 0xC0)
                            : selected ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                       : GetSysColor(COLOR_WINDOWTEXT);
    dc->SetTextColor(colour);
    dc->SetBkMode(TRANSPARENT);
    std::string label;
    if (index >= 0) {
        GetLBText(index, label);
    }
    dc->DrawText(label, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}
