/*
 * Binds the generic receiver and sender nodes to one value type each. The classes add nothing to
 * their bases; they give each instantiation a name of its own, under which RegisterModelTypes adds
 * it.
 */
#pragma once

#include "board/nodes/Receivers.h"
#include "board/nodes/Senders.h"
#include "model/cards/CollectionUnitModel.h"
#include "model/catalogues/Bosses.h"
#include "model/field/FieldModel.h"

// The types in which the game's views and its boards exchange models.
namespace Nodes::inline Receivers {

class CardReceiverNode final : public HVUtils::Board::BaseReceiverNode<Ref<CollectionUnitModel>> {};
class CollectionReceiverNode final : public HVUtils::Board::BaseReceiverNode<Ref<CardList>> {};
class UnitReceiverNode final : public HVUtils::Board::BaseReceiverNode<Ref<UnitModel>> {};
// The leading :: starts the lookup of Data at the global namespace, so a Data nested in Nodes
// could not hide it.
class BossReceiverNode final : public HVUtils::Board::BaseReceiverNode<Ref<::Data::BossData>> {};
// An enum passed by value, so unlike the Ref types above it has no null state.
class ArenaTypeReceiverNode final : public HVUtils::Board::BaseReceiverNode<Protocol::ArenaType> {};
class GameModeReceiverNode final : public HVUtils::Board::BaseReceiverNode<Protocol::GameMode> {};
class FieldReceiverNode final : public HVUtils::Board::BaseReceiverNode<Ref<FieldModel>> {};
class RoundStatusReceiver final : public HVUtils::Board::BaseReceiverNode<RoundStatus> {};

} // namespace Nodes::inline Receivers

namespace Nodes::inline Senders {

class CardSenderNode final : public HVUtils::Board::BaseSenderNode<Ref<CollectionUnitModel>> {};
class SlotSenderNode final : public HVUtils::Board::BaseSenderNode<Ref<SlotModel>> {};

} // namespace Nodes::inline Senders
