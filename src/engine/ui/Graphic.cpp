/*
 * Finds the object's RectTransform once and keeps it in a handle, searching again whenever that
 * handle reads empty.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    if (RectTransform* cached = rectTransform_.Get()) {
        return cached;
    }
    rectTransform_ = gameObject().GetComponent<RectTransform>();
    return rectTransform_.Get();
}

} // namespace engine
