/*
 * Adds the board's classes to the type registry: graphs, scoped objects, bindings, variables,
 * controllers and the many kinds of node. It is one straight run of `Add` calls without branches
 * or state of its own, and the registry passed in holds the result. The calls follow the order of
 * the board includes, from the node graph to the state machine, so the place for a class can be
 * found from either list. The classes are template arguments, which is why their headers are
 * needed here.
 */
#include "board/BoardTypes.h"

#include "board/NodeGraph.h"
#include "board/ScopedDomainObject.h"
#include "board/binding/ObjectBindings.h"
#include "board/binding/UIBindings.h"
#include "board/binding/Variable.h"
#include "board/controllers/AnimatorControllers.h"
#include "board/controllers/ArrayController.h"
#include "board/controllers/GraphicControllers.h"
#include "board/controllers/InputControllers.h"
#include "board/controllers/LayoutControllers.h"
#include "board/controllers/ObjectControllers.h"
#include "board/nodes/ArrayNode.h"
#include "board/nodes/AudioNodes.h"
#include "board/nodes/DebuggerNodes.h"
#include "board/nodes/EventNodes.h"
#include "board/nodes/PictureNodes.h"
#include "board/nodes/PlatformNodes.h"
#include "board/nodes/Receivers.h"
#include "board/nodes/Senders.h"
#include "board/nodes/StructuralNodes.h"
#include "board/nodes/data/CollectionNodes.h"
#include "board/nodes/data/Constants.h"
#include "board/nodes/data/NumberAnimationNode.h"
#include "board/nodes/data/NumberNodes.h"
#include "board/nodes/data/TextNodes.h"
#include "board/nodes/data/VariableNodes.h"
#include "board/nodes/logic/ConditionNode.h"
#include "board/nodes/logic/DelayNode.h"
#include "board/nodes/logic/EqualityNodes.h"
#include "board/nodes/logic/Fsm.h"
#include "board/nodes/logic/LatchNodes.h"
#include "board/nodes/logic/SelectionNodes.h"
#include "board/nodes/logic/SignalNodes.h"
#include "board/nodes/logic/StateMachineNode.h"
#include "engine/assets/TypeRegistry.h"

namespace HVUtils::Board {

// Leaving a class out does not break the build, so a new one has to be added by hand, best beside
// its neighbours from the same header. Each class is listed once.
void RegisterBoardTypes(TypeRegistry& types) {
    using namespace Binding;

    types.Add<NodeGroup, NodeGraph, NodeGraphInitializer>();
    types.Add<FreeScopedDomainObject, NamedScopedDomainObject>();
    // The `using` above ends with this function, so names from `Binding` stay qualified in the
    // rest of the namespace.
    types.Add<ActivateCompareInt, ActivateObjectIfBoolToggled, ActivateObjectIfValidString>();
    types.Add<UITextFromFloatVariable, UITextFromIntVariable, UITextFromStringVariable, UIToggleBoolOnClick>();
    // These are the variables themselves; the nodes that get and set variables come further down,
    // after the text nodes.
    types.Add<BoolVariable, FloatVariable, IntVariable, StringVariable>();
    types.Add<AnimatorController, AnimatorBoolController, AnimatorTriggerController,
              AnimationWithCallbackTriggerController>();
    types.Add<ArrayController>();
    // The slider is grouped with the graphics, not with the button, text input and toggle in the
    // next call.
    types.Add<TextController, TextColorController, ImageController, RawImageController, SliderController>();
    types.Add<ButtonController, ButtonInteractableController, TextInputController, ToggleController>();
    types.Add<FollowSceneObjectController, PrefabContainerController, RectTransformWidthController>();
    // `ScaleAnimationController` goes with the object controllers, not with those for the
    // animator.
    types.Add<GameObjectController, GameObjectNameController, GameObjectReferenceController, GameObjectStatusController,
              ScaleAnimationController>();
    // A class apart from `ArrayController` above, and from `SpriteArrayNode` and
    // `StringArrayNode`, which are added with the pictures and the constants.
    types.Add<ArrayNode>();
    types.Add<AudioMixerVolumeBoolNode, PlayMusicNode, PlaySoundAssetNode, PlaySoundNode>();
    types.Add<DebuggerButtonNode, DebuggerLogNode, DebuggerStringNode>();
    types.Add<GameEventListenerNode, GameEventRaiserNode, GameObjectGameEventListenerNode, StringGameEventListenerNode,
              StringGameEventRaiserNode>();
    // The sprite and texture receivers are added here with the other picture nodes, so look for
    // them here and not among the receivers below.
    types.Add<SpriteConstantNode, SpriteArrayNode, SpriteReceiverNode, TextureReceiverNode>();
    types.Add<OpenUrlNode, PlatformNode, PlayerPrefsBoolGetterNode, PlayerPrefsBoolSetterNode,
              PlayerPrefsStringGetterNode, PlayerPrefsStringSetterNode>();
    // The plain `ReceiverNode` is added beside the typed ones as a class in its own right, and so
    // is `SenderNode` in the next call.
    types.Add<StringReceiverNode, FloatReceiverNode, IntReceiverNode, ColorReceiverNode, GameObjectReceiverNode,
              TransformReceiverNode, ReceiverNode>();
    types.Add<StringSenderNode, GameObjectSenderNode, ButtonSenderNode, SenderNode>();
    // `DebugMonitorNode` belongs to this group and not to the `Debugger` nodes above.
    types.Add<LimitScopeNode, RerouteNode, PortalExitNode, PortalEnterNode, DebugMonitorNode>();
    types.Add<CollectionCountNode, CollectionNotEmptyNode, FirstItemInListNode>();
    types.Add<ColorConstantNode, FloatConstantNode, IntConstantNode, PrefabConstantNode, StringConstantNode,
              StringArrayNode>();
    types.Add<NumberAnimationNode>();
    types.Add<IntToFloatNode, RoundNode, MaxNode, IsGreaterThanNode, SubtractNode, EqualIntervalSliderNode>();
    types.Add<IntToStringNode, NonEmptyStringNode, StringFormatNode, PercentageStringNode>();
    // Int, string and bool each have a getter and a setter, and bool has a toggle as well.
    types.Add<IntVariableGetterNode, StringVariableGetterNode, IntVariableSetterNode, StringVariableSetterNode,
              BoolVariableSetterNode, BoolVariableGetterNode, BoolVariableToggleNode>();
    types.Add<ConditionNode>();
    types.Add<DelayNode, BackOffNode>();
    types.Add<EqualsNode, NotEqualsNode>();
    // `Fsm` is added together with its two nodes; `StateMachineNode` is a separate class with its
    // own header and comes last.
    types.Add<Fsm, FsmStateIsActiveNode, FsmToStateNode>();
    types.Add<OneTimeMemoryNode, ToggleNode, AnyScopeNode>();
    types.Add<OrNode, PriorityNode>();
    types.Add<NotNode, GlobalNode, InitNode, InstantNode, MemoryNode, DeactivatedNode>();
    types.Add<StateMachineNode>();
}

} // namespace HVUtils::Board
