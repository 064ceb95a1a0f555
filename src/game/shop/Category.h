#pragma once

#include "engine/ui/Sprite.h"
#include "game/shop/Page.h"

#include <memory>
#include <string>
#include <vector>

namespace game::Palvex::Shop {

class Category {
public:
    std::string name;
    engine::Sprite icon;
    std::vector<PagePointer> pages;

    // A new list holding the same page objects.
    std::shared_ptr<Category> Copy() const { return std::make_shared<Category>(*this); }
};

using CategoryPointer = std::shared_ptr<Category>;

// The authored structure; a category's position in `categories` is its category index.
struct ShopStructure {
    std::vector<CategoryPointer> categories;
};

struct ShopStructureScriptable {
    int uniqueId = 0;
    ShopStructure shopStructure;
};

} // namespace game::Palvex::Shop
