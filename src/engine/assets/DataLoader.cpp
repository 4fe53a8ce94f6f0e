#include "engine/assets/DataLoader.h"

#include "base/PerRun.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DataExpander.h"
#include "engine/assets/ObjectReader.h"
#include "engine/assets/TypeRegistry.h"

#include <atomic>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

/// What locations and scopes point at.
struct Sources {
    const DataScope& ScopeOf(const fs::path& folder) {
        DataScope& scope = Scopes[folder.generic_string()];
        scope = {folder.generic_string(), folder.empty() ? nullptr : &ScopeOf(folder.parent_path())};
        return scope;
    }

    std::deque<std::string> Paths;
    std::map<std::string, DataScope> Scopes;
};

struct Document {
    const DataFile* File;
    const std::string* Path;
    const DataScope* Scope;
    DataNode Root;
    std::exception_ptr Error;
    /// True when the error is that this file went past the budget.
    bool IsOverBudget = false;
};

std::size_t SizeOf(const DataFile& file, const fs::path& folder) {
    std::error_code error; // A file that cannot be read is told so as it is read.
    const std::size_t size = file.Text ? file.Text->size() : fs::file_size(folder / file.Path, error);
    return error ? 0 : size;
}

void Parse(Document& document, const fs::path& folder, CopyBudget& budget) try {
    std::optional<std::string> text = document.File->Text;
    if (!text) {
        std::ifstream stream(folder / *document.Path, std::ios::binary);
        if (!stream)
            throw DataError({document.Path, 1}, "the file cannot be read");
        text.emplace(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }
    document.Root = ParseYaml(std::move(*text), document.Path, budget, document.Scope);
} catch (const DataBoundError&) {
    document.Error = std::current_exception();
    document.IsOverBudget = true;
} catch (...) {
    document.Error = std::current_exception();
}

void ParseAll(std::vector<Document>& documents, const fs::path& folder, CopyBudget& budget) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, 8u); ++i) {
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < documents.size(); index = next++)
                Parse(documents[index], folder, budget);
        });
    }
}

} // namespace

List<DataFile> ListDataFiles(const fs::path& folder) {
    List<DataFile> files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_regular_file()) {
            files.push_back({entry->path().lexically_relative(folder).generic_string()});
        } else if (entry.depth() >= MostDataFolders && entry->is_directory()) {
            // A folder past the bound is not looked into, which costs a little for each folder above: it is listed to
            // be refused, whatever it holds.
            entry.disable_recursion_pending();
            files.push_back({entry->path().lexically_relative(folder).generic_string() + "/"});
        }
    }
    std::ranges::sort(files, {}, &DataFile::Path);
    return files;
}

DataMistakes LoadData(const TypeRegistry& types, const fs::path& folder, const List<DataFile>& files, bool thorough,
                      std::size_t budget) {
    auto& sources = PerRun<Sources>();
    ObjectReader reader(types, folder, thorough);

    // Every file that is read, the pictures and shaders too, counts towards the bounds before any is read.
    std::size_t bytes = 0, count = 0;
    for (const DataFile& file : files) {
        if (const auto past = FolderPastItsBound(file.Path)) {
            const std::string& name = sources.Paths.emplace_back(past->first);
            reader.Try({&name, 0}, [&] { throw DataError({&name, 0}, past->second); });
            return reader.Mistakes();
        }
        const fs::path path = file.Path;
        if (path.extension() != ".yaml" && !types.FindImporter(path.extension()))
            continue;
        const bool isPastCount = ++count > MostDataFiles;
        if (isPastCount || (bytes += SizeOf(file, folder)) > MostDataFileBytes) {
            const std::string& name = sources.Paths.emplace_back(file.Path);
            reader.Try({&name, 1}, [&] {
                throw DataError({&name, 1}, isPastCount ? FilesPastTheirCount() : FilesPastTheirBound());
            });
            return reader.Mistakes();
        }
    }

    std::vector<Document> documents;
    for (const DataFile& file : files) {
        const std::string& name = sources.Paths.emplace_back(file.Path);
        const fs::path path = name;
        if (path.extension() == ".yaml") {
            documents.push_back({&file, &name, &sources.ScopeOf(path.parent_path())});
        } else if (const auto* import = types.FindImporter(path.extension())) {
            reader.Try({&name, 1}, [&] {
                Asset& asset = *(*import)(folder / path);
                asset.SetPath(fs::path(path).replace_extension().generic_string());
                reader.AddImported(asset.Path(), asset, {&name, 1});
            });
        }
    }
    // What is read and what is made spend from one budget.
    CopyBudget spent(budget);
    ParseAll(documents, folder, spent);
    if (const auto over = std::ranges::find(documents, true, &Document::IsOverBudget); over != documents.end()) {
        reader.Try({over->Path, 1}, [&] { std::rethrow_exception(over->Error); });
        return reader.Mistakes(); // The files that were cut short are not told of.
    }

    DataExpander expander(spent);
    for (const Document& document : documents) {
        reader.Try({document.Path, 1}, [&] {
            if (document.Error)
                std::rethrow_exception(document.Error);
            for (const DataNode& entry : document.Root.Entries())
                reader.Try(entry.Location, [&] { expander.Define(entry); });
        });
    }
    if (!reader.Mistakes().empty()) // Everything that refers to a broken file would be reported too.
        return reader.Mistakes();

    std::deque<DataExpander::Entry> entries;
    for (const Document& document : documents) {
        for (const DataNode& entry : document.Root.Entries()) {
            reader.Try(entry.Location, [&] { expander.ExpandDefinition(entry, entries); });
            if (expander.IsStopped()) // What went past a bound is the one mistake to tell.
                return reader.Mistakes();
        }
    }

    for (const DataExpander::Entry& entry : entries)
        reader.Create(entry.Path, *entry.Node);
    reader.ReadAllFields();
    reader.FinishAndValidate();
    return reader.Mistakes();
}
