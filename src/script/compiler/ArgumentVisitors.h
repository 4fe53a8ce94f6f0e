/*
 * Each visitor here yields one type of argument and answers for both ways of writing it, as a
 * string or as a number, either with a value or by throwing. BaseScriptCompilationData keeps one
 * visitor per type, and an ActionFactory picks them by the parameter types of its function. Names
 * are looked up at each visit, not when the visitor is built.
 */
#pragma once

#include "script/compiler/BaseScriptCompilationData.h"

// Convert an argument as it was written into what an action takes.
namespace HVUtils::Scripting {

// Takes numbers only: a quoted "3" is refused, not parsed.
struct FloatArgumentVisitor final : IArgumentVisitor<float> {
    float VisitString(const StringArgument& argument) const override;
    float VisitNumber(const NumberArgument& argument) const override { return argument.Value; }
};

// Accepts both forms, a number as its text, so an overload that takes a string does not decline a
// number.
struct StringArgumentVisitor final : IArgumentVisitor<std::string> {
    std::string VisitString(const StringArgument& argument) const override { return argument.Value; }
    std::string VisitNumber(const NumberArgument& argument) const override { return argument.AsString(); }
};

/// "menu" is a tag; "menu#Close" is those of its objects whose names contain "Close".
class TagTableEntryArgumentVisitor final : public IArgumentVisitor<TagArgument> {
public:
    explicit TagTableEntryArgumentVisitor(const Handle<Tags::TagTable>& table) : _table(table) {}

    TagArgument VisitString(const StringArgument& argument) const override;
    TagArgument VisitNumber(const NumberArgument& argument) const override;

private:
    Handle<Tags::TagTable> _table;
};

// Finds events of every payload type. Whether the type suits is left to the action's function, as
// in SendEvent.
class EventArgumentVisitor final : public IArgumentVisitor<EventArgument> {
public:
    explicit EventArgumentVisitor(const Handle<BaseScriptCompilationData>& data) : _data(data) {}

    EventArgument VisitString(const StringArgument& argument) const override;
    EventArgument VisitNumber(const NumberArgument& argument) const override;

private:
    Handle<BaseScriptCompilationData> _data;
};

// Gives back the variable without regard to its value type; functions such as WaitVariable narrow
// it and throw if it does not fit.
class VariableArgumentVisitor final : public IArgumentVisitor<VariableArgument> {
public:
    explicit VariableArgumentVisitor(const Handle<BaseScriptCompilationData>& data) : _data(data) {}

    VariableArgument VisitString(const StringArgument& argument) const override;
    VariableArgument VisitNumber(const NumberArgument& argument) const override;

private:
    Handle<BaseScriptCompilationData> _data;
};

} // namespace HVUtils::Scripting
