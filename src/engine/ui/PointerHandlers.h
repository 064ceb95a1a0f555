#pragma once

namespace engine {

struct PointerEventData;

// What a component implements to hear the pointer. The event system sends each event to the
// nearest object, from the one under the pointer upwards, with a component that handles it.
class PointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& pointer) = 0;

protected:
    ~PointerEnterHandler() = default;
};

class PointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData& pointer) = 0;

protected:
    ~PointerExitHandler() = default;
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& pointer) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& pointer) = 0;

protected:
    ~PointerUpHandler() = default;
};

// A press and a release on the same handler, without a drag in between.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& pointer) = 0;

protected:
    ~PointerClickHandler() = default;
};

// Drags start once the pointer has moved past the event system's threshold.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& pointer) = 0;
    virtual void OnDrag(const PointerEventData& pointer) = 0;
    virtual void OnEndDrag(const PointerEventData& pointer) = 0;

protected:
    ~DragHandler() = default;
};

} // namespace engine
