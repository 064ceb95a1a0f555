#pragma once

#include "game/shop/PageRules.h"

#include <memory>
#include <string>

namespace game::Palvex::Shop {

// One screen of items, priced as a whole by how many of its items are already bought.
class Page {
public:
    std::string name;
    int identifier = 0;
    bool unlockRandomly = true;
    // Shared with the page's copies.
    std::shared_ptr<Payment> payment = std::make_shared<Payment>();
    std::shared_ptr<Reward> reward = std::make_shared<Reward>();
    std::shared_ptr<Message> message = std::make_shared<Message>();
    int row = 3;
    int column = 3;

    std::shared_ptr<Page> Copy() const;

    // Every "x" of `equation` becomes `unlockedItems`; an equation that does not evaluate is 0.
    static double GetValue(const std::string& equation, double unlockedItems);
    double GetPaymentValue(double unlockedItems) const;
    double GetRewardValue(double unlockedItems) const;
};

using PagePointer = std::shared_ptr<Page>;

} // namespace game::Palvex::Shop
