#pragma once
// "Pipe Manhole Details": the design file's "ManHole" data of each manhole of
// the pipeline in a grid (cover, diameters, capacity, velocity, two user
// values), the cover taken from the road's ground where the road can be
// read. OK writes every row back when the grid was edited.

#include <memory>
#include <string>
#include <vector>

#include "pipes/pipe_node.h"
#include "shell/dialog_fields.h"

class CGridWindow;

// A manhole's "ManHole" fields as the grid shows them: a diameter or pipe
// above 10 is taken as millimetres; a missing field reads 0.
std::array<double, 7> PipeManholeFields(const std::string& name);

class CPipeManholeDlg : public CRoadHelpDialog {
public:
    static constexpr int kResourceId = 154;
    static constexpr int kGrid = 1471;

    CPipeManholeDlg(CWnd* parent, std::vector<PIPE_NODE> manholes);
    ~CPipeManholeDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;

    CGridWindow* Grid() const { return m_grid.get(); }

private:
    void FillRows();

    std::vector<PIPE_NODE> m_manholes;
    std::unique_ptr<CGridWindow> m_grid;
};
