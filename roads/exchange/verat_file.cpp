/*
 * Turns a road's VPI rows, held as comma-separated text, into the lines of a VERAT file and reads
 * such lines back into rows. Both directions split and format fields with the genio helpers,
 * counting fields from 1. The file carries six decimals and the rows read back three. Reading is
 * all or nothing: an empty result stands for every failure.
 */
#include "exchange/verat_file.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "exchange/genio_format.h"

namespace {

double RowField(const std::string& row, int field) {
    return roadGenioNumber(roadGenioField(row, field));
}

// A VPI's field left out is 0; one damaged spoils the file.
std::optional<double> VpiValue(std::optional<std::string_view> field) {
    // Absent and empty count alike, since the end VPIs are written without a curve length.
    if (!field || field->empty())
        return 0.0;
    return roadGenioReadNumber(field);
}

}  // namespace

std::vector<std::string> roadVeratLines(const std::string& roadName, const std::vector<std::string>* vpis) {
    std::vector<std::string> lines{"MOSS", "VERAT," + roadName + "," + roadName};
    if (vpis == nullptr || vpis->empty())
        return lines;
    const std::vector<std::string>& rows = *vpis;
    lines.push_back("MC4M," + roadGenioFixed(RowField(rows.front(), 1), 3) + "," +
                    roadGenioFixed(RowField(rows.back(), 1), 3) + ",7=" + std::to_string(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string line =
            roadGenioFixed(RowField(rows[i], 1), 6) + "," + roadGenioFixed(RowField(rows[i], 2), 6);
        // A single row is both first and last, so it gets no curve length either.
        if (i > 0 && i + 1 < rows.size())
            line += "," + roadGenioFixed(RowField(rows[i], 3), 6);
        lines.push_back(line);
    }
    lines.push_back("999");
    return lines;
}

std::vector<std::string> roadReadVerat(const std::vector<GenioLine>& lines) {
    std::size_t at = 0;
    while (at < lines.size() && !roadGenioFirstFieldIs(lines[at].key, "VERAT"))
        ++at;
    // The VERAT line and the MC4M line after it.
    at += 2;
    std::vector<std::string> rows;
    // Without a VERAT line the index already lies past the end, so the loop is skipped and the
    // last test returns nothing.
    for (; at < lines.size() && roadGenioField(lines[at].key, 1) != "999"; ++at) {
        const std::string text = lines[at].Text();
        std::string row;
        // An end VPI "100.000000,25.500000" becomes the row "100.000,25.500,0.000".
        for (int field = 1; field <= 3; ++field) {
            const std::optional<double> value = VpiValue(roadGenioField(text, field));
            if (!value)
                return {};
            row += (field > 1 ? "," : "") + roadGenioFixed(*value, 3);
        }
        rows.push_back(row);
    }
    // A file cut before its "999" would give the road part of its VPIs.
    return at < lines.size() ? rows : std::vector<std::string>{};
}
