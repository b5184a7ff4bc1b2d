// The print job: the dialog, the printer's sizes, margins, fonts and pens,
// and the pages' start and end.
#include "core/report_printer.h"

#include <algorithm>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/message_box.h"
#include "report_printer_errors.h"

namespace {

constexpr std::size_t kMaxDocumentName = 1023;

// The caller owns the font and must keep it alive while a DC has it selected. The escapement, in
// tenths of a degree, also serves as the orientation, so letters turn with their line.
std::unique_ptr<CFont> MakeFont(const std::string& faceName, int height, int escapement, bool bold, bool italic,
                                bool underline, bool strikeOut) {
    auto font = std::make_unique<CFont>();
    font->CreateFont(height, 0, escapement, escapement, bold ? FW_BOLD : FW_NORMAL, italic ? 1 : 0,
                     underline ? 1 : 0, strikeOut ? 1 : 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, 0, faceName.c_str());
    return font;
}

}  // namespace

// A null name becomes an empty one; a longer name is cut without notice.
CReportPrinter::CReportPrinter(const char* documentName)
    : m_documentName(std::string(documentName != nullptr ? documentName : "").substr(0, kMaxDocumentName)) {}

CReportPrinter::~CReportPrinter() = default;

// Returns true only once the document and its first page are open. EndPrinting and Abandon leave
// m_dc in place, so a later call shows no dialog and just answers Printing().
bool CReportPrinter::StartPrinting(CWnd* parent, int orientation) {
    if (m_dc != nullptr) {
        return Printing();
    }
    m_dialog = std::make_unique<CPrintDialog>(
        FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION | PD_RETURNDC,
        parent);
    if (m_dialog->DoModal() == IDOK) {
        // The caller's orientation replaces the one in the dialog. The field bit tells the driver
        // to heed the value, and both must be set before the DC is created.
        m_dialog->m_devMode.dmFields |= DM_ORIENTATION;
        m_dialog->m_devMode.dmOrientation = static_cast<short>(orientation);
        auto dc = std::make_unique<CDC>();
        if (dc->Attach(m_dialog->CreatePrinterDC())) {
            // BeginPrinterPage works through m_dc, so the member is filled before the page is
            // tried and emptied again on failure, which lets a later call ask anew.
            m_dc = std::move(dc);
            if (m_dc->StartDoc(m_documentName.c_str()) > 0 && BeginPrinterPage() > 0) {
                // The order matters: SetFont does nothing unless Printing() holds, and it needs
                // the resolution to turn points into device units.
                m_started = true;
                ReadDeviceCaps();
                SetFont("Arial", 10, 0, FALSE, FALSE, FALSE, FALSE);
                for (auto* lines : {&m_headers, &m_footers}) {
                    for (tPageLine& line : *lines) {
                        line.text.clear();
                    }
                }
                m_hasHeaders = m_hasFooters = false;
                m_pageNumber = 1;
                m_columnCount = 0;
                m_tableTop = m_tableBottom = 0;
                return true;
            }
            // The file or queue refused the document: said, not printed silently to nowhere.
            const std::string target =
                m_dialog->GetOutputFile().empty() ? m_dialog->GetDeviceName() : m_dialog->GetOutputFile();
            m_dc.reset();
            MessageBox(nullptr, ("Unable to print to " + target).c_str(), "Error", MB_OK | MB_ICONERROR);
        }
    }
    // Cancelling ends here without a message. The dialog goes last because the error text above
    // still reads its device and file names.
    m_dialog.reset();
    return false;
}

void CReportPrinter::ReadDeviceCaps() {
    m_resolutionY = m_dc->GetDeviceCaps(LOGPIXELSY);
    m_resolutionX = m_dc->GetDeviceCaps(LOGPIXELSX);
    m_unprintableLeft = m_dc->GetDeviceCaps(PHYSICALOFFSETX);
    m_unprintableTop = m_dc->GetDeviceCaps(PHYSICALOFFSETY);
    m_paperHeight = m_dc->GetDeviceCaps(PHYSICALHEIGHT);
    m_paperWidth = m_dc->GetDeviceCaps(PHYSICALWIDTH);
    // What is left of the paper after the printable width and the left offset: 4960 - 4760 - 100
    // gives 100.
    m_unprintableRight = m_paperWidth - m_dc->GetDeviceCaps(HORZRES) - m_unprintableLeft;
    m_unprintableBottom = m_paperHeight - m_dc->GetDeviceCaps(VERTRES) - m_unprintableTop;
    // Margins already held are raised to the printer's unprintable strips if they are smaller.
    ApplyMargins(std::max(m_marginTop, m_unprintableTop), std::max(m_marginBottom, m_unprintableBottom),
                 std::max(m_marginLeft, m_unprintableLeft), std::max(m_marginRight, m_unprintableRight));
}

// Takes millimetres and works only during a job, since the conversion and the checks need the
// printer's sizes.
void CReportPrinter::SetMargins(double top, double bottom, double left, double right) {
    if (!Printing()) {
        return;
    }
    ApplyMargins(MMToDeviceY(top), MMToDeviceY(bottom), MMToDeviceX(left), MMToDeviceX(right));
}

// Works in device units. A pair that leaves no room, such as 3000 + 2000 on paper 4960 wide, is
// replaced as a whole; a margin of 0 or less is replaced alone. The position returns to the top of
// the text area, so a call in mid-page makes later text start there again.
void CReportPrinter::ApplyMargins(int top, int bottom, int left, int right) {
    if (left + right >= m_paperWidth) {
        left = m_unprintableLeft;
        right = m_unprintableRight;
    }
    m_marginLeft = left > 0 ? left : m_unprintableLeft;
    m_marginRight = right > 0 ? right : m_unprintableRight;
    if (top + bottom >= m_paperHeight) {
        top = m_unprintableTop;
        bottom = m_unprintableBottom;
    }
    m_marginTop = top > 0 ? top : m_unprintableTop;
    m_marginBottom = bottom > 0 ? bottom : m_unprintableBottom;
    m_textTop = m_marginTop;
    m_textHeight = m_paperHeight - m_marginTop - m_marginBottom;
    m_currentY = 0;
    m_endX = 0;
}

void CReportPrinter::SetFont(const char* faceName, int points, int escapement, BOOL bold, BOOL italic,
                             BOOL underline, BOOL strikeOut) {
    if (!Printing()) {
        return;
    }
    m_fontChoice = tFontChoice{faceName != nullptr ? faceName : "Arial", points, escapement, bold != FALSE,
                               italic != FALSE, underline != FALSE, strikeOut != FALSE};
    // The negative height asks for the character height without internal leading: 10 points at 600
    // dpi give -83.
    std::unique_ptr<CFont> font = MakeFont(m_fontChoice.faceName, -MulDiv(points, m_resolutionY, 72), escapement,
                                           m_fontChoice.bold, m_fontChoice.italic, m_fontChoice.underline,
                                           m_fontChoice.strikeOut);
    // The new font is selected before the move destroys the old one, so the DC never holds a
    // deleted font. The metrics must be read after that, and GetLineHeight is called only to
    // refresh m_textOffset.
    m_dc->SelectObject(font.get());
    m_font = std::move(font);
    m_dc->GetTextMetrics(&m_metrics);
    GetLineHeight();
}

// The style is one choice, not a mask: 1 bold, 2 italic, 4 underlined, 8 struck out, while 3
// matches none. The holder must outlive the selection, so the caller puts m_font back before
// letting it go.
void CReportPrinter::SelectPageLineFont(const tPageLine& line, bool styled, std::unique_ptr<CFont>& holder) {
    holder = MakeFont(line.faceName, -MulDiv(line.points, m_resolutionY, 72), 0, styled && line.style == 1,
                      styled && line.style == 2, styled && line.style == 4, styled && line.style == 8);
    m_dc->SelectObject(holder.get());
}

void CReportPrinter::SetPenWidth(double mm) {
    const int width = MMToDeviceX(mm);
    // The null check makes the first call create a pen even if m_penWidth already equals the
    // width.
    if (m_pen != nullptr && width == m_penWidth) {
        return;
    }
    auto pen = std::make_unique<CPen>(PS_SOLID, width, RGB(0, 0, 0));
    m_dc->SelectObject(pen.get());
    m_pen = std::move(pen);
    m_penWidth = width;
}

// Coordinates count from the margins, but the DC's origin is the corner of the printable area.
// With a margin of 300 and an unprintable strip of 100, x 0 is drawn at 200.
void CReportPrinter::DrawLine(int x1, int y1, int x2, int y2) {
    const int dx = m_marginLeft - m_unprintableLeft;
    const int dy = m_marginTop - m_unprintableTop;
    m_dc->MoveTo(x1 + dx, y1 + dy);
    m_dc->LineTo(x2 + dx, y2 + dy);
}

int CReportPrinter::BeginPrinterPage() {
    const int result = m_dc->StartPage();
    if (result <= 0) {
        return result;
    }
    m_dc->SetBkMode(TRANSPARENT);
    m_dc->SetTextAlign(TA_LEFT | TA_TOP);
    // A new page may come with the device's own objects again.
    if (m_font != nullptr) {
        m_dc->SelectObject(m_font.get());
    }
    if (m_pen != nullptr) {
        m_dc->SelectObject(m_pen.get());
    }
    return result;
}

int CReportPrinter::EndPrinterPage() {
    const int result = m_dc->EndPage();
    if (result < 0) {
        ShowPrinterError(result);
    }
    return result;
}

// Clearing m_started turns the calls guarded by Printing() into no-ops, so a report can run to its
// end after a failure.
void CReportPrinter::Abandon() {
    m_dc->AbortDoc();
    m_started = false;
}

// Headers, footers and the page number must go out while the page is still open. On false the job
// has already been abandoned, so callers just return.
bool CReportPrinter::FinishPage() {
    PrintPageLines();
    if (EndPrinterPage() < 0) {
        Abandon();
        return false;
    }
    return true;
}

// The number rises only after the old page is finished, so that page still prints its own. A
// failure ends the job, and callers that go on drawing must ask Printing() again.
void CReportPrinter::NewPage() {
    if (!Printing() || !FinishPage()) {
        return;
    }
    // A printer may refuse the next page for what it could not take of the last.
    if (const int result = BeginPrinterPage(); result <= 0) {
        // A result of 0 names no error, so SP_ERROR stands in and gives the general text.
        ShowPrinterError(result < 0 ? result : SP_ERROR);
        Abandon();
        return;
    }
    ++m_pageNumber;
    m_currentY = 0;
    m_endX = 0;
}

void CReportPrinter::EndPrinting() {
    if (!Printing() || !FinishPage()) {
        return;
    }
    const int result = m_dc->EndDoc();
    m_started = false;
    if (result <= 0) {
        ShowPrinterError(result < 0 ? result : SP_ERROR);
    }
}
