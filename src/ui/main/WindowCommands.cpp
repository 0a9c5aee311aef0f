// The commands that open the program's other windows.

#include "ui/main/MainWindow.h"

#include "core/Translations.h"
#include "ui/auxiliary/AboutDialog.h"
#include "ui/auxiliary/NotesWindow.h"
#include "ui/auxiliary/OptionsDialog.h"

#include <QAction>

namespace vocarium {

// Opens the other windows, which live in two ways: the options and about dialogs exist for one
// exec, while the notes window is made on first need and kept until unloadNotes deletes it.
// Showing or hiding the notes also records that state in the settings.
NotesWindow* MainWindow::notesWindow() {
    if (!notes)
        notes = new NotesWindow(doc, settings, this);
    return notes;
}

void MainWindow::unloadNotes() {
    if (!notes)
        return;
    notes->unload();
    notes->close();
    delete notes.data();
}

void MainWindow::setNotesShown(bool shown) {
    if (shown) {
        showNotes();
    } else {
        settings.setNotesOn(false);
        unloadNotes();
    }
}

void MainWindow::showNotes() {
    // Import calls this directly and not through the menu, so the tick is set here.
    notesAction->setChecked(true);
    notesWindow()->show();
    settings.setNotesOn(true);
}

void MainWindow::showHelpContents() {
    if (const std::optional<QString> failure = outside.help.showContents(helpCollectionFile()))
        outside.boxes.show(*failure, MsgButtons::OK, MsgIcon::None, {});
}

void MainWindow::showOptions() {
    // Made for each use: it keeps nothing between showings.
    OptionsDialog options(settings, outside.dialogs, this);
    // The signal reports only later changes, so the present status is passed on first. The
    // connection ends with the dialog.
    options.showSharingStatus(history.sharingStatus());
    connect(&history, &LearningHistory::sharingStatusChanged, &options,
            &OptionsDialog::showSharingStatus);
    // Sharing is set up again only after the dialog is accepted.
    if (options.exec() == QDialog::Accepted)
        history.shareThrough(settings);
}

void MainWindow::showAbout() {
    AboutDialog about(outside, this);
    about.exec();
}

void MainWindow::openOnlineHelp() {
    // A new window every time, beside any opened before.
    if (const std::optional<QString> failure =
            outside.browser.openWindow(outside.browser.onlineHelpAddress()))
        outside.boxes.show(*failure);
}

} // namespace vocarium
