#pragma once

#include "engine/core/World.h"

#include <string>
#include <vector>

namespace core_test {

// Writes "label.Hook" into a shared log for every lifecycle hook it receives.
struct Probe : engine::Component {
    Probe(std::vector<std::string>& log, std::string label) : log(log), label(std::move(label)) {}

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    void Record(const std::string& hook) { log.push_back(label + "." + hook); }

    std::vector<std::string>& log;
    std::string label;
};

// A log filtered down to the entries of one hook, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& hook) {
    std::vector<std::string> kept;
    for (const std::string& entry : log) {
        if (entry.size() > hook.size() && entry.ends_with("." + hook)) {
            kept.push_back(entry);
        }
    }
    return kept;
}

} // namespace core_test
