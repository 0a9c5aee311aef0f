#include "core/Outside.h"

#include "core/Version.h"

#include <QStringList>

namespace vocarium {

QString MessageRequest::shownTitle() const {
    return title.isEmpty() ? ApplicationTitle : title;
}

QString withChosenTypeExtension(const QString& typed, const QString& filter, qsizetype chosenType) {
    const QString name = typed.mid(typed.lastIndexOf(u'/') + 1);
    if (name.isEmpty())
        return typed;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        for (const QString& pattern : parts[i].split(u';')) {
            // "*" takes any name; "*.csv" one that ends so, in any case, as
            // the readers and writers see the ending.
            if (pattern == u"*" ||
                (pattern.startsWith(u"*.") &&
                 name.endsWith(QStringView(pattern).mid(1), Qt::CaseInsensitive)))
                return typed;
        }
    }
    const qsizetype at = 2 * chosenType + 1;
    if (chosenType < 0 || at >= parts.size())
        return typed;
    const QString first = parts[at].section(u';', 0, 0);
    if (!first.startsWith(u"*.") || first.size() < 3)
        return typed;
    // "out." means no more than "out".
    return typed + (name.endsWith(u'.') ? first.mid(2) : first.mid(1));
}

} // namespace vocarium
