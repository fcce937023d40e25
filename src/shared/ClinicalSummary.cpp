#include "shared/ClinicalSummary.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace shared {

QColor fromWindowsColour(qint32 colour)
{
    const quint32 c = quint32(colour);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void AppendClinicalText(QTextCursor& box, const QString& text, qint16 size, const QString& fontName, qint32 colour,
                        bool italic, bool prepend)
{
    QTextCharFormat format = box.charFormat();
    format.setFontFamilies({fontName});
    format.setForeground(fromWindowsColour(colour));
    if (size > 0)
        format.setFontPointSize(size);
    format.setFontItalic(italic);

    // The box keeps one line break where the text has a carriage return and line feed.
    QString added = text;
    added.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString selected = box.selectedText();
    box.insertText(prepend ? added + selected : selected + added, format);
}

void ClinicalSummary::AppendClinicalText(const QString& text, qint16 size, const QString& fontName, qint32 colour,
                                         bool italic, bool /*prepend*/)
{
    runs_.append({text, size, fontName, colour, italic});
}

QString ClinicalSummary::plainText() const
{
    QString out;
    for (const ClinicalRun& r : runs_)
        out += r.text;
    return out;
}

void ClinicalSummary::writeTo(QTextCursor& box) const
{
    box.select(QTextCursor::Document);
    box.removeSelectedText();
    for (const ClinicalRun& r : runs_)
        shared::AppendClinicalText(box, r.text, qint16(r.size), r.fontName, r.colour, r.italic, false);
}

} // namespace shared
