/*
 * Makes struck pedestrians search for a player who hides and readies them for a new pursuit when
 * the player comes out. The player's box events lead to StartHiddenChase and OnExitHidden; in
 * between, each searcher sits in a shared list, walks to one fixed point beyond the player and
 * waits there stopped.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GCM.h"
#include "game/core/MF.h"
#include "game/player/PlayerScript.h"
#include "game/street/CopScript.h"
#include "game/street/PedestrianScript.h"
#include "game/street/StreetContext.h"

#include <algorithm>

namespace game {

namespace {

constexpr float ARRIVED_DISTANCE = 0.5f;

} // namespace

// Also true when there is no player position or no searcher. With the player at z 40, searchers at
// 40 and 41 pass, while one at 39.9 makes the result false.
bool PedestrianScript::CheckIfEveryPedestrianAreForward() {
    float playerZ = 0.0f;
    if (!StreetContext::PlayerZ(playerZ)) {
        return true;
    }
    return std::all_of(PedestrianInHiddenMode.begin(), PedestrianInHiddenMode.end(),
                       [playerZ](const PedestrianScript* searcher) {
                           return searcher->transform().position().z >= playerZ;
                       });
}

void PedestrianScript::StartHiddenChase() {
    if (!once) {
        return;
    }
    if (ChaseCoroutine) {
        StopRoutine(ChaseCoroutine);
    }
    ChaseCoroutine = StartRoutine(HiddenChase());
}

engine::Routine PedestrianScript::HiddenChase() {
    m_HiddenMode = true;
    if (std::find(PedestrianInHiddenMode.begin(), PedestrianInHiddenMode.end(), this) ==
        PedestrianInHiddenMode.end()) {
        PedestrianInHiddenMode.push_back(this);
    }
    PlayerScript* player = Ps();
    if (player == nullptr) {
        co_return;
    }
    const glm::vec3 own = transform().position();
    const glm::vec3 ahead = own + MF::NullifyY(player->transform().forward());
    transform().LookAt(glm::vec3(ahead.x, own.y, ahead.z));

    AgentHandler& agent = Handler();
    agent.SetStopped(false);
    // A pedestrian that has not chased yet has no saved speed, so the player's distance per frame
    // is turned into one per second instead.
    const float speed = m_LatestSpeedValue.speed > 0.0f
                            ? m_LatestSpeedValue.speed
                            : player->speed * static_cast<float>(GCM::targetFrameRate);
    agent.SetSpeed(speed);
    agent.SetAcceleration(m_LatestSpeedValue.acceleration > 0.0f ? m_LatestSpeedValue.acceleration
                                                                 : speed);
    if (m_LatestSpeedValue.velocity != glm::vec3(0.0f)) {
        agent.SetVelocity(m_LatestSpeedValue.velocity);
    } else {
        const glm::vec3 heading = agent.velocity();
        const glm::vec3 direction =
            glm::length(heading) > 0.0f ? glm::normalize(heading) : transform().forward();
        agent.SetVelocity(direction * speed);
    }

    const glm::vec3 playerPosition = player->transform().position();
    const float distance = glm::distance(own, playerPosition);
    // Computed once, so later moves of the player do not shift it. With multipliers 0.5 and 5, a
    // pedestrian at (2, 0, 30) and a player at (0, 0, 40) are about 10.2 apart, which gives (1, 0,
    // 55.2).
    const glm::vec3 searchPoint =
        playerPosition + glm::vec3(own.x * m_HiddenChaseOffsetMultiplierX, 0.0f,
                                   distance + m_HiddenChaseOffsetMultiplierZ);
    agent.SetDestination(searchPoint);
    if (engine::Transform* sprint = sprintPS.Get()) {
        sprint->gameObject().SetActive(false);
    }
    if (copScript) {
        copScript->StopGetGun();
    }

    while (glm::distance(transform().position(), searchPoint) > ARRIVED_DISTANCE && !dead) {
        SetAnimVelocity(glm::length(agent.velocity()));
        co_await engine::NextFrame();
    }
    if (!dead && m_SearchEffect) {
        m_SearchEffect->SetActive(true);
    }
    agent.SetSpeed(0.0f);
    SetAnimVelocity(0.0f);
    agent.SetStopped(true);
    ChaseCoroutine = {};
}

// Clearing once and fell lets the pedestrian be struck and slide again, and it goes back into the
// player's peds. Those not in hidden mode are left alone, which avoids adding them twice.
void PedestrianScript::OnExitHidden() {
    if (!m_HiddenMode || dead) {
        return;
    }
    if (m_SearchEffect) {
        m_SearchEffect->SetActive(false);
    }
    std::erase(PedestrianInHiddenMode, this);
    once = false;
    fell = false;
    m_HiddenMode = false;
    if (PlayerScript* player = Ps()) {
        player->peds.emplace_back(this);
    }
}

} // namespace game
