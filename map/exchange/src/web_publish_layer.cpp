#include "map/exchange/web_publish_layer.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "map/themes/legend.h"
#include "map/themes/map_publish.h"
#include "map/themes/theme.h"
#include "platform/win/paths.h"

namespace {

// Classes of these kinds are ranges from their value to the next class's.
bool IsNumericKind(const std::string& kind) {
    return kind == "NumericRainbow" || kind == "NumericHistogram" || kind == "NumericUnique";
}

const char* LayerType(int themeType) {
    return themeType == kPointTheme ? "Point" : themeType == kLineTheme ? "Line" : "Polygon";
}

// A class bound as the legend reads it: a text the map server cannot read
// as a number ("100 m", "+100") would drop the class from the map.
std::string Bound(const std::string& value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, std::strtod(value.c_str(), nullptr));
    return std::string(text, written.ptr);
}

std::string Rgb(COLORREF colour) {
    return std::to_string(GetRValue(colour)) + " " + std::to_string(GetGValue(colour)) + " " +
           std::to_string(GetBValue(colour));
}

// An entry without a symbol font draws in the default symbol font, which
// the site's font set always holds.
MapPublishSymbol SymbolOf(const CLegendSettings& entry) {
    MapPublishSymbol symbol{"", entry.SymChar};
    BYTE charset = 0;
    entry.GetSymFontNameAndCharset(symbol.font, charset);
    if (symbol.font.empty())
        symbol.font = "WingDings";
    return symbol;
}

struct LayerWriter {
    const CTheme& theme;
    MapPublishLayer layer;

    void Line(std::string line) { layer.lines.push_back(std::move(line)); }

    // The map server takes a class's colours and symbol only inside a STYLE.
    void Style(const CLegendSettings& entry, std::string_view indent) {
        const std::string at(indent);
        Line(at + "STYLE");
        if (theme.Type == kPointTheme) {
            const MapPublishSymbol symbol = SymbolOf(entry);
            Line(at + "COLOR " + Rgb(entry.PenColor));
            Line("        SYMBOL " + mapPublishQuoted(symbol.font + "_" + std::to_string(symbol.character)));
            Line(at + "SIZE 16");
        } else if (theme.Type == kLineTheme) {
            Line(at + "COLOR " + Rgb(entry.PenColor));
        } else {
            Line(at + "COLOR " + Rgb(entry.BrushColor));
            Line(at + "OUTLINECOLOR " + Rgb(entry.PenColor));
        }
        Line(at + "END  # STYLE");
    }

    // A quoted expression is compared with the class item as a text; a
    // range must be a logical expression, in brackets.
    std::string Expression(const std::string& field, std::size_t i) const {
        const CLegend& legend = *theme.Legend;
        const std::string& value = legend.Entries[i]->FieldValue;
        if (!IsNumericKind(legend.LegendType))
            return "        EXPRESSION " + mapPublishQuoted(value);
        const std::string from = "[" + field + "] ge " + Bound(value);
        if (i + 1 == legend.Entries.size())
            return "        EXPRESSION (" + from + ")";
        return "        EXPRESSION (" + from + " AND [" + field + "] lt " + Bound(legend.Entries[i + 1]->FieldValue) +
               ")";
    }

    void ClassifiedClasses(const std::string& field) {
        const CLegend& legend = *theme.Legend;
        for (std::size_t i = 1; i < legend.Entries.size(); ++i) {
            const CLegendSettings& entry = *legend.Entries[i];
            if (i > 1)
                Line("");
            Line("    CLASSITEM " + mapPublishQuoted(field));
            Line("    CLASS");
            layer.symbols.push_back(SymbolOf(entry));
            Line("        NAME " + mapPublishQuoted(entry.FieldValue));
            Line(Expression(field, i));
            Style(entry, "        ");
            Line("        TEMPLATE " + mapPublishQuoted(mapPublishQueryTemplateName(theme.Name)));
            Line("    END  # CLASS");
        }
    }

    void DefaultClass() {
        const CLegendSettings& entry = *theme.Legend->Entries[0];
        Line("    CLASS");
        Line("      NAME " + mapPublishQuoted(theme.Name));
        if (theme.Type == kPointTheme)
            layer.symbols.push_back(SymbolOf(entry));
        Style(entry, "      ");
        Line("      TEMPLATE " + mapPublishQuoted(mapPublishQueryTemplateName(theme.Name)));
        Line("    END  # CLASS");
    }
};

}  // namespace

std::string mapPublishQueryTemplateName(const std::string& themeName) {
    std::string name = themeName + "_query.html";
    std::replace_if(name.begin(), name.end(), winIsPathSeparator, '_');
    return name;
}

MapPublishLayer mapPublishLayer(const CTheme& theme, const std::string& layerFile, const std::string& classField) {
    LayerWriter writer{theme, {}};
    writer.Line("");
    writer.Line("LAYER");
    writer.Line("  NAME " + mapPublishQuoted(theme.Name));
    writer.Line(std::string("  TYPE ") + LayerType(theme.Type));
    writer.Line("  STATUS on");
    writer.Line("  DATA " + mapPublishQuoted(layerFile + ".shp"));
    writer.Line("");
    const CLegend* legend = theme.Legend.get();
    // A classification without classes has only the default look to give.
    if (legend != nullptr && legend->AttributeIsActive() != 0 && legend->Entries.size() > 1)
        writer.ClassifiedClasses(classField);
    else if (legend != nullptr && !legend->Entries.empty())
        writer.DefaultClass();
    writer.Line("");
    writer.Line("END  # LAYER");
    return std::move(writer.layer);
}
