# Every feature of a MapInfo file as GDAL's Python binding reads it, in the
# lines the tests print for what tvmitab reads: the fields first, then a
# line a feature.
import sys
from osgeo import gdal, ogr

ogr.UseExceptions()
gdal.PushErrorHandler('CPLQuietErrorHandler')


def field_kind(field):
    kind = field.GetType()
    if kind == ogr.OFTInteger:
        return {ogr.OFSTInt16: 3, ogr.OFSTBoolean: 7}.get(field.GetSubType(), 2)
    if kind == ogr.OFTInteger64:
        return 2
    if kind == ogr.OFTReal:
        return 4 if field.GetWidth() > 0 else 5
    return 6 if kind == ogr.OFTDate else 1


def feature_kind(geometry):
    if geometry is None:
        return 0
    return {ogr.wkbPoint: 1, ogr.wkbLineString: 5, ogr.wkbMultiLineString: 5, ogr.wkbPolygon: 7,
            ogr.wkbMultiPolygon: 7, ogr.wkbMultiPoint: 10}.get(ogr.GT_Flatten(geometry.GetGeometryType()), 0)


def parts(geometry):
    kind = ogr.GT_Flatten(geometry.GetGeometryType())
    if kind in (ogr.wkbPoint, ogr.wkbLineString, ogr.wkbLinearRing):
        return [[geometry.GetPoint_2D(i) for i in range(geometry.GetPointCount())]]
    if kind == ogr.wkbMultiPoint:
        return [[geometry.GetGeometryRef(i).GetPoint_2D(0) for i in range(geometry.GetGeometryCount())]]
    found = []
    for i in range(geometry.GetGeometryCount()):
        found += parts(geometry.GetGeometryRef(i))
    return found


source = ogr.Open(sys.argv[1])
layer = source.GetLayer(0)
definition = layer.GetLayerDefn()
fields = [definition.GetFieldDefn(i) for i in range(definition.GetFieldCount())]
print('fields ' + ' '.join('%s:%d:%d:%d' % (f.GetName(), field_kind(f), f.GetWidth(), f.GetPrecision())
                           for f in fields))
for feature in layer:
    geometry = feature.GetGeometryRef()
    values = [feature.GetFieldAsString(i) if feature.IsFieldSetAndNotNull(i) else '' for i in range(len(fields))]
    vertices = [' '.join('%.17g,%.17g' % point for point in part) for part in
                (parts(geometry) if feature_kind(geometry) else [])]
    print('%d %d [%s] %s' % (feature.GetFID(), feature_kind(geometry), '|'.join(values), ' / '.join(vertices)))
