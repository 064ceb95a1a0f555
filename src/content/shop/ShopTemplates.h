#pragma once

namespace content::shop {

inline constexpr const char* CATEGORY_TEMPLATE = "Shop Category";
inline constexpr const char* PAGE_TEMPLATE = "Shop Page";
inline constexpr const char* ITEM_TEMPLATE = "Shop Item";
inline constexpr const char* TAB_TEMPLATE = "Shop Tab";

// The shop screen's pieces, and every worn object and preview model.
void RegisterShopTemplates();

} // namespace content::shop
