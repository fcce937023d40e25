#pragma once

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace test {

// The shared hostile inputs, one a line; a few built-in ones when the file is
// not beside the repository.
inline QStringList hostileInputLines()
{
    const QString path =
        QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../../shared/data/hostile-inputs.txt");
    QFile f(path);
    QStringList lines;
    if (f.open(QIODevice::ReadOnly)) {
        lines = QString::fromUtf8(f.readAll()).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }
    if (lines.isEmpty())
        lines = {QStringLiteral("O'BRIEN"),
                 QStringLiteral("' OR '1'='1"),
                 QStringLiteral("%_%"),
                 QStringLiteral("   leading and trailing   "),
                 QStringLiteral("PE\u00D1AFRANCIA"),
                 QStringLiteral("\u6771\u4EAC"),
                 QString(300, u'A')};
    return lines;
}

} // namespace test
