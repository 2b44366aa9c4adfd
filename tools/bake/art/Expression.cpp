/*
 * Works out the expressions of a drawing straight from their text, without building a tree.
 * evaluate() runs an Evaluator, whose methods call each other from loose to tight precedence and
 * use up `rest` from the front. interpolate() finds the expressions within a text and puts their
 * values in, and inStep() turns the lists of a repeat into one scope for each turn. Branches that
 * are not taken must still be read, since reading is what moves `rest` past them.
 */
#include "bake/art/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "bake/art/Functions.h"
#include "bake/core/Files.h"
#include "bake/core/Text.h"

namespace hexwick::bake {
namespace {

// The ends of a range must differ by less than this: 1..10000 passes with a difference of 9999,
// while 0..10000 is refused.
constexpr double LONGEST_RANGE = 10000;

bool isWordLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

/// Works an expression out as it reads it. Each method reads one level of precedence, loosest first.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : rest(text), scope(scope) {}

    Value whole() {
        Value value = choice();
        if (!trim(rest).empty()) throw BakeError(fmt::format("unexpected '{}'", trim(rest)));
        return value;
    }

private:
    Value choice() {
        Value condition = either();
        if (!accept("?")) return condition;
        // Both branches are read whichever is taken, and each may be a choice itself, so "a ? 1 :
        // b ? 2 : 3" needs no brackets.
        const Value yes = onlyIf(condition.isTrue(), &Evaluator::choice);
        expect(":");
        const Value no = onlyIf(!condition.isTrue(), &Evaluator::choice);
        return condition.isTrue() ? yes : no;
    }

    Value either() {
        // The right side stands first in the C++ test, as || would otherwise leave it unread and
        // `rest` stuck in front of it. The same goes for && in both().
        Value value = both();
        while (accept("or")) value = onlyIf(!value.isTrue(), &Evaluator::both).isTrue() || value.isTrue();
        return value;
    }

    Value both() {
        Value value = negation();
        while (accept("and")) value = onlyIf(value.isTrue(), &Evaluator::negation).isTrue() && value.isTrue();
        return value;
    }

    // Looser than a comparison: "not a == b" means "not (a == b)".
    Value negation() { return accept("not") ? Value(!negation().isTrue()) : comparison(); }

    Value comparison() {
        Value left = sum();
        if (accept("==")) return left == sum();
        if (accept("!=")) return left != sum();
        // The two-sign forms are tried before "<" and ">", which would take the first sign and
        // leave the '=' behind. The words serve in attributes, where XML wants '<' escaped.
        if (accept("<=") || accept("le")) return numberOf(left) <= numberOf(sum());
        if (accept(">=") || accept("ge")) return numberOf(left) >= numberOf(sum());
        if (accept("<") || accept("lt")) return numberOf(left) < numberOf(sum());
        if (accept(">") || accept("gt")) return numberOf(left) > numberOf(sum());
        return left;
    }

    Value sum() {
        // The loop groups from the left: 7 - 2 - 1 is 5 - 1, which is 4.
        for (Value value = product();;) {
            if (accept("+")) {
                value = add(value, product());
            } else if (accept("-")) {
                value = numberOf(value) - numberOf(product());
            } else {
                return value;
            }
        }
    }

    Value product() {
        for (Value value = term();;) {
            if (accept("*")) {
                value = numberOf(value) * numberOf(term());
            } else if (accept("/")) {
                value = numberOf(value) / numberOf(term());
            } else if (accept("%")) {
                // For -1 % 4 the quotient is -0.25, its floor -1, and so the result -1 + 4 = 3.
                value = wrap(numberOf(value), numberOf(term()));
            } else {
                return value;
            }
        }
    }

    Value term() {
        // The sign takes one term only, so -2 * 3 is read as (-2) * 3.
        if (accept("-")) return -numberOf(term());
        if (accept("'")) return quotedText();
        if (accept("#")) return Value("#" + std::string(word()));
        if (accept("(")) {
            Value value = choice();
            expect(")");
            return value;
        }
        // The accepts above have already dropped any blanks. The first character is checked here
        // because from_chars would also read names such as "inf" and "nan".
        if (rest.starts_with('.') || (!rest.empty() && rest[0] >= '0' && rest[0] <= '9')) return number();
        const std::string_view name = word();
        return accept("(") ? call(name) : variable(name);
    }

    Value number() {
        double value = 0;
        const auto read = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (read.ec != std::errc()) throw BakeError(fmt::format("'{}' is not a number", rest));
        take(read.ptr - rest.data());
        return value;
    }

    Value quotedText() {
        // Blanks after the opening quote belong to the text. With no closing quote this takes all
        // that is left, and expect() then reports it.
        Value text(take(std::min(rest.find('\''), rest.size())));
        expect("'");
        return text;
    }

    Value call(std::string_view name) {
        // At least one argument is needed, as one is read before the bracket may close.
        std::vector<Value> arguments{choice()};
        while (accept(",")) arguments.push_back(choice());
        expect(")");
        // In a branch not taken the function is not even looked up, so neither its name nor its
        // arguments can fail there.
        return skipping ? Value() : callFunction(name, arguments);
    }

    Value variable(std::string_view name) const {
        // Searched from the end, so that the latest variable of a name wins. This happens in
        // skipped branches too, so a name has to be known even there.
        for (auto entry = scope.rbegin(); entry != scope.rend(); ++entry) {
            if (entry->first == name) return entry->second;
        }
        throw BakeError(fmt::format("unknown variable '{}'", name));
    }

    /// Reads a branch. One that is not taken may hold what could not be worked out.
    Value onlyIf(bool taken, Value (Evaluator::*read)()) {
        // Inside a skipped branch everything stays skipped, whatever an inner condition says. The
        // old state is put back afterwards.
        const bool wasSkipping = std::exchange(skipping, skipping || !taken);
        Value value = (this->*read)();
        skipping = wasSkipping;
        return value;
    }

    // While skipping, the 1 stands in for any operand, so a text where a number belongs is no
    // error.
    double numberOf(const Value& value) const { return skipping ? 1 : value.getNumber(); }

    static Value add(const Value& left, const Value& right) {
        if (left.isNumber() && right.isNumber()) return left.getNumber() + right.getNumber();
        return Value(left.getText() + right.getText());
    }

    /// Never negative for a positive period, so that a cycle of frames can be run backwards.
    static double wrap(double number, double period) { return number - period * std::floor(number / period); }

    std::string_view word() {
        const size_t length = std::ranges::find_if_not(rest, isWordLetter) - rest.begin();
        if (length == 0) throw BakeError(fmt::format("a value is missing before '{}'", rest));
        return take(length);
    }

    bool accept(std::string_view token) {
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest[0]))) take(1);
        if (!rest.starts_with(token)) return false;
        // A word must end where the token does, or "or" would be found at the front of "order".
        if (isWordLetter(token[0]) && rest.size() > token.size() && isWordLetter(rest[token.size()]))
            return false;
        take(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) throw BakeError(fmt::format("{} is missing", token));
    }

    std::string_view take(size_t length) {
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(length);
        return taken;
    }

    std::string_view rest;
    const Scope& scope;
    bool skipping = false;
};

std::vector<Value> valuesOf(std::string_view list, const Scope& scope) {
    std::vector<Value> values;
    const size_t dots = list.find("..");
    // A '|' makes it a list of words even if ".." occurs in one. The words are taken as they
    // stand, not worked out.
    if (dots == list.npos || list.find('|') != list.npos) {
        for (const std::string_view word : split(list, '|')) values.emplace_back(word);
        return values;
    }
    const double first = evaluate(list.substr(0, dots), scope).getNumber();
    const double last = evaluate(list.substr(dots + 2), scope).getNumber();
    if (!(last - first < LONGEST_RANGE)) throw BakeError(fmt::format("the range {} is too long", list));
    // Steps are counted from the first value: 1.5..3 gives 1.5 and 2.5, and a range whose last is
    // below its first gives nothing.
    for (int step = 0; step <= last - first; ++step) values.emplace_back(first + step);
    return values;
}

}  // namespace

Value evaluate(std::string_view expression, const Scope& scope) {
    try {
        Value value = Evaluator(expression, scope).whole();
        // A division by zero is caught here, at the end, rather than where it happens.
        if (value.isNumber() && !std::isfinite(value.getNumber())) throw BakeError("no finite result");
        return value;
    } catch (const BakeError& error) {
        throw BakeError(fmt::format("{} in \"{}\"", error.what(), expression));
    }
}

std::string interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t open = text.find("{{"); open != text.npos; open = text.find("{{")) {
        // In "a{{n}}b" open is 1 and close is 4, so the expression is the one letter at 3 and "b"
        // is left for the next round. Values go to `result` and are not searched again.
        const size_t close = text.find("}}", open);
        if (close == text.npos) throw BakeError(fmt::format("}}}} is missing in \"{}\"", text));
        result += text.substr(0, open);
        result += evaluate(text.substr(open + 2, close - open - 2), scope).getText();
        text.remove_prefix(close + 2);
    }
    return result += text;
}

std::vector<Scope> inStep(const std::vector<ValueList>& lists, const Scope& scope) {
    std::vector<Scope> turns;
    for (const ValueList& list : lists) {
        const std::vector<Value> values = valuesOf(interpolate(list.values, scope), scope);
        // The first list sets the number of turns that the others must match. No lists means no
        // turns.
        if (&list == &lists.front()) turns.resize(values.size());
        if (values.size() != turns.size()) {
            throw BakeError(fmt::format("'{}' has {} values but '{}' has {}", list.name, values.size(),
                                        lists.front().name, turns.size()));
        }
        for (size_t i = 0; i < values.size(); ++i) turns[i].emplace_back(list.name, values[i]);
    }
    return turns;
}

}  // namespace hexwick::bake
