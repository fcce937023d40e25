#include "shared/RichTextMarkup.h"

#include <QList>
#include <QStringList>

namespace shared {

namespace {

struct Format {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0; // 0: the box's own size
    bool skip = false;  // inside a header group
    bool operator==(const Format&) const = default;
};

struct Run {
    QString text;
    Format format;
};

// One paragraph is a list of runs; a line break is a run "\n".
using Paragraph = QList<Run>;

// Header groups whose text is not shown.
bool isDestination(const QString& word)
{
    static const QStringList words = {
        QStringLiteral("fonttbl"),   QStringLiteral("colortbl"), QStringLiteral("stylesheet"),
        QStringLiteral("info"),      QStringLiteral("pict"),     QStringLiteral("header"),
        QStringLiteral("footer"),    QStringLiteral("object"),   QStringLiteral("listtable"),
        QStringLiteral("generator"), QStringLiteral("themedata")};
    return words.contains(word);
}

// Windows-1252 for the \'hh escapes (0x80-0x9F differ from Latin-1).
QChar cp1252(int byte)
{
    static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    if (byte >= 0x80 && byte < 0xA0)
        return QChar(high[byte - 0x80]);
    return QChar(byte);
}

QList<Paragraph> parse(const QString& s)
{
    QList<Paragraph> paragraphs(1);
    QList<Format> stack;
    Format f;
    int skipUnicode = 0; // characters standing in for a \u character
    auto put = [&](const QString& text) {
        if (f.skip || text.isEmpty())
            return;
        Paragraph& p = paragraphs.last();
        if (!p.isEmpty() && p.last().format == f && p.last().text != QStringLiteral("\n"))
            p.last().text += text;
        else
            p.append(Run{text, f});
    };
    const qsizetype n = s.size();
    qsizetype i = 0;
    bool groupStart = false; // the last token opened a group
    while (i < n) {
        const QChar c = s.at(i);
        if (c == u'{') {
            stack.append(f);
            groupStart = true;
            ++i;
            continue;
        }
        if (c == u'}') {
            if (!stack.isEmpty())
                f = stack.takeLast();
            groupStart = false;
            ++i;
            continue;
        }
        if (c == u'\\') {
            const bool opensGroup = groupStart;
            groupStart = false;
            if (i + 1 >= n)
                break;
            const QChar d = s.at(i + 1);
            if (d == u'\\' || d == u'{' || d == u'}') {
                if (skipUnicode > 0)
                    --skipUnicode;
                else
                    put(QString(d));
                i += 2;
                continue;
            }
            if (d == u'\'') {
                bool ok = false;
                const int byte = s.mid(i + 2, 2).toInt(&ok, 16);
                if (skipUnicode > 0)
                    --skipUnicode;
                else if (ok)
                    put(QString(cp1252(byte)));
                i += 4;
                continue;
            }
            if (d == u'*') {
                // An optional destination the reader does not know: dropped.
                f.skip = true;
                i += 2;
                continue;
            }
            if (!d.isLetter()) {
                if (d == u'~')
                    put(QString(QChar(0xA0)));
                else if (d == u'_')
                    put(QStringLiteral("-"));
                i += 2;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && s.at(j).isLetter() && s.at(j).unicode() < 128)
                ++j;
            const QString word = s.mid(i + 1, j - i - 1);
            qsizetype k = j;
            if (k < n && s.at(k) == u'-')
                ++k;
            while (k < n && s.at(k).isDigit())
                ++k;
            const QString digits = s.mid(j, k - j);
            const bool hasParam = !digits.isEmpty() && digits != QStringLiteral("-");
            const int param = hasParam ? digits.toInt() : 0;
            if (k < n && s.at(k) == u' ')
                ++k; // the blank that ends a control word belongs to it
            i = k;

            if (opensGroup && isDestination(word)) {
                f.skip = true;
            } else if (word == QStringLiteral("b")) {
                f.bold = !hasParam || param != 0;
            } else if (word == QStringLiteral("i")) {
                f.italic = !hasParam || param != 0;
            } else if (word == QStringLiteral("ul")) {
                f.underline = !hasParam || param != 0;
            } else if (word == QStringLiteral("ulnone")) {
                f.underline = false;
            } else if (word == QStringLiteral("fs")) {
                f.halfPoints = hasParam ? param : 0;
            } else if (word == QStringLiteral("plain")) {
                const bool skip = f.skip;
                f = Format{};
                f.skip = skip;
            } else if (word == QStringLiteral("par") || word == QStringLiteral("sect")) {
                if (!f.skip)
                    paragraphs.append(Paragraph{});
            } else if (word == QStringLiteral("line")) {
                if (!f.skip)
                    paragraphs.last().append(Run{QStringLiteral("\n"), f});
            } else if (word == QStringLiteral("tab")) {
                put(QStringLiteral("\t"));
            } else if (word == QStringLiteral("u") && hasParam) {
                put(QString(QChar(char16_t(param < 0 ? param + 65536 : param))));
                skipUnicode = 1;
            }
            // Every other control word is dropped.
            continue;
        }
        groupStart = false;
        if (c == u'\r' || c == u'\n') {
            ++i;
            continue;
        }
        if (skipUnicode > 0) {
            --skipUnicode;
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && s.at(j) != u'\\' && s.at(j) != u'{' && s.at(j) != u'}' && s.at(j) != u'\r' && s.at(j) != u'\n')
            ++j;
        put(s.mid(i, j - i));
        i = j;
    }
    // A closing \par leaves an empty last paragraph: it is no paragraph of its own.
    if (paragraphs.size() > 1 && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    return paragraphs;
}

QString runHtml(const Run& r)
{
    if (r.text == QStringLiteral("\n"))
        return QStringLiteral("<br/>");
    QString text = r.text.toHtmlEscaped();
    text.replace(QStringLiteral("\t"), QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"));
    // Runs of blanks are kept as typed.
    text.replace(QStringLiteral("  "), QStringLiteral("&nbsp; "));
    QStringList style;
    if (r.format.bold)
        style << QStringLiteral("font-weight:bold");
    if (r.format.italic)
        style << QStringLiteral("font-style:italic");
    if (r.format.underline)
        style << QStringLiteral("text-decoration:underline");
    if (r.format.halfPoints > 0)
        style << QStringLiteral("font-size:%1pt").arg(r.format.halfPoints / 2.0);
    if (style.isEmpty())
        return text;
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style.join(u';'), text);
}

} // namespace

bool IsRichTextMarkup(const QString& text)
{
    return text.trimmed().startsWith(QStringLiteral("{\\rtf"));
}

QString RichTextToHtml(const QString& markup)
{
    QString html;
    if (!IsRichTextMarkup(markup)) {
        for (const QString& line : markup.split(u'\n'))
            html += QStringLiteral("<p style=\"margin:0\">") + QString(line).remove(u'\r').toHtmlEscaped() +
                    QStringLiteral("</p>");
        return html;
    }
    for (const Paragraph& p : parse(markup)) {
        html += QStringLiteral("<p style=\"margin:0\">");
        if (p.isEmpty())
            html += QStringLiteral("&nbsp;");
        for (const Run& r : p)
            html += runHtml(r);
        html += QStringLiteral("</p>");
    }
    return html;
}

QString RichTextToPlain(const QString& markup)
{
    if (!IsRichTextMarkup(markup))
        return markup;
    QStringList lines;
    for (const Paragraph& p : parse(markup)) {
        QString line;
        for (const Run& r : p)
            line += r.text;
        lines << line;
    }
    return lines.join(u'\n');
}

} // namespace shared
