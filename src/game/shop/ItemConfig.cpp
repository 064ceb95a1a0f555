/*
 * Duplicates item configs, looks up their tags and describes them as text. A lookup scans the tag
 * list in order, so duplicate tags do no harm.
 */
#include "game/shop/ItemConfig.h"

#include "game/shop/ShopNumberText.h"

#include <algorithm>

namespace game::Palvex::Shop {

std::shared_ptr<ItemConfig> ItemConfig::Copy() const {
    // The copy gets its own tag list but shares the composition, because only that pointer is
    // copied.
    return std::make_shared<ItemConfig>(*this);
}

bool ItemConfig::HasTag(const Label tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::string ItemConfig::ToString() const {
    std::string tagNames;
    for (const Label tag : tags) {
        if (!tagNames.empty()) {
            tagNames += ", ";
        }
        tagNames += LabelName(tag);
    }
    return "id " + std::to_string(id) + ", name " + name + ", tags " + tagNames + " baseValue " +
           FormatGeneral(baseValue) + ", maxValue " + FormatGeneral(maxValue) + ", enable " +
           (enable ? "True" : "False");
}

} // namespace game::Palvex::Shop
