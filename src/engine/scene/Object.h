#pragma once

#include "base/Handle.h"
#include "engine/assets/DataLocation.h"

class DataCheck;
class TypeInfo;

template <class T>
class TypeBuilder;

/// Base of what the engine owns: assets, scene objects and components. Refer to one with a `Handle`.
class Object : public Trackable {
public:
    static void Describe(TypeBuilder<Object>&) {}

    virtual const std::string& Name() const = 0;
    std::string ToString() const override;

    /// Known from just after construction.
    const TypeInfo& Type() const { return *_type; }

    /// Where the data files define it, or the object that it is a copy of.
    const DataLocation& Location() const { return _location; }
    void SetLocation(const DataLocation& location) { _location = location; }

    /// Set-up checks, run on every asset and on every component of a template once all data is loaded.
    virtual void Validate(DataCheck&) {}

    /// Described fields were written behind the object's back: it was loaded, copied or animated.
    virtual void OnFieldsChanged() {}

protected:
    /// Runs the closing hooks and calls `Retire`. Does nothing a second time.
    virtual void TearDown() { Retire(); }

    /// Ends the object's life. Its memory is freed at the end of the frame.
    void Retire();

private:
    friend class ObjectStore;
    friend void Destroy(const Handle<Object>& object);

    const TypeInfo* _type = nullptr;
    DataLocation _location;
};

/// Destroys the object at once: its hooks run, and handles to it become false. `this` and plain references stay valid
/// until the end of the frame. An empty or dead handle is ignored.
void Destroy(const Handle<Object>& object);

/// The same, after some seconds of scaled time.
void Destroy(const Handle<Object>& object, float delay);
