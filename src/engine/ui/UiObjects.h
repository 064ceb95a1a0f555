#pragma once

#include <string>

namespace engine {

class Canvas;
class GameObject;
class RectTransform;
class Transform;
class World;

// Builders for the objects every screen starts from.
// A root object with a Canvas and its RectTransform.
Canvas& CreateCanvas(World& world, std::string name = "Canvas", int sortingOrder = 0);
// The scene's event system, unless it has one already.
void EnsureEventSystem(World& world);
// A child with a RectTransform (centred anchors, 100 × 100 units) under `parent`.
RectTransform& CreateUiObject(std::string name, Transform& parent);

} // namespace engine
