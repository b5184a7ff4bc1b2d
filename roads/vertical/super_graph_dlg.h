#pragma once
// "Superelevation rates": the rate table of a design-criteria file, or of
// the program settings, edited in a grid of radii by rate and speed with a
// chart beside it that follows every edit. OK stores the table.

#include <memory>
#include <string>

#include "core/grid_wnd.h"
#include "platform/ui/dialog.h"
#include "shell/super_table.h"

class CGraph;

// The table's grid: rows 2.0 % to 10.0 %, a column of radii per speed; an
// edit checked by the grid's own range is drawn into the chart at once.
class SuperGrid : public CGridWnd {
public:
    void SetChart(CGraph* chart) { m_graph = chart; }
    void OnEndEditCell(int row, int col, std::string text) override;

    void SetTable(const SuperTable& table);
    SuperTable Table() const;
    // The chart's lists anew from the first ten speed columns: each from its
    // first radius that is not 0 down the rates.
    void PlotTable();

private:
    CGraph* m_graph = nullptr;
};

class CSuperGraph : public CDialog {
public:
    static constexpr int kResourceId = 252;
    static constexpr int kGrid = 1665, kChart = 1664;

    // criteriaFile: the design-criteria file, "<none>" for the program settings.
    CSuperGraph(CWnd* parent, const char* criteriaFile);
    ~CSuperGraph() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    BOOL OnHelpInfo(void* helpInfo) override;

    SuperGrid* Grid() const { return m_grid.get(); }
    CGraph* Chart() const { return m_graph.get(); }

private:
    void SetUpChart(const std::string& speeds);
    void SetUpGrid(const std::string& speeds);

    std::string m_file;
    std::unique_ptr<CGraph> m_graph;
    std::unique_ptr<SuperGrid> m_grid;
    // The legend names, kept while the chart shows them.
    std::string m_names[10];
};
