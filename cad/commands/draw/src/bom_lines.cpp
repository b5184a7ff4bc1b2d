// The lines of a bill of materials: an object's data attributes and object
// properties, laid out as comma or tab separated values or fixed columns.

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "cad/draw/bom.h"
#include "cad/draw/perimeter_measure.h"
#include "cad/engine/cad_engine.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

// A value cut to the attribute's width less one (at most 149 characters).
std::string Cut(std::string_view text, const tBomAttribute& a) {
    const auto keep = static_cast<std::size_t>(std::clamp(a.width - 1, 0, kBomValueLength));
    return std::string(text.substr(0, keep));
}

// A number right-aligned in the attribute's width less one, with its
// decimals (6 when negative, as a C format takes them): the cut to that width
// keeps the last digit.
std::string FormatNumber(double value, const tBomAttribute& a) {
    const int decimals = a.decimals < 0 ? 6 : std::min(a.decimals, kBomValueLength);
    char text[512];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string number(text, error == std::errc() ? end : text);
    const auto field = static_cast<std::size_t>(std::clamp(a.width - 1, 0, kBomValueLength));
    if (number.size() < field)
        number.insert(0, field - number.size(), ' ');
    return number;
}

// Appends one comma- or tab-separated field: quoted unless numeric, and
// whenever it holds the separator, a quote or a line end; inner quotes doubled.
void AppendField(std::string& line, std::string_view text, bool numeric, char separator) {
    const bool quote = !numeric || text.find_first_of(std::string{separator, '"', '\r', '\n'}) != text.npos;
    if (!quote) {
        line += text;
        return;
    }
    line += '"';
    for (char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

// The text of a data item (bounded by its record).
std::string_view ItemText(const std::uint8_t* e) {
    const std::int32_t length = cadRecordLength(e);
    if (length <= DataItemLayout::kText)
        return {};
    const char* text = reinterpret_cast<const char*>(e + DataItemLayout::kText);
    return std::string_view(text, strnlen(text, static_cast<std::size_t>(length - DataItemLayout::kText)));
}

}  // namespace

bool tBomJob::CollectDataAttributes(std::uint8_t* object) {
    bool matched = false;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (cadRecordType(e) != kRecDataItem)
            return true;
        const std::string_view text = ItemText(e);
        const std::size_t equals = text.find('=');
        const std::string name(text.substr(0, std::min<std::size_t>(equals, kBomNameLength)));
        for (tBomAttribute& a : attributes) {
            if (a.kind != kRecDataItem || strcasecmp(a.name.c_str(), name.c_str()) != 0)
                continue;
            if (!matched) {
                for (tBomAttribute& reset : attributes)
                    if (reset.kind == kRecDataItem)
                        reset.value = Cut(reset.defaultValue, reset);
                matched = true;
            }
            a.value = equals == text.npos ? Cut(a.defaultValue, a) : Cut(text.substr(equals + 1), a);
        }
        return true;
    });
    return matched;
}

void tBomJob::BuildLine(std::uint8_t* object) {
    tPatternHeader header(object);
    std::optional<tPerimeterMeasures> measures;
    auto measured = [&]() -> const tPerimeterMeasures& {
        if (!measures)
            measures = cadMeasurePerimeter(*window, object);
        return *measures;
    };
    for (tBomAttribute& a : attributes) {
        if (a.kind == kRecDataItem)
            continue;
        const std::string& n = a.name;
        if (n == "OBJ_NAME") {
            a.value = Cut(header.GetName(), a);
        } else if (n == "OBJ_PARENT") {
            a.value = Cut(header.GetParentName(), a);
        } else if (n == "OBJ_LAYER") {
            const auto& layers = window->GetLayerTable().layers;
            const int layer = header.GetLayer();
            a.value = layer >= 0 && layer < static_cast<int>(layers.size())
                          ? Cut(layers[static_cast<std::size_t>(layer)].GetName(), a)
                          : std::string();
        } else if (n == "OBJ_XREF") {
            a.value =
                Cut(FormatNumber(window->DrawingToWorldLength(header.Get(PatternLayout::kHookX)), a), a);
        } else if (n == "OBJ_YREF") {
            a.value =
                Cut(FormatNumber(window->DrawingToWorldLength(header.Get(PatternLayout::kHookY)), a), a);
        } else if (n == "OBJ_XSCALE") {
            a.value = Cut(FormatNumber(cadGet<float>(object, PatternLayout::kScaleX), a), a);
        } else if (n == "OBJ_YSCALE") {
            a.value = Cut(FormatNumber(cadGet<float>(object, PatternLayout::kScaleY), a), a);
        } else if (n == "OBJ_ROT") {
            a.value = Cut(FormatNumber(cadGet<float>(object, PatternLayout::kRotation), a), a);
        } else if (n == "OBJ_AREA") {
            a.value = Cut(FormatNumber(measured().area, a), a);
        } else if (n == "OBJ_PERIM") {
            a.value = Cut(FormatNumber(measured().length, a), a);
        } else {
            a.value.clear();
        }
    }
    LayOut(false);
}

void tBomJob::WriteHeader() {
    LayOut(true);
}

void tBomJob::LayOut(bool names) {
    line.clear();
    if (separator == kBomComma || separator == kBomTab) {
        const char sep = separator == kBomComma ? ',' : '\t';
        for (std::size_t i = 0; i < attributes.size(); ++i) {
            if (i > 0)
                line += sep;
            const tBomAttribute& a = attributes[i];
            AppendField(line, names ? a.name : a.value, a.numeric != 0, sep);
        }
        // A line of one empty value would read back as no value at all.
        if (line.empty() && attributes.size() == 1)
            line = "\"\"";
    } else if (separator == kBomFixed) {
        line.assign(static_cast<std::size_t>(lineLength), ' ');
        std::size_t column = 0;
        for (const tBomAttribute& a : attributes) {
            // Names are cut like values, so that each stays in its column.
            const std::string text = names ? Cut(a.name, a) : a.value;
            if (column < line.size())
                line.replace(column, std::min(text.size(), line.size() - column), text, 0,
                             std::min(text.size(), line.size() - column));
            column += static_cast<std::size_t>(a.width);
        }
    }
}
