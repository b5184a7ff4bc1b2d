#pragma once
// The ellipsoid of a datum of the datums file. A record is "name,<identification>"
// where the identification is anything PROJ resolves to an object with an
// ellipsoid ("EPSG:4326", "+proj=longlat +ellps=clrk80 +type=crs"). A datum that is
// not listed or not resolved takes WGS 84's ellipsoid, the list's default.

namespace tvproj {

struct Ellipsoid {
    double semiMajor;
    double inverseFlattening;  // 0 for a sphere
    bool operator==(const Ellipsoid&) const = default;
};

Ellipsoid DatumEllipsoid(int datumNumber);
// Forgets the ellipsoids found, so the datums file is read again.
void ForgetDatumEllipsoids();

}  // namespace tvproj
