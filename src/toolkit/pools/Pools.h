#pragma once

#include "base/Handle.h"
#include "base/List.h"
#include "base/OrderedMap.h"

#include <functional>

/// A pool of engine objects.
template <class T>
class IPool {
public:
    virtual ~IPool() = default;

    virtual Handle<T> Get() = 0;

    /// An instance that has been destroyed is ignored.
    virtual void Release(Handle<T> instance) = 0;

    /// Destroys the instances at rest; those handed out are left alone.
    virtual void Clear() = 0;
    void Dispose() { Clear(); }

    virtual int CountInactive() const = 0;

    /// These pools have no handle that returns its instance by itself.
    [[noreturn]] void Get(Handle<T>&) {
        throw InvalidOperationError("Should not be called. PooledObject has internal ctor");
    }
};

/// What a pool does to an instance at each step of its life.
template <class T>
struct PoolSteps {
    using Step = std::function<void(const Handle<T>&)>;

    std::function<Handle<T>()> Create;
    Step OnGet = [](const Handle<T>&) {};
    Step OnRelease = [](const Handle<T>&) {};
    Step OnDestroy;
};

/// Hands out the instance released last, and tolerates instances being destroyed behind its back.
template <class T>
class PoolOfDestroyableObjects final : public IPool<T> {
public:
    using IPool<T>::Get;

    explicit PoolOfDestroyableObjects(PoolSteps<T> steps) : _steps(std::move(steps)) {}

    Handle<T> Get() override {
        Handle<T> instance;
        while (!instance && !_inactiveInstances.empty()) {
            instance = _inactiveInstances.back();
            _inactiveInstances.pop_back();
        }
        if (!instance)
            instance = _steps.Create();
        _steps.OnGet(instance);
        return instance;
    }

    void Release(Handle<T> instance) override {
        if (!instance)
            return;
        _steps.OnRelease(instance);
        _inactiveInstances.push_back(instance);
    }

    void Clear() override {
        const List<Handle<T>> instances = std::exchange(_inactiveInstances, {});
        for (auto instance = instances.rbegin(); instance != instances.rend(); ++instance)
            if (*instance)
                _steps.OnDestroy(*instance);
    }

    int CountInactive() const override { return _inactiveInstances.Count(); }

private:
    PoolSteps<T> _steps;
    List<Handle<T>> _inactiveInstances;
};

/// Takes the place of a pool, and keeps nothing.
template <class T>
class FakePool final : public IPool<T> {
public:
    using IPool<T>::Get;

    explicit FakePool(PoolSteps<T> steps) : _steps(std::move(steps)) {}

    Handle<T> Get() override {
        const Handle<T> instance = _steps.Create();
        _steps.OnGet(instance);
        return instance;
    }

    void Release(Handle<T> instance) override {
        if (!instance)
            return;
        _steps.OnRelease(instance);
        _steps.OnDestroy(instance);
    }

    void Clear() override {}
    int CountInactive() const override { return 0; }

private:
    PoolSteps<T> _steps;
};

/// Pools by key, each made from a template when it is first set up.
template <class TKey, class TValue>
class PoolCollection {
public:
    using Factory = std::function<Ref<IPool<TValue>>(const Handle<TValue>& source)>;

    explicit PoolCollection(Factory poolFactory) : _poolFactory(std::move(poolFactory)) {}

    void SetupPoolIfNotExist(const TKey& key, const Handle<TValue>& value) {
        if (!_pools.Contains(key))
            _pools.Add(key, _poolFactory(value));
    }

    Handle<TValue> Get(const TKey& key) { return _pools.At(key)->Get(); }

    void Return(const TKey& key, const Handle<TValue>& value) {
        if (!_pools.Contains(key))
            throw InvalidOperationError(
                Format("Cannot return {0} to pool with key {1} because there is no such pool", value, key));
        _pools.At(key)->Release(value);
    }

    void Clear() {
        for (const auto& [key, pool] : std::exchange(_pools, {}))
            pool->Clear();
    }

private:
    Factory _poolFactory;
    OrderedMap<TKey, Ref<IPool<TValue>>> _pools;
};
