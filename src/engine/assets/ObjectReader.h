#pragma once

#include "engine/assets/DataReader.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <unordered_set>

class Transform;
class TypeRegistry;

/// Makes objects from expanded data: first all of them, then their fields, then their checks. A mistake is noted and
/// the work goes on, so that one load reports them all.
class ObjectReader final : public DataReader, public DataCheck {
public:
    ObjectReader(const TypeRegistry& types, std::filesystem::path folder, bool thorough);
    ~ObjectReader();

    /// `node` must outlive the reader.
    void Create(const std::string& path, const DataNode& node);
    void AddImported(const std::string& path, Object& asset, const DataLocation& where);
    void ReadAllFields();
    void FinishAndValidate();

    /// Notes what `step` throws, at `where` unless the error names a place itself.
    void Try(const DataLocation& where, const std::function<void()>& step);
    /// What was noted, as it is told.
    DataMistakes Mistakes() const;

    Object& Resolve(const DataNode& reference) override;
    Object* FindAsset(std::string_view name, const DataNode& from) override;
    Object& ReadInline(const DataNode& node, const TypeInfo* expected) override;
    void ReadFields(void* instance, const TypeInfo& type, const DataNode& node) override;
    Object& Current() override { return *_current; }
    std::filesystem::path ResolveFile(const DataNode& name) override;
    void AfterReading(const DataNode& node, std::function<void()> check) override;
    bool IsThorough() const override { return _thorough; }

private:
    class NameIndex;

    struct Made {
        Object* Target;
        /// Null when there is nothing left to read.
        const DataNode* Fields;
    };

    Object& CreateObject(const std::string& path, const DataNode& node, const TypeInfo* expected);
    GameObject& CreateHierarchy(std::string name, const DataNode& node, Transform* parent);
    const TypeInfo& FindType(std::string_view name, const DataNode& where) const;
    void Publish(const std::string& path, Object& object);
    /// The nearest object that a `^` path names: searching below, then from each parent.
    Transform* FindNearest(Transform& from, std::string_view path);
    void Read(Made& made);
    void Report(const std::string& message) override;
    /// Tells a mistake at `where` unless one with the same `same`, or the same text when that is empty, was told.
    void Note(const DataLocation& where, const std::string& mistake, const std::string& same = {});

    const TypeRegistry& _types;
    std::filesystem::path _folder;
    bool _thorough;
    std::deque<Made> _made;
    std::vector<std::pair<DataLocation, std::function<void()>>> _laterChecks;
    Object* _current = nullptr;
    DataMistakes _mistakes;
    /// Where the first mistake that is counted and not told is.
    DataLocation _firstUntold;
    std::unordered_set<std::string> _noted;
    /// By the root of each tree that a `^` path was looked up in. Kept while fields are read, when the trees stand.
    std::map<const Transform*, std::unique_ptr<NameIndex>> _names;
};
