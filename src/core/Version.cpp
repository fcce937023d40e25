#include "core/Version.h"

#include <QStringList>

namespace core {

namespace {

QString plainDecimal(const QString& part)
{
    const QString t = part.trimmed();
    if (t.isEmpty())
        return QStringLiteral("0");
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return QStringLiteral("0");
    qsizetype first = 0;
    while (first < t.size() - 1 && t[first] == u'0')
        ++first;
    return t.mid(first);
}

} // namespace

QString versionText(const QString& major, const QString& minor, const QString& revision)
{
    return QStringList{plainDecimal(major), plainDecimal(minor), plainDecimal(revision)}.join(u'.');
}

QString programVersion()
{
#if defined(HD_VERSION_MAJOR) && defined(HD_VERSION_MINOR) && defined(HD_VERSION_PATCH)
    return HD_VERSION_OF(HD_VERSION_MAJOR, HD_VERSION_MINOR, HD_VERSION_PATCH);
#else
    return versionText({}, {}, {});
#endif
}

} // namespace core
