/*
 * Gives windows their toolbars: one function fixes how the bar looks, the other appends an icon
 * action whose words are only in its tooltip.
 */
#include "ui/common/ToolButtons.h"

#include "ui/common/ObjectNames.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QToolBar>

namespace vocarium {

void setUpToolBar(QToolBar* bar) {
    bar->setObjectName(objectName::toolbar);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

QAction* addToolButton(QToolBar* bar, const ToolButtonLook& look) {
    const QString key = QString::fromLatin1(look.key);
    // An empty key gets no special handling, so a separator has to be added by the caller.
    QAction* button = bar->addAction(
        QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(look.icon))), QString());
    button->setObjectName(objectName::toolButton + key);
    button->setToolTip(QCoreApplication::translate("vocarium::ToolBar", look.tooltip));
    button->setData(key);
    return button;
}

} // namespace vocarium
