#include "core/graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"

namespace {

constexpr std::size_t kNameLength = 30;
constexpr double kMonthMinutes = 44640, kYearMinutes = 525600;

bool Above(double a, double b) { return a - (std::fabs(a) * 1e-12 + 1e-12) > b; }
bool Zero(double a) { return std::fabs(a) <= 1e-12; }

double TickStep(double range) {
    static constexpr double kSteps[][2] = {
        {0.001, 0.0001}, {0.01, 0.001}, {0.05, 0.005}, {0.1, 0.01},     {0.5, 0.05},      {1, 0.1},
        {2.5, 0.25},     {5, 0.5},      {10, 1},       {25, 2.5},       {50, 5},          {125, 12.5},
        {250, 25},       {500, 50},     {1000, 100},   {2500, 250},     {5000, 500},      {10000, 1000},
        {25000, 2500},   {50000, 5000}, {100000, 1e4}, {250000, 25000}, {500000, 50000},  {1e6, 1e5}};
    for (const auto& row : kSteps)
        if (!Above(range, row[0]))
            return row[1];
    return 200000;
}

int TickDecimals(double step) {
    if (!Above(step, 0.005))
        return 3;
    if (!Above(step, 0.25))
        return 2;
    return Above(step, 12.5) ? 0 : 1;
}

COLORREF ListColour(int index) {
    static constexpr COLORREF kColours[] = {RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(0, 0, 255),  RGB(255, 160, 0),
                                            RGB(0, 192, 192), RGB(255, 0, 255), RGB(192, 192, 192), RGB(160, 0, 0),
                                            RGB(0, 160, 0),   RGB(0, 0, 160),   RGB(192, 192, 0)};
    return index >= 2 && index <= 12 ? kColours[index - 2] : RGB(0, 0, 0);
}

std::string Label(int decimals, double value, bool blank = false) {
    char text[64];
    std::snprintf(text, sizeof text, blank ? " %.*f" : "%.*f", decimals, value);
    return text;
}

}  // namespace

GRAPH::GRAPH() = default;
GRAPH::~GRAPH() = default;

void GRAPH::SetListName(int list, const char* name) {
    if (list < 1 || list > kLists)
        return;
    m_lists[list - 1].name = std::string(name ? name : "").substr(0, kNameLength);
}

void GRAPH::Reset() {
    for (tList& list : m_lists) {
        list.x.clear();
        list.y.clear();
        list.xMax = list.yMin = list.yMax = 0;
    }
}

std::vector<std::pair<double, double>> GRAPH::Points(int list) const {
    std::vector<std::pair<double, double>> points;
    if (list < 1 || list > kLists)
        return points;
    const tList& l = m_lists[list - 1];
    for (std::size_t i = 0; i < l.x.size(); ++i)
        points.emplace_back(l.x[i], l.y[i]);
    return points;
}

std::string GRAPH::ListName(int list) const {
    return list < 1 || list > kLists ? std::string() : m_lists[list - 1].name;
}

void GRAPH::AddPoint(int list, double x, double y) {
    if (list < 1 || list > kLists)
        return;
    tList& l = m_lists[list - 1];
    const bool first = l.x.empty();
    l.x.push_back(x);
    l.y.push_back(y);
    l.xMax = first ? x : std::max(l.xMax, x);
    l.yMin = first ? y : std::min(l.yMin, y);
    l.yMax = first ? y : std::max(l.yMax, y);
}

void GRAPH::Draw(CDC* dc, const RECT& rect) {
    const int dpi = dc->GetDeviceCaps(LOGPIXELSY);
    const int frameWidth = static_cast<int>(dpi * 0.5 / 25.4);
    CPen framePen(PS_SOLID, frameWidth, RGB(0, 0, 0));
    CPen* oldPen = dc->SelectObject(&framePen);
    dc->Rectangle(&rect);

    CFont font, upright;
    const int height = -MulDiv(dpi, 8, 72);
    font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    upright.CreateFont(height, 0, 900, 900, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    CFont* oldFont = dc->SelectObject(&font);
    TEXTMETRIC metrics{};
    dc->GetTextMetrics(&metrics);
    const int h = metrics.tmHeight, w = metrics.tmAveCharWidth;
    const UINT oldAlign = dc->GetTextAlign();
    const auto restore = [&] {
        dc->SetTextAlign(oldAlign);
        dc->SelectObject(oldFont);
        dc->SelectObject(oldPen);
    };
    // Without the first list the chart is its frame alone.
    if (m_lists[0].x.empty()) {
        restore();
        return;
    }

    // The vertical axis holds 0 and every value, below 0 too; the horizontal
    // one ends at the last x, whatever its sign.
    double xMax = m_lists[0].xMax, yMin = 0, yMax = 0;
    for (const tList& list : m_lists)
        if (!list.x.empty()) {
            if (Above(list.xMax, xMax))
                xMax = list.xMax;
            if (Above(list.yMax, yMax))
                yMax = list.yMax;
            if (Above(yMin, list.yMin))
                yMin = list.yMin;
        }
    double divisor = 1;
    if (m_timeAxis && Above(xMax, kYearMinutes)) {
        divisor = 1440;
        m_xTitle = "Time (day)";
    } else if (m_timeAxis && Above(xMax, kMonthMinutes)) {
        divisor = 60;
        m_xTitle = "Time (hour)";
    }
    xMax /= divisor;

    // The start is in the lists' units, as their points are.
    double xStart = m_xStart / divisor;
    const double xStep = TickStep(xMax - xStart);
    const int xDecimals = TickDecimals(xStep);
    if (!Zero(xStart) && xStep > 0)
        xStart = std::floor(xStart / xStep) * xStep;
    double xSpan = xStep > 0 ? std::ceil((xMax - xStart) / xStep - 1e-9) * xStep : 0;
    if (xSpan < 0)
        xSpan = 0;
    const double yStep = TickStep(yMax - yMin);
    const int yDecimals = TickDecimals(yStep);
    const double yLow = yMin < 0 && yStep > 0 ? std::floor(yMin / yStep) * yStep : 0;
    const double ySpan = yStep > 0 ? (std::floor((yMax - yLow) / yStep) + 1) * yStep : 0;

    const int left = 2 * h + w / 4 +
                     std::max(dc->GetTextExtent(Label(yDecimals, yLow + ySpan, true)).cx,
                              dc->GetTextExtent(Label(yDecimals, yLow, true)).cx);
    const int right = dc->GetTextExtent(Label(xDecimals, xStart + xSpan)).cx / 2 + w;
    const RECT plot{rect.left + left, rect.top + h, rect.right - right, rect.bottom - 3 * h};
    const double ppx = Zero(xSpan) ? 0 : (plot.right - plot.left) / xSpan;
    const double ppy = Zero(ySpan) ? 0 : (plot.bottom - plot.top) / ySpan;
    const auto px = [&](double v) { return plot.left + static_cast<int>((v - xStart) * ppx); };
    const auto py = [&](double v) { return plot.bottom - static_cast<int>((v - yLow) * ppy); };

    if (m_xTitle) {
        dc->SetTextAlign(TA_CENTER | TA_BOTTOM);
        dc->TextOut((plot.left + plot.right) / 2, rect.bottom - h / 4, m_xTitle);
    }
    if (m_yTitle) {
        dc->SelectObject(&upright);
        dc->SetTextAlign(TA_CENTER | TA_TOP);
        dc->TextOut(rect.left + h / 4, (plot.top + plot.bottom) / 2, m_yTitle);
        dc->SelectObject(&font);
    }
    dc->SetTextAlign(TA_RIGHT | TA_TOP);
    dc->TextOut(plot.left - 1, plot.bottom + 1, Label(0, xStart));

    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    dc->SelectObject(&dotted);
    dc->SetTextAlign(TA_RIGHT | TA_BASELINE);
    for (double v = yStep; yStep > 0 && !Above(v, ySpan); v += yStep) {
        if (Above(ySpan, v)) {
            dc->MoveTo(plot.left - 2, py(yLow + v));
            dc->LineTo(plot.right, py(yLow + v));
        }
        dc->TextOut(plot.left - w / 4, py(yLow + v) + h / 2, Label(yDecimals, yLow + v));
    }
    dc->SetTextAlign(TA_CENTER | TA_TOP);
    for (double v = xStep; xStep > 0 && !Above(v, xSpan); v += xStep) {
        if (Above(xSpan, v)) {
            dc->MoveTo(px(xStart + v), plot.top);
            dc->LineTo(px(xStart + v), plot.bottom + 2);
        }
        dc->TextOut(px(xStart + v), plot.bottom + h / 4, Label(xDecimals, xStart + v));
    }

    const int lineWidth = static_cast<int>(dpi * 0.25 / 25.4);
    if (m_legend) {
        dc->SetTextAlign(TA_LEFT | TA_BOTTOM);
        for (int k = 1; k <= kLists; ++k) {
            const tList& list = m_lists[k - 1];
            if (list.x.empty() || list.name.empty())
                continue;
            const int y = plot.top + k * h;
            CPen pen(PS_SOLID, lineWidth, ListColour(k + 1));
            dc->SelectObject(&pen);
            dc->MoveTo(plot.right - 20 * w, y);
            dc->LineTo(plot.right - 16 * w, y);
            dc->SelectObject(&dotted);
            dc->TextOut(plot.right - 15 * w, y + h / 2, list.name);
        }
    }

    std::vector<POINT> points;
    for (int k = 1; k <= kLists; ++k) {
        const tList& list = m_lists[k - 1];
        if (list.x.empty())
            continue;
        if (list.x.size() + 1 >= static_cast<std::size_t>(kMaxDrawPoints)) {
            dc->SetTextAlign(TA_CENTER | TA_BASELINE);
            dc->TextOut((plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2,
                        "Combination of Analysis Duration and Reporting Step generate too many steps.");
            break;
        }
        points.clear();
        for (std::size_t i = 0; i < list.x.size(); ++i)
            points.push_back({px(list.x[i] / divisor), py(list.y[i])});
        CPen pen(PS_SOLID, lineWidth, ListColour(k + 1));
        dc->SelectObject(&pen);
        dc->Polyline(points.data(), static_cast<int>(points.size()));
        dc->SelectObject(&dotted);
    }

    CPen outline(PS_SOLID, lineWidth, RGB(0, 0, 0));
    dc->SelectObject(&outline);
    dc->MoveTo(plot.left, plot.top);
    dc->LineTo(plot.right, plot.top);
    dc->LineTo(plot.right, plot.bottom);
    dc->LineTo(plot.left, plot.bottom);
    dc->LineTo(plot.left, plot.top);
    restore();
}

void CGraph::PreSubclassWindow() {
    CWnd::PreSubclassWindow();
    uiSetPaintOver(*this, [this](CDC& dc) {
        RECT client;
        GetClientRect(&client);
        Draw(&dc, client);
    });
}
