/*
 * Keeps on/off memory between activations: one flag, a set of switched-off scopes, and a set of
 * active scopes. Each node compares an incoming activation with its memory and touches its outputs
 * only when the state really flips.
 */
#include "board/nodes/logic/LatchNodes.h"

namespace HVUtils::Board {

void OneTimeMemoryNode::Describe(TypeBuilder<OneTimeMemoryNode>& type) {
    type.Display("Запомнить (One Time Memory)", Styles::Logic);
    type.Port("Set", SetPort);
    type.Port("Reset", ResetPort);
    type.Field("Output", &OneTimeMemoryNode::Output);
}

void OneTimeMemoryNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    // While latched, a further set is ignored along with its value: after 5, a 7 does not get
    // through until a reset has come. A reset without a latch does nothing.
    if (port == SetPort && !_isActivated) {
        Output.Activate(scope, arg);
        _isActivated = true;
    } else if (port == ResetPort && _isActivated) {
        Output.Deactivate(scope);
        _isActivated = false;
    }
}

void ToggleNode::Describe(TypeBuilder<ToggleNode>& type) {
    type.Display("Тоггл (Toggle)", Styles::Logic);
    type.Port("Toggle", TogglePort);
    type.Port("Reset", ResetPort);
    type.Field("On", &ToggleNode::On);
    type.Field("Off", &ToggleNode::Off);
}

void ToggleNode::OnPortActivated(const Scope& scope, int port, const Value&) {
    // Without this test, any other port would act as a reset for a scope that is off.
    if (port != TogglePort && port != ResetPort)
        return;
    // Only scopes that are off are stored, so an unknown scope counts as on. If the scope was off,
    // either port turns it on; if it was on, only a toggle has an effect.
    if (_deactivatedScopes.erase(scope)) {
        Off.Deactivate(scope);
        On.Activate(scope);
    } else if (port == TogglePort) {
        _deactivatedScopes.insert(scope);
        On.Deactivate(scope);
        Off.Activate(scope);
    }
}

void AnyScopeNode::Describe(TypeBuilder<AnyScopeNode>& type) {
    type.Display("Any Scope", Styles::Logic);
    type.Field("Output", &AnyScopeNode::Output);
}

void AnyScopeNode::OnPortActivated(const Scope& scope, int, const Value&) {
    // Only the step from no scope to one counts. With scopes A and B, A turns the output on, B
    // changes nothing, and the output goes off when the last of them leaves.
    if (_activeScopes.insert(scope).second && _activeScopes.size() == 1)
        Output.ActivateGlobal();
}

void AnyScopeNode::OnPortDeactivated(const Scope& scope, int) {
    if (_activeScopes.erase(scope) && _activeScopes.empty())
        Output.DeactivateGlobal();
}

} // namespace HVUtils::Board
