#pragma once

#include "engine/core/Service.h"

#include <algorithm>
#include <vector>

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;

// The enabled cameras, lights and drawables of a world, so the renderer and `Camera::main()`
// need not search every component. Kept headless too; it holds no GL.
class RenderRegistry : public Service {
public:
    template <class T> static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) {
            list.push_back(item);
        }
    }
    template <class T> static void Remove(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }

    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<ParticleSystem*> particleSystems;
};

} // namespace engine
