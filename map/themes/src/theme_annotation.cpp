// The annotation layer: the fields marked for annotation written as CAD
// texts into a layer of the theme's own, shown and hidden with the theme.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "core/utf8_text.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/themes/cad_colour_words.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "theme_draw_parts.h"

namespace {

constexpr short kText = 6;
constexpr int kDefaultJustification = 4;
// Layer names hold 31 characters: 27 of the theme's and the suffix.
constexpr std::size_t kNameKept = 27;

std::string TrimmedRight(std::string text) {
    // The cast matters because isspace is undefined for negative char values, which UTF-8 bytes
    // can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0)
        text.pop_back();
    return text;
}

// The row's value in a reserved column; fallback when absent or empty.
double Reserved(const CVLTableGeneric& set, int column, double fallback) {
    if (column < 0 || column >= set.GetFieldCount())
        return fallback;
    const std::string text = set.GetFieldValue(column);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? fallback : value;
}

// The window without a project's CAD window is none.
CCadWindow* Window() {
    return mapState().cad;
}

// Deletes the layer, layer 0 current first when it was.
void DeleteLayer(CCadWindow& window, int index) {
    if (window.gsGetCurrentLayer() == index)
        window.gsSetCurrentLayer(0);
    window.gsDeleteLayer(index);
}

}  // namespace

std::string CTheme::AnnotationLayerName() const {
    // Cut between two characters: a layer name keeps no half letter.
    std::string name = coreUtf8Within(Name, kNameKept);
    // Spaces become underscores and letters capitals, so "Land use" gives "LAND_USE_ANN". The
    // layer is found again by this name alone, so it has to come out the same each time.
    for (char& c : name)
        c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name + "_ANN";
}

// Writes one text for each marked field of each attribute row that has an object, starting at the
// object's reference point. It only adds texts to the given layer, so running it twice on one
// layer would double them.
void CTheme::GenerateAnnotation(short layer) {
    CCadWindow* window = Window();
    if (window == nullptr || !Legend)
        return;
    double scale = 1, unitFactor = 1, originX = 0, originY = 0;
    long units = 0, paperUnits = 0, cartesian = 0, northEast = 0, reversed = 0;
    char paper[32] = {};
    window->gsGetDrawingParms(&scale, &units, &unitFactor, paper, &paperUnits, &cartesian, &northEast,
                              &originX, &originY, &reversed);
    // Turns text height into a distance on the map. With scale 1 and unitFactor 1000 it is 100, so
    // height 2.5 at spacing 1 moves the next line by 1 * 2.5 * 100 / 10 = 25. A zero unitFactor
    // gives 0, which avoids the division but puts a row's texts on top of each other.
    const double factor = unitFactor != 0 ? scale / unitFactor * 100000 : 0;
    const double sign = reversed == 0 ? 1 : -1;
    std::unique_ptr<CVLTableGeneric> set = mapOpenAttributes(*this);
    if (!set) {
        char text[512];
        std::snprintf(text, sizeof text, "Text draw: Unable to open table %s for theme %s", AttribTable.c_str(),
                      Name.c_str());
        mapError(text);
        return;
    }
    // Filter and sort take effect at Requery, so both are set before it; the cleared filter lets
    // all rows through.
    set->m_strFilter.clear();
    set->m_strSort = KeyName;
    set->Requery();
    char prompt[512];
    std::snprintf(prompt, sizeof prompt, "Generating annotation layer for theme %s...", Name.c_str());
    window->gsSetPrompt(prompt);
    {
        // The inner block ends the indicator's life before the prompt is cleared below.
        tProgressIndicator progress;
        progress.Show(prompt);
        int row = 0;
        for (; set->IsEOF() == 0; set->MoveNext()) {
            progress.Step(++row, NumAttribRows);
            int count = 0;
            // The first column is read as the object's ID. Rows without a matching object are
            // skipped, though they have already counted as progress.
            if (set->GetFieldCount() == 0 || GetPolygonByID(std::atoi(set->GetFieldValue(0).c_str()), count) == 0)
                continue;
            // Working copies, so that each row starts again at its own reference point while the
            // fields below move them on.
            double x = RefPoint.x, y = RefPoint.y;
            for (int c = 0; c < set->GetFieldCount(); ++c) {
                if (IsFieldWantedForDraw(c) == 0)
                    continue;
                const double height = Reserved(*set, TxHeightField, Legend->TextFontSize);
                // A value in the pen column is used as a colour word directly, while the legend's
                // colour is a COLORREF and has to be converted first.
                const long colour = TxPenField >= 0 && !set->GetFieldValue(TxPenField).empty()
                                        ? static_cast<long>(Reserved(*set, TxPenField, 0))
                                        : mapColourWord(static_cast<COLORREF>(Legend->TextFontColor));
                // The angle is in tenths of a degree, as the division by 10 below shows.
                const int angle = static_cast<int>(Reserved(*set, TxAngleField, 0));
                const int justification = static_cast<int>(Reserved(*set, TxLorgField, kDefaultJustification));
                const double spacing = Reserved(*set, TxLinefField, 1.0);
                const std::string text = TrimmedRight(set->GetFieldValue(c));
                window->gsSetPrimHeader(kText, 0, 0, layer, colour, 1, 0, colour, 0);
                window->gsSetFont(Legend->TextFontName.c_str(), colour, static_cast<float>(height), 0,
                                  static_cast<short>(angle), static_cast<short>(justification),
                                  static_cast<float>(spacing), 0, 0, 0);
                window->gsSetText(x, y, text.c_str());
                window->gsAddPrim();
                // The next field one line on, across the text's direction.
                const double d = spacing * height * factor / 10;
                // At angle 0 the next text lies d lower in y; at 900, which is 90 degrees, it lies
                // d further in x instead. When the drawing's reversed flag is set, sign turns both
                // steps round.
                const double a = angle / 10.0 * std::numbers::pi / 180;
                y -= sign * d * std::cos(a);
                x += sign * d * std::sin(a);
            }
        }
    }
    window->gsSetPrompt("");
    set->Close();
}

// Sets the layer's visibility from the legend's. Layer 0 is made current first if this layer was,
// so the layer is not the current one when it is hidden.
void CTheme::ShowAnnotationLayer() {
    CCadWindow* window = Window();
    if (window == nullptr)
        return;
    const int index = window->gsGetLayerIndexFromName(AnnotationLayerName().c_str());
    if (index < 0)
        return;
    if (window->gsGetCurrentLayer() == index)
        window->gsSetCurrentLayer(0);
    window->gsSetLayerVisibility(static_cast<short>(index), static_cast<short>(IsVisible() != 0 ? 1 : 0), 1);
}

// Needs a CAD window, which both callers have checked. The current layer is noted before the new
// one is added and put back at the end.
void CTheme::AddAnnotationLayer() {
    CCadWindow& window = *Window();
    const int current = window.gsGetCurrentLayer();
    const int index = window.gsAddLayer(AnnotationLayerName().c_str());
    GenerateAnnotation(static_cast<short>(index));
    window.gsSetCurrentLayer(current);
}

// Brings the layer into line with AnnotationCount: none marked removes it, otherwise a missing one
// is made. A layer that already exists keeps its texts, and only its visibility is renewed;
// RebuildAnnotation is the way to write them afresh.
void CTheme::RegenAnnotation() {
    CCadWindow* window = Window();
    if (window == nullptr)
        return;
    const int index = window->gsGetLayerIndexFromName(AnnotationLayerName().c_str());
    if (AnnotationCount == 0) {
        if (index >= 0)
            DeleteLayer(*window, index);
        return;
    }
    if (index < 0)
        AddAnnotationLayer();
    ShowAnnotationLayer();
}

void CTheme::DeleteAnnotation() {
    CCadWindow* window = Window();
    if (window == nullptr)
        return;
    const int index = window->gsGetLayerIndexFromName(AnnotationLayerName().c_str());
    if (index >= 0)
        DeleteLayer(*window, index);
}

void CTheme::Rename(const std::string& name) {
    // The old layer has to go while Name still holds the old name, since the layer is looked up by
    // it; after the change it would be left behind in the drawing.
    DeleteAnnotation();
    Name = name;
    RegenAnnotation();
}

void CTheme::RebuildAnnotation() {
    if (Window() == nullptr)
        return;
    // Deleting comes before the count is tested, so a theme with no annotated fields left loses
    // its old layer too.
    DeleteAnnotation();
    if (AnnotationCount == 0)
        return;
    AddAnnotationLayer();
    ShowAnnotationLayer();
}
