// A pavement library read as the pavement designer reads it: designs
// numbered from 1 in order, names, codes and descriptors within their fields
// and without commas, remarks within theirs and shown and stored again the
// same, at most ten layers with finite thicknesses; a damaged layer named
// with the file and a section of a design that was read. The designs read
// are then written into the same file, as the designer saves over its
// library, and read back: the same designs (thicknesses as written, to the
// millimetre) and no damage.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "templates/pavement_file.h"

namespace {

void CheckField(const char* field, std::size_t size, bool commas) {
    const std::size_t length = ::strnlen(field, size);
    if (length >= size || (!commas && std::strchr(field, ',') != nullptr))
        std::abort();
}

void CheckDesigns(const UI_LIST& designs) {
    int n = 0;
    for (UI_ELEMENT* e = designs.First(); e != nullptr; e = e->Next()) {
        const auto* design = static_cast<const PaveEle*>(e);
        if (design->number != ++n || design->name[0] == '\0')
            std::abort();
        CheckField(design->name, sizeof design->name, false);
        CheckField(design->remarks, sizeof design->remarks, true);
        if (roadRemarksToFile(roadRemarksFromFile(design->remarks)) != design->remarks)
            std::abort();
        if (design->LayerCount() > kPaveLayers)
            std::abort();
        for (const PaveLayer& layer : design->layers) {
            CheckField(layer.material, sizeof layer.material, false);
            CheckField(layer.descriptor, sizeof layer.descriptor, false);
            if (!std::isfinite(layer.thickness))
                std::abort();
        }
    }
}

// The thickness a layer reads back with once written.
double Written(double thickness) {
    char text[400];
    std::snprintf(text, sizeof text, "%.3f", thickness);
    return std::strtod(text, nullptr);
}

void CheckSame(const UI_LIST& first, const UI_LIST& again) {
    if (first.Count() != again.Count())
        std::abort();
    UI_ELEMENT* b = again.First();
    for (UI_ELEMENT* a = first.First(); a != nullptr; a = a->Next(), b = b->Next()) {
        const auto* x = static_cast<const PaveEle*>(a);
        const auto* y = static_cast<const PaveEle*>(b);
        if (x->number != y->number || std::strcmp(x->name, y->name) != 0 || std::strcmp(x->remarks, y->remarks) != 0)
            std::abort();
        for (int i = 0; i < kPaveLayers; ++i) {
            const PaveLayer& p = x->layers[static_cast<std::size_t>(i)];
            const PaveLayer& q = y->layers[static_cast<std::size_t>(i)];
            if (std::strcmp(p.material, q.material) != 0 || std::strcmp(p.descriptor, q.descriptor) != 0 ||
                Written(p.thickness) != q.thickness)
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("library.pav", data, size);
    UI_LIST designs;
    const PavementReadFault fault = roadReadPavementFile(path.c_str(), designs);
    CheckDesigns(designs);
    if (fault.Damaged()) {
        const std::string prefix = "Pavement";
        if (fault.section.compare(0, prefix.size(), prefix) != 0)
            std::abort();
        const int number = std::atoi(fault.section.c_str() + prefix.size());
        if (number < 1 || number > designs.Count() || fault.text.find(path) == std::string::npos ||
            fault.text.find("[" + fault.section + "]") == std::string::npos)
            std::abort();
    }
    // A file the settings functions cannot read is not written over.
    if (!roadWritePavementFile(path.c_str(), designs))
        return 0;
    UI_LIST again;
    if (roadReadPavementFile(path.c_str(), again).Damaged())
        std::abort();
    CheckSame(designs, again);
    return 0;
}
