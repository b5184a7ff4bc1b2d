#pragma once
// What the traverse network and the control network adjustments share: the
// station list of the names they adjust, the in-place inversion of their
// normal matrix, the error ellipses of the free stations and the display
// that keeps them on the CAD window until Esc, and the weights and closure
// the adjustment settings give.

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCadWindow;
struct _bsRECT;

// Arc seconds per radian.
constexpr double kSurveyRho = 206264.8063;

// One name of an adjustment. Each adjustment keeps its own convention for
// the unknown index of a fixed station (the traverse 0, the control network
// -1); only a free station's index counts.
struct NetworkStation {
    std::string name;
    // A free station's corrections are unknowns 2 x index and 2 x index + 1
    // past the orientations.
    int unknown = 0;
    int free = 0;
    // The control network's current coordinates.
    double y = 0;
    double x = 0;
};

// When name is among the first count entries of list: 1, nothing changed.
// Otherwise entry count becomes the name with the free flag and 0 is
// answered; a free entry takes unknown as its index and unknown is
// incremented, a fixed one gets index 0. -1 when the list has no room at
// count. The caller advances count.
int surveyAddStation(int count, std::span<NetworkStation> list, std::string_view name, int free, int& unknown);
// The free flag of the named entry among the first count, 0 when absent.
int surveyStationIsFree(int count, std::span<const NetworkStation> list, std::string_view name);
// The unknown index of the named entry among the first count, -1 when absent.
int surveyStationUnknown(std::string_view name, int count, std::span<const NetworkStation> list);

// The symmetric positive-definite m x m matrix (row order) replaced by its
// inverse, both triangles written: 1. 0 when a pivot of its Cholesky
// factorisation is not positive, the matrix then being left part-worked.
int surveyInvertNormals(int m, double* matrix);

// One iteration's least squares on the weighted design matrix A (rows x u,
// row order) and right-hand sides l: N = At A (u x u) and g = At l. A
// network's rows hold a handful of cells each; the zero cells are passed by.
void surveyFormNormals(int rows, int u, const double* design, const double* rhs, double* normals, double* g);
// solution = N-1 g of the inverted normal matrix.
void surveySolveNormals(int u, const double* inverse, const double* g, double* solution);
// Whether no coordinate correction (solution[first] to solution[u - 1])
// exceeds the closure: one of exactly the closure has converged, one that
// is no number has not.
bool surveyCorrectionsWithin(int u, const double* solution, int first, double closure);
// weighted[i] = (A solution - l)[i], the residual of row i times its weight.
void surveyWeightedResiduals(int rows, int u, const double* design, const double* rhs, const double* solution,
                             double* weighted);
// The unit weight's standard deviation: sqrt(sum of the squared weighted
// residuals / (rows - u)); without redundancy the plain sum, zero but for
// rounding.
double surveyUnitWeightDeviation(int rows, int u, const double* weighted);

// The axes of the error ellipse of a station's cofactors scaled by the unit
// weight's standard deviation.
struct EllipseAxes {
    double semiMajor = 0;
    double semiMinor = 0;
    // Bearing of the major axis, radians from the x axis toward the y axis.
    double bearing = 0;
    // Major over minor, of the cofactors, so that it stays the shape when
    // sigma0 vanishes; 1 for a block without a positive minor axis.
    double ratio = 1;
};
EllipseAxes surveyEllipseAxes(double qxx, double qyy, double qxy, double sigma0);

// One free station's error ellipse as the display draws it.
struct ErrorEllipse {
    double centreY = 0;
    double centreX = 0;
    // The end of the semi-major axis.
    double axisY = 0;
    double axisX = 0;
    double majorAxis = 0;
    double ratio = 1;
    // Degrees counter-clockwise from the drawing's horizontal.
    double rotation = 0;
};
// The ellipse about (y, x) of the cofactors Qxx, Qyy, Qxy and sigma0.
ErrorEllipse surveyErrorEllipse(double qxx, double qyy, double qxy, double sigma0, double y, double x);

// The library's ellipses replaced by these (any earlier set let go with the
// display that showed it), drawn from now on at every redraw, until the CAD
// function they start ends (Esc).
void surveyShowEllipses(std::vector<ErrorEllipse> ellipses);
// The set the display draws; empty when none is shown.
const std::vector<ErrorEllipse>& surveyShownEllipses();
// The redraw hook: every stored ellipse in the library's default pen.
void surveyEllipseRedraw(_bsRECT* view);
// The CAD function of the display: the prompt on start and resume, cleared
// on suspend; on end the redraw hook removed and the ellipses let go.
void surveyEllipseHook(CCadWindow* cad, short code, double x, double y);

// What the adjustment settings give an adjustment: the row weights
// 1 / accuracy and the closure it iterates to.
struct NetAdjustWeights {
    // Per arc second.
    double direction = 0;
    // Per metre.
    double distance = 0;
    // Metres.
    double closure = 0;
};
