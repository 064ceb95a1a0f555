/*
 * Stores a set of bone indices as bits of one 64-bit word, bit n standing for bone n. Masks are
 * values: With, Without and the operators return a new mask and leave the old one as it was.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

// A set of bone indices, for the bones an animator layer may move. Skeletons hold at most
// MAX_BONES bones so a set fits one machine word.
class BoneMask {
public:
    static constexpr int MAX_BONES = 64;

    constexpr BoneMask() = default;
    static constexpr BoneMask All() { return BoneMask(~std::uint64_t{0}); }
    static constexpr BoneMask None() { return BoneMask(0); }
    static constexpr BoneMask FirstBones(int count) {
        if (count <= 0) {
            return None();
        }
        // Shifting a 64-bit value by 64 is undefined, so a full count takes All(). A count of 3
        // gives (1 << 3) - 1 = 7, which is bones 0 to 2.
        return count >= MAX_BONES ? All() : BoneMask((std::uint64_t{1} << count) - 1);
    }
    static constexpr BoneMask Of(std::initializer_list<int> bones) {
        BoneMask mask;
        for (const int bone : bones) {
            mask = mask.With(bone);
        }
        return mask;
    }

    constexpr bool Contains(int bone) const {
        // The range test must come before the shift, which is undefined for a negative or too
        // large index.
        return bone >= 0 && bone < MAX_BONES && ((bits_ >> bone) & 1u) != 0;
    }
    // An index outside the range adds nothing, so a failed lookup's -1 can be passed in.
    constexpr BoneMask With(int bone) const {
        return bone >= 0 && bone < MAX_BONES ? BoneMask(bits_ | (std::uint64_t{1} << bone)) : *this;
    }
    constexpr BoneMask Without(int bone) const {
        return bone >= 0 && bone < MAX_BONES ? BoneMask(bits_ & ~(std::uint64_t{1} << bone))
                                             : *this;
    }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr std::uint64_t bits() const { return bits_; }

    constexpr BoneMask operator|(BoneMask other) const { return BoneMask(bits_ | other.bits_); }
    constexpr BoneMask operator&(BoneMask other) const { return BoneMask(bits_ & other.bits_); }
    // Flips all 64 bits, so the result can contain indices past a skeleton's last bone; loops over
    // a mask need their own bone count as the limit.
    constexpr BoneMask operator~() const { return BoneMask(~bits_); }
    constexpr bool operator==(const BoneMask&) const = default;

private:
    constexpr explicit BoneMask(std::uint64_t bits) : bits_(bits) {}

    std::uint64_t bits_ = 0;
};

} // namespace engine
