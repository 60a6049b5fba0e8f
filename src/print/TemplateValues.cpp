/*
 * Turns the text of a template line's condition into a tree of Condition objects, and supplies the
 * value helpers that conditions and printed fields share. ConditionParser reads its source with
 * one token of lookahead and builds Both, Not and Comparison nodes by recursive descent, where
 * "or" binds looser than "and", and "not" binds tightest. A Comparison asks its Operands for
 * values from a ValueScope only when test() runs, so one parsed tree can be tested against any
 * scope. IsTruthy, NumericValue and FormatFieldValue decide how a QVariant counts as true, as a
 * number or as text, and AddForSum accumulates sums so that Money stays Money.
 */
#include "print/TemplateValues.h"

#include "data/AmountText.h"
#include "data/Money.h"
#include "data/NumberText.h"
#include "data/SqlDateTime.h"

#include <cmath>

namespace vantorel {

namespace {

bool isMoney(const QVariant& v) {
    return v.typeId() == qMetaTypeId<Money>();
}

// Bool, text and dates are not counted here, so callers that care about them test them separately.
bool isNumberType(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// ---- conditions ----

enum class Op { None, Eq, Ne, Lt, Le, Gt, Ge };

// One side of a comparison. name holds the column name, the literal text or the summed column,
// depending on kind, and number is used only by Kind::Number.
struct Operand {
    enum class Kind { Column, Number, Text, Sum, Count, Page } kind = Kind::Column;
    QString name;
    double number = 0;

    // Column, Sum, Count and Page read the scope at test time, while Number and Text return the
    // literal that was parsed.
    QVariant evaluate(const ValueScope& s) const {
        switch (kind) {
        case Kind::Column:
            return s.column(name);
        case Kind::Number:
            return number;
        case Kind::Text:
            return name;
        case Kind::Sum:
            return s.sum(name);
        case Kind::Count:
            return s.count();
        case Kind::Page:
            return s.page();
        }
        return QVariant();
    }
};

class Comparison final : public Condition {
public:
    Comparison(Operand left, Op op, Operand right)
        : m_left(std::move(left)), m_op(op), m_right(std::move(right)) {}
    // With Op::None the single operand is the whole condition and is judged by IsTruthy, so "if
    // Discount:" holds for any non-zero discount.
    bool test(const ValueScope& s) const override {
        const QVariant a = m_left.evaluate(s);
        if (m_op == Op::None)
            return IsTruthy(a);
        const QVariant b = m_right.evaluate(s);
        int cmp = 0;
        const auto na = NumericValue(a);
        const auto nb = NumericValue(b);
        // Compares as numbers only when both sides read as numbers and at least one is a literal
        // number or holds a numeric or Money value. Two text columns holding "10" and "9"
        // therefore compare as text, case-insensitively, and "10" sorts before "9".
        const bool numeric = na && nb &&
                             (m_left.kind == Operand::Kind::Number || m_right.kind == Operand::Kind::Number ||
                              (isNumberType(a) || isMoney(a)) || (isNumberType(b) || isMoney(b)));
        if (numeric) {
            const double d = *na - *nb;
            // Differences under 1e-9 count as equal, so a column holding 0.30000000000000004
            // equals the literal 0.3.
            cmp = std::fabs(d) < 1e-9 ? 0 : (d < 0 ? -1 : 1);
        } else {
            cmp = text(a).compare(text(b), Qt::CaseInsensitive);
        }
        switch (m_op) {
        case Op::Eq:
            return cmp == 0;
        case Op::Ne:
            return cmp != 0;
        case Op::Lt:
            return cmp < 0;
        case Op::Le:
            return cmp <= 0;
        case Op::Gt:
            return cmp > 0;
        case Op::Ge:
            return cmp >= 0;
        case Op::None:
            break;
        }
        return false;
    }

private:
    // Dates compare as ISO text, which for the same form orders them in time, instead of going
    // through FormatFieldValue.
    static QString text(const QVariant& v) {
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().toString(Qt::ISODate);
        return FormatFieldValue(v, FieldFormat{}).trimmed();
    }
    Operand m_left;
    Op m_op;
    Operand m_right;
};

class Not final : public Condition {
public:
    explicit Not(std::shared_ptr<const Condition> inner) : m_inner(std::move(inner)) {}
    bool test(const ValueScope& s) const override { return !m_inner->test(s); }

private:
    std::shared_ptr<const Condition> m_inner;
};

class Both final : public Condition {
public:
    Both(std::shared_ptr<const Condition> a, std::shared_ptr<const Condition> b, bool any)
        : m_a(std::move(a)), m_b(std::move(b)), m_any(any) {}
    bool test(const ValueScope& s) const override {
        // Short-circuits: m_any true means "or", and the second side is not tested once the first
        // decides.
        return m_any ? (m_a->test(s) || m_b->test(s)) : (m_a->test(s) && m_b->test(s));
    }

private:
    std::shared_ptr<const Condition> m_a;
    std::shared_ptr<const Condition> m_b;
    bool m_any;
};

// End is returned both at the end of the source and after a tokenizing error, because next() then
// moves to the end.
struct Token {
    enum class Kind { Word, Number, Text, Op, Open, Close, End } kind = Kind::End;
    QString text;
};

// Holds the current token in m_tok. The constructor reads the first token so that parse() can
// start at once, and m_error keeps only the first failure.
class ConditionParser {
public:
    explicit ConditionParser(const QString& source) : m_src(source) { next(); }

    // Tokens left after a complete expression are an error, e.g. "a > 1 b" fails on "b". Any
    // recorded error, even one raised by next() while a tree was still built, makes the result
    // null.
    std::shared_ptr<const Condition> parse(QString* error) {
        auto c = parseOr();
        if (c && m_tok.kind != Token::Kind::End)
            fail(QStringLiteral("unexpected \"%1\"").arg(m_tok.text));
        if (!m_error.isEmpty()) {
            if (error)
                *error = m_error;
            return nullptr;
        }
        return c;
    }

private:
    // Later failures are ignored, so the reported reason is the earliest one.
    void fail(const QString& message) {
        if (m_error.isEmpty())
            m_error = message;
    }

    bool isWord(const char* word) const {
        return m_tok.kind == Token::Kind::Word &&
               m_tok.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    // After a failure m_pos jumps to the end, so every later call yields End and the parse winds
    // down without reading further.
    void next() {
        while (m_pos < m_src.size() && m_src[m_pos].isSpace())
            ++m_pos;
        m_tok = Token{};
        if (m_pos >= m_src.size())
            return;
        const QChar c = m_src[m_pos];
        if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            m_tok = {c == QLatin1Char('(') ? Token::Kind::Open : Token::Kind::Close, QString(c)};
            ++m_pos;
            return;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // There are no escapes: the text runs to the next quote of the same kind, so 'say
            // "hi"' reads as say "hi".
            const qsizetype end = m_src.indexOf(c, m_pos + 1);
            if (end < 0) {
                fail(QStringLiteral("a quoted text has no closing quote"));
                m_pos = m_src.size();
                return;
            }
            m_tok = {Token::Kind::Text, m_src.mid(m_pos + 1, end - m_pos - 1)};
            m_pos = end + 1;
            return;
        }
        if (QStringLiteral("=!<>").contains(c)) {
            QString op(c);
            ++m_pos;
            // A second "=" or ">" is taken, giving ==, !=, <=, >= and <>. Pairs such as "=>" or
            // "!>" also become tokens here and are rejected later by parseUnary.
            if (m_pos < m_src.size() && QStringLiteral("=>").contains(m_src[m_pos])) {
                op += m_src[m_pos];
                ++m_pos;
            }
            m_tok = {Token::Kind::Op, op};
            return;
        }
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.')) {
            qsizetype end = m_pos + 1;
            while (end < m_src.size() && (m_src[end].isDigit() || m_src[end] == QLatin1Char('.')))
                ++end;
            m_tok = {Token::Kind::Number, m_src.mid(m_pos, end - m_pos)};
            m_pos = end;
            return;
        }
        if (c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('#') || c == QLatin1Char('[')) {
            if (c == QLatin1Char('[')) { // a column name with blanks or a slash: [Price/UOP]
                // Everything up to the first "]" is the name, blanks and slashes included, and the
                // brackets are dropped.
                const qsizetype end = m_src.indexOf(QLatin1Char(']'), m_pos);
                if (end < 0) {
                    fail(QStringLiteral("a [column name] has no closing bracket"));
                    m_pos = m_src.size();
                    return;
                }
                m_tok = {Token::Kind::Word, m_src.mid(m_pos + 1, end - m_pos - 1)};
                m_pos = end + 1;
                return;
            }
            qsizetype end = m_pos + 1;
            while (end < m_src.size() && (m_src[end].isLetterOrNumber() || m_src[end] == QLatin1Char('_')))
                ++end;
            m_tok = {Token::Kind::Word, m_src.mid(m_pos, end - m_pos)};
            m_pos = end;
            return;
        }
        fail(QStringLiteral("unexpected \"%1\"").arg(c));
        m_pos = m_src.size();
    }

    // Builds left-nested Both nodes, so "a or b or c" tests (a or b) or c. A null right side
    // returns null at once, with the reason already in m_error.
    std::shared_ptr<const Condition> parseOr() {
        auto left = parseAnd();
        while (left && isWord("or")) {
            next();
            auto right = parseAnd();
            if (!right)
                return nullptr;
            left = std::make_shared<Both>(left, right, true);
        }
        return left;
    }

    std::shared_ptr<const Condition> parseAnd() {
        auto left = parseUnary();
        while (left && isWord("and")) {
            next();
            auto right = parseUnary();
            if (!right)
                return nullptr;
            left = std::make_shared<Both>(left, right, false);
        }
        return left;
    }

    // "not" applies to the next unary only, so "not a and b" is (not a) and b.
    std::shared_ptr<const Condition> parseUnary() {
        if (isWord("not")) {
            next();
            auto inner = parseUnary();
            return inner ? std::make_shared<Not>(inner) : nullptr;
        }
        if (m_tok.kind == Token::Kind::Open) {
            next();
            auto inner = parseOr();
            // When the inner part already failed, this message is ignored and the earlier reason
            // stays.
            if (m_tok.kind != Token::Kind::Close) {
                fail(QStringLiteral("\"(\" without \")\""));
                return nullptr;
            }
            next();
            return inner;
        }
        auto left = parseOperand();
        if (!left)
            return nullptr;
        // A lone operand becomes a truth test. The empty right operand is never evaluated because
        // test() returns before reading it.
        if (m_tok.kind != Token::Kind::Op)
            return std::make_shared<Comparison>(*left, Op::None, Operand{});
        // Two spellings share one Op: "=" and "==" are Eq, and "!=" and "<>" are Ne.
        static const QHash<QString, Op> ops = {
            {QStringLiteral("="), Op::Eq},  {QStringLiteral("=="), Op::Eq}, {QStringLiteral("!="), Op::Ne},
            {QStringLiteral("<>"), Op::Ne}, {QStringLiteral("<"), Op::Lt},  {QStringLiteral("<="), Op::Le},
            {QStringLiteral(">"), Op::Gt},  {QStringLiteral(">="), Op::Ge}};
        if (!ops.contains(m_tok.text)) {
            fail(QStringLiteral("unknown comparison \"%1\"").arg(m_tok.text));
            return nullptr;
        }
        const Op op = ops.value(m_tok.text);
        next();
        auto right = parseOperand();
        if (!right)
            return nullptr;
        return std::make_shared<Comparison>(*left, op, *right);
    }

    // A word followed by "(" is a function call. sum takes exactly one word argument and count
    // takes none, e.g. sum(Price) or count(). Anything else, such as count(x) or sum(), fails as
    // an unknown function.
    std::optional<Operand> parseOperand() {
        Operand o;
        switch (m_tok.kind) {
        case Token::Kind::Number: {
            bool ok = false;
            o.kind = Operand::Kind::Number;
            o.number = m_tok.text.toDouble(&ok);
            if (!ok) {
                fail(QStringLiteral("\"%1\" is not a number").arg(m_tok.text));
                return std::nullopt;
            }
            next();
            return o;
        }
        case Token::Kind::Text:
            o.kind = Operand::Kind::Text;
            o.name = m_tok.text;
            next();
            return o;
        case Token::Kind::Word: {
            const QString word = m_tok.text;
            next();
            // Compared case-insensitively, so #PAGE also gives the page number.
            if (word.compare(QLatin1String("#page"), Qt::CaseInsensitive) == 0) {
                o.kind = Operand::Kind::Page;
                return o;
            }
            if (m_tok.kind == Token::Kind::Open) {
                next();
                QString arg;
                if (m_tok.kind == Token::Kind::Word) {
                    arg = m_tok.text;
                    next();
                }
                if (m_tok.kind != Token::Kind::Close) {
                    fail(QStringLiteral("\"%1(\" without \")\"").arg(word));
                    return std::nullopt;
                }
                next();
                if (word.compare(QLatin1String("sum"), Qt::CaseInsensitive) == 0 && !arg.isEmpty()) {
                    o.kind = Operand::Kind::Sum;
                    o.name = arg;
                    return o;
                }
                if (word.compare(QLatin1String("count"), Qt::CaseInsensitive) == 0 && arg.isEmpty()) {
                    o.kind = Operand::Kind::Count;
                    return o;
                }
                fail(QStringLiteral("unknown function \"%1\"").arg(word));
                return std::nullopt;
            }
            // Any other word, bracketed or not, names a column that is looked up at test time.
            o.kind = Operand::Kind::Column;
            o.name = word;
            return o;
        }
        default:
            fail(m_tok.kind == Token::Kind::End ? QStringLiteral("the condition ends too early")
                                                : QStringLiteral("unexpected \"%1\"").arg(m_tok.text));
            return std::nullopt;
        }
    }

    QString m_src;
    qsizetype m_pos = 0;
    Token m_tok;
    QString m_error;
};

} // namespace

// Blank text is rejected before parsing, so the caller gets "the condition is empty" instead of
// "the condition ends too early".
std::shared_ptr<const Condition> ParseCondition(const QString& text, QString* error) {
    if (text.trimmed().isEmpty()) {
        if (error)
            *error = QStringLiteral("the condition is empty");
        return nullptr;
    }
    return ConditionParser(text).parse(error);
}

// The checks run in order and Money is tested before plain numbers. Text falls to the last line,
// so the string "0" is true while the number 0 is false.
bool IsTruthy(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return false;
    if (isMoney(v))
        return !v.value<Money>().isZero();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (isNumberType(v))
        return v.toDouble() != 0.0;
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().isValid() && !isEmptyDate(v.toDateTime());
    return !v.toString().trimmed().isEmpty();
}

// Text counts only when the whole trimmed string parses, so " 12.5 " gives 12.5 while "12 kg"
// gives nullopt. Dates and other types always give nullopt.
std::optional<double> NumericValue(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    if (isMoney(v))
        return v.value<Money>().toDouble();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    if (isNumberType(v))
        return v.toDouble();
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    return std::nullopt;
}

QVariant AddForSum(const QVariant& total, const QVariant& value) {
    if (isMoney(value)) {
        const Money base = isMoney(total) ? total.value<Money>() : Money();
        return QVariant::fromValue(base + value.value<Money>());
    }
    const auto n = NumericValue(value);
    if (!n)
        return total;
    if (isMoney(total))
        return QVariant::fromValue(total.value<Money>() + Money::fromDouble(*n));
    return NumericValue(total).value_or(0.0) + *n;
}

QString FormatFieldValue(const QVariant& v, const FieldFormat& f) {
    using K = FieldFormat::Kind;
    // A null value under the Money format prints the zero amount, and under every other format
    // prints nothing.
    if (!v.isValid() || v.isNull())
        return f.kind == K::Money ? FormatAmount(Money()) : QString();
    switch (f.kind) {
    case K::Money: {
        if (isMoney(v))
            return FormatAmount(v.value<Money>());
        const auto n = NumericValue(v);
        // Numbers go through Money::fromDouble and roundTo(2) before FormatAmount, while text that
        // is not a number prints as it stands.
        return n ? FormatAmount(Money::fromDouble(*n).roundTo(2)) : v.toString();
    }
    case K::Number: {
        const auto n = NumericValue(v);
        return n ? PlainNumber(*n) : v.toString();
    }
    case K::Integer: {
        const auto n = NumericValue(v);
        // llround rounds halves away from zero, so 2.5 prints as "3" and -2.5 prints as "-3".
        return n ? QString::number(std::llround(*n)) : v.toString();
    }
    case K::Date:
    case K::Time:
    case K::DateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid() || isEmptyDate(dt))
            return QString();
        QString pattern = f.pattern;
        // Used only when the format carries no pattern of its own.
        if (pattern.isEmpty())
            pattern = f.kind == K::Date   ? QStringLiteral("dd/MM/yyyy")
                      : f.kind == K::Time ? QStringLiteral("hh:mm")
                                          : QStringLiteral("dd/MM/yyyy hh:mm");
        return dt.toString(pattern);
    }
    case K::YesNo:
        return IsTruthy(v) ? QStringLiteral("Yes") : QStringLiteral("No");
    case K::Upper:
        // Formats the value as Auto would, then upper-cases the result.
        return FormatFieldValue(v, FieldFormat{}).toUpper();
    case K::Text:
    case K::Auto:
        break;
    }
    // Auto: each type in its natural form.
    if (isMoney(v))
        return FormatAmount(v.value<Money>());
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
    // Integer types fall through to toString, so only Double and Float go through PlainNumber.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return PlainNumber(v.toDouble());
    // Reformats as DateTime with no pattern, giving "dd/MM/yyyy hh:mm", or nothing for the empty
    // date.
    if (v.typeId() == QMetaType::QDateTime)
        return FormatFieldValue(v, FieldFormat{K::DateTime, QString()});
    return v.toString();
}

} // namespace vantorel
