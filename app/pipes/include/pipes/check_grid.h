#pragma once
// The read-only grid in which a network check (pipe clashes, link cover,
// sewer update for erf connections) lists its findings, one row each from
// row 1. A right click on a row offers to show the finding in the CAD
// window (four circles around it after a zoom) or to open the long section
// behind it; the three checks' grids differ in where a row's finding lies,
// how far the window zooms and what the long section is told.

#include <string>
#include <vector>

#include "core/grid_wnd.h"
#include "platform/ui/popup_menu.h"

// A finding's plan position: the horizontal (survey y) value first, as
// every call into the CAD window takes it.
struct CheckMarker {
    double horizontal = 0;
    double vertical = 0;
};

class CCheckGrid : public CGridWnd {
public:
    static constexpr UINT kShowCommand = 1900;
    static constexpr UINT kLongSectionCommand = 1901;
    // Sent to the owning dialog (both parameters 0) before a finding is
    // shown; the dialog answers by setting the marker pen from its pen button.
    static constexpr UINT kWantPenMessage = 1902;
    static constexpr double kShownRadii[] = {2, 4, 6, 8};

    ~CCheckGrid() override;

    // The cell of the last right click: (-1, -1) before any.
    void GetCurrentCell(int& row, int& col) const;
    // Set by the dialog while its check runs: the menu's commands do nothing.
    void SetBusy(bool busy) { m_busy = busy; }
    bool IsBusy() const { return m_busy; }
    void SetMarkerPen(int pen) { m_pen = pen; }
    int MarkerPen() const { return m_pen; }
    // Set when the menu's long section selected network elements; the
    // dialog selects all links again when it closes.
    void SetLongSectionFlag(bool set) { m_longSection = set; }
    bool LongSectionFlag() const { return m_longSection; }

    // The finding of every row from 1, for the marker layer.
    std::vector<CheckMarker> MarkerPoints() const;

    // The menu's commands (also run directly by tests and dialogs).
    void ShowMarker();
    void ShowLongSection();

    void OnRButtonDown(UINT flags, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    explicit CCheckGrid(const char* showText);

    struct ZoomWindow {
        CheckMarker first, second;  // opposite corners
    };
    virtual CheckMarker MarkerPoint(int row) const = 0;
    virtual ZoomWindow ZoomAround(int row) const = 0;
    // The job defaults the network long section reads, written before it opens.
    virtual void WriteLongSectionSettings() = 0;

private:
    CMenu m_menu;
    int m_row = -1;
    int m_col = -1;
    bool m_busy = false;
    int m_pen = 0;
    bool m_longSection = false;
};

// The pipe clash check's grid: a clash at (column 5, column 4); the long
// section shows the crossing pipes of the second service.
class CClashFormatGrid : public CCheckGrid {
public:
    CClashFormatGrid();
    // The two services' texts of the last check, each cut to 40 characters.
    void SetServices(const char* first, const char* second);
    const std::string& FirstService() const { return m_first; }
    const std::string& SecondService() const { return m_second; }

protected:
    CheckMarker MarkerPoint(int row) const override;
    ZoomWindow ZoomAround(int row) const override;
    void WriteLongSectionSettings() override;

private:
    std::string m_first, m_second;
};

// The minimum link cover check's grid: a link from A (column 7, column 6)
// to B (column 9, column 8) with the finding at the distance in column 5
// from A towards B.
class CCoverFormatGrid : public CCheckGrid {
public:
    CCoverFormatGrid();
    // 0 sewer, 1 storm: the network of the last check.
    void SetNetworkKind(int kind) { m_kind = kind; }
    int NetworkKind() const { return m_kind; }

protected:
    CheckMarker MarkerPoint(int row) const override;
    ZoomWindow ZoomAround(int row) const override;
    void WriteLongSectionSettings() override;

private:
    int m_kind = 0;
};

// The sewer update's grid: a node at (column 7, column 6).
class CUpdateGrid : public CCheckGrid {
public:
    CUpdateGrid();

protected:
    CheckMarker MarkerPoint(int row) const override;
    ZoomWindow ZoomAround(int row) const override;
    void WriteLongSectionSettings() override;
};

// The services' mask of the crossing-pipe finder for a service text:
// "Sewer" 1, "Storm" 2, "Water" 4, "Pipe" 8, "Erf Connections" 16777216, the
// pipe database of [PipeDatabase] Line<i> 16 << (i - 1); 0 for any other.
long checkServiceMask(const char* service);
