#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenBase.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerHandlers.h"

#include <deque>
#include <utility>

namespace engine {

class RectTransform;

// A paged scroll view. Its object is the viewport (give it a graphic, even a clear one, so
// drags on empty space reach it); `content` is a child whose active children are the pages,
// which the view lays side by side, each as wide as the viewport and as tall. A horizontal
// swipe drags the pages; on release they snap to the nearer whole page, or to the next one in
// the swipe's direction after a quick flick.
class ScrollRectSwipe : public Component, public LayoutController, public DragHandler {
public:
    enum class MovementType { Clamped, Elastic };

    Ref<RectTransform> content;
    // Clamped stops at the first and last page; elastic lets them be pulled past and snap back.
    MovementType movementType = MovementType::Elastic;
    bool interactable = true;
    // Seconds of unscaled time the snap takes.
    float snapDuration = 0.25f;
    // Canvas units per second above which a release turns the page even short of half way.
    float flickSpeed = 1500.0f;

    // The page index after every page change: a swipe that lands on another page, and every
    // ChangePage call.
    Event<int> OnPageChanged;

    int currentPage() const { return currentPage_; }
    int pageCount() const;
    // Where the pages stand, in pages (1.5 is half way between the second and third).
    float scrollPosition() const { return position_; }
    bool dragging() const { return dragging_; }
    void ChangePage(int index, bool instant);
    // Swaps in another content rectangle, keeping the page index where it still exists.
    void SetContent(RectTransform* newContent);

    void SetLayout(RectTransform& self) override;
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;
    void OnDisable() override;

private:
    // Pages the pointer has moved since the press, positive to the right.
    float DraggedPages(const PointerEventData& pointer) const;
    float Bounded(float position) const;
    void SnapTo(int page, bool instant);
    float ReleaseSpeed() const;

    float position_ = 0.0f;
    int currentPage_ = 0;
    bool dragging_ = false;
    float dragStart_ = 0.0f;
    float pageWidth_ = 0.0f;
    // (unscaled time, position) while dragging, for the release speed.
    std::deque<std::pair<double, float>> samples_;
    TweenPtr snap_;
};

} // namespace engine
