/*
 * Draws toolbar button pictures in code, on request, by name. One constant table pairs a picture
 * name with a painting function, and both public functions walk that table, so the names listed
 * are exactly the names that can be loaded. A load finds the name, creates the bitmap, wraps it in
 * a painter and lets the table entry draw on it. The painting functions themselves are shared
 * families that take an action, a kind or a colour.
 */
#include "shell/button_images.h"

#include <strings.h>

#include "button_image_families.h"

namespace {

using Paint = void (*)(tButtonImagePainter&);

// The paint member is a plain function pointer, so an entry can hold no state of its own. That
// keeps the whole table constexpr.
struct tNamedImage {
    const char* name;
    Paint paint;
};

using namespace button_colours;

// Turns a family function with extra parameters into one that takes just the painter, so that it
// fits the table. Member<PaintTurnArrow, false, navy> yields a function that calls
// PaintTurnArrow(p, false, navy). The arguments are template arguments and must therefore be
// compile-time constants.
template <auto Family, auto... Arguments>
void Member(tButtonImagePainter& p) {
    Family(p, Arguments...);
}

// The order here is the order ButtonImageNames returns. Lookup ignores case and stops at the first
// match, so two names that differ just in case would leave the second unreachable. The lambda of
// "0-Gray" draws nothing, so its picture is whatever the painter starts with.
constexpr tNamedImage kImages[] = {
    {"0-Gray", [](tButtonImagePainter&) {}},
    {"ProjectNew", Member<PaintFileAction, tFileAction::create, tFileKind::project>},
    {"ProjectOpen", Member<PaintFileAction, tFileAction::open, tFileKind::project>},
    {"ProjectSave", Member<PaintFileAction, tFileAction::save, tFileKind::project>},
    {"DrawingNew", Member<PaintFileAction, tFileAction::create, tFileKind::drawing>},
    {"DrawingOpen", Member<PaintFileAction, tFileAction::open, tFileKind::drawing>},
    {"DrawingSave", Member<PaintFileAction, tFileAction::save, tFileKind::drawing>},
    {"Print", PaintPrinter},
    {"Undo", Member<PaintTurnArrow, false, navy>},
    {"Redo", Member<PaintTurnArrow, true, navy>},
    {"Redraw", Member<PaintTurnArrow, true, green>},
    {"Line", Member<PaintEntity, tEntityPicture::line>},
    {"Polyline", Member<PaintEntity, tEntityPicture::polyline>},
    {"Rectangle", Member<PaintEntity, tEntityPicture::rectangle>},
    {"Circle", Member<PaintEntity, tEntityPicture::circle>},
    {"Arc", Member<PaintEntity, tEntityPicture::arc>},
    {"Ellipse", Member<PaintEntity, tEntityPicture::ellipse>},
    {"Spline", Member<PaintEntity, tEntityPicture::spline>},
    {"Point", Member<PaintEntity, tEntityPicture::point>},
    {"Text", Member<PaintEntity, tEntityPicture::text>},
    {"Dimension", Member<PaintEntity, tEntityPicture::dimension>},
    {"Hatch", Member<PaintEntity, tEntityPicture::hatch>},
    {"Symbol", Member<PaintEntity, tEntityPicture::symbol>},
    {"Erase", Member<PaintEdit, tEditPicture::erase>},
    {"Move", Member<PaintEdit, tEditPicture::move>},
    {"Copy", Member<PaintEdit, tEditPicture::copy>},
    {"Rotate", Member<PaintEdit, tEditPicture::rotate>},
    {"Mirror", Member<PaintEdit, tEditPicture::mirror>},
    {"Scale", Member<PaintEdit, tEditPicture::scale>},
    {"Stretch", Member<PaintEdit, tEditPicture::stretch>},
    {"Trim", Member<PaintEdit, tEditPicture::trim>},
    {"Fillet", Member<PaintEdit, tEditPicture::fillet>},
    {"Explode", Member<PaintEdit, tEditPicture::explode>},
    {"ZoomWindow", Member<PaintMagnifier, tZoomPicture::window>},
    {"ZoomIn", Member<PaintMagnifier, tZoomPicture::in>},
    {"ZoomOut", Member<PaintMagnifier, tZoomPicture::out>},
    {"Pan", Member<PaintArrowCross, navy>},
    {"LayerNew", Member<PaintLayers, tLayerPicture::create>},
    {"LayerEdit", Member<PaintLayers, tLayerPicture::edit>},
    {"LayerShow", Member<PaintLayers, tLayerPicture::show>},
    {"LayerHighlight", Member<PaintLayers, tLayerPicture::highlight>},
    {"LayerAll", Member<PaintLayers, tLayerPicture::all>},
    {"LayerLock", Member<PaintLayers, tLayerPicture::lock>},
    {"SnapPoint", Member<PaintSnap, tSnapPicture::point>},
    {"SnapCentre", Member<PaintSnap, tSnapPicture::centre>},
    {"SnapNearest", Member<PaintSnap, tSnapPicture::nearest>},
    {"SnapIntersection", Member<PaintSnap, tSnapPicture::intersection>},
    {"SnapGrid", Member<PaintSnap, tSnapPicture::grid>},
    {"SnapRatio", Member<PaintSnap, tSnapPicture::ratio>},
    {"SnapGeometry", Member<PaintSnap, tSnapPicture::geometry>},
    {"EnterPoint", Member<PaintSnap, tSnapPicture::enterPoint>},
    {"Escape", Member<PaintSnap, tSnapPicture::escape>},
    {"CADMode", Member<PaintMode, tModePicture::design>},
    {"SewerMode", Member<PaintMode, tModePicture::sewer>},
    {"StormMode", Member<PaintMode, tModePicture::storm>},
    {"SurveyMode", Member<PaintMode, tModePicture::survey>},
    {"TerrainMode", Member<PaintMode, tModePicture::terrain>},
    {"RoadMode", Member<PaintMode, tModePicture::road>},
    {"WaterMode", Member<PaintMode, tModePicture::water>},
    {"MapMode", Member<PaintMode, tModePicture::map>},
};

}  // namespace

// Returns false for a null name, an unknown name or a bitmap that can't be created. For the first
// two the caller's bitmap is left untouched, because it is created after the name has matched.
bool LoadButtonImage(const char* name, CBitmap& bitmap) {
    if (name == nullptr)
        return false;
    for (const tNamedImage& image : kImages) {
        if (strcasecmp(image.name, name) != 0)
            continue;
        if (!bitmap.CreateBitmap(kButtonImageWidth, kButtonImageHeight, 1, 32, nullptr))
            return false;
        // The painter needs the finished bitmap and is destroyed before the caller gets the
        // result, so nothing goes on drawing after the return.
        tButtonImagePainter painter(bitmap);
        image.paint(painter);
        return true;
    }
    return false;
}

// Copies the names into strings, so the caller may change or keep the list freely.
std::vector<std::string> ButtonImageNames() {
    std::vector<std::string> names;
    for (const tNamedImage& image : kImages)
        names.emplace_back(image.name);
    return names;
}
