// MapInfo files opened, created and closed.
#include "mitab_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "mitab_error.h"
#include "platform/mitab/mitab.h"
#include "platform/win/paths.h"

namespace {

constexpr const char* kDriver = "MapInfo File";

// The dot is part of the result: "Roads.TAB" gives ".tab", and a name without an extension gives
// an empty text.
std::string LowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// The parts of a table, and of an interchange file, that a new file replaces.
std::vector<std::string> PartExtensions(bool mif) {
    if (mif)
        return {".mif", ".mid"};
    return {".tab", ".map", ".dat", ".id", ".ind"};
}

// A file made in no coordinate system holds its coordinates on a grid over
// its bounds: bounds of no extent are widened, or every vertex would fall on
// one line.
void WidenEmpty(double& low, double& high) {
    if (high > low)
        return;
    // Low and high both 500 become 499 and 501; both 5000000 become 4999995 and 5000005, as the
    // margin grows with the coordinate. Bounds given the wrong way round come here too and shrink
    // to a narrow band about their middle.
    const double centre = (low + high) / 2;
    const double half = std::max(1.0, std::abs(centre) * 1e-6);
    low = centre - half;
    high = centre + half;
}

// A nullptr result has two meanings, told apart by error: left as it was when no projection was
// asked for, filled when the text was not understood. A reference returned is the caller's to
// release.
OGRSpatialReferenceH ReferenceOf(const char* projection, std::string& error) {
    if (projection == nullptr || projection[0] == '\0')
        return nullptr;
    OGRSpatialReferenceH reference = mitabOgr().OSRNewSpatialReference(nullptr);
    if (mitabOgr().OSRImportFromMICoordSys(reference, projection) != OGRERR_NONE) {
        mitabOgr().OSRRelease(reference);
        error = "unknown coordinate system \"" + std::string(projection) + "\"";
        return nullptr;
    }
    return reference;
}

}  // namespace

mitab_handle mitab_c_open(const char* filename) {
    mitabClearError();
    const std::string name = filename == nullptr ? "" : filename;
    const std::string extension = LowerExtension(name);
    if (extension != ".tab" && extension != ".mif") {
        mitabFail("Not a MapInfo file (.tab or .mif): " + name);
        return nullptr;
    }
    const std::string path = winLocalPath(name);
    tOgrQuiet quiet;
    // Only this driver may try the file, so one of another format behind the same extension is
    // refused. The nullptr ends the list.
    const char* const drivers[] = {kDriver, nullptr};
    GDALDatasetH dataset =
        mitabOgr().GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, nullptr, nullptr);
    if (dataset == nullptr) {
        mitabFailInGdal("Unable to open " + name);
        return nullptr;
    }
    if (mitabOgr().GDALDatasetGetLayerCount(dataset) != 1) {
        // No tMitabFile holds the dataset yet, so it has to be closed here.
        mitabOgr().GDALClose(dataset);
        mitabFail("Unable to open " + name + ": it holds no table of features");
        return nullptr;
    }
    auto file = std::make_unique<tMitabFile>();
    file->dataset = dataset;
    file->layer = mitabOgr().GDALDatasetGetLayer(dataset, 0);
    file->name = name;
    // Ownership passes to the handle, and mitab_c_close takes it back.
    return file.release();
}

mitab_handle mitab_c_create(const char* filename, const char* mif_or_tab, const char* mif_projection,
                            double north, double south, double east, double west) {
    mitabClearError();
    const std::string name = filename == nullptr ? "" : filename;
    const std::string kind = mif_or_tab == nullptr ? "" : mif_or_tab;
    const bool mif = kind == "mif" || kind == "MIF";
    if (!mif && kind != "tab" && kind != "TAB") {
        mitabFail("Unable to create " + name + ": no file kind \"" + kind + "\" (mif or tab)");
        return nullptr;
    }
    // GDAL's driver takes any other name for a folder of tables.
    if (LowerExtension(name) != (mif ? ".mif" : ".tab")) {
        mitabFail("Unable to create " + name + ": the name must end in ." + kind);
        return nullptr;
    }
    std::string error;
    tOgrQuiet quiet;
    OGRSpatialReferenceH reference = ReferenceOf(mif_projection, error);
    // The text is tested and not the reference, since a null reference is valid. This comes before
    // staging begins, so a bad projection leaves nothing to undo.
    if (!error.empty()) {
        mitabFail("Unable to create " + name + ": " + error);
        return nullptr;
    }
    auto file = std::make_unique<tMitabFile>();
    file->writing = true;
    file->mif = mif;
    const std::string staged = file->staged.Begin(winLocalPath(name), error);
    GDALDriverH driver = mitabOgr().GDALGetDriverByName(kDriver);
    const char* const mifOptions[] = {"FORMAT=MIF", nullptr};
    // With an empty staged path the dataset and layer stay null, and the failure branch below
    // reports the text in error.
    if (!staged.empty())
        file->dataset = mitabOgr().GDALCreate(driver, staged.c_str(), 0, 0, 0, GDT_Unknown,
                                              const_cast<char**>(mif ? mifOptions : nullptr));
    if (file->dataset != nullptr) {
        // Widened before they are stored and printed, so that the bounds kept in the file match
        // those GDAL is given.
        WidenEmpty(west, east);
        WidenEmpty(south, north);
        file->west = west;
        file->south = south;
        file->east = east;
        file->north = north;
        char bounds[160];
        // GDAL wants the smallest x and y, then the largest, which is not the order of the
        // parameters. 17 digits bring each double back exactly, and four of them at their longest
        // still fit the buffer.
        std::snprintf(bounds, sizeof bounds, "BOUNDS=%.17g,%.17g,%.17g,%.17g", west, south, east, north);
        const char* const layerOptions[] = {bounds, nullptr};
        const std::string layerName = std::filesystem::path(staged).stem().string();
        file->layer = mitabOgr().GDALDatasetCreateLayer(file->dataset, layerName.c_str(), reference,
                                                        wkbUnknown, const_cast<char**>(layerOptions));
    }
    // Gives up this function's own hold, whether or not the layer was made.
    if (reference != nullptr)
        mitabOgr().OSRRelease(reference);
    // One test covers a failed staging, dataset or layer, as each leaves the layer null. GDAL's
    // reason is read before the dataset is closed, since closing could replace it.
    if (file->layer == nullptr) {
        if (!error.empty())
            mitabFail("Unable to create " + name + ": " + error);
        else
            mitabFailInGdal("Unable to create " + name);
        if (file->dataset != nullptr)
            mitabOgr().GDALClose(file->dataset);
        return nullptr;
    }
    file->name = name;
    return file.release();
}

void mitab_c_close(mitab_handle handle) {
    if (handle == nullptr)
        return;
    // Takes the handle's memory back, so each return below frees it; the handle must not be used
    // again.
    std::unique_ptr<tMitabFile> file(mitabFile(handle));
    tOgrQuiet quiet;
    // The feature read ahead goes before the dataset, because it relies on the layer's definition.
    if (file->next != nullptr)
        mitabOgr().OGR_F_Destroy(file->next);
    // Closing writes out what GDAL still holds in memory, so it has to come before the errors are
    // looked at and the staged files committed.
    mitabOgr().GDALClose(file->dataset);
    if (!file->writing)
        return;
    mitabClearError();
    // Warnings do not stop the commit; a failure returns before it. As the function returns
    // nothing, the caller learns of either failure only from the last error.
    if (mitabOgr().CPLGetLastErrorType() >= CE_Failure) {
        mitabFailInGdal("Unable to write " + file->name);
        return;
    }
    std::string error;
    if (!file->staged.Commit(PartExtensions(file->mif), error))
        mitabFail("Unable to write " + file->name + ": " + error);
}
