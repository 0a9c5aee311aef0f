#include "OptionsDialog.h"

#include "Twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

namespace vocarium {

namespace {

QRadioButton* option(QGroupBox* frame, const char* name, const QString& caption, QRect place) {
    auto* button = new QRadioButton(caption, frame);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
}

QPushButton* command(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    // Neither button is the default: Enter presses neither, not even the one
    // with the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

OptionsDialog::OptionsDialog(Settings& settingsToChange, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      settings(settingsToChange) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    setSizeGripEnabled(false);
    // Small enough that the long Spanish caption fits its button on one line,
    // with room to spare for a font that renders a little wider.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(7.5);
    setFont(font);
    resize(toPixels(6510), toPixels(3075));

    Language = new QGroupBox(QStringLiteral("Language"), this);
    Language->setObjectName(QStringLiteral("Language"));
    Language->setGeometry(twipsRect(120, 0, 6255, 1335));
    Option1 = option(
        Language, "Option1",
        QStringLiteral(
            "Spanish   (Automatically changes  a, e, i, o, u, n  to their spanish equivalents)"),
        twipsRect(240, 360, 5895, 375));
    Option2 = option(Language, "Option2", QStringLiteral("English   (Does not change anything)"),
                     twipsRect(240, 720, 5895, 495));

    Effects = new QGroupBox(QStringLiteral("ColorRamp on Correct answer"), this);
    Effects->setObjectName(QStringLiteral("Effects"));
    Effects->setGeometry(twipsRect(2040, 1440, 2415, 975));
    Option3 = option(Effects, "Option3", QStringLiteral("On"), twipsRect(600, 360, 615, 375));
    Option4 = option(Effects, "Option4", QStringLiteral("Off"), twipsRect(1440, 240, 735, 615));

    // One group per frame: a choice in one frame leaves the other alone.
    languageGroup = new QButtonGroup(Language);
    languageGroup->addButton(Option1);
    languageGroup->addButton(Option2);
    effectsGroup = new QButtonGroup(Effects);
    effectsGroup->addButton(Option3);
    effectsGroup->addButton(Option4);
    // As designed, before the first activation sets them.
    Option1->setChecked(true);
    Option3->setChecked(true);

    OK = command(this, "OK", QStringLiteral("OK"), twipsRect(480, 2520, 1575, 495));
    Command1 =
        command(this, "Command1", QStringLiteral("Cancel"), twipsRect(4440, 2520, 1575, 495));
    connect(OK, &QPushButton::clicked, this, &OptionsDialog::OK_Click);
    connect(Command1, &QPushButton::clicked, this, &OptionsDialog::Command1_Click);

    setTabOrder(Language, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Effects);
    setTabOrder(Effects, Option3);
    setTabOrder(Option3, Option4);
    setTabOrder(Option4, OK);
    setTabOrder(OK, Command1);
}

void OptionsDialog::Form_Activate() {
    (settings.spanish() ? Option1 : Option2)->setChecked(true);
    (settings.colorRamp() ? Option3 : Option4)->setChecked(true);
}

void OptionsDialog::OK_Click() {
    settings.setSpanish(Option1->isChecked());
    settings.setColorRamp(Option3->isChecked());
    accept();
}

void OptionsDialog::Command1_Click() {
    reject();
}

void OptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every showing takes the options as they are now. A window system's own
    // show (a restore) is no new showing, and neither is coming back from
    // another program: both would throw away the choices being made.
    if (!event->spontaneous())
        Form_Activate();
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
    // No cancel button and no default button: Esc and Enter do nothing.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace vocarium
