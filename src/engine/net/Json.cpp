/*
 * Reduces a JSON object to a sorted map of its text members, and writes such a map back as one
 * line of JSON.
 */
#include "engine/net/Json.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"

namespace Engine {

JsonObject JsonObject::Parse(std::string_view text) {
    // The parser's own message is not passed on: it quotes the text, which may hold a token.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // With exceptions turned off, malformed text gives a discarded value. That is no object
    // either, so this one test refuses both.
    if (!json.is_object())
        throw FormatError("The text is not a JSON object");
    JsonObject object;
    for (const auto& [name, value] : json.items()) {
        if (value.is_string())
            object.Set(name, value.get<std::string>());
    }
    return object;
}

std::string JsonObject::GetString(std::string_view name) const {
    const auto member = _members.find(name);
    return member == _members.end() ? std::string() : member->second;
}

JsonObject& JsonObject::Set(std::string name, std::string value) {
    _members.insert_or_assign(std::move(name), std::move(value));
    return *this;
}

std::string JsonObject::ToString() const {
    // The replace handler writes U+FFFD for invalid UTF-8, where the default one would throw.
    return nlohmann::json(_members).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Engine
