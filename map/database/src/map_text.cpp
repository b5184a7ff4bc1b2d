#include "map_text.h"

#include <cctype>

std::string mapUpperText(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

std::string mapTrimmedRight(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
