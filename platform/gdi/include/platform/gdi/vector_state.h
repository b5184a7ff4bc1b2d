#pragma once
// The processor's vector registers handed back clean to the program's own
// code. Qt's raster painter, its application start, its fills and its image
// writers leave the upper halves of the AVX registers in use; until they are
// cleared every scalar floating-point instruction of ours followed by the C
// library's sines, cosines and arc tangents pays a transition each time, and a
// computation runs several times slower. The layer clears them wherever Qt
// hands control back: after the application is made, after each drawing call
// and image operation, and before a message reaches a window procedure.

// Clears the upper halves where the processor has them; nothing elsewhere.
// Free when there is nothing to clear, and safe at any call, as no vector
// register value lives across one.
void tvClearVectorState();

// Clears them when it goes out of scope: the first line of a function whose
// work ends in Qt.
class tVectorStateGuard {
public:
    tVectorStateGuard() = default;
    tVectorStateGuard(const tVectorStateGuard&) = delete;
    tVectorStateGuard& operator=(const tVectorStateGuard&) = delete;
    ~tVectorStateGuard() { tvClearVectorState(); }
};
