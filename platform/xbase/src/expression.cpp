#include "expression.h"

#include <strings.h>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "number_text.h"
#include "table.h"

namespace tvxbase {

struct Expression::Node {
    enum class Kind { Field, Str, Join, Add, Not, And, Or } kind = Kind::Field;
    ExprType type = ExprType::Text;
    int width = 0;  // of a text
    const FIELD4St* field = nullptr;
    int decimals = 0;  // of STR()
    std::vector<std::unique_ptr<Node>> args;
};

namespace {

using Node = Expression::Node;

void AppendText(const Node& node, std::string_view record, std::string& out);
double Number(const Node& node, std::string_view record);

std::unique_ptr<Node> NewNode(Node::Kind kind, ExprType type) {
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->type = type;
    return node;
}

std::string_view FieldBytes(const FIELD4St& field, std::string_view record) {
    return record.substr(static_cast<std::size_t>(field.offset), static_cast<std::size_t>(field.width));
}

void AppendText(const Node& node, std::string_view record, std::string& out) {
    switch (node.kind) {
        case Node::Kind::Field:
            out.append(record, static_cast<std::size_t>(node.field->offset),
                       static_cast<std::size_t>(node.field->width));
            return;
        case Node::Kind::Str:
            AppendNumberText(Number(*node.args[0], record), node.width, node.decimals, out);
            return;
        default:  // Join
            for (const auto& arg : node.args)
                AppendText(*arg, record, out);
    }
}

double Number(const Node& node, std::string_view record) {
    if (node.kind == Node::Kind::Field)
        return TextNumber(FieldBytes(*node.field, record));
    double sum = 0;
    for (const auto& arg : node.args)
        sum += Number(*arg, record);
    return sum;
}

bool ReadsField(const Node& node, const FIELD4St& field) {
    if (node.kind == Node::Kind::Field)
        return node.field->offset < field.offset + field.width && field.offset < node.field->offset + node.field->width;
    for (const auto& arg : node.args)
        if (ReadsField(*arg, field))
            return true;
    return false;
}

bool Logical(const Node& node, std::string_view record) {
    switch (node.kind) {
        case Node::Kind::Field:
            return std::strchr("TtYy", record[static_cast<std::size_t>(node.field->offset)]) != nullptr;
        case Node::Kind::Not:
            return !Logical(*node.args[0], record);
        case Node::Kind::And:
            return Logical(*node.args[0], record) && Logical(*node.args[1], record);
        default:  // Or
            return Logical(*node.args[0], record) || Logical(*node.args[1], record);
    }
}

ExprType FieldType(char type) {
    if (type == 'N' || type == 'F')
        return ExprType::Number;
    return type == 'L' ? ExprType::Logical : ExprType::Text;
}

// Recursive descent: or := and {.OR. and}; and := not {.AND. not};
// not := .NOT. not | sum; sum := primary {+ primary};
// primary := ( or ) | STR( sum [, width [, decimals]] ) | field.
class Parser {
public:
    Parser(const std::vector<std::unique_ptr<FIELD4St>>& fields, const std::string& text)
        : m_fields(fields), m_text(text) {}

    std::unique_ptr<Node> Whole() {
        auto node = Or();
        Blanks();
        if (node && m_at != m_text.size())
            return Fail("unexpected text");
        return node;
    }
    const std::string& Problem() const { return m_problem; }

private:
    std::unique_ptr<Node> Fail(const std::string& what) {
        if (m_problem.empty())
            m_problem = what + " at character " + std::to_string(m_at + 1) + " of \"" + m_text + "\"";
        return nullptr;
    }
    void Blanks() {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }
    bool Take(const char* token) {
        Blanks();
        const std::size_t length = std::strlen(token);
        if (::strncasecmp(m_text.c_str() + m_at, token, length) != 0)
            return false;
        m_at += length;
        return true;
    }
    std::unique_ptr<Node> Combine(Node::Kind kind, ExprType type, std::unique_ptr<Node> left,
                                  std::unique_ptr<Node> right) {
        auto node = NewNode(kind, type);
        node->width = left->width + (right ? right->width : 0);
        node->args.push_back(std::move(left));
        if (right)
            node->args.push_back(std::move(right));
        return node;
    }
    std::unique_ptr<Node> Logic(const char* token, Node::Kind kind, std::unique_ptr<Node> (Parser::*next)()) {
        auto left = (this->*next)();
        while (left && Take(token)) {
            auto right = (this->*next)();
            if (!right)
                return nullptr;
            if (left->type != ExprType::Logical || right->type != ExprType::Logical)
                return Fail(std::string(token) + " needs logical values");
            left = Combine(kind, ExprType::Logical, std::move(left), std::move(right));
        }
        return left;
    }
    std::unique_ptr<Node> Or() { return Logic(".OR.", Node::Kind::Or, &Parser::And); }
    std::unique_ptr<Node> And() { return Logic(".AND.", Node::Kind::And, &Parser::Not); }
    std::unique_ptr<Node> Not() {
        if (!Take(".NOT."))
            return Sum();
        auto operand = Not();
        if (operand && operand->type != ExprType::Logical)
            return Fail(".NOT. needs a logical value");
        return operand ? Combine(Node::Kind::Not, ExprType::Logical, std::move(operand), nullptr) : nullptr;
    }
    std::unique_ptr<Node> Sum() {
        auto left = Primary();
        while (left && Take("+")) {
            auto right = Primary();
            if (!right)
                return nullptr;
            if (left->type != right->type || left->type == ExprType::Logical)
                return Fail("\"+\" needs two texts or two numbers");
            const ExprType type = left->type;
            const Node::Kind kind = type == ExprType::Text ? Node::Kind::Join : Node::Kind::Add;
            left = Combine(kind, type, std::move(left), std::move(right));
        }
        return left;
    }
    bool Count(int& value) {
        Blanks();
        const std::size_t start = m_at;
        value = 0;
        while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])) && value < 1000)
            value = value * 10 + (m_text[m_at++] - '0');
        return m_at > start;
    }
    std::unique_ptr<Node> Str() {
        auto number = Sum();
        if (!number)
            return nullptr;
        if (number->type != ExprType::Number)
            return Fail("STR() needs a number");
        int width = 10, decimals = 0;
        if (Take(",") && !Count(width))
            return Fail("STR() needs a width");
        if (Take(",") && !Count(decimals))
            return Fail("STR() needs decimals");
        if (!Take(")"))
            return Fail("\")\" expected");
        if (width < 1 || width > 100 || decimals >= width)
            return Fail("STR() width or decimals out of range");
        auto node = Combine(Node::Kind::Str, ExprType::Text, std::move(number), nullptr);
        node->width = width;
        node->decimals = decimals;
        return node;
    }
    std::unique_ptr<Node> Primary() {
        if (Take("(")) {
            auto inner = Or();
            if (inner && !Take(")"))
                return Fail("\")\" expected");
            return inner;
        }
        Blanks();
        const std::size_t start = m_at;
        while (m_at < m_text.size() &&
               (std::isalnum(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == '_'))
            ++m_at;
        const std::string name = m_text.substr(start, m_at - start);
        if (name.empty())
            return Fail("a field name expected");
        if (::strcasecmp(name.c_str(), "STR") == 0 && Take("("))
            return Str();
        for (const auto& field : m_fields) {
            if (::strcasecmp(field->name.c_str(), name.c_str()) == 0) {
                auto node = NewNode(Node::Kind::Field, FieldType(field->type));
                node->field = field.get();
                node->width = field->width;
                return node;
            }
        }
        m_at = start;
        return Fail("no field " + name);
    }

    const std::vector<std::unique_ptr<FIELD4St>>& m_fields;
    const std::string& m_text;
    std::size_t m_at = 0;
    std::string m_problem;
};

}  // namespace

Expression::Expression(std::unique_ptr<Node> root) : m_root(std::move(root)) {}
Expression::~Expression() = default;

std::unique_ptr<Expression> Expression::Parse(const std::vector<std::unique_ptr<FIELD4St>>& fields,
                                              const std::string& text, std::string& problem) {
    Parser parser(fields, text);
    auto root = parser.Whole();
    if (!root) {
        problem = parser.Problem();
        return nullptr;
    }
    return std::unique_ptr<Expression>(new Expression(std::move(root)));
}

ExprType Expression::Type() const {
    return m_root->type;
}

int Expression::KeyWidth() const {
    return m_root->type == ExprType::Number ? 8 : m_root->width;
}

std::string Expression::Key(std::string_view record) const {
    std::string key;
    AppendKey(record, key);
    return key;
}

void Expression::AppendKey(std::string_view record, std::string& out) const {
    if (m_root->type == ExprType::Number)
        AppendNumberKey(Number(*m_root, record), out);
    else
        AppendText(*m_root, record, out);
}

bool Expression::IsTrue(std::string_view record) const {
    return Logical(*m_root, record);
}

bool Expression::Reads(const FIELD4St& field) const {
    return ReadsField(*m_root, field);
}

}  // namespace tvxbase
