#pragma once
// "Road Name Edit": a road's display name and the names of its 128 layers,
// the layers in a grid of one text column. On OK the layer names go into the
// road's design file (made when missing) and the name into the road list.

#include <memory>
#include <string>

#include "platform/ui/dialog.h"

class CGridWindow;

class CRoadNameEditDlg : public CDialog {
public:
    static constexpr int kResourceId = 164;
    static constexpr int kName = 1111, kGrid = 1471;
    static constexpr int kNameLength = 124;

    CRoadNameEditDlg(CWnd* parent, int road);
    ~CRoadNameEditDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    BOOL OnHelpInfo(void* helpInfo) override;

    CGridWindow* Grid() const { return m_grid.get(); }

private:
    int m_road;
    std::string m_designPath;
    std::unique_ptr<CGridWindow> m_grid;
};
