#pragma once

#include "board/ScopedController.h"
#include "model/TypedNodes.h"

namespace Data {
class UnitCollectionData;
}

/// Stands the units of a boss's hardest fight on a list of anchors, as many as there is room for.
class BossUnitsPreview final : public Board::ScopedController {
public:
    static void Describe(TypeBuilder<BossUnitsPreview>& type);

    void Setup(const Ref<Data::BossData>& boss);
    void Clear();

    Handle<Nodes::BossReceiverNode> Boss;
    Handle<Data::UnitCollectionData> Units;
    List<Handle<Transform>> BossUnitsRoot;

private:
    struct BossInstance {
        Handle<Data::UnitAppearanceData> Appearance;
        Handle<GameObject> Instance;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Stand(const Handle<Data::UnitAppearanceData>& appearance);

    List<BossInstance> _activeInstances;
};
