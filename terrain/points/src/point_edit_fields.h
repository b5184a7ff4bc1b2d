#pragma once
// The "Point Details" fields the point dialogs share: a name, the two
// coordinates and the height under the project's axis names, and a surface.
// The fields show three decimals, so a value is taken from its field only
// where the user changed it, and a coordinate left alone keeps its full
// precision.

#include <memory>
#include <vector>

#include "database/points/survey_coord.h"
#include "platform/ui/dialog_template.h"

class CDialog;
class CWnd;

// The fields' control ids.
struct PointDetailsIds {
    static constexpr int kName = 1001, kHorizontal = 1002, kVertical = 1003, kHeight = 1004, kSurface = 1005;
    static constexpr int kHorizontalLabel = 1011, kVerticalLabel = 1012, kHeightLabel = 1013;
};

// The template's rows: the fields, then the buttons given.
std::vector<DlgControl> pointDetailsControls(std::vector<DlgControl> buttons);

class PointDetailsFields {
public:
    PointDetailsFields();
    ~PointDetailsFields();

    // Takes over the dialog's fields: labels, ranges and formats; suffix
    // characters allowed in the name where the dialog edits a stored point.
    void Attach(CDialog& dialog, bool allowSuffixes);
    void Show(const SURVCOORD& rec, unsigned short surface);
    // True when a number field was put back into its range (with a message)
    // as OK was pressed: the dialog stays open to show the value it will store.
    bool Corrected();
    // The chosen surface when the database accepts it (it may offer to
    // activate it); else 0, the focus on the list.
    unsigned short AcceptedSurface(CDialog& dialog);
    // The name, and each coordinate the user changed, into rec.
    void Take(SURVCOORD& rec);

private:
    struct Controls;
    std::unique_ptr<Controls> m_controls;
};

// A report line of a point: name, its two coordinates in the order the CAD
// window shows them (vertical first when north-east), height and bare
// surface number.
// format takes a name then those four numbers.
void pointDetailsReport(const char* format, const SURVCOORD& rec);
