#include "ui/auxiliary/NotesWindow.h"

#include "core/LineBreaks.h"
#include "core/Settings.h"
#include "core/Twips.h"
#include "ui/common/Background.h"
#include "ui/common/LongRunWrap.h"
#include "ui/common/ObjectNames.h"
#include "ui/common/PlainLineBreak.h"
#include "ui/common/WindowPlace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace vocarium {

namespace {

// The box lays itself out by hand, so the least size a stored one gives is
// ours: enough to see a line of the notes and take hold of the window.
constexpr QSize LeastNotesSize(100, 60);

// Whether a document's raw text, read with CR LF line breaks, is the given
// text. Compared in place: Open assigns a whole file's notes, and a copy of
// the old notes made only to compare them took a sixth of an Open.
bool boxHolds(const QString& raw, const QString& text) {
    qsizetype at = 0;
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n') {
            if (text.size() - at < 2 || text[at] != u'\r' || text[at + 1] != u'\n')
                return false;
            at += 2;
        } else {
            if (at == text.size() || text[at] != c)
                return false;
            ++at;
        }
    }
    return at == text.size();
}

// Whether every line break of a text is CR LF, as the box hands them back.
bool breaksAreCrLf(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n')
            return false;
        if (c == u'\r') {
            if (i + 1 == text.size() || text[i + 1] != u'\n')
                return false;
            ++i;
        }
    }
    return true;
}

} // namespace

NotesWindow::NotesWindow(QuizDocument& document, Settings& settingsToKeep, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), doc(document),
      settings(settingsToKeep) {
    setObjectName(objectName::notesWindow);
    setWindowTitle(tr("Notes"));
    resize(toPixels(6270), toPixels(1125));
    place = new WindowPlace(this, LeastNotesSize);

    notesEdit = new QPlainTextEdit(this);
    notesEdit->setObjectName(objectName::notesEdit);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(12);
    font.setBold(true);
    notesEdit->setFont(font);
    notesEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notesEdit->viewport()->setCursor(Qt::IBeamCursor);
    notesEdit->move(toPixels(120), 0);
    textWrap = new LongRunWrap(notesEdit);
    connect(notesEdit->document(), &QTextDocument::contentsChange, this, &NotesWindow::takeEdit);
    connect(notesEdit, &QPlainTextEdit::textChanged, this, &NotesWindow::markModified);
    notesEdit->installEventFilter(this);
    connect(&doc, &QuizDocument::notesChanged, this, &NotesWindow::showNotes);

    // Filling the new box with the notes changes nothing of them.
    showNotes();
    place->restore(settings.notesPlace());
    fitBoxToWindow();
}

bool NotesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == notesEdit && event->type() == QEvent::KeyPress) {
        if (const auto plain = asPlainEnter(*static_cast<QKeyEvent*>(event))) {
            QCoreApplication::sendEvent(notesEdit, plain.get());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QString NotesWindow::text() const {
    return fromBoxText(notesEdit->document()->toRawText());
}

void NotesWindow::showNotes() {
    if (syncing)
        return;
    const QString notes = doc.notes();
    if (boxHolds(notesEdit->document()->toRawText(), notes)) {
        inStep = true;
    } else {
        syncing = true;
        replaceBoxText(notes);
        syncing = false;
        inStep = breaksAreCrLf(notes);
    }
}

void NotesWindow::setText(const QString& text) {
    if (!boxHolds(notesEdit->document()->toRawText(), text))
        replaceBoxText(text);
}

void NotesWindow::replaceBoxText(const QString& text) {
    // Straight to the document: the box's own setPlainText lays out and
    // scrolls as well, a tenth of the time an Open of large notes takes.
    textWrap->expect(text);
    notesEdit->document()->setPlainText(toBoxText(text));
    notesEdit->setTextCursor(QTextCursor(notesEdit->document()));
}

void NotesWindow::takeEdit(int position, int removed, int added) {
    if (syncing)
        return;
    syncing = true;
    // Typing into large notes must not copy them for every key.
    if (!placeEdit(position, removed, added)) {
        doc.setNotes(text());
        inStep = true;
    }
    syncing = false;
}

bool NotesWindow::placeEdit(int position, int removed, int added) {
    QTextDocument* box = notesEdit->document();
    if (!inStep || position < 0 || position + added > box->characterCount() - 1)
        return false;
    const QTextBlock block = box->findBlock(position);
    if (!block.isValid())
        return false;
    // Each break before the edit is two characters in the notes.
    const qsizetype at = position + block.blockNumber() +
                         block.text().left(position - block.position()).count(QChar::LineSeparator);
    qsizetype end = at;
    const qsizetype size = doc.notesSize();
    for (int k = 0; k < removed; ++k) {
        if (end >= size)
            return false;
        end += doc.notesAt(end) == u'\r' && end + 1 < size && doc.notesAt(end + 1) == u'\n' ? 2 : 1;
    }
    QTextCursor typed(box);
    typed.setPosition(position);
    typed.setPosition(position + added, QTextCursor::KeepAnchor);
    doc.editNotes(at, end - at, fromBoxText(typed.selectedText()));
    return true;
}

void NotesWindow::markModified() {
    // Any edit counts, even one that puts back the text the notes had.
    if (!syncing)
        doc.setModified(true);
}

void NotesWindow::fitBoxToWindow() {
    const QSize outer = frameGeometry().size();
    const int outerHeight = toTwips(outer.height());
    notesEdit->resize(std::max(0, toPixels(toTwips(outer.width()) - 350)),
                      outerHeight > 600 ? toPixels(outerHeight - 600) : notesEdit->height());
}

void NotesWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitBoxToWindow();
}

void NotesWindow::unload() {
    unloading = true;
    settings.writeNotesPlace(place->outerTwips());
}

void NotesWindow::closeEvent(QCloseEvent* event) {
    // The window has no close button; only the Notes toggle and the end of
    // the program unload it.
    if (unloading)
        event->accept();
    else
        event->ignore();
}

void NotesWindow::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    paintBackground(p, event->region());
}

} // namespace vocarium
