/*
 * Holds the current context id and a counter whose ids start at 1, leaving 0 for none.
 */
#include "engine/render/GlContext.h"

namespace engine {

namespace {
unsigned currentContext = 0;
unsigned lastContext = 0;
} // namespace

unsigned GlContext::currentId() {
    return currentContext;
}

unsigned GlContext::NextId() {
    return ++lastContext;
}

void GlContext::SetCurrentId(unsigned id) {
    currentContext = id;
}

} // namespace engine
