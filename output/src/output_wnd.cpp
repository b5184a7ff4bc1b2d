#include "output/output_wnd.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/messages.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/screen_picture.h"
#include "platform/ui/win_app.h"

namespace {

// The window is shown at most as often as a screen shows a picture.
constexpr auto kUpdateInterval = std::chrono::milliseconds(kScreenPictureMs);
constexpr UINT_PTR kUpdateTimer = 1;
constexpr UINT_PTR kFlushTimer = 2;
constexpr UINT kUpdateTimerElapse = kScreenPictureMs;
constexpr int kHeadingChars = 79;
constexpr int kFilePathChars = 259;

// Read at every line, so the coarse clock: it needs no hardware read (a
// system call on some machines), and its few milliseconds of resolution are
// well within the update interval.
std::chrono::milliseconds CoarseNow() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::chrono::seconds(now.tv_sec) +
           std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(now.tv_nsec));
}

std::string ProgramDefault(const char* section, const char* key, const char* defaultValue, int size) {
    std::string buffer(static_cast<std::size_t>(size) + 1, '\0');
    coreGetDefault(section, key, defaultValue, buffer.data(), size + 1);
    return buffer.c_str();
}

std::string JobDefault(const char* section, const char* key, const char* defaultValue, int size) {
    std::string buffer(static_cast<std::size_t>(size) + 1, '\0');
    coreGetJobDefault(section, key, defaultValue, buffer.data(), size + 1);
    return buffer.c_str();
}

}  // namespace

COutputWnd::COutputWnd(const char* name, int id) : m_name(name != nullptr ? name : ""), m_id(id) {
    const char* section = m_name.c_str();
    m_settings.warn = coreGetDefaultInt(section, "Warn", 1);
    ReadJobSettings();
    m_settings.screen = coreGetDefaultInt(section, "Screen", 1);
    m_settings.printer = coreGetDefaultInt(section, "Printer", 0);
    m_settings.file = coreGetDefaultInt(section, "File", 0);
    m_settings.newPage = coreGetDefaultInt(section, "NewPage", 0);
    m_settings.append = coreGetDefaultInt(section, "Append", 0);
    m_settings.filePath = ProgramDefault(section, "FilePath", "List.txt", kFilePathChars);
    m_fontSize = coreGetDefaultInt("Output", "FontSize", 12);
    m_rightMargin = coreGetDefaultInt("Output", "RMargin", 77);
    m_maxLines = coreGetDefaultInt(section, "MaxLines", 1000);
}

void COutputWnd::ReadJobSettings() {
    m_settings.pageNo = coreGetJobDefaultInt(m_name.c_str(), "PageNo", 1);
    m_settings.heading = JobDefault(m_name.c_str(), "Heading", "Vellmora cc", kHeadingChars);
}

COutputWnd::~COutputWnd() {
    CloseFile();
    Spool();
}

BOOL COutputWnd::PreCreateWindow(CREATESTRUCT& cs) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~WS_BORDER;
    cs.style |= WS_HSCROLL | WS_VSCROLL;
    cs.lpszClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, LoadStandardCursor(IDC_IBEAM),
                                       GetSysColor(COLOR_WINDOW));
    return TRUE;
}

BOOL COutputWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id) {
    if (!CWnd::Create(className, windowName, style, rect, parent, id)) {
        return FALSE;
    }
    // A window made again has no timer yet.
    m_updateTimerSet = false;
    m_flushTimerSet = false;
    SetWindowText(m_name);
    SetIcon(2003, TRUE);
    m_screenFont.CreatePointFont(m_fontSize * 10, "Courier New");
    SetScrollRange(SB_VERT, 0, m_maxLines);
    SetScrollRange(SB_HORZ, 0, 256);
    MeasureScreenFont();
    return TRUE;
}

void COutputWnd::Add(const char* text) {
    // Each line copied once, and read once for its end or line break: a
    // report adds many.
    const char* line = text != nullptr ? text : "";
    for (;;) {
        const char* const end = ::strchrnul(line, '\n');
        AddLine(std::string_view(line, static_cast<std::size_t>(end - line)));
        if (*end == '\0')
            return;
        line = end + 1;
    }
}

void COutputWnd::AddLine(std::string_view line) {
    if ((m_settings.file && m_file != nullptr) || (m_settings.printer && m_printing)) {
        const std::string text(line);
        if (m_settings.file && m_file != nullptr) {
            WriteToFile(text);
        }
        if (m_settings.printer && m_printing) {
            PrintLine(text);
        }
    }
    if (!m_settings.screen) {
        return;
    }
    AddToScreen(line);
    // Showing and pumping at every line would cost far more than the line
    // itself; once a screen's picture the window still follows the report
    // smoothly and the program keeps answering. A timer, set once for the
    // lines waiting (not again for each), shows them when the report stops.
    const auto now = CoarseNow();
    if (now - m_lastUpdate >= kUpdateInterval) {
        m_lastUpdate = now;
        if (m_updateTimerSet) {
            KillTimer(kUpdateTimer);
            m_updateTimerSet = false;
        }
        ShowPendingLines();
        UpdateWindow();
        PeekAndPump();
    } else if (m_hWnd != nullptr && !m_updateTimerSet) {
        m_updateTimerSet = SetTimer(kUpdateTimer, kUpdateTimerElapse) != 0;
    }
}

// A system call for every line would cost a long listing more than the
// lines themselves: a shown window's list file takes its lines into the
// stream's buffer and passes them on once a screen's picture has gone by,
// and at the timer set for the lines waiting when the report stops, so its
// readers see each line within that time. Without a window to time it,
// each line goes on at once.
void COutputWnd::WriteToFile(const std::string& text) {
    if (std::fputs(text.c_str(), m_file) < 0 || std::fputc('\n', m_file) == EOF) {
        ErrorMessage("Error writing to file");
        return;
    }
    const auto now = CoarseNow();
    if (m_hWnd == nullptr || now - m_lastFileFlush >= kUpdateInterval) {
        m_lastFileFlush = now;
        FlushFile();
    } else if (!m_flushTimerSet) {
        m_flushTimerSet = SetTimer(kFlushTimer, kUpdateTimerElapse) != 0;
        // No timer, no waiting.
        if (!m_flushTimerSet)
            FlushFile();
    }
}

void COutputWnd::FlushFile() {
    if (m_file != nullptr && std::fflush(m_file) != 0)
        ErrorMessage("Error writing to file");
}

void COutputWnd::OnTimer(UINT_PTR eventId) {
    if (eventId == kFlushTimer) {
        KillTimer(kFlushTimer);
        m_flushTimerSet = false;
        FlushFile();
        return;
    }
    if (eventId != kUpdateTimer) {
        CWnd::OnTimer(eventId);
        return;
    }
    KillTimer(kUpdateTimer);
    m_updateTimerSet = false;
    ShowPendingLines();
    UpdateWindow();
}

void COutputWnd::AddToScreen(std::string_view line) {
    const bool following = m_bottom >= m_lineCount;
    while (m_lineCount > m_maxLines && m_lines.Count() > 0) {
        m_lines.PopFront();
        m_lineCount = m_lines.Count();
    }
    m_lines.Push(line);
    m_lineCount = m_lines.Count();
    m_bottom = m_lineCount;
    if (m_hWnd == nullptr || m_lineHeight == 0) {
        return;
    }
    if (m_lineCount <= m_linesPerWindow) {
        CClientDC dc(this);
        DrawRow(dc, m_lineCount - 1, m_lineCount - 1);
        return;
    }
    if (!following) {
        m_pendingScroll = 0;
        Invalidate();
        return;
    }
    // Scrolling the contents keeps long reports from repainting the whole window per line.
    ++m_pendingScroll;
}

void COutputWnd::ShowPendingLines() {
    const int lines = m_pendingScroll;
    m_pendingScroll = 0;
    if (lines == 0 || m_hWnd == nullptr) {
        return;
    }
    if (lines >= m_linesPerWindow - 1) {
        Invalidate();
        return;
    }
    ScrollWindow(0, -lines * m_lineHeight);
    RECT uncovered = RowRect(m_linesPerWindow - lines - 1, lines + 1);
    RECT client;
    GetClientRect(&client);
    uncovered.bottom = client.bottom;
    InvalidateRect(&uncovered, FALSE);
}

std::string COutputWnd::GetLine(int index) const {
    const char* text = LineText(index);
    return text != nullptr ? text : "";
}

const char* COutputWnd::LineText(int index) const {
    return m_lines.At(index);
}

void COutputWnd::Clear() {
    Spool();
    CloseFile();
    m_lines.Clear();
    m_lineCount = 0;
    m_bottom = 0;
    m_offset = 0;
    m_pendingScroll = 0;
    if (m_hWnd != nullptr) {
        Invalidate();
    }
    PeekAndPump();
}
