#pragma once
// The 3D view's settings records: owned by the 3D view dialog, which loads
// and saves them, edited by its pages and read by the view window.

#include <cstdint>
#include <string>

struct ViewParams {
    double zScale = 0;        // vertical exaggeration
    double eyeX = 0;          // view translation, -1..1 by the mouse
    double eyeY = 0;
    double eyeZ = 0;          // distance of the model from the camera; negative
    std::int32_t rotation = 0;     // degrees about the vertical axis
    std::int32_t inclination = 0;  // degrees of tilt, 0..90
    std::int32_t axesMode = 0;     // 0 none, 1 cross, 2 cube
    std::int32_t showContours = 0;
    std::int32_t showFlyPath = 0;
    std::int32_t showChainage = 0;  // the distance label during a fly-through
    std::int32_t flyPathExists = 0;
    std::int32_t contoursExist = 0;
    double frameDelay = 0;  // seconds between fly-through frames
    std::int32_t aviOutput = 0;
    std::int32_t contourNumber = 0;  // the contour file shown; 0 when contours are off
};

struct MaterialParams {
    std::int32_t shininess = 0;       // 0..128
    std::int32_t colourByHeight = 0;  // 1 by height, 0 constant colours
    std::int32_t startHue = 0;        // degrees 0..360
    std::int32_t endHue = 0;
    std::uint32_t baseColour = 0;     // RGB, red in the low byte
    std::uint32_t terraceColour = 0;
    std::int32_t basePen = 0;         // the CAD pens the colours come from
    std::int32_t terracePen = 0;
    std::string textureFile;          // up to 259 characters
    std::int32_t applyTexture = 0;
    std::int32_t stretchTexture = 0;  // 1 stretch, 0 repeat
};

struct LightParams {
    std::int32_t enabled = 0;
    std::int32_t ambientPercent = 0;  // 0..100
    std::int32_t diffusePercent = 0;
    std::int32_t specularPercent = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;  // 1 a spot (positional), 0 infinite (like the sun)
};

constexpr int kViewLights = 8;

struct LightingParams {
    std::int32_t currentLight = 0;  // 0..7, the one the Lighting page shows
    LightParams lights[kViewLights];
};
