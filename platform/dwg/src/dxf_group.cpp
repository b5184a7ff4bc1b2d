#include "platform/dwg/dxf_group.h"

tDxfValueKind dxfValueKind(int code) {
    using K = tDxfValueKind;
    if (code < 0)
        return K::kInvalid;
    if (code <= 9)
        return K::kText;
    if (code <= 59)
        return K::kReal;
    if (code <= 79)
        return K::kInt16;
    if (code <= 89)
        return K::kInvalid;
    if (code <= 99)
        return K::kInt32;
    if (code == 100 || code == 101 || code == 102 || code == 105)
        return K::kText;
    if (code <= 109)
        return K::kInvalid;
    if (code <= 149)
        return K::kReal;
    if (code >= 160 && code <= 169)
        return K::kInt64;
    if (code >= 170 && code <= 179)
        return K::kInt16;
    if (code >= 210 && code <= 239)
        return K::kReal;
    if (code >= 270 && code <= 289)
        return K::kInt16;
    if (code >= 290 && code <= 299)
        return K::kBool;
    if (code >= 300 && code <= 309)
        return K::kText;
    if (code >= 310 && code <= 319)
        return K::kBinary;
    if (code >= 320 && code <= 369)
        return K::kText;
    if (code >= 370 && code <= 389)
        return K::kInt16;
    if (code >= 390 && code <= 399)
        return K::kText;
    if (code >= 400 && code <= 409)
        return K::kInt16;
    if (code >= 410 && code <= 419)
        return K::kText;
    if (code >= 420 && code <= 429)
        return K::kInt32;
    if (code >= 430 && code <= 439)
        return K::kText;
    if (code >= 440 && code <= 459)
        return K::kInt32;
    if (code >= 460 && code <= 469)
        return K::kReal;
    if (code >= 470 && code <= 481)
        return K::kText;
    if (code == 999)
        return K::kText;
    if (code >= 1000 && code <= 1003)
        return K::kText;
    if (code == 1004)
        return K::kBinary;
    if (code >= 1005 && code <= 1009)
        return K::kText;
    if (code >= 1010 && code <= 1059)
        return K::kReal;
    if (code >= 1060 && code <= 1070)
        return K::kInt16;
    if (code == 1071)
        return K::kInt32;
    return K::kInvalid;
}
