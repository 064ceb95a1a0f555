/*
 * Exercises the shop's model layer without starting a shop: price equations, the full-amount rule
 * of an item, shortened prices and the JSON list reader. The tests build their own inputs and call
 * the model directly, so they share no state and need no order. Record gives the list reader a
 * type to convert.
 */
#include "game/shop/DataReader.h"
#include "game/shop/Item.h"
#include "game/shop/Page.h"
#include "game/shop/ToShortString.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace shop_test {
namespace {

namespace model = game::Palvex::Shop;

TEST(PagePrice, TheDefaultEquationCountsTheItemsAlreadyBought) {
    const struct {
        double unlocked;
        double price;
    } cases[] = {{0.0, 150.0}, {1.0, 300.0}, {4.0, 750.0}, {2.5, 525.0}};
    // The rows follow 150 * (unlocked + 1): 2.5 unlocked gives 150 * 3.5 = 525, so fractions count
    // too.
    model::Page page;
    page.payment->equation = model::DEFAULT_EQUATION;
    for (const auto& [unlocked, price] : cases) {
        EXPECT_DOUBLE_EQ(page.GetPaymentValue(unlocked), price) << unlocked << " unlocked";
    }
}

TEST(PagePrice, ArithmeticKeepsItsPrecedenceAndAnythingElseIsZero) {
    // x is 4 in each row, so "-x + 10 / 4" is -4 + 2.5 = -1.5: division keeps its fraction.
    // Leftover text spoils the whole equation, so "1 + 2)" is worth 0 and not 3.
    const struct {
        const char* equation;
        double value;
    } cases[] = {
        {"2 + 3 * x", 14.0}, {"(2 + 3) * x", 20.0}, {"-x + 10 / 4", -1.5},
        {"x*x - (1)", 15.0}, {"abc", 0.0},          {"150*", 0.0},
        {"(1 + 2", 0.0},     {"1 / 0", 0.0},        {"2 ^ x", 0.0},
        {"", 0.0},           {"150*y + 1", 0.0},    {"1 + 2)", 0.0},
        {"system(x)", 0.0},
    };
    for (const auto& [equation, value] : cases) {
        EXPECT_DOUBLE_EQ(model::Page::GetValue(equation, 4.0), value) << equation;
    }
}

TEST(PagePrice, DeepNestingIsRefusedInsteadOfRecursedInto) {
    // The text is balanced and would be worth 1, so a result of 0 shows that the depth was
    // refused.
    const std::string deep = std::string(10000, '(') + "1" + std::string(10000, ')');
    EXPECT_DOUBLE_EQ(model::Page::GetValue(deep, 0.0), 0.0);
}

TEST(ItemUnlock, AnItemCountsAsUnlockedOnlyAtItsMaximum) {
    for (const double maximum : {1.0, 3.0}) {
        auto config = std::make_shared<model::ItemConfig>();
        config->maxValue = maximum;
        model::Item item(config, std::make_shared<model::ItemProgress>());
        int unlocks = 0;
        while (!item.IsMaxedOut()) {
            item.SetAmount(item.Amount() + 1.0);
            ++unlocks;
        }
        EXPECT_EQ(unlocks, static_cast<int>(maximum)) << "unlocks for a maximum of " << maximum;
    }
}

TEST(ShortPrices, BigNumbersKeepThreeDigitsAndASuffix) {
    // Digits are cut, not rounded: 2345678 gives 2.34m although 2.345678 is nearer to 2.35. After
    // Z the suffixes go on as letter pairs, aa and then ab.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.4, "0"},         {150.0, "150"},     {999.0, "999"},       {1500.0, "1.50k"},
                 {12500.0, "12.5k"}, {125000.0, "125k"}, {2345678.0, "2.34m"}, {1e15, "1.00q"},
                 {1e123, "999Z"},    {1e126, "999aa"},   {1e129, "999ab"},     {1.0 / 0.0, "Inf"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(model::ToShortString(value), text) << value;
    }
}

struct Record {
    std::string name;
    int count = 0;
    double share = 0.0;
    bool operator==(const Record&) const = default;
};

void to_json(nlohmann::json& json, const Record& record) {
    json = {{"name", record.name}, {"count", record.count}, {"share", record.share}};
}
void from_json(const nlohmann::json& json, Record& record) {
    // at throws on a missing key and get_to on a number where a string is wanted, so a bad record
    // reaches the reader as an exception.
    json.at("name").get_to(record.name);
    json.at("count").get_to(record.count);
    json.at("share").get_to(record.share);
}

TEST(JsonList, ReadsBackWhatItWrote) {
    const std::vector<std::vector<Record>> lists = {
        {}, {{"cap", 1, 0.5}}, {{"cap", 1, 0.5}, {"crown, gold", -2, 3.25}, {"", 0, 0.0}}};
    for (const std::vector<Record>& list : lists) {
        const std::string text = model::DataReader::ToJson(list, "items");
        EXPECT_EQ(model::DataReader::FromJson<Record>(text), list) << text;
    }
}

TEST(JsonList, ForeignTextGivesWhatParsesAndNoCrash) {
    const std::vector<std::string> texts = {
        "",    "{}",
        "[{",  "{\"items\":[{\"name\":1}]}",
        "}]}", "{\"items\":[{\"name\":\"a\",\"count\":1,\"share\":2},{oops}]}"};
    for (const std::string& text : texts) {
        const std::vector<Record> read = model::DataReader::FromJson<Record>(text);
        // The last text holds one readable record before the broken one, so the bound accepts both
        // keeping and dropping it.
        EXPECT_LE(read.size(), 1u) << text;
    }
}

} // namespace
} // namespace shop_test
