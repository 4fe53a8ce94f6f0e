/*
 * Replays recorded messages from a text file against the codec. Each frame is decoded twice: once
 * straight into its class, to compare the fields with the recorded JSON, and once through
 * Messages, to check the registry and that encoding gives back the same bytes. Because the
 * expected content comes from another encoder, an error made alike in reading and writing here
 * still shows up.
 */
#include "Hex.h"
#include "protocol/AllMessages.h"
#include "protocol/Fields.h"
#include "protocol/Messages.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using namespace Protocol;
using Json = nlohmann::json;

// Turns a value into JSON by recursion over its type. Enums become numbers and records become
// objects keyed by field name. The last branch follows references and optionals; an absent one
// leaves its JSON null, so the key is present with a null value.
template <class T>
void Describe(const T& value, Json& json) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        json = value;
    } else if constexpr (std::is_enum_v<T>) {
        json = static_cast<int>(value);
    } else if constexpr (IsList<T>) {
        // Set before the loop so that an empty list becomes [] and not null. The same holds for a
        // record without fields and {}.
        json = Json::value_t::array;
        for (const auto& item : value)
            Describe(item, json.emplace_back());
    } else if constexpr (IBuildable<T>) {
        json = Json::value_t::object;
        ForEachField(value, [&](FieldInfo field, const auto& member) { Describe(member, json[field.Name]); });
    } else if (value) {
        Describe(*value, json);
    }
}

/// Reads a payload as the class that its id names, puts its fields into `content` and gives that class.
const std::type_info& DescribePayload(ByteSegment payload, Json& content) {
// The cases use the local `reader` after it has consumed the id, so ReadFrom starts at the length
// of the body.
#define DESCRIBE_CASE(Id, Name, Class)                                                                                 \
    case Id:                                                                                                           \
        Describe(Class::ReadFrom(reader), content);                                                                    \
        return typeid(Class);

    Reader reader(payload);
    switch (reader.ReadVarInt()) { PROTOCOL_MESSAGES(DESCRIBE_CASE) }
    // Reached for an undeclared id; the comparison of class names in the test then fails.
    return typeid(void);
}

/// A line of the file is `<message class> <hex of id and body> <content as JSON>`, made by a separate encoder.
TEST(Protocol, RecordedFrames) {
    std::ifstream file("tests/protocol/frames.txt");
    ASSERT_TRUE(file) << "Run the tests from the project's root";

    // One buffer serves all frames and must hold the largest of them, or Encode throws
    // OutOfRangeError.
    Builder builder(262144);
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        std::string className, hex;
        std::istringstream columns(line);
        // Lines with fewer than two columns are skipped but still counted, so the reported number
        // matches the file.
        if (!(columns >> className >> hex))
            continue;
        SCOPED_TRACE(Format("line {0}, {1}", lineNumber, className));
        const auto payload = FromHex(hex);

        Json content;
        const std::type_info& messageClass = DescribePayload(payload, content);
        EXPECT_EQ(TypeName(messageClass), className);
        // Parses what is left of the line after the two columns. The diff is a JSON patch, so a
        // failure prints just the paths that differ, and "[]" means equal.
        EXPECT_EQ(Json::diff(content, Json::parse(columns)).dump(), "[]");

        const Ref<IMessage> message = Messages::Decode(payload);
        ASSERT_TRUE(message);
        EXPECT_EQ(Messages::PayloadToMessage(messageClass), message->Type());
        EXPECT_EQ(ToHex(Messages::Encode(*message, builder)), ToHex(payload));
    }
    // Without this, an empty file would pass with nothing compared.
    EXPECT_GT(lineNumber, 0);
}

} // namespace
