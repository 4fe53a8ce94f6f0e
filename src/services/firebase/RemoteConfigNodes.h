#pragma once

#include "board/NodeBases.h"
#include "services/firebase/RemoteConfig.h"

namespace Integration::Firebase {

/// Starts a fetch; the forced one accepts only a much younger cache.
class FirebaseRemoteConfigNode final : public Board::ActionNode {
public:
    static constexpr int FirebaseReadyPort = 0;
    static constexpr int FirebaseForceUpdatePort = 1;

    static void Describe(TypeBuilder<FirebaseRemoteConfigNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    Handle<FirebaseRemoteConfigService> Service;
};

/// Publishes one key, globally, whenever new values arrive.
class BaseRemoteConfigValueNode : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<BaseRemoteConfigValueNode>& type);

    void Initialize() override;

    Handle<FirebaseRemoteConfigService> Service;
    std::string Key;
    Board::Output Value;

protected:
    virtual void OnConfigValuesChanged(const Ref<IRemoteConfig>& config) = 0;
};

class FirebaseRemoteConfigBoolNode final : public BaseRemoteConfigValueNode {
public:
    static void Describe(TypeBuilder<FirebaseRemoteConfigBoolNode>& type);

    void Initialize() override;

    /// On until the first values arrive. It comes on in the first pass, so list this node after its targets.
    Board::Output NoValue;

private:
    void OnConfigValuesChanged(const Ref<IRemoteConfig>& config) override;
};

class FirebaseRemoteConfigIntNode final : public BaseRemoteConfigValueNode {
    void OnConfigValuesChanged(const Ref<IRemoteConfig>& config) override;
};

class FirebaseRemoteConfigFloatNode final : public BaseRemoteConfigValueNode {
    void OnConfigValuesChanged(const Ref<IRemoteConfig>& config) override;
};

class FirebaseRemoteConfigStringNode final : public BaseRemoteConfigValueNode {
    void OnConfigValuesChanged(const Ref<IRemoteConfig>& config) override;
};

/// Turns on one output for each step number in a text, counting from 1, up to the first that is too large. It never
/// turns one off.
class TutorialRemoteConfigDisabledStepsNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<TutorialRemoteConfigDisabledStepsNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    List<Board::Output> Outputs;
};

} // namespace Integration::Firebase
