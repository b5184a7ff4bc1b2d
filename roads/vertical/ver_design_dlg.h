#pragma once
// "Road Design Criteria": whether criteria are used, the design speed,
// terrain, grade pen, curve shape and crossfall on straights, and the three
// criteria sheets, loaded from and saved to a criteria file (".vdc") or the
// program settings.

#include <array>
#include <memory>
#include <string>

#include "core/grid_window.h"
#include "platform/ui/dialog.h"
#include "vertical/design_criteria.h"

class CVerDesignDlg;

// The three criteria sheets in one grid; a double click on a row heading
// of the horizontal sheet asks for the row's speed.
class CDCGrid : public CGridWindow {
public:
    explicit CDCGrid(CVerDesignDlg* dialog) : m_dialog(dialog) {}

    // Builds the sheets: columns, checks and the headings 40 to 150.
    void SetupSheets();
    void ShowSheet(int sheet);
    int Sheet() const { return GetSheetNumber(); }
    // The tables as the sheets hold them, and back.
    CriteriaTables Tables();
    void SetTables(const CriteriaTables& tables);
    std::string Heading(int sheet, int row);

    void OnTabSelected(int ID) override;
    void OnSH_DClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) override;

private:
    CVerDesignDlg* m_dialog;
    // Each sheet's column checks, swapped in with the sheet.
    std::array<decltype(m_columns), kCriteriaSheets> m_sheetColumns{};
    int m_shownSheet = 0;
};

class CVerDesignDlg : public CDialog {
public:
    static constexpr int kResourceId = 174;
    static constexpr int kUseCriteria = 1338, kSpeed = 1339, kTerrain = 1340, kLeft = 1342, kRight = 1343;
    static constexpr int kPen = 1370, kGrid = 1471, kLoad = 1477, kSaveAs = 1478, kSuperGraph = 1666;
    static constexpr int kRestore = 1674, kSuperSettings = 1838, kCurveType = 1875;
    static constexpr UINT kFillSpeedList = 0x0400 + 87;

    explicit CVerDesignDlg(CWnd* parent);
    ~CVerDesignDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

    void OnUseCriteria();
    void OnLoad();
    void OnSaveAs();
    void OnRestoreDefaults();
    void FillSpeedList();
    void LoadCriteria(bool restore);
    void SaveCriteria();

    CDCGrid* Grid() const { return m_grid.get(); }
    // The criteria file in use; "" for the program settings.
    std::string CriteriaFile() const { return m_fileInUse ? m_file : std::string(); }
    // The same as the superelevation dialogs are given it: "<none>" for the program settings.
    std::string ShownFileName() const { return m_fileInUse ? m_file : std::string("<none>"); }

private:
    void ResetTitle();
    bool FileGone() const;
    std::string BoxText(int id);
    // The criteria file dialogs' path chosen, with ".vdc"; "" on Cancel.
    std::string ChooseFile(bool open);
    void SaveTables(const std::string& file, const CriteriaTables& tables);

    struct Fields;
    std::unique_ptr<Fields> m_fields;
    std::unique_ptr<CDCGrid> m_grid;
    std::string m_file = "<none>";
    bool m_fileInUse = false;
    // The TRH 17 defaults chosen: the program settings they reset are
    // written only when the dialog ends with OK.
    bool m_restored = false;
};

// The path with its extension replaced by ext (given without the dot).
void ForceExtension(std::string& path, const char* ext);
