/*
 * Describes a script as a tree of nodes, each able to list its direct children and tell its place
 * in the source. Actions and arguments are told apart through visitors: AcceptVisitor finds the
 * concrete type and calls the matching method, which descends by calling AcceptVisitor on the
 * nodes inside. Keywords, names and braces are nodes of their own, so a walk over GetChildren
 * meets them too.
 */
#pragma once

#include "base/List.h"
#include "base/Ref.h"

#include <string>

// The syntax tree of a script. It is never changed once it is read.
namespace HVUtils::Scripting::inline Parsing {

/// A node, and the bytes of the source from `Start` up to `End` that it was read from.
struct IAst {
    virtual ~IAst() = default;

    /// In source order.
    virtual List<const IAst*> GetChildren() const { return {}; }

    // `End` is one past the last byte. For `jump [x]` at the very start, the identifier spans 0 to
    // 4, the argument 5 to 8 and the whole action 0 to 8.
    int Start = 0;
    int End = 0;
};

/// A keyword, a brace or an action's name.
struct Literal final : IAst {
    std::string Content;
};

struct StringArgument;
struct NumberArgument;

template <class T>
struct IArgumentVisitor {
    virtual ~IArgumentVisitor() = default;
    virtual T VisitString(const StringArgument& argument) const = 0;
    virtual T VisitNumber(const NumberArgument& argument) const = 0;
};

struct IActionArgument : IAst {
    virtual std::string AsString() const = 0;

    // A template cannot be virtual, so the concrete type is found by casts in the definition
    // below.
    template <class T>
    T AcceptVisitor(const IArgumentVisitor<T>& visitor) const;
};

struct StringArgument final : IActionArgument {
    std::string AsString() const override { return Value; }

    std::string Value;
};

struct NumberArgument final : IActionArgument {
    std::string AsString() const override;

    float Value = 0;
};

template <class T>
struct IActionExpressionVisitor;

struct IActionExpression : IAst {
    template <class T>
    T AcceptVisitor(IActionExpressionVisitor<T>& visitor) const;
};

/// The braces of a block, with one or more actions between them.
struct CompoundActionExpression final : IAst {
    List<const IAst*> GetChildren() const override;

    Literal OpenBracket;
    // Held by reference because an expression can itself be a block with a compound inside.
    List<Ref<IActionExpression>> Expressions;
    Literal CloseBracket;
};

struct BlockActionExpression : IActionExpression {
    // The pointers lead into this node and own nothing, so they are valid only as long as it
    // lives.
    List<const IAst*> GetChildren() const override { return {&Keyword, &Inner}; }

    Literal Keyword;
    CompoundActionExpression Inner;
};

// The four blocks have the same shape; their types alone tell a visitor which one it has, without
// comparing keyword text.
struct OrderActionExpression final : BlockActionExpression {};
struct AllActionExpression final : BlockActionExpression {};
struct FirstActionExpression final : BlockActionExpression {};
struct TryActionExpression final : BlockActionExpression {};

/// `repeat` or `maybe`, and an action.
struct KeywordPrefixedActionExpression final : IActionExpression {
    List<const IAst*> GetChildren() const override { return {&Keyword, Inner.Get()}; }

    Literal Keyword;
    Ref<IActionExpression> Inner;
};

struct WhileActionExpression final : IActionExpression {
    List<const IAst*> GetChildren() const override {
        return {&WhileKeyword, WhileExpression.Get(), &DoKeyword, ActionExpression.Get()};
    }

    Literal WhileKeyword;
    Ref<IActionExpression> WhileExpression;
    Literal DoKeyword;
    Ref<IActionExpression> ActionExpression;
};

/// Any word that is no keyword, with its arguments. Only the compiler knows what it means.
struct GenericActionExpression final : IActionExpression {
    List<const IAst*> GetChildren() const override;

    const std::string& Name() const { return Identifier.Content; }
    std::string ToString() const;

    Literal Identifier;
    // Empty for an action that is just a name.
    List<Ref<IActionArgument>> Arguments;
};

// Unlike those for arguments, these methods are not const, so a visitor may gather state as it
// descends.
template <class T>
struct IActionExpressionVisitor {
    virtual ~IActionExpressionVisitor() = default;
    virtual T VisitOrderAction(const OrderActionExpression& node) = 0;
    virtual T VisitAllAction(const AllActionExpression& node) = 0;
    virtual T VisitFirstAction(const FirstActionExpression& node) = 0;
    virtual T VisitWhileAction(const WhileActionExpression& node) = 0;
    virtual T VisitGenericAction(const GenericActionExpression& node) = 0;
    virtual T VisitKeywordPrefixedAction(const KeywordPrefixedActionExpression& node) = 0;
    virtual T VisitTryAction(const TryActionExpression& node) = 0;
};

template <class T>
T IActionArgument::AcceptVisitor(const IArgumentVisitor<T>& visitor) const {
    if (const auto* text = dynamic_cast<const StringArgument*>(this))
        return visitor.VisitString(*text);
    // Casting a reference throws std::bad_cast if the argument is neither of the two kinds.
    return visitor.VisitNumber(dynamic_cast<const NumberArgument&>(*this));
}

// The types tested exclude each other, so the order of the tests does not affect the result. A new
// kind of action needs a method in the visitor and a branch here; without the branch it ends in
// the last cast, which throws std::bad_cast.
template <class T>
T IActionExpression::AcceptVisitor(IActionExpressionVisitor<T>& visitor) const {
    if (const auto* node = dynamic_cast<const OrderActionExpression*>(this))
        return visitor.VisitOrderAction(*node);
    if (const auto* node = dynamic_cast<const AllActionExpression*>(this))
        return visitor.VisitAllAction(*node);
    if (const auto* node = dynamic_cast<const FirstActionExpression*>(this))
        return visitor.VisitFirstAction(*node);
    if (const auto* node = dynamic_cast<const TryActionExpression*>(this))
        return visitor.VisitTryAction(*node);
    if (const auto* node = dynamic_cast<const WhileActionExpression*>(this))
        return visitor.VisitWhileAction(*node);
    if (const auto* node = dynamic_cast<const KeywordPrefixedActionExpression*>(this))
        return visitor.VisitKeywordPrefixedAction(*node);
    return visitor.VisitGenericAction(dynamic_cast<const GenericActionExpression&>(*this));
}

} // namespace HVUtils::Scripting::inline Parsing
