#include "core/SettingsStore.h"

#include "core/SettingsValues.h"

#include <QSettings>

namespace vocarium {

namespace {

std::optional<QString> storedText(QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    // An invalid variant means the key is absent; nullopt lets the caller fall back to its
    // default.
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

} // namespace

UserSettingsStore::UserSettingsStore() = default;

UserSettingsStore::~UserSettingsStore() = default;

QSettings& UserSettingsStore::settings() {
    if (!open) {
        // Named here rather than taken from the application, so that no
        // caller can end up in another program's file.
        open = std::make_unique<QSettings>(QStringLiteral("Vocarium"), QStringLiteral("Vocarium"));
        open->beginGroup(SettingsGroup);
    }
    return *open;
}

std::optional<QString> UserSettingsStore::value(const QString& key) {
    return storedText(settings(), key);
}

void UserSettingsStore::setValue(const QString& key, const QString& text) {
    settings().setValue(key, text);
}

void UserSettingsStore::sync() {
    if (!open)
        return;
    // Leaves the group entered in settings(); the next use makes a new object and enters it again.
    open->endGroup();
    open->sync();
    open.reset();
}

} // namespace vocarium
