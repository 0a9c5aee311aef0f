#pragma once

#include "QuizState.h"
#include "WindowPlace.h"

#include <QPixmap>
#include <QWidget>

class QPlainTextEdit;

namespace vocarium {

class LongRunWrap;

// The notes of the open quiz, in a window of their own owned by the main
// window. While the window is loaded its box is the one copy of the notes:
// QuizState::NotesText catches up when the window is unloaded, and readers ask
// text() meanwhile, so typing never copies a large notes text.
class frmNotes : public QWidget {
    Q_OBJECT

public:
    frmNotes(QuizState& state, QWidget* owner);

    void Form_Load();
    void Form_Unload();

    // The notes with CR LF line breaks.
    QString text() const;
    // Assigns the notes; a text that differs from the box's is a change.
    void setText(const QString& text);

    QPlainTextEdit* Text1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Resize();
    void Text1_Change();

    QuizState& s;
    WindowPlace* place = nullptr;
    LongRunWrap* textWrap = nullptr;
    bool unloading = false;
    bool loading = false;
};

} // namespace vocarium
