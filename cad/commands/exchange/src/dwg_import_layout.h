#pragma once
// The paper-space side of the import driver: which layout to load, and the
// layout loaded over what model space became.

#include <cstdint>
#include <string>

class tDrawingDocument;
class OdDbDatabase;
class OdDbLayout;
class OdDbViewport;

// The layout's overall (paper) viewport, null for a layout never set up.
const OdDbViewport* cadDwgOverallViewport(const OdDbDatabase& db, const OdDbLayout& layout);
// Asks whether a layout is loaded instead of model space: its name, or empty.
std::string cadChooseDwgLayout(int count, const std::string& names);
// Model space made the block "MODELSPACE", then the layout's paper entities,
// each floating viewport an exploded insert of it clipped to the viewport.
void cadImportDwgLayout(tDrawingDocument& engine, const OdDbDatabase& db, const std::string& name);
