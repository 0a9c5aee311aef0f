#pragma once

#include <QStringList>

namespace vocarium::progress_schema {

// The version PRAGMA user_version holds for the schema this program writes.
// 0 is a new, empty database.
inline constexpr int CurrentVersion = 2;

// The statements that create the current schema in an empty database.
QStringList create();

// The statements that take a database of version from to from + 1.
QStringList upgrade(int from);

} // namespace vocarium::progress_schema
