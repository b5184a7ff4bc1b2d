#include "core/grid_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/grid_csv.h"
#include "core/messages.h"
#include "core/utf8_text.h"
#include "grid_texts.h"
#include "platform/ui/paint_dc.h"

namespace {

constexpr long kSetupRows = 16384;

// A text of at most size - 1 characters into buffer, terminated; its length.
int CopyBounded(const std::string& text, char* buffer, int size) {
    if (buffer == nullptr || size <= 0)
        return 0;
    const int length = std::min(static_cast<int>(text.size()), size - 1);
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

std::string Formatted(const char* format, int decimals, double value) {
    char text[512];
    std::snprintf(text, sizeof text, format, decimals, value);
    return text;
}

// The first limit characters of a text (all of it for a negative limit).
std::string Cut(const char* text, int limit) {
    const std::string whole = text != nullptr ? text : "";
    return limit >= 0 ? coreUtf8Prefix(whole, limit) : whole;
}

// The heading lines given: line 2 only after line 1, line 3 only after line 2.
std::vector<const char*> HeadingLines(const char* line1, const char* line2, const char* line3) {
    std::vector<const char*> lines;
    for (const char* line : {line1, line2, line3}) {
        if (line == nullptr)
            break;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

CGridWindow::CGridWindow() = default;
CGridWindow::~CGridWindow() = default;

CGridWindow::ColumnInfo* CGridWindow::Column(int col) {
    return col >= 1 && col <= kMaxColumns ? &m_columns[static_cast<std::size_t>(col - 1)] : nullptr;
}

const CGridWindow::ColumnInfo* CGridWindow::Column(int col) const {
    return col >= 1 && col <= kMaxColumns ? &m_columns[static_cast<std::size_t>(col - 1)] : nullptr;
}

HWND CGridWindow::ParentHandle() const {
    CWnd* parent = GetParent();
    return parent != nullptr ? parent->m_hWnd : nullptr;
}

void CGridWindow::NotifyParent(UINT message, long row, int col) {
    if (CWnd* parent = GetParent())
        parent->SendMessage(message, static_cast<WPARAM>(row), static_cast<LPARAM>(col));
}

// ---- Size and painting

void CGridWindow::SetMaxRow(long rows) {
    SetNumberRows(rows, TRUE);
}

void CGridWindow::SetMaxCol(int cols) {
    SetNumberCols(cols, TRUE);
}

long CGridWindow::GetMaxRow() const {
    return GetNumberRows();
}

int CGridWindow::GetMaxCol() const {
    return GetNumberCols();
}

void CGridWindow::SetRepaint(int flag) {
    SetPaintMode(flag != 0 ? TRUE : FALSE);
}

void CGridWindow::SetEditable(bool editable) {
    m_editable = editable;
}

// ---- Columns and headings

void CGridWindow::SetColumn(int col, int type, int width, const char* line1, const char* line2,
                            const char* line3) {
    ColumnInfo* info = Column(col);
    if (info == nullptr)
        return;
    CClientDC dc(this);
    info->width = dc.GetTextExtent(std::string(static_cast<std::size_t>(std::max(width, 0)), '0')).cx;
    info->type = type;
    info->limit = width;

    CUGCell cell;
    GetColDefault(col - 1, &cell);
    switch (type) {
        case GRIDCOL_NUMBER:
            cell.SetAlignment(UG_ALIGNRIGHT | UG_ALIGNVCENTER);
            cell.SetDataType(UGCELLDATA_NUMBER);
            break;
        case GRIDCOL_YESNO:
            cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNVCENTER);
            cell.SetDataType(UGCELLDATA_BOOL);
            break;
        case GRIDCOL_TIME:
            cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNVCENTER);
            cell.SetDataType(UGCELLDATA_TIME);
            break;
        default:
            cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNVCENTER);
            cell.SetDataType(UGCELLDATA_STRING);
            break;
    }
    SetColDefault(col - 1, &cell);

    const std::vector<const char*> lines = HeadingLines(line1, line2, line3);
    std::string heading;
    for (const char* line : lines) {
        info->width =
            std::max(info->width, static_cast<int>(dc.GetTextExtent(std::string(".") + line + ".").cx));
        if (!heading.empty())
            heading += "\r\n";
        heading += line;
    }
    const int count = static_cast<int>(lines.size());
    if (count > m_headingLines) {
        m_headingLines = count;
        SetTH_Height(count * 9 * GetRowHeight(1) / 10);
    }
    QuickSetText(col - 1, -1, heading.c_str());
    SetColWidth(col - 1, info->width);
    RedrawAll();
}

void CGridWindow::SetColumnHint(int col, int type, int width, const char* hint, const char* line1,
                                const char* line2, const char* line3) {
    SetColumn(col, type, width, line1, line2, line3);
    if (col < 1)
        return;
    if (m_hints.size() < static_cast<std::size_t>(col))
        m_hints.resize(static_cast<std::size_t>(col));
    m_hints[static_cast<std::size_t>(col - 1)] = hint != nullptr ? hint : "";
}

void CGridWindow::SetMinMax(int col, double minimum, double maximum, int decimals) {
    ColumnInfo* info = Column(col);
    if (info == nullptr)
        return;
    info->minimum = minimum;
    info->maximum = maximum;
    info->decimals = decimals;
    CUGCell cell;
    GetColDefault(col - 1, &cell);
    cell.SetNumberDecimals(decimals);
    SetColDefault(col - 1, &cell);
}

void CGridWindow::SetColBuffer(int col, const char* text) {
    if (ColumnInfo* info = Column(col))
        info->dropList.emplace_back(text != nullptr ? text : "");
}

void CGridWindow::SetColBufferDone(int col) {
    const ColumnInfo* info = Column(col);
    if (info == nullptr)
        return;
    std::string list;
    for (const std::string& entry : info->dropList)
        list += entry + "\n";
    CUGCell cell;
    GetColDefault(col - 1, &cell);
    cell.SetCellType(UGCT_DROPLIST);
    cell.SetLabelText(list.c_str());
    // Values come from the list only.
    cell.SetReadOnly(TRUE);
    SetColDefault(col - 1, &cell);
}

void CGridWindow::SetColText(int col, const char* line1, const char* line2, const char* line3) {
    if (line1 == nullptr || col < 1)
        return;
    CClientDC dc(this);
    int width = GetColWidth(col - 1);
    const std::vector<const char*> lines = HeadingLines(line1, line2, line3);
    std::string heading;
    for (const char* line : lines) {
        width = std::max(width, static_cast<int>(dc.GetTextExtent(std::string("0") + line + "0").cx));
        if (!heading.empty())
            heading += "\n";
        heading += line;
    }
    QuickSetText(col - 1, -1, heading.c_str());
    QuickSetAlignment(col - 1, -1, UG_ALIGNLEFT | UG_ALIGNVCENTER);
    SetColWidth(col - 1, width);
    const int count = static_cast<int>(lines.size());
    if (count > m_headingLines) {
        m_headingLines = count;
        SetTH_Height(count * static_cast<int>(dc.GetTextExtent("Y").cy));
    }
}

void CGridWindow::SetRowText(long row, const char* text) {
    const char* shown = text != nullptr ? text : "";
    QuickSetText(-1, row - 1, shown);
    CClientDC dc(this);
    const int width = dc.GetTextExtent(shown).cx;
    if (width > GetSH_Width())
        SetSH_Width(width);
    RedrawAll();
}

int CGridWindow::GetRowText(long row, char* buffer, int size) const {
    const char* text = QuickGetText(-1, row);
    return CopyBounded(text != nullptr ? text : "", buffer, size);
}

// ---- Cells

void CGridWindow::SetTextRC(long row, int col, const char* text) {
    QuickSetText(col - 1, row - 1, text != nullptr ? text : "");
}

std::string CGridWindow::GetTextRC(long row, int col) const {
    const char* text = QuickGetText(col - 1, row - 1);
    return text != nullptr ? text : "";
}

void CGridWindow::SetFormattedTextRC(long row, int col, const char* text) {
    const ColumnInfo* info = Column(col);
    const int type = info != nullptr ? info->type : GRIDCOL_TEXT;
    const char* given = text != nullptr ? text : "";
    switch (type) {
        case GRIDCOL_TEXT:
        case GRIDCOL_YESNO:
            QuickSetText(col - 1, row - 1, given);
            break;
        case GRIDCOL_NUMBER:
            QuickSetNumber(col - 1, row - 1, *given != '\0' ? std::atof(given) : 0.0);
            break;
        default:
            break;
    }
}

void CGridWindow::SetIntRC(long row, int col, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    QuickSetText(col - 1, row - 1, text);
    QuickSetAlignment(col - 1, row - 1, UG_ALIGNRIGHT | UG_ALIGNVCENTER);
}

int CGridWindow::GetIntRC(long row, int col) const {
    const char* text = QuickGetText(col - 1, row - 1);
    return text != nullptr ? std::atoi(text) : 0;
}

void CGridWindow::SetNumberRC(long row, int col, double value) {
    const ColumnInfo* info = Column(col);
    const std::string text = Formatted("%.*f", info != nullptr ? info->decimals : 0, value);
    QuickSetText(col - 1, row - 1, text.c_str());
    QuickSetAlignment(col - 1, row - 1, UG_ALIGNRIGHT | UG_ALIGNVCENTER);
}

double CGridWindow::GetNumberRC(long row, int col) const {
    const char* text = QuickGetText(col - 1, row - 1);
    return text != nullptr ? std::atof(text) : 0.0;
}

void CGridWindow::SetRowData(long row, const char* text) {
    if (text == nullptr)
        return;
    // Empty fields are skipped: consecutive commas count as one separator.
    int col = 0;
    const char* start = text;
    for (const char* c = text;; ++c) {
        if (*c == ',' || *c == '\0') {
            if (c > start) {
                const std::string field(start, c);
                SetFormattedTextRC(row, ++col, field.c_str());
            }
            if (*c == '\0')
                break;
            start = c + 1;
        }
    }
    RedrawRow(row - 1);
}

void CGridWindow::AddRow(const char* text) {
    AppendRow();
    SetRowData(GetNumberRows(), text);
}

int CGridWindow::GetRowData(long row, char* buffer, int size) const {
    if (buffer == nullptr || size <= 0)
        return 0;
    buffer[0] = '\0';
    const char* first = QuickGetText(0, row - 1);
    if (first == nullptr || *first == '\0')
        return 0;
    std::string data;
    const int cols = std::min(GetNumberCols(), kMaxColumns);
    for (int col = 1; col <= cols; ++col) {
        if (col > 1)
            data += ',';
        data += Cut(QuickGetText(col - 1, row - 1), Column(col)->limit);
        if (static_cast<int>(data.size()) >= size)
            break;
    }
    return CopyBounded(data, buffer, size);
}

int CGridWindow::GetColumnData(int col, char* buffer, int size) const {
    if (buffer == nullptr || size <= 0)
        return 0;
    buffer[0] = '\0';
    const ColumnInfo* info = Column(col);
    const char* first = QuickGetText(col - 1, 0);
    if (info == nullptr || first == nullptr || *first == '\0')
        return 0;
    std::string data;
    const long rows = GetNumberRows();
    for (long row = 0; row < rows && static_cast<int>(data.size()) < size; ++row) {
        data += Cut(QuickGetText(col - 1, row), info->limit);
        data += ',';
    }
    return CopyBounded(data, buffer, size);
}

void CGridWindow::SetRowTextColor(long row, COLORREF color) {
    const int cols = GetNumberCols();
    for (int col = 0; col < cols; ++col)
        QuickSetTextColor(col, row - 1, color);
    RedrawRow(row - 1);
}

void CGridWindow::Clear() {
    SetPaintMode(FALSE);
    gridEmptyTexts(*this);
    SetPaintMode(TRUE);
    RedrawAll();
}

void CGridWindow::ClearRow(long row) {
    const int cols = GetNumberCols();
    for (int col = 0; col < cols; ++col)
        QuickSetText(col, row, "");
    RedrawAll();
}

void CGridWindow::ClearCol(int col) {
    const long rows = GetNumberRows();
    for (long row = 0; row < rows; ++row) {
        const char* text = QuickGetText(col, row);
        if (text != nullptr && *text != '\0')
            QuickSetText(col, row, "");
    }
    RedrawAll();
}

void CGridWindow::GetActiveCell(long* row, int* col) const {
    if (row != nullptr)
        *row = GetCurrentRow() + 1;
    if (col != nullptr)
        *col = GetCurrentCol() + 1;
}

void CGridWindow::SetActiveCell(long row, int col) {
    GotoCell(col > 0 ? col - 1 : 0, row > 0 ? row - 1 : 0);
}

// ---- The kit's events

void CGridWindow::OnSetup() {
    CClientDC dc(this);
    m_fontHeight = MulDiv(8, dc.GetDeviceCaps(LOGPIXELSY), 72);
    m_normalFont = AddFont("Arial", -m_fontHeight, FW_NORMAL);
    SetDefFont(m_normalFont);
    m_boldFont = AddFont("Arial", -m_fontHeight, FW_BOLD);
    LOGFONT underlined;
    underlined.lfHeight = -m_fontHeight;
    underlined.lfWeight = FW_NORMAL;
    underlined.lfUnderline = TRUE;
    underlined.lfCharSet = DEFAULT_CHARSET;
    underlined.lfOutPrecision = OUT_TT_PRECIS;
    std::strncpy(underlined.lfFaceName, "Arial", LF_FACESIZE - 1);
    m_underlineFont = AddFontIndirect(underlined);

    SetDefRowHeight(static_cast<int>(dc.GetTextExtent("Yy").cy) * 12 / 10);
    SetNumberRows(kSetupRows, FALSE);
    SetNumberCols(kMaxColumns, FALSE);
    SetTH_NumberRows(1);
    SetSH_Width(0);
    for (int col = 0; col < kMaxColumns; ++col) {
        CUGCell heading;
        GetCell(col, -1, &heading);
        heading.SetMultiLine(TRUE);
        SetCell(col, -1, &heading);
    }
    CUGCell cell;
    GetGridDefault(&cell);
    cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNVCENTER);
    cell.SetCellType(UGCT_NORMAL);
    SetGridDefault(&cell);

    EnableCellOverLap(FALSE);
    SetUserSizingMode(0);
    SetMultiSelectMode(1);
    SetVScrollMode(1);
    SetHScrollMode(1);
    SetBallisticMode(1);
    SetBallisticKeyMode(2);
    SetCancelMode(0);
    SetUniformRowHeight(1);
    EnableMenu(FALSE);
}

void CGridWindow::OnSheetSetup(int /*sheetNumber*/) {
    OnSetup();
}

void CGridWindow::OnCellChange(int oldcol, int /*newcol*/, long oldrow, long /*newrow*/) {
    if (!m_editable)
        return;
    const ColumnInfo* info = Column(oldcol + 1);
    const char* current = QuickGetText(oldcol, oldrow);
    const std::string text = current != nullptr ? current : "";
    if (info != nullptr && !text.empty()) {
        switch (info->type) {
            case GRIDCOL_TEXT:
                if (info->limit >= 0 && coreUtf8Length(text) > static_cast<std::size_t>(info->limit)) {
                    char message[96];
                    std::snprintf(message, sizeof message, "The data must be less than %d characters",
                                  info->limit + 1);
                    ErrorMessage(message, ParentHandle());
                    QuickSetText(oldcol, oldrow, Cut(text.c_str(), info->limit).c_str());
                }
                break;
            case GRIDCOL_NUMBER: {
                double value = std::atof(text.c_str());
                bool outside = true;
                if (value < info->minimum)
                    value = info->minimum;
                else if (value > info->maximum)
                    value = info->maximum;
                else
                    outside = false;
                if (outside) {
                    char message[1100];
                    std::snprintf(message, sizeof message, "The value must be between %0.*f and %0.*f",
                                  info->decimals, info->minimum, info->decimals, info->maximum);
                    ErrorMessage(message, ParentHandle());
                }
                QuickSetText(oldcol, oldrow, Formatted("%0.*f", info->decimals, value).c_str());
                break;
            }
            case GRIDCOL_YESNO: {
                const char* word = "Yes";
                switch (text[0]) {
                    case 'N':
                    case 'n':
                        word = "No";
                        break;
                    case 'T':
                    case 't':
                        word = "True";
                        break;
                    case 'F':
                    case 'f':
                        word = "False";
                        break;
                    default:
                        break;
                }
                QuickSetText(oldcol, oldrow, word);
                break;
            }
            default:
                break;
        }
        RedrawCell(oldcol, oldrow);
    }
    NotifyParent(WM_GRIDCELLCHANGED, oldrow + 1, oldcol + 1);
}

void CGridWindow::BeginEdit(int firstKey) {
    if (firstKey != 0)
        StartEdit(firstKey);
    else
        StartEdit();
    m_modified = true;
}

void CGridWindow::InsertNewRow(long row) {
    InsertRow(row);
    DeleteRow(GetNumberRows() - 1);
}

void CGridWindow::OnLClicked(int /*col*/, long /*row*/, int updn, RECT* /*rect*/, POINT* /*point*/,
                             BOOL /*processed*/) {
    // The release starts the edit, so a press alone only moves.
    if (!updn && m_editable)
        BeginEdit();
}

void CGridWindow::OnRButtonUp(int col, long row, RECT* /*rect*/, POINT* /*point*/, BOOL /*processed*/) {
    if (col >= 0 && row >= 0)
        NotifyParent(WM_GRIDRBUTTONUP, row + 1, col + 1);
}

void CGridWindow::OnDClicked(int /*col*/, long /*row*/, RECT* /*rect*/, POINT* /*point*/,
                             BOOL /*processed*/) {
    if (m_editable)
        BeginEdit();
}

void CGridWindow::OnCharDown(UINT* vcKey, BOOL /*processed*/) {
    if (m_editable && vcKey != nullptr)
        BeginEdit(static_cast<int>(*vcKey));
}

int CGridWindow::OnCellTypeNotify(long /*ID*/, int /*col*/, long /*row*/, long /*msg*/, LONG_PTR /*param*/) {
    return TRUE;
}

int CGridWindow::OnMenuStart(int /*col*/, long /*row*/, int section) {
    if (section != UG_GRID && section != UG_SIDEHEADING)
        return FALSE;
    EmptyMenu();
    if (m_allowDelete) {
        AddMenuItem(kMenuDelete, "&Delete Entry");
        AddMenuItem(kMenuInsert, "&Insert New");
    }
    if (m_allowCopy) {
        AddMenuItem(kMenuCut, "Cut");
        AddMenuItem(kMenuCopy, "Copy");
        AddMenuItem(kMenuPaste, "Paste");
    }
    if (m_allowIO) {
        AddMenuItem(kMenuReadCsv, "Read CSV File");
        AddMenuItem(kMenuWriteCsv, "Write CSV File");
    }
    return TRUE;
}

void CGridWindow::OnMenuCommand(int /*col*/, long row, int section, int item) {
    if (section != UG_GRID && section != UG_SIDEHEADING)
        return;
    switch (item) {
        case kMenuDelete:
            DeleteRow(row);
            break;
        case kMenuInsert:
            InsertNewRow(row);
            break;
        case kMenuCut:
            CopySelected(TRUE);
            break;
        case kMenuCopy:
            CopySelected();
            break;
        case kMenuPaste:
            Paste();
            break;
        case kMenuReadCsv:
            ReadCsvFile();
            break;
        case kMenuWriteCsv:
            WriteCsvFile();
            break;
        default:
            return;
    }
    RedrawAll();
}

int CGridWindow::OnHint(int col, long /*row*/, int /*section*/, std::string* string) {
    if (string != nullptr) {
        const bool has = col >= 0 && static_cast<std::size_t>(col) < m_hints.size();
        *string = has ? m_hints[static_cast<std::size_t>(col)] : std::string();
    }
    return TRUE;
}

void CGridWindow::OnTabSelected(int ID) {
    m_headingLines = 0;
    SetSheetNumber(ID, TRUE);
}

COLORREF CGridWindow::OnGetDefBackColor(int /*section*/) {
    return GetSysColor(COLOR_APPWORKSPACE);
}

void CGridWindow::ReadCsvFile() {
    if (gridReadCsvFile(*this, CsvFolderMemory::Program, m_lastCsvPath) == GridCsvResult::Done)
        m_modified = true;
}

void CGridWindow::WriteCsvFile() {
    gridWriteCsvFile(*this, CsvFolderMemory::Program, m_lastCsvPath);
}
