#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::Palvex::Shop {

// The list file's text: {"name":[element,element]} with each element one flat JSON object
// and nothing else between them.
std::string JoinJsonList(const std::vector<std::string>& elements, std::string_view listName);
// The element texts of such a list, each a whole object; empty for empty or foreign text.
std::vector<std::string> SplitJsonList(std::string_view text);

// One flat record as XML: <type><field>text</field>...</type>.
struct XmlRecord {
    std::string type;
    std::vector<std::pair<std::string, std::string>> fields;

    const std::string* Field(std::string_view name) const;
};

std::string WriteXmlRecord(const XmlRecord& record);
// Empty when the text is not one such record (an optional <?xml ...?> line first).
std::optional<XmlRecord> ReadXmlRecord(std::string_view text);

} // namespace game::Palvex::Shop
