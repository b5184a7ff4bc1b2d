#pragma once
// The sizes a texture image is brought to before GL takes it.

// Each side not a power of two comes down to the power of two below it.
void TexturePowerOfTwoSize(int& width, int& height);
// When the larger side exceeds maxSize, it is halved until it fits and the
// other side is divided by as many twos (never below 1).
void TextureFitSize(int& width, int& height, int maxSize);
