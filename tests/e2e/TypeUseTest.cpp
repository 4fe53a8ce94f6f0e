#include "app/GameTypes.h"
#include "base/Strings.h"
#include "engine/os/Folders.h"
#include "support/EngineTest.h"

#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool IsWordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWordPart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Calls `word(name, end)` for each identifier in the text.
template <class F>
void ForEachWord(const std::string& text, F word) {
    for (size_t i = 0; i < text.size();) {
        if (!IsWordStart(text[i]) || (i > 0 && IsWordPart(text[i - 1]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && IsWordPart(text[end]))
            ++end;
        word(std::string_view(text).substr(i, end - i), end);
        i = end;
    }
}

/// The names that data gives as a type (`type: Name`) or as a key (a component of an object).
std::set<std::string, std::less<>> NamesInData(const fs::path& folder) {
    std::set<std::string, std::less<>> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".yaml" && extension != ".yml")
            continue;
        const std::string text = ReadFile(entry.path());
        bool afterType = false;
        ForEachWord(text, [&](std::string_view name, size_t end) {
            size_t next = end;
            while (next < text.size() && (text[next] == ' ' || text[next] == '\t'))
                ++next;
            const bool isKey = next < text.size() && text[next] == ':';
            if (afterType || isKey)
                names.emplace(name);
            afterType = name == "type" && isKey;
        });
    }
    return names;
}

/// Every identifier in the tests' sources and files, but for this one's.
std::set<std::string, std::less<>> NamesInTests(const fs::path& folder) {
    std::set<std::string, std::less<>> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == fs::path(__FILE__).filename())
            continue;
        ForEachWord(ReadFile(entry.path()), [&](std::string_view name, size_t) { names.emplace(name); });
    }
    return names;
}

/// Whether a mangled C++ type names another in full: "4Card" is not in "14CardViewModel".
bool Mentions(std::string_view user, std::string_view used) {
    for (size_t at = user.find(used); at != std::string_view::npos; at = user.find(used, at + 1))
        if (at == 0 || !std::isdigit(static_cast<unsigned char>(user[at - 1])))
            return true;
    return false;
}

} // namespace

using TypeUseTest = EngineTest;

// A type that can be made from data and that neither the game's data nor a test names is dead code, or untested.
TEST_F(TypeUseTest, EveryTypeIsUsedByTheDataOrNamedByATest) {
    App::RegisterGameTypes(Types());
    const fs::path data = Engine::DefaultDataDir();
    ASSERT_TRUE(fs::exists(data / "scene.yaml")) << data;
    const fs::path tests = data.parent_path() / "tests";
    ASSERT_TRUE(fs::exists(tests / "support")) << tests;

    const auto inData = NamesInData(data);
    const auto inTests = NamesInTests(tests);
    std::set<const TypeInfo*> seen;
    for (const auto& [name, type] : Types().Types())
        if (inData.contains(name) || inTests.contains(name))
            seen.insert(type);
    // What fills a field of a type in use is in use too, unnamed: the items of a list, say.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, type] : Types().Types()) {
            if (seen.contains(type))
                continue;
            const std::string_view id = type->Id.name();
            for (const TypeInfo* user : std::set(seen))
                for (const TypeInfo* level = user; level; level = level->Base)
                    for (const FieldInfo& field : level->Fields)
                        if (!seen.contains(type) && Mentions(field.Kind->Id.name(), id))
                            grew = seen.insert(type).second;
        }
    }

    std::vector<std::string> unused;
    int made = 0;
    for (const auto& [name, type] : Types().Types()) {
        if (!type->Create)
            continue;
        ++made;
        if (!seen.contains(type))
            unused.push_back(name);
    }
    EXPECT_GT(made, 100);
    EXPECT_THAT(unused, testing::IsEmpty()) << "neither used by data/ nor named in tests/";
}
