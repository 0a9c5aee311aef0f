// Any bytes as another computer's log: read a piece at a time, every piece
// ends after a line break and goes forward, the pieces together take in every
// whole line, what is read writes back to the same line, and a second read
// from the end finds nothing new. Nothing the bytes hold may crash the reader.

#include "progress/SharedLog.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "log reading broke: %s\n", what);
    std::abort();
}

QString logPath() {
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("other.jsonl"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace slog = vocarium::shared_log;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(logPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            broken("cannot write the log to read");
    }

    // The smallest pieces the reader takes, so that short inputs still come
    // in more than one.
    slog::ReadState state;
    int pieces = 0;
    for (bool more = true; more; ++pieces) {
        const slog::ReadResult r = slog::readLog(logPath(), state, 1);
        if (!r.readable)
            broken("a regular file was not readable");
        if (r.fromStart && state.readTo > 0)
            broken("an unchanged log was read again from its start");
        if (r.next.readTo < state.readTo || r.next.readTo > bytes.size())
            broken("read back, or past the end");
        if (r.next.readTo > 0 && bytes[r.next.readTo - 1] != '\n')
            broken("a piece ends inside a line");
        if (r.more && r.next.readTo == state.readTo)
            broken("more to come, and nothing taken");
        for (const slog::Line& line : r.lines) {
            const std::optional<QByteArray> again = slog::encode(line);
            if (!again || !again->endsWith('\n'))
                broken("a line read cannot be written");
            const slog::Parsed back = slog::parse(QByteArrayView(*again).chopped(1));
            if (!back.line || !(*back.line == line))
                broken("a line read does not write back to itself");
        }
        state = r.next;
        more = r.more;
        if (pieces > bytes.size() + 2)
            broken("the pieces never end");
    }
    // Every whole line taken in.
    if (state.readTo != bytes.lastIndexOf('\n') + 1)
        broken("whole lines left unread");
    const slog::ReadResult again = slog::readLog(logPath(), state, 1);
    if (again.fromStart || !again.lines.isEmpty() || again.skipped != 0)
        broken("a second read found something new");
    return 0;
}
