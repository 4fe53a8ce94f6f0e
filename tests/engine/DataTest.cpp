#include "base/Quote.h"
#include "base/Strings.h"
#include "base/Utf8.h"
#include "support/EngineTest.h"
#include "support/Growth.h"

#include <ctime>
#include <fstream>
#include <functional>

namespace {

NAMED_ENUM(Soil, Clay, SandyLoam);

struct Bud {
    static void Describe(TypeBuilder<Bud>& type) { type.Field("Petals", &Bud::Petals).AtMost(12); }

    int Petals = 5;
};

struct Plant : Asset {
    static void Describe(TypeBuilder<Plant>& type) {
        type.Field("Height", &Plant::Height).Required();
        type.Field("Tint", &Plant::Tint);
        type.Field("Soil", &Plant::Likes);
        type.Field("Neighbours", &Plant::Neighbours);
        type.Field("Buds", &Plant::Buds);
        type.Field("Spread", &Plant::Spread).AtMost(8);
    }

    void Validate(DataCheck& check) override {
        if (Height < 0)
            check.Error("it grows downwards");
    }

    int Height = 0;
    Color Tint;
    Soil Likes = Soil::Clay;
    List<Handle<Plant>> Neighbours;
    List<Bud> Buds;
    Vec2Int Spread{1, 1};
};

struct DataTest : EngineTest {
    DataTest() { Types().Add<Plant>(); }
};

TEST_F(DataTest, NamesResolveWhereTheyWereWrittenThroughPatternsAndGroups) {
    ASSERT_EQ(TryLoad({{"theme.yaml", "$leaf: '#00ff00'"},
                       {"kit/plants.yaml", R"(
weed: { type: Plant, Height: 1 }
shrub:
  params: { height: required, beside: none }
  type: Plant
  Height: $height
  Tint: [$leaf, 0.5]
  Neighbours: [weed, $beside...]
row:
  type: Group
  params: { height: 3, beside: required }
  assets:
    first: { use: shrub, with: { height: $height, beside: [second, $beside] } }
    second: { type: Plant, Height: "${height}0" }
)"},
                       {"bed/plants.yaml", R"(
weed: { use: kit/shrub, with: { height: 2 }, Soil: sandy-loam }
north: { use: kit/row, with: { beside: weed } }
potted: { type: Plant, Height: 1, Neighbours: { Height: 7 } }
)"}}),
              "");
    const auto plant = Assets::Get<Plant>;
    EXPECT_EQ(plant("bed/weed")->Tint, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(plant("bed/weed")->Likes, Soil::SandyLoam);
    EXPECT_EQ(ToText(plant("bed/north/first")->Neighbours[0]), "kit/weed");
    EXPECT_EQ(plant("bed/north/first")->Neighbours[1]->Height, 30);
    EXPECT_EQ(ToText(plant("bed/north/first")->Neighbours[2]), "bed/weed");
    EXPECT_EQ(plant("bed/potted")->Neighbours[0]->Height, 7);
    EXPECT_EQ(Assets::All<Plant>("bed").Count(), 4);
}

TEST_F(DataTest, EachMistakeIsReportedWithFileLineAndName) {
    const std::pair<const char*, const char*> cases[] = {
        {"a: { type: Tree }", "2: unknown type 'Tree'"},
        {"a: { type: Plant, Height: 1, Girth: 2 }", "2: Plant has no field 'Girth'"},
        {"a: { type: Plant }", "2: Plant needs 'Height'"},
        {"a:\n  type: Plant\n  Height: tall", "4: 'tall' is not a whole number"},
        {"a: { type: Plant, Height: 1, Neighbours: [b] }", "2: nothing is called 'b'"},
        {"a: { type: Plant, Height: 1, Neighbours: b }\nb: { type: Template }", "2: 'b' is no Plant"},
        {"a: { type: Plant, Height: -1 }", "2: it grows downwards"},
        {"a:\n  type: Plant\n  Height: 1\n  Buds:\n    - {}\n    - { Petals: 2000000000 }",
         "7: 'Petals' may be at most 12, not 2000000000"},
        {"a: { type: Plant, Height: 1, Spread: [2, 9] }", "2: 'Spread' may be at most 8, not 9"},
        {"a: { type: Template, children: { b: { use: a } } }", "2: 'a' contains itself"},
        {"a: { params: {}, type: Template }\nb: { use: a, with: { x: 1 } }", "3: nothing that 'b' uses has"},
        {"a: {}\na: {}", "3: 'a' is already given on line 2"},
        {"a:\n  Tint: #00ff00", "3: 'Tint' has no value"},
        {"a: [", "2: end of sequence flow not found"},
    };
    int folder = 0;
    for (const auto& [yaml, mistake] : cases)
        EXPECT_THAT(TryLoad({{Format("{}/bad.yaml", ++folder), Format("\n{}", yaml)}}),
                    testing::HasSubstr(Format("/bad.yaml:{}", mistake)));
}

// Each shape is a few lines that stand for far more, or nest or chain deep. Each is refused with the one line that says
// where it passed its bound, rather than growing without end or ending the process. The budget is a small one, so
// that the shapes stay small too.
TEST_F(DataTest, DataPastABoundIsRefusedInOneLineThatSaysWhere) {
    constexpr std::size_t small = 1 << 20;
    // "{k}" in a line stands for its level, "{j}" for the level below; each line is written for levels 1 to `Levels`.
    const struct {
        const char* Shape;
        const char* First;
        const char* Each;
        int Levels;
        const char* Last;
        const char* Says;
        /// The standard one, unless given.
        std::size_t Budget = CopyBudget::StandardBytes;
    } cases[] = {
        {"a ladder of lists", "$l0: [1, 1, 1, 1, 1, 1, 1, 1, 1, 1]",
         "$l{k}: [$l{j}..., $l{j}..., $l{j}..., $l{j}..., $l{j}..., $l{j}..., $l{j}..., $l{j}..., $l{j}..., $l{j}...]",
         4, "big: { type: Plant, Height: 1, Buds: $l4 }", "bad.yaml:5: the constants, uses, patterns", small},
        {"a ladder of texts", "$t0: xxxxxxxxxxxxxxxx",
         "$t{k}: \"${t{j}}${t{j}}${t{j}}${t{j}}${t{j}}${t{j}}${t{j}}${t{j}}\"", 6,
         "big: { type: Plant, Height: 1, Tint: $t6 }", "more than 1 MB here", small},
        {"a tree of patterns", "p0: { params: { x: 1 }, type: Plant, Height: $x }",
         "p{k}: { params: { x: 1 }, use: [p{j}, p{j}], with: { x: $x } }", 12, "big: { use: p12 }",
         "more than 1 MB here", small},
        {"a tree of groups", "g0: { type: Group, params: {}, assets: { a: { type: Plant, Height: 1 } } }",
         "g{k}: { type: Group, params: {}, assets: { a: { use: g{j} }, b: { use: g{j} } } }", 12, "big: { use: g12 }",
         "more than 1 MB here", small},
        {"a tree of templates", "t0: { type: Template }",
         "t{k}: { type: Template, children: { a: { use: t{j} }, b: { use: t{j} } } }", 12, "", "more than 1 MB here",
         small},
        {"a chain of constants", "$c0: 1", "$c{k}: $c{j}", 150, "big: { type: Plant, Height: $c150 }",
         "may stand inside one another at most 100 deep"},
        {"a chain of patterns", "p0: { params: { x: 1 }, type: Plant, Height: $x }",
         "p{k}: { params: { x: 1 }, use: p{j}, with: { x: $x } }", 150, "big: { use: p150 }", "at most 100 deep"},
        {"patterns nested in maps", "p0: { params: {}, type: Template }",
         "p{k}: { params: {}, type: Template, children: { a: { children: { a: { children: { a: { use: p{j} } } } } } } "
         "}",
         80, "big: { use: p80 }", "an entry may nest at most 200 deep"},
        {"templates nested in maps", "t0: { type: Template }",
         "t{k}: { type: Template, children: { a: { use: t{j} } } }", 150, "", "an entry may nest at most 200 deep"},
        {"nesting in a file", "big:", "{k}", 101, "", "bad.yaml:102: maps and lists nest more than 100 deep here"},
    };
    int folder = 0;
    for (const auto& [shape, first, each, levels, last, says, budget] : cases) {
        std::string yaml = Format("\n{}\n", first);
        for (int k = 1; k <= levels; ++k) {
            if (std::string_view(each) == "{k}")
                yaml += Format("{:{}}a:\n", "", k); // One key more deeply indented on each line.
            else
                yaml += Strings::Replace(Strings::Replace(each, "{j}", ToText(k - 1)), "{k}", ToText(k)) + "\n";
        }
        yaml += last;
        const std::clock_t start = std::clock();
        const std::string mistakes = TryLoad({{Format("{}/bad.yaml", ++folder), yaml}}, budget);
        EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 5) << shape;
        EXPECT_THAT(mistakes, testing::HasSubstr(says)) << shape;
        EXPECT_EQ(std::ranges::count(mistakes, '\n'), 0) << shape << ": " << mistakes.substr(0, 1000);
    }
}

// A name is looked up in each folder above the one where it was written, and each entry keeps its folder's path, so
// both the depth of a folder and the length of its path are bounded. A folder at a bound loads, and finds a name at the
// top; one past it is refused in one line that names it, before any file is read.
TEST_F(DataTest, DataFoldersNestAndNameThemselvesWithinABound) {
    const auto folder = [](char name, int depth, std::size_t length = 1) {
        std::string path;
        for (int i = 0; i < depth; ++i)
            path += std::string(length, name) + "/";
        return path;
    };
    // 16 folders of 15 letters and one of 16: 256 bytes.
    const std::string longest = folder('c', 15, 15) + std::string(16, 'c') + "/";
    const std::string tooDeep =
        folder('b', MostDataFolders + 1) + ": this folder lies 17 deep, and data folders may nest at most 16 deep";
    const struct {
        std::string Folder;
        /// Empty when it loads.
        std::string Says;
    } cases[] = {
        {folder('a', MostDataFolders), ""},
        {folder('b', MostDataFolders + 1), tooDeep},
        {folder('b', MostDataFolders + 3), tooDeep},
        {longest, ""},
        {longest.substr(0, 255) + "dd/",
         ": the path of this folder is 257 bytes long, and that of a data folder may be "
         "at most 256"},
    };
    int run = 0;
    for (const auto& [path, says] : cases) {
        ++run;
        const std::string mistakes =
            TryLoad({{Format("top{}.yaml", run), Format("seed{}: {{ type: Plant, Height: 3 }}", run)},
                     {path + "deep.yaml", Format("deep: {{ use: seed{} }}\nwrong: {{ use: nothing }}", run)},
                     {path + "notes.txt", ""},
                     {"z.yaml", Format("z{}: {{ use: nothing }}", run)}});
        if (says.empty()) {
            // A path longer than 80 characters is cut at its start, after a slash.
            const std::string shown =
                path == longest ? "…/" + folder('c', 3, 15) + std::string(16, 'c') + "/deep.yaml" : path + "deep.yaml";
            EXPECT_EQ(mistakes, shown + ":2: nothing is called 'nothing'\nz.yaml:1: nothing is called 'nothing'");
            EXPECT_EQ(Assets::Get<Plant>(path + "deep")->Height, 3) << path;
        } else {
            EXPECT_THAT(mistakes, testing::EndsWith(says)) << path;
            EXPECT_EQ(std::ranges::count(mistakes, '\n'), 0) << mistakes;
        }
    }
}

// What the files hold spends from the budget as it is read, for all files of a load together, so that a long file
// stops at the bound rather than at the end of the memory. The budget is a small one, so that the shapes stay small
// too.
TEST_F(DataTest, WhatIsReadSpendsFromTheBudgetOfTheWholeLoad) {
    constexpr std::size_t small = 1 << 20;
    const auto ones = [](int count, const char* each) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += each;
        return text;
    };
    const auto eighths = [&](const char* folder, int count) {
        List<DataFile> files;
        for (int i = 1; i <= count; ++i)
            files.push_back({Format("{}/{}.yaml", folder, i), Format("$a{}: [{}1]", i, ones(1100, "1,"))});
        return files;
    };
    // As many files as a load may read, and `more` more, each holding a comment.
    const auto many = [](const char* folder, std::size_t more) {
        List<DataFile> files;
        for (std::size_t i = 1; i <= MostDataFiles + more; ++i)
            files.push_back({Format("{}/{:05}.yaml", folder, i), "# nothing"});
        return files;
    };
    // Three files of comments, as long as files may be together, and `more` bytes more.
    const auto comments = [](const char* folder, std::size_t more) {
        List<DataFile> files;
        for (std::size_t i = 1, left = MostDataFileBytes + more; i <= 3; ++i, left -= left / 2)
            files.push_back(
                {Format("{}/{}.yaml", folder, i), "#" + std::string(i == 3 ? left - 1 : left / 2 - 1, 'x')});
        return files;
    };
    const struct {
        const char* Shape;
        List<DataFile> Files;
        /// Empty when it loads.
        const char* Says;
    } cases[] = {
        {"numbers in a constant that nothing uses",
         {{"a/bad.yaml", "\n$unused: [" + ones(100000, "1,") + "1]\n"}},
         "a/bad.yaml:2: the data read by here comes to more than 1 MB, which is all that one load may take"},
        {"an asset's list",
         {{"b/bad.yaml", "\nbig: { type: Plant, Height: 1, Buds: [" + ones(100000, "{},") + "{}] }"}},
         "b/bad.yaml:2: the data read by here comes to more than 1 MB"},
        // A file is read at a few megabytes a second, so what the files hold together is bounded before any is read.
        {"files longer than they may be together, with nothing in them", comments("c", 1),
         "c/3.yaml:1: the data files come to more than 8 MB with this one, which is all that one load may read"},
        {"files exactly as long as they may be", comments("f", 0), ""},
        // Each file costs a little to open and to keep, however short.
        {"one file more than a load may read", many("g", 1),
         "g/04097.yaml:1: this is one data file more than the 4096 that one load may read"},
        {"as many files as it may", many("h", 0), ""},
        // Each of eight files read at once holds a little more than an eighth of the budget.
        {"files that pass the bound only together", eighths("d", 8),
         ".yaml:1: the data read by here comes to more than"},
        {"seven of them", eighths("e", 7), ""},
    };
    for (const auto& [shape, files, says] : cases) {
        const std::clock_t start = std::clock();
        const std::string mistakes = TryLoad(files, small);
        EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 5) << shape;
        if (*says)
            EXPECT_THAT(mistakes, testing::HasSubstr(says)) << shape;
        else
            EXPECT_EQ(mistakes, "") << shape;
        EXPECT_EQ(std::ranges::count(mistakes, '\n'), 0) << shape << ": " << mistakes.substr(0, 1000);
    }
}

// A file counts towards the bound at the size that it gives, and is read no further: one that holds more, as a link to
// a file in /proc does, which gives its size as 0, is refused by one line, whatever it is read as, and nothing loads.
TEST_F(DataTest, AFileIsReadNoFurtherThanTheSizeThatItGives) {
    for (const char* link : {"b.yaml", "c.svg", "d.png", "e.glsl", ""}) {
        const TempDir data;
        std::ofstream(data.Path() / "a.yaml") << "tall: { type: Plant, Height: 9 }\n";
        if (*link)
            std::filesystem::create_symlink("/proc/self/status", data.Path() / link);
        EXPECT_EQ(Strings::Join(LoadData(Types(), data.Path(), ListDataFiles(data.Path()), true).Lines, "\n"),
                  *link ? Format("{}:1: the file holds more than the 0 bytes that its size gives, which is all of it "
                                 "that one load may read",
                                 link)
                        : "");
    }
    EXPECT_EQ(Assets::Get<Plant>("tall")->Height, 9);
}

// Each value read or made counts once, as docs/data.md says: a value 128 bytes, and each text its length. A list of
// maps spliced many times is counted here by that rule, and the budget of exactly that much loads it, and a byte less
// does not.
TEST_F(DataTest, TheBudgetCountsEachValueReadOrMadeOnce) {
    const auto value = [](std::string_view key, std::string_view text = "") {
        return CopyBudget::PerValue + key.size() + text.size();
    };
    const auto shape = [&](int maps, int splices, std::string_view petals = "1") {
        std::string yaml = "$maps: [";
        for (int i = 0; i < maps; ++i)
            yaml += Format("{{ Petals: {} }}, ", petals);
        yaml += "]\nbig: { type: Plant, Height: 1, Buds: [";
        for (int i = 0; i < splices; ++i)
            yaml += "$maps..., ";
        yaml += "] }\n";
        const std::size_t list = value("$maps") + maps * (value("") + value("Petals", petals));
        const std::size_t entry = value("big") + value("type", "Plant") + value("Height", "1") + value("Buds");
        // Each value of the file as it is read; then the list written out once, each splice its copy, and the entry.
        const std::size_t read = value("") + list + entry + splices * value("", "$maps...");
        return std::pair(yaml, read + list + splices * list + entry);
    };
    int run = 0;
    for (const auto& [maps, splices] : {std::pair(10, 3), std::pair(100, 50)}) {
        const auto [yaml, count] = shape(maps, splices);
        EXPECT_EQ(TryLoad({{Format("exact{}/a.yaml", ++run), yaml}}, count), "") << maps << " maps " << splices;
        EXPECT_THAT(TryLoad({{Format("exact{}/a.yaml", ++run), yaml}}, count - 1),
                    testing::HasSubstr("which is all that one load may make"))
            << maps << " maps " << splices;
    }
    // 500,000 maps, with 1 written long: a little more than half the standard budget by that count, so that they load
    // only when each is counted once.
    const auto [yaml, count] = shape(1000, 500, "000000001");
    EXPECT_GT(count, CopyBudget::StandardBytes / 2);
    EXPECT_LT(count, CopyBudget::StandardBytes * 0.55);
    EXPECT_EQ(TryLoad({{"many/a.yaml", yaml}}), "");
    EXPECT_EQ(Assets::Get<Plant>("many/big")->Buds.Count(), 500000);
}

// As a compiler does, a load tells the first mistakes and counts the rest, in one line that says where they begin.
TEST_F(DataTest, MistakesPastTheFirstTwentyAreCountedInOneLine) {
    const auto linesFor = [&](int mistakes) {
        std::string yaml = "a:\n  type: Template\n";
        for (int i = 0; i < mistakes; ++i)
            yaml += Format("  k{}: 1\n", i);
        const std::string mistakesSaid = TryLoad({{Format("{}/bad.yaml", mistakes), yaml}});
        List<std::string> lines;
        for (const std::string_view line : Strings::Split(mistakesSaid, '\n'))
            lines.emplace_back(line);
        return lines;
    };
    const auto twenty = linesFor(20);
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_EQ(twenty.back(), "20/bad.yaml:22: 'k19' is neither a component nor active, layer or children");
    const auto many = linesFor(100000);
    ASSERT_EQ(many.size(), 21u);
    EXPECT_EQ(many[19], "100000/bad.yaml:22: 'k19' is neither a component nor active, layer or children");
    EXPECT_EQ(many[20], "100000/bad.yaml:23: and 99980 more mistakes, the first of them here");
}

TEST_F(DataTest, ACycleAndAMistakeInWhatOthersUseAreToldOnce) {
    EXPECT_EQ(TryLoad({{"cycle/bad.yaml", "\nb: { use: c }\na: { use: b }\nc: { use: a, type: Template }\n"}}),
              "cycle/bad.yaml:2: 'b' contains itself, through 'c', 'a'");
    // A cycle of 60 long names names the first few of them, each cut, and counts the rest.
    const auto name = [](int i) { return Format("c{}{}", i, std::string(1000, 'n')); };
    std::string cycle;
    for (int i = 0; i < 60; ++i)
        cycle += Format("{}: {{ use: {} }}\n", name(i), name((i + 1) % 60));
    std::string named;
    for (int i = 0; i < 9; ++i)
        named += (named.empty() ? "" : ", ") + Quote(name(i));
    EXPECT_EQ(TryLoad({{"long/cycle.yaml", cycle}}),
              Format("long/cycle.yaml:1: {} contains itself, through {}, 51 more", Quote(name(0)),
                     named.substr(named.find(", ") + 2)));
    std::string copies = "\nbase: { type: Plant, Height: 1, Neighbours: [{}] }\n";
    for (int i = 0; i < 50; ++i)
        copies += Format("copy{}: {{ use: base }}\n", i);
    EXPECT_EQ(TryLoad({{"copies/bad.yaml", copies}}), "copies/bad.yaml:2: Plant needs 'Height' in 'copies/base.2'");
}

// Eight times the entries may take at most twenty-four times as long: each is written out once, and its users copy it.
// The bound admits a cost that grows as the entries to the power of 1.53 (log 24 / log 8); the last line shows it
// refusing one that grows as the power of 1.7, 34 times.
TEST_F(DataTest, AChainOfUsesLoadsInProportionToItsLength) {
    int run = 0;
    const auto load = [&](int length) -> std::function<void()> {
        std::string yaml = "u0: { type: Plant, Height: 1, Buds: [{}, {}, {}] }\n";
        for (int i = 1; i < length; ++i)
            yaml += Format("u{}: {{ use: u{}, Height: {} }}\n", i, i - 1, i);
        return [this, &run, yaml] { EXPECT_EQ(TryLoad({{Format("chain{}/uses.yaml", ++run), yaml}}), ""); };
    };
    EXPECT_LT(Growth(load, 375, 3000), 24);
    EXPECT_GT(Growth([](int length) { return WorkOfPower(length, 1.7); }, 375, 3000), 24);
}

// What a mistake quotes of the data is short, valid and printable, however long or broken the name or value is. A
// case in two files has "===" between them.
TEST_F(DataTest, AMistakeQuotesAShortValidPieceOfTheData) {
    const std::string name(100000, 'n');
    // The hundred and first that stands inside the others is the long one.
    std::string chain = "big: { type: Plant, Height: $c98 }\n$c0: $" + name + "\n? $" + name + "\n: 1\n";
    for (int k = 1; k <= 98; ++k)
        chain += Format("$c{}: $c{}\n", k, k - 1);
    std::string deep = "$a: " + std::string(90, '[') + "1" + std::string(90, ']') + "\n$b: " + std::string(90, '[') +
                       "$a" + std::string(90, ']') + "\nfirst: { type: Plant, Height: 1, Neighbours: $b }\n? " + name +
                       "\n: { type: Plant, Height: 1, Neighbours: " + std::string(30, '[') + "$b" +
                       std::string(30, ']') + " }";
    const std::pair<std::string, const char*> cases[] = {
        {"a: { type: " + name + " }", "unknown type 'nnn"},
        {"a:\n  type: Plant\n  Height: 1\n  ? " + name + "\n  : 1", "Plant has no field 'nnn"},
        {"? " + name + "\n: {}\n? " + name + "\n: {}", "'nnn"},
        {"a: { type: Plant, Height: 1, Neighbours: [" + name + "] }", "nothing is called 'nnn"},
        {"a: { type: Plant, Height: " + name + " }", "'nnn"},
        {"a: { type: Plant, Height: 1, Soil: \"\xff\xfe\x1b[2J\" }", "'\uFFFD\uFFFD?[2J' is not one of"},
        {"a: { type: Plant, Height: 1, Neighbours: [\"b\xff\xfe\"] }", "nothing is called 'b\uFFFD\uFFFD'"},
        {"a: \"\\\x1b[2J\"", "unknown escape character: '?'"},
        {"? " + name + "\n: { use: b }\nb: { use: " + name + " }", "'nnn"},
        {"a: { use: " + name + " }", "nothing is called 'nnn"},
        {"? " + name + "\n: 1\n===\n? " + name + "\n: 1", "' is already defined at "},
        {"g: { type: Group, params: {}, assets: {} }\na:\n  use: g\n  ? " + name + "\n  : 1",
         "a group takes only 'with', not 'nnn"},
        {"a: { type: Plant, Height: \"${" + name + "\" }", "' lacks a closing brace"},
        {"? " + name + "\n: { params: { x: required }, type: Plant, Height: $x }\na: { use: " + name + " }",
         "' needs the parameter 'x'"},
        {"p: { params: {}, type: Plant, Height: 1 }\na:\n  use: p\n  with:\n    ? " + name + "\n    : 1",
         "nothing that 'a' uses has the parameter 'nnn"},
        {chain, "' is too deep: entries, constants and patterns"},
        {deep, "' is too deep: written out"},
        {"? " + name + "\n: { type: Mesh, Parts: { Mesh: " + name + " } }", "nnn…]"},
    };
    int folder = 0;
    for (const auto& [yaml, says] : cases) {
        List<DataFile> files;
        ++folder;
        for (std::size_t from = 0; from <= yaml.size();) {
            const std::size_t to = std::min(yaml.find("\n===\n", from), yaml.size());
            files.push_back({Format("{}/bad{}.yaml", folder, files.empty() ? "" : ToText(files.Count() + 1)),
                             "\n" + yaml.substr(from, to - from)});
            from = to + 5;
        }
        const std::string mistakes = TryLoad(files);
        EXPECT_THAT(mistakes, testing::HasSubstr(says)) << mistakes.substr(0, 300);
        EXPECT_LT(mistakes.size(), 300u) << mistakes.substr(0, 300);
        EXPECT_TRUE(IsValidUtf8(mistakes)) << mistakes;
        EXPECT_THAT(mistakes, testing::Not(testing::HasSubstr(std::string(MostQuoted + 1, 'n'))));
        if (yaml.size() > MostQuoted) {
            EXPECT_THAT(mistakes, testing::HasSubstr("…"));
        }
    }
}

// Twelve times the keys may take at most thirty times as long: a cost in proportion to them takes twelve times, one
// that grows with their square a hundred and forty-four. The bound admits a cost that grows as the keys to the power
// of 1.37 (log 30 / log 12) and refuses anything steeper; the last line shows it refusing a cost that grows as the
// power of 1.5, 42 times. The time is the processor's, measured as `Growth` says, so that a busy machine does not
// decide.
TEST_F(DataTest, LoadingTimeGrowsInProportionToTheKeysOfAMap) {
    // "@" stands for that many keys of a map written in braces, "#" for as many lines of a block map, "*" for as many
    // maps of one key, each also laying a key on a map inside, "%" for as many patterns that take one parameter each,
    // "&" for the list of their names, and "^" for as many children of a template whose components name one far off.
    const std::pair<const char*, std::string_view> cases[] = {
        {"a constant", "$big:\n#"},
        {"fields that a type lacks", "big:\n  type: Plant\n  Height: 1\n#"},
        {"a map laid over another", "$base: { @ }\nbig:\n  type: Plant\n  Height: 1\n  use: $base\n#"},
        {"arguments", "kit:\n  params: { @ }\n  type: Plant\n  Height: 1\nbig: { use: kit, with: { @ } }\n"},
        {"maps laid one over another", "big:\n  type: Plant\n  Height: 1\n  use: [ * ]\n"},
        {"arguments of many patterns", "%big: { use: [ & ], with: { @ } }\n"},
        {"names of objects far off", "big:\n  type: Template\n  children:\n^    x: {}\n"},
    };
    int run = 0;
    for (const auto& [shape, text] : cases) {
        const auto load = [&](int keys) -> std::function<void()> {
            std::string yaml;
            for (const char c : text) {
                for (int i = 0; i < keys && c == '@'; ++i)
                    yaml += Format("k{}: 1, ", i);
                for (int i = 0; i < keys && c == '#'; ++i)
                    yaml += Format("  k{}: 1\n", i);
                for (int i = 0; i < keys && c == '*'; ++i)
                    yaml += Format("{{ k{}: 1, Buds: {{ k{}: 1 }} }}, ", i, i);
                for (int i = 0; i < keys && c == '%'; ++i)
                    yaml += Format("p{}: {{ params: {{ k{}: 1 }}, type: Plant, Height: 1 }}\n", i, i);
                for (int i = 0; i < keys && c == '&'; ++i)
                    yaml += Format("p{}, ", i);
                for (int i = 0; i < keys && c == '^'; ++i)
                    yaml += Format("    c{}: {{ Toggle: {{ On: ^x }} }}\n", i);
                if (std::string_view("@#*%&^").find(c) == std::string_view::npos)
                    yaml += c;
            }
            return [this, &run, yaml] { TryLoad({{Format("run{}/big.yaml", ++run), yaml}}); };
        };
        EXPECT_LT(Growth(load, 2000, 24000), 30) << shape;
    }

    EXPECT_GT(Growth([](int keys) { return WorkOfPower(keys, 1.5); }, 2000, 24000), 30);
}

} // namespace
