// New link and erf records filled with the defaults of the network's
// settings file.

#include <cmath>
#include <string>

#include "core/geometry_numeric.h"
#include "core/ini_file.h"
#include "database/network/net_records.h"
#include "net_record_field.h"
#include "net_record_shapes.h"

namespace {

constexpr const char* kDesign = "Design Parameters";
constexpr const char* kSwmmDefaults = "SwmmNodeLinkDefaults";

// Metres as whole millimetres, cut rather than rounded, but a product that
// lies a hair below a whole number (1.001 m gives 1000.9999999999999) is
// that number.
int Millimetres(double metres) {
    const double product = metres * 1000.0;
    return static_cast<int>(std::trunc(product + std::copysign(coreTolerance(product), product)));
}

void PutFixedSizes(DATA4St* table, TINIFile* settings, const std::string& shape) {
    int size[5] = {0, 0, 0, 0, 0};
    for (int n = 1; n <= 4; ++n)
        size[n] =
            Millimetres(settings->ReadDouble(kSwmmDefaults, ("FixedSize" + std::to_string(n)).c_str(), 0.0));
    if (netrecords::IsOneSizeShape(shape)) {
        netPutInt(table, "FIX_SIZE1", size[1]);
        netPutInt(table, "FIX_SIZE2", size[2]);
        return;
    }
    // The closed shapes keep the width in FIX_SIZE1 and the height in
    // FIX_SIZE2, where the defaults give the height first.
    const bool exchanged = !netrecords::IsOpenShape(shape);
    netPutInt(table, "FIX_SIZE1", exchanged ? size[2] : size[1]);
    netPutInt(table, "FIX_SIZE2", exchanged ? size[1] : size[2]);
    netPutInt(table, "FIX_SIZE3", size[3]);
    netPutInt(table, "FIX_SIZE4", size[4]);
}

void PutSwmmDefaults(DATA4St* table, TINIFile* settings) {
    netPutDouble(table, "MH_DEPTH", settings->ReadDouble(kSwmmDefaults, "MaxNodeDepth", 0.0));
    netPutDouble(table, "LINK_ROUGH", settings->ReadDouble(kSwmmDefaults, "LinkRoughness", 0.0));
    const std::string shape =
        std::string(settings->ReadString(kSwmmDefaults, "LinkShape", "CIRCULAR")).substr(0, 25);
    netPutString(table, "L_SHAPE", shape.c_str());
    const int useLinkTables = settings->ReadInt(kDesign, "Use Link Tables for SWMM", 1);
    if ((useLinkTables == 1 && netrecords::IsLinkTableShape(shape)) ||
        (useLinkTables != 0 && useLinkTables != 1))
        return;
    PutFixedSizes(table, settings, shape);
}

}  // namespace

void netApplyLinkDefaults(DATA4St* table, TINIFile* settings, int moduleFlag) {
    netPutString(table, "L_TYPE",
                 settings->ReadString(kDesign, "LinkType", moduleFlag == 1 ? "PVC-U" : "50D Concrete"));
    netPutString(table, "MH_BOTTOM", settings->ReadString(kDesign, "Manhole Conditions", "Invert"));
    netPutString(table, "BEDDING", settings->ReadString(kDesign, "Bedding", "Class B"));
    netPutInt(table, "NO", settings->ReadInt(kDesign, "Number", 1));
    netPutInt(table, "FIX_SIZE1", settings->ReadInt(kDesign, "Size1", 0));
    netPutInt(table, "FIX_SIZE2", settings->ReadInt(kDesign, "Size2", 0));
    netPutDouble(table, "MINCOVER", settings->ReadDouble(kDesign, "Minimum Cover", 1.4));
    netPutDouble(table, "FIX_SLOPE", settings->ReadDouble(kDesign, "Slope", 0.0));
    netPutDouble(table, "FREEBOARD", settings->ReadDouble(kDesign, "Freeboard", 0.0));
    if (netrecords::InflowMethod(settings) == "SWMM")
        PutSwmmDefaults(table, settings);
}

void netApplyErfDefaults(DATA4St* table, TINIFile* settings) {
    constexpr const char* kErf = "Erf Connection Defaults";
    static const struct {
        const char* field;
        const char* key;
        double value;
    } kNumbers[] = {{"LENGTH_ERF", "Erf Length", 30.0},
                    {"CON_DIST", "Connection Boundary Distance", 1.0},
                    {"BOUND_DIST", "Sewer Boundary Distance", 2.0},
                    {"CON_COV", "Erf Connection Minimum Cover", 0.7},
                    {"HOUSE_COV", "House Connection Minimum Cover", 0.45},
                    {"CON_SLOPE", "Erf Connection Slope", 1.667},
                    {"CON_RSLOPE", "Erf Connection Ratio Slope", 60.0}};
    for (const auto& number : kNumbers)
        netPutDouble(table, number.field, settings->ReadDouble(kErf, number.key, number.value));
    netPutString(table, "BOUND_TYPE", settings->ReadString(kErf, "Boundary Type", "Outside Erf"));
    netPutInt(table, "CON_DIA", settings->ReadInt(kErf, "Erf Connection Diameter", 150));
}
