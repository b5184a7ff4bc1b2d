#pragma once
// "Point Details": a point looked up by name and its name, coordinates,
// height and surface changed. A coordinate left as shown keeps its stored
// precision, the flag bits of the surface word stay, and the dialog stays
// open for the next point unless it was opened on one point alone.
//
// The Terrain library has a dialog class of the same name at the top level:
// this one lives in the Survey library's namespace, so the program, which
// loads both, never builds either library's dialog with the other's
// constructor or virtual table.

#include <cstdint>
#include <memory>

#include "database/points/survey_coord.h"
#include "survey/entry/survey_dialog.h"

namespace survey {

class CEditPointDlg : public CSurveyDialog {
public:
    static constexpr int kResourceId = 112;
    static constexpr int kName = 1113, kSearch = 1116, kSurface = 1005;
    static constexpr int kY = 1038, kX = 1039, kHeight = 1040;
    static constexpr int kYLabel = 1322, kXLabel = 1323, kHeightLabel = 1324;

    // ref: the point to edit, 0 for none (the name is then searched for);
    // singlePoint: the dialog closes after one save.
    CEditPointDlg(CWnd* parent, std::uint32_t ref, int singlePoint);
    ~CEditPointDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void OnSearch();
    // The point of m_ref read, its surface flags held apart, its untouched
    // copy made and its values shown in the enabled fields.
    void TakePoint();
    // No point selected: the values 0, surface 1, the fields disabled until
    // the next search.
    void ShowSearchState();
    void EnableValues(bool enable);

    std::uint32_t m_ref;
    int m_singlePoint;
    std::uint16_t m_surfaceFlags = 0;
    SURVCOORD m_point{};
    SURVCOORD m_untouched{};
    struct Fields;
    std::unique_ptr<Fields> m_fields;
};

}  // namespace survey

using survey::CEditPointDlg;
