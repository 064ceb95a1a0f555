/*
 * Counts frames against unscaled time while recording is on and steps down the preset list after
 * enough slow windows. Awake claims the shared Instance, fills an empty list and starts at the
 * best preset; Update then gathers each window and CloseWindow judges it. Preset changes all pass
 * through ApplyQuality, which raises OnQualityChange only when the index really moves. Manual mode
 * and the lowest step both suspend measuring.
 */
#include "game/core/PerformanceManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"
#include "engine/time/Time.h"

#include <spdlog/spdlog.h>

namespace game {

void PerformanceManager::StartRecord() {
    SetRecordPerformances(true);
}

void PerformanceManager::StopRecord() {
    SetRecordPerformances(false);
}

void PerformanceManager::SetRecordPerformances(const bool record) {
    RecordPerformances = record;
    OnRecordingChange.Invoke();
    if (!record) {
        ResetCounters();
    }
}

void PerformanceManager::ApplyQuality(const int index) {
    // An empty preset list arrives here as -1 from SetAutoQuality. The current index is skipped so
    // that listeners hear only of real changes.
    if (index < 0 || index == QualityIndex) {
        return;
    }
    if (index >= static_cast<int>(qualityLevels.size())) {
        spdlog::warn("quality index {} has no preset; {} are listed", index, qualityLevels.size());
        return;
    }
    QualityIndex = index;
    engine::QualitySettings::SetQualityLevel(
        qualityLevels[static_cast<size_t>(index)].engineQualityLevel, true);
    OnQualityChange.Invoke();
}

void PerformanceManager::ForceQuality(const int index) {
    LevelType = QualityLevelType::MANUAL;
    ApplyQuality(index);
}

void PerformanceManager::SetAutoQuality() {
    LevelType = QualityLevelType::AUTO;
    ApplyQuality(static_cast<int>(qualityLevels.size()) - 1);
}

void PerformanceManager::Awake() {
    if (Instance != nullptr && Instance != this) {
        world().Destroy(&gameObject());
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(&gameObject());
    if (qualityLevels.empty()) {
        // Without a scene list, every engine preset is a step.
        const int presets = static_cast<int>(engine::QualitySettings::presets().size());
        for (int level = 0; level < presets; ++level) {
            qualityLevels.push_back({level});
        }
    }
    LevelType = QualityLevelType::AUTO;
    ApplyQuality(static_cast<int>(qualityLevels.size()) - 1);
    // A held step comes last, so it overrides the best preset and switches to manual mode, which
    // stops automatic lowering.
    if (HeldQuality) {
        ForceQuality(*HeldQuality);
    }
}

void PerformanceManager::Update() {
    if (!RecordPerformances || LevelType == QualityLevelType::MANUAL || QualityIndex <= 0) {
        ResetCounters();
        return;
    }
    frameCount += 1;
    timeAccum += engine::Time::unscaledDeltaTime();
    if (timeAccum > refreshRate) {
        CloseWindow();
    }
}

void PerformanceManager::OnDestroy() {
    // A duplicate destroyed in Awake must not clear the survivor's pointer.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void PerformanceManager::StartRecording() {
    if (Instance != nullptr) {
        Instance->StartRecord();
    }
}

void PerformanceManager::StopRecording() {
    if (Instance != nullptr) {
        Instance->StopRecord();
    }
}

void PerformanceManager::ResetCounters() {
    frameCount = 0;
    timeAccum = 0.0f;
    criticalCount = 0;
}

void PerformanceManager::CloseWindow() {
    // 25 frames over 1.02 seconds average about 24.5, which is under the default threshold of 30.
    LastAverageFps = static_cast<float>(frameCount) / timeAccum;
    if (LastAverageFps < criticalFpsThreashold) {
        criticalCount += 1;
        // With the default limit of 5, the sixth slow window lowers the preset. Good windows do
        // not clear the count, so slow ones need not be consecutive.
        if (static_cast<float>(criticalCount) > lowerQualityCriticalCount) {
            ApplyQuality(QualityIndex - 1);
            spdlog::info("Lower quality to index {}", QualityIndex);
            criticalCount = 0;
        }
    }
    frameCount = 0;
    timeAccum = 0.0f;
}

} // namespace game
