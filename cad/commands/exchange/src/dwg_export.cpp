/*
 * Exports a drawing as a DXF or DXB file: the questions come first, then the whole database is
 * built in an OdDxfWriter, and the disk is touched last. One tDwgExportContext carries the engine,
 * the writer, the coordinate settings, the block map and the stop flag through all the steps.
 * Styles and tables go in before blocks, and blocks before the drawing's elements, because later
 * parts refer to earlier ones. Once the stop flag is set, the remaining elements are skipped and
 * no file is written.
 */
#include "cad/exchange/dwg_export.h"

#include <strings.h>

#include <cctype>
#include <cmath>
#include <cstring>

#include "cad/base/cad_library.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/system_settings.h"
#include "cad/exchange/dwg_attribute_maps.h"
#include "cad/exchange/dwg_export_conversions.h"
#include "cad/exchange/dwg_services.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/display_settings.h"
#include "cad/render/image_records.h"
#include "cad/store/block_records.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_writer.h"
#include "cad/store/line_type_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_header.h"
#include "cad/store/text_default.h"
#include "cad/store/virtual_drawing.h"
#include "core/atomic_file.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "dwg_export_context.h"
#include "platform/dwg/dxf_writer.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"

namespace {

using D = DrawingDefaultsLayout;

// Built on first use and empty until cadSetDwgExportWizard fills it, which is why the export tests
// it before calling.
tDwgExportWizard& Wizard() {
    static tDwgExportWizard wizard;
    return wizard;
}

// The kit's version code and the caption of the closing message of a [DXFFlags] TargetVersion.
int VersionCode(int target, const char*& caption) {
    switch (target) {
        case 12:
            caption = "Target Version 12 written";
            return 16;
        case 13:
            caption = "Target Version 13 written";
            return 19;
        case 14:
            caption = "Target Version 14 written";
            return 21;
        case 18:
            caption = "Target Version 2005 written";
            return 25;
        case 21:
            caption = "Target Version 2007 written";
            return 27;
        case 24:
            caption = "Target Version 2010 written";
            return 29;
        default:
            caption = "Target Version 2000 written";
            return 23;
    }
}

// "plan.dxf" gives "DXF"; a path of fewer than three characters is taken whole. The cast to
// unsigned char is needed because toupper is undefined for negative values.
std::string UpperEnding(const std::string& path) {
    std::string end = path.size() >= 3 ? path.substr(path.size() - 3) : path;
    for (char& c : end)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return end;
}

// The line types the drawing's elements use, and its layers: elements drawn
// by layer take the layer's, so it is needed as much as theirs.
std::vector<char> LineTypesInUse(tDrawingDocument& engine) {
    std::vector<char> used = cadMarkLineTypesandHatchesInThisDoc(engine);
    // The list is indexed by line type number. Numbers below 1 or beyond its end are passed over,
    // so a layer naming a line type that isn't loaded can't write outside it.
    for (const tLayerDef& def : engine.GetLayerTable().layers)
        if (def.GetLineType() >= 1 && def.GetLineType() < static_cast<int>(used.size()))
            used[static_cast<std::size_t>(def.GetLineType())] = 1;
    return used;
}

// Hands the writer the line types in use, numbered from 1. Unnamed ones are left out, and so is
// CONTINUOUS, which is a standard line type of the format.
void LineTypes(tDwgExportContext& c, int measurement) {
    tLineTypeTable& types = cadLineTypes();
    const std::vector<char> used = LineTypesInUse(c.engine);
    for (int i = 1; i <= types.GetCount(); ++i) {
        cadSetProgress(i, types.GetCount(), nullptr);
        const tLineType* t = types.Get(i);
        if (t == nullptr || i >= static_cast<int>(used.size()) || used[static_cast<std::size_t>(i)] == 0 ||
            t->name.empty() || strcasecmp(t->name.c_str(), "CONTINUOUS") == 0)
            continue;
        // The repeat is millimetres on paper; inches for an imperial drawing.
        const double length = measurement == 1 ? t->repeatFactor : t->repeatFactor / 25.4;
        // The points end at the first zero or after ten, whichever comes first.
        int k = 0;
        while (k < 10 && t->points[k] != 0)
            ++k;
        std::vector<double> dashes;
        int previous = 0;
        for (int j = 0; j < k; ++j) {
            // Points are running percentages of the repeat, so each part is the difference from
            // the one before, drawn parts positive and gaps negative. Points 50, 60, 90 and 100
            // with a length of 20 give 10, -2, 6 and -2.
            const double part = (t->points[j] - previous) * length / 100;
            dashes.push_back(j % 2 == 0 ? part : -part);
            previous = t->points[j];
            // At 100 percent the repeat is full; points after it would make the dashes longer than
            // the pattern.
            if (t->points[j] >= 100)
                break;
        }
        c.writer.addLinetype(t->name, cadLineTypeDescription(t->name), length, dashes);
    }
}

void Layers(tDwgExportContext& c) {
    for (const tLayerDef& def : c.engine.GetLayerTable().layers) {
        const std::int32_t pen = def.GetPen();
        // A pen outside 1 to 255 has no colour of its own here and is replaced by the default pen.
        const int colour = cadPenToDwgColor(c.engine, pen >= 1 && pen <= 255 ? pen : cadDefaultPen);
        const std::string linetype = cadLineTypeNameForDwg(def.GetLineType());
        // A layer without a name is written as "0", the layer each DXF drawing has.
        c.writer.addLayer(def.GetName()[0] != '\0' ? def.GetName() : "0", colour, linetype, 0,
                          def.GetVisibility() == 0, def.IsLocked());
    }
}

void StandardStyle(tDwgExportContext& c) {
    const std::uint8_t* td = c.engine.GetDrawingState().GetTextDefault();
    // The wrapper takes a pointer that isn't const, but just the bold and italic flags are read
    // through it; the drawing's text default is not changed.
    const tTextDefault style(const_cast<std::uint8_t*>(td));
    c.writer.addTextStyle("Standard", cadTextField(td, TextDefaultLayout::kFont),
                          cadTextHeightToDwg(c.engine, cadGet<float>(td, TextDefaultLayout::kHeight)),
                          style.IsBold() != 0, style.IsItalic() != 0);
}

// Every block, defined before any is filled so that inserts find them all;
// contents relative to the base point, without the survey origin, unless
// the block is an anonymous dimension or hatch block.
void Blocks(tDwgExportContext& c) {
    StyleListbyHandle& blocks = c.engine.GetVirtualDrawing().GetBlocks();
    // Pairs the writer's block number with the source header, so the second pass can fill the
    // blocks without looking them up again.
    std::vector<std::pair<int, std::uint8_t*>> made;
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
        std::uint8_t* header = blocks.GetStyle(i);
        const char* name = blocks.GetName(i);
        if (header == nullptr || name == nullptr)
            continue;
        const std::string native = name;
        // An anonymous block goes to the writer by its first two characters, "*D12" as "*D", while
        // the map keeps the full name so that two such blocks stay distinct.
        const std::string wanted = native[0] == '*' ? native.substr(0, 2) : native;
        const OdGePoint3d base{c.Length(cadGet<double>(header, BlockHeaderLayout::kBaseX)),
                               c.Length(cadGet<double>(header, BlockHeaderLayout::kBaseY)), 0};
        const int block = c.writer.addBlock(wanted, base);
        c.blocks[native] = block;
        made.emplace_back(block, header);
    }
    std::uint8_t* dd = c.engine.GetDrawingState().GetDrawingDefaults();
    const std::int64_t total = static_cast<std::int64_t>(made.size());
    std::int64_t done = 0;
    for (auto [block, header] : made) {
        cadSetProgress(static_cast<int>(done), static_cast<int>(total), nullptr);
        // Blocks take the meter from 25 up to 49: with ten blocks the fifth shows 4 * 25 / 10 + 25
        // = 35. An empty list never enters the loop, so there is no division by zero.
        cadDwgProgress("Building AutoCAD blocks...", static_cast<int>(done++ * 25 / total + 25));
        const std::uint32_t flags = cadBlockFlags(header);
        // A block marked busy, or made while a drawing loaded, is left empty.
        if ((flags & (kBlockPurgedByte | kBlockMadeWhileLoading)) != 0)
            continue;
        // An external reference gets the path of its file and no contents.
        if ((flags & kBlockXref) != 0) {
            c.writer.setBlockPath(block, cadTextField(header, BlockHeaderLayout::kFileName));
            continue;
        }
        const tPatList* objects = cadBlockObjects(header);
        if (objects == nullptr)
            continue;
        const std::string name = cadTextField(header, BlockHeaderLayout::kName);
        const bool keepsOrigin = name.size() >= 2 && name[0] == '*' &&
                                 (std::toupper(static_cast<unsigned char>(name[1])) == 'D' ||
                                  std::toupper(static_cast<unsigned char>(name[1])) == 'X');
        // The origin switch lives in the drawing's own defaults and is changed for the time of
        // this block. There must be no way out between here and the line that puts it back, or the
        // drawing would be left with the wrong setting.
        const std::int16_t cartesian = cadGet<std::int16_t>(dd, D::kOriginSwitch);
        if (!keepsOrigin)
            cadPut(dd, D::kOriginSwitch, std::int16_t{1});
        // Each block is written through its own context aimed at that block. Sign and half turn
        // are carried over for dimension and hatch blocks alone, matching the origin they keep;
        // other blocks stay in plain local coordinates.
        tDwgExportContext inner{c.engine, c.writer, block};
        inner.sign = keepsOrigin ? c.sign : 1;
        inner.reversed = keepsOrigin && c.reversed;
        inner.reportErrors = c.reportErrors;
        inner.blocks = c.blocks;
        inner.total = c.total;
        for (std::int32_t i = 0; i < cadPatListCount(objects) && !inner.stopped; ++i)
            cadExportObject(inner, cadPatListGet(objects, i));
        // The stop flag is carried out of the inner context, so a break inside a block also ends
        // the remaining blocks and the walk that follows. The origin switch is restored before the
        // return.
        c.stopped = inner.stopped;
        cadSetProgress(99, 100, nullptr);
        cadPut(dd, D::kOriginSwitch, cartesian);
        if (c.stopped)
            return;
    }
}

// The dimension text style and the Standard dimension style from the dimension defaults.
void DimensionStyle(tDwgExportContext& c) {
    using DD = DimDefaultLayout;
    const std::uint8_t* d = c.engine.GetDrawingState().GetRecord(kRecDimDefault);
    // The dimension defaults contain a complete text default at this offset, so the text helpers
    // used for the Standard style work on it as well.
    const std::uint8_t* text = d + DD::kText;
    const tTextDefault style(const_cast<std::uint8_t*>(text));
    const double size = cadGet<float>(text, TextDefaultLayout::kHeight);
    c.writer.addTextStyle("DIMTEXTSTYLE", cadTextField(text, TextDefaultLayout::kFont),
                          cadTextHeightToDwg(c.engine, size), style.IsBold() != 0, style.IsItalic() != 0);
    OdDxfDimStyle s;
    s.dimdec = s.dimadec = cadGet<std::int16_t>(d, DD::kDecimals);
    s.dimasz = cadDimSizeToDwg(c.engine, cadGet<double>(d, DD::kArrowLength));
    s.dimclrd = s.dimclre = cadPenToDwgColor(c.engine, cadGet<std::int32_t>(d, DD::kWitnessPen));
    s.dimclrt = cadPenToDwgColor(c.engine, cadGet<std::int32_t>(text, TextDefaultLayout::kPen));
    // Gap and overshoot are multiplied by 10000 before they go through Length, while the arrow
    // length has a conversion of its own; the two ways must not be mixed.
    s.dimexo = c.Length(cadGet<double>(d, DD::kGap) * 10000);
    s.dimexe = c.Length(cadGet<double>(d, DD::kOvershoot) * 10000);
    s.dimtxt = cadTextHeightToDwg(c.engine, size);
    // Must be the same name as the text style added above, as the dimension style refers to it by
    // name.
    s.dimtxsty = "DIMTEXTSTYLE";
    s.dimtmove = 0;
    s.dimtofl = true;
    s.dimtad = 1;
    // The gap around the text is derived from the text height, not from a value of its own in the
    // defaults.
    s.dimgap = cadDimSizeToDwg(c.engine, size);
    c.writer.setDimStyle(s);
}

// The element records of the drawing's objects, and of the objects of its blocks.
std::int64_t ElementsOf(const std::uint8_t* object) {
    // Steps from record to record by each one's length. A length of zero or less ends the count,
    // since the loop would otherwise stay on the same record for good.
    const tPatternHeader header(const_cast<std::uint8_t*>(object));
    std::int64_t n = 0;
    for (const std::uint8_t* e = header.FirstElement(); e < header.End() && cadRecordLength(e) > 0;
         e += cadRecordLength(e))
        ++n;
    return n;
}

std::int64_t ObjectElements(tDrawingDocument& engine) {
    std::int64_t n = 0;
    // The callback captures nothing, so the sum is reached through the walk's data pointer; n has
    // to live until ForEachPattern returns.
    tPatternWalk walk;
    walk.data = &n;
    engine.ForEachPattern(
        [](tPatternWalk* w) { *static_cast<std::int64_t*>(w->data) += ElementsOf(w->object); }, &walk);
    return n;
}

// Adds up the elements of the objects in each block, passing over empty slots and blocks without
// an object list.
std::int64_t BlockElements(tDrawingDocument& engine) {
    StyleListbyHandle& blocks = engine.GetVirtualDrawing().GetBlocks();
    std::int64_t n = 0;
    for (std::int32_t i = 0; i < blocks.GetCount(); ++i)
        if (const std::uint8_t* header = blocks.GetStyle(i))
            if (const tPatList* objects = cadBlockObjects(header))
                for (std::int32_t k = 0; k < cadPatListCount(objects); ++k)
                    n += ElementsOf(cadPatListGet(objects, k));
    return n;
}

// The point display of the view defaults: large modes folded into the marker range, sizes from -100.
void PointDisplay(tDwgExportContext& c) {
    using V = ViewDefaultsLayout;
    const std::uint8_t* view = c.engine.GetDrawingState().GetViewDefaults();
    // A mode up to 100 is kept. Above that the remainder by 32 is added to 96, so 130 becomes 2 +
    // 96 = 98 and the result stays within 96 to 127. A size of -250 is raised to -100.
    const int mode = cadGet<std::int16_t>(view, V::kPointStyle);
    c.writer.setPointDisplay(mode <= 100 ? mode : mode % 32 + 96,
                             std::max(cadGet<double>(view, V::kPointSize), -100.0));
}

void WriteDatabase(tDwgExportContext& c, int measurement) {
    // The font maps have to be loaded before any text style or text is converted. They are
    // released again at the end, which is also reached when the walk was broken off.
    cadEnsureDxfFontMaps().Load(cadExchangeIni());
    cadDwgProgress("Saving AutoCAD view...", 5);
    const CadRect& view = c.engine.GetViewPort().ViewWindow();
    // The conversion can swap the corners, for example when coordinates are negated, so they are
    // put in order before width, height and centre are taken. The same window also serves as the
    // drawing's extents.
    OdGePoint3d lo = c.World(view.left, view.bottom), hi = c.World(view.right, view.top);
    if (lo.x > hi.x)
        std::swap(lo.x, hi.x);
    if (lo.y > hi.y)
        std::swap(lo.y, hi.y);
    c.writer.setView({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}, hi.x - lo.x, hi.y - lo.y, c.twist);
    c.writer.setExtents(lo, hi);
    c.writer.setMeasurement(measurement);
    // Rounded to one decimal, so 3.937 becomes 3.9, and for an imperial drawing 99.06. A very
    // small scale can round to zero, and 1 is written in its place.
    double scale = std::round(c.Length(100000) * 10) / 10;
    if (measurement == 0)
        scale *= 25.4;
    c.writer.setLinetypeScale(scale > 0 ? scale : 1);
    PointDisplay(c);
    DimensionStyle(c);
    cadDwgProgress("Writing AutoCAD Linetypes...", 10);
    LineTypes(c, measurement);
    cadDwgProgress("Writing AutoCAD Layers...", 15);
    Layers(c);
    cadDwgProgress("Writing AutoCAD Text Styles...", 20);
    StandardStyle(c);
    cadDwgProgress("Building AutoCAD blocks...", 25);
    // The total is set anew for each of the two walks, first for the contents of the blocks and
    // then for the drawing's objects, where the count seen also starts again from zero.
    c.total = BlockElements(c.engine);
    Blocks(c);
    c.seen = 0;
    c.total = ObjectElements(c.engine);
    cadDwgProgress("Writing AutoCAD entitites...", 0);
    if (!c.stopped)
        cadExportObjects(c);
    cadDwgProgress("Writing file to disk", 0);
    cadFreeExchangeMaps();
}

// The first image file of the drawing in the tile format, which AutoCAD cannot show: true to go on.
bool BbfImagesAccepted(tDrawingDocument& engine) {
    // The paths are compared in capitals so that the ending is found however it was typed. The
    // question is put at the first match and its answer settles the matter for the others.
    std::vector<std::string> paths;
    cadScanImages(engine, paths);
    for (std::string path : paths) {
        for (char& ch : path)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (path.find(".BBF") != std::string::npos)
            return MessageBox(
                       nullptr,
                       "This drawing contains one or more references to BBF image files that will not be "
                       "visible in AutoCAD!\nClick OK to continue anyway, or Cancel to abort.",
                       "Warning", MB_OKCANCEL | MB_ICONWARNING) == IDOK;
    }
    return true;
}

// The writer's file put in place whole through the whole-or-nothing writer,
// synced before it replaces what was there (the file the name finds without
// regard to case, which the save dialog asked about); false with the reason.
bool WriteFile(const OdDxfWriter& writer, const std::string& path, OdError& error) {
    AtomicFile file(winLocalPath(path));
    // A null stream means the temporary could not be made. Both failures carry the same code, and
    // the description tells which step it was.
    std::FILE* stream = file.Open();
    if (stream == nullptr) {
        error = {OdError::kCantOpenFile, path + ": cannot be created"};
        return false;
    }
    // What is not committed goes with the temporary, and the old file stays.
    if (!writer.write(stream) || !file.Commit()) {
        error = {OdError::kCantOpenFile, path + ": cannot be written"};
        return false;
    }
    return true;
}

// The wait cursor level the export was entered with is given up while it asks and taken back after.
class tWaitLevel {
public:
    // Whether a level was held is decided once, here, so the destructor takes back exactly what
    // was given up even though the count changes in between.
    tWaitLevel() : m_held(cadLibrary().waitCount > 0) {
        if (m_held)
            cadSetWaitCursor(false);
    }
    ~tWaitLevel() {
        if (m_held)
            cadSetWaitCursor(true);
    }

private:
    bool m_held;
};

}  // namespace

// Hands out the flag itself, so callers set it through the reference. While it is true each export
// counts as a project drawing, whatever the argument says.
bool& cadDwgProjectDrawingFlag() {
    static bool flag = false;
    return flag;
}

// Replaces the wizard set before; an empty one switches the step off.
void cadSetDwgExportWizard(tDwgExportWizard wizard) {
    Wizard() = std::move(wizard);
}

// Answers 0 when the file was written and -1 when the ending isn't supported, the user cancels,
// the walk is stopped or the file can't be written. The file's ending alone chooses between text
// and binary output.
int cadExportDwg(tDrawingDocument& engine, const std::string& path, bool projectDrawing) {
    projectDrawing = projectDrawing || cadDwgProjectDrawingFlag();
    const std::string ending = UpperEnding(path);
    if (ending != "DXF" && ending != "DXB") {
        cadErrorBox("AutoCAD DWG files cannot be written here: store the drawing as a DXF file instead.");
        return -1;
    }
    // Lives to the end of the function, so the closing messages also appear without the caller's
    // wait cursor. The level raised for the writing itself is separate and is lowered again before
    // them.
    const tWaitLevel questions;
    const bool everything = engine.Prompts().Confirm("Write everything ? (else just selected)");
    // The context stores the address of this variable and passes it to the block contexts, so all
    // of them share one setting. It must outlive the context.
    bool reportErrors = true;
    if (!BbfImagesAccepted(engine))
        return -1;
    INI_LIST* ini = cadExchangeIni();
    const tMacroState& macro = cadMacroState();
    const bool quiet = macro.InputPending();
    // Runs before the version and the coordinate mode are read, so settings it changes take effect
    // in this export. A project drawing or pending macro input skips it, and a false answer
    // cancels the export.
    if (!projectDrawing && !quiet && cadSystemSettings().EnableDwgWizard != 0 && Wizard() &&
        !Wizard()(engine))
        return -1;
    const char* caption = nullptr;
    const int version = VersionCode(cadTargetVersion(ini), caption);
    int mode = cadSurveyCoordSwap(ini);
    // A project drawing takes its mode from the job defaults instead: negation comes first, then a
    // twist that isn't practically zero gives 2, and otherwise the mode is 0.
    if (projectDrawing) {
        mode = coreGetJobDefaultInt("DrawingLoad", "DWGNegate", 0) == 1                     ? 1
               : std::fabs(coreGetJobDefaultDouble("DrawingLoad", "DWGTwist", 0.0)) > 1e-12 ? 2
                                                                                            : 0;
    }
    const std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    // An origin switch of 0 means the survey origin applies. The reverse setting counts just in
    // that case, so a drawing in plain coordinates is never treated as southern.
    const bool survey = cadGet<std::int16_t>(dd, D::kOriginSwitch) == 0;
    const bool southern = survey && cadGet<std::int16_t>(dd, D::kReverse) != 0;

    OdDxfWriter writer(version, ending == "DXB");
    tDwgExportContext c{engine, writer};
    c.selectedOnly = !everything;
    c.reportErrors = &reportErrors;
    // A southern-hemisphere drawing: negated coordinates (a half turn), or a half-turn view twist.
    if (southern && cadSystemSettings().EnableDwgWizard != 0 && mode == 1)
        c.sign = -1;
    // Set when a southern drawing keeps its sign, so negation and this flag exclude each other.
    c.reversed = southern && c.sign > 0;
    if (southern && cadSurveyCoordSwap(ini) == 2)
        c.twist = 3.14159265358979323846;
    // The window, the meter and the wait cursor set up here are all taken down after the writing
    // and before the outcome is examined, so no failure leaves them behind.
    DWGServices& services = DWGServices::Get();
    services.SetWindow(&engine);
    services.StartMeter("Saving AutoCAD file...");
    cadSetWaitCursor(true);
    // The selection is read where it is (mark 1), so it stays as the user made it.
    WriteDatabase(c, cadGetDwgMeasurement(engine));
    OdError error;
    // A walk broken off holds part of the drawing: a file already there stays as it was.
    const bool written = !c.stopped && WriteFile(writer, path, error);
    cadSetWaitCursor(false);
    services.stop();
    services.SetWindow(nullptr);
    services.ResetText();
    if (c.stopped) {
        cadErrorBox("Export stopped: %s has not been written", path.c_str());
        return -1;
    }
    if (!written) {
        cadErrorBox("Error exporting AutoCAD drawing\n%s", error.description.c_str());
        return -1;
    }
    // The caption names the version CAD.INI holds now.
    VersionCode(cadTargetVersion(ini), caption);
    // The success message is held back while macro input is pending, so that it doesn't interrupt
    // the macro; errors are shown regardless.
    if (!quiet)
        cadInfoBox("File %s written\n\n%s", path.c_str(), caption);
    return 0;
}
