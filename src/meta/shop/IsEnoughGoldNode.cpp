/*
 * Remembers the price of each active scope and compares it with the player's gold again whenever a
 * price or a currency status arrives.
 */
#include "meta/shop/IsEnoughGoldNode.h"

#include "base/Numbers.h"
#include "protocol/messages/Collection.h"
#include "toolkit/ServerNodes.h"

namespace Nodes {

void IsEnoughGoldNode::Describe(TypeBuilder<IsEnoughGoldNode>& type) {
    type.Field("Enough", &IsEnoughGoldNode::Enough);
    type.Field("Needed", &IsEnoughGoldNode::Needed);
}

void IsEnoughGoldNode::Initialize() {
    _prices.clear();
    Server::Listen(this, &IsEnoughGoldNode::OnCurrencyStatus);
}

void IsEnoughGoldNode::OnPortDeactivated(const Board::Scope& scope, int) {
    if (_prices.Remove(scope))
        DeactivateOutputs(scope);
}

void IsEnoughGoldNode::OnValue(const Board::Scope& scope, const int& price) {
    _prices[scope] = price;
    Evaluate(scope, price);
}

void IsEnoughGoldNode::OnCurrencyStatus(const Ref<Protocol::S2CCurrencyStatus>& status) {
    _currentGold = status->gold;
    // Walks a copy, since Evaluate can lead to prices being added or removed, which would upset a
    // loop over _prices itself.
    for (const auto& [scope, formerPrice] : OrderedMap(_prices))
        if (const int* price = _prices.Find(scope)) // A target may have changed the prices meanwhile.
            Evaluate(scope, *price);
}

void IsEnoughGoldNode::Evaluate(const Board::Scope& scope, int price) {
    // Computed in 64 bits, so the subtraction cannot overflow. With 30 gold and a price of 50,
    // left is -20: Enough goes off and Needed goes on with 20.
    const std::int64_t left = std::int64_t{_currentGold} - price;
    Enough.SetActive(scope, left >= 0, Math::Saturate<int>(left));
    Needed.SetActive(scope, left < 0, Math::Saturate<int>(-left));
}

} // namespace Nodes
