#pragma once
// The values of one ENQUIRE keyword, shared by its text and compiled forms.

#include <string>
#include <vector>

class tCadEngine;

// When a compiled ENQUIRE stores a value, by the number of variable operands
// left after the keyword (DATA counting its name).
enum class tEnquiryStore { kAlways, kAtLeast, kExactly };

struct tEnquiryValue {
    bool isText = false;
    double number = 0;
    std::string text;
    bool stored = true;  // false: the value takes its variable's place but is not stored
    tEnquiryStore when = tEnquiryStore::kAlways;
    int operands = 0;
};

struct tEnquiryAnswer {
    enum Status { kDone, kUnknown, kNotAvailable } status = kDone;
    std::vector<tEnquiryValue> values;
    // Variable names the text form reads (-1: one for each value).
    int names = -1;

    void Number(double value, tEnquiryStore when = tEnquiryStore::kAlways, int operands = 0) {
        values.push_back({false, value, {}, true, when, operands});
    }
    void Text(std::string value, tEnquiryStore when = tEnquiryStore::kAlways, int operands = 0) {
        values.push_back({true, 0, std::move(value), true, when, operands});
    }
    // Nothing is stored, but the names are read.
    void StoreNothing() {
        for (tEnquiryValue& v : values)
            v.stored = false;
    }
    int NameCount() const { return names >= 0 ? names : static_cast<int>(values.size()); }
};

// Not-found values of the element searches.
inline constexpr double kEnquiryNone = -999999;
inline constexpr double kEnquiryFar = 999999;
inline constexpr const char* kEnquiryNull = "<NULL>";

// Asks a keyword's further answers and works out its values; compiled
// selects the compiled form's differences. The keyword is upper case.
void cadEnquiryValues(tCadEngine& engine, const std::string& keyword, bool compiled, tEnquiryAnswer& answer);

// The keywords about elements and objects (nearest element, data items,
// objects by name); false when the keyword is none of them.
bool cadEnquireElements(tCadEngine& engine, const std::string& keyword, bool compiled,
                        tEnquiryAnswer& answer);
