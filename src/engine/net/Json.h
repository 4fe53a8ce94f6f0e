#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// The text members of a JSON object, which is all the JSON that the game exchanges.
class JsonObject {
public:
    /// Throws `FormatError` unless the text is a JSON object. Members that are not text are ignored.
    static JsonObject Parse(std::string_view text);

    /// Empty if there is no such member.
    std::string GetString(std::string_view name) const;
    JsonObject& Set(std::string name, std::string value);
    std::string ToString() const;

private:
    std::map<std::string, std::string, std::less<>> _members;
};

} // namespace Engine
