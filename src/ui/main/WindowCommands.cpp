// The commands that open the program's other windows.

#include "MainWindow.h"

#include "AboutDialog.h"
#include "InstallPaths.h"
#include "NotesWindow.h"
#include "OptionsDialog.h"

#include <QAction>
#include <QDir>

namespace vocarium {

NotesWindow* MainWindow::notesWindow() {
    if (!notes) {
        notes = new NotesWindow(doc, this);
        notes->Form_Load();
    }
    return notes;
}

void MainWindow::unloadNotes() {
    if (!notes)
        return;
    notes->Form_Unload();
    notes->close();
    delete notes.data();
}

void MainWindow::mnuViewNotes_Click() {
    if (mnuViewNotes->isChecked()) {
        mnuViewNotes->setChecked(false);
        s.NotesVisible = false;
        unloadNotes();
    } else {
        mnuViewNotes->setChecked(true);
        notesWindow()->show();
        s.NotesVisible = true;
    }
}

void MainWindow::mnuHelpContents_Click() {
    const QString collection = QDir(dataDirectory()).filePath(QStringLiteral("help/vocarium.qhc"));
    if (const std::optional<QString> failure = outside.help.showContents(collection))
        outside.boxes.show(*failure, MsgButtons::OK, MsgIcon::None, {});
}

void MainWindow::mnuViewOptions_Click() {
    // Made for each use: it keeps nothing between showings.
    OptionsDialog options(s, this);
    options.exec();
}

void MainWindow::mnuHelpAbout_Click() {
    AboutDialog about(outside, this);
    about.Form_Load();
    about.exec();
}

void MainWindow::mnuViewBrowser_Click() {
    // A new window every time, beside any opened before.
    if (const std::optional<QString> failure =
            outside.browser.openWindow(outside.browser.onlineHelpAddress()))
        outside.boxes.show(*failure);
}

} // namespace vocarium
