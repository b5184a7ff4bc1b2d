// What the printer answers about its page, font and lines, and the
// conversions between millimetres and device units.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/report_printer.h"
#include "platform/gdi/dc.h"

namespace {

constexpr double kMMPerInch = 25.4;

// Truncated towards zero; a length beyond any paper stays within int.
int ToDevice(double mm, int resolution) {
    // 10 mm at 600 dpi is 236.2 units and gives 236; -1 mm gives -23.
    const double units = mm * resolution / kMMPerInch;
    // Converting NaN or infinity to int is undefined, so they become 0.
    if (!std::isfinite(units)) {
        return 0;
    }
    // A quarter of the int range leaves callers room to add margins and offsets without overflow.
    constexpr double kLimit = std::numeric_limits<int>::max() / 4;
    return static_cast<int>(std::clamp(units, -kLimit, kLimit));
}

double ToMM(int units, int resolution) {
    // A resolution of 0 or less gives 0 instead of a division by zero.
    return resolution > 0 ? units * kMMPerInch / resolution : 0.0;
}

}  // namespace

int CReportPrinter::MMToDeviceX(double mm) const {
    return ToDevice(mm, m_resolutionX);
}

int CReportPrinter::MMToDeviceY(double mm) const {
    return ToDevice(mm, m_resolutionY);
}

double CReportPrinter::DeviceToMMX(int units) const {
    return ToMM(units, m_resolutionX);
}

double CReportPrinter::DeviceToMMY(int units) const {
    return ToMM(units, m_resolutionY);
}

// Turns a distance from the paper's edge into a DC coordinate: 10 mm at 600 dpi with a strip of
// 100 gives 136. Positions inside the strip come out negative.
int CReportPrinter::MMToPrintableX(double mm) const {
    return Printing() ? MMToDeviceX(mm) - m_unprintableLeft : 0;
}

int CReportPrinter::MMToPrintableY(double mm) const {
    return Printing() ? MMToDeviceY(mm) - m_unprintableTop : 0;
}

// The printer keeps ownership. The pointer stays set after the job has ended, so it does not tell
// whether printing goes on.
CDC* CReportPrinter::GetPrinterDC() const {
    return m_dc.get();
}

// Asks for the DC rather than Printing(), so the last page number can still be read after
// EndPrinting.
int CReportPrinter::GetPageNumber() const {
    return m_dc != nullptr ? m_pageNumber : 0;
}

// Measured from the paper's top edge, while PrintAt takes y from the top margin; passing this
// value straight on would count the margin twice.
double CReportPrinter::GetCurrentY() const {
    return Printing() ? DeviceToMMY(m_currentY + m_marginTop) : 0.0;
}

// Not a plain query: it also refreshes m_textOffset, which DrawTextAt adds to y. A height of 96
// with external leading 4 and no internal leading gives a line of 100 and an offset of 16.
int CReportPrinter::GetLineHeight() {
    if (!Printing()) {
        return 0;
    }
    // A font without internal leading would sit its accents on the line above.
    m_textOffset = m_metrics.tmInternalLeading == 0 ? m_metrics.tmHeight / 6 : 0;
    // Never 0, so that lines and pages always advance.
    return std::max<int>(m_metrics.tmHeight + m_metrics.tmExternalLeading + m_metrics.tmInternalLeading, 1);
}

double CReportPrinter::GetLineHeightMM() {
    return DeviceToMMY(GetLineHeight());
}

int CReportPrinter::GetLinesLeft() {
    const int h = GetLineHeight();
    return h > 0 ? (m_textHeight + m_unprintableTop - m_currentY - m_marginTop) / h : 0;
}

// Counts whole lines over the full printable height and ignores the margins. The line height is 0
// only when no job is running.
int CReportPrinter::GetLinesPerPage() {
    const int h = GetLineHeight();
    return h > 0 ? (m_paperHeight - m_unprintableTop - m_unprintableBottom) / h : 0;
}

int CReportPrinter::GetLinesPerTextArea() {
    const int h = GetLineHeight();
    return h > 0 ? (m_textHeight - m_marginTop) / h : 0;
}

int CReportPrinter::GetCharWidth() const {
    return Printing() ? m_metrics.tmAveCharWidth : 0;
}

double CReportPrinter::GetCharWidthMM() const {
    return DeviceToMMX(GetCharWidth());
}

// An estimate for proportional fonts, based on the width of a capital B over the printable width,
// margins ignored: 4760 / 55 gives 86.
int CReportPrinter::GetCharsPerLine() const {
    if (!Printing()) {
        return 0;
    }
    const int width = m_dc->GetTextExtent("B").cx;
    return width > 0 ? (m_paperWidth - m_unprintableLeft - m_unprintableRight) / width : 0;
}

// Measured in the font selected at the moment, so a result holds only until the next SetFont.
int CReportPrinter::GetTextWidth(const char* text) const {
    return Printing() && text != nullptr ? m_dc->GetTextExtent(text).cx : 0;
}

double CReportPrinter::GetTextWidthMM(const char* text) const {
    return DeviceToMMX(GetTextWidth(text));
}

int CReportPrinter::GetFontSize() const {
    return Printing() ? m_fontChoice.points : 0;
}

TEXTMETRIC CReportPrinter::GetTextMetrics() const {
    return Printing() ? m_metrics : TEXTMETRIC{};
}

// Tells the width after truncation to device units: 0.25 mm at 600 dpi becomes 5 units and reads
// back as about 0.21 mm.
double CReportPrinter::GetPenWidth() const {
    return DeviceToMMX(m_penWidth);
}

// Gives the margins in force, which differ from those asked for where ApplyMargins replaced them.
// The pointers must not be null.
void CReportPrinter::GetMargins(double* top, double* bottom, double* left, double* right) const {
    *top = DeviceToMMY(m_marginTop);
    *bottom = DeviceToMMY(m_marginBottom);
    *left = DeviceToMMX(m_marginLeft);
    *right = DeviceToMMX(m_marginRight);
}

// These are positions from the paper's top and left edges, so bottom and right are not margin
// widths.
void CReportPrinter::GetTextArea(double* top, double* bottom, double* left, double* right) const {
    *top = DeviceToMMY(m_textTop);
    *bottom = DeviceToMMY(m_textTop + m_textHeight);
    *left = DeviceToMMX(m_marginLeft);
    *right = DeviceToMMX(m_paperWidth - m_marginRight);
}

void CReportPrinter::GetTextAreaSize(double* height, double* width) const {
    *height = DeviceToMMY(m_textHeight);
    *width = DeviceToMMX(m_paperWidth - m_marginLeft - m_marginRight);
}

// Device units, and in the order left, top, right, bottom, unlike GetMargins.
void CReportPrinter::GetUnprintableMargins(int* left, int* top, int* right, int* bottom) const {
    *left = m_unprintableLeft;
    *top = m_unprintableTop;
    *right = m_unprintableRight;
    *bottom = m_unprintableBottom;
}

// Width comes first and in device units, while GetTextAreaSize gives height first and in
// millimetres.
void CReportPrinter::GetPrintableSize(int* width, int* height) const {
    *width = m_paperWidth - m_unprintableLeft - m_unprintableRight;
    *height = m_paperHeight - m_unprintableTop - m_unprintableBottom;
}
