// One pipe database's pipes: node circles, the pipe line and the labels.
// Drawing coordinates are the survey's turned: across is y, up is x.

#include <cmath>
#include <numbers>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/site/site_pipe_dbs.h"
#include "site_escape_poll.h"
#include "site_text_size.h"

namespace {

constexpr short kNodeJustification = 2;
constexpr short kPipeJustification = 4;

// The site font with the style's pen and size, as the labels after it use.
void SetLabelFont(CCadWindow& cad, const PipeDbStyle& style) {
    char line[300] = {};
    char face[300] = {};
    coreGetJobDefault("Terrain", "DisplayFont", "Arial,10,0", line, sizeof line);
    coreGetField(line, "Arial", face, sizeof face, 1, ',');
    cad.gsSetFont(face, style.textPen, static_cast<float>(-style.textHeight), 0, 0, 2, 1, 0, 0, 0);
}

void Label(CCadWindow& cad, const PipeDbStyle& style, const std::string& text, double h, double v,
           short justification, short angle, const char* layer) {
    const bool boxed = style.textBox == 1;
    cad.gsDisplayText(text.c_str(), h, v, style.textPen, justification, angle,
                      dbfSiteTextSize(cad, style.textHeight), 0, layer, boxed, boxed);
}

// Along the pipe in tenths of a degree, turned by half a circle when it
// would read upside down.
short UprightAngle(const PipeDbRecord& pipe) {
    double degrees = std::atan2(pipe.x2 - pipe.x1, pipe.y2 - pipe.y1) * 180.0 / std::numbers::pi;
    if (degrees > 90.0)
        degrees -= 180.0;
    else if (degrees < -90.0)
        degrees += 180.0;
    return static_cast<short>(static_cast<int>(degrees * 10.0));
}

}  // namespace

void dbfPlotNodeLabels(const PipeDbRecord& pipe, const PipeDbStyle& node, const char* layer, int mirror) {
    CCadWindow* cad = dbfCadWindow();
    if (cad == nullptr || node.labelTemplate[0] == '\0')
        return;
    SetLabelFont(*cad, node);
    const double beside = (mirror != 0 ? -1.0 : 1.0) * node.size;
    for (int first : {1, 0}) {
        std::string text = node.labelTemplate;
        dbfExpandPipeLabel(text, pipe, first);
        const double y = first ? pipe.y1 : pipe.y2;
        const double x = first ? pipe.x1 : pipe.x2;
        Label(*cad, node, text, y + beside, x, kNodeJustification, 0, layer);
    }
}

void dbfPlotLinkLabel(const PipeDbRecord& pipe, const PipeDbStyle& link, const char* layer) {
    CCadWindow* cad = dbfCadWindow();
    if (cad == nullptr || link.labelTemplate[0] == '\0')
        return;
    SetLabelFont(*cad, link);
    std::string text = link.labelTemplate;
    dbfExpandPipeLabel(text, pipe, 0);
    Label(*cad, link, text, (pipe.y1 + pipe.y2) / 2, (pipe.x1 + pipe.x2) / 2, kPipeJustification,
          UprightAngle(pipe), layer);
}

void dbfPlotPipeRecords(CPipeDbTable& table, int& escape, const PipeDbStyle& node, const PipeDbStyle& link,
                        const char* layer, int mirror) {
    CCadWindow* cad = dbfCadWindow();
    DATA4St* data = table.Table();
    if (cad == nullptr || data == nullptr)
        return;
    d4lockAll(data);
    const auto nodeLineType = static_cast<short>(node.lineType);
    const auto linkLineType = static_cast<short>(link.lineType);
    for (int at = d4top(data); at == 0; at = d4skip(data, 1)) {
        PipeDbRecord pipe;
        table.Read(pipe);
        cad->gsDisplayCircle(pipe.y1, pipe.x1, node.size / 2, node.pen, nodeLineType, 0, layer);
        cad->gsDisplayCircle(pipe.y2, pipe.x2, node.size / 2, node.pen, nodeLineType, 0, layer);
        dbfPlotNodeLabels(pipe, node, layer, mirror);
        // No layer: the CAD window puts the pipe on its first layer.
        cad->gsDisplayLine(pipe.y1, pipe.x1, pipe.y2, pipe.x2, link.pen, linkLineType,
                           static_cast<float>(link.size), nullptr);
        dbfPlotLinkLabel(pipe, link, layer);
        if (dbfPollEscape(escape) != 0)
            break;
    }
    d4unlock(data);
}
