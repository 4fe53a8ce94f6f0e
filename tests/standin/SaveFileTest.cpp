#include "standin/server/SaveFile.h"
#include "engine/os/Files.h"
#include "protocol/enums/Shop.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

namespace {

struct Inner {
    WIRE_FIELD(0, Protocol::ServerStringType, kind);
    WIRE_FIELD(1, std::optional<int>, count);
};

struct Kept {
    WIRE_FIELD(0, std::string, name);
    WIRE_FIELD(1, int64_t, at);
    WIRE_FIELD(2, bool, shown);
    WIRE_FIELD(3, List<Ref<Inner>>, parts);
    WIRE_FIELD(4, std::optional<int>, missing);
};

TEST(StandinSaveFile, WritesEachSectionInOrderAndOnlyWhenOneChanged) {
    const TempDir dir;
    const auto path = dir.Path() / "player.yaml";
    {
        Standin::SaveFile file(path);
        Kept& kept = file.Section<Kept>("kept");
        kept = {.name = "a \"b\"\\\n", .at = 1767000000, .shown = true};
        kept.parts.push_back(MakeRef<Inner>(Inner{.kind = Protocol::ServerStringType::SERVER_LOCALIZED, .count = 3}));
        kept.parts.push_back(MakeRef<Inner>());
        file.Section<Inner>("a-inner");
        file.Save();
        const std::string expected = "a-inner: {kind: CLIENT_LOCALIZED, count: none}\n"
                                     "kept: {name: \"a \\x22b\\x22\\x5c\\x0a\", at: 1767000000, shown: true, parts: "
                                     "[{kind: SERVER_LOCALIZED, count: 3}, {kind: CLIENT_LOCALIZED, count: none}], "
                                     "missing: none}\n";
        EXPECT_EQ(Engine::Files::Read(path), expected);

        std::filesystem::remove(path);
        file.Save();
        EXPECT_FALSE(std::filesystem::exists(path)) << "an unchanged file is not written again";
        kept.at = 5;
        file.Save();
        EXPECT_THAT(Engine::Files::Read(path).value_or(""), testing::HasSubstr("at: 5,"));
    }
    Standin::SaveFile again(path);
    const Kept& read = again.Section<Kept>("kept");
    EXPECT_EQ(read.name, "a \"b\"\\\n");
    ASSERT_EQ(read.parts.size(), 2u);
    EXPECT_EQ(read.parts[0]->count, 3);
}

// A mistake in a save file deep in a long folder names the file by the end of its path, as the data's mistakes do.
TEST(StandinSaveFile, AMistakeNamesTheFileByTheEndOfItsPath) {
    std::string folder = "/state";
    for (int i = 0; i < 1800; ++i)
        folder += "/s";
    try {
        Standin::SaveFile file(folder + "/player.yaml", "");
        ADD_FAILURE() << "read, but it holds nothing";
    } catch (const DataError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "…" + folder.substr(folder.size() - 68) + "/player.yaml:1: it holds nothing");
    }
}

// A save file is bounded by what play can write into one, with room to spare: a file longer than that is refused
// before it is parsed, however it is made, and one as long as that is read.
TEST(StandinSaveFile, AFileLongerThanPlayCanWriteIsRefusedBeforeItIsParsed) {
    const TempDir dir;
    // One-letter list items, which cost the reader the most for their length, to `length` bytes.
    const auto letters = [](std::size_t length) {
        std::string text = "kept: {parts: [";
        while (text.size() + 3 <= length - 4)
            text += "a, ";
        return text + std::string(length - 3 - text.size(), 'a') + "]}\n";
    };
    const std::pair<std::size_t, const char*> cases[] = {
        {Standin::SaveFile::MostBytes, ""},
        {Standin::SaveFile::MostBytes + 1, "it is longer than 1 MB, far longer than play makes a save file"},
        {7900000, "it is longer than 1 MB"},
    };
    for (const auto& [length, says] : cases) {
        const std::string text = letters(length);
        ASSERT_EQ(text.size(), length);
        try {
            Standin::SaveFile file(dir.Path() / "player.yaml", text);
            EXPECT_EQ(*says, 0) << length << " bytes are read, but for " << says;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(*says ? says : "nothing")) << length;
        }
    }
}

} // namespace
