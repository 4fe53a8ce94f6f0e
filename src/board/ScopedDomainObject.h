#pragma once

#include "board/Scope.h"
#include "engine/Core.h"

namespace HVUtils::Board {

inline namespace Nodes {
class LimitScopeNode;
}

/// Gives a scope to its scene object, and to everything below it that has no closer holder.
class BaseScopedDomainObject : public Component, public IScoped {};

/// Holds the scope that code assigns to it.
class FreeScopedDomainObject final : public BaseScopedDomainObject {
public:
    Scope GetScope() const override { return _scope; }

    /// Meant for an inactive object. An active one is switched off and on, so that its controllers subscribe anew.
    void AssignScope(const Scope& scope);

private:
    Scope _scope;
};

/// Holds the scope into which a `LimitScopeNode` moves the activations of the scope above.
class NamedScopedDomainObject final : public BaseScopedDomainObject {
public:
    static void Describe(TypeBuilder<NamedScopedDomainObject>& type);

    Scope GetScope() const override;

    Handle<LimitScopeNode> Node;
};

} // namespace HVUtils::Board
