/*
 * Keeps settings in a map and copies the whole map at each sync, so a test can tell written values
 * from synced ones.
 */
#include "support/MemorySettingsStore.h"

namespace vocarium {

std::optional<QString> MemorySettingsStore::value(const QString& key) {
    const auto it = values.constFind(key);
    if (it == values.constEnd())
        return std::nullopt;
    return *it;
}

void MemorySettingsStore::setValue(const QString& key, const QString& text) {
    values.insert(key, text);
}

void MemorySettingsStore::sync() {
    synced = values;
    ++syncs;
}

} // namespace vocarium
