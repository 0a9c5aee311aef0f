#pragma once

#include "core/QuizDocument.h"
#include "ui/common/WindowPlace.h"

#include <QPixmap>
#include <QWidget>

class QPlainTextEdit;

namespace vocarium {

class LongRunWrap;
class Settings;

// The notes of the open quiz, in a window of their own owned by the main
// window. The box shows the document's notes and follows them when they
// change; what is typed into it goes to the document.
class NotesWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the document's notes where the settings place the window.
    NotesWindow(QuizDocument& document, Settings& settings, QWidget* owner);

    // Writes the window's place to the settings, and lets it close.
    void unload();

    // The box's text with CR LF line breaks.
    QString text() const;
    // Puts a text into the box as a paste over all of it would: the document
    // takes it as its notes.
    void setText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitBoxToWindow();
    void markModified();
    // Hands one edit of the box to the document; the whole text when the
    // edit cannot be placed in the document's notes.
    void takeEdit(int position, int removed, int added);
    bool placeEdit(int position, int removed, int added);
    // Shows the document's notes, unless the box holds them already.
    void showNotes();
    // The whole box at once, wrapped as its text needs.
    void replaceBoxText(const QString& text);

    QuizDocument& doc;
    Settings& settings;
    QPlainTextEdit* notesEdit = nullptr;
    WindowPlace* place = nullptr;
    LongRunWrap* textWrap = nullptr;
    bool unloading = false;
    // Set while the box is given the document's notes, or hands them its own.
    bool syncing = false;
    // The document's notes are the box's text with CR LF breaks, character
    // for character, so that an edit of the box maps onto them.
    bool inStep = false;
};

} // namespace vocarium
