/*
 * Sorts a camera's mesh renderers into batches that each draw a run of instances. Build culls each
 * renderer, then files its instance by mesh and texture if opaque, in a distance-sorted list if
 * blended, and by mesh alone if it casts a shadow. One shared instance array holds the opaque runs
 * first, then the casters, then the blended items, and batches refer to it by first index and
 * count. An opaque object that is both seen and casting is stored twice.
 */
#include "engine/render/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace engine {

namespace {

// Made on first use and shared by the renderers that have no material.
const std::shared_ptr<Material>& DefaultMaterial() {
    static const auto fallback = std::make_shared<Material>("Default", glm::vec4(0.8f));
    return fallback;
}

InstanceData Describe(const MeshRenderer& renderer, const Material& material) {
    InstanceData instance;
    instance.model = renderer.transform().localToWorldMatrix();
    instance.color = material.color;
    instance.emission = glm::vec4(glm::vec3(material.emissionColor), 0.0f);
    // The shader data is all floats, so the two flags travel as 1 or 0.
    instance.surface = {material.metallic, material.glossiness, material.unlit ? 1.0f : 0.0f,
                        material.receiveFog ? 1.0f : 0.0f};
    instance.uvTransform = {material.textureOffset, material.textureScale};
    return instance;
}

BlendMode BlendOf(const Material& material) {
    // Additive wins when a material is marked both additive and transparent.
    if (material.additive) {
        return BlendMode::Additive;
    }
    return material.transparent ? BlendMode::Alpha : BlendMode::Opaque;
}

struct Blended {
    float distance = 0.0f;
    const GpuMesh* mesh = nullptr;
    unsigned texture = 0;
    BlendMode blend = BlendMode::Alpha;
    InstanceData instance;
};

bool BeyondCullDistance(const MeshRenderer& renderer, const glm::vec3 camera) {
    const float limit = renderer.cullDistance;
    // A limit of 0 or less means the renderer is never culled by distance.
    if (limit <= 0.0f) {
        return false;
    }
    const glm::vec3 offset = renderer.transform().position() - camera;
    // Comparing squares saves the root: with a limit of 50, an offset of (30, 0, 45) gives 2925
    // against 2500 and is culled.
    return glm::dot(offset, offset) > limit * limit;
}

using GroupKey = std::tuple<const GpuMesh*, unsigned>;

void Flatten(std::map<GroupKey, std::vector<InstanceData>>& groups,
             std::vector<InstanceData>& instances, std::vector<DrawBatch>& batches) {
    for (auto& [key, members] : groups) {
        DrawBatch batch;
        batch.mesh = std::get<0>(key);
        batch.texture = std::get<1>(key);
        // Must be read before the insert, while the size is still the index of this group's first
        // instance. Groups of 3 and 2 in an empty array start at 0 and 3.
        batch.firstInstance = instances.size();
        batch.instanceCount = static_cast<int>(members.size());
        instances.insert(instances.end(), members.begin(), members.end());
        batches.push_back(batch);
    }
}

} // namespace

void DrawList::Build(const std::vector<MeshRenderer*>& renderers, const Settings& settings,
                     GpuMeshCache& meshes, Texture& white) {
    // The vectors are members and refilled on each call, so earlier batches do not survive a
    // Build.
    instances_.clear();
    opaque_.clear();
    blended_.clear();
    casters_.clear();
    std::map<GroupKey, std::vector<InstanceData>> opaqueGroups;
    std::map<GroupKey, std::vector<InstanceData>> casterGroups;
    std::vector<Blended> blendedItems;

    for (MeshRenderer* renderer : renderers) {
        const int layer = renderer->gameObject().layer;
        // The range test comes first because shifting a 32-bit mask by a negative count or by 32
        // and more is undefined.
        if (layer < 0 || layer > 31 || ((settings.cullingMask >> layer) & 1u) == 0) {
            continue;
        }
        // Tested ahead of the shadow check, so an object beyond its distance loses its shadow as
        // well.
        if (BeyondCullDistance(*renderer, settings.cameraPosition)) {
            continue;
        }
        const GpuMesh* gpuMesh = meshes.Get(renderer->drawnMesh());
        if (gpuMesh == nullptr) {
            continue;
        }
        const Bounds box = renderer->bounds();
        const bool inView = settings.view == nullptr || settings.view->Intersects(box);
        const std::shared_ptr<Material>& shared = renderer->sharedMaterial();
        const Material& material = shared ? *shared : *DefaultMaterial();
        const BlendMode blend = BlendOf(material);
        // Tested against the shadow volume, not the view: an object off screen can still throw its
        // shadow into sight. Blended materials cast none.
        const bool castsShadow = renderer->castShadows && blend == BlendMode::Opaque &&
                                 settings.shadowVolume != nullptr &&
                                 settings.shadowVolume->Intersects(box);
        if (!inView && !castsShadow) {
            continue;
        }
        const unsigned texture =
            material.texture ? material.texture->glTexture() : white.glTexture();
        const InstanceData instance = Describe(*renderer, material);
        if (castsShadow) {
            // The texture is left at 0 so that copies of a mesh share one caster batch whatever
            // their materials.
            casterGroups[{gpuMesh, 0u}].push_back(instance);
        }
        if (!inView) {
            continue;
        }
        if (blend == BlendMode::Opaque) {
            opaqueGroups[{gpuMesh, texture}].push_back(instance);
        } else {
            blendedItems.push_back({glm::distance(box.center, settings.cameraPosition), gpuMesh,
                                    texture, blend, instance});
        }
    }

    Flatten(opaqueGroups, instances_, opaque_);
    Flatten(casterGroups, instances_, casters_);
    // Farthest first, so nearer surfaces blend over those behind. Stability keeps equal distances
    // in renderer order, which stops them swapping between otherwise equal frames.
    std::stable_sort(blendedItems.begin(), blendedItems.end(),
                     [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
    for (const Blended& item : blendedItems) {
        // Only the last batch may grow, as joining an earlier one would break the back-to-front
        // order. Items A, A, B, A become three batches of 2, 1 and 1.
        const bool joins = !blended_.empty() && blended_.back().mesh == item.mesh &&
                           blended_.back().texture == item.texture &&
                           blended_.back().blend == item.blend;
        if (joins) {
            ++blended_.back().instanceCount;
        } else {
            // The size is the index this item takes in the push below, so the batch has to be
            // added first.
            blended_.push_back({item.mesh, item.texture, item.blend, instances_.size(), 1});
        }
        instances_.push_back(item.instance);
    }
}

} // namespace engine
