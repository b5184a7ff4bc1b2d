#pragma once
// SURVEYHGTINTERPOLATE and SURVEYHGTDIFFERENCE: the points of one surface
// that pass the point filter measured against the heights interpolated
// between the lines of another surface within the search distance ("Surface
// Details"). A point with no lines around it within the distance meets
// height 0. Escape stops the walk; what was done so far stays.

// The points of the "Elevations to" surface get the height interpolated on
// the "Elevations from" surface, once the question "OK to alter levels on"
// that surface is answered OK; each is written back and listed.
extern "C" void surveyPointHeightInterpolation();
// The points of the "Heights from" surface listed, and written to a chosen
// ASCII file as "name,first,second,height,interpolated,difference", with the
// height interpolated on the "Interpolate on" surface and the difference of
// their own height less it. The points stay as they are.
extern "C" void surveyPointHeightDifference();
