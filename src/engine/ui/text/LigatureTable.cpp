/*
 * Reads ligature rules out of a raw GSUB table and applies them to glyph runs. Parse hands the
 * bytes to GsubReader, which walks from the lookup list through lookups and subtables to ligature
 * sets, each offset counting from the start of the structure that holds it. Reads are
 * bounds-checked and come back empty past the end, which stops that branch and keeps what was read
 * before. Lookups are taken in list order without consulting the script and feature lists. The
 * finished table owns its data, so the raw bytes may go once Parse returns.
 */
#include "engine/ui/text/LigatureTable.h"

#include <algorithm>
#include <optional>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr std::uint16_t LIGATURE_LOOKUP = 4;
constexpr std::uint16_t EXTENSION_LOOKUP = 7;

// Big-endian reads that refuse to leave the table.
class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> data) : data_(data) {}

    std::optional<std::uint16_t> U16(size_t at) const {
        if (at + 2 > data_.size()) {
            return std::nullopt;
        }
        return static_cast<std::uint16_t>((data_[at] << 8) | data_[at + 1]);
    }
    std::optional<std::uint32_t> U32(size_t at) const {
        // A position whose high half fits but whose low half does not still counts as out of
        // range.
        const auto high = U16(at);
        const auto low = U16(at + 2);
        if (!high || !low) {
            return std::nullopt;
        }
        return (static_cast<std::uint32_t>(*high) << 16) | *low;
    }

private:
    // A view only: the bytes must outlive the reader, which holds because it exists just for the
    // length of Parse.
    std::span<const std::uint8_t> data_;
};

// The glyphs a coverage table lists, in coverage order.
std::vector<std::uint32_t> ReadCoverage(const Bytes& bytes, size_t at) {
    std::vector<std::uint32_t> glyphs;
    const auto format = bytes.U16(at);
    const auto count = bytes.U16(at + 2);
    if (!format || !count) {
        return glyphs;
    }
    if (*format == 1) {
        for (size_t i = 0; i < *count; ++i) {
            const auto glyph = bytes.U16(at + 4 + i * 2);
            if (!glyph) {
                break;
            }
            glyphs.push_back(*glyph);
        }
    } else if (*format == 2) {
        for (size_t i = 0; i < *count; ++i) {
            const size_t range = at + 4 + i * 6;
            const auto first = bytes.U16(range);
            const auto last = bytes.U16(range + 2);
            const auto startIndex = bytes.U16(range + 4);
            if (!first || !last || !startIndex || *last < *first) {
                break;
            }
            // Each range names the coverage index of its first glyph: glyphs 50 to 52 with start
            // index 4 fill positions 4 to 6. Taking the maximum stops a range with a lower index
            // from cutting off earlier ones; positions that no range fills stay 0.
            glyphs.resize(std::max<size_t>(glyphs.size(), *startIndex + (*last - *first) + 1u));
            for (std::uint32_t glyph = *first; glyph <= *last; ++glyph) {
                glyphs[*startIndex + (glyph - *first)] = glyph;
            }
        }
    }
    return glyphs;
}

} // namespace

// Lives outside the unnamed namespace because LigatureTable befriends engine::GsubReader, and it
// needs that access to the private lookups.
class GsubReader {
public:
    explicit GsubReader(std::span<const std::uint8_t> data) : bytes_(data) {}

    LigatureTable Read() {
        LigatureTable table;
        const auto lookupList = bytes_.U16(8);
        if (!lookupList) {
            return table;
        }
        const auto lookupCount = bytes_.U16(*lookupList);
        for (size_t i = 0; lookupCount && i < *lookupCount; ++i) {
            const auto offset = bytes_.U16(*lookupList + 2 + i * 2);
            if (!offset) {
                break;
            }
            LigatureTable::Lookup lookup;
            ReadLookup(*lookupList + *offset, lookup);
            // Lookups that gave no ligature sets, such as those of other types, are dropped, so a
            // font without ligatures yields an empty table.
            if (!lookup.empty()) {
                table.lookups_.push_back(std::move(lookup));
            }
        }
        return table;
    }

private:
    // Merges the ligatures of all the lookup's subtables into one map, so Apply can treat the
    // lookup as a single pass.
    void ReadLookup(size_t at, LigatureTable::Lookup& lookup) {
        const auto type = bytes_.U16(at);
        const auto subtableCount = bytes_.U16(at + 4);
        if (!type || !subtableCount) {
            return;
        }
        for (size_t i = 0; i < *subtableCount; ++i) {
            const auto offset = bytes_.U16(at + 6 + i * 2);
            if (!offset) {
                return;
            }
            size_t subtable = at + *offset;
            std::uint16_t subtableType = *type;
            // An extension subtable only wraps another: it names the real type and a 32-bit
            // offset, counted from itself, for data beyond the reach of 16-bit offsets.
            if (subtableType == EXTENSION_LOOKUP) {
                const auto extensionType = bytes_.U16(subtable + 2);
                const auto extensionOffset = bytes_.U32(subtable + 4);
                if (!extensionType || !extensionOffset) {
                    return;
                }
                subtableType = *extensionType;
                subtable += *extensionOffset;
            }
            if (subtableType == LIGATURE_LOOKUP) {
                ReadLigatureSubtable(subtable, lookup);
            }
        }
    }

    void ReadLigatureSubtable(size_t at, LigatureTable::Lookup& lookup) {
        const auto format = bytes_.U16(at);
        const auto coverageOffset = bytes_.U16(at + 2);
        const auto setCount = bytes_.U16(at + 4);
        // Comparing the optional directly also rejects a format that could not be read, as an
        // empty optional differs from 1.
        if (format != std::uint16_t{1} || !coverageOffset || !setCount) {
            return;
        }
        const std::vector<std::uint32_t> firsts = ReadCoverage(bytes_, at + *coverageOffset);
        // Set i belongs to covered glyph i, so whichever list is longer has its surplus ignored.
        const size_t sets = std::min<size_t>(*setCount, firsts.size());
        for (size_t i = 0; i < sets; ++i) {
            const auto setOffset = bytes_.U16(at + 6 + i * 2);
            if (!setOffset) {
                return;
            }
            // Indexing the map reuses an existing entry, so sets for the same first glyph in
            // several subtables add up.
            ReadLigatureSet(at + *setOffset, lookup[firsts[i]]);
        }
    }

    void ReadLigatureSet(size_t at, std::vector<LigatureTable::Ligature>& into) {
        const auto count = bytes_.U16(at);
        for (size_t i = 0; count && i < *count; ++i) {
            const auto offset = bytes_.U16(at + 2 + i * 2);
            if (!offset) {
                break;
            }
            const size_t ligatureAt = at + *offset;
            const auto glyph = bytes_.U16(ligatureAt);
            const auto components = bytes_.U16(ligatureAt + 2);
            if (!glyph || !components || *components == 0) {
                continue;
            }
            LigatureTable::Ligature ligature;
            ligature.glyph = *glyph;
            bool complete = true;
            // The component count includes the first glyph, which the coverage table already gave.
            // A count of 3 therefore reads two more, at offsets 4 and 6; a count of 1 leaves
            // `rest` empty and replaces a single glyph.
            for (size_t c = 1; c < *components; ++c) {
                const auto component = bytes_.U16(ligatureAt + 4 + (c - 1) * 2);
                if (!component) {
                    complete = false;
                    break;
                }
                ligature.rest.push_back(*component);
            }
            // A ligature cut off by the table's end is dropped, since a shortened one would match
            // the wrong runs.
            if (complete) {
                into.push_back(std::move(ligature));
            }
        }
        // Apply takes the first match, so longer ligatures must come first or a two-glyph rule
        // would hide a three-glyph one. The stable sort keeps the font's order among equal
        // lengths.
        std::stable_sort(into.begin(), into.end(), [](const auto& a, const auto& b) {
            return a.rest.size() > b.rest.size();
        });
    }

    Bytes bytes_;
};

LigatureTable LigatureTable::Parse(std::span<const std::uint8_t> gsub) {
    // The lookup list's offset occupies bytes 8 and 9, so nothing shorter than 10 bytes can be
    // read. An empty table passes without a warning.
    if (gsub.size() < 10) {
        if (!gsub.empty()) {
            spdlog::warn("font: GSUB table of {} bytes is too short; no ligatures", gsub.size());
        }
        return {};
    }
    return GsubReader(gsub).Read();
}

// Rewrites the run once per lookup, each pass reading the previous one's output, so a later lookup
// can join glyphs an earlier one made. Within a pass, a new glyph is not matched again.
void LigatureTable::Apply(std::vector<std::uint32_t>& glyphs) const {
    for (const Lookup& lookup : lookups_) {
        std::vector<std::uint32_t> result;
        result.reserve(glyphs.size());
        size_t at = 0;
        while (at < glyphs.size()) {
            const auto found = lookup.find(glyphs[at]);
            const Ligature* match = nullptr;
            if (found != lookup.end()) {
                for (const Ligature& ligature : found->second) {
                    // The length test must come first, as std::equal would otherwise read past the
                    // end of the run.
                    if (at + 1 + ligature.rest.size() <= glyphs.size() &&
                        std::equal(ligature.rest.begin(), ligature.rest.end(),
                                   glyphs.begin() + static_cast<std::ptrdiff_t>(at + 1))) {
                        match = &ligature;
                        break;
                    }
                }
            }
            if (match != nullptr) {
                result.push_back(match->glyph);
                // Skips the first glyph and the rest it absorbed: if 10, 20 becomes 99, the run
                // 10, 20, 30 turns into 99, 30.
                at += 1 + match->rest.size();
            } else {
                result.push_back(glyphs[at]);
                ++at;
            }
        }
        glyphs = std::move(result);
    }
}

} // namespace engine
