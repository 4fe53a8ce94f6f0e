#include "engine/assets/DataLoader.h"

#include "base/PerRun.h"
#include "engine/assets/Asset.h"
#include "engine/assets/DataExpander.h"
#include "engine/assets/ObjectReader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/os/Files.h"

#include <atomic>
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
    /// What the file was counted at.
    std::size_t Size;
    /// Where the names of a YAML file are looked up; null for a file that an importer makes an asset of.
    const DataScope* Scope;
    const TypeRegistry::Importer* Import = nullptr;
    /// What an imported file holds.
    std::string Contents;
    DataNode Root;
    std::exception_ptr Error;
    /// True when the error is that this file went past a bound of the load.
    bool IsOverBudget = false;
};

void Read(Document& document, const fs::path& folder, CopyBudget& budget) try {
    std::string text = document.File->Text
                           ? *document.File->Text
                           : DataFileBounds::Read(folder / *document.Path, document.Size, {document.Path, 1});
    if (document.Import)
        document.Contents = std::move(text);
    else
        document.Root = ParseYaml(std::move(text), document.Path, budget, document.Scope);
} catch (const DataBoundError&) {
    document.Error = std::current_exception();
    document.IsOverBudget = true;
} catch (...) {
    document.Error = std::current_exception();
}

void ReadAll(std::vector<Document>& documents, const fs::path& folder, CopyBudget& budget) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, 8u); ++i) {
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < documents.size(); index = next++)
                Read(documents[index], folder, budget);
        });
    }
}

} // namespace

std::size_t DataFileBounds::Count(std::size_t size, const DataLocation& file) {
    if (++_count > MostDataFiles)
        throw DataBoundError(file, FilesPastTheirCount());
    if ((_bytes += size) > MostDataFileBytes)
        throw DataBoundError(file, FilesPastTheirBound());
    return size;
}

std::size_t DataFileBounds::Count(const fs::path& path, const DataLocation& file) {
    std::error_code error;
    const std::size_t size = fs::file_size(path, error);
    return Count(error ? 0 : size, file);
}

std::string DataFileBounds::Read(const fs::path& path, std::size_t size, const DataLocation& file) {
    std::optional<std::string> text;
    try {
        text = Engine::Files::Read(path, size); // and one byte more, if there is one
    } catch (const std::system_error& error) {
        throw DataError(file, Format("the file cannot be read: {}", error.code().message()));
    } catch (const std::exception&) {
        throw DataError(file, "the file cannot be read: it is not a plain file");
    }
    if (!text)
        throw DataError(file, "the file cannot be read: it is gone");
    if (text->size() > size)
        throw DataBoundError(file, FileHoldsMoreThanItsSize(size));
    return std::move(*text);
}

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
    DataFileBounds bounds;
    std::vector<Document> documents;
    for (const DataFile& file : files) {
        if (const auto past = FolderPastItsBound(file.Path)) {
            const std::string& name = sources.Paths.emplace_back(past->first);
            reader.Try({&name, 0}, [&] { throw DataError({&name, 0}, past->second); });
            return reader.Mistakes();
        }
        const fs::path path = file.Path;
        const auto* import = types.FindImporter(path.extension());
        if (path.extension() != ".yaml" && !import)
            continue;
        const std::string& name = sources.Paths.emplace_back(file.Path);
        try {
            const std::size_t size =
                file.Text ? bounds.Count(file.Text->size(), {&name, 1}) : bounds.Count(folder / path, {&name, 1});
            documents.push_back({&file, &name, size, import ? nullptr : &sources.ScopeOf(path.parent_path()), import});
        } catch (const DataBoundError&) {
            reader.Try({&name, 1}, [error = std::current_exception()] { std::rethrow_exception(error); });
            return reader.Mistakes();
        }
    }

    // What is read and what is made spend from one budget.
    CopyBudget spent(budget);
    ReadAll(documents, folder, spent);
    if (const auto over = std::ranges::find(documents, true, &Document::IsOverBudget); over != documents.end()) {
        reader.Try({over->Path, 1}, [&] { std::rethrow_exception(over->Error); });
        return reader.Mistakes(); // The files that were cut short are not told of.
    }
    for (Document& document : documents) {
        if (!document.Import)
            continue;
        reader.Try({document.Path, 1}, [&] {
            if (document.Error)
                std::rethrow_exception(document.Error);
            Asset& asset = *(*document.Import)(folder / *document.Path, std::move(document.Contents));
            asset.SetPath(fs::path(*document.Path).replace_extension().generic_string());
            reader.AddImported(asset.Path(), asset, {document.Path, 1});
        });
    }

    DataExpander expander(spent);
    for (const Document& document : documents) {
        if (document.Import)
            continue;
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
        if (document.Import)
            continue;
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
