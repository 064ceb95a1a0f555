/*
 * Gives an object its lifetime token, either a new one of its own or one shared with other
 * objects.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object(std::string name) : name(std::move(name)), lifetime_(std::make_shared<Lifetime>()) {}

Object::Object(std::string name, std::shared_ptr<Lifetime> sharedLifetime)
    : name(std::move(name)), lifetime_(std::move(sharedLifetime)) {}

} // namespace engine
