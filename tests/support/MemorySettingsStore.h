#pragma once

#include "core/SettingsStore.h"

#include <QMap>

namespace vocarium {

// Settings that live only as long as the object, for the tests, the
// benchmarks and the screenshot tool: a fixture, and a record of what has
// been made permanent.
class MemorySettingsStore : public SettingsStore {
public:
    MemorySettingsStore() = default;
    explicit MemorySettingsStore(QMap<QString, QString> values) : values(std::move(values)) {}

    std::optional<QString> value(const QString& key) override;
    void setValue(const QString& key, const QString& text) override;
    void sync() override;

    // Every value, synced or not.
    QMap<QString, QString> values;
    // The values as the last sync() left them.
    QMap<QString, QString> synced;
    int syncs = 0;
};

} // namespace vocarium
