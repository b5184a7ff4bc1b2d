// The test program links this in place of the terrace top and volume work:
// it keeps what each call received and gives the answer it was told.

#include <cstdint>

#include "platform/win/mem_file.h"
#include "terrace_action_dispatch_stand_in.h"
#include "terrace_perimeter_command.h"

TerraceDispatchStandIn& terraceDispatchStandIn() {
    static TerraceDispatchStandIn standIn;
    return standIn;
}

int terrainTerraceActionDispatch(TerraceMode mode, const RRect& limits, CMemFile& perimeter) {
    TerraceDispatchCall call;
    call.mode = mode;
    call.limits = limits;
    perimeter.SeekToBegin();
    std::uint32_t ref = 0;
    while (perimeter.Read(&ref, sizeof ref) == sizeof ref)
        call.perimeter.push_back(ref);
    terraceDispatchStandIn().calls.push_back(call);
    return terraceDispatchStandIn().answer;
}
