/*
 * Prices a page by writing the unlocked count into its formula as text and evaluating the outcome.
 * Payment and reward differ only in whose formula they pass to GetValue.
 */
#include "game/shop/Page.h"

#include "game/shop/Equation.h"
#include "game/shop/ShopNumberText.h"

namespace game::Palvex::Shop {

std::shared_ptr<Page> Page::Copy() const {
    return std::make_shared<Page>(*this);
}

double Page::GetValue(const std::string& equation, const double unlockedItems) {
    const std::string count = FormatGeneral(unlockedItems);
    std::string text;
    text.reserve(equation.size());
    for (const char letter : equation) {
        // The count replaces the letter as plain text: with 2, "150*x + 150" becomes "150*2 +
        // 150", or 450. Multiplication must be written out, since "2x" with 3 would read as 23.
        if (letter == 'x') {
            text += count;
        } else {
            text += letter;
        }
    }
    return EvaluateEquation(text).value_or(0.0);
}

double Page::GetPaymentValue(const double unlockedItems) const {
    return GetValue(payment->equation, unlockedItems);
}

double Page::GetRewardValue(const double unlockedItems) const {
    return GetValue(reward->equation, unlockedItems);
}

} // namespace game::Palvex::Shop
