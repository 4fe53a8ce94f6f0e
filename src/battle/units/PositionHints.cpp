/*
 * Registers the fields that place the hints. `Transform` is required because `Point` dereferences
 * it without a test, while the offsets can stay at zero and then mean the origin of their
 * transform.
 */
#include "battle/units/PositionHints.h"

#include "engine/Core.h"

void UnitAttackSourceStaticPositionHint::Describe(TypeBuilder<UnitAttackSourceStaticPositionHint>& type) {
    type.Field("AttackSource", &UnitAttackSourceStaticPositionHint::AttackSource);
}

void UnitBodyCenterStaticPositionHint::Describe(TypeBuilder<UnitBodyCenterStaticPositionHint>& type) {
    type.Field("BodyCenter", &UnitBodyCenterStaticPositionHint::BodyCenter);
}

void TransformPositionHint::Describe(TypeBuilder<TransformPositionHint>& type) {
    type.Field("Transform", &TransformPositionHint::Transform).Required();
    type.Field("Offset", &TransformPositionHint::Offset);
}
