#pragma once
// Shapefiles (through shapelib, with their DBF tables): read into the drawing
// of a CAD window as zero-length lines, lines and polylines with the chosen
// attributes as texts, and the drawing's lines and polylines written as three
// shapefiles "_Point", "_Line" and "_Poly" with an "EID" field. READSHAPEFILE
// and WRITESHAPEFILE ask for the file; the attribute dialog chooses fields.

#include <climits>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "platform/ui/dialog.h"

class CCadWindow;

struct CImportFields {
    std::string name;
    int index = 0;
    int selected = 0;
    int order = INT_MAX;
};

// "Shapefile Attributes": fields moved between the available and the selected list.
class CAD_EXPORT CShapeAttribDlg : public CDialog {
public:
    static constexpr int kAvailable = 101, kSelected = 102, kAdd = 103, kAddAll = 104, kRemove = 105,
                         kRemoveAll = 106, kTextSettings = 107;
    CShapeAttribDlg(CCadWindow& window, std::vector<CImportFields>& fields, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    void Refill();
    void Move(bool toSelected, bool all);

    CCadWindow& m_window;
    std::vector<CImportFields>& m_fields;
    int m_next = 0;
};

// 0 after an import, -1 when the file cannot be used.
CAD_EXPORT int cadImportShapeFile(CCadWindow& window, const std::string& path);
// 1 after an export, 0 when a file cannot be created.
CAD_EXPORT int cadExportShapeFiles(CCadWindow& window, const std::string& path);
