// The section editor's picture: the shown lines' sections loaded at a
// chainage, the view fitted to them and the crossing pipes found across it,
// and the lines, layerworks, kerbs, crossings, prompt and texts drawn in the
// road window.

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "core/geometry_numeric.h"
#include "database/road/layerworks.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/strings/section_points.h"
#include "roads/road_app.h"
#include "sections/section_crossings.h"
#include "sections/section_editor.h"
#include "sections/section_editor_state.h"
#include "sections/section_kerbs.h"
#include "shell/road_state.h"
#include "shell/setting_list.h"

namespace {

// The template a line's layerworks come from, kept while its name stays so
// that repaints and paging through one template read its file once.
struct LoadedTemplate {
    std::string name;
    std::unique_ptr<TEMPLATE> tpl;
    int loaded = 0;
};
std::array<LoadedTemplate, kSectionLines>& loadedTemplates() {
    static std::array<LoadedTemplate, kSectionLines> templates;
    return templates;
}

const TEMPLATE* TemplateOf(int line, const std::string& name) {
    LoadedTemplate& kept = loadedTemplates()[line];
    if (!kept.tpl || kept.name != name) {
        if (!kept.tpl)
            kept.tpl = std::make_unique<TEMPLATE>();
        *kept.tpl = TEMPLATE{};
        kept.name = name;
        kept.loaded = dbfRoadLoadTemplate(name, *kept.tpl);
    }
    return kept.loaded != 0 ? kept.tpl.get() : nullptr;
}

void PlotOutline(int pen, const XSECTION& outline) {
    for (int i = 1; i < outline.count; ++i)
        dbfRoadPlotLine(pen, 0, outline.points[i - 1].offset, outline.points[i - 1].elevation,
                        outline.points[i].offset, outline.points[i].elevation, 0);
}

// One side's layerworks below the line's section, each layer's outline at
// its running depth, a shifted edge joined to the layer above it.
void DrawLayerworksSide(const TEMPLATE& tpl, TemplateRange range, XSECTION& section) {
    const int pen = roadState().layerPen;
    const TEMPDET entries = tpl.ranges[range];
    double depth = 0.0;
    SECTMEM second{}, secondLast{};
    auto outline = std::make_unique<XSECTION>();
    for (int k = 0; k < entries.count; ++k) {
        const int index = entries.first + k;
        if (index < 0 || index >= kTemplateTableSize)
            break;
        const TEMPLATE_LAYER& layer = tpl.layers[index];
        depth += layer.depth;
        *outline = XSECTION{};
        outline->capacity = kSectionCapacity;
        double placeOffsets[2] = {0, 0};
        double placeLevels[2] = {0, 0};
        if (dbfRoadCalcLayer(sectionChainage(), index, depth, section, *outline, tpl, placeOffsets, placeLevels,
                             0.0, 0.0) == 0 ||
            outline->count < 2)
            continue;
        PlotOutline(pen, *outline);
        const SECTMEM& first = outline->points[0];
        const SECTMEM& last = outline->points[outline->count - 1];
        if (k > 0 && std::fabs(layer.leftShift) > 1e-12)
            dbfRoadPlotLine(pen, 0, second.offset, second.elevation, first.offset, first.elevation, 0);
        if (k > 0 && std::fabs(layer.rightShift) > 1e-12)
            dbfRoadPlotLine(pen, 0, secondLast.offset, secondLast.elevation, last.offset, last.elevation, 0);
        second = outline->points[1];
        secondLast = outline->points[outline->count - 2];
    }
}

void DrawLayerworks(int line) {
    SectionLine& setting = sectionEditValues().lines[line];
    const TEMPLATE* tpl = TemplateOf(line, setting.name);
    if (tpl == nullptr) {
        setting.name.clear();
        return;
    }
    XSECTION& section = sectionEditor().sections[line];
    DrawLayerworksSide(*tpl, kLeftLayerworksRange, section);
    DrawLayerworksSide(*tpl, kRightLayerworksRange, section);
}

std::string LineText(const char* format) {
    char text[96];
    std::snprintf(text, sizeof text, format, sectionActiveLine() + 1);
    return text;
}

}  // namespace

SectionViewOffsets ReadSectionViewOffsets() {
    const SettingList offsets = SettingList::Job("Section", "Offsets");
    return {-offsets.Double(1, 0.0), offsets.Double(2, 0.0)};
}

const char* SectionToolPrompt() {
    static std::string prompt;
    const SectionEditorState& s = sectionEditor();
    switch (s.tool) {
    case kSectionInsertPoint: prompt = LineText("Line %d: Indicate position to insert a point"); break;
    case kSectionEditPoint: prompt = LineText("Line %d: Indicate point to edit"); break;
    case kSectionDeletePoint: prompt = LineText("Line %d: Indicate point to delete"); break;
    case kSectionMovePoint:
        prompt = LineText(s.picked ? "Line %d: Indicate position for point" : "Line %d: Indicate point to move");
        break;
    case kSectionIntersection:
        prompt = s.firstSegmentPicked ? "Indicate second intersecting line" : "Indicate first intersecting line";
        break;
    case kSectionPolygonArea: prompt = s.picked ? "Indicate point on polygon" : "Indicate start of polygon"; break;
    case kSectionMeasureStart: prompt = "Measure: Indicate start point"; break;
    case kSectionMeasureEnd: prompt = "Measure: Indicate end point"; break;
    default: prompt.clear();
    }
    return prompt.c_str();
}

_bsRECT ShowSectionAtChainage(double chainage, int withLegend, int redraw) {
    SectionEditorState& s = sectionEditor();
    SectionEditValues& v = sectionEditValues();
    dbfFindChainage(chainage, 0);
    sectionChainage() = chainage;
    s.loading = 1;
    s.polygonPoints.clear();
    // Offsets left and right, levels top and bottom, in the road window's
    // order of its view fields.
    double left = 2147483647.0, right = -2147483647.0, top = -2147483647.0, bottom = 2147483647.0;
    try {
        for (int line = 0; line < kSectionLines; ++line) {
            SectionLine& setting = v.lines[line];
            XSECTION& section = s.sections[line];
            // A hidden active line is read too: the point tools edit it and
            // storing it replaces its layer's section at this chainage. Other
            // hidden lines hold nothing, or the snapping tools would find the
            // points of a chainage left behind.
            if (setting.shown == 0) {
                section.count = 0;
                section.capacity = kSectionCapacity;
                if (&section == &sectionActiveSection())
                    dbfGrabSect(chainage, setting.layer, &section);
                continue;
            }
            section.capacity = kSectionCapacity;
            if (dbfGrabSect(chainage, setting.layer, &section) != 0 && section.count > 0) {
                _bsRECT limits{};
                dbfSectLimits(limits, section);
                top = std::fmax(top, limits.bottom);
                bottom = std::fmin(bottom, limits.top);
                left = std::fmin(left, std::fabs(s.viewLeft) > 1e-12 ? s.viewLeft : limits.left);
                right = std::fmax(right, std::fabs(s.viewRight) > 1e-12 ? s.viewRight : limits.right);
                LAYBASE layer{};
                char name[kTemplateNameLength + 1] = "";
                if (dbfGrabLayer(chainage, setting.layer, &layer) != 0)
                    dbfGetTemplName(layer.templateNumber, name);
                setting.name = name;
            } else {
                setting.name.clear();
            }
        }
    } catch (const std::exception&) {
        // The lines not yet read keep their old sections.
    }
    s.polygonPoints.clear();
    s.loading = 0;

    if (bottom - (std::fabs(bottom) * 1e-12 + 1e-12) <= top) {
        const double margin = std::fmax((top - bottom) / 4.0, 5.0);
        left -= margin;
        right += margin;
        top += margin;
        bottom -= margin;
        _bsRECT view{left, right, top, bottom};
        dbfRoadInitView(&view, 0, &SectionEditorEvent, "Ratio", withLegend, SW_HIDE);
        LoadSectionCrossings();
        if (redraw != 0)
            RedrawSectionEditor();
        dbfRoadSetRedrawLimits();
    } else {
        // No line has points here: the fixed frame about the centre line,
        // and no crossings of the chainage shown before.
        SectionCrossingList().Destroy();
        _bsRECT fixed{-20.0, 20.0, 110.0, 90.0};
        dbfRoadInitView(&fixed, 0, &SectionEditorEvent, "Ratio", withLegend, SW_HIDE);
    }
    const SettingList offsets = SettingList::Job("Section", "Offsets");
    return {-offsets.Double(1, 20.0), offsets.Double(2, 20.0), top, bottom};
}

void RedrawSectionEditor() {
    const SectionEditorState& s = sectionEditor();
    const SectionEditValues& v = sectionEditValues();
    dbfRoadClearView();
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    dbfRoadSetDrawMode(kSectionDrawNormal);
    // The view's third field is its top level, the fourth its bottom.
    dbfRoadPlotLine(0, 1, 0.0, view.bottom, 0.0, view.top, 0);
    for (int line = 0; line < kSectionLines; ++line) {
        const SectionLine& setting = v.lines[line];
        if (setting.shown == 0)
            continue;
        dbfRoadPlotSection(setting.pen, sectionEditor().sections[line], 0.0, 1, 0);
        if (v.showLayers != 0 && !setting.name.empty())
            DrawLayerworks(line);
        if (!setting.name.empty())
            DrawSectionKerbs(line);
    }
    DrawSectionCrossings();
    if (s.tool == kSectionPolygonArea && !s.polygonPoints.empty() && sectionToolHooks().drawPolygon)
        sectionToolHooks().drawPolygon();
    std::string prompt = SectionToolPrompt();
    dbfRoadDisplayPrompt(prompt.data());
    RdSetPrompt(prompt.c_str());
    RdShowPrompt();
    char text[64];
    std::snprintf(text, sizeof text, "Chainage : %.3lf", sectionChainage());
    dbfRoadDisplayStatus(text);
    std::snprintf(text, sizeof text, "Active: %d", sectionActiveLine() + 1);
    dbfRoadDisplayActiveSide(text);
}
