// The commands that open the program's other windows.

#include "frmMain.h"

#include "InstallPaths.h"
#include "frmAbout.h"
#include "frmNotes.h"
#include "frmOptions.h"

#include <QAction>
#include <QDir>

namespace vocarium {

frmNotes* frmMain::notesWindow() {
    if (!notes) {
        notes = new frmNotes(doc, settings, this);
        notes->Form_Load();
    }
    return notes;
}

void frmMain::unloadNotes() {
    if (!notes)
        return;
    notes->Form_Unload();
    notes->close();
    delete notes.data();
}

void frmMain::mnuViewNotes_Click() {
    if (mnuViewNotes->isChecked()) {
        mnuViewNotes->setChecked(false);
        settings.setNotesOn(false);
        unloadNotes();
    } else {
        mnuViewNotes->setChecked(true);
        notesWindow()->show();
        settings.setNotesOn(true);
    }
}

void frmMain::mnuHelpContents_Click() {
    const QString collection = QDir(dataDirectory()).filePath(QStringLiteral("help/vocarium.qhc"));
    if (const std::optional<QString> failure = outside.help.showContents(collection))
        outside.boxes.show(*failure, MsgButtons::OK, MsgIcon::None, {});
}

void frmMain::mnuViewOptions_Click() {
    // Made for each use: it keeps nothing between showings.
    frmOptions options(settings, this);
    options.exec();
}

void frmMain::mnuHelpAbout_Click() {
    frmAbout about(outside, this);
    about.Form_Load();
    about.exec();
}

void frmMain::mnuViewBrowser_Click() {
    // A new window every time, beside any opened before.
    if (const std::optional<QString> failure =
            outside.browser.openWindow(outside.browser.onlineHelpAddress()))
        outside.boxes.show(*failure);
}

} // namespace vocarium
