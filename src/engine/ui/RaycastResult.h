#pragma once

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// A graphic under the pointer.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace engine
