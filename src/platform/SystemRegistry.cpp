/*
 * Answers registry-style reads on Linux from the program's system-wide settings. A read under the
 * machine root turns the key path into a settings group, looks the value up and maps its stored
 * type to a kind of result. When the system-information folder is missing there, the tools are
 * searched for on PATH instead. Text from either source has to fit the caller's buffer.
 */
#include "platform/SystemRegistry.h"

#include "core/SystemInfoTools.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace vocarium {

namespace {

// The size is counted in encoded bytes, not characters: with a buffer of 5, "abcd" fits (4 + 1)
// and "abcde" is too long.
RegistryValue fitted(const QString& text, int bufferBytes) {
    // The text in the 8-bit code page and its closing NUL.
    if (text.toLocal8Bit().size() + 1 > bufferBytes)
        return RegistryValue::tooLong();
    return RegistryValue::string(text);
}

RegistryValue fromSettings(const QString& keyName, const QString& valueName, int bufferBytes) {
    QSettings settings(QSettings::SystemScope, QStringLiteral("Vocarium"),
                       QStringLiteral("Vocarium"));
    // The settings name their groups with "/"; a section [A\B] reads as "A/B".
    settings.beginGroup(QString(keyName).replace(u'\\', u'/'));
    const QVariant value = settings.value(valueName);
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return RegistryValue::missing();
    case QMetaType::QString:
        return fitted(value.toString(), bufferBytes);
    case QMetaType::Int:
    case QMetaType::UInt:
        return RegistryValue::numberValue(value.toUInt());
    default:
        // A list ("a, b"), bytes or any other stored type.
        return RegistryValue::other();
    }
}

RegistryValue toolFolderOnPath(int bufferBytes) {
    for (const SystemInfoTool& tool : SystemInfoTools) {
        const QString found = QStandardPaths::findExecutable(tool.fileName);
        if (!found.isEmpty())
            return fitted(QFileInfo(found).absolutePath(), bufferBytes);
    }
    return RegistryValue::missing();
}

} // namespace

RegistryValue SystemRegistry::read(std::uint32_t root, const QString& keyName,
                                   const QString& valueName, int bufferBytes) {
    if (root != HKEY_LOCAL_MACHINE)
        return RegistryValue::missing();
    RegistryValue value = fromSettings(keyName, valueName, bufferBytes);
    // A value that is present but too long or of another type is returned as it stands; PATH is no
    // substitute for it.
    if (value.kind == RegistryValue::Kind::Missing && keyName == SysInfoFolderKey &&
        valueName == SysInfoFolderValue)
        value = toolFolderOnPath(bufferBytes);
    return value;
}

} // namespace vocarium
