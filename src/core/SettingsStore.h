#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace vocarium {

// Where the settings are kept: text values by key, all in one group.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // No value when the key is absent.
    virtual std::optional<QString> value(const QString& key) = 0;
    virtual void setValue(const QString& key, const QString& text) = 0;
    // Makes what was set permanent.
    virtual void sync() = 0;
};

// The user's settings file, ~/.config/Vocarium/Vocarium.conf on Linux, in
// the group "Settings".
class UserSettingsStore : public SettingsStore {
public:
    UserSettingsStore();
    ~UserSettingsStore() override;

    std::optional<QString> value(const QString& key) override;
    void setValue(const QString& key, const QString& text) override;
    void sync() override;

private:
    QSettings& settings();

    // Opened on first use and closed by sync(), so that each batch of reads
    // or writes sees the file as it is then, as another run left it.
    std::unique_ptr<QSettings> open;
};

} // namespace vocarium
