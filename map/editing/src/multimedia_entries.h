#pragma once
// The texts of multimedia values: entries "file;description;", a file
// text's program or file name and its argument words, "%field%" placeholders.

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A field's value as whole entries, to follow another field's: a lone file
// text gets an empty description, a last file text without its description
// gets one too, an entry without its closing ";" gets it.
std::string mapWholeMultimediaEntries(const std::string& value);

// The (file text, description) pairs of a list cut at every ";"; a last
// unpaired part (the empty part after a closing ";") is dropped.
std::vector<std::pair<std::string, std::string>> mapMultimediaEntries(const std::string& list);

// A file text cut into the file (or program) name and the words of its
// argument text. A name written between double quotes ends at the quote that
// a blank follows; any other at the first blank. The words are cut before
// any placeholder is filled, so a field's value never makes words of its own.
struct tFileText {
    std::string name;
    std::vector<std::string> arguments;
};
tFileText mapSplitFileText(const std::string& text);

// What a placeholder's field gives: its value, nothing (the placeholder
// stays), or the end of all filling.
struct tPlaceholderValue {
    enum class Kind { Value, Keep, Stop } kind = Kind::Keep;
    std::string value;
};
// Fills "%field%" placeholders from the start: a filled value is never
// searched again, a kept placeholder's second "%" is passed, a lone "%" ends
// the filling. False when valueOf said stop.
bool mapFillPlaceholders(std::string& text, const std::function<tPlaceholderValue(const std::string&)>& valueOf);
