/*
 * Writes the fixed text around the entities as group code and value pairs. The pieces depend on
 * their order: the opening leaves the LTYPE table open, Layers ends it and leaves its own open,
 * and the closing pairs end that one and begin the entities section. The footer ends that section
 * after the site's entities.
 */
#include "terrain_dxf_header.h"

#include <initializer_list>
#include <utility>

#include "database/site/site_dxf_writer.h"

namespace {

using Pairs = std::initializer_list<std::pair<int, const char*>>;

// The values are written as they stand, leading blanks included.
void Write(tSiteDxfWriter& out, Pairs pairs) {
    for (const auto& [code, value] : pairs)
        out.Pair(code, value);
}

// The count 7 in the LTYPE table is CONTINUOUS, written here, plus the six entries of
// kDashedLineTypes; a type added there has to raise it.
const Pairs kOpening = {
    {0, "SECTION"}, {2, "HEADER"},     {9, "$ACADVER"}, {1, "AC1009"},  {0, "ENDSEC"}, {0, "SECTION"},
    {2, "TABLES"},  {0, "TABLE"},      {2, "LTYPE"},    {70, "     7"}, {0, "LTYPE"},  {2, "CONTINUOUS"},
    {70, "    0"},  {3, "Solid line"}, {72, "    65"},  {73, "     0"}, {40, "0.0"},
};

// The texts must agree with dashes: entries is their number and length the sum of their sizes
// without sign, so CENTER has 4 and 0.4 + 0.15 + 0.05 + 0.15 = 0.75. A negative dash is a gap.
struct DashedLineType {
    const char* name;
    const char* description;
    const char* entries;
    const char* length;
    std::vector<const char*> dashes;
};

// The line types the site display's features are written with, beside
// CONTINUOUS.
const DashedLineType kDashedLineTypes[] = {
    {"DASHED", "-- -- -- -- --", "2", "0.75", {"0.5", "-0.25"}},
    {"DASHEDMID", "-- -- -- -- --", "2", "0.5", {"0.3", "-0.2"}},
    {"DASHEDSMAL", "-- -- -- -- --", "2", "0.25", {"0.15", "-0.1"}},
    {"DOTTED", ".  .  .  .  .", "2", "0.75", {"0.1", "-0.65"}},
    {"CENTER", "-- . -- . -- .", "4", "0.75", {"0.4", "-0.15", "0.05", "-0.15"}},
    {"CENTERDD", "-- . . -- . .", "6", "0.95", {"0.4", "-0.15", "0.05", "-0.15", "0.05", "-0.15"}},
};

// The text style table, an empty blocks section, and the entities section
// begun for the site display.
const Pairs kClosing = {
    {0, "ENDTAB"},   {0, "TABLE"},   {2, "STYLE"},   {70, "     1"}, {0, "STYLE"},
    {2, "STANDARD"}, {70, "     0"}, {40, "0.0"},    {41, "0.3"},    {50, "0.0"},
    {71, "     0"},  {42, "0.2"},    {3, "monotxt"}, {0, "ENDTAB"},  {0, "ENDSEC"},
    {0, "SECTION"},  {2, "BLOCKS"},  {0, "ENDSEC"},  {0, "SECTION"}, {2, "ENTITIES"},
};

void DashedLineTypes(tSiteDxfWriter& out) {
    for (const DashedLineType& type : kDashedLineTypes) {
        Write(out, {{0, "LTYPE"},
                    {2, type.name},
                    {70, "    0"},
                    {3, type.description},
                    {72, "65"},
                    {73, type.entries},
                    {40, type.length}});
        for (const char* dash : type.dashes)
            out.Pair(49, dash);
    }
}

void Layers(tSiteDxfWriter& out, const std::vector<std::string>& layers) {
    Write(out, {{0, "ENDTAB"}, {0, "TABLE"}, {2, "LAYER"}});
    // Five blanks go before the number whatever its width, so 12 layers give seven characters; an
    // empty list gives 0 and no entries.
    out.Pair(70, "     " + std::to_string(layers.size()));
    for (const std::string& layer : layers) {
        out.Pair(0, "LAYER");
        out.Pair(2, layer);
        Write(out, {{70, "     0"}, {62, "     1"}, {6, "CONTINUOUS"}});
    }
}

}  // namespace

bool terrainWriteDxfHeader(FILE* file, const std::vector<std::string>& layers) {
    tSiteDxfWriter out(file, 0);
    Write(out, kOpening);
    DashedLineTypes(out);
    Layers(out, layers);
    Write(out, kClosing);
    // Flushed here because the entities follow in the same file through another writer.
    return out.Flush();
}

bool terrainWriteDxfFooter(FILE* file) {
    tSiteDxfWriter out(file, 0);
    Write(out, {{0, "ENDSEC"}, {0, "EOF"}});
    return out.Flush();
}
