#pragma once

#include "core/HelpViewer.h"

#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QProcess;

namespace vocarium {

// Where the contents page sits inside the help collection.
inline constexpr char HelpNamespace[] = "org.vocarium.help";
inline constexpr char HelpVirtualFolder[] = "doc";
inline constexpr char HelpContentsPage[] = "index.html";
// The namespace a collection holds: vocarium.qhc the English pages',
// vocarium_es.qhc those of the Spanish edition, org.vocarium.help.es.
QString helpNamespace(const QString& collectionFile);
QUrl helpContentsTopic(const QString& collectionFile = QString());

// Qt Assistant on the help collection, opened at the contents page. The
// Assistant it started is asked again while it runs, through its standard
// input; it ends with the viewer. Where no Assistant can be started, the
// desktop's handler opens the contents page that sits beside the collection
// as a plain HTML file.
class AssistantHelpViewer final : public HelpViewer {
public:
    // What the viewer asks of the system, so that the choice of viewer can be
    // tried without starting one.
    struct System {
        QString qtBinaries;
        std::function<QString(const QString& name, const QStringList& folders)> findExecutable;
        // Starts the process as the viewer has set it up; false when it did
        // not start.
        std::function<bool(QProcess& process)> start;
        std::function<bool(const QUrl& url)> openUrl;
    };
    static System realSystem();

    // On the real system, looked up at the first use: the program makes its
    // viewer at start, and most runs never open the help.
    AssistantHelpViewer();
    explicit AssistantHelpViewer(System system);
    ~AssistantHelpViewer() override;

    std::optional<QString> showContents(const QString& collectionFile) override;

    // The Assistant of the Qt this program runs on first, then one on PATH.
    QString findAssistant() const;
    static QStringList assistantArguments(const QString& collectionFile);

private:
    const System& systemInUse() const;
    bool askRunningAssistant(const QString& collectionFile);
    bool startAssistant(const QString& program, const QString& collectionFile);

    mutable std::optional<System> system;
    std::unique_ptr<QProcess> assistant;
};

} // namespace vocarium
