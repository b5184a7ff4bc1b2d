#include "survey/entry/survey_pump_messages.h"

#include "database/points/database_app.h"

int surveyPumpMessages() {
    // The point database's pump runs what waits once, and posts a quit it
    // took again so that the main loop ends too.
    return dbfPumpMessages();
}
