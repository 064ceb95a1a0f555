#pragma once

namespace engine {

class RectTransform;

// A component that places its object's children. The canvas calls it once a frame, top down,
// after its own rectangle is laid out and before its children are.
class LayoutController {
public:
    virtual void SetLayout(RectTransform& self) = 0;

protected:
    ~LayoutController() = default;
};

} // namespace engine
