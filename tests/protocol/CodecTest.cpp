#include "Hex.h"
#include "protocol/AllMessages.h"
#include "protocol/Messages.h"

#include <gmock/gmock.h>

namespace {

using namespace Protocol;
using testing::ElementsAre;

template <class Number>
void ExpectVarInt(Number number, void (Builder::*write)(Number), Number (Reader::*read)(), const char* hex) {
    Builder builder(16);
    (builder.*write)(number);
    EXPECT_EQ(ToHex(builder.GetBuffer()), hex);
    Reader reader(builder.GetBuffer());
    EXPECT_EQ((reader.*read)(), number);
}

TEST(Codec, VarIntsPutTheMostSignificantGroupFirst) {
    using Case = std::pair<int32_t, const char*>;
    for (const auto& [number, hex] :
         {Case{0, "00"}, {127, "7F"}, {128, "81 00"}, {300, "82 2C"}, {16384, "81 80 00"}, {-1, "8F FF FF FF 7F"}})
        ExpectVarInt(number, &Builder::PrependVarInt, &Reader::ReadVarInt, hex);
    for (const auto& [number, hex] :
         {Case{-1, "01"}, {1, "02"}, {INT32_MAX, "8F FF FF FF 7E"}, {INT32_MIN, "8F FF FF FF 7F"}})
        ExpectVarInt(number, &Builder::PrependSignedVarInt, &Reader::ReadSignedVarInt, hex);

    const char* allBits = "81 FF FF FF FF FF FF FF FF 7F";
    ExpectVarInt<int64_t>(-1, &Builder::PrependVarInt, &Reader::ReadVarIntAsLong, allBits);
    ExpectVarInt<int64_t>(INT64_MIN, &Builder::PrependSignedVarInt, &Reader::ReadSignedVarIntAsLong, allBits);
}

TEST(Codec, TheBufferCanBeFilledExactlyAndRecoversAfterAnOverflow) {
    Builder builder(7);
    EXPECT_EQ(ToHex(Messages::Encode(C2SUpdateName{.name = "abc"}, builder)), "42 05 02 03 61 62 63");
    EXPECT_THROW(Messages::Encode(C2SUpdateName{.name = "abcd"}, builder), OutOfRangeError);
    EXPECT_THROW(builder.GetBuffer(), OutOfRangeError);
    EXPECT_THROW(Messages::Encode(C2SUpdateName{.name = "longer than the buffer"}, builder), OutOfRangeError);
    EXPECT_EQ(ToHex(Messages::Encode(C2SGameReady{}, builder)), "1E 00");
}

TEST(Codec, ReadsWhatAnotherVersionOfThePeerMightSend) {
    // The fields in reverse, one with the wrong wire type, among unknown fields of all three wire types.
    const auto target = Read<EventTarget>("10 28 82 2C 0D 07 31 01 02 03 04 00 01 3A 02 00 09");
    EXPECT_EQ(target->player_index, 1);
    EXPECT_EQ(target->slot_id, SlotMetaId::SLOT_2_3);

    const auto ended = Read<S2CGameRoundEnded>("0B 10 02 01 02 00 05 10 01 00 00 06");
    EXPECT_EQ(ended->round_number, 6);
    EXPECT_THAT(*ended->history, ElementsAre(1, 2, 0));

    EXPECT_FALSE(Read<C2SGamePause>("02 00 02")->pause);
    EXPECT_EQ(Written(*Read<S2CError>("02 02 63 FF FF")), "02 02 63");
    EXPECT_EQ(Read<S2CGamePlayerReady>("8F FF FF FF 7F 00 01")->player_index, 0);
}

TEST(Codec, ANestedRecordStopsAtItsOwnCount) {
    // The tag after `source` has the number of the field that `source` itself lacks.
    const auto event = Read<Protocol::Event>("08 12 02 00 01 0A 02 02 01");
    EXPECT_EQ(event->source->slot_id, SlotMetaId::SLOT_1_1);
    EXPECT_EQ(event->change->type, EventChangeType::HEAL);
}

TEST(Codec, NeverReadsPastTheMessage) {
    for (const char* hex : {
             "",                              // no id
             "0F",                            // no body
             "0F 02 00 81",                   // a varint that does not end
             "72 05 01 00 00",                // half a float
             "42 05 02 03 61",                // half a text
             "42 06 02 8F FF FF FF 7F",       // a text of negative length
             "0F 06 FA 8F FF FF FF 7A",       // a skip back to the same tag
             "0F 02 FA 01",                   // a counted skip past the end
             "0F 02 F9 00",                   // a float skip past the end
             "0F 87 FF FF FF 7F",             // a body whose end overflows 32 bits
             "49 06 02 87 FF FF FF 7F 00 00", // a list whose end does
         }) {
        // Zeros follow in the same array, as another message would in a receive buffer.
        auto bytes = FromHex(hex);
        const size_t size = bytes.size();
        bytes.resize(size + 64);
        EXPECT_THROW(Messages::Decode(ByteSegment(bytes).first(size)), OutOfRangeError) << hex;
    }

    EXPECT_THAT([] { Read<S2CGamePlayerReady>("02 FD 00"); },
                testing::ThrowsMessage<InvalidOperationError>(testing::StrEq("Unexpected wire type 5")));
}

TEST(Codec, MalformedUtf8BecomesReplacementCharacters) {
    using Case = std::pair<const char*, const char*>;
    for (const auto& [bytes, text] : {
             Case{"a\xC3\xA9\xF0\x9F\x8C\xB1", "a\u00E9\U0001F331"},
             {"a\xFFz", "a\uFFFDz"},
             {"\xE2\x82z\xF0\x9F", "\uFFFDz\uFFFD"},           // cut short
             {"\xC0\xAF\xE0\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}, // overlong
             {"\xED\xA0\xF4\x90", "\uFFFD\uFFFD\uFFFD\uFFFD"}, // a surrogate, and beyond the last plane
         }) {
        std::vector<uint8_t> raw(bytes, bytes + std::strlen(bytes));
        raw.insert(raw.begin(), static_cast<uint8_t>(raw.size()));
        EXPECT_EQ(Reader(raw).ReadString(), text);
        EXPECT_EQ(Written(ProfileId(bytes)), Written(ProfileId(text)));
    }
}

} // namespace
