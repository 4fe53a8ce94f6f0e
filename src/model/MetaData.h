#pragma once

#include "base/Event.h"
#include "engine/assets/Asset.h"
#include "protocol/Forward.h"
#include "protocol/enums/Match.h"

namespace Data {

/// Holds the game's static data, which the server sends with every hello.
class MetaData final : public Asset {
public:
    static void Describe(TypeBuilder<MetaData>& type);

    /// Empty until the first hello; a disconnect does not clear it.
    const Ref<Protocol::PublicMeta>& Meta() const { return _meta; }
    void SetMeta(const Ref<Protocol::PublicMeta>& meta);

    /// Empty when there is no meta yet, or it lacks the mode.
    Ref<Protocol::GameModeMeta> GetGameMode(Protocol::GameMode mode) const;

    /// The version of the meta that this client declares at login.
    std::string LoginVersion = "60.0";
    Event<Ref<Protocol::PublicMeta>> MetaUpdated;

private:
    Ref<Protocol::PublicMeta> _meta;
};

} // namespace Data
