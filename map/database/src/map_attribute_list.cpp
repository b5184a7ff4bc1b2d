/*
 * Joins strings into one block, a null after each and one more at the end.
 */
#include "map/database/map_attribute_list.h"

std::string mapMakeAttributeList(std::initializer_list<std::string> pairs) {
    std::string list;
    for (const std::string& pair : pairs) {
        list += pair;
        list += '\0';
    }
    list += '\0';
    return list;
}
