#pragma once
// One object's turn in the browser's geometry update: the CAD window brought
// onto it, a new reference point and a new point, polyline or boundary
// asked for, its coordinate rows written again and its measures brought up
// to date in its attribute record (the browser's current record).

#include <string>
#include <vector>

#include "cad/base/cad_pt.h"
#include "cad/base/cad_rect.h"

class CCadWindow;
class CThemeGridDlg;
class CTheme;
class CVLDatabase;
class CVLTableCoords;

struct tCoordUpdateChoice {
    bool reference = true;
    bool boundary = true;
    int promptField = 0;     // its column in the browser's record set
    std::string promptName;  // as users see it
};

class MapCoordUpdateObject {
public:
    // coords: open on the theme's coordinate table; reopened here.
    MapCoordUpdateObject(CThemeGridDlg& browser, CCadWindow& cad, CTheme& theme, CVLTableCoords& coords,
                         const tCoordUpdateChoice& choice);

    // The browser's current record done; false when the run ends here.
    bool Update();

private:
    enum class Reference { unreadable, none, otherObject, read };

    void Find();
    void BringIntoView();
    bool EnterReferencePoint();
    bool EnterGeometry();
    // The rows' SEQUENCE 0 row fetched into the coordinate set.
    Reference FetchReference();
    void StoreReference(double lon, double lat);
    // The SEQUENCE 0 row added for an object that had none.
    void AddReference(double lon, double lat);
    // The points (drawing coordinates) as the object's rows, in place of
    // the old ones; false, told, when they could not all be written (the
    // old rows are back).
    bool ReplaceRows(const std::vector<_CadPt>& points);
    // An empty text when the new rows were committed, else what to tell.
    std::string WriteRows(const std::vector<_CadPt>& points);
    void UpdateMeasures(const std::vector<_CadPt>& points);
    std::string Prompt(const char* format) const;
    // The CAD window's turn: its function ended, the browser's buttons off
    // and the snap mode set while ask runs; the prompt emptied after.
    template <typename Ask>
    auto AskCad(short snapMode, Ask ask);

    CThemeGridDlg& m_browser;
    CCadWindow& m_cad;
    CTheme& m_theme;
    CVLDatabase& m_database;
    CVLTableCoords& m_coords;
    const tCoordUpdateChoice& m_choice;

    int m_id = 0;
    bool m_found = false;                  // the walk gave the object
    bool m_noRows = false;                 // no SEQUENCE 0 row: the rows are made anew
    bool m_referenceStored = false;        // this turn's reference point is written
    std::vector<_CadPt> m_old;             // drawing coordinates, the reference point first
    CadRect m_extents = CadRect::Empty();  // longitude and latitude
    std::string m_promptText;
};
