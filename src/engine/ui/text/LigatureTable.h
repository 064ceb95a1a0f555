#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

// The ligature substitutions of an OpenType font's GSUB table: how a run of glyphs (a flag's
// two regional indicators, a joined emoji sequence) becomes one glyph. Lookups apply in the
// font's order, each over the whole run, longest match first.
class LigatureTable {
public:
    // Reads the raw GSUB table; a truncated or malformed table keeps what parsed cleanly.
    static LigatureTable Parse(std::span<const std::uint8_t> gsub);

    void Apply(std::vector<std::uint32_t>& glyphs) const;
    bool empty() const { return lookups_.empty(); }

private:
    struct Ligature {
        std::vector<std::uint32_t> rest; // the components after the first
        std::uint32_t glyph = 0;
    };
    // First component to its ligatures, longest first.
    using Lookup = std::unordered_map<std::uint32_t, std::vector<Ligature>>;

    friend class GsubReader;

    std::vector<Lookup> lookups_;
};

} // namespace engine
