/*
 * Keeps the lists of canvases, event systems and texts that register with it, and runs the user
 * interface from them. OnFrame updates the canvases and then lets the active event system handle
 * input, which can use RaycastAll to find what lies under a point. UiRenderer later calls
 * UpdateCanvases and BuildMesh for drawing. Both walk the same sorted list of root canvases, one
 * forwards and the other backwards, so what is drawn on top is also hit first.
 */
#include "engine/ui/UiService.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/WorldTextRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A canvas inside another is drawn as part of it.
bool IsRootCanvas(const Canvas& canvas) {
    // Starts at the parent, so the canvas does not find itself. Only presence counts: a canvas
    // inside a disabled one is still not a root and is not drawn alone.
    for (const Transform* at = canvas.transform().parent(); at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

// Starts at the object itself, unlike the check above, so a text beside a Canvas on the same
// object counts as under it.
bool UnderCanvas(const Transform& transform) {
    for (const Transform* at = &transform; at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

// The geometric mean of the two axis scales: 2 across and 8 up give 4.
float PixelsPerUnit(const glm::mat4& toScreen) {
    const float x = glm::length(glm::vec2(toScreen[0]));
    const float y = glm::length(glm::vec2(toScreen[1]));
    return std::sqrt(std::max(0.0f, x * y));
}

} // namespace

// Without a current world the pointer stays null and AttachToRenderer does nothing.
UiService::UiService() : world_(World::HasCurrent() ? &World::Current() : nullptr) {
    renderer_ = std::make_unique<UiRenderer>(*this);
    worldTextRenderer_ = std::make_unique<WorldTextRenderer>(*this);
}

// The renderer and this service die with their world, together, so the overlay is not
// taken back.
UiService::~UiService() = default;

// Registering twice keeps one entry. Handles are stored, so a canvas that is destroyed reads as
// null later, and Unregister clears such entries out.
void UiService::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.emplace_back(&canvas);
    }
    AttachToRenderer();
}

void UiService::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& ref) { return !ref || ref == &canvas; });
}

void UiService::Register(EventSystem& eventSystem) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), &eventSystem) ==
        eventSystems_.end()) {
        eventSystems_.emplace_back(&eventSystem);
    }
}

void UiService::Unregister(EventSystem& eventSystem) {
    std::erase_if(eventSystems_,
                  [&](const Ref<EventSystem>& ref) { return !ref || ref == &eventSystem; });
}

void UiService::Register(Text& text) {
    if (std::find(texts_.begin(), texts_.end(), &text) == texts_.end()) {
        texts_.emplace_back(&text);
    }
    AttachToRenderer();
}

void UiService::Unregister(Text& text) {
    std::erase_if(texts_, [&](const Ref<Text>& ref) { return !ref || ref == &text; });
}

// Picks the texts that no canvas draws; being under a disabled canvas still rules a text out.
std::vector<Text*> UiService::worldTexts() const {
    std::vector<Text*> found;
    for (const Ref<Text>& ref : texts_) {
        Text* text = ref.Get();
        if (text != nullptr && text->isActiveAndEnabled() && !UnderCanvas(text->transform())) {
            found.push_back(text);
        }
    }
    return found;
}

// With several active, the one registered first is used.
EventSystem* UiService::eventSystem() const {
    for (const Ref<EventSystem>& ref : eventSystems_) {
        if (EventSystem* found = ref.Get(); found != nullptr && found->isActiveAndEnabled()) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Canvas*> UiService::canvases() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* canvas = ref.Get();
        if (canvas != nullptr && canvas->isActiveAndEnabled() && IsRootCanvas(*canvas)) {
            roots.push_back(canvas);
        }
    }
    // Lower orders come first and are drawn underneath. The sort is stable, so canvases of equal
    // order keep the order they registered in.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

void UiService::UpdateCanvases() {
    for (Canvas* canvas : canvases()) {
        canvas->ForceUpdate();
    }
}

// Hits come out front to back: with canvases of order 0 and 5, those of 5 come first, and within a
// canvas the last item drawn leads.
std::vector<RaycastResult> UiService::RaycastAll(glm::vec2 screen) const {
    std::vector<RaycastResult> hits;
    const std::vector<Canvas*> ordered = canvases();
    for (auto canvas = ordered.rbegin(); canvas != ordered.rend(); ++canvas) {
        const std::vector<CanvasItem>& items = (*canvas)->items();
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            Graphic* graphic = item->graphic.Get();
            // The group alpha plays no part here, so a fully faded graphic can still be hit unless
            // raycasts are turned off for it.
            if (graphic == nullptr || !item->blocksRaycasts || !graphic->raycastTarget ||
                !graphic->isActiveAndEnabled()) {
                continue;
            }
            // A part cut away by a mask can't be hit, even though the rectangle reaches there.
            if (item->clip && !item->clip->Contains(screen)) {
                continue;
            }
            const RectTransform* rect = graphic->rectTransform();
            // World space under a canvas is screen pixels, as BuildMesh also assumes, so the point
            // needs no conversion beyond a z of 0.
            if (rect == nullptr || !rect->ContainsWorldPoint(glm::vec3(screen, 0.0f))) {
                continue;
            }
            hits.push_back({&graphic->gameObject(), graphic, *canvas});
        }
    }
    return hits;
}

void UiService::BuildMesh(UiMesh& into) const {
    into.Clear();
    for (Canvas* canvas : canvases()) {
        for (const CanvasItem& item : canvas->items()) {
            Graphic* graphic = item.graphic.Get();
            if (graphic == nullptr || !graphic->isActiveAndEnabled() ||
                graphic->rectTransform() == nullptr || item.groupAlpha <= 0.0f) {
                continue;
            }
            const glm::mat4& toScreen = graphic->transform().localToWorldMatrix();
            // Set for each item, including those with no clip, or the rectangle of the item before
            // would still apply.
            into.SetClip(item.clip);
            graphic->Populate(
                UiDrawContext{into, toScreen, item.groupAlpha, PixelsPerUnit(toScreen)});
        }
    }
    into.SetClip(std::nullopt);
}

int UiService::drawCalls() const {
    return renderer_->drawCalls();
}

int UiService::worldTextDrawCalls() const {
    return worldTextRenderer_->drawCalls();
}

void UiService::AttachToRenderer() {
    // Both passes are added once. If the render service does not exist yet, attached_ stays false
    // and a later registration or frame tries again.
    if (attached_ || world_ == nullptr) {
        return;
    }
    if (auto* renderer = world_->FindService<RenderService>()) {
        renderer->AddOverlay(renderer_.get());
        renderer->AddScenePass(worldTextRenderer_.get());
        attached_ = true;
    }
}

void UiService::OnFrame(FramePhase phase) {
    // The work is done in one phase only, so it is not repeated for the others.
    if (phase != FramePhase::Physics) {
        return;
    }
    AttachToRenderer();
    // Comes before input, so clicks are tested against updated canvases. Changes the handlers make
    // are picked up by the second update in DrawOverlay.
    UpdateCanvases();
    if (EventSystem* events = eventSystem()) {
        events->Process(*this);
    }
}

} // namespace engine
