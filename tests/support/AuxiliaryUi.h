/*
 * Gives tests typed access to the widgets of three secondary windows. A test passes a window to
 * ui(), whose overload for that class returns a small struct, and then calls a method on the
 * struct to get one widget. The lookups go through windowChild with the widget's class and, except
 * for the button groups, a name from objectName. The structs keep only a reference to the window
 * and no widget pointers, so the window must outlive them.
 */
#pragma once

#include "support/WindowChild.h"
#include "ui/auxiliary/AboutDialog.h"
#include "ui/auxiliary/NotesWindow.h"
#include "ui/auxiliary/OptionsDialog.h"
#include "ui/common/ObjectNames.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vocarium::testing {

// The notes, Options and About windows' widgets, found by their object names.
struct NotesWindowUi {
    QPlainTextEdit* notesEdit() const {
        return windowChild<QPlainTextEdit>(window, objectName::notesEdit);
    }
    // Const applies to the window alone: the accessor still returns a non-const pointer, so a test
    // can type into the box it gets.
    const NotesWindow& window;
};

struct OptionsDialogUi {
    QGroupBox* languageBox() const {
        return windowChild<QGroupBox>(window, objectName::languageBox);
    }
    QGroupBox* colorRampBox() const {
        return windowChild<QGroupBox>(window, objectName::colorRampBox);
    }
    QGroupBox* checkingBox() const {
        return windowChild<QGroupBox>(window, objectName::checkingBox);
    }
    QLabel* sharingStatusLabel() const {
        return windowChild<QLabel>(window, objectName::sharingStatusLabel);
    }
    QGroupBox* sharingBox() const { return windowChild<QGroupBox>(window, objectName::sharingBox); }
    QLineEdit* sharedFolderEdit() const {
        return windowChild<QLineEdit>(window, objectName::sharedFolderEdit);
    }
    QPushButton* chooseFolderButton() const {
        return windowChild<QPushButton>(window, objectName::chooseFolderButton);
    }
    QPushButton* stopSharingButton() const {
        return windowChild<QPushButton>(window, objectName::stopSharingButton);
    }
    // Shared lookup for the radio buttons: the accessors below differ only in the name they pass.
    // It searches from the window, not from one frame, and asks for a QRadioButton, so the push
    // buttons need lookups of their own.
    QRadioButton* button(QLatin1String name) const {
        return windowChild<QRadioButton>(window, name);
    }
    QRadioButton* spanishOnButton() const { return button(objectName::spanishOnButton); }
    QRadioButton* spanishOffButton() const { return button(objectName::spanishOffButton); }
    QRadioButton* colorRampOnButton() const { return button(objectName::colorRampOnButton); }
    QRadioButton* colorRampOffButton() const { return button(objectName::colorRampOffButton); }
    QRadioButton* checkExactButton() const { return button(objectName::checkExactButton); }
    QRadioButton* checkForgiveMarksButton() const {
        return button(objectName::checkForgiveMarksButton);
    }
    QRadioButton* checkForgiveAccentsButton() const {
        return button(objectName::checkForgiveAccentsButton);
    }
    QPushButton* okButton() const {
        return windowChild<QPushButton>(window, objectName::optionsOkButton);
    }
    QPushButton* cancelButton() const {
        return windowChild<QPushButton>(window, objectName::optionsCancelButton);
    }
    // The group that makes a frame's choices exclusive.
    QButtonGroup* languageGroup() const {
        // The search starts at the frame instead of the window, so the frame, not a name, decides
        // which of the groups is meant.
        return windowChild<QButtonGroup>(*languageBox(), QString());
    }
    QButtonGroup* colorRampGroup() const {
        return windowChild<QButtonGroup>(*colorRampBox(), QString());
    }
    QButtonGroup* checkingGroup() const {
        return windowChild<QButtonGroup>(*checkingBox(), QString());
    }
    const OptionsDialog& window;
};

struct AboutDialogUi {
    // Takes any label by name, so a test can also loop over a list of names instead of calling the
    // accessors one by one.
    QLabel* label(QLatin1String name) const { return windowChild<QLabel>(window, name); }
    QLabel* iconLabel() const { return label(objectName::aboutIconLabel); }
    QLabel* titleLabel() const { return label(objectName::aboutTitleLabel); }
    QLabel* versionLabel() const { return label(objectName::aboutVersionLabel); }
    QLabel* descriptionLabel() const { return label(objectName::aboutDescriptionLabel); }
    QLabel* disclaimerLabel() const { return label(objectName::aboutDisclaimerLabel); }
    QPushButton* okButton() const {
        return windowChild<QPushButton>(window, objectName::aboutOkButton);
    }
    QPushButton* systemInfoButton() const {
        return windowChild<QPushButton>(window, objectName::systemInfoButton);
    }
    const AboutDialog& window;
};

inline NotesWindowUi ui(const NotesWindow& w) {
    // Aggregate initialization binds the struct's reference to the caller's window without copying
    // it. This works while window is the first data member and the struct has no constructor of
    // its own.
    return {w};
}
inline OptionsDialogUi ui(const OptionsDialog& w) {
    return {w};
}
inline AboutDialogUi ui(const AboutDialog& w) {
    return {w};
}

} // namespace vocarium::testing
