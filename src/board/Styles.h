/*
 * Gives each style key one shared constant, so that a mistyped name fails to build instead of
 * passing as an unknown string. The views refer to string literals, which last as long as the
 * program, so they can be kept without a copy.
 */
#pragma once

#include <string_view>

/// How a tool would colour a node type: the second argument of `TypeBuilder::Display`.
namespace HVUtils::Board::Styles {

// The text, not the constant's name, is the value passed on. Renaming a constant touches only C++
// code, while changing its text changes what a reader of the style receives.
inline constexpr std::string_view Logic = "logic";
inline constexpr std::string_view Integration = "integration";
inline constexpr std::string_view Firebase = "firebase";
inline constexpr std::string_view Tarnwick = "tarnwick";
inline constexpr std::string_view ScreenManagement = "screen-management";
inline constexpr std::string_view TarnwickServer = "tarnwick-server";
inline constexpr std::string_view TarnwickCamera = "tarnwick-camera";
inline constexpr std::string_view Localization = "localization";
inline constexpr std::string_view Debug = "debug";
inline constexpr std::string_view Data = "data";
inline constexpr std::string_view Velmor = "velmor";
inline constexpr std::string_view Audio = "audio";
inline constexpr std::string_view Fsm = "fsm";
inline constexpr std::string_view Sender = "sender";
inline constexpr std::string_view Receiver = "receiver";
inline constexpr std::string_view Variable = "variable";
inline constexpr std::string_view GameEvent = "game-event";
inline constexpr std::string_view ReceiverColor = "receiver-color";
// The prefix is only part of the text: nothing here ties this key to `receiver` or makes it fall
// back to that one.
inline constexpr std::string_view ReceiverString = "receiver-string";
inline constexpr std::string_view ReceiverSprite = "receiver-sprite";
// `gameobject` is one word here, while `game-event` has a hyphen, so the text can't be derived
// from the constant's name.
inline constexpr std::string_view ReceiverGameObject = "receiver-gameobject";
inline constexpr std::string_view ReceiverTransform = "receiver-transform";
inline constexpr std::string_view ReceiverTexture = "receiver-texture";
inline constexpr std::string_view ReceiverFloat = "receiver-float";
inline constexpr std::string_view SenderString = "sender-string";
inline constexpr std::string_view VelmorText = "velmor-text";
inline constexpr std::string_view VelmorButton = "velmor-button";
inline constexpr std::string_view VelmorImage = "velmor-image";
inline constexpr std::string_view VelmorGameObject = "velmor-gameobject";

} // namespace HVUtils::Board::Styles
