#pragma once
// The geometry values of the DWG kit: points and vectors in two and three
// dimensions, a 4x4 matrix, and the kit's tolerance for equality tests.

#include <cmath>

struct OdGeContext {
    static constexpr double gTol = 1e-10;  // equal-point and equal-vector tolerance
};

struct OdGeVector3d {
    double x = 0, y = 0, z = 0;
    double length() const { return std::sqrt(x * x + y * y + z * z); }
    OdGeVector3d normal() const {
        const double l = length();
        return l > OdGeContext::gTol ? OdGeVector3d{x / l, y / l, z / l} : *this;
    }
    OdGeVector3d crossProduct(const OdGeVector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    double dotProduct(const OdGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    bool isEqualTo(const OdGeVector3d& v, double tol = OdGeContext::gTol) const {
        return std::fabs(x - v.x) <= tol && std::fabs(y - v.y) <= tol && std::fabs(z - v.z) <= tol;
    }
    OdGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    OdGeVector3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    OdGeVector3d operator-() const { return {-x, -y, -z}; }
    static OdGeVector3d kZAxis() { return {0, 0, 1}; }
};

struct OdGePoint3d {
    double x = 0, y = 0, z = 0;
    OdGePoint3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    OdGeVector3d operator-(const OdGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    bool isEqualTo(const OdGePoint3d& p, double tol = OdGeContext::gTol) const {
        return std::fabs(x - p.x) <= tol && std::fabs(y - p.y) <= tol && std::fabs(z - p.z) <= tol;
    }
};

struct OdGeVector2d {
    double x = 0, y = 0;
    double length() const { return std::hypot(x, y); }
    OdGeVector2d normal() const {
        const double l = length();
        return l > OdGeContext::gTol ? OdGeVector2d{x / l, y / l} : *this;
    }
    // The angle between the two directions, 0 to pi.
    double angleTo(const OdGeVector2d& v) const {
        const double c = x * v.y - y * v.x, d = x * v.x + y * v.y;
        return std::fabs(std::atan2(c, d));
    }
    bool isEqualTo(const OdGeVector2d& v, double tol = OdGeContext::gTol) const {
        return std::fabs(x - v.x) <= tol && std::fabs(y - v.y) <= tol;
    }
    OdGeVector2d operator-() const { return {-x, -y}; }
};

struct OdGePoint2d {
    double x = 0, y = 0;
};

struct OdGeMatrix3d {
    double entry[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};
