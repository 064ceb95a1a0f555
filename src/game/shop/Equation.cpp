/*
 * Evaluates a price formula while reading it, with no syntax tree in between. Whole starts a
 * recursive descent in which Sum asks Product for its operands, Product asks Unary, and Unary
 * either goes back to Sum for a parenthesis or ends in Number. They share one cursor that moves
 * forward only, and an empty optional from any level stops the levels above it. EvaluateEquation
 * then turns away a result that is infinite or not a number.
 */
#include "game/shop/Equation.h"

#include "engine/core/FloatText.h"

#include <cctype>
#include <cmath>
#include <string>

namespace game::Palvex::Shop {

namespace {

// Deeper nesting than any price needs is refused rather than recursed into.
constexpr int MAX_DEPTH = 64;

// Good for one evaluation, since the cursor is not rewound. It holds only a view, so the text must
// outlive it.
class Parser {
public:
    explicit Parser(const std::string_view text) : text_(text) {}

    std::optional<double> Whole() {
        const std::optional<double> value = Sum(0);
        SkipSpaces();
        // Leftover text fails the whole equation: "1+2)" reaches 3 but stops at the parenthesis.
        if (!value || at_ != text_.size()) {
            return std::nullopt;
        }
        return value;
    }

private:
    void SkipSpaces() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])) != 0) {
            ++at_;
        }
    }

    bool Take(const char symbol) {
        SkipSpaces();
        if (at_ < text_.size() && text_[at_] == symbol) {
            ++at_;
            return true;
        }
        return false;
    }

    // Folding from the left keeps subtraction in order: "10-4-3" goes 10, 6, 3. A failed operand
    // empties the value, which also ends the loop.
    std::optional<double> Sum(const int depth) {
        std::optional<double> value = Product(depth);
        while (value) {
            if (Take('+')) {
                const std::optional<double> right = Product(depth);
                value = right ? std::optional(*value + *right) : std::nullopt;
            } else if (Take('-')) {
                const std::optional<double> right = Product(depth);
                value = right ? std::optional(*value - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> Product(const int depth) {
        std::optional<double> value = Unary(depth);
        while (value) {
            if (Take('*')) {
                const std::optional<double> right = Unary(depth);
                value = right ? std::optional(*value * *right) : std::nullopt;
            } else if (Take('/')) {
                const std::optional<double> right = Unary(depth);
                value = right ? std::optional(*value / *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> Unary(const int depth) {
        // Signs and parentheses each add one level while chained operators add none, so 64 opening
        // parentheses pass and 65 fail, yet a long sum is not limited.
        if (depth > MAX_DEPTH) {
            return std::nullopt;
        }
        if (Take('-')) {
            const std::optional<double> value = Unary(depth + 1);
            return value ? std::optional(-*value) : std::nullopt;
        }
        if (Take('+')) {
            return Unary(depth + 1);
        }
        if (Take('(')) {
            const std::optional<double> value = Sum(depth + 1);
            return value && Take(')') ? value : std::nullopt;
        }
        return Number();
    }

    std::optional<double> Number() {
        SkipSpaces();
        const char* const begin = text_.data() + at_;
        const char* const end = text_.data() + text_.size();
        // The end test must come first because begin is dereferenced next. Requiring a digit or a
        // point keeps words such as "inf" away from the float parser.
        if (begin == end ||
            (std::isdigit(static_cast<unsigned char>(*begin)) == 0 && *begin != '.')) {
            return std::nullopt;
        }
        const engine::FloatParse parse =
            engine::ParseFloatPrefix(std::string_view(begin, static_cast<size_t>(end - begin)));
        if (parse.error != std::errc()) {
            return std::nullopt;
        }
        at_ += parse.used;
        return parse.value;
    }

    std::string_view text_;
    size_t at_ = 0;
};

} // namespace

std::optional<double> EvaluateEquation(const std::string_view text) {
    const std::optional<double> value = Parser(text).Whole();
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace game::Palvex::Shop
