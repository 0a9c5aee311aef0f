#include "AboutDialog.h"

#include "SystemInfoTools.h"
#include "Twips.h"
#include "Version.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace vocarium {

namespace {

const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

QFont dialogFont(double points, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(place);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

void blackText(QLabel* l) {
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(pal);
}

// The general form of the number that "&h" and the hexadecimal digits spell:
// the 32-bit value they make, in plain decimal (&hFFFFFFFF is -1).
QString numberText(std::uint32_t n) {
    return QString::number(static_cast<std::int32_t>(n));
}

} // namespace

AboutDialog::AboutDialog(Outside outsideWorld, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      outside(outsideWorld) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Vocarium"));
    setModal(true);
    setFont(dialogFont(8));
    setFixedSize(toPixels(5655), toPixels(2520));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->move(toPixels(240), toPixels(240));
    picIcon->setAutoFillBackground(true);
    QPalette grey = picIcon->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    picIcon->setPalette(grey);
    // The box takes the size of its picture.
    const QPixmap icon(QStringLiteral(":/vocarium.png"));
    picIcon->setPixmap(icon);
    picIcon->resize(icon.size());

    lblTitle = label(this, "lblTitle", QStringLiteral("Application Title"),
                     twipsRect(2280, 240, 3045, 480));
    lblTitle->setFont(dialogFont(15.75, true));
    blackText(lblTitle);
    lblVersion =
        label(this, "lblVersion", QStringLiteral("Version"), twipsRect(2280, 780, 3045, 225));
    lblDescription =
        label(this, "lblDescription", QStringLiteral("Spanish and English vocabulary quizzes."),
              twipsRect(2400, 1125, 3045, 210));
    blackText(lblDescription);
    lblDisclaimer = label(this, "lblDisclaimer",
                          QStringLiteral("Free software under the MIT licence: use, copy and "
                                         "change it freely. It comes as it is, without "
                                         "warranty of any kind."),
                          twipsRect(255, 1665, 3870, 705));
    lblDisclaimer->setWordWrap(true);
    blackText(lblDisclaimer);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(4245, 1665, 1260, 345));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(twipsRect(4260, 2115, 1245, 345));
    connect(cmdOK, &QPushButton::clicked, this, &AboutDialog::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutDialog::cmdSysInfo_Click);
    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();
}

void AboutDialog::Form_Load() {
    lblVersion->setText(QStringLiteral("Version ") + QLatin1String(VersionText));
    lblTitle->setText(ApplicationTitle);
}

void AboutDialog::cmdOK_Click() {
    accept();
}

void AboutDialog::cmdSysInfo_Click() {
    StartSysInfo();
}

void AboutDialog::StartSysInfo() {
    QString SysInfoPath;
    if (GetKeyValue(HKEY_LOCAL_MACHINE, SysInfoPathKey, SysInfoPathValue, SysInfoPath)) {
        // Named outright: started without a look for the file first.
        if (outside.starter.start(SysInfoPath,
                                  systemInfoArguments(QFileInfo(SysInfoPath).fileName())))
            return;
    } else if (GetKeyValue(HKEY_LOCAL_MACHINE, SysInfoFolderKey, SysInfoFolderValue, SysInfoPath)) {
        // The folder of a tool: the first of the known tools it holds.
        for (const SystemInfoTool& tool : SystemInfoTools) {
            const QString file = SysInfoPath + u'/' + tool.fileName;
            if (outside.starter.fileExists(file)) {
                if (outside.starter.start(file, tool.arguments))
                    return;
                break;
            }
        }
    }
    outside.boxes.show(Unavailable, MsgButtons::OK, MsgIcon::None, {});
}

bool AboutDialog::GetKeyValue(const std::uint32_t& KeyRoot, const QString& KeyName,
                              const QString& SubKeyRef, QString& KeyVal) {
    const RegistryValue value =
        outside.registry.read(KeyRoot, KeyName, SubKeyRef, RegistryBufferBytes);
    switch (value.kind) {
    case RegistryValue::Kind::Missing:
    case RegistryValue::Kind::TooLong:
        KeyVal.clear();
        return false;
    case RegistryValue::Kind::String:
        KeyVal = value.text;
        break;
    case RegistryValue::Kind::Number:
        KeyVal = numberText(value.number);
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
    p.fillRect(QRect(QPoint(toPixels(240), y), QPoint(toPixels(5450), y + 1)), Qt::white);
    p.fillRect(QRect(QPoint(toPixels(225), y), QPoint(toPixels(5450), y)), QColor(128, 128, 128));
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    // OK is the cancel button too: Esc presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vocarium
