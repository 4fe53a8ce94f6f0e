/*
 * Stores the latest meta, announces it to subscribers and looks up game modes in it.
 */
#include "model/MetaData.h"

#include "engine/Core.h"
#include "protocol/records/PublicMeta.h"

namespace Data {

void MetaData::Describe(TypeBuilder<MetaData>& type) {
    type.Field("LoginVersion", &MetaData::LoginVersion);
}

void MetaData::SetMeta(const Ref<Protocol::PublicMeta>& meta) {
    Log::Info("[MetaData] Updating meta...");
    // Stored before the event, so that a subscriber which reads Meta() gets the new one.
    _meta = meta;
    MetaUpdated.Raise(meta);
}

Ref<Protocol::GameModeMeta> MetaData::GetGameMode(Protocol::GameMode mode) const {
    if (_meta)
        for (const auto& gameMode : *_meta->game_modes)
            if (gameMode->type == mode)
                return gameMode;
    return nullptr;
}

} // namespace Data
