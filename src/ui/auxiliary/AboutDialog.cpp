/*
 * Builds a fixed-size modal window with the program's icon, title, version and terms, and starts
 * the system's information tool from a button. The constructor places the widgets by hand in
 * twips, as there is no layout, and paintEvent adds a dividing line that no widget draws. The tool
 * button runs startSystemInfo, which gets a path through readRegistryText and hands it to the
 * starter. The store, the starter and the message boxes are reached through the outside member.
 */
#include "ui/auxiliary/AboutDialog.h"

#include "core/SystemInfoTools.h"
#include "core/Twips.h"
#include "core/Version.h"
#include "ui/common/ObjectNames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace vocarium {

namespace {

// The context is spelled out because a free function has no tr() of its own; the text then sits
// with the dialog's other translations.
QString unavailableText() {
    return QCoreApplication::translate("vocarium::AboutDialog",
                                       "System Information Is Unavailable At This Time");
}

QFont dialogFont(double points, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, QLatin1String name, const QString& text, QRect place) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(place);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Changes a copy of the palette and sets it back, as a widget's own is read-only. WindowText, the
// role a label draws its text with, is set for the active, inactive and disabled states alike.
void blackText(QLabel* l) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
}

// The general form of the number that "&h" and the hexadecimal digits spell:
// the 32-bit value they make, in plain decimal (&hFFFFFFFF is -1).
QString numberText(std::uint32_t n) {
    // The bits stay and only the reading of the sign changes: 0x80000000 gives -2147483648, while
    // 0x7FFFFFFF stays 2147483647.
    return QString::number(static_cast<std::int32_t>(n));
}

} // namespace

AboutDialog::AboutDialog(Outside outsideWorld, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      outside(outsideWorld) {
    setObjectName(objectName::aboutDialog);
    setWindowTitle(tr("About Vocarium"));
    setModal(true);
    setFont(dialogFont(8));
    setFixedSize(toPixels(5655), toPixels(2520));

    auto* iconLabel = new QLabel(this);
    iconLabel->setObjectName(objectName::aboutIconLabel);
    iconLabel->move(toPixels(240), toPixels(240));
    // A plain label leaves its background unpainted; without this the grey would not show behind
    // clear parts of the picture.
    iconLabel->setAutoFillBackground(true);
    QPalette grey = iconLabel->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    iconLabel->setPalette(grey);
    // The box takes the size of its picture.
    const QPixmap icon(QStringLiteral(":/vocarium.png"));
    iconLabel->setPixmap(icon);
    iconLabel->resize(icon.size());

    QLabel* titleLabel =
        label(this, objectName::aboutTitleLabel, ApplicationTitle, twipsRect(2280, 240, 3045, 480));
    titleLabel->setFont(dialogFont(15.75, true));
    blackText(titleLabel);
    label(this, objectName::aboutVersionLabel, tr("Version ") + QLatin1String(VersionText),
          twipsRect(2280, 780, 3045, 225));
    QLabel* descriptionLabel =
        label(this, objectName::aboutDescriptionLabel,
              tr("Spanish and English vocabulary quizzes."), twipsRect(2400, 1125, 3045, 210));
    blackText(descriptionLabel);
    QLabel* disclaimerLabel = label(this, objectName::aboutDisclaimerLabel,
                                    tr("Free software under the MIT licence: use, copy and "
                                       "change it freely. It comes as it is, without "
                                       "warranty of any kind."),
                                    twipsRect(255, 1665, 3870, 705));
    disclaimerLabel->setWordWrap(true);
    blackText(disclaimerLabel);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(objectName::aboutOkButton);
    okButton->setGeometry(twipsRect(4245, 1665, 1260, 345));
    okButton->setDefault(true);
    auto* systemInfoButton = new QPushButton(tr("&System Info..."), this);
    systemInfoButton->setObjectName(objectName::systemInfoButton);
    systemInfoButton->setGeometry(twipsRect(4260, 2115, 1245, 345));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(systemInfoButton, &QPushButton::clicked, this, &AboutDialog::startSystemInfo);
    setTabOrder(okButton, systemInfoButton);
    okButton->setFocus();
}

// Tries two values of the store: one with the tool's path, then one with its folder. The second is
// read only if the first cannot be, so a path that is found but fails to start leads straight to
// the message, not on to the folder.
void AboutDialog::startSystemInfo() {
    QString path;
    if (readRegistryText(HKEY_LOCAL_MACHINE, SysInfoPathKey, SysInfoPathValue, path)) {
        // Named outright: started without a look for the file first.
        if (outside.starter.start(path, systemInfoArguments(QFileInfo(path).fileName())))
            return;
    } else if (readRegistryText(HKEY_LOCAL_MACHINE, SysInfoFolderKey, SysInfoFolderValue, path)) {
        // The folder of a tool: the first of the known tools it holds.
        for (const SystemInfoTool& tool : SystemInfoTools) {
            const QString file = path + u'/' + tool.fileName;
            if (outside.starter.fileExists(file)) {
                if (outside.starter.start(file, tool.arguments))
                    return;
                // Only the first tool present is tried; if it will not start, the message follows
                // rather than an attempt with the next.
                break;
            }
        }
    }
    outside.boxes.show(unavailableText(), MsgButtons::OK, MsgIcon::None, {});
}

bool AboutDialog::readRegistryText(std::uint32_t root, const QString& key, const QString& valueName,
                                   QString& text) {
    const RegistryValue value = outside.registry.read(root, key, valueName, RegistryBufferBytes);
    switch (value.kind) {
    case RegistryValue::Kind::Missing:
    case RegistryValue::Kind::TooLong:
        text.clear();
        return false;
    case RegistryValue::Kind::String:
        text = value.text;
        break;
    case RegistryValue::Kind::Number:
        text = numberText(value.number);
        break;
    case RegistryValue::Kind::Other:
        break;
    }
    return true;
}

void AboutDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The etched line: a white line two pixels high under a grey one.
    QPainter p(this);
    const int y = toPixels(1440);
    // A QRect made from two points includes both corners, so y to y + 1 is two rows. The grey must
    // be drawn second: it covers the upper row and leaves the lower one white.
    p.fillRect(QRect(QPoint(toPixels(240), y), QPoint(toPixels(5450), y + 1)), Qt::white);
    p.fillRect(QRect(QPoint(toPixels(225), y), QPoint(toPixels(5450), y)), QColor(128, 128, 128));
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    // OK is the cancel button too: Esc presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        // Goes through the button so that Esc ends in accept(); the base class would call reject()
        // for this key.
        okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vocarium
