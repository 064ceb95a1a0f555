/*
 * Pairs a raw pointer with a weak view of the object's lifetime token. Reads go through Get(),
 * which tests the token first, because pointer_ keeps its old address after the object is gone.
 */
#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace engine {

// A weak handle to an engine object: reads as empty once the object is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer_(object) {
        if (object != nullptr) {
            // A null object leaves life_ empty, and an empty weak_ptr counts as expired, so Get()
            // returns null.
            life_ = static_cast<const Object*>(object)->lifetime();
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : pointer_; }
    T* operator->() const { return Get(); }
    // Dereferences without a test, so check the handle first.
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Two handles whose objects are gone compare equal, since both read as null.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        pointer_ = nullptr;
        life_.reset();
    }

private:
    T* pointer_ = nullptr;
    std::weak_ptr<Lifetime> life_;
};

} // namespace engine
