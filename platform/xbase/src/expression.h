#pragma once
// Tag key and filter expressions, parsed against a table's fields and
// evaluated on a record's bytes (deletion mark first).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FIELD4St;

namespace tvxbase {

enum class ExprType { Text, Number, Logical };

class Expression {
public:
    // Null with the reason when the text is not an expression over the fields.
    static std::unique_ptr<Expression> Parse(const std::vector<std::unique_ptr<FIELD4St>>& fields,
                                             const std::string& text, std::string& problem);
    ~Expression();

    ExprType Type() const;
    // A key's width in bytes: a text's width, 8 for a number.
    int KeyWidth() const;
    // The key of a record: text as it stands, a number as bytes that sort as it does.
    std::string Key(std::string_view record) const;
    // The same key added to the end of out, so a build reuses one buffer.
    void AppendKey(std::string_view record, std::string& out) const;
    bool IsTrue(std::string_view record) const;
    // Whether the value can change with the field's bytes.
    bool Reads(const FIELD4St& field) const;

    struct Node;

private:
    explicit Expression(std::unique_ptr<Node> root);
    std::unique_ptr<Node> m_root;
};

}  // namespace tvxbase
