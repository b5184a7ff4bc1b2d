#pragma once
// The "Coordinate Table" dialog of the COORDTABLE command: a list of
// coordinates (identifier, X, Y and an optional diameter or comment) shown
// in an editable grid, saved to and loaded from a text file, and drawn into
// the drawing as a table at a clicked point. It also holds the labelling
// options the command uses while it collects points. Settings: CAD.INI
// [COORDTABLE].

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/window/coord_table_drawing.h"
#include "cad/window/coord_table_grid.h"
#include "cad/window/coord_table_list.h"
#include "platform/ui/dialog.h"

class CCadWindow;

class CAD_EXPORT CCoordTableDlg : public CDialog {
public:
    static constexpr int IDD = 187;
    static constexpr int kLabelCoord = 1214, kValueLabel = 1215, kDrawFrame = 1325, kExtraColumn = 1326,
                         kDecimalsSpin = 1327, kDecimals = 1328, kAddCoords = 1329, kGrid = 1386,
                         kSave = 1387, kPrefix = 1388, kIncrement = 1389, kValueFormat = 2706, kLoad = 2708;
    // "Add Coords" ends the dialog with this result.
    static constexpr int kAddCoordsResult = 1329;
    static constexpr const char* kSection = "COORDTABLE";
    static constexpr const char* kHelpTopic = "Toolkit/Mechanical_Tools/Dialogs/Coord_Table_Dialog.htm";
    static constexpr std::size_t kMaxSetting = 247;

    // Reads the settings; the extra column is shown by the setting, or, when
    // it is missing, when the title is not empty.
    CCoordTableDlg(const char* extraTitle, CWnd* parent, CCadWindow* window);
    ~CCoordTableDlg() override;

    // 1329 ("Add Coords"), IDOK (the table was drawn or not placed) or IDCANCEL.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;
    void OnCancel() override;

    bool GetLabelCoord() const { return m_labelCoord; }
    bool GetIncPrefix() const { return m_incPrefix; }
    bool GetValueLabel() const { return m_valueLabel; }
    std::string GetLabelPrefix() const { return m_labelPrefix; }
    void IncrementPrefix() { m_labelPrefix = cadIncrementCoordPrefix(m_labelPrefix); }
    std::string FormatValue(double x, double y) const {
        return cadFormatCoordValue(m_valueFormat, x, y, m_decimals);
    }
    static bool IsDiameterTitle(const std::string& title) { return cadIsDiameterTitle(title); }
    bool GetExtraColumn() const { return m_extraColumn; }
    const std::string& GetExtraTitle() const { return m_extraTitle; }
    // Appends an entry and clears the saved flag; the number of entries.
    int AddCoordinate(const std::string& identifier, double x, double y, double diameter,
                      const std::string& comment);

    // The dialog's steps, as its buttons run them.
    void FillGrid();
    void ShowSettings();
    void ReadControls();
    void ReadGrid();
    void OnAddCoords();
    void OnSave();
    void OnLoad();
    // 0, or -1 when the file cannot be read or is empty (titles and list kept).
    int LoadTable(const std::string& path);
    // False when the file could not be written (said to the user).
    bool SaveTable(const std::string& path);
    // The tip of a control; empty for none.
    std::string ToolTipText(int id) const;

    const std::vector<CoordEl>& GetList() const { return m_list; }
    const std::array<std::string, 4>& GetTitles() const { return m_titles; }
    const std::vector<std::string>& GetValueFormats() const { return m_valueFormats; }
    bool GetSaved() const { return m_saved; }
    bool GetDrawFrame() const { return m_drawFrame; }
    int GetDecimals() const { return m_decimals; }
    const std::string& GetValueFormat() const { return m_valueFormat; }
    CCoordTableGrid& Grid() { return m_grid; }

private:
    void WriteSettings();
    // The table placed at the clicked point after the dialog closed with "Draw Table".
    void PlaceTable();
    int ShownColumns() const { return m_extraColumn ? 4 : 3; }

    bool m_extraColumn = false;
    std::string m_extraTitle;
    bool m_drawFrame = true;
    CCadWindow* m_window;
    CCoordTableGrid m_grid;
    std::array<std::string, 4> m_titles;
    std::vector<std::string> m_valueFormats;
    std::string m_valueFormat = "{X},{Y}";
    std::vector<CoordEl> m_list;
    int m_decimals = 3;
    int m_shownDecimals = 3;  // of the numbers in the grid
    bool m_labelCoord = false;
    std::string m_labelPrefix;
    bool m_incPrefix = false;
    bool m_valueLabel = false;
    std::array<int, 4> m_widths{75, 75, 75, 75};
    bool m_saved = false;
    std::unique_ptr<CCoordTable2> m_table;
    std::string m_tipText;
};

// COORDTABLE: collects points into the dialog, labelling them as it asks,
// until the dialog draws the table or is closed; 0.
CAD_EXPORT std::int32_t cadCoordTable(class tCadEngine& engine);
