#pragma once

#include "board/ScopedController.h"
#include "board/nodes/Receivers.h"
#include "board/nodes/Senders.h"
#include "framework/dynamics/DynoScalerState.h"

// Controllers of their scene object as a whole.
namespace HVUtils::Board::inline Controllers {

/// Follows its receiver from its first frame until it is destroyed, so also while its object is hidden.
template <class TReceiver>
class LifelongController : public ReceiverController<TReceiver> {
protected:
    void Start() override { this->Subscribe(); }

private:
    void OnEnable() final {}
    void OnDisable() final {}
    void OnDestroy() final { this->Unsubscribe(); }
};

/// Shows its object while the receiver is active. The object must begin active, or this never starts.
class GameObjectController final : public LifelongController<ReceiverNode> {
public:
    void Validate(DataCheck& check) override;

private:
    void Start() override;
    void OnSet() override { GetGameObject().SetActive(true); }
    void OnReset() override { GetGameObject().SetActive(false); }
};

class GameObjectNameController final : public LifelongController<StringReceiverNode> {
public:
    void SetName(const std::string& newName);

private:
    void OnSet(const std::string& name) override { SetName(name); }
};

/// Sends its scene object, globally, whenever the receiver is activated.
class GameObjectReferenceController final : public ReceiverController<ReceiverNode> {
public:
    static void Describe(TypeBuilder<GameObjectReferenceController>& type);

    void SendYourself() { Sender->Activate(Scope::Global, GetGameObject()); }

    Handle<GameObjectSenderNode> Sender;

private:
    void OnSet() override { SendYourself(); }
};

/// Holds its sender active while it is enabled.
class GameObjectStatusController final : public ScopedController {
public:
    static void Describe(TypeBuilder<GameObjectStatusController>& type);

    void Validate(DataCheck& check) override { CheckIsSet(check, Sender, "Sender"); }

    Handle<SenderNode> Sender;

private:
    void OnEnable() override { Sender->Activate(GetScope()); }
    void OnDisable() override { Sender->Deactivate(GetScope()); }
};

/// Springs to `ScaleModifier` while the receiver is active, and to 1 otherwise.
class ScaleAnimationController final : public ReceiverController<ReceiverNode> {
public:
    static void Describe(TypeBuilder<ScaleAnimationController>& type);

    float ScaleModifier = 1.1f;

private:
    void Awake() override { _dynoScalerState = Dynamics::DynoScalerState(GetTransform()); }
    void Update() override;
    void OnSet() override { _dynoScalerState.SetTarget(Vec3(ScaleModifier)); }
    void OnReset() override { _dynoScalerState.SetTarget(Vec3(1)); }

    Dynamics::DynoScalerState _dynoScalerState;
};

} // namespace HVUtils::Board::inline Controllers
