#pragma once

#include "progress/ProgressTypes.h"

#include <QString>

#include <functional>

namespace vocarium {

class ProgressDatabase;

// This computer's side of the shared folder, on the store's worker: writes
// what the history has not yet written to its own log in Vocarium/, then
// reads every log there (its own too) from where it left off and merges what
// was added. The chosen folder itself is never made, only Vocarium/ inside
// it: a drive that is not mounted leaves an empty mount point, which must
// not receive answers.
class SharedHistory {
public:
    struct Options {
        QString folder;
        QString computerId;
    };
    using Reporter = std::function<void(const SharingProblem&)>;

    SharedHistory(Options options, Reporter reporter);

    const Options& options() const { return chosen; }
    QString logPath() const;

    // Writes what waits; with read, merges what the logs hold now too.
    SharingReport sync(ProgressDatabase& db, bool read = true);

private:
    bool write(ProgressDatabase& db, const QString& folder, SharingReport& report);
    void read(ProgressDatabase& db, const QString& folder, SharingReport& report);
    void report(SharingProblem::Kind kind, const QString& path, int count = 0,
                const QString& detail = {});

    Options chosen;
    Reporter reporter;
};

} // namespace vocarium
