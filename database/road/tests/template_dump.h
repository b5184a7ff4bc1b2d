#pragma once
// A template record printed as the configparser script of the tests' data
// folder (template_by_configparser.py) prints a template file, so that what
// our reader reads can be set beside what Python reads.

#include <string>
#include <utility>

#include "database/road/road_templates.h"
#include "template_writer.h"

// The record as the configparser script prints a template file.
class TemplateDump {
public:
    explicit TemplateDump(const TEMPLATE& tpl) : m_tpl(tpl) {}

    std::string Text() {
        const TEMPLATE& t = m_tpl;
        m_text += TemplateLineText("type %d", t.type);
        const std::pair<const char*, double> values[] = {{"left_width", t.leftCentreWidth},
                                                         {"left_crossfall", t.leftCrossfall},
                                                         {"left_test", t.leftTestOffset},
                                                         {"right_width", t.rightCentreWidth},
                                                         {"right_crossfall", t.rightCrossfall},
                                                         {"right_test", t.rightTestOffset},
                                                         {"left_pivot_shoulder", t.leftPivotToShoulder},
                                                         {"left_pivot_median", t.leftPivotToMedian},
                                                         {"right_pivot_median", t.rightPivotToMedian},
                                                         {"right_pivot_shoulder", t.rightPivotToShoulder}};
        for (const auto& [name, v] : values)
            m_text += TemplateLineText("%s %.6f", name, v);
        const std::pair<const char*, int> wholes[] = {{"floating", t.floatingTest},
                                                      {"left_kerb", t.leftKerb},
                                                      {"right_kerb", t.rightKerb},
                                                      {"left_median_kerb", t.leftMedianKerb},
                                                      {"right_median_kerb", t.rightMedianKerb}};
        for (const auto& [name, v] : wholes)
            m_text += TemplateLineText("%s %d", name, v);
        if (t.type == kTemplateDual) {
            Points("LowerMedian", kLowerMedianRange);
            Points("UpperMedian", kUpperMedianRange);
        }
        Points("LeftCompulsory", kLeftCompulsoryRange);
        Points("RightCompulsory", kRightCompulsoryRange);
        const char* additions[] = {"LeftCutAdditions", "LeftFillAdditions", "RightCutAdditions",
                                   "RightFillAdditions"};
        for (int range = kLeftCutRange; range <= kRightFillRange; ++range)
            Additions(additions[range - kLeftCutRange], static_cast<TemplateRange>(range));
        Layers("LeftLayerWorks", kLeftLayerworksRange, t.leftPaveNumber, t.leftPaveFile);
        Layers("RightLayerWorks", kRightLayerworksRange, t.rightPaveNumber, t.rightPaveFile);
        return m_text;
    }

private:
    const TEMPDET& Range(const char* section, TemplateRange range) {
        const TEMPDET& r = m_tpl.ranges[range];
        m_text += TemplateLineText("range %s %d %d", section, r.first, r.count);
        return r;
    }
    void Points(const char* section, TemplateRange range) {
        const TEMPDET& r = Range(section, range);
        for (int i = r.first; i < r.first + r.count; ++i) {
            const TEMPLATE_POINT& p = m_tpl.points[i];
            m_text += TemplateLineText("point %d %.6f %.6f %d", i, p.horizontal, p.vertical, p.code);
        }
    }
    void Additions(const char* section, TemplateRange range) {
        const TEMPDET& r = Range(section, range);
        for (int i = r.first; i < r.first + r.count; ++i) {
            const TEMPLATE_ADDITION& a = m_tpl.additions[i];
            m_text += TemplateLineText("addition %d %.6f %.6f %.6f %.6f %.6f %.6f %d %d", i, a.horizontal,
                                       a.vertical, a.slope, a.minHeight, a.maxHeight, a.limitOffset, a.code,
                                       a.limitKind);
        }
    }
    void Layers(const char* section, TemplateRange range, int paveNumber, const char* paveFile) {
        const TEMPDET& r = Range(section, range);
        for (int i = r.first; i < r.first + r.count; ++i) {
            const TEMPLATE_LAYER& l = m_tpl.layers[i];
            m_text += TemplateLineText("layer %d %.6f %d %d %.6f %.6f %s", i, l.leftShift, l.leftCode,
                                       l.rightCode, l.rightShift, l.depth, l.description);
        }
        m_text += TemplateLineText("pave %s %d %s", section, paveNumber, paveFile);
    }

    const TEMPLATE& m_tpl;
    std::string m_text;
};
