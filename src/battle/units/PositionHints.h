/*
 * Answers where a point of a unit lies in world space, behind one interface for each kind of
 * point, so that callers need not know how it is found. The static hints convert a fixed local
 * point through the component's own transform; the others go through a chosen transform, by way of
 * `Point`.
 */
#pragma once

#include "engine/scene/Transform.h"

// Where a unit's attack starts, where it is hit, and where its head is.

class IUnitAttackSourcePositionHint {
public:
    virtual ~IUnitAttackSourcePositionHint() = default;

    virtual Vec3 WorldSpaceAttackSource() const = 0;
};

class IUnitBodyCenterPositionHint {
public:
    virtual ~IUnitBodyCenterPositionHint() = default;

    virtual Vec3 WorldSpaceBodyCenter() const = 0;
};

class IUnitHeadPositionHint {
public:
    virtual ~IUnitHeadPositionHint() = default;

    virtual Vec3 WorldSpaceHeadPosition() const = 0;
};

class UnitAttackSourceStaticPositionHint final : public Component, public IUnitAttackSourcePositionHint {
public:
    static void Describe(TypeBuilder<UnitAttackSourceStaticPositionHint>& type);

    // For an unturned, unscaled object at (10, 0, 0), a source of (0, 2, 0) gives (10, 2, 0).
    Vec3 WorldSpaceAttackSource() const override { return GetTransform().TransformPoint(AttackSource); }

    Vec3 AttackSource{0};
};

class UnitBodyCenterStaticPositionHint final : public Component, public IUnitBodyCenterPositionHint {
public:
    static void Describe(TypeBuilder<UnitBodyCenterStaticPositionHint>& type);

    Vec3 WorldSpaceBodyCenter() const override { return GetTransform().TransformPoint(BodyCenter); }

    Vec3 BodyCenter{0};
};

/// A point that moves with one part of the unit.
class TransformPositionHint : public Component {
public:
    static void Describe(TypeBuilder<TransformPositionHint>& type);

    // The type needs the leading `::` because the field has the same name. It must be set before a
    // point is asked for.
    Handle<::Transform> Transform;
    // In the space of `Transform`, so it turns and scales with it.
    Vec3 Offset{0};

protected:
    Vec3 Point() const { return Transform->TransformPoint(Offset); }
};

class UnitAttackSourceTransformPositionHint final : public TransformPositionHint, public IUnitAttackSourcePositionHint {
public:
    Vec3 WorldSpaceAttackSource() const override { return Point(); }
};

class UnitBodyCenterTransformPositionHint final : public TransformPositionHint, public IUnitBodyCenterPositionHint {
public:
    Vec3 WorldSpaceBodyCenter() const override { return Point(); }
};

class UnitHeadTransformPositionHint final : public TransformPositionHint, public IUnitHeadPositionHint {
public:
    Vec3 WorldSpaceHeadPosition() const override { return Point(); }
};
