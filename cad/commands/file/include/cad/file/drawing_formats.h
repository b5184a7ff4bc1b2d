#pragma once
// Readers and writers of the drawing formats other than DRG, by extension
// (upper case, with its dot). The libraries that own them register them; the
// open dispatch and the store under a name look them up.

#include <functional>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// The reader's result (1 read), or -1 when clearing was refused.
using tDrawingImporter = std::function<int(tDrawingDocument& engine, const std::string& path, bool clear)>;
// 0 written, else a failure reported by the writer.
using tDrawingExporter = std::function<int(tDrawingDocument& engine, const std::string& path)>;

CAD_EXPORT void cadSetDrawingImporter(const std::string& extension, tDrawingImporter importer);
CAD_EXPORT void cadSetDrawingExporter(const std::string& extension, tDrawingExporter exporter);
// Null when no reader or writer of that extension is registered.
CAD_EXPORT const tDrawingImporter* cadDrawingImporter(const std::string& extension);
CAD_EXPORT const tDrawingExporter* cadDrawingExporter(const std::string& extension);
// The path's extension in upper case, with its dot.
CAD_EXPORT std::string cadUpperExtension(const std::string& path);
