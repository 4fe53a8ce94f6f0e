#include "base/Quote.h"
#include "engine/os/Files.h"
#include "engine/os/Folders.h"
#include "standin/ServerTest.h"
#include "standin/server/SaveFile.h"
#include "support/Memory.h"
#include "support/Sanitizers.h"

#include <fstream>
#include <sys/stat.h>

using namespace Protocol;
using testing::HasSubstr;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

// Gathers the file troubles reported while a test runs, so that a test can tell a file that was
// set aside or not saved from one that was left alone.
class StandinLogin : public ServerTest {
protected:
    StandinLogin() {
        // The server runs without the engine, so what earlier tests reported is still there.
        Engine::Files::WatchTroubles(
            {&_watcher, [this](const Engine::Files::Trouble& trouble) { Troubles.push_back(trouble); }});
        // Has to follow the registration: troubles handed over from earlier tests would otherwise
        // count in the sizes that the tests assert.
        Troubles.clear();
    }

    // Lists the state folder without the lock file and expects one file to be left. A wrong count
    // fails the test but does not stop it; with no file at all, `at` throws. Tests call it while a
    // single player has a profile.
    fs::path OnlySaveFile() const {
        std::vector<fs::path> files(fs::directory_iterator(StateDir.Path() / "standin"), {});
        std::erase(files, StateDir.Path() / "standin/.lock");
        EXPECT_EQ(files.size(), 1u);
        return files.at(0);
    }

    // In the order of the reports, so `back()` is the latest one.
    std::vector<Engine::Files::Trouble> Troubles;

private:
    // Declared after `Troubles`, so it is destroyed before the list that the callback writes to.
    Trackable _watcher;
};

// Fixes the start of the greeting and the order of the three statuses, and lets other messages
// stand between. Each card's base must also be found among the units of the hello's meta, since a
// client could not show a card that the meta does not describe.
TEST_F(StandinLogin, GreetsWithTheMetaAndThenTheStatuses) {
    LogIn();
    EXPECT_THAT(Names(), testing::ContainsRegex("^HELLO PROFILE .*COSMETICS_STATUS COLLECTION_STATUS CURRENCY_STATUS"));
    const Ref<PublicMeta> meta = Last<S2CHello>()->meta;
    for (const Ref<CollectionUnit>& card : *Last<S2CCollectionStatus>()->cards)
        EXPECT_TRUE(Standin::FindBy(meta->units, &UnitMeta::base, card->base)) << ToText(card->base);
}

// The two tokens differ in what follows the last dot and still lead to one profile, while `bob.1`
// leads to another. The `../` in the token would climb out of the folder if it were used as a
// path, and the player's name is made of characters that mean something to YAML or to a format
// string.
TEST_F(StandinLogin, AUserKeepsOneProfileAcrossRestartsAndNoTokenIsStored) {
    LogIn("../secret.1");
    const ProfileId id = Last<S2CHello>()->profile_id;
    Ask(C2SUpdateName{.name = "\"Ёж\" \\ {0}: #"});
    const std::string url = Server.AuthUrl();
    Server.Stop();
    // Shows that the server is really down, so that what follows is read back from the disk.
    EXPECT_THROW(Authenticate("ann"), Exception);
    Server.Start();
    EXPECT_EQ(Server.AuthUrl(), url);

    LogIn("../secret.2");
    EXPECT_EQ(*Last<S2CHello>()->profile_id, id);
    EXPECT_EQ(*Last<S2CProfile>()->profile->name, "\"Ёж\" \\ {0}: #");
    EXPECT_EQ(Logged.Count("secret"), 0);
    // Looks at the path as well as the text, since a token could leak through the file's name.
    EXPECT_THAT(OnlySaveFile().string() + *Engine::Files::Read(OnlySaveFile()), testing::Not(HasSubstr("secret")));

    // Comes after the last use of `OnlySaveFile`, which does not expect the file of a second
    // player.
    LogIn("bob.1");
    EXPECT_NE(*Last<S2CHello>()->profile_id, id);
}

// A locale with a region, `ru-RU`, is served as its language, and one without a translation, `de`,
// gets the English names. The player's name must be the word and exactly three digits, as
// `MatchesRegex` matches the whole text.
TEST_F(StandinLogin, ANewPlayerAndTheCoachAreNamedInTheLanguageOfTheGame) {
    const std::tuple<std::string, std::string, std::string> cases[] = {{"en", "Gardener", "Coach Patches"},
                                                                       {"ru", "Садовник", "Тренер Пугало"},
                                                                       {"ru-RU", "Садовник", "Тренер Пугало"},
                                                                       {"de", "Gardener", "Coach Patches"}};
    for (const auto& [locale, name, coach] : cases) {
        // The locale is part of the token, so each case is a new user and gets a newly made name.
        C2SHello hello = Connect(Format("{}.1", locale));
        hello.locale = locale;
        SendMarker();
        Ask(hello);
        EXPECT_THAT(*Last<S2CProfile>()->profile->name, testing::MatchesRegex(name + "[0-9]{3}")) << locale;
        Ask(C2SStartTutorialMatch{});
        EXPECT_EQ(*Last<S2CGameCreated>()->opponent->name, coach) << locale;
    }
}

// Goes through the ways a login can fail in the order in which a client meets them: the request
// for a token, the marker, the hello, and requests sent before a hello.
TEST_F(StandinLogin, RefusesWhatItShouldNotTrust) {
    EXPECT_THAT(Authenticate(" "), StartsWith("HTTP/1.1 401"));

    // The hello itself is good here; what is lacking is the marker before it, and the log says so.
    Ask(Connect());
    EXPECT_FALSE(IsConnected());
    EXPECT_EQ(Logged.Take("marker"), 1);

    // Spoils one thing in an otherwise good hello and sends the marker first, so the code returned
    // is about the spoiled part.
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
    // Keeps the token before the version is spoiled, for the next check.
    EXPECT_EQ(refusalOf([&](C2SHello& hello) { usedToken = *hello.token, hello.version = "59.0"; }),
              AuthErrorCode::VERSION_MISMATCH);
    // The version is right again, but the token was spent by the refused attempt above: it admits
    // one hello, whether or not that hello succeeds.
    EXPECT_EQ(refusalOf([&](C2SHello& hello) { hello.token = usedToken; }), AuthErrorCode::UNAUTHORIZED);

    // The marker alone does not log anyone in: the request gets no answer and no player is made.
    Connect();
    SendMarker();
    Ask(C2SCheatAddGold{.amount = 5});
    EXPECT_EQ(Names(), "");
    EXPECT_FALSE(Server.HasPlayer());
}

// Covers broken syntax, values of the wrong type, a list where a map belongs, and files that parse
// but hold nothing, such as a lone comment or `{}`. The player starts again with the 250 gold of a
// new profile, and the old text is kept under another name and reported.
TEST_F(StandinLogin, AnUnreadableProfileIsSetAside) {
    for (const char* text :
         {"profile: {gold: [", "profile: {gold: lots}", "[1]", "bosses: {next_at: x}", "", " \n# \n", "{}"}) {
        fs::remove_all(StateDir.Path() / "standin");
        LogIn();
        // The link is cut before the file is overwritten, so that the next login has to take the
        // profile from the damaged file.
        Server.CutLinks();
        const fs::path file = OnlySaveFile();
        Engine::Files::WriteAtomically(file, text);
        LogIn();
        EXPECT_EQ(Last<S2CCurrencyStatus>()->gold, 250) << text;
        EXPECT_EQ(Logged.Take(file.filename().string()), 1) << text;
        ASSERT_FALSE(Troubles.empty());
        EXPECT_EQ(Troubles.back().File, file.string() + ".unreadable");
        fs::remove(Troubles.back().File);
        Server.CutLinks();
    }
}

// A save file is bounded by what play can write into one, with room to spare. The largest profile that play makes of
// the game's data, which holds every card at its most, every look, stop of the road and promo code, and as many
// cosmetics and waiting rewards as the cheats add, takes less than a sixtieth of the bound. A file past it is set
// aside before it is parsed: 7.9 MB of one-letter list items, which took the reader to its budget of 256 MB, now costs
// a few megabytes.
TEST_F(StandinLogin, AProfileLongerThanPlayCanWriteIsSetAsideAtLittleCost) {
    LogIn();
    // Together with the 250 gold at the start this is already more than an int holds, so the
    // requests push the balances as far as the server lets them go.
    constexpr int most = std::numeric_limits<int>::max();
    std::string name; // as long as a name may be, in letters of four bytes
    for (int i = 0; i < 16; ++i)
        name += "\U0001D11E";
    Ask(C2SUpdateName{.name = name});
    for (int i = 0; i < 2; ++i) {
        Ask(C2SCheatAddGold{.amount = most});
        Ask(C2SCheatAddSeeds{.amount = most});
        Ask(C2SCheatAddCrowns{.delta = most});
        Ask(C2SCheatAddTeamTokens{.amount = most});
    }
    Ask(C2SCheatProfileAvatarsTitlesBanners{});
    for (const UnitBase base : EnumValues<UnitBase>())
        Ask(C2SCheatAddCards{.base = base, .bronze = most, .silver = most, .gold = most, .diamond = most});
    // Ids from the least int upwards are eleven characters long with their sign, as in
    // -2147483648, and all differ, so none can be dropped as a duplicate.
    for (int i = 0; i < 200; ++i) {
        Ask(C2SCheatAddCosmetics{.unit_cosmetic = UnitCosmeticId(std::numeric_limits<int>::min() + i)});
        Ask(C2SCheatAddReward{.reward = RewardMetaId::SHOP_ITEM_STARTER_PACK});
    }
    for (const char* code : {"WELCOME", "MOON", "PARTY"})
        Ask(C2SActivatePromocode{.promocode = PromocodeId(code)});
    Ask(C2STrophyRoadClaimAvailableItems{});
    Ask(C2SCheatRollChallenges{});
    Advance(1);
    Server.CutLinks();
    const fs::path file = OnlySaveFile();
    const std::string largest = *Engine::Files::Read(file);
    // Guards the size check below: if the rewards had not reached the file, a small size would
    // prove little.
    EXPECT_THAT(largest, HasSubstr("unclaimed_rewards: [SHOP_ITEM_STARTER_PACK"));
    // With a bound of 1 MB, the largest profile has to stay under about 17 kB.
    EXPECT_LT(largest.size() * 60, Standin::SaveFile::MostBytes) << largest.size();

    // Appends to a good profile an open list that grows by three bytes an item, about 2.6 million
    // items in the end.
    std::string damaged = largest + "x: [";
    while (damaged.size() < 7900000)
        damaged += "a, ";
    Engine::Files::WriteAtomically(file, damaged + "a]\n");
    // The memory in use is noted and the peak restarted just before the login, after the big
    // strings were built, so that the peak measures the login and not the test's own text.
    const long before = MemoryMegabytes("VmRSS:");
    RestartPeakMemory();
    LogIn();
    EXPECT_LT(MemoryMegabytes("VmHWM:") - before, 16 * UnderSanitizers);
    EXPECT_EQ(Last<S2CCurrencyStatus>()->gold, 250);
    EXPECT_EQ(Logged.Take("is unreadable (it is longer than 1 MB, far longer than play makes a save file)"), 1);
    // An assertion that stops the test, since the next line indexes the list.
    ASSERT_EQ(Troubles.size(), 1u);
    EXPECT_EQ(Troubles[0].File, file.string() + ".unreadable");
}

// A pipe or a folder in place of the file says nothing about the profile being damaged, so it is
// not set aside as unreadable text is. The login is dropped, the entry stays where it is, and a
// server started on the same folder refuses to run.
TEST_F(StandinLogin, AProfileThatCannotBeReadIsKeptAndStopsTheLoginAndTheNextStart) {
    // Opening a pipe for reading normally waits for a writer, so a server that opened it like any
    // file would hang here. A failed assertion leaves this lambda, not the test.
    const auto pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
    const auto folder = [](const fs::path& file) { fs::create_directory(file); };
    // The two lambdas have different types, and the list needs one, hence the spelled-out
    // `std::function`.
    for (const auto& make :
         {std::function<void(const fs::path&)>(pipe), std::function<void(const fs::path&)>(folder)}) {
        fs::remove_all(StateDir.Path() / "standin");
        LogIn();
        Server.CutLinks();
        const fs::path file = OnlySaveFile();
        fs::remove(file);
        make(file);
        LogIn();
        EXPECT_FALSE(Server.HasPlayer());
        EXPECT_EQ(Logged.Take("Dropped a login"), 1);
        // Also fails if a renamed copy were left beside it.
        EXPECT_EQ(OnlySaveFile(), file);
        std::string refusal;
        try {
            // Stands for the next start. If the constructor did not throw, `refusal` would stay
            // empty and the check of its beginning would fail.
            Standin::Server({Engine::DefaultDataDir(), StateDir.Path(), &TestClock});
        } catch (const std::exception& error) {
            refusal = error.what();
        }
        EXPECT_THAT(refusal, StartsWith("Cannot read " + ShortPath(file.string())));
    }
    EXPECT_TRUE(Troubles.empty());
}

// Follows the gold through a failure: 250 at first, 255 in the file that is moved away, 265 in
// memory after two requests that could not be saved, and 265 in the file once the folder is back.
TEST_F(StandinLogin, AFailedSaveKeepsTheOldFileIsReportedOnceAndIsTriedAgain) {
    LogIn();
    Ask(C2SCheatAddGold{.amount = 5});
    const fs::path file = OnlySaveFile(), folder = file.parent_path(), away = folder.string() + "-away";
    const std::string saved = *Engine::Files::Read(file);
    // The folder is taken away, and a file stands in its place.
    fs::rename(folder, away);
    // With a plain file under the folder's name, the server cannot get round the loss by making
    // the folder again.
    Engine::Files::WriteAtomically(folder, "");
    Ask(C2SCheatAddGold{.amount = 5});
    Ask(C2SCheatAddGold{.amount = 5});
    // Two saves failed, but one line is logged and one trouble reported.
    EXPECT_EQ(Logged.Take("Progress was not saved: Cannot write " + file.string()), 1);
    ASSERT_EQ(Troubles.size(), 1u);
    EXPECT_EQ(Troubles[0].Kind, Engine::Files::Trouble::Kinds::NotSaved);
    EXPECT_EQ(Troubles[0].File, file);
    EXPECT_EQ(Engine::Files::Read(away / file.filename()), saved);

    // The file has to go first, as a folder cannot be renamed onto a file.
    fs::remove(folder);
    fs::rename(away, folder);
    // No request is sent here: the passing of time alone brings the new attempt.
    Advance(1);
    EXPECT_THAT(*Engine::Files::Read(file), HasSubstr("gold: 265"));
    EXPECT_EQ(Troubles.size(), 1u);
}

// First sends bytes that are no message, which costs the connection, then 2000 frames that are
// well formed but senseless, which must not.
TEST_F(StandinLogin, SurvivesAnyBytes) {
    LogIn();
    SendBytes(Standin::Payload{0xFF, 0xFF, 0xFF, 0xFF, 1});
    EXPECT_FALSE(IsConnected());

    // Small numbers behind plausible tags get past the decoder and into the handlers, in and between matches.
    LogIn();
    // A fixed seed, so that a failure can be repeated.
    Standin::Dice dice(7);
    for (int i = 0; i < 2000; ++i) {
        // The second byte is a placeholder for the length, which is known once the fields are
        // added.
        Standin::Payload payload{static_cast<uint8_t>(dice.Between(0, 127)), 0};
        for (int field = 0, count = dice.Between(0, 3); field < count; ++field) {
            payload.push_back(static_cast<uint8_t>(field * 8));
            // Nine values in ten are at most 20, near the numbers that handlers accept; the rest
            // may be any byte.
            payload.push_back(static_cast<uint8_t>(dice.Between(0, dice.Chance(0.9f) ? 20 : 255)));
        }
        // The length leaves out the two bytes of the head: three fields make eight bytes in all
        // and a length of 6.
        payload[1] = static_cast<uint8_t>(payload.size() - 2);
        // Adds up to 200 seconds over the loop, so that queues and matches move on between the
        // frames.
        TestClock.Advance(0.1);
        SendFrame(payload);
        Received.clear();
    }
    // Shows that some frames reached the point where a request is refused, without which the test
    // would prove nothing.
    EXPECT_GT(Logged.Take("Dropped a request"), 0);
    EXPECT_TRUE(IsConnected());
    LogIn();
    EXPECT_THAT(Names(), StartsWith("HELLO"));
}

// The random part of the delay could let a later message overtake an earlier one. Each request
// adds one gold, so statuses that arrive in order have rising gold.
TEST_F(StandinLogin, DelayedMessagesKeepTheirOrder) {
    LogIn();
    Received.clear();
    Server.Rigging().Delay = 0.1f;
    Server.Rigging().Jitter = 0.3f;
    for (int i = 0; i < 20; ++i)
        Ask(C2SCheatAddGold{.amount = 1});
    EXPECT_EQ(Names(), "");
    // Nine steps make 0.45 seconds, past the 0.1 of delay and the 0.3 of jitter together.
    for (int i = 0; i < 9; ++i)
        Advance(0.05);
    const auto statuses = All<S2CCurrencyStatus>();
    EXPECT_EQ(statuses.Count(), 20);
    EXPECT_TRUE(std::ranges::is_sorted(statuses, {}, [](const auto& status) { return status->gold; }));
}

TEST(StandinData, MistakesAreReported) {
    // Far longer than a message may quote, so the refusal has to cut it at `MostQuoted` and add an
    // ellipsis.
    const std::string longKey(100000, 'k');
    const std::pair<std::string, std::string> cases[] = {
        {"colour: red", "standin/zz.yml:1: unknown field 'colour'"},
        {"\nversion: x", "zz.yml:2: 'version' is already given at standin/profile.yml"},
        {"pve_ladder_settings: {points_per_win: many}", "'many' is no float"},
        {"units: [{level: 1}]", "'id' is missing"},
        {"units: [{id: 1, base: CARROT}]", "'CARROT' is no UnitBase"},
        {"units: [{like: 0}]", "an earlier item"},
        {"units: [{id: 5001, base: PANDA}]", "standin/zz.yml:1: the roster has no unit PANDA"},
        {"? " + longKey + "\n: 1", "standin/zz.yml:1: unknown field '" + longKey.substr(0, MostQuoted) + "…'"},
        {"\n\"k\xff\xfe\": 1", "standin/zz.yml:2: unknown field 'k\uFFFD\uFFFD'"},
    };
    const TempDir data;
    fs::copy(Engine::DefaultDataDir() / "standin", data.Path() / "standin");
    for (const auto& [text, mistake] : cases) {
        Engine::Files::WriteAtomically(data.Path() / "standin/zz.yml", text);
        EXPECT_THAT([&] { Standin::Server::CheckData(data.Path()); },
                    testing::ThrowsMessage<Exception>(HasSubstr(mistake)));
    }

    // A file is read no further than the size that it gives: a link to one in /proc, which gives 0, is refused.
    fs::remove(data.Path() / "standin/zz.yml");
    fs::create_symlink("/proc/self/status", data.Path() / "standin/zz.yml");
    EXPECT_THAT([&] { Standin::Server::CheckData(data.Path()); },
                testing::ThrowsMessage<Exception>(HasSubstr("standin/zz.yml:1: the file holds more than the 0 bytes "
                                                            "that its size gives, which is all of it that one load "
                                                            "may read")));

    // The meta as a whole is too large for a hello: the entry that makes the most of it is blamed.
    fs::remove(data.Path() / "standin/zz.yml");
    std::string profile = *Engine::Files::Read(data.Path() / "standin/profile.yml");
    profile.replace(0, profile.find('\n', profile.find("version:")), "\nversion: " + std::string(300000, 'v'));
    Engine::Files::WriteAtomically(data.Path() / "standin/profile.yml", profile);
    EXPECT_THAT([&] { Standin::Server::CheckData(data.Path()); },
                testing::ThrowsMessage<Exception>(HasSubstr("standin/profile.yml:2: the meta takes ")));
    // However far past all the room that the check gives it.
    profile.replace(0, profile.find('\n', profile.find("version:")), "\nversion: " + std::string(3000000, 'v'));
    Engine::Files::WriteAtomically(data.Path() / "standin/profile.yml", profile);
    // Three million bytes exceed the 2097152 at which the check stops measuring, so the message
    // says "more than" and gives no exact size.
    EXPECT_THAT([&] { Standin::Server::CheckData(data.Path()); },
                testing::ThrowsMessage<Exception>(HasSubstr(
                    "standin/profile.yml:2: the meta takes more than 2097152 bytes, more than a hello holds")));

    // The files are counted too, however short each is: one more than a load may read is refused at it.
    fs::remove_all(data.Path() / "standin");
    fs::copy(Engine::DefaultDataDir() / "standin", data.Path() / "standin");
    const auto stock = static_cast<std::size_t>(std::ranges::distance(fs::directory_iterator(data.Path() / "standin")));
    // Brings the folder to one file over the limit: with 10 stock files and a limit of 4096, 4087
    // are added. The padded numbers make the names sort in the order of counting, so the last one
    // is the one refused.
    for (std::size_t i = 1; i <= MostDataFiles + 1 - stock; ++i)
        std::ofstream(data.Path() / "standin" / Format("zz{:05}.yml", i)) << "# nothing\n";
    EXPECT_THAT([&] { Standin::Server::CheckData(data.Path()); },
                testing::ThrowsMessage<Exception>(
                    HasSubstr(Format("standin/zz{:05}.yml:1: this is one data file more than the 4096 that one load "
                                     "may read",
                                     MostDataFiles + 1 - stock))));
    // Without that file the folder holds exactly as many as are allowed, which must pass.
    fs::remove(data.Path() / "standin" / Format("zz{:05}.yml", MostDataFiles + 1 - stock));
    EXPECT_NO_THROW(Standin::Server::CheckData(data.Path()));
}

} // namespace
