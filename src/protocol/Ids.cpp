#include "protocol/Ids.h"

#include "protocol/Codec.h"

namespace Protocol {

template <class Self, class Held>
Self Identifier<Self, Held>::ReadFrom(Reader& reader) {
    Self id;
    Codec::ReadFields(reader, id);
    return id;
}

template <class Self, class Held>
void Identifier<Self, Held>::WriteTo(Builder& builder) const {
    Codec::WriteFields(builder, *this);
}

template <class Self, class Held>
size_t Identifier<Self, Held>::GetHashCode() const {
    return Codec::HashOf(value);
}

template <class Self, class Held>
std::string Identifier<Self, Held>::ToString() const {
    return ToText(value);
}

#define INSTANTIATE(Class, Held) template struct Identifier<Class, Held>;
PROTOCOL_IDS(INSTANTIATE)

} // namespace Protocol
