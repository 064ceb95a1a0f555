/*
 * Lays the active children of a content rectangle side by side as pages of viewport width, and
 * turns a drag into a fractional page position. Drags and the snap tween change only that number;
 * SetLayout is where it becomes the content's offset on screen. A drag runs from OnBeginDrag
 * through OnDrag to OnEndDrag, which picks a whole page and hands it to SnapTo, the one place that
 * sets the current page. Drag distances are divided by the page width SetLayout stores, so a drag
 * moves nothing until a layout has run.
 */
#include "engine/ui/ScrollRectSwipe.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The window the release speed is measured over, in seconds.
constexpr double SPEED_WINDOW = 0.1;
// How stiff the elastic pull past the ends feels: larger resists less.
constexpr float RUBBER_STRETCH = 0.55f;

// Past an end, each page pulled moves the pages less and less, never a whole page.
float Rubber(float overshoot) {
    const float pulled = std::abs(overshoot);
    // A pull of one page gives 1 - 1/1.55, about 0.35 of a page, and two pages give 1 - 1/2.1,
    // about 0.52. copysign puts back the direction that abs removed.
    return std::copysign(1.0f - 1.0f / (pulled * RUBBER_STRETCH + 1.0f), overshoot);
}

} // namespace

int ScrollRectSwipe::pageCount() const {
    const RectTransform* pages = content.Get();
    if (pages == nullptr) {
        return 0;
    }
    int count = 0;
    for (const Transform* child : pages->transform().children()) {
        // The same test as in SetLayout. If the two differed, the last page index would not match
        // the places laid out.
        if (child->gameObject().activeSelf() &&
            child->gameObject().GetComponent<RectTransform>() != nullptr) {
            ++count;
        }
    }
    return count;
}

float ScrollRectSwipe::Bounded(float position) const {
    // Without pages this is 0 rather than -1, which keeps the clamp range valid. With three pages
    // it is 2, and an elastic pull to 3 then stands at about 2.35.
    const float last = static_cast<float>(std::max(0, pageCount() - 1));
    if (movementType == MovementType::Clamped) {
        return std::clamp(position, 0.0f, last);
    }
    if (position < 0.0f) {
        return Rubber(position);
    }
    if (position > last) {
        return last + Rubber(position - last);
    }
    return position;
}

void ScrollRectSwipe::SetLayout(RectTransform& self) {
    RectTransform* pages = content.Get();
    if (pages == nullptr) {
        return;
    }
    const Rect viewport = self.rect();
    pageWidth_ = viewport.width;
    const int count = pageCount();
    pages->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    pages->SetPivot({0.0f, 0.5f});
    pages->SetSizeDelta({pageWidth_ * static_cast<float>(count), 0.0f});
    // Position 1.5 with pages 800 wide shifts the content by -1200, so half of the second page and
    // half of the third are in view.
    pages->SetAnchoredPosition({-position_ * pageWidth_, 0.0f});
    int index = 0;
    for (Transform* child : pages->transform().children()) {
        auto* page = child->gameObject().GetComponent<RectTransform>();
        // A skipped child does not advance the index, so it leaves no gap between the pages.
        if (page == nullptr || !child->gameObject().activeSelf()) {
            continue;
        }
        page->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        page->SetPivot({0.5f, 0.5f});
        page->SetSizeDelta({pageWidth_, 0.0f});
        // The pivot is the page's centre, hence the half: at a width of 800 the page with index 2
        // is centred on 2000.
        page->SetAnchoredPosition({pageWidth_ * (static_cast<float>(index) + 0.5f), 0.0f});
        ++index;
    }
}

float ScrollRectSwipe::DraggedPages(const PointerEventData& pointer) const {
    const RectTransform* self = GetComponent<RectTransform>();
    if (self == nullptr || pageWidth_ <= 0.0f) {
        return 0.0f;
    }
    // Both points are converted to the viewport's own space, where pageWidth_ is measured too. The
    // distance counts from the press rather than from the last event, so no error adds up over a
    // long drag.
    const auto now = self->WorldToLocal(glm::vec3(pointer.position, 0.0f));
    const auto pressed = self->WorldToLocal(glm::vec3(pointer.pressPosition, 0.0f));
    if (!now || !pressed) {
        return 0.0f;
    }
    return (now->x - pressed->x) / pageWidth_;
}

void ScrollRectSwipe::OnBeginDrag(const PointerEventData& pointer) {
    if (!interactable || content.Get() == nullptr) {
        return;
    }
    // The snap must stop before the drag starts, or its tween would go on writing position_
    // against the pointer. A drag may therefore start between two pages.
    if (snap_) {
        snap_->Kill();
        snap_.reset();
    }
    dragging_ = true;
    dragStart_ = position_;
    samples_.clear();
    // Applies the distance already covered since the press and records the first sample.
    OnDrag(pointer);
}

void ScrollRectSwipe::OnDrag(const PointerEventData& pointer) {
    if (!dragging_) {
        return;
    }
    // Dragging the pages to the left brings the next page in.
    const float raw = dragStart_ - DraggedPages(pointer);
    position_ = Bounded(raw);
    const double now = Time::unscaledTimeAsDouble();
    // The sample holds the position before bounding, so the speed follows the pointer even where
    // the pages resist or stand still at an end.
    samples_.emplace_back(now, raw);
    // Two samples stay however old they are, since a speed needs two points.
    while (samples_.size() > 2 && now - samples_.front().first > SPEED_WINDOW) {
        samples_.pop_front();
    }
}

float ScrollRectSwipe::ReleaseSpeed() const {
    if (samples_.size() < 2) {
        return 0.0f;
    }
    const double now = Time::unscaledTimeAsDouble();
    const auto& [lastTime, lastPosition] = samples_.back();
    // A pointer that stopped before letting go has no speed left.
    if (now - lastTime > SPEED_WINDOW) {
        return 0.0f;
    }
    const auto& [firstTime, firstPosition] = samples_.front();
    const double span = lastTime - firstTime;
    // Samples can carry the same time, and the division below needs a positive span.
    if (span <= 0.0) {
        return 0.0f;
    }
    // Samples are in pages, so the page width turns the result into the units of flickSpeed: 0.2
    // pages in 0.1 seconds at a width of 800 is 1600. Positive means towards later pages.
    return static_cast<float>((lastPosition - firstPosition) / span) * pageWidth_;
}

void ScrollRectSwipe::OnEndDrag(const PointerEventData& pointer) {
    if (!dragging_) {
        return;
    }
    const float raw = dragStart_ - DraggedPages(pointer);
    position_ = Bounded(raw);
    // An unmoved pointer adds no sample here. The last one then keeps its older time, which lets
    // ReleaseSpeed notice a pause before the release.
    if (samples_.empty() || samples_.back().second != raw) {
        samples_.emplace_back(Time::unscaledTimeAsDouble(), raw);
    }
    dragging_ = false;
    const int last = std::max(0, pageCount() - 1);
    // Rounded because a drag that caught a running snap starts at a fraction.
    const int startPage = std::clamp(static_cast<int>(std::lround(dragStart_)), 0, last);
    int target = std::clamp(static_cast<int>(std::lround(position_)), 0, last);
    const float speed = ReleaseSpeed();
    // A flick counts only when rounding led back to the starting page, so a long, fast drag does
    // not go one page further. From page 1, a release at 1.3 rounds to 1, and a speed of 1600
    // makes it 2.
    if (target == startPage && std::abs(speed) >= flickSpeed) {
        target = std::clamp(startPage + (speed > 0.0f ? 1 : -1), 0, last);
    }
    samples_.clear();
    // Compared before SnapTo, which overwrites currentPage_.
    const bool changed = target != currentPage_;
    SnapTo(target, false);
    if (changed) {
        OnPageChanged.Invoke(currentPage_);
    }
}

void ScrollRectSwipe::ChangePage(int index, bool instant) {
    // An index out of range goes to the nearer end, and to 0 when there are no pages.
    SnapTo(std::clamp(index, 0, std::max(0, pageCount() - 1)), instant);
    OnPageChanged.Invoke(currentPage_);
}

void ScrollRectSwipe::SnapTo(int page, bool instant) {
    // The page index changes at once, while position_ may still be travelling towards it.
    currentPage_ = page;
    if (snap_) {
        snap_->Kill();
        snap_.reset();
    }
    const float target = static_cast<float>(page);
    if (instant || snapDuration <= 0.0f || position_ == target) {
        position_ = target;
        return;
    }
    // The tween's functions hold a Ref and test it on each call, so they do not touch a component
    // that is gone.
    const Ref<ScrollRectSwipe> self(this);
    snap_ = Tween::To<float>([self] { return self ? self->position_ : 0.0f; },
                             [self](float value) {
                                 if (self) {
                                     self->position_ = value;
                                 }
                             },
                             target, snapDuration)
                ->SetEase(Ease::OutCubic)
                ->SetIgnoreTimeScale()
                ->SetTarget(*this);
}

void ScrollRectSwipe::SetContent(RectTransform* newContent) {
    content = newContent;
    // A drag in progress is dropped, as its start position belongs to the old pages.
    dragging_ = false;
    samples_.clear();
    SnapTo(std::clamp(currentPage_, 0, std::max(0, pageCount() - 1)), true);
}

void ScrollRectSwipe::OnDisable() {
    if (dragging_) {
        dragging_ = false;
        samples_.clear();
        // A drag cut short here settles on the nearest page without a tween.
        SnapTo(
            std::clamp(static_cast<int>(std::lround(position_)), 0, std::max(0, pageCount() - 1)),
            true);
    }
}

} // namespace engine
