// The four intersection-point edits the road library calls, which only say
// "Function not implemented".

#include "core/messages.h"
#include "terrain/road_exports.h"
#include "terrain_state.h"

namespace {
void NotImplemented() {
    InfoMessage("Function not implemented", terrainMainWindow());
}
}  // namespace

void terrainRoadInsertPI() {
    NotImplemented();
}
void terrainRoadDeletePI() {
    NotImplemented();
}
void terrainRoadEditPI() {
    NotImplemented();
}
void terrainRoadMovePI() {
    NotImplemented();
}
