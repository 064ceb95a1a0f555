#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <optional>
#include <vector>

namespace game {

// Lowers the graphics preset one step at a time when a run cannot hold the frame rate. It
// measures the average frame rate per window of real time while recording is on, and drops
// the preset after more than `lowerQualityCriticalCount` windows below the threshold. Lives
// for the whole process; a later copy removes itself.
class PerformanceManager : public engine::Component {
public:
    enum class QualityLevelType { AUTO = 0, MANUAL = 1 };

    struct QualityLevel {
        // An index into the engine's quality presets.
        int engineQualityLevel = 0;
    };

    inline static PerformanceManager* Instance = nullptr;
    // A step chosen before the game starts (the command line's): every manager holds it.
    inline static std::optional<int> HeldQuality;

    // Worst (index 0) to best.
    std::vector<QualityLevel> qualityLevels;
    int QualityIndex = -1;
    QualityLevelType LevelType = QualityLevelType::AUTO;
    engine::Event<> OnQualityChange;
    engine::Event<> OnRecordingChange;
    bool RecordPerformances = false;
    float LastAverageFps = 60.0f;
    // Seconds of unscaled time per measuring window.
    float refreshRate = 1.0f;
    float criticalFpsThreashold = 30.0f;
    float lowerQualityCriticalCount = 5.0f;
    int frameCount = 0;
    float timeAccum = 0.0f;
    int criticalCount = 0;

    void StartRecord();
    void StopRecord();
    void SetRecordPerformances(bool record);
    void ApplyQuality(int index);
    void ForceQuality(int index);
    void SetAutoQuality();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Recording switches for the screen flow, safe when no manager exists.
    static void StartRecording();
    static void StopRecording();

private:
    void ResetCounters();
    void CloseWindow();
};

} // namespace game
