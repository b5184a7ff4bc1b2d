#pragma once
// The elements of a window's drawing as read back through the gs protocol,
// one text each (kind, pen, line type, points to three decimals, text), for
// comparing a drawing with the one a file made of it.

#include <cstdio>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"

inline std::string DrawnNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return std::string(text) == "-0.000" ? "0.000" : text;
}

// Every element record (object headers left out unless asked) in drawing order.
inline std::vector<std::string> DrawnElements(CCadWindow& w, bool headers = false,
                                              bool selectedOnly = false) {
    std::vector<std::string> out;
    const long handle = w.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, selectedOnly ? 1 : 0);
    for (int type; (type = w.gsGetNextPrim(handle)) > 0;) {
        short t = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
        long identifier = 0, pen = 0, fill = 0;
        float width = 0;
        w.gsGetPrimHeader(t, identifier, mark, layer, pen, lineType, width, fill, symbol);
        std::string e = std::to_string(type) + " L" + std::to_string(layer) + " p" + std::to_string(pen) +
                        " t" + std::to_string(lineType);
        auto points = [&e](std::initializer_list<double> values) {
            for (double v : values)
                e += " " + DrawnNumber(v);
        };
        char text[4200] = {};
        switch (type) {
            case 2: {
                if (!headers)
                    continue;
                char parent[32], name[32];
                short group, state, objectMark, objectLayer;
                double x, y;
                float sx, sy, angle;
                long hatch;
                w.gsGetObject(parent, name, group, x, y, sx, sy, angle, state, objectMark, objectLayer,
                              hatch);
                e += std::string(" ") + parent + ":" + name + " g" + std::to_string(group) + " h" +
                     std::to_string(hatch);
                points({x, y});
                break;
            }
            case 3: {
                double x1, y1, x2, y2;
                w.gsGetLine(x1, y1, x2, y2);
                points({x1, y1, x2, y2});
                break;
            }
            case 4: {
                double sx, sy, cx, cy, ex, ey;
                short reverse;
                float ratio, rotation;
                w.gsGetArc(sx, sy, cx, cy, ex, ey, reverse, ratio, rotation);
                if (reverse != 0)  // the same arc, counter-clockwise
                    std::swap(sx, ex), std::swap(sy, ey);
                points({sx, sy, cx, cy, ex, ey});
                break;
            }
            case 6: {
                char face[64];
                long textPen;
                float height, textWidth, spacing;
                short angle, justification, style, charset;
                w.gsGetFont(face, textPen, height, textWidth, angle, justification, spacing, style, charset);
                double x, y;
                w.gsGetText(x, y, text, sizeof text);
                e += " h" + DrawnNumber(height) + " a" + std::to_string(angle) + " j" +
                     std::to_string(justification);
                points({x, y});
                e += std::string(" '") + text + "'";
                break;
            }
            case 7: {
                double p[6];
                short f1, f2, angle, v1, style, v2;
                w.gsGetDim(p[0], p[1], p[2], p[3], p[4], p[5], f1, f2, angle, v1, style, v2, text);
                points({p[0], p[1], p[2], p[3], p[4], p[5]});
                e += " a" + std::to_string(angle) + std::string(" '") + text + "'";
                break;
            }
            case 8: {
                double p[8];
                short f1, f2, v1, kind, v2;
                w.gsGetAdim(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], f1, f2, v1, kind, v2, text);
                points({p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]});
                e += std::string(" '") + text + "'";
                break;
            }
            case 9: {
                double p[6];
                short f1, f2, v1, style, radius, fb, fc;
                w.gsGetRdim(p[0], p[1], p[2], p[3], p[4], p[5], f1, f2, v1, style, radius, fb, fc, text);
                points({p[0], p[1], p[2], p[3], p[4], p[5]});
                e += std::string(" '") + text + "'";
                break;
            }
            case 10: {
                double x1, y1, x2, y2;
                float length, arrowWidth;
                short blob, slash, arrowPen;
                w.gsGetArrow(x1, y1, x2, y2, length, arrowWidth, blob, slash, arrowPen);
                points({x1, y1, x2, y2, length, arrowWidth});
                break;
            }
            case 36: {
                short spline, closed, count;
                long first, second;
                float polyWidth;
                double carried;
                w.gsGetPolylineheader(spline, closed, first, second, polyWidth, carried, count);
                e += " n" + std::to_string(count);
                for (short i = 0; i < count; ++i) {
                    double x, y;
                    float w1, w2, third;
                    short kind;
                    w.gsGetPolyvertex(i, x, y, w1, w2, third, kind);
                    points({x, y});
                }
                break;
            }
            default:
                break;
        }
        out.push_back(e);
    }
    w.gsFreeListHandle(handle);
    return out;
}
