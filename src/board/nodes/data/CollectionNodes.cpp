/*
 * Describes the collection nodes and picks the first item of a sequence, which may be a list or
 * text. An empty sequence turns the item output off, so an item from an earlier sequence does not
 * linger.
 */
#include "board/nodes/data/CollectionNodes.h"

namespace HVUtils::Board {

namespace {

// Returns the first UTF-8 code point, not the first byte: for "Привет" it returns the two bytes of
// "П". The empty check must come first, since the search starts one past the beginning.
std::string FirstCharacter(const std::string& text) {
    // UTF-8 continuation bytes have 10 as their top two bits.
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    return text.empty() ? text
                        : std::string(text.begin(), std::find_if_not(text.begin() + 1, text.end(), isContinuation));
}

} // namespace

void CollectionCountNode::Describe(TypeBuilder<CollectionCountNode>& type) {
    type.Display("Количество элементов (Collection Count)", Styles::Data);
    type.Field("Value", &CollectionCountNode::Value);
}

void CollectionNotEmptyNode::Describe(TypeBuilder<CollectionNotEmptyNode>& type) {
    type.Display("Не пустая коллекция (Collection Not Empty)", Styles::Data);
    type.Field("Value", &CollectionNotEmptyNode::Value);
}

void FirstItemInListNode::Describe(TypeBuilder<FirstItemInListNode>& type) {
    type.Display("Первый из списка (First Item In List)", Styles::Data);
    type.Field("FirstItem", &FirstItemInListNode::FirstItem);
}

void FirstItemInListNode::OnValue(const Scope& scope, const Value& sequence) {
    // Text is tried before the list calls, so that it is split by characters and not handled as a
    // list.
    if (const auto text = sequence.TryGet<std::string>())
        FirstItem.SetActive(scope, !text->empty(), FirstCharacter(*text));
    else if (sequence.Count() > 0)
        FirstItem.Activate(scope, sequence.At(0));
    else
        FirstItem.Deactivate(scope);
}

} // namespace HVUtils::Board
