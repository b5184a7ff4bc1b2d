#pragma once
// What both coordinate transforms share: the themes asked for, each chosen
// theme's rows moved by the command's mapping of a point, and the CAD
// window's state after the transformation, on every way out.

#include <functional>

class CMultiSelectThemeDlg;
class CTheme;
class CVLDatabase;

// Moves a stored point (degrees); false when it has no new point, which
// leaves the row as it was.
using MapPointMove = std::function<bool(double& longitude, double& latitude)>;

// The command's opening: false, nothing said, without a project or when the
// theme list is cancelled. Only themes over real tables are offered.
bool mapChooseThemesToTransform(CMultiSelectThemeDlg& chooser);

// Each chosen theme in list order, but one whose coordinate table an
// earlier one has; a name that no longer names a theme is said as a table
// that does not open.
void mapEachThemeToTransform(CVLDatabase& database, const CMultiSelectThemeDlg& chooser,
                             const std::function<void(CTheme& theme)>& visit);

// Every row of the theme's coordinate table, reference points included,
// moved in one transaction (a row without a point left as it is): a failure on the way leaves the theme as it was
// (said), and so does a table that does not open. The spatial index is
// rebuilt once the rows are stored. True when they were.
bool mapTransformThemeRows(CVLDatabase& database, CTheme& theme, const MapPointMove& move);

// Made once the transformation exists: when it goes, the prompt is cleared
// and the CAD view marked changed and refreshed.
class MapTransformClosing {
public:
    MapTransformClosing() = default;
    ~MapTransformClosing();
    MapTransformClosing(const MapTransformClosing&) = delete;
    MapTransformClosing& operator=(const MapTransformClosing&) = delete;
};
