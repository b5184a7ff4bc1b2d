#pragma once
// "Select Fence": one fence or polyfence name, typed new or picked from the
// project's list; "Select Polygon(s)": several names picked from a list.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "terrain/fences.h"


class CFenceDlg : public CDialog {
public:
    static constexpr int kResourceId = 16132;
    static constexpr int kName = 1641;

    // newName: a new name may be typed (an existing one is overwritten);
    // fences: fences, else polyfences. A new name is added to the list on OK.
    CFenceDlg(CWnd* parent, int newName, int fences);
    ~CFenceDlg() override;

    const std::string& GetName() const { return m_name; }
    int GetItemCount() const { return m_count; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    int m_newName;
    int m_fences;
    int m_count = 0;
    std::string m_name;
};

class CFenceSelectDlg : public CDialog {
public:
    static constexpr int kResourceId = 16133;
    static constexpr int kList = 1642;

    // selection: on entry the names to preselect (only with a selection
    // section), on OK the names picked; selectionSection ("Contour Fences",
    // "DTM Fences" or empty) keeps the pick for its command.
    CFenceSelectDlg(std::vector<std::string>* selection, const char* selectionSection, CWnd* parent,
                    const char* namesSection);
    ~CFenceSelectDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    bool Polyfences() const;

    std::vector<std::string>* m_selection;
    std::string m_selectionSection;
    std::string m_namesSection;
};

// Runs CFenceDlg; 1 on OK with the name copied into name (room for 80
// characters and the end).
int terrainFenceNameDialog(char* name, int newName, int fences);
// Runs CFenceSelectDlg without a selection section; 1 on OK.
int terrainFenceSelectDialog(std::vector<std::string>* selection, const char* namesSection);
// Runs CFenceSelectDlg over the project's polygons, the names last chosen
// for the command (its selection section's ItemCount and Item%d) read into
// selection first; on OK the choice is saved there. 1 on OK.
int terrainPolygonSelectDialog(std::vector<std::string>* selection, const char* selectionSection);
