#include "engine/os/Files.h"
#include "engine/os/Folders.h"
#include "standin/ServerTest.h"

using namespace Protocol;
using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

class StandinLogin : public ServerTest {
protected:
    fs::path OnlySaveFile() const {
        const std::vector<fs::path> files(fs::directory_iterator(StateDir.Path() / "standin"), {});
        EXPECT_EQ(files.size(), 1u);
        return files.at(0);
    }
};

TEST_F(StandinLogin, GreetsWithTheMetaAndThenTheStatuses) {
    LogIn();
    EXPECT_THAT(Names(), testing::ContainsRegex("^HELLO PROFILE .*COSMETICS_STATUS COLLECTION_STATUS CURRENCY_STATUS"));
    const Ref<PublicMeta> meta = Last<S2CHello>()->meta;
    for (const Ref<CollectionUnit>& card : *Last<S2CCollectionStatus>()->cards)
        EXPECT_TRUE(Standin::FindBy(meta->units, &UnitMeta::base, card->base)) << ToText(card->base);
}

TEST_F(StandinLogin, AUserKeepsOneProfileAcrossRestartsAndNoTokenIsStored) {
    LogIn("../secret.1");
    const ProfileId id = Last<S2CHello>()->profile_id;
    Ask(C2SUpdateName{.name = "\"Ёж\" \\ {0}: #"});
    const std::string url = Server.AuthUrl();
    Server.Stop();
    EXPECT_THROW(Authenticate("ann"), Exception);
    Server.Start();
    EXPECT_EQ(Server.AuthUrl(), url);

    LogIn("../secret.2");
    EXPECT_EQ(*Last<S2CHello>()->profile_id, id);
    EXPECT_EQ(*Last<S2CProfile>()->profile->name, "\"Ёж\" \\ {0}: #");
    EXPECT_EQ(Logged.Count("secret"), 0);
    EXPECT_THAT(OnlySaveFile().string() + *Engine::Files::Read(OnlySaveFile()), testing::Not(HasSubstr("secret")));

    LogIn("bob.1");
    EXPECT_NE(*Last<S2CHello>()->profile_id, id);
}

TEST_F(StandinLogin, RefusesWhatItShouldNotTrust) {
    EXPECT_THAT(Authenticate(" "), StartsWith("HTTP/1.1 401"));

    Ask(Connect());
    EXPECT_FALSE(IsConnected());
    EXPECT_EQ(Logged.Take("marker"), 1);

    const auto refusalOf = [&](const std::function<void(C2SHello&)>& spoil) {
        C2SHello hello = Connect();
        spoil(hello);
        SendMarker();
        Ask(hello);
        EXPECT_FALSE(IsConnected());
        return Last<S2CAuthError>()->code;
    };
    std::string usedToken;
    EXPECT_EQ(refusalOf([](C2SHello& hello) { hello.token = "made up"; }), AuthErrorCode::UNAUTHORIZED);
    EXPECT_EQ(refusalOf([&](C2SHello& hello) { usedToken = *hello.token, hello.version = "59.0"; }),
              AuthErrorCode::VERSION_MISMATCH);
    EXPECT_EQ(refusalOf([&](C2SHello& hello) { hello.token = usedToken; }), AuthErrorCode::UNAUTHORIZED);

    Connect();
    SendMarker();
    Ask(C2SCheatAddGold{.amount = 5});
    EXPECT_EQ(Names(), "");
    EXPECT_FALSE(Server.HasPlayer());
}

TEST_F(StandinLogin, AnUnreadableProfileIsSetAside) {
    for (const char* text : {"profile: {gold: [", "profile: {gold: lots}", "[1]", "bosses: {next_at: x}"}) {
        fs::remove_all(StateDir.Path() / "standin");
        LogIn();
        Server.CutLinks();
        const fs::path file = OnlySaveFile();
        Engine::Files::WriteAtomically(file, text);
        LogIn();
        EXPECT_EQ(Last<S2CCurrencyStatus>()->gold, 250) << text;
        EXPECT_EQ(Logged.Take(file.filename().string()), 1) << text;
        Server.CutLinks();
    }
}

TEST_F(StandinLogin, SurvivesAnyBytes) {
    LogIn();
    SendBytes(Standin::Payload{0xFF, 0xFF, 0xFF, 0xFF, 1});
    EXPECT_FALSE(IsConnected());

    // Small numbers behind plausible tags get past the decoder and into the handlers, in and between matches.
    LogIn();
    Standin::Dice dice(7);
    for (int i = 0; i < 2000; ++i) {
        Standin::Payload payload{static_cast<uint8_t>(dice.Between(0, 127)), 0};
        for (int field = 0, count = dice.Between(0, 3); field < count; ++field) {
            payload.push_back(static_cast<uint8_t>(field * 8));
            payload.push_back(static_cast<uint8_t>(dice.Between(0, dice.Chance(0.9f) ? 20 : 255)));
        }
        payload[1] = static_cast<uint8_t>(payload.size() - 2);
        TestClock.Advance(0.1);
        SendFrame(payload);
        Received.clear();
    }
    EXPECT_GT(Logged.Take("Dropped a request"), 0);
    EXPECT_TRUE(IsConnected());
    LogIn();
    EXPECT_THAT(Names(), StartsWith("HELLO"));
}

TEST_F(StandinLogin, DelayedMessagesKeepTheirOrder) {
    LogIn();
    Received.clear();
    Server.Rigging().Delay = 0.1f;
    Server.Rigging().Jitter = 0.3f;
    for (int i = 0; i < 20; ++i)
        Ask(C2SCheatAddGold{.amount = 1});
    EXPECT_EQ(Names(), "");
    for (int i = 0; i < 9; ++i)
        Advance(0.05);
    const auto statuses = All<S2CCurrencyStatus>();
    EXPECT_EQ(statuses.Count(), 20);
    EXPECT_TRUE(std::ranges::is_sorted(statuses, {}, [](const auto& status) { return status->gold; }));
}

TEST(StandinData, MistakesAreReported) {
    const std::pair<const char*, const char*> cases[] = {
        {"colour: red", "standin/zz.yml:1: unknown field 'colour'"},
        {"\nversion: x", "zz.yml:2: 'version' is already given at standin/profile.yml"},
        {"pve_ladder_settings: {points_per_win: many}", "'many' is no float"},
        {"units: [{level: 1}]", "'id' is missing"},
        {"units: [{id: 1, base: CARROT}]", "'CARROT' is no UnitBase"},
        {"units: [{like: 0}]", "an earlier item"},
        {"units: [{id: 5001, base: PANDA}]", "standin/zz.yml:1: the roster has no unit PANDA"},
    };
    const TempDir data;
    fs::copy(Engine::DefaultDataDir() / "standin", data.Path() / "standin");
    for (const auto& [text, mistake] : cases) {
        Engine::Files::WriteAtomically(data.Path() / "standin/zz.yml", text);
        EXPECT_THAT([&] { Standin::Server::CheckData(data.Path()); },
                    testing::ThrowsMessage<Exception>(HasSubstr(mistake)));
    }
}

} // namespace
