/*
 * Keeps the wording for the course and catchment controls in one place, so that both dialogs show
 * the same text; inline lets the sources that include it share one definition.
 */
#pragma once
// The tips both drainage dialogs give their output groups.

inline constexpr const char* kDrainageCoursePenTip = "Colour used for drawing the water route";
inline constexpr const char* kDrainageCourseCadTip = "Draw water course as a CAD polyline";
inline constexpr const char* kDrainageCourseLayerTip = "Destination CAD layer for drawing water course";
inline constexpr const char* kDrainageCatchmentPenTip = "Colour used for drawing the catchment areas";
inline constexpr const char* kDrainageCatchmentCadTip = "Draw catchment areas as a CAD points";
inline constexpr const char* kDrainageCatchmentLayerTip = "Destination CAD layer for drawing catchment areas";
