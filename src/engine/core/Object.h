#pragma once

#include <memory>
#include <string>

namespace engine {

// The token every Ref<T> watches: it expires when the object it belongs to is freed.
struct Lifetime {};

class Object {
public:
    explicit Object(std::string name = {});
    Object(std::string name, std::shared_ptr<Lifetime> sharedLifetime);
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

private:
    std::shared_ptr<Lifetime> lifetime_;
};

} // namespace engine
