#pragma once

#include "engine/Core.h"

/// Spawns a template the first time that it has stayed enabled for some frames, and never again on this device.
class SpawnOnceOnEnable final : public Component {
public:
    static void Describe(TypeBuilder<SpawnOnceOnEnable>& type);

    Handle<GameObject> Template;
    int ActiveForAtLeastNFrames = 0;
    std::string PlayerPrefsKey;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine SpawnAfter(int frames);
    std::string FlagKey() const { return "Once/" + PlayerPrefsKey; }
    std::string DebuggerPath(std::string_view entry) const { return Format("Test/{0}/{1}", FlagKey(), entry); }
    void SetFlag();
    void ResetFlag();

    Handle<RoutineRunner> _routine;
    Handle<GameObject> _instance;
};
