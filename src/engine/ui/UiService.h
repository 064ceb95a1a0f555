#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiMesh.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Canvas;
class EventSystem;
class Text;
class UiRenderer;
class WorldTextRenderer;
class World;

// The world's user interface: its canvases and event system. Before the components' Update
// it lays the canvases out and sends the pointer's events; in the renderer's overlay pass it
// lays them out again, builds one mesh of every canvas and draws it. Texts outside any canvas
// are drawn into each screen camera's 3D scene. Headless worlds lay out and send events the
// same way and draw nothing.
class UiService : public Service {
public:
    UiService();
    ~UiService() override;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(EventSystem& eventSystem);
    void Unregister(EventSystem& eventSystem);
    EventSystem* eventSystem() const;
    // Every enabled text; those with no canvas above them are drawn in the 3D scene.
    void Register(Text& text);
    void Unregister(Text& text);
    // The enabled texts with no canvas above them, in the order they were enabled.
    std::vector<Text*> worldTexts() const;

    // Root canvases, lowest sorting order first (drawn first).
    std::vector<Canvas*> canvases() const;
    // Lays out every canvas and gathers its graphics now.
    void UpdateCanvases();
    // The graphics under a screen point that take the pointer, topmost first, as of the
    // last update.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screen) const;
    // Every canvas's polygons in draw order, as of the last update.
    void BuildMesh(UiMesh& into) const;

    void OnFrame(FramePhase phase) override;
    // Draw calls of the last overlay pass (0 headless).
    int drawCalls() const;
    // Draw calls of the world texts in the last screen camera drawn (0 headless).
    int worldTextDrawCalls() const;

private:
    void AttachToRenderer();

    World* world_ = nullptr;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<EventSystem>> eventSystems_;
    std::vector<Ref<Text>> texts_;
    std::unique_ptr<UiRenderer> renderer_;
    std::unique_ptr<WorldTextRenderer> worldTextRenderer_;
    bool attached_ = false;
};

} // namespace engine
