// The macro compiler's parser: the source language's grammar with its
// operator levels and its one error rule (a statement list that holds a
// statement skips to the next line end), and the writer that puts each
// finished statement into the compiled file in prefix order.

#include <cmath>
#include <cstring>

#include "cad/macro/compiled_codes.h"
#include "macro_compiler_impl.h"

namespace macro_compiler {

namespace {

// Tokens are pulled with one token of lookahead, and recursive-descent methods turn a statement
// into nodes in m_tables.nodes, addressed by index. EmitStatement writes those nodes to m_out
// behind a line record and then clears them, so a node index must not outlive its statement. Block
// statements are written in pieces: a header with an empty jump field, the body's statements, then
// a patch of that field, whose offset is picked up from m_jumpField or m_caseField right after the
// header is written. Syntax errors travel as exceptions to a ParseStatementList that can go on,
// while tStates objects count nesting and abort the parse when it gets too deep.
enum class tAssoc { Left, None };

struct tOperator {
    int code;
    int level;  // the level of the rule once read
    // None makes a second operator of the same level a syntax error instead of grouping it to the
    // left.
    tAssoc assoc;
};

}  // namespace

// ---- tokens ----

const tToken& tMacroCompiler::Peek() {
    // A token is scanned on first need and kept until Take, so repeated peeks see the same one.
    // The returned reference is to m_token itself and its contents change when a later Peek scans
    // the next token, so callers that read on while still needing the old token must hold a copy.
    if (!m_haveToken) {
        m_token = MacroLexer();
        m_haveToken = true;
    }
    return m_token;
}

// Marks the token as used without scanning the next one; m_token keeps its old contents until the
// next Peek.
tToken tMacroCompiler::Take() {
    Peek();
    m_haveToken = false;
    return m_token;
}

bool tMacroCompiler::PeekChar(char c) {
    const tToken& token = Peek();
    return token.kind == tTokenKind::Character && token.character == c;
}

bool tMacroCompiler::PeekKeyword(tKeyword keyword) {
    const tToken& token = Peek();
    return token.kind == tTokenKind::Keyword && token.keyword == keyword;
}

tToken tMacroCompiler::Expect(tTokenKind kind) {
    // On a mismatch the token is left unread. Recover depends on this: if the unexpected token is
    // the line end itself, Recover stops at it and the following line is not lost.
    if (Peek().kind != kind)
        SyntaxError();
    return Take();
}

void tMacroCompiler::ExpectChar(char c) {
    if (!PeekChar(c))
        SyntaxError();
    Take();
}

void tMacroCompiler::ExpectLineEnd() {
    Expect(tTokenKind::LineEnd);
}

void tMacroCompiler::SkipLineEnds() {
    while (Peek().kind == tTokenKind::LineEnd)
        Take();
}

void tMacroCompiler::SyntaxError(const char* what) {
    // The report is made before the throw, while the token and the line text still stand at the
    // error. The handlers therefore do not report it again.
    ReportSyntaxError(what);
    throw tSyntaxError();
}

// Adds to the count of parser states for as long as the object lives, so every way out of a
// method, exceptions included, gives the states back. Each recursive path through the grammar
// passes such a guard, so the limit also bounds the depth of the C++ recursion.
tMacroCompiler::tStates::tStates(tMacroCompiler& compiler, int added) : m_compiler(compiler), m_added(added) {
    compiler.m_states += added;
    if (compiler.m_states > kMaxParserStates) {
        // The parse ends: no statement list takes it back.
        compiler.ReportSyntaxError("yacc stack overflow");
        // The destructor does not run for an object whose constructor throws, so m_states stays
        // raised here. That has no effect because tParseAbort is caught in ParseMacro, where
        // parsing is over.
        throw tParseAbort();
    }
}

tMacroCompiler::tStates::~tStates() {
    m_compiler.m_states -= m_added;
}

void tMacroCompiler::ReportSyntaxError(const char* what) {
    m_tables.syntaxError = true;
    std::string name = CurrentName();
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 may give.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An error at a line end stands at the end of the line that it ends.
    if (m_haveToken && m_token.kind == tTokenKind::LineEnd) {
        // Scanning the line end has already moved the reader to the next line, hence the line
        // number less one and the saved text and length of the previous line.
        Message("*** %s *** %s, line %d : at or near column %d", what, name.c_str(), CurrentLine() - 1,
                static_cast<int>(m_previousLength));
        std::fprintf(m_errors, "\n%s|", m_previous.c_str());
        return;
    }
    Message("*** %s *** %s, line %d : at or near column %d", what, name.c_str(), CurrentLine(),
            static_cast<int>(m_line.size()));
    // The line as read so far, then the rest of it as written in the file.
    std::string rest;
    // Pushed-back characters are read again from the back of m_pushback, so walking it in reverse
    // gives them in source order.
    for (auto it = m_pushback.rbegin(); it != m_pushback.rend() && *it != '\n'; ++it)
        rest.push_back(static_cast<char>(*it));
    const tSource& source = m_sources.back();
    const std::size_t end = source.text.find('\n', source.pos);
    // Equal sizes mean that no line end was met among the pushed-back characters, so the line
    // continues in the source text. With "b)" pushed back and " + 1" unread, rest becomes "b) +
    // 1". Had a line end been found, the line would be complete and the source text would belong
    // to a later one.
    if (rest.size() == m_pushback.size())
        rest +=
            source.text.substr(source.pos, end == std::string::npos ? std::string::npos : end - source.pos);
    // Lines are cut at '\n', so a file with "\r\n" line ends leaves a '\r' to drop.
    if (!rest.empty() && rest.back() == '\r')
        rest.pop_back();
    std::fprintf(m_errors, "\n%s|%s", m_line.substr(0, kMaxLineText).c_str(), rest.c_str());
}

void tMacroCompiler::Recover() {
    // Tokens are dropped up to the next line end, which ends the bad statement.
    for (;;) {
        // The first token taken may be the one that caused the error, since it was peeked and not
        // consumed. Reaching the end of input leaves no statement to go on with, so the whole
        // parse is given up.
        const tToken token = Take();
        if (token.kind == tTokenKind::LineEnd)
            break;
        if (token.kind == tTokenKind::EndOfInput)
            throw tParseAbort();
    }
    // Nodes and constants of the half-read statement are dropped so that the next one starts with
    // empty tables. Bytes already written to m_out are not taken back.
    ClearStatement();
}

int tMacroCompiler::macNewNode(int type, int a, int b) {
    std::vector<tNode>& nodes = m_tables.nodes;
    if (nodes.size() >= static_cast<std::size_t>(kMaxNodes))
        Fatal("Internal error: number of nodes in parse tree exceeds %d", kMaxNodes);
    // The index is handed out rather than a reference because push_back may move the vector's
    // storage.
    nodes.push_back({type, a, b});
    return static_cast<int>(nodes.size()) - 1;
}

// ---- program, declarations, procedures ----

void tMacroCompiler::ParseMacro() {
    // The three sections have a fixed order: declarations, procedures, main statements. A type
    // word after the first procedure therefore reaches ParseStatementList, which finds no
    // statement in it, and parsing ends there. The same happens when the main section is empty, as
    // a list needs at least one statement.
    try {
        for (;;) {
            const tToken& token = Peek();
            if (token.kind == tTokenKind::LineEnd)
                Take();
            else if (token.kind == tTokenKind::TypeWord || PeekKeyword(tKeyword::Array))
                ParseDeclaration();
            else
                break;
        }
        for (;;) {
            if (Peek().kind == tTokenKind::LineEnd)
                Take();
            else if (PeekKeyword(tKeyword::Proc))
                ParseProcedure();
            else
                break;
        }
        ParseStatementList(tList::Main);
        if (Peek().kind != tTokenKind::EndOfInput)
            SyntaxError();
        // The end code goes through EmitStatement like any statement, so it has a line record in
        // front of it too.
        EmitStatement(macNewNode(kCodeEndProg));
    } catch (const tSyntaxError&) {
        // No statement list to go on in: parsing ends.
    } catch (const tParseAbort&) {
    }
}

void tMacroCompiler::ParseDeclaration() {
    const tToken word = Take();
    if (word.kind == tTokenKind::TypeWord && word.value == kCodeNumericType) {
        const tToken variable = Expect(tTokenKind::Variable);
        // The token carries a node index; that node's first field is the number of the variable in
        // its table. Constants are reached the same way, through their node to the constants
        // table.
        const int number = m_tables.nodes[variable.node].a;
        if (PeekChar('=')) {
            Take();
            const tToken constant = Expect(tTokenKind::Constant);
            m_tables.numerics[number].initial = m_tables.constants[m_tables.nodes[constant.node].a];
        }
        ExpectLineEnd();
        // Set again after each declaration, so the last one leaves the count of all variables
        // known before procedures and main statements are parsed.
        m_tables.globalNumerics = static_cast<int>(m_tables.numerics.size());
    } else if (word.kind == tTokenKind::TypeWord) {
        const tToken variable = Expect(tTokenKind::StringVar);
        const int number = m_tables.nodes[variable.node].a;
        if (PeekChar('=')) {
            Take();
            const tToken constant = Expect(tTokenKind::StringConst);
            tStringVariable& entry = m_tables.strings[number];
            entry.initial = m_tables.stringConstants[m_tables.nodes[constant.node].a];
            entry.hasInitial = true;
        }
        ExpectLineEnd();
        m_tables.globalStrings = static_cast<int>(m_tables.strings.size());
    } else {
        // For an array just the form "name[dimension]" is checked here; nothing from these tokens
        // is stored by the parser.
        Expect(tTokenKind::ArrayElem);
        ExpectChar('[');
        Expect(tTokenKind::Dimension);
        ExpectChar(']');
        ExpectLineEnd();
    }
    // A declaration leaves nothing to write; its constants count until the first statement.
    m_tables.nodes.clear();
}

void tMacroCompiler::ParseProcedure() {
    Take();  // PROC: the scanner writes the PROC code with the name
    Expect(tTokenKind::ProcName);
    ExpectChar('(');
    if (Peek().kind == tTokenKind::TypeWord) {
        Take();
        Expect(tTokenKind::FormalArg);
    }
    while (PeekChar(',')) {
        Take();
        Expect(tTokenKind::TypeWord);
        Expect(tTokenKind::FormalArg);
    }
    ExpectChar(')');
    ExpectLineEnd();
    // The parameter count and then one type code per parameter follow the PROC code, ahead of the
    // body. For two parameters that is three 16-bit values.
    Emit16(static_cast<int>(m_tables.parameters.size()));
    for (const tParameterEntry& parameter : m_tables.parameters)
        Emit16(parameter.type);
    // Empty lines must go before the body is parsed, because a list that holds no statement yet
    // treats a line end as a syntax error.
    SkipLineEnds();
    ParseClosedList(tList::Procedure);
    Emit16(kCodeEndProc);
    // Parameters belong to one procedure, so the table is emptied for the next. Moving
    // firstNumeric and firstString to the table ends sets the variables made so far apart from
    // those that come later.
    m_tables.parameters.clear();
    m_tables.firstNumeric = static_cast<int>(m_tables.numerics.size());
    m_tables.firstString = static_cast<int>(m_tables.strings.size());
    // Overwritten after each procedure, so in the end it is the offset just past the last one,
    // where the main statements begin.
    m_mainOffset = static_cast<std::int32_t>(m_out.size());
    ClearStatement();
}

// ---- statements ----

bool tMacroCompiler::StartsStatement(const tToken& token) const {
    switch (token.kind) {
        case tTokenKind::Variable:
        case tTokenKind::StringVar:
        case tTokenKind::ArrayElem:
        case tTokenKind::Verb:
            return true;
        case tTokenKind::Keyword:
            switch (token.keyword) {
                case tKeyword::At:
                case tKeyword::Call:
                case tKeyword::Break:
                case tKeyword::Exit:
                case tKeyword::Return:
                case tKeyword::If:
                case tKeyword::While:
                case tKeyword::Switch:
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

// Tells whether the token closes this kind of list; the token stays unread for the caller to deal
// with. A case's list also ends at the next CASE or DEFAULT, which lets ParseSwitch go on with the
// next label.
bool tMacroCompiler::EndsList(tList list, const tToken& token) const {
    const bool keyword = token.kind == tTokenKind::Keyword;
    switch (list) {
        case tList::Main:
            return token.kind == tTokenKind::EndOfInput;
        case tList::Procedure:
            return keyword && token.keyword == tKeyword::EndProc;
        case tList::Block:
        case tList::Default:
            return token.kind == tTokenKind::Character && token.character == '}';
        case tList::Case:
            return (token.kind == tTokenKind::Character && token.character == '}') ||
                   (keyword && (token.keyword == tKeyword::Case || token.keyword == tKeyword::Default));
    }
    return false;
}

// Parses statements until the list's closing token, which it leaves unread. While the list is
// empty, neither a line end nor a closing token is accepted, so callers skip line ends first and
// test separately where an empty list is allowed. holdsStatement is true when a list is taken up
// again after an error behind its closing token.
void tMacroCompiler::ParseStatementList(tList list, bool holdsStatement) {
    tStates guard(*this, 1);
    int statements = holdsStatement ? 1 : 0;
    // These values are the state to return to after an error. Nested statements may have opened
    // blocks and argument lists that the exception left unclosed.
    const std::size_t blocks = m_tables.blocks.size();
    const int states = m_states;
    const int argumentLists = m_argumentLists;
    for (;;) {
        try {
            const tToken& token = Peek();
            if (statements > 0 && token.kind == tTokenKind::LineEnd) {
                Take();
                continue;
            }
            if (statements > 0 && EndsList(list, token))
                return;
            if (!StartsStatement(token))
                SyntaxError();
            ParseStatement();
            ++statements;
        } catch (const tSyntaxError&) {
            // Back in this list only when it already holds a statement.
            if (statements == 0)
                throw;
            // Drops the jump fields of blocks opened inside the bad statement; otherwise a later
            // CloseBlock would return the field of an abandoned block.
            m_tables.blocks.resize(blocks);
            m_states = states;
            // ParseArguments lowers this count only on its normal way out, so an exception leaves
            // it raised. Without the reset, repeated errors inside calls would add up to the
            // nesting limit.
            m_argumentLists = argumentLists;
            Recover();
        }
    }
}

// A braced block or a procedure body, then the "}" or "ENDPROC" that ends it
// and that token's line end. An error after the closing token is still the
// list's: it skips to the line end and the list goes on.
void tMacroCompiler::ParseClosedList(tList list) {
    ParseStatementList(list);
    for (;;) {
        Take();
        if (Peek().kind == tTokenKind::LineEnd) {
            Take();
            return;
        }
        ReportSyntaxError("syntax error");
        Recover();
        // The list is resumed as one that already holds a statement. After "} x" the rest of the
        // line is skipped, and the list then needs another closing token, which may come at once.
        ParseStatementList(list, true);
    }
}

void tMacroCompiler::ParseStatement() {
    const tToken& token = Peek();
    if (token.kind == tTokenKind::Keyword) {
        switch (token.keyword) {
            case tKeyword::If:
                ParseIf();
                return;
            case tKeyword::While:
                ParseWhile();
                return;
            case tKeyword::Switch:
                ParseSwitch();
                return;
            default:
                break;
        }
    }
    // The tree is complete and the line end seen before anything is written, so an error within a
    // simple or verb statement leaves no bytes of it behind.
    const int statement = token.kind == tTokenKind::Verb ? ParseVerbStatement() : ParseSimpleStatement();
    ExpectLineEnd();
    EmitStatement(statement);
}

void tMacroCompiler::ParseIf() {
    tStates guard(*this, 2);
    Take();
    const int condition = ParseExpression();
    ExpectLineEnd();
    EmitStatement(macNewNode(kCodeIf, condition));
    // Must be copied at once: every IF, WHILE or SWITCH written inside the body sets m_jumpField
    // anew.
    const std::int32_t jump = m_jumpField;
    OpenBlock(jump);
    ParseBody();
    // ELSE has to be the very next token after the body's own line end; further line ends are not
    // skipped here.
    const bool otherwise = PeekKeyword(tKeyword::Else);
    // The IF's jump lands on the ELSE record, which the run time passes over.
    Patch32(jump, static_cast<std::int32_t>(m_out.size()));
    CloseBlock();
    if (!otherwise)
        return;
    Take();
    // The ELSE record is its code and a 32-bit offset of the end of the ELSE body. With the code
    // at offset 100, the field is at 102 and the body starts at 106. It is written directly,
    // without a line record.
    Emit16(kCodeElse);
    const std::int32_t elseJump = static_cast<std::int32_t>(m_out.size());
    Emit32(0);
    ExpectLineEnd();
    OpenBlock(elseJump);
    ParseBody();
    Patch32(elseJump, static_cast<std::int32_t>(m_out.size()));
    CloseBlock();
}

void tMacroCompiler::ParseWhile() {
    tStates guard(*this, 2);
    Take();
    const int condition = ParseExpression();
    ExpectLineEnd();
    EmitStatement(macNewNode(kCodeWhile, condition));
    const std::int32_t jump = m_jumpField;
    OpenBlock(jump);
    ParseBody();
    Emit16(kCodeEndWhile);
    // ENDWHILE points back at the loop's jump field, not at its code. If the WHILE code is at 105,
    // the field is at 107 and 107 is written here; the field itself then receives the offset just
    // past this value, where the loop is left.
    Emit32(jump);
    Patch32(jump, static_cast<std::int32_t>(m_out.size()));
    CloseBlock();
}

void tMacroCompiler::ParseSwitch() {
    tStates guard(*this, 4);
    Take();
    const int selector = ParseExpression();
    ExpectLineEnd();
    EmitStatement(macNewNode(kCodeSwitch, selector));
    const std::int32_t exit = m_jumpField;
    OpenBlock(exit);
    // A SWITCH keeps two entries open: the exit field below and, on top, the link field of the
    // latest case. Both must be closed at the end, in that order from the top.
    OpenBlock(m_caseField);
    ExpectChar('{');
    ExpectLineEnd();
    if (!PeekKeyword(tKeyword::Case))
        SyntaxError();
    // The link chain starts in the SWITCH record and runs from label to label. With the record's
    // case field at 20, a first label at 40 and a second at 60, field 20 receives 40 and field 42
    // receives 60. The local copy is needed because a nested SWITCH changes m_caseField.
    std::int32_t pendingLink = m_caseField;
    while (PeekKeyword(tKeyword::Case)) {
        Take();
        const tToken label = Expect(tTokenKind::Constant);
        ExpectChar(':');
        EmitStatement(macNewNode(kCodeCase, label.node));
        // The previous label field's link points at this case's label.
        Patch32(pendingLink, m_caseField);
        // A case record has a 16-bit label followed by its 32-bit link, so the link is two bytes
        // after the label.
        pendingLink = m_caseField + 2;
        m_tables.blocks.back() = pendingLink;
        SkipLineEnds();
        // A case may be empty, as in two labels in a row; calling the list parser then would give
        // a syntax error. A DEFAULT has no such test and must hold a statement.
        if (!EndsList(tList::Case, Peek()))
            ParseStatementList(tList::Case);
    }
    if (PeekKeyword(tKeyword::Default)) {
        Take();
        ExpectChar(':');
        EmitStatement(macNewNode(kCodeDefault));
        Patch32(pendingLink, m_caseField);
        SkipLineEnds();
        ParseStatementList(tList::Default);
    }
    if (!PeekChar('}'))
        SyntaxError();
    Take();
    Emit16(kCodeEndSwitch);
    CloseBlock();
    // The case entry has just been closed, so this call returns the exit field, which is set to
    // the offset after the ENDSWITCH code.
    Patch32(CloseBlock(), static_cast<std::int32_t>(m_out.size()));
    ExpectLineEnd();
}

void tMacroCompiler::ParseBody() {
    tStates guard(*this, 2);
    // The "{" is looked for before line ends are skipped, so it must be the first token of the
    // line after the header. After an extra line end it counts as a syntax error.
    if (PeekChar('{')) {
        Take();
        ExpectLineEnd();
        SkipLineEnds();
        ParseClosedList(tList::Block);
        return;
    }
    SkipLineEnds();
    const tToken& token = Peek();
    // A body without braces is one simple or verb statement; a nested IF, WHILE or SWITCH needs
    // braces. As no list is opened on this path, an error in the statement goes to the list around
    // the whole construct.
    const bool compound = token.kind == tTokenKind::Keyword &&
                          (token.keyword == tKeyword::If || token.keyword == tKeyword::While ||
                           token.keyword == tKeyword::Switch);
    if (!StartsStatement(token) || compound)
        SyntaxError();
    ParseStatement();
}

int tMacroCompiler::ParseSimpleStatement() {
    // A copy is needed, since parsing the right-hand side replaces m_token before token.node or
    // token.value is used.
    const tToken token = Take();
    switch (token.kind) {
        case tTokenKind::Variable:
            ExpectChar('=');
            return macNewNode(kCodeAssign, token.node, ParseExpression());
        case tTokenKind::StringVar:
            ExpectChar('=');
            return macNewNode(kCodeAssign, token.node, ParseStringExpression());
        case tTokenKind::ArrayElem: {
            ExpectChar('[');
            const int index = ParseExpression();
            ExpectChar(']');
            const int element = macNewNode(kCodeArrayElem, token.value, index);
            ExpectChar('=');
            return macNewNode(kCodeAssign, element, ParseExpression());
        }
        case tTokenKind::Keyword:
            break;
        default:
            SyntaxError();
    }
    switch (token.keyword) {
        case tKeyword::At: {
            // The target is read with ParseUnary because ParseExpression would take the "=" that
            // follows as a comparison and swallow the assignment.
            const int target = macNewNode(kCodeAt, ParseUnary());
            ExpectChar('=');
            return macNewNode(kCodeAssign, target, ParseExpression());
        }
        case tKeyword::Call: {
            const tToken procedure = Expect(tTokenKind::ProcName);
            if (!PeekChar('('))
                SyntaxError();
            Take();
            // An empty pair of parentheses is accepted for CALL alone. A procedure or function
            // used inside an expression goes through ParseCall, which requires an argument.
            if (PeekChar(')')) {
                Take();
                return macNewNode(kCodeProcCall, procedure.value, macNewNode(kCodeEmptyArgs));
            }
            const int arguments = ParseArguments();
            ExpectChar(')');
            return macNewNode(kCodeProcCall, procedure.value, arguments);
        }
        case tKeyword::Break:
            return macNewNode(kCodeBreak);
        case tKeyword::Exit:
            return macNewNode(kCodeExit);
        case tKeyword::Return: {
            ExpectChar('(');
            const int value = ParseExpression();
            ExpectChar(')');
            return macNewNode(kCodeReturn, value);
        }
        default:
            SyntaxError();
    }
}

// Operands follow the verb without separators, and each one wraps the tree so far: verb a b
// becomes Func(Func(verb, a), b). Since an expression reads as far as it can, "5 -3" is one
// operand, a subtraction, whereas "5 (3)" is two, because "(" is no binary operator.
int tMacroCompiler::ParseVerbStatement() {
    int verb = Take().node;
    for (;;) {
        const tToken& token = Peek();
        const bool operand =
            StartsExpression(token) || StartsStringExpression(token) ||
            (token.kind == tTokenKind::Character && (token.character == '[' || token.character == '!')) ||
            (token.kind == tTokenKind::Keyword && token.keyword == tKeyword::Tab);
        if (!operand)
            return verb;
        tStates guard(*this, 1);
        verb = macNewNode(kCodeFunc, verb, ParseOperand());
    }
}

int tMacroCompiler::ParseOperand() {
    if (PeekChar('!')) {
        Take();
        return macNewNode(kCodeExclam);
    }
    if (PeekKeyword(tKeyword::Tab)) {
        Take();
        ExpectChar('(');
        const int value = ParseExpression();
        ExpectChar(')');
        return macNewNode(kCodeTab, value);
    }
    if (PeekChar('['))
        return ParseCoordinate(true);
    if (StartsStringExpression(Peek()))
        return ParseStringExpression();
    return ParseExpression();
}

// Reads "[?]", "[#]" or "[marks x,y]". The marks must come in the order "#", "@", "%" and are
// added up, so "[#%1,2]" has kCoordEndMark plus kCoordSetCursor as its modifier. The flag operand
// permits "[#]"; in an argument list a "#" must be followed by a full coordinate.
int tMacroCompiler::ParseCoordinate(bool operand) {
    tStates guard(*this, 2);
    ExpectChar('[');
    if (PeekChar('?')) {
        Take();
        ExpectChar(']');
        return macNewNode(kCodePick);
    }
    int marks = 0;
    if (PeekChar('#')) {
        Take();
        if (operand && PeekChar(']')) {
            Take();
            return macNewNode(kCodeSpaceBar);
        }
        marks += kCoordEndMark;
    }
    if (PeekChar('@')) {
        Take();
        marks += kCoordRelative;
    }
    if (PeekChar('%')) {
        Take();
        marks += kCoordSetCursor;
    }
    const int modifier = macNewNode(kCodeModifier, marks);
    const int x = ParseExpression();
    ExpectChar(',');
    const int y = ParseExpression();
    ExpectChar(']');
    return macNewNode(kCodeCoord, modifier, macNewNode(kCodeNumberPair, x, y));
}

// ---- expressions ----

bool tMacroCompiler::StartsExpression(const tToken& token) const {
    switch (token.kind) {
        case tTokenKind::Variable:
        case tTokenKind::NumericParameter:
        case tTokenKind::Constant:
        case tTokenKind::ArrayElem:
        case tTokenKind::NumericFunction:
        case tTokenKind::ProcName:
            return true;
        case tTokenKind::Character:
            return token.character == '-' || token.character == '(';
        case tTokenKind::Keyword:
            return token.keyword == tKeyword::Not || token.keyword == tKeyword::At ||
                   token.keyword == tKeyword::Ptr;
        default:
            return false;
    }
}

bool tMacroCompiler::StartsStringExpression(const tToken& token) const {
    return token.kind == tTokenKind::StringConst || token.kind == tTokenKind::StringVar ||
           token.kind == tTokenKind::StringParameter || token.kind == tTokenKind::StringFunction;
}

// Reads an operand, then folds in operators of at least minimumLevel and leaves the first weaker
// one unread for the caller. Because "*" binds more tightly than "^", 2*3^2 groups as (2*3)^2: the
// right side of "*" is read at level 8, stops at "^" of level 6, and the outer loop takes "^" with
// the finished product on its left.
int tMacroCompiler::ParseExpression(int minimumLevel) {
    // Operator levels, lowest first: OR; AND; = #; > < (no grouping); + -;
    // ^; * /. A ">" or "<" decides by its own level whether it is read, but
    // once followed by "=" its rule has the level of "=".
    auto levelOf = [](const tToken& token) {
        if (token.kind == tTokenKind::Keyword)
            return token.keyword == tKeyword::Or ? 1 : token.keyword == tKeyword::And ? 2 : 0;
        if (token.kind != tTokenKind::Character)
            return 0;
        switch (token.character) {
            case '=':
            case '#':
                return 3;
            case '>':
            case '<':
                return 4;
            case '+':
            case '-':
                return 5;
            case '^':
                return 6;
            case '*':
            case '/':
                return 7;
            default:
                return 0;
        }
    };
    int left = ParseUnary();
    int noGrouping = 0;
    for (;;) {
        const tToken token = Peek();
        const int level = levelOf(token);
        if (level == 0 || level < minimumLevel)
            return left;
        // In a<b<c the right side of the first "<" is read from level 5 and returns at the second
        // one; noGrouping is then 4 and the error is raised. a<b<=c fails likewise, since the
        // level is tested before the "=" is seen.
        if (level == noGrouping)
            SyntaxError();
        Take();
        tOperator op{0, level, tAssoc::Left};
        if (token.kind == tTokenKind::Keyword) {
            op.code = token.keyword == tKeyword::Or ? kCodeOr : kCodeAnd;
        } else if (token.character == '>' || token.character == '<') {
            const bool greater = token.character == '>';
            if (PeekChar('=')) {
                Take();
                // The level drops to 3, so the right side is read from level 4 and may hold a
                // further comparison: a<=b<c groups as a<=(b<c), and a<=b<=c as a<=(b<=c).
                op = {greater ? kCodeGreaterEqual : kCodeLessEqual, 3, tAssoc::Left};
            } else {
                op = {greater ? kCodeGreater : kCodeLess, 4, tAssoc::None};
            }
        } else {
            // Apart from "=", a one-character operator uses its own character as the node type,
            // which macEmitNode later writes unchanged.
            op.code = token.character == '=' ? static_cast<int>(kCodeEquals) : token.character;
        }
        tStates operatorStates(*this, 2);
        // Reading the right side one level higher leaves an operator of equal level to this loop,
        // which groups to the left: a-b-c becomes (a-b)-c.
        const int right = ParseExpression(op.level + 1);
        left = macNewNode(op.code, left, right);
        noGrouping = op.assoc == tAssoc::None ? op.level : 0;
    }
}

// Prefix operators bind more tightly than any binary one, since each takes just another unary
// operand. NOT a = b therefore means (NOT a) = b, and -a*b means (-a)*b.
int tMacroCompiler::ParseUnary() {
    tStates guard(*this, 1);
    if (PeekChar('-')) {
        Take();
        return macNewNode(kCodeUnaryMinus, ParseUnary());
    }
    if (PeekKeyword(tKeyword::Not)) {
        Take();
        return macNewNode(kCodeNot, ParseUnary());
    }
    if (PeekKeyword(tKeyword::At)) {
        Take();
        return macNewNode(kCodeAt, ParseUnary());
    }
    if (PeekKeyword(tKeyword::Ptr)) {
        Take();
        // PTR needs something with a place in memory terms of the grammar: a variable or an AT
        // operand. Constants, calls and array elements are refused.
        if (Peek().kind == tTokenKind::Variable)
            return macNewNode(kCodePtr, Take().node);
        if (!PeekKeyword(tKeyword::At))
            SyntaxError();
        Take();
        return macNewNode(kCodePtr, macNewNode(kCodeAt, ParseUnary()));
    }
    return ParsePrimary();
}

int tMacroCompiler::ParsePrimary() {
    const tToken token = Peek();
    switch (token.kind) {
        case tTokenKind::Variable:
        case tTokenKind::NumericParameter:
        case tTokenKind::Constant:
            Take();
            return token.node;
        case tTokenKind::ArrayElem: {
            Take();
            ExpectChar('[');
            const int index = ParseExpression();
            ExpectChar(']');
            return macNewNode(kCodeArrayElem, token.value, index);
        }
        case tTokenKind::NumericFunction:
            Take();
            return ParseCall(kCodeVarFunc, token.value);
        case tTokenKind::ProcName:
            Take();
            return ParseCall(kCodeProcCall, token.value);
        case tTokenKind::Character:
            if (token.character == '(') {
                // The "(" stands in the state of the operand around it.
                Take();
                // Parentheses get no node of their own; the grouping survives in the shape of the
                // tree. The inner expression starts again at the lowest level.
                const int inner = ParseExpression();
                ExpectChar(')');
                return inner;
            }
            break;
        default:
            break;
    }
    SyntaxError();
}

// Strings have no operators here, so a string expression is a single constant, variable, parameter
// or function call.
int tMacroCompiler::ParseStringExpression() {
    const tToken token = Peek();
    switch (token.kind) {
        case tTokenKind::StringConst:
        case tTokenKind::StringVar:
        case tTokenKind::StringParameter:
            Take();
            return token.node;
        case tTokenKind::StringFunction:
            Take();
            return ParseCall(kCodeStringFunc, token.value);
        default:
            SyntaxError();
    }
}

int tMacroCompiler::ParseCall(int type, int number) {
    tStates guard(*this, 1);  // the "(", beside the name's state
    ExpectChar('(');
    const int arguments = ParseArguments();
    ExpectChar(')');
    return macNewNode(type, number, arguments);
}

// Builds a chain leaning left: a,b,c becomes ArgList(ArgList(a,b),c), and a lone argument is
// returned without any ArgList node. EmitArguments relies on this shape. The depth is counted
// across nested calls, the number of arguments for each list separately.
int tMacroCompiler::ParseArguments() {
    if (++m_argumentLists > kMaxArgumentLists)
        Fatal("Error: %s line %d; argument lists nested more than %d deep", CurrentName().c_str(),
              CurrentLine(), kMaxArgumentLists);
    int list = ParseArgument();
    int count = 1;
    while (PeekChar(',')) {
        Take();
        if (++count > kMaxArguments)
            Fatal("Error: %s line %d; more than %d arguments", CurrentName().c_str(), CurrentLine(),
                  kMaxArguments);
        tStates guard(*this, 1);  // the ",": the list so far took the place of the "("
        list = macNewNode(kCodeArgList, list, ParseArgument());
    }
    --m_argumentLists;
    return list;
}

int tMacroCompiler::ParseArgument() {
    if (PeekChar('['))
        return ParseCoordinate(false);
    if (StartsStringExpression(Peek()))
        return ParseStringExpression();
    return ParseExpression();
}

// ---- writer ----

void tMacroCompiler::Emit16(int value) {
    // Values are cut to their low 16 bits and stored low byte first, so -1 becomes FF FF and 258
    // becomes 02 01.
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    m_out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    m_out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void tMacroCompiler::Emit32(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        m_out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void tMacroCompiler::EmitDouble(double value) {
    std::uint64_t bits;
    // The bits are copied into an integer so that shifting gives the bytes low first on any host,
    // whatever its own byte order.
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        m_out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// Overwrites a field reserved earlier with Emit32 and leaves the size of m_out unchanged. The four
// bytes from at must already exist, as the index is not checked.
void tMacroCompiler::Patch32(std::int32_t at, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        m_out[static_cast<std::size_t>(at) + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Remembers the offset of a jump field that is still to be filled. A SWITCH uses up two of the
// kMaxBlocks entries, an IF or WHILE one.
void tMacroCompiler::OpenBlock(std::int32_t at) {
    if (m_tables.blocks.size() >= static_cast<std::size_t>(kMaxBlocks))
        Fatal("Error: %s line %d; more than %d blocks open", CurrentName().c_str(), CurrentLine() - 1,
              kMaxBlocks);
    m_tables.blocks.push_back(at);
}

std::int32_t tMacroCompiler::CloseBlock() {
    if (m_tables.blocks.empty())
        Fatal("Internal error; blocklevel < 0");
    const std::int32_t at = m_tables.blocks.back();
    m_tables.blocks.pop_back();
    return at;
}

// Every node index handed out before this call is invalid afterwards. Variables and procedures are
// kept, as they outlast a statement.
void tMacroCompiler::ClearStatement() {
    m_tables.constants.clear();
    m_tables.stringConstants.clear();
    m_tables.nodes.clear();
}

void tMacroCompiler::EmitStatement(int node) {
    // A node has two links, but a line record needs source number, line and statement, so this
    // type 0 node holds the last two. The writer unpacks it inside the line record; it has no
    // output of its own.
    const int holder = macNewNode(0, CurrentLine() - 1, node);
    macEmitNode(macNewNode(kCodeLineNo, SourceNumber(), holder));
    ClearStatement();
}

void tMacroCompiler::EmitArguments(int node) {
    const std::vector<tNode>& nodes = m_tables.nodes;
    if (nodes[node].type == kCodeEmptyArgs) {
        Emit16(0);
        return;
    }
    std::vector<int> arguments;
    // Walking down the chain meets the last argument first, and the node that is no ArgList is the
    // first one. For a,b,c the vector holds c, b, a, and writing it in reverse restores the source
    // order after the count 3.
    for (; nodes[node].type == kCodeArgList; node = nodes[node].a)
        arguments.push_back(nodes[node].b);
    arguments.push_back(node);
    Emit16(static_cast<int>(arguments.size()));
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it)
        macEmitNode(*it);
}

// Writes a node's code and fields and then its children, recursively; a = b + 1 comes out as
// assign, variable a, plus, variable b, constant 1. It adds no nodes, so references into the node
// table hold throughout. For IF, WHILE, SWITCH, CASE and DEFAULT it also records where the fields
// to patch are.
void tMacroCompiler::macEmitNode(int node) {
    const tNode n = m_tables.nodes[node];
    if (n.type == kCodeAssign || macIsBinaryOperator(n.type)) {
        Emit16(n.type);
        macEmitNode(n.a);
        macEmitNode(n.b);
        return;
    }
    switch (n.type) {
        case kCodeLineNo: {
            const tNode holder = m_tables.nodes[n.b];
            Emit16(kCodeLineNo);
            // The source number has a single byte in the record, so just its low 8 bits are kept.
            m_out.push_back(static_cast<std::uint8_t>(n.a));
            Emit16(holder.a);
            macEmitNode(holder.b);
            return;
        }
        case kCodeConstant:
            Emit16(n.type);
            EmitDouble(m_tables.constants[n.a]);
            return;
        case kCodeStringConst: {
            const std::string& text = m_tables.stringConstants[n.a];
            Emit16(n.type);
            // The length counts the closing zero byte: "AB" is written as length 3, then A, B and
            // 0.
            Emit16(static_cast<int>(text.size()) + 1);
            m_out.insert(m_out.end(), text.begin(), text.end());
            m_out.push_back(0);
            return;
        }
        case kCodeVariable:
        case kCodeStringVar:
            Emit16(n.type);
            Emit16(n.a);
            return;
        case kCodeArgument:
            Emit16(n.type);
            Emit16(n.b);
            Emit16(n.a);
            return;
        case kCodeArrayElem:
            Emit16(n.type);
            Emit16(n.a);
            macEmitNode(n.b);
            return;
        case kCodeVarFunc:
        case kCodeStringFunc:
            Emit16(n.type);
            Emit16(n.a);
            EmitArguments(n.b);
            return;
        case kCodeProcCall:
            Emit16(n.type);
            // The call holds the procedure's offset as the table has it at this moment; it is not
            // patched later.
            Emit32(m_tables.procedures[n.a].offset);
            EmitArguments(n.b);
            return;
        case kCodeFunction:
        case kCodeFunc: {
            // The operands hang below the verb, the last one at the top.
            std::vector<int> operands;
            int verb = node;
            // A verb without operands arrives as a plain kCodeFunction node: the loop does not run
            // and the count is 0. With operands the record still begins with kCodeFunction, never
            // kCodeFunc.
            for (; m_tables.nodes[verb].type == kCodeFunc; verb = m_tables.nodes[verb].a)
                operands.push_back(m_tables.nodes[verb].b);
            Emit16(kCodeFunction);
            Emit16(m_tables.nodes[verb].a);
            Emit16(static_cast<int>(operands.size()));
            for (auto it = operands.rbegin(); it != operands.rend(); ++it)
                macEmitNode(*it);
            return;
        }
        case kCodeCoord: {
            const tNode pair = m_tables.nodes[n.b];
            Emit16(n.type);
            // The modifier and number-pair nodes are taken apart here, giving marks, x and y in a
            // row without codes of their own.
            Emit16(m_tables.nodes[n.a].a);
            macEmitNode(pair.a);
            macEmitNode(pair.b);
            return;
        }
        case kCodeUnaryMinus:
        case kCodeNot:
        case kCodeAt:
        case kCodePtr:
        case kCodeReturn:
        case kCodeTab:
            Emit16(n.type);
            macEmitNode(n.a);
            return;
        case kCodeIf:
        case kCodeWhile:
            Emit16(n.type);
            // The field comes before the condition, so its offset must be noted now; the
            // condition's length varies and the end of the record would not lead back to it.
            m_jumpField = static_cast<std::int32_t>(m_out.size());
            Emit32(0);
            macEmitNode(n.a);
            return;
        case kCodeSwitch:
            Emit16(n.type);
            m_jumpField = static_cast<std::int32_t>(m_out.size());
            Emit32(0);
            m_caseField = static_cast<std::int32_t>(m_out.size());
            Emit32(0);
            macEmitNode(n.a);
            return;
        case kCodeCase: {
            // The label's whole-number part, its low 16 bits.
            const double label = std::trunc(m_tables.constants[m_tables.nodes[n.a].a]);
            // Reducing the label first keeps the conversion to an integer in range, as converting
            // a too large double is undefined. 70000.9 is cut to 70000 and gives 4464, -1.5 gives
            // -1, and an infinite or NaN label gives 0.
            const double low = std::isfinite(label) ? std::fmod(label, 65536.0) : 0;
            Emit16(n.type);
            m_caseField = static_cast<std::int32_t>(m_out.size());
            Emit16(static_cast<int>(static_cast<std::int32_t>(low)));
            Emit32(0);
            return;
        }
        case kCodeDefault:
            Emit16(n.type);
            // DEFAULT has the same layout as a case, a 16-bit label and a 32-bit link, so the
            // preceding link can point at it in the same way. Its own link is a fixed end mark and
            // is not patched.
            m_caseField = static_cast<std::int32_t>(m_out.size());
            Emit16(0);
            Emit32(macro_file::kDefaultCaseChainEnd);
            return;
        case kCodeBreak:
        case kCodeExit:
        case kCodeEndProg:
        case kCodeExclam:
        case kCodeSpaceBar:
        case kCodePick:
            Emit16(n.type);
            return;
        default:
            // Helper nodes such as ArgList, EmptyArgs, Modifier and NumberPair are consumed by
            // their parents and have no case above; passing one here directly ends in this error.
            Fatal("Trying to write node with type %d to outfile", n.type);
    }
}

}  // namespace macro_compiler
