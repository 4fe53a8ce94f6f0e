/*
 * Checks how records, ids and messages behave as C++ values: what a missing field becomes, what
 * refuses to be encoded, and how equality, hashing and text work. Most cases decode a short hex
 * string or build a record in place, then compare it or encode it again. The last tests cover the
 * registry that links message ids to classes, and the dispatch of a decoded message to its
 * subscribers.
 */
#include "Hex.h"
#include "base/Value.h"
#include "protocol/AllMessages.h"
#include "protocol/AllRecords.h"
#include "protocol/MessageHandler.h"
#include "protocol/Messages.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

namespace {

using namespace Protocol;

template <class T>
size_t HashOf(const T& value) {
    return std::hash<T>()(value);
}

TEST(Records, WhatTheBytesOmitIsAbsentAndThrowsWhenUsed) {
    // A body of length zero, so no field is present at all.
    const auto created = Read<S2CGameCreated>("00");
    EXPECT_THROW(created->opponent->crowns = 1, NullReferenceError);
    EXPECT_THROW(created->id->ToString(), NullReferenceError);
    EXPECT_FALSE(Value(created->id).HasValue());
    EXPECT_EQ(ToText(created->id), "");

    // A subscriber that trusts the record gets an ordinary error, which reaches whoever dispatched the message.
    MessageHandler handler;
    handler.S2CGameCreated.Subscribe([](const Ref<S2CGameCreated>& message) { ++message->opponent->crowns; });
    EXPECT_THROW(Messages::Decode(FromHex("02 00"))->Dispatch(handler), NullReferenceError);

    // A missing list reads as an empty one, unlike a missing record, which stays null. A missing
    // number reads as 0, while a missing text id has no value and so differs from an id with empty
    // text.
    EXPECT_TRUE(Read<S2CCollectionStatus>("00")->cards->empty());
    EXPECT_EQ(Read<UnitMetaId>("00").value, 0);
    EXPECT_FALSE(Read<GameId>("00").value);
    EXPECT_NE(Read<GameId>("00"), GameId(""));
}

TEST(Records, CannotBeWrittenWithoutTheirRequiredFields) {
    // A missing text is reported as ArgumentError, a missing nested record or list as
    // NullReferenceError.
    EXPECT_THROW(Written(C2SUpdateName{}), ArgumentError);
    EXPECT_THROW(Written(ProfileId()), ArgumentError);
    EXPECT_THROW(Written(UnitPlacement{}), NullReferenceError);
    EXPECT_THROW(Written(S2CProfile{}), NullReferenceError);
    EXPECT_THROW(Written(FieldState{}), NullReferenceError);

    const auto field = FieldState::WithEmptyLists();
    field->id = FieldMetaId::FIELD_5X5;
    // After the length 4 come tag 02 with the enum value 3, then tag 0A with count 0. An empty
    // list is therefore written, whereas a null one, as in FieldState{}, throws.
    EXPECT_EQ(Written(*field), "04 02 03 0A 00");
    field->slots->push_back(nullptr);
    EXPECT_THROW(Written(*field), NullReferenceError);
}

TEST(Records, ThoseThatNoMessageCarriesAreEncodedLikeTheRest) {
    const DeviceInfo device{.uid = DeviceId("d"), .first_login = 1'700'000'000, .last_login = 1, .ip = ""};
    // The 15 bytes of the body are uid (02 03, holding 02 01 64 for "d"), first_login (08 and a
    // five-byte varint), last_login (10 01) and ip (22 00). The empty ip is still written as a
    // count of 0.
    const char* hex = "0F 02 03 02 01 64 08 86 AA CF E2 00 10 01 22 00";
    EXPECT_EQ(Written(device), hex);
    EXPECT_EQ(Written(*Read<DeviceInfo>(hex)), hex);

    // The highest field number in use: its tag is still a single byte.
    EXPECT_EQ(Read<Meta>("05 CA 03 02 08 07")->promocodes->front()->since, 7);
}

TEST(Ids, AreValuesOfDistinctTypes) {
    // Tag 0A opens a nested record of 3 bytes, 00 82 2C, whose varint is 2 * 128 + 44 = 300.
    const auto placement = Read<UnitPlacement>("07 02 18 0A 03 00 82 2C");
    EXPECT_EQ(placement->unit, UnitMetaId(300));
    EXPECT_EQ(Value(placement->unit).Get<UnitMetaId>().value, 300);
    // Equal numbers in different id types must not compare equal once they are boxed in a Value.
    EXPECT_FALSE(Value(DailyRewardId(3)) == Value(LootboxInstanceId(3)));
    EXPECT_EQ(Format("{0} {1} {2}", placement->unit, TitleMetaId(-1), GameId("g")), "300 -1 g");

    std::unordered_map<UnitMetaId, int> units{{UnitMetaId(300), 1}};
    EXPECT_EQ(units.at(placement->unit), 1);
    EXPECT_EQ(HashOf(DailyRewardId(3)), 3u);

    // Keys differ by case, and an id without a value is a key of its own.
    std::map<GameId, int> games{{GameId("a"), 1}, {GameId("A"), 2}, {GameId(), 3}};
    EXPECT_EQ(games.size(), 3u);
    EXPECT_EQ(games.at(GameId("A")), 2);
}

TEST(Records, WithASingleFieldStandForIt) {
    EXPECT_EQ(ToText(S2CError{.reason = ErrorCode::NOT_ENOUGH_GOLD}), "NOT_ENOUGH_GOLD");
    // A value that the enum does not declare prints as its number.
    EXPECT_EQ(ToText(S2CError{.reason = ErrorCode{99}}), "99");
    EXPECT_EQ(ToText(C2SGamePause{.pause = true}), "True");
    EXPECT_EQ(ToText(C2SCheatSetLeague{}), "");
    EXPECT_EQ(HashOf(C2SCheatSetLeague{}), 0u);

    const C2SUpdateName name{.name = "Fern"}, same{.name = "Fern"}, other{.name = "fern"};
    EXPECT_EQ(name, same);
    EXPECT_EQ(HashOf(name), HashOf(same));
    EXPECT_NE(name, other);

    // Lists compare by identity, not by content: two records are equal when they share one list,
    // while two separate empty lists make them differ. The hash follows the same rule through the
    // nested record, since TutorialSettings hashes like its match, which hashes like its units.
    const auto match = TutorialMatch::WithEmptyLists();
    const TutorialMatch sharingTheList{.units = match->units};
    EXPECT_EQ(*match, sharingTheList);
    EXPECT_EQ(HashOf(TutorialSettings{.match = match}), HashOf(sharingTheList));
    EXPECT_NE(*match, *TutorialMatch::WithEmptyLists());
}

TEST(Records, WithSeveralFieldsDoNotPrintThem) {
    // The text is just the class name, which keeps a login token out of logs that print the
    // message.
    EXPECT_EQ(Value(MakeRef<C2SHello>(C2SHello{.token = "secret"})).ToString(), "C2SHello");
}

TEST(Messages, OnlyDeclaredIdsAndClassesAreRegistered) {
    // This count has to be updated whenever a message type is added or removed.
    EXPECT_EQ(EnumValues<MessageType>().size(), 108u);
    // The range runs past the declared ids on both sides and over the gaps between them, so an
    // undeclared id must give null, not a neighbour's class.
    for (int id = -1; id < 200; ++id)
        EXPECT_EQ(Messages::MessageToPayload(MessageType{id}) != nullptr, IsDeclared(MessageType{id})) << id;
    // 0x13 is id 19, which is not declared: Decode gives null for it instead of throwing.
    EXPECT_FALSE(Messages::Decode(FromHex("13 00")));
    EXPECT_FALSE(Messages::PayloadToMessage(typeid(FieldState)));
    EXPECT_EQ(EnumName(*Messages::PayloadToMessage(typeid(S2CStartedMatchMaking))), "S2C_STARTED_MATCHMAKING");
}

TEST(Messages, SubscribersShareOneObjectThatOutlivesTheDispatch) {
    MessageHandler handler;
    Ref<S2CNameUpdated> first, second;
    handler.S2CNameUpdated.Subscribe([&](const Ref<S2CNameUpdated>& message) { first = message; });
    handler.EventFor<S2CNameUpdated>().Subscribe([&](const Ref<S2CNameUpdated>& message) { second = message; });

    // The decoded message is a temporary that ends with this statement, so the names checked below
    // are alive only through the references that the subscribers kept.
    Messages::Decode(FromHex("43 03 02 01 61"))->Dispatch(handler);

    EXPECT_EQ(first->name, "a");
    EXPECT_EQ(first, second);
}

} // namespace
