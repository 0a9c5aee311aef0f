#pragma once

#include "progress/ProgressTypes.h"

#include <QString>

#include <functional>
#include <optional>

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
        // A file of this computer's, locked while one copy of the program
        // writes and reads, so that two copies sharing one database take
        // turns; empty: none.
        QString lockPath;
    };
    using Reporter = std::function<void(const SharingProblem&)>;
    using StatusReporter = std::function<void(const SharingStatus&)>;

    SharedHistory(Options options, Reporter reporter, StatusReporter status = {});

    const Options& options() const { return chosen; }
    QString logPath() const;

    // Writes what waits; with read, merges what the logs hold now too.
    // While another copy of the program is at the folder, this look waits
    // for its turn when asked to, and is otherwise left for later (busy).
    SharingReport sync(ProgressDatabase& db, bool read = true, bool waitForTurn = false);

private:
    bool write(ProgressDatabase& db, const QString& folder, SharingReport& report);
    // Reads every log; false when this computer's own log lacked lines it
    // had written, which are to be written again.
    bool read(ProgressDatabase& db, const QString& folder, SharingReport& report);
    void tell(SharingStatus::State state, int written = 0, int total = 0);
    void report(SharingProblem::Kind kind, const QString& path, int count = 0,
                const QString& detail = {});

    Options chosen;
    Reporter reporter;
    StatusReporter statusReporter;
    std::optional<SharingStatus> told;
};

} // namespace vocarium
