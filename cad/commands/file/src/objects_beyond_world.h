#pragma once
// What a merging load says of the objects its placing carried beyond the
// edge of the world: they are left out, as no store could keep them.

// The warning, once per load, when count is above 0.
void cadWarnObjectsBeyondTheWorld(int count);
