#pragma once

#include "board/ScopedController.h"
#include "model/TypedNodes.h"
#include "model/catalogues/Arenas.h"

/// Shows the scenery of the arena that a receiver names. Each arena is built once, and kept.
class ArenaManager final : public Board::ReceiverController<Nodes::ArenaTypeReceiverNode> {
public:
    static void Describe(TypeBuilder<ArenaManager>& type);

    void Setup(Protocol::ArenaType type);
    void Clear();

    Handle<Data::ArenaCollectionData> ArenaCollectionData;

private:
    void Awake() override;
    void OnSet(const Protocol::ArenaType& type) override { Setup(type); }
    void OnReset() override { Clear(); }

    Handle<GameObject> GetOrCreateInstance(const Handle<Data::ArenaData>& arena);

    OrderedMap<Handle<Data::ArenaData>, Handle<GameObject>> _instances;
    Handle<Data::ArenaData> _activeArena;
    Handle<GameObject> _activeInstance;
};
