#include "support/HostileInputs.h"

#include <QFile>
#include <stdexcept>

namespace test {

QStringList hostileInputs()
{
    QFile f(QStringLiteral(HD_SOURCE_DIR "/tests/data/hostile-inputs.txt"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read tests/data/hostile-inputs.txt");
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    if (lines.isEmpty())
        throw std::runtime_error("tests/data/hostile-inputs.txt is empty");
    return lines;
}

} // namespace test
