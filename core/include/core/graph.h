#pragma once
// GRAPH: the small XY chart of ten point lists over scaled, labelled axes with
// a dotted grid, axis titles and an optional legend, drawn into any device
// context and rectangle (a window or a printed page). CGraph shows one over
// its client area, subclassed onto a dialog's frame control.

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/wnd.h"

class CDC;

class GRAPH {
public:
    static constexpr int kLists = 10;
    // Device points one list may take while drawing (its first point twice).
    static constexpr int kMaxDrawPoints = 44640;

    GRAPH();
    virtual ~GRAPH();

    // The titles are kept by pointer: callers pass texts that outlive the chart.
    void SetXTitle(const char* title) { m_xTitle = title; }
    void SetYTitle(const char* title) { m_yTitle = title; }
    void ShowLegend(bool on) { m_legend = on; }
    // list 1 to 10; a name is cut to 30 characters, an empty one has no legend row.
    void SetListName(int list, const char* name);
    // Empties every list; titles and flags stay.
    void Reset();
    void AddPoint(int list, double x, double y);
    // The points of list 1 to 10 in the order added, x and y; none for another number.
    std::vector<std::pair<double, double>> Points(int list) const;
    // The legend name of list 1 to 10; empty for another number.
    std::string ListName(int list) const;
    void Draw(CDC* dc, const RECT& rect);

    // Read as minutes: a range above a month is shown in hours, above a year in days.
    bool m_timeAxis = true;
    // Where the horizontal axis starts; not 0, it is taken down to a whole tick.
    double m_xStart = 0;

    // The x title the last drawing showed (the time axis replaces it).
    const char* XTitle() const { return m_xTitle; }

private:
    struct tList {
        std::vector<double> x, y;
        std::string name;
        // Over the list's points; meaningless while it has none.
        double xMax = 0, yMin = 0, yMax = 0;
    };
    tList m_lists[kLists];
    const char* m_xTitle = nullptr;
    const char* m_yTitle = nullptr;
    bool m_legend = false;
};

class CGraph : public CWnd, public GRAPH {
public:
    CGraph() = default;
    ~CGraph() override = default;

protected:
    // Taking over the frame, the chart is painted over it whenever it paints.
    void PreSubclassWindow() override;
};
