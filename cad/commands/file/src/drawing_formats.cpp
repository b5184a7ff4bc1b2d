// The registered readers and writers of the drawing formats.
#include "cad/file/drawing_formats.h"

#include <cctype>
#include <filesystem>
#include <map>

namespace {

std::map<std::string, tDrawingImporter>& Importers() {
    static std::map<std::string, tDrawingImporter> importers;
    return importers;
}

std::map<std::string, tDrawingExporter>& Exporters() {
    static std::map<std::string, tDrawingExporter> exporters;
    return exporters;
}

template <typename T>
const T* Find(const std::map<std::string, T>& table, const std::string& extension) {
    const auto found = table.find(extension);
    return found == table.end() || !found->second ? nullptr : &found->second;
}

}  // namespace

void cadSetDrawingImporter(const std::string& extension, tDrawingImporter importer) {
    Importers()[extension] = std::move(importer);
}

void cadSetDrawingExporter(const std::string& extension, tDrawingExporter exporter) {
    Exporters()[extension] = std::move(exporter);
}

const tDrawingImporter* cadDrawingImporter(const std::string& extension) {
    return Find(Importers(), extension);
}

const tDrawingExporter* cadDrawingExporter(const std::string& extension) {
    return Find(Exporters(), extension);
}

std::string cadUpperExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension;
}
