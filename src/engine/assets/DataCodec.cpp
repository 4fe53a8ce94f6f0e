/*
 * Reads basic values from data nodes and fails on the node when its text or shape does not fit.
 * Numbers go through ReadNumber, and vectors through ReadVector, which calls ReadLiteral again per
 * component. Rotations, rectangles and colours are built from vectors read that way.
 */
#include "engine/assets/DataCodec.h"

#include "base/Quote.h"
#include "base/Strings.h"

namespace {

template <class Number>
Number ReadNumber(const DataNode& node, std::string_view kind) {
    const auto number = Strings::Parse<Number>(node.Text());
    if (!number)
        node.Fail("{} is not {}", Quote(node.Scalar), kind);
    return *number;
}

template <class Vector>
void ReadVector(Vector& vector, const DataNode& node) {
    // The count is checked before the loop indexes the children. A scalar skips the check and is
    // read for all components, so 2 as a Vec3 becomes (2, 2, 2).
    if (!node.IsScalar() && std::ssize(node.Items()) != Vector::length())
        node.Fail("{} needs {} numbers", Quote(node.Key), Vector::length());
    for (int axis = 0; axis < Vector::length(); ++axis)
        ReadLiteral(vector[axis], node.IsScalar() ? node : node.Children[axis]);
}

// Makes "in-out", "In_Out" and "InOut" compare equal.
std::string Simplified(std::string_view name) {
    std::string simple = Strings::ToLower(name);
    std::erase_if(simple, [](char c) { return c == '-' || c == '_'; });
    return simple;
}

} // namespace

void ReadLiteral(bool& value, const DataNode& node) {
    if (node.Text() != "true" && node.Scalar != "false")
        node.Fail("{} is neither true nor false", Quote(node.Scalar));
    value = node.Scalar == "true";
}

void ReadLiteral(int& value, const DataNode& node) {
    value = ReadNumber<int>(node, "a whole number");
}

void ReadLiteral(unsigned& value, const DataNode& node) {
    value = ReadNumber<unsigned>(node, "a whole number from 0 up");
}

void ReadLiteral(std::int64_t& value, const DataNode& node) {
    value = ReadNumber<std::int64_t>(node, "a whole number");
}

void ReadLiteral(float& value, const DataNode& node) {
    value = ReadNumber<float>(node, "a number");
}

void ReadLiteral(double& value, const DataNode& node) {
    value = ReadNumber<double>(node, "a number");
}

void ReadLiteral(std::string& value, const DataNode& node) {
    value = node.Text();
}

void ReadLiteral(Vec2& value, const DataNode& node) {
    ReadVector(value, node);
}

void ReadLiteral(Vec2Int& value, const DataNode& node) {
    ReadVector(value, node);
}

void ReadLiteral(Vec3& value, const DataNode& node) {
    ReadVector(value, node);
}

void ReadLiteral(Vec4& value, const DataNode& node) {
    ReadVector(value, node);
}

void ReadLiteral(Quat& value, const DataNode& node) {
    // A rotation is written as three angles, not as the four numbers of a quaternion.
    Vec3 degrees;
    ReadVector(degrees, node);
    value = Math::Euler(degrees);
}

void ReadLiteral(Rect& value, const DataNode& node) {
    Vec4 numbers;
    ReadVector(numbers, node);
    // The first two numbers form the first pair of the rectangle and the last two the second.
    value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void ReadLiteral(Color& value, const DataNode& node) {
    if (node.IsScalar()) {
        const auto color = Color::Parse(node.Scalar);
        if (!color)
            node.Fail("{} is not a colour", Quote(node.Scalar));
        value = *color;
    } else if (node.Items().size() == 2) {
        // Two items are a colour and an alpha. The order matters: reading the colour sets all of
        // `value`, and the second item then replaces its alpha.
        ReadLiteral(value, node.Children[0]);
        ReadLiteral(value.a, node.Children[1]);
    } else {
        Vec4 channels;
        // Lists of other lengths must hold four numbers, so one of three fails.
        ReadVector(channels, node);
        value = {channels.x, channels.y, channels.z, channels.w};
    }
}

int ReadEnumNumber(const EnumTable& table, const DataNode& node) {
    // The exact name is tried first, so the looser comparison cannot override it. Among names that
    // are equal once simplified, the first in the table wins.
    if (const auto number = table.Find(node.Text()))
        return *number;
    std::vector<std::string_view> names;
    for (const EnumTable::Member& member : table.Members()) {
        if (Simplified(member.Name) == Simplified(node.Scalar))
            return member.Number;
        // The list is complete by the time it is used, since the message is reached only when no
        // member has matched.
        names.push_back(member.Name);
    }
    node.Fail("{} is not one of {}", Quote(node.Scalar), Strings::Join(names, ", "));
}
