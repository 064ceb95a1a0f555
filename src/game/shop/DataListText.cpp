/*
 * Converts between text and two plain shapes: a named list of JSON objects and a flat record of
 * XML fields. The list is cut apart by searching for fixed punctuation, not by parsing, so
 * SplitJsonList depends on the exact spacing JoinJsonList writes. XML values are escaped on
 * writing and read back through XmlReader, a single forward pass that gives up at the first thing
 * that does not fit, so a caller gets a whole record or none.
 */
#include "game/shop/DataListText.h"

#include <cctype>

namespace game::Palvex::Shop {

namespace {

constexpr std::string_view ELEMENT_BREAK = "},{";
constexpr std::string_view LIST_START = "[{";
// The closing brace, bracket and brace after the last element's own brace.
constexpr size_t LIST_END = 3;

bool IsNameCharacter(const char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
}

std::string Escape(const std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// One pass from left to right that does not reread its own output: &amp;lt; gives &lt; and not a
// bare <. A bare < or an & that starts none of the listed entities makes the whole value fail.
std::optional<std::string> Unescape(const std::string_view text) {
    static constexpr std::pair<std::string_view, char> ENTITIES[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '<') {
            return std::nullopt;
        }
        if (text[at] != '&') {
            out += text[at++];
            continue;
        }
        bool known = false;
        for (const auto& [entity, character] : ENTITIES) {
            if (text.substr(at, entity.size()) == entity) {
                out += character;
                at += entity.size();
                known = true;
                break;
            }
        }
        if (!known) {
            return std::nullopt;
        }
    }
    return out;
}

// A cursor over the text: at_ is the next unread character and never passes the end, which the
// substr calls rely on. The view is not a copy, so the text must outlive the reader. Record does
// not reset at_, so a reader serves one call.
class XmlReader {
public:
    explicit XmlReader(const std::string_view text) : text_(text) {}

    std::optional<XmlRecord> Record() {
        SkipSpaces();
        if (text_.substr(at_, 5) == "<?xml") {
            const size_t end = text_.find("?>", at_);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            at_ = end + 2;
            SkipSpaces();
        }
        XmlRecord record;
        const std::optional<std::string> type = OpenTag();
        if (!type) {
            return std::nullopt;
        }
        record.type = *type;
        while (true) {
            SkipSpaces();
            // The closing tag is tried first because CloseTag leaves at_ alone on a mismatch,
            // while OpenTag may already have consumed the < when it fails.
            if (CloseTag(record.type)) {
                break;
            }
            const std::optional<std::string> field = OpenTag();
            if (!field) {
                return std::nullopt;
            }
            // The value runs to the next < with its spaces kept; a nested element therefore fails
            // at the CloseTag check below.
            const size_t end = text_.find('<', at_);
            if (end == std::string_view::npos) {
                return std::nullopt;
            }
            const std::optional<std::string> value = Unescape(text_.substr(at_, end - at_));
            at_ = end;
            if (!value || !CloseTag(*field)) {
                return std::nullopt;
            }
            record.fields.emplace_back(*field, *value);
        }
        SkipSpaces();
        if (at_ != text_.size()) {
            return std::nullopt;
        }
        return record;
    }

private:
    void SkipSpaces() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])) != 0) {
            ++at_;
        }
    }

    std::optional<std::string> Name() {
        const size_t start = at_;
        while (at_ < text_.size() && IsNameCharacter(text_[at_])) {
            ++at_;
        }
        if (at_ == start) {
            return std::nullopt;
        }
        return std::string(text_.substr(start, at_ - start));
    }

    // Accepts just a bare name between < and >; an attribute or a self-closing slash stops Name
    // early, and the test for > fails.
    std::optional<std::string> OpenTag() {
        if (at_ >= text_.size() || text_[at_] != '<') {
            return std::nullopt;
        }
        ++at_;
        std::optional<std::string> name = Name();
        if (!name || at_ >= text_.size() || text_[at_] != '>') {
            return std::nullopt;
        }
        ++at_;
        return name;
    }

    bool CloseTag(const std::string_view name) {
        const std::string tag = "</" + std::string(name) + ">";
        if (text_.substr(at_, tag.size()) != tag) {
            return false;
        }
        at_ += tag.size();
        return true;
    }

    std::string_view text_;
    size_t at_ = 0;
};

} // namespace

std::string JoinJsonList(const std::vector<std::string>& elements,
                         const std::string_view listName) {
    std::string text = "{\"" + std::string(listName) + "\":[";
    for (size_t index = 0; index < elements.size(); ++index) {
        if (index > 0) {
            text += ',';
        }
        text += elements[index];
    }
    return text + "]}";
}

std::vector<std::string> SplitJsonList(const std::string_view text) {
    std::vector<std::string> elements;
    const size_t start = text.find(LIST_START);
    // The size is tested before LIST_END is subtracted, as size_t would wrap below zero. An empty
    // list has no [{ and also ends here.
    if (start == std::string_view::npos || text.size() < LIST_END ||
        start + LIST_START.size() > text.size() - LIST_END) {
        return elements;
    }
    // For {"n":[{"a":1},{"a":2}]} start is 5 of 23 characters, so kept takes 13 from position 7:
    // "a":1},{"a":2. Cutting at the break leaves "a":1 and "a":2, and each gets its braces back.
    const std::string_view kept =
        text.substr(start + LIST_START.size(), text.size() - LIST_END - start - LIST_START.size());
    size_t from = 0;
    while (true) {
        const size_t stop = kept.find(ELEMENT_BREAK, from);
        const std::string_view piece =
            kept.substr(from, stop == std::string_view::npos ? kept.npos : stop - from);
        elements.push_back("{" + std::string(piece) + "}");
        if (stop == std::string_view::npos) {
            return elements;
        }
        from = stop + ELEMENT_BREAK.size();
    }
}

// With duplicate names the first wins. The pointer leads into `fields`, so it holds only while the
// record lives and its fields are unchanged.
const std::string* XmlRecord::Field(const std::string_view name) const {
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// Values alone are escaped; the type and field names must consist of characters IsNameCharacter
// accepts for ReadXmlRecord to take the text back.
std::string WriteXmlRecord(const XmlRecord& record) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + record.type + ">\n";
    for (const auto& [name, value] : record.fields) {
        text += "  <" + name + ">" + Escape(value) + "</" + name + ">\n";
    }
    return text + "</" + record.type + ">\n";
}

std::optional<XmlRecord> ReadXmlRecord(const std::string_view text) {
    return XmlReader(text).Record();
}

} // namespace game::Palvex::Shop
