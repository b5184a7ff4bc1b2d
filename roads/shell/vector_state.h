#pragma once
// The processor's vector registers made ready for a long run of scalar
// floating-point work.

// Clears the upper halves of the AVX registers where the processor has them.
// Drawing through the window system's raster painter leaves them in use, and
// until they are cleared every scalar floating-point instruction and library
// function after it runs several times slower. Free when there is nothing to
// clear; values in the registers are never relied on across a call.
void roadClearVectorState();
