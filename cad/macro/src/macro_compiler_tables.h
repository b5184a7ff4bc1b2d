#pragma once
// The macro compiler's process-wide tables (names, constants, the statement's
// parse tree, open blocks) and the limits the source language sets on them.

#include <cstdint>
#include <string>
#include <vector>

namespace macro_compiler {

inline constexpr int kMaxNodes = 400;
inline constexpr int kMaxConstants = 150;
inline constexpr int kMaxStringConstants = 150;
inline constexpr int kMaxBlocks = 30;
inline constexpr int kMaxArgumentLists = 48;
inline constexpr int kMaxArguments = 20;
inline constexpr int kMaxIncludeLevels = 10;  // the main file and 9 nested includes
inline constexpr int kMaxParserStates = 150;
inline constexpr int kMaxWordLength = 32;
inline constexpr int kMaxNumberLength = 50;
inline constexpr int kMaxStringLength = 256;
inline constexpr int kMaxLineText = 159;
inline constexpr int kMaxIncludeLine = 4092;

// One node of a statement's parse tree: its type is a code of the compiled
// file; a and b hold child node numbers or values by type.
struct tNode {
    int type = 0;
    int a = 0;
    int b = 0;
};

struct tNumericVariable {
    std::string name;
    double initial = 0;
};

struct tStringVariable {
    std::string name;
    std::string initial;
    bool hasInitial = false;
};

struct tArrayEntry {
    std::string name;
    std::int16_t dimension = 0;
};

struct tProcedureEntry {
    std::string name;
    std::int32_t offset = 0;  // of its PROC code in the compiled file
};

struct tParameterEntry {
    std::string name;
    int type = 0;  // 284 numeric, 285 string
};

struct tCompilerTables {
    std::vector<tNumericVariable> numerics;
    std::vector<tStringVariable> strings;
    std::vector<tArrayEntry> arrays;
    std::vector<tProcedureEntry> procedures;
    std::vector<tParameterEntry> parameters;  // of the procedure being compiled
    std::vector<std::string> sourceFiles;
    // Marks: the declaration section's globals, and the first variable of the
    // current procedure or main program (names are searched in both ranges).
    int globalNumerics = 0;
    int globalStrings = 0;
    int firstNumeric = 0;
    int firstString = 0;
    // The current statement's constants and parse tree.
    std::vector<double> constants;
    std::vector<std::string> stringConstants;
    std::vector<tNode> nodes;
    // Offsets still to be filled, of the blocks open.
    std::vector<std::int32_t> blocks;
    bool syntaxError = false;
};

tCompilerTables& Tables();

}  // namespace macro_compiler
