/*
 * Puts a Yes/No question under the caller's caption before a change that other users may notice;
 * any answer but Yes means stop.
 */
#include "map/shell/map_multi_user_question.h"

#include "map/database/map_messages.h"
#include "platform/ui/message_box.h"

bool mapAskMultiUserContinue(const char* caption) {
    return MessageBox(mapMessageOwner(),
                      "This can potentially affect all other users\ncurrently logged-in in a multi-user "
                      "scenario.\nContinue ?",
                      caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
