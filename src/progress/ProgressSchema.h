#pragma once

#include <QStringList>

namespace vocarium::progress_schema {

// The version PRAGMA user_version holds for the schema this program writes.
// 0 is a new, empty database.
inline constexpr int CurrentVersion = 3;

// Which rules the stored schedules were made by: a database whose schedules
// are older is replayed from its answers when it opens. Kept in a table of
// its own, not in the schema's version, which older programs check.
inline constexpr int ScheduleModel = 1;

// The statements that create the current schema in an empty database.
QStringList create();

// The statements that take a database of version from to from + 1; refresh()
// runs after the last of them.
QStringList upgrade(int from);

// Run at every open, after create() or upgrade(): the indexes this program's
// reads need, made where missing, and the ones they replace dropped; and the
// sittings' scores and each file's missed pairs, with the triggers that keep
// them, made and filled from the answers where missing.
QStringList refresh();

} // namespace vocarium::progress_schema
