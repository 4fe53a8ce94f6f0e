#pragma once

#include "base/Quote.h"
#include "board/ScopedDomainObject.h"

namespace HVUtils::Board {

/// Base of the components that show board data or feed user actions into a board.
class ScopedController : public Component {
public:
    /// That of the nearest holder on this scene object or above it, or else the global scope.
    Scope GetScope() const;

protected:
    /// The set-up check of a node field: "[Type] Field is not set in object".
    void CheckIsSet(DataCheck& check, const Handle<Object>& node, std::string_view field) const;

private:
    mutable Handle<BaseScopedDomainObject> _domainObject;
};

/// The set-up check of a component that drives another one on its scene object.
template <class T>
void CheckHasComponent(DataCheck& check, const Component& user) {
    if (!user.GetComponent<T>())
        check.Error("[{}] Missing {} in {}", user.Type().Name, TypeName(typeid(T)), Quote(user.Name()));
}

template <class TReceiver, class = typename TReceiver::SetCallback>
class ReceiverController;

/// A controller that follows one receiver while it is enabled. Enabling it calls `OnSet` or `OnReset` at once;
/// disabling it calls neither.
template <class TReceiver, class... Args>
class ReceiverController<TReceiver, Callback<Args...>> : public ScopedController {
public:
    static void Describe(TypeBuilder<ReceiverController>& type) {
        type.Field("Receiver", &ReceiverController::Receiver);
    }

    void Validate(DataCheck& check) override { CheckIsSet(check, Receiver, "Receiver"); }

    Handle<TReceiver> Receiver;

protected:
    virtual void OnSet(const Args&... value) = 0;
    virtual void OnReset() {}

    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    void Subscribe() {
        Receiver->Subscribe(GetScope(), {this, &ReceiverController::OnSet}, {this, &ReceiverController::OnReset});
    }

    void Unsubscribe() {
        if (Receiver)
            Receiver->Unsubscribe(GetScope(), {this, &ReceiverController::OnSet}, {this, &ReceiverController::OnReset});
    }
};

/// The same for a controller that drives a component of its own scene object, such as a label.
template <class TReceiver, class TElement>
class ElementController : public ReceiverController<TReceiver> {
public:
    void Validate(DataCheck& check) override {
        ReceiverController<TReceiver>::Validate(check);
        CheckHasComponent<TElement>(check, *this);
    }

protected:
    void Awake() override { _element = this->template GetComponent<TElement>(); }

    TElement& Element() const { return *_element; }

private:
    Handle<TElement> _element;
};

} // namespace HVUtils::Board
