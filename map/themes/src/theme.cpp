/*
 * Holds the state and defaults common to themes of every kind. A theme starts without a legend and
 * gets one from TakeKind, so code that reads Legend has to allow for null until then.
 */
#include "map/themes/theme.h"

#include "map/themes/legend.h"

namespace {

// A stored attribute row count beyond this is taken as damaged.
constexpr int kMostAttribRows = 1000000;

}  // namespace

CTheme::CTheme() {
    CommonConstructor();
}

CTheme::CTheme(const std::string& name, const std::string& coordTable, const std::string& attribTable) {
    CommonConstructor();
    Name = name;
    CoordTable = coordTable;
    AttribTable = attribTable;
}

// Defined here, where CLegend is a complete type, as deleting it through the unique_ptr requires.
CTheme::~CTheme() = default;

void CTheme::CommonConstructor() {
    Type = kRegionTheme;
    Legend.reset();
    Extents = CadRect::Empty();
    NumAttribRows = 0;
    NumCoordRows = 0;
    LargestID = 0;
    MaxGGID = 0;
    MaxID = 0;
    AnnotationCount = 0;
    // Field positions count from 0, so -1 stands for a column the table lacks.
    TxAngleField = TxHeightField = TxPenField = TxLorgField = TxLinefField = -1;
    AreaField = PerimField = LengthField = -1;
    MediaFields.clear();
    PrevPartField = -1;
    DrawOrder = kUnplacedDrawOrder;
}

void CTheme::TakeKind(int type) {
    Type = type;
    Legend = std::make_unique<CLegend>(this);
    Legend->InitColours();
}

int CTheme::GetOnePolygonAndDraw(int, int) {
    return 0;
}

int CTheme::DrawOne(int, int, int, int, CVLTableGeneric*, int, CadRect*) {
    return 0;
}

int CTheme::Draw(int, int, CadRect*) {
    return 0;
}

int CTheme::GetNumAttribRows() {
    // Exactly 1000000 rows are still accepted; 1000001 is stored back as 0.
    if (NumAttribRows > kMostAttribRows) {
        NumAttribRows = 0;
    }
    return NumAttribRows;
}

int CTheme::IsFieldWanted(int column) const {
    if (column < 0) {
        return 0;
    }
    const auto position = static_cast<std::size_t>(column);
    // A column beyond the stored flags counts as wanted, whereas IsFieldWantedForDraw counts it as
    // unwanted: with flags {1, 0}, column 2 gives 1 here and 0 there.
    return position >= Wanted.size() || Wanted[position] != 0 ? 1 : 0;
}

int CTheme::IsFieldWantedForDraw(int column) const {
    if (column < 0) {
        return 0;
    }
    const auto position = static_cast<std::size_t>(column);
    return position < WantedDraw.size() && WantedDraw[position] != 0 ? 1 : 0;
}

int CTheme::IsVisible() const {
    return Legend != nullptr ? Legend->Visible : 0;
}
