#pragma once
// The compiled macro file: its header and every 16-bit code, shared by the
// compiler that writes it and the run time that executes it. A compiled file
// fits only the verb table it was compiled against (verbs are stored by index).

#include <cstdint>

namespace macro_file {

// Header: "RP", revision, reserved bytes, then the two offsets.
inline constexpr char kMagic0 = 'R';
inline constexpr char kMagic1 = 'P';
inline constexpr std::uint8_t kMajorRevision = 2;
inline constexpr std::uint8_t kMinorRevision = 0;
inline constexpr int kMainOffsetAt = 9;     // int32: the main program's first record
inline constexpr int kTablesOffsetAt = 13;  // int32: the tables
inline constexpr int kHeaderSize = 17;

// Capacities of the tables, shared by compiler and run time.
inline constexpr int kMaxNumericVariables = 500;
inline constexpr int kMaxStringVariables = 200;
inline constexpr int kMaxCompiledStringVariables = 150;
inline constexpr int kMaxArrays = 50;
inline constexpr int kMaxProcedures = 50;
inline constexpr int kMaxParameters = 20;
inline constexpr int kMaxSourceFiles = 30;

// The label that ends a SWITCH's chain of case labels: it always matches.
inline constexpr std::int32_t kDefaultCaseChainEnd = 999999999;

}  // namespace macro_file

// Codes of statements, expressions and operands (little-endian int16).
enum tMacroCode : std::int16_t {
    kCodeNotEqual = 35,  // '#'
    kCodeMultiply = 42,  // '*'
    kCodePlus = 43,      // '+'
    kCodeMinus = 45,     // '-'
    kCodeDivide = 47,    // '/'
    kCodeLess = 60,      // '<'
    kCodeAssign = 61,    // '='
    kCodeGreater = 62,   // '>'
    kCodePower = 94,     // '^'
    kCodeIf = 257,
    kCodeElse = 258,
    kCodeWhile = 259,
    kCodeExit = 260,
    kCodeProc = 261,
    kCodeEndProc = 262,
    kCodeBreak = 265,
    kCodeSwitch = 266,
    kCodeCase = 267,
    kCodeDefault = 268,
    kCodeAnd = 270,
    kCodeOr = 271,
    kCodeNot = 272,
    kCodeReturn = 273,
    kCodeAt = 274,
    kCodePtr = 275,
    kCodeVariable = 276,
    kCodeUnaryMinus = 277,
    kCodeStringConst = 278,
    kCodeStringVar = 279,
    kCodeConstant = 280,
    kCodeFunction = 281,  // a verb statement
    kCodeNumericType = 284,
    kCodeStringType = 285,
    kCodeArrayElem = 286,
    kCodeStringFunc = 287,
    kCodeVarFunc = 288,
    kCodeArgument = 290,
    kCodeProcCall = 291,
    kCodeArgList = 292,  // parse tree only
    kCodeFunc = 293,     // parse tree only: a verb with operands
    kCodeEquals = 294,
    kCodeCoord = 295,
    kCodeNumberPair = 296,  // parse tree only
    kCodeModifier = 297,    // parse tree only
    kCodeLineNo = 298,
    kCodeEndWhile = 299,
    kCodeEndProg = 300,
    kCodeEndSwitch = 301,
    kCodeExclam = 303,    // "!": keep the question's default
    kCodeSpaceBar = 304,  // "[#]": end a series of points
    kCodeGreaterEqual = 305,
    kCodeLessEqual = 306,
    kCodePick = 307,  // "[?]": the user picks the point
    kCodeTab = 308,
    kCodeEmptyArgs = 309,  // parse tree only: CALL P()
};

// The operators of two numbers: their code, then the left and the right operand.
constexpr bool macIsBinaryOperator(int code) {
    switch (code) {
        case kCodePlus:
        case kCodeMinus:
        case kCodeMultiply:
        case kCodeDivide:
        case kCodePower:
        case kCodeEquals:
        case kCodeNotEqual:
        case kCodeLess:
        case kCodeGreater:
        case kCodeGreaterEqual:
        case kCodeLessEqual:
        case kCodeAnd:
        case kCodeOr:
            return true;
        default:
            return false;
    }
}

// Marks of a coordinate operand, added.
inline constexpr int kCoordSetCursor = 1;  // '%'
inline constexpr int kCoordRelative = 2;   // '@'
inline constexpr int kCoordEndMark = 4;    // '#'

// Numbers of the numeric functions (VARFUNC) and string functions (STRINGFUNC).
enum tMacroFunction : std::int16_t {
    kFuncSqrt = 1,
    kFuncInt,
    kFuncAbs,
    kFuncSin,
    kFuncCos,
    kFuncTan,
    kFuncAsin,
    kFuncAcos,
    kFuncAtan,
    kFuncAtan2,
    kFuncStrcmp,
    kFuncLen,
    kFuncVal,
    kFuncNum,
    kFuncReply,
    kFuncNoReply,
    kFuncEof,
    kFuncStrstr,
    kFuncLn,
    kFuncShell,
    kFuncChr = 150,
    kFuncJoin,
    kFuncSubstr,
    kFuncValStr,
    kFuncStrupr,
    kFuncStrlwr,
    kFuncValUnit,
    kFuncValAng,
    kFuncValAngRel,
    kFuncTrim,
    kFuncTrimLeft,
    kFuncTrimRight,
};
