#pragma once

#include "board/NodeBases.h"
#include "protocol/Forward.h"

namespace Nodes {

/// Keeps comparing the price of each scope with the player's gold, which is 0 until the server has told it.
class IsEnoughGoldNode final : public Board::ValueNode<int> {
public:
    static void Describe(TypeBuilder<IsEnoughGoldNode>& type);

    void Initialize() override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    /// The gold left after buying.
    Board::Output Enough;
    /// The gold missing.
    Board::Output Needed;

private:
    void OnValue(const Board::Scope& scope, const int& price) override;
    void OnCurrencyStatus(const Ref<Protocol::S2CCurrencyStatus>& status);
    void Evaluate(const Board::Scope& scope, int price);

    int _currentGold = 0;
    OrderedMap<Board::Scope, int> _prices;
};

} // namespace Nodes
