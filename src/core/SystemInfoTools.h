#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace vocarium {

// Where the machine-wide values name the system-information tool: first its
// full file name, else the folder that holds it.
inline const QString SysInfoPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
inline const QString SysInfoPathValue = QStringLiteral("PATH");
inline const QString SysInfoFolderKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
inline const QString SysInfoFolderValue = QStringLiteral("MSINFO");

// The system-information tools the desktops ship, in the order they are
// looked for, each with the arguments that open it on the system overview.
struct SystemInfoTool {
    QString fileName;
    QStringList arguments;
};

inline const std::array<SystemInfoTool, 3> SystemInfoTools = {{
    {QStringLiteral("kinfocenter"), {}},
    // GNOME's settings open on their "About" panel by its name.
    {QStringLiteral("gnome-control-center"), {QStringLiteral("info-overview")}},
    {QStringLiteral("hardinfo"), {}},
}};

// The arguments for a program file: those of the known tool of that file
// name, else none.
inline QStringList systemInfoArguments(const QString& fileName) {
    for (const SystemInfoTool& tool : SystemInfoTools) {
        if (tool.fileName == fileName)
            return tool.arguments;
    }
    return {};
}

} // namespace vocarium
