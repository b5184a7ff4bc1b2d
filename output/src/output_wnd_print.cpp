// The report window's destinations: Setup, the printer and the list file.

#include <algorithm>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "output/list_files.h"
#include "output/output_wnd.h"
#include "output/print_manager.h"
#include "page_heading.h"
#include "platform/ui/common_dialogs.h"

namespace {

constexpr const char* kDocumentName = "Terravane 6";
// Lines left free at the foot of a page: the break comes past lines per page minus this.
constexpr int kFootLines = 7;

}  // namespace

// Returns 0 when the dialog is cancelled, and applies nothing then. On OK the dialog has already
// written m_settings, which the two Apply calls carry out.
int COutputWnd::Setup(BOOL quiet) {
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(WM_OUTPUT_SHOW, static_cast<WPARAM>(m_id), 0);
    }
    if (quiet && !m_settings.warn) {
        return 1;
    }
    CPrintManager manager(this);
    if (manager.DoModal() != IDOK) {
        return 0;
    }
    ApplyPrinterSetting();
    ApplyFileSetting();
    return 1;
}

void COutputWnd::ApplyPrinterSetting() {
    if (m_settings.printer && m_printing) {
        // A job already running is kept. Setting the counter back to 1 makes PrintLine put a
        // heading on the fresh page.
        if (m_settings.newPage) {
            m_lineCounter = 1;
            m_printerDC->EndPage();
            m_printerDC->StartPage();
        }
    } else if (m_settings.printer) {
        if (!StartPrinting()) {
            m_settings.printer = 0;
        }
    } else if (m_printing) {
        Spool();
    }
}

// Builds the device context in a local and hands it to m_printerDC only once the document and
// first page have started, so a failure leaves m_printing false and AddLine sends nothing to the
// printer.
bool COutputWnd::StartPrinting() {
    // Set-up only: the device mode keeps copies and collation; no selection, page numbers or print to file.
    CPrintDialog setup(
        TRUE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION, this);
    auto printer = std::make_unique<CDC>();
    if (setup.DoModal() != IDOK || !printer->Attach(setup.CreatePrinterDC())) {
        return false;
    }
    m_printerFont.DeleteObject();
    m_printerFont.CreatePointFont(m_fontSize * 10, "Courier New", printer.get());
    m_oldFont = printer->SelectObject(&m_printerFont);
    POINT page{0, 0};
    printer->Escape(GETPHYSPAGESIZE, 0, nullptr, &page);
    TEXTMETRIC metrics;
    printer->GetTextMetrics(&metrics);
    m_printLineHeight = std::max<int>(metrics.tmHeight + metrics.tmExternalLeading, 1);
    m_linesPerPage = page.y / m_printLineHeight;
    m_charsPerLine = page.x / std::max<int>(metrics.tmMaxCharWidth, 1);
    m_lineCounter = 1;
    if (printer->StartDoc(kDocumentName) <= 0 || printer->StartPage() <= 0) {
        // A font must not be deleted while it is selected, so the old one goes back first.
        printer->SelectObject(m_oldFont);
        m_oldFont = nullptr;
        m_printerFont.DeleteObject();
        return false;
    }
    m_printerDC = std::move(printer);
    m_printing = true;
    return true;
}

// Ends the print job. Without one it does nothing, so Clear and the destructor can call it
// unconditionally.
void COutputWnd::Spool() {
    if (!m_printing) {
        return;
    }
    m_printerDC->EndPage();
    m_printerDC->EndDoc();
    m_printerDC->SelectObject(m_oldFont);
    m_oldFont = nullptr;
    m_printerDC->DeleteDC();
    m_printerDC.reset();
    m_printerFont.DeleteObject();
    m_printing = false;
}

// Row 0 stays blank because counting starts at 1. The five heading lines leave the counter at 6,
// where the report text begins.
void COutputWnd::PrintHeading() {
    m_lineCounter = 1;
    if (!m_printing) {
        return;
    }
    for (const std::string& line :
         BuildPageHeading(m_charsPerLine, m_settings.pageNo, m_settings.heading, TodaysDate())) {
        m_printerDC->TextOut(0, m_printLineHeight * m_lineCounter, line);
        ++m_lineCounter;
    }
}

void COutputWnd::PrintLine(const std::string& line) {
    if (m_lineCounter == 1) {
        PrintHeading();
    }
    // With 66 lines to a page the limit is 59: text fills rows 6 to 59, and the next line opens a
    // new page.
    if (m_lineCounter > m_linesPerPage - kFootLines) {
        ++m_settings.pageNo;
        // Stored at once, so the next report of the project goes on numbering.
        coreSetJobDefaultInt(m_name.c_str(), "PageNo", m_settings.pageNo);
        m_printerDC->EndPage();
        m_printerDC->StartPage();
        PrintHeading();
    }
    m_printerDC->TextOut(0, m_printLineHeight * m_lineCounter, line);
    ++m_lineCounter;
}

// The old file is closed even when the path is unchanged, so without append an OK in the dialog
// starts the file empty. A failed open clears the setting in memory, after the dialog has stored
// it.
void COutputWnd::ApplyFileSetting() {
    if (m_settings.file) {
        CloseFile();
        m_file = coreFileOpen(m_settings.filePath.c_str(), m_settings.append ? "a+t" : "w+t");
        if (m_file == nullptr) {
            m_settings.file = 0;
        }
        outputListFileOpened(m_file);
    } else {
        CloseFile();
    }
}

void COutputWnd::CloseFile() {
    if (m_file != nullptr) {
        // Taken off the shared list first, so that a flush from another thread cannot meet a
        // closed stream.
        outputListFileClosing(m_file);
        m_file = coreFileClose(m_file);
    }
}
