#include "frmNotes.h"

#include "Background.h"
#include "LineBreaks.h"
#include "SettingsValues.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QTextDocument>
#include <QTimer>

#include <cmath>

namespace vocarium {

namespace {

const QString KeyNotesLeft = QStringLiteral("NotesLeft");
const QString KeyNotesTop = QStringLiteral("NotesTop");
const QString KeyNotesWidth = QStringLiteral("NotesWidth");
const QString KeyNotesHeight = QStringLiteral("NotesHeight");
constexpr float DefaultNotesLeft = 1000;
constexpr float DefaultNotesTop = 1000;
constexpr float DefaultNotesWidth = 6500;
constexpr float DefaultNotesHeight = 2000;

// No window system places a window beyond 16-bit pixel coordinates: a stored
// number past them is as unusable as a word, and gets the key's default.
constexpr float MaxCoordinateTwips = 32767.0f * TwipsPerPixel;

int readTwips(QSettings& settings, const QString& key, float fallback) {
    const float value = readSingle(settings, key, fallback);
    return static_cast<int>(std::fabs(value) <= MaxCoordinateTwips ? value : fallback);
}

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

} // namespace

frmNotes::frmNotes(QuizState& state, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), s(state) {
    setObjectName(QStringLiteral("frmNotes"));
    setWindowTitle(QStringLiteral("Notes"));
    resize(toPixels(6270), toPixels(1125));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(12);
    font.setBold(true);
    Text1->setFont(font);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->viewport()->setCursor(Qt::IBeamCursor);
    Text1->move(toPixels(120), 0);
    connect(Text1, &QPlainTextEdit::textChanged, this, &frmNotes::Text1_Change);
}

QString frmNotes::text() const {
    return fromBoxText(Text1->document()->toRawText());
}

void frmNotes::setText(const QString& text) {
    if (!boxHolds(Text1->document()->toRawText(), text))
        Text1->setPlainText(toBoxText(text));
}

void frmNotes::Text1_Change() {
    s.DataChanged = true;
}

void frmNotes::Form_Load() {
    setText(s.NotesText);

    QSettings settings;
    settings.beginGroup(SettingsGroup);
    loadedTwips = QRect(readTwips(settings, KeyNotesLeft, DefaultNotesLeft),
                        readTwips(settings, KeyNotesTop, DefaultNotesTop),
                        readTwips(settings, KeyNotesWidth, DefaultNotesWidth),
                        readTwips(settings, KeyNotesHeight, DefaultNotesHeight));
    move(toPixels(loadedTwips.x()), toPixels(loadedTwips.y()));
    QSize outer(std::max(1, toPixels(loadedTwips.width())),
                std::max(1, toPixels(loadedTwips.height())));
    // A window larger than the desktop cannot be seen whole, and its backing
    // store alone could take gigabytes.
    if (const QScreen* desktop = screen())
        outer = outer.boundedTo(desktop->virtualSize());
    resize(outer);
    framePending = true;
    Form_Resize();
}

void frmNotes::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!framePending)
        return;
    framePending = false;
    // The stored size is the outer one, title bar and borders included.
    QTimer::singleShot(0, this, [this] {
        const QSize frame = frameGeometry().size() - size();
        if (frame.width() > 0 || frame.height() > 0)
            resize(size() - frame);
    });
}

void frmNotes::Form_Resize() {
    const QSize outer = frameGeometry().size();
    const int outerHeight = toTwips(outer.height());
    Text1->resize(std::max(0, toPixels(toTwips(outer.width()) - 350)),
                  outerHeight > 600 ? toPixels(outerHeight - 600) : Text1->height());
}

void frmNotes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmNotes::Form_Unload() {
    unloading = true;
    const QRect outer = frameGeometry();
    QSettings settings;
    settings.beginGroup(SettingsGroup);
    writeNumber(settings, KeyNotesLeft, toTwips(outer.x()));
    writeNumber(settings, KeyNotesTop, toTwips(outer.y()));
    writeNumber(settings, KeyNotesWidth, toTwips(outer.width()));
    writeNumber(settings, KeyNotesHeight, toTwips(outer.height()));
    s.NotesText = text();
}

void frmNotes::closeEvent(QCloseEvent* event) {
    // The window has no close button; only the Notes toggle and the end of
    // the program unload it.
    if (unloading)
        event->accept();
    else
        event->ignore();
}

void frmNotes::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    paintBackground(p, event->rect());
}

} // namespace vocarium
