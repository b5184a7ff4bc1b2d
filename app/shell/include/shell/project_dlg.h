#pragma once
// "Project Settings": makes a new project file or edits the open one. The
// user chooses the project's components (drawing, point database, sewer and
// stormwater tables, water database, GIS project) and their files, the title
// and, for a new project only, the locale: hemisphere, projection, datum,
// prime longitude, origin latitude, scale factor and false origin. OK closes
// the previous project, writes the project file's [Global] keys, makes the
// component files that do not exist yet and, for a project without drawing,
// asks for its centre point and scale.

#include <memory>
#include <string>

#include "platform/ui/dialog.h"

class CProjectDlg : public CDialog {
public:
    static constexpr int kResourceId = 102;
    // Each component's check box, path field and "Browse" button.
    static constexpr int kDrawingCheck = 1044, kDrawingPath = 1007, kDrawingBrowse = 1020;
    static constexpr int kTerrainCheck = 1047, kTerrainPath = 1009, kTerrainBrowse = 1023;
    static constexpr int kSewerCheck = 1050, kSewerPath = 1011, kSewerBrowse = 1027;
    static constexpr int kStormCheck = 1053, kStormPath = 1013, kStormBrowse = 1031;
    static constexpr int kWaterCheck = 1056, kWaterPath = 1015, kWaterBrowse = 1035;
    static constexpr int kMapCheck = 1316, kMapPath = 1317, kMapBrowse = 1318;
    static constexpr int kTitle = 1018, kLocale = 1059, kSouthern = 1038, kNorthern = 1041;
    static constexpr int kProjection = 1198, kDatum = 1200;
    static constexpr int kPrimeLongitude = 1201, kEast = 1202, kWest = 1203;
    static constexpr int kOriginLatitude = 1204, kNorth = 1205, kSouth = 1206;
    static constexpr int kScaleFactor = 1207, kFalseEasting = 1208, kFalseNorthing = 1209;
    // Positions in the projection list.
    static constexpr int kLocal = 0, kTransverseMercator = 1, kUtm = 2, kNewZealandTm = 3;
    static constexpr int kComponents = 6;

    // edit clear: the new-project form; set: the edit form of the open
    // project at projectPath (an empty path gives the new form).
    CProjectDlg(CWnd* parent, bool edit, const std::string& projectPath);
    ~CProjectDlg() override;

    // The project file written; for a new project set once OK chose it.
    const std::string& ProjectPath() const { return m_projectPath; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    struct Controls;

    void FillDatumList();
    void ReadProjectValues();
    void ReadLocale(bool fromProject);
    // The controls' values into the members; false when a number edit held a
    // value out of its range (corrected, with its message).
    bool TakeValues();
    void ShowValues();
    void ApplyControlRules();
    void ApplyProjectionRules();
    void EnableComponent(int component, bool enable);
    void OnComponentCheck(int component);
    void OnHemisphere();
    void Browse(int component);
    void BrowseFile(int component);
    void BrowseMap();
    // The component taken out of the project: unchecked, no name.
    void DropComponent(int component);
    // The OK steps after the checks: false to stay in the dialog.
    bool ChooseNewProjectFile();
    void WriteLocale();
    void WriteComponents();
    // Makes the drawing file (an empty drawing with the project's settings) at its path.
    void CreateDrawingFile();
    void AskCentreAndScale();

    bool m_new;  // the form, fixed at construction
    std::string m_projectPath;
    std::string m_paths[kComponents];
    bool m_checked[kComponents] = {};
    std::string m_title;
    int m_drawingType = 0;
    int m_waterFormat = 1;
    // The chosen GIS data source is not registered yet: made at OK.
    int m_newMapProject = 0;
    int m_newZealandDatum = 189;
    bool m_southern = true;
    int m_projection = 0;
    int m_datum = 0;
    int m_primeLongitude = 0;
    bool m_east = true;
    int m_originLatitude = 0;
    bool m_north = true;
    double m_scaleFactor = 1;
    double m_falseEasting = 0;
    double m_falseNorthing = 0;
    std::unique_ptr<Controls> m_controls;
};
