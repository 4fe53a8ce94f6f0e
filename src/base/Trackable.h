#pragma once

#include "base/Ref.h"

#include <string>

class Trackable;

/// Tells whether a `Trackable` still lives. Stays valid, and keeps its id, after the object is gone.
class Lifetime {
public:
    /// Belongs to no object and never ends.
    constexpr Lifetime() = default;

    bool IsAlive() const { return _cell->Id == _id; }
    int Id() const { return _id; }
    Trackable* Get() const { return IsAlive() ? _cell->Object : nullptr; }

private:
    friend class Trackable;

    /// Cells are reused but never freed, and ids are never reused.
    struct Cell {
        int Id;
        Trackable* Object;
    };
    struct CellPool;

    static constexpr Cell Endless{0, nullptr};

    const Cell* _cell = &Endless;
    int _id = 0;
};

/// Base of everything that handles name and callbacks target: both lapse when the object goes.
class Trackable : public Polymorphic {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    ~Trackable() override { EndLifetime(); }

    /// Unique in the process, and below -1000, clear of every id that the game or the server hands out.
    int InstanceId() const { return _lifetime.Id(); }

    const Lifetime& GetLifetime() const { return _lifetime; }
    bool IsAlive() const { return _lifetime.IsAlive(); }

    virtual std::string ToString() const;

    /// How many trackable objects live in the process.
    static int LiveCount();

protected:
    /// For objects whose memory outlasts their life.
    void EndLifetime();

private:
    Lifetime _lifetime;
};
