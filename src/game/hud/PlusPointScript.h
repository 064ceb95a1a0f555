#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleCurves.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace game {

// The in-game layer of rising "+N" texts and of the big slap image. Its children are a fixed
// pool of labels (a Text and a CanvasGroup each); a new text takes the oldest label.
class PlusPointScript : public engine::Component {
public:
    static constexpr float RISE_SECONDS = 0.66f;
    static constexpr float SLAP_SECONDS = 0.5f;

    inline static PlusPointScript* Instance = nullptr;

    int textCount = 0;
    int counter = 0;
    // Where the labels rest, in screen pixels: the first label's position on the first frame.
    glm::vec2 tempStart{0.0f};
    engine::Ref<engine::Image> slapImg;
    // The slap image's opacity over its life, 0 to 1.
    engine::LifetimeCurve slapCurve;
    bool slapping = false;

    // `height` is in canvas units (pixels of the 1080-wide screen the layout is made for).
    void PlayRiseString(glm::vec3 pos, const std::string& st, float height);
    engine::Routine PlayPlusString(glm::vec3 worldPos, std::string st, float height);
    engine::Routine PlaySlap(glm::vec3 worldPos);
    void CopChanged(bool startChasing);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The routine that drives each label, so a new text can take a label over.
    std::vector<engine::RoutineHandle> labelRoutines_;
};

} // namespace game
