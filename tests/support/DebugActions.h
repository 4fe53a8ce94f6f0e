#pragma once

#include "framework/debugger/Debugger.h"
#include "framework/debugger/DebuggerComponent.h"
#include "framework/debugger/widgets/ValueWidgets.h"

/// Runs an entry of the debugger's menu, as in "Cheats/Gold/+10". Throws when there is none.
inline void RunDebugAction(std::string_view path) {
    using namespace HVUtils::Debugger;
    GetOrCreateInstance()->Menu().GetOrCreateNode(path).Widget.As<Widgets::ActionWidget>()->DoAction();
}
