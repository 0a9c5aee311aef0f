// The commands that open the program's other windows.

#include "frmMain.h"

#include "frmNotes.h"

#include <QAction>

namespace vocarium {

frmNotes* frmMain::notesWindow() {
    if (!notes) {
        notes = new frmNotes(s, this);
        notes->Form_Load();
    }
    return notes;
}

QString frmMain::notesText() const {
    return notes ? notes->text() : s.NotesText;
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
        s.NotesVisible = false;
        unloadNotes();
    } else {
        mnuViewNotes->setChecked(true);
        notesWindow()->show();
        s.NotesVisible = true;
    }
}

void frmMain::mnuViewBrowser_Click() {
    // A new window every time, beside any opened before.
    if (const std::optional<QString> failure =
            outside.browser.openWindow(outside.browser.onlineHelpAddress()))
        outside.boxes.show(*failure);
}

} // namespace vocarium
