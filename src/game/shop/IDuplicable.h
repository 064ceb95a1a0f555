/*
 * Declares an interface through which an object returns a shared duplicate of itself.
 */
#pragma once

#include <memory>

namespace game::Palvex::Shop {

template <typename T> class IDuplicable {
public:
    virtual ~IDuplicable() = default;
    virtual std::shared_ptr<T> Copy() const = 0;
};

} // namespace game::Palvex::Shop
