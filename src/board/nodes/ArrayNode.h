#pragma once

#include "board/ActivationCache.h"
#include "board/Node.h"
#include "board/ScopedIndex.h"

namespace HVUtils::Board {

inline namespace Controllers {
class ArrayController;
}

inline namespace Nodes {

/// Fans a list out into one child scope for each element, and has its controllers show one item for each.
class ArrayNode final : public Node {
public:
    static void Describe(TypeBuilder<ArrayNode>& type);

    void Initialize() override;
    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

    void Subscribe(const Scope& scope, ArrayController& arrayController);
    void Unsubscribe(const Scope& scope, ArrayController& arrayController);

    Output Instance;
    /// Counted from 1.
    Output Index;

private:
    struct ArrayActivationScope {
        Scope RootScope;
        int Length = 0;
    };

    ActivationCache<ArrayActivationScope> _activationCache;
    ScopedIndex<Handle<ArrayController>> _controllers;
};

} // namespace Nodes
} // namespace HVUtils::Board
