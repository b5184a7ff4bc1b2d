/*
 * Tells the user how many objects a load left out, if any.
 */
#include "objects_beyond_world.h"

#include "cad/base/message_boxes.h"

void cadWarnObjectsBeyondTheWorld(int count) {
    if (count > 0)
        cadWarningBox(nullptr, "%d objects placed beyond the edge of the world were left out", count);
}
