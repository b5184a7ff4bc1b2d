#pragma once
// COutputWnd: the report window every library lists its results in. A line
// given to Add goes to up to three destinations, chosen in the Print Manager:
// the screen (a scrolling list in a fixed-pitch font), the printer (pages with
// a heading block and page numbers) and a list file. The window's name is its
// settings section, so each window keeps its own destinations.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "core/ui_list.h"
#include "output/report_lines.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/wnd.h"

class CPrintManager;

// Sent to the parent by Setup, with the window's identifier, so that the
// output bar brings this window forward.
inline constexpr UINT WM_OUTPUT_SHOW = WM_USER + 100;

class COutputWnd : public CWnd {
public:
    COutputWnd(const char* name, int id);
    ~COutputWnd() override;

    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Brings the window forward and, unless quiet with warn off, lets the user
    // choose the destinations; 1 when confirmed or skipped, 0 when cancelled.
    int Setup(BOOL quiet);
    // One line per line break of text, to every destination that is on.
    void Add(const char* text);
    void NewLine() { Add(""); }
    // Ends a printed report: the last page and the document.
    void Spool();
    // Ends printing, closes the file and empties the screen list.
    void Clear();
    // Takes the page number and heading of the window's section of the open
    // project ([<name>] PageNo and Heading).
    void ReadJobSettings();

    const std::string& GetName() const { return m_name; }
    int GetId() const { return m_id; }
    // The screen lines held, oldest first.
    int GetLineCount() const { return m_lineCount; }
    std::string GetLine(int index) const;
    bool IsPrinting() const { return m_printing; }
    bool IsFileOpen() const { return m_file != nullptr; }
    int GetPageNumber() const { return m_settings.pageNo; }

    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) override;
    void OnHScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR eventId) override;

private:
    friend class CPrintManager;

    // What the Print Manager changes.
    struct Settings {
        int warn = 1;
        int pageNo = 1;
        int screen = 1;
        int printer = 0;
        int file = 0;
        int newPage = 0;
        int append = 0;
        std::string heading;
        std::string filePath;
    };

    void AddLine(std::string_view line);
    void AddToScreen(std::string_view line);
    // Scrolls the contents by the lines added since the window was last shown.
    void ShowPendingLines();
    void ApplyPrinterSetting();
    void ApplyFileSetting();
    bool StartPrinting();
    void PrintHeading();
    void PrintLine(const std::string& line);
    void WriteToFile(const std::string& text);
    void FlushFile();
    void CloseFile();
    void MeasureScreenFont();
    void DrawRow(CDC& dc, int row, int lineIndex);
    RECT RowRect(int firstRow, int rows) const;
    const char* LineText(int index) const;
    void ScrollTo(int bottom);
    void PointToIndex(CPoint point, int& line, int& column) const;
    std::string SelectionText() const;
    void CopySelection();

    std::string m_name;
    int m_id;
    Settings m_settings;
    int m_fontSize;
    int m_rightMargin;
    int m_maxLines;

    // Screen.
    tReportLines m_lines;
    int m_lineCount = 0;
    int m_bottom = 0;  // the lines shown end before this index
    int m_offset = 0;  // 0 or negative: characters shifted to the left
    int m_longest = 0;
    int m_pendingScroll = 0;  // lines added but not yet scrolled into view
    std::chrono::milliseconds m_lastUpdate{};  // on the coarse monotonic clock
    bool m_updateTimerSet = false;             // the timer that shows the lines waiting
    int m_charWidth = 0;
    int m_lineHeight = 0;
    int m_linesPerWindow = 0;
    int m_columnsPerWindow = 0;
    CFont m_screenFont;

    // Selection.
    int m_selStartLine = 0;
    int m_selStartColumn = 0;
    int m_selEndLine = 0;
    int m_selEndColumn = 0;

    // Printer.
    bool m_printing = false;
    std::unique_ptr<CDC> m_printerDC;
    CFont m_printerFont;
    CFont* m_oldFont = nullptr;
    int m_printLineHeight = 0;
    int m_linesPerPage = 0;
    int m_charsPerLine = 80;
    int m_lineCounter = 1;

    // File.
    FILE* m_file = nullptr;
    std::chrono::milliseconds m_lastFileFlush{};  // on the coarse monotonic clock
    bool m_flushTimerSet = false;                 // the timer that passes the lines waiting on
};
