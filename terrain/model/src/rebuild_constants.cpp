// The projection a damaged file's coordinates are converted with.

#include "rebuild_database.h"

bool terrainRebuildConstants(const RebuildHeader& header, const RebuildQuestions& ask,
                             LOLATCONST& constants) {
    projSetupLOConstants(header.datum, &constants);
    switch (header.version) {
        case 600:  // recorded no projection of its own
            return ask.projection && ask.projection(constants);
        case 601:
        case 602:
            constants.projection = header.projection;
            constants.scaleFactor = header.scaleFactor;
            constants.latitudeOrigin = header.latitudeOrigin;
            constants.falseEasting = header.falseEasting;
            constants.falseNorthing = header.falseNorthing;
            constants.southern = header.southern != 0 ? 1 : 0;
            constants.centralMeridian = header.centralMeridian;
            // Version 601 knew only local, transverse Mercator and UTM.
            if (header.version == 601 && (constants.projection < -1 || constants.projection > 1))
                constants.projection = -1;
            return true;
        default:
            return false;
    }
}
