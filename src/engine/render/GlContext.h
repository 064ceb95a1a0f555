#pragma once

namespace engine {

// Which GL context is current. GL names belong to one context; a texture or buffer made in an
// earlier context is remade rather than reused.
class GlContext {
public:
    // 0 when no context is current.
    static unsigned currentId();
    static bool current() { return currentId() != 0; }

    // Called by the window that owns the context.
    static unsigned NextId();
    static void SetCurrentId(unsigned id);
};

} // namespace engine
