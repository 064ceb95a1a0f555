#pragma once

#include "content/street/HazardTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/core/GCM.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/street/StreetScene.h"
#include "support/PrefsFolder.h"

#include <glm/gtc/quaternion.hpp>

namespace hazards_test {

// The street scene (a player at z = 0 answering what hazards ask, a level 9 wide) with the
// hazard templates, a store in a temp folder and no remote flags.
struct HazardScene : street_test::StreetScene {
    testing_support::PrefsFolder folder;

    void SetUp() override {
        StreetScene::SetUp();
        content::street::RegisterHazardTemplates();
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        game::GCM::sfm = 1.0f;
        level->width = 9.0f;
    }

    void TearDown() override {
        game::RemoteConfigsLoader::ABTestRemoteConfig = {};
        StreetScene::TearDown();
    }

    template <class Script>
    Script* Place(const char* templateName, const glm::vec3 position, const float yaw = 0.0f) {
        engine::GameObject* object = engine::Instantiate(
            templateName, position, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        EXPECT_NE(object, nullptr) << templateName;
        return object != nullptr ? object->GetComponent<Script>() : nullptr;
    }
};

} // namespace hazards_test
