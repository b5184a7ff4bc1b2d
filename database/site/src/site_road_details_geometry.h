#pragma once
// Where an alignment element's labels go: the bisector of its bend and the
// external distance from the PI to the middle of the curve.

class RoadHorEle;

struct SiteRoadBend {
    // Bearing from the PI into the bend (radians); 0 at the road's ends.
    double bisector = 0;
    // From the PI to the middle of the curve; 0 at the road's ends.
    double external = 0;
};

// Fills the element's deflection and centre from its neighbours' PIs and
// gives its bend; the first and the last element have none.
SiteRoadBend SiteRoadElementBend(RoadHorEle& element);
