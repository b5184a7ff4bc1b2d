// Printing the view on one page: a frame of two axis lines along the view's
// left and lower edges with ticks and labels at the grid spacings, and what
// the hook draws for the print command, through a printer mapping of the view.
#include <array>
#include <cmath>
#include <string>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/roadwindow/road_wnd.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/common_dialogs.h"
#include "road_pen_colour.h"
#include "road_pixel.h"
#include "road_text_format.h"
#include "road_text_turn.h"
#include "road_visible_step.h"

namespace {

constexpr const char* kDocumentName = "Bedding Classes";
// The hook's command code for a prepared printer page.
constexpr short kPrintCommand = 6;
// The frame's left edge prints this far right of the printable area's origin,
// leaving room for the level labels.
constexpr int kFrameIndent = 350;
constexpr int kTickLength = 50;
constexpr int kLabelPoints = 8;
constexpr int kBaselineRight = 8;
constexpr BYTE kModernVariable = 0x32;
constexpr double kTiny = 1e-12;
constexpr double kDefaultSpacing = 10.0;

double Tolerance(double v) {
    return std::fabs(v) * kTiny + kTiny;
}

// A spacing of 0 or below would never advance the ticks.
double TickSpacing(const char* grids, int field) {
    const double spacing = coreGetFieldDouble(grids, kDefaultSpacing, field, ',');
    return spacing > 0.0 ? spacing : kDefaultSpacing;
}

// Whole spacings label as whole numbers; a saved spacing has at most three
// decimals, so its ticks are told apart at three, with no trailing zeros.
std::string TickLabel(double value) {
    // Of any length: a far tick has many digits.
    std::string text = RoadTextFormat("%.3f", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

// Printer units a world unit across (its sign the view's direction) and a
// world unit of level downwards, as the screen shows the view: levels
// exaggerated by the ratio's size (0 counting as 1), lower levels lower
// unless the view is mirrored.
struct tPrinterScale {
    double across;
    double down;
};

tPrinterScale PrinterScale(const RECT& printable, double worldWidth, double worldHeight, int ratio) {
    // A window with no view yet has no width; taken as 1 as the fitting does.
    const double width = std::fabs(worldWidth) <= kTiny ? 1.0 : worldWidth;
    const double across = (printable.right - printable.left) / width;
    const double exaggeration = ratio != 0 ? std::fabs(static_cast<double>(ratio)) : 1.0;
    return {across, std::fabs(across) * exaggeration * (worldHeight > 0.0 ? 1.0 : -1.0)};
}

// The multiples of spacing from the first at or above from, while below to,
// no two closer than unit apart.
template <typename Tick>
void ForEachTick(double from, double to, double spacing, double unit, Tick tick) {
    const double step = VisibleStep(spacing, unit);
    const double first = std::ceil(from / step) * step;
    if (!std::isfinite(first))
        return;
    const double limit = to - Tolerance(to);
    // Counted from the first, so a step far below the values' precision still advances.
    for (long k = 0;; ++k) {
        const double value = first + static_cast<double>(k) * step;
        if (!(value < limit))
            break;
        tick(value);
    }
}

}  // namespace

void CRoadWnd::PrintButtonClick() {
    // A page under way (this job's, or the road library's own) keeps its printer.
    if (m_printer != nullptr)
        return;
    CPrintDialog dialog(
        FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION, this);
    if (dialog.DoModal() != IDOK)
        return;
    CDC printer;
    if (!printer.Attach(dialog.CreatePrinterDC()))
        return;
    printer.StartDoc(kDocumentName);
    printer.StartPage();
    POINT page{0, 0};
    POINT offset{0, 0};
    printer.Escape(GETPHYSPAGESIZE, 0, nullptr, &page);
    printer.Escape(GETPRINTINGOFFSET, 0, nullptr, &offset);
    const int inchAcross = printer.GetDeviceCaps(LOGPIXELSX);
    const int inchDown = printer.GetDeviceCaps(LOGPIXELSY);
    // One inch in from each paper edge, in the printable area's coordinates.
    const RECT printable{inchAcross - offset.x, inchDown - offset.y, page.x - offset.x - inchAcross,
                         page.y - offset.y - inchDown};
    printer.SetBkMode(TRANSPARENT);
    StartPrint(&printer, printable);
    SendEvent(kPrintCommand);
    printer.EndPage();
    printer.EndDoc();
    // The context ends here: the window must not keep drawing on it.
    EndPrint();
    Refresh();
}

void CRoadWnd::StartPrint(CDC* printer, RECT printable) {
    m_printer = printer;
    m_printable = printable;
    std::array<char, 256> grids{};
    coreGetDefault("Vazuv", "Grids", "10,1", grids.data(), static_cast<int>(grids.size()));
    const double across = TickSpacing(grids.data(), 1);
    const double up = TickSpacing(grids.data(), 2);
    const double x0 = m_origin.x;
    const double y0 = m_origin.y;
    const double right = x0 + m_worldWidth;
    const double lower = y0 + m_worldHeight;
    PlotLine(1, 2, x0, y0, x0, lower, PS_SOLID);
    PlotLine(1, 2, x0, lower, right, lower, PS_SOLID);
    const tPrinterScale scale = PrinterScale(m_printable, m_worldWidth, m_worldHeight, m_ratio);
    ForEachTick(lower, y0, up, 1.0 / std::fabs(scale.down), [&](double y) { PrintTick(1, 1, x0, y, true); });
    ForEachTick(x0, right, across, 1.0 / std::fabs(scale.across),
                [&](double x) { PrintTick(1, 1, x, lower, false); });
}

CPoint CRoadWnd::UserPrinter(double x, double y) const {
    const tPrinterScale scale = PrinterScale(m_printable, m_worldWidth, m_worldHeight, m_ratio);
    // Far outside the view, the point stops far off on its own side.
    return CPoint(TruncatedPixel(std::trunc((x - m_origin.x) * scale.across) + kFrameIndent),
                  TruncatedPixel((y - m_origin.y) * scale.down));
}

void CRoadWnd::PrintLine(int pen, int width, CPoint from, CPoint to, CDC* dc) {
    if (dc == nullptr)
        return;
    dc->SetROP2(R2_COPYPEN);
    CPen line(PS_SOLID, width, RoadPenColour(pen));
    CPen* old = dc->SelectObject(&line);
    dc->MoveTo(from);
    dc->LineTo(to);
    dc->SelectObject(old);
}

void CRoadWnd::PrintText(const char* text, CPoint point, double /*size*/, double widthFactor, double angle,
                         int pen, int origin) {
    if (m_printer == nullptr || text == nullptr)
        return;
    // Printed labels are one size whatever the zoom.
    const int height = MulDiv(m_printer->GetDeviceCaps(LOGPIXELSY), kLabelPoints, 72);
    const int turn = TextTurnTenths(angle);
    CFont font;
    font.CreateFont(-height, TruncatedPixel(widthFactor * height), turn, turn, FW_NORMAL, 0, 0, 0,
                    OEM_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, kModernVariable,
                    "");
    CFont* old = m_printer->SelectObject(&font);
    SetLorg(origin);
    m_printer->SetTextAlign(static_cast<UINT>(m_textAlign));
    m_printer->SetTextColor(RoadPenColour(pen));
    m_printer->SetBkMode(TRANSPARENT);
    m_printer->TextOut(point.x, point.y, text);
    m_printer->SelectObject(old);
}

void CRoadWnd::PrintTick(int pen, int width, double x, double y, bool verticalAxis) {
    if (m_printer == nullptr)
        return;
    const CPoint p = UserPrinter(x, y);
    const std::string label = TickLabel(verticalAxis ? y : x);
    const CPoint end = verticalAxis ? CPoint(p.x + kTickLength, p.y) : CPoint(p.x, p.y - kTickLength);
    PrintText(label.c_str(), p, 3.0, 0.0, verticalAxis ? 0.0 : 90.0, 1, kBaselineRight);
    PrintLine(pen, width, p, end, m_printer);
}
