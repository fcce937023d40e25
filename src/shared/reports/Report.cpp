#include "shared/reports/Report.h"

#include "core/Money.h"
#include "db/Connection.h"
#include "shared/RichTextMarkup.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <kainjow/mustache.hpp>

namespace shared::reports {

namespace {

namespace mu = kainjow::mustache;

const QRegularExpression& identifierPattern()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re;
}

const QRegularExpression& sectionPattern()
{
    static const QRegularExpression re(
        QStringLiteral(
            "^\\[(report|parameters|tables|query|rows|group|format|layout|subreport|end)(?:\\s+(\\w+))?\\]\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

FieldType fieldType(const QString& text, const QString& where)
{
    const QString t = text.trimmed().toLower();
    if (t == u"text")
        return FieldType::Text;
    if (t == u"number")
        return FieldType::Number;
    if (t == u"date")
        return FieldType::Date;
    if (t == u"datetime" || t == u"date-time")
        return FieldType::DateTime;
    throw ReportError(QStringLiteral("%1: unknown field type \"%2\".").arg(where, text.trimmed()));
}

// "key: value" or "key = value"; false when the line has neither.
bool splitPair(const QString& line, QString& key, QString& value)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i] == u':' || line[i] == u'=') {
            at = i;
            break;
        }
    if (at <= 0)
        return false;
    key = line.left(at).trimmed();
    value = line.mid(at + 1).trimmed();
    return !key.isEmpty();
}

QStringList splitList(const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts))
        if (!part.trimmed().isEmpty())
            out.append(part.trimmed());
    return out;
}

std::string utf8(const QString& s)
{
    return s.toStdString();
}

} // namespace

int ParameterField::ValueType() const
{
    switch (type) {
    case FieldType::Date:
        return 10;
    case FieldType::DateTime:
        return 16;
    case FieldType::Number:
        return 7;
    case FieldType::Text:
        break;
    }
    return 12;
}

QString ReportTable::sqlName(const QString& reportName) const
{
    const QStringList parts = Location.split(u'.');
    for (const QString& p : parts)
        if (!p.isEmpty() && !identifierPattern().match(p).hasMatch())
            throw ReportError(QStringLiteral("The table location \"%1\" of the report \"%2\" is not a table name.")
                                  .arg(Location, reportName));
    if (parts.size() == 1) {
        if (parts[0].isEmpty())
            throw ReportError(
                QStringLiteral("The table \"%1\" of the report \"%2\" has no location.").arg(name, reportName));
        if (!logOn.database.isEmpty() && identifierPattern().match(logOn.database).hasMatch())
            return logOn.database + QStringLiteral("..") + parts[0];
        return parts[0];
    }
    if (parts.size() != 3 || parts[0].isEmpty() || parts[2].isEmpty())
        throw ReportError(QStringLiteral("The table location \"%1\" of the report \"%2\" is not a table name.")
                              .arg(Location, reportName));
    return parts[0] + QStringLiteral("..") + parts[2];
}

// --- Opening ------------------------------------------------------------------------

std::shared_ptr<Report> Report::open(const QString& path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    const QFileInfo info(p);
    const QString stem = info.fileName().section(u'.', 0, 0);
    QDir dir = info.dir();
    if (!dir.exists()) { // the folder in another letter case ("REPORTS" for Reports/)
        const QDir parent(QFileInfo(dir.path()).path());
        for (const QString& d : parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (d.compare(dir.dirName(), Qt::CaseInsensitive) == 0) {
                dir = QDir(parent.filePath(d));
                break;
            }
        }
    }
    QString found;
    if (!stem.isEmpty() && dir.exists()) {
        const QStringList files = dir.entryList(QDir::Files);
        for (const QString& f : files) {
            const QString base = f.section(u'.', 0, 0);
            if (base == stem) { // the exact name first
                found = f;
                break;
            }
            if (found.isEmpty() && base.compare(stem, Qt::CaseInsensitive) == 0)
                found = f;
        }
    }
    if (found.isEmpty())
        throw ReportError(QStringLiteral("The report template \"%1\" was not found in %2.")
                              .arg(info.fileName(), QDir::toNativeSeparators(dir.path())));
    QFile file(dir.filePath(found));
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("The report template \"%1\" could not be read: %2.")
                              .arg(info.fileName(), file.errorString()));
    return parse(found.section(u'.', 0, 0), QString::fromUtf8(file.readAll()));
}

std::shared_ptr<Report> Report::parse(const QString& name, const QString& text)
{
    auto report = std::make_shared<Report>();
    report->name = name;
    const QStringList lines = text.split(u'\n');
    QString section;
    QString sectionName;
    QStringList body; // lines of the current query, layout or subreport
    int subDepth = 0;

    auto where = [&](int lineNo) {
        return QStringLiteral("Report template \"%1\", line %2").arg(name).arg(lineNo + 1);
    };
    auto finish = [&] {
        if (section == u"query")
            report->queries.append({sectionName, body.join(u'\n')});
        else if (section == u"layout")
            report->layout = body.join(u'\n');
        else if (section == u"subreport") {
            auto sub = parse(sectionName, body.join(u'\n'));
            report->subreports.append(sub);
        }
        body.clear();
    };

    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        const auto m = sectionPattern().match(line);
        if (section == u"subreport") {
            // Everything up to the matching [end subreport] belongs to the subreport.
            if (m.hasMatch() && m.captured(1).compare(u"subreport", Qt::CaseInsensitive) == 0)
                ++subDepth;
            if (m.hasMatch() && m.captured(1).compare(u"end", Qt::CaseInsensitive) == 0) {
                if (subDepth == 0) {
                    finish();
                    section.clear();
                    continue;
                }
                --subDepth;
            }
            body.append(line);
            continue;
        }
        if (m.hasMatch()) {
            finish();
            section = m.captured(1).toLower();
            sectionName = m.captured(2);
            if ((section == u"query" || section == u"rows" || section == u"group" || section == u"subreport") &&
                sectionName.isEmpty())
                throw ReportError(QStringLiteral("%1: the section has no name.").arg(where(i)));
            if (section == u"end")
                throw ReportError(QStringLiteral("%1: [end] without a subreport.").arg(where(i)));
            if (section == u"group")
                report->groups.append({sectionName, {}, {}, {}});
            if (section == u"rows")
                report->givenRows.append({sectionName, {}, {}});
            continue;
        }
        if (section == u"query" || section == u"layout") {
            body.append(line);
            continue;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        QString key, value;
        if (section.isEmpty() || !splitPair(trimmed, key, value))
            throw ReportError(QStringLiteral("%1: cannot read \"%2\".").arg(where(i), trimmed));
        if (section == u"report") {
            if (key.compare(u"title", Qt::CaseInsensitive) == 0)
                report->ReportTitle = value;
        } else if (section == u"parameters") {
            report->ParameterFields.append({key, fieldType(value, where(i)), QVariant(), false});
        } else if (section == u"tables") {
            if (!identifierPattern().match(key).hasMatch())
                throw ReportError(QStringLiteral("%1: \"%2\" is not a table name.").arg(where(i), key));
            report->Tables.append({key, value, {}, false});
        } else if (section == u"format") {
            report->formats.insert(key.toLower(), value);
        } else if (section == u"rows") {
            if (key.compare(u"columns", Qt::CaseInsensitive) != 0)
                throw ReportError(QStringLiteral("%1: unknown rows setting \"%2\".").arg(where(i), key));
            report->givenRows.last().fields = splitList(value);
        } else if (section == u"group") {
            GroupDef& g = report->groups.last();
            if (key.compare(u"from", Qt::CaseInsensitive) == 0)
                g.from = value;
            else if (key.compare(u"by", Qt::CaseInsensitive) == 0)
                g.by = splitList(value);
            else if (key.compare(u"sum", Qt::CaseInsensitive) == 0)
                g.sums = splitList(value);
            else
                throw ReportError(QStringLiteral("%1: unknown group setting \"%2\".").arg(where(i), key));
        }
    }
    if (section == u"subreport")
        throw ReportError(QStringLiteral("Report template \"%1\": the subreport \"%2\" has no [end subreport].")
                              .arg(name, sectionName));
    finish();
    return report;
}

bool Report::setParameter(const QString& fieldName, const QVariant& value)
{
    for (ParameterField& f : ParameterFields)
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0) {
            f.value = value;
            f.hasValue = true;
            return true;
        }
    return false;
}

Report& Report::OpenSubreport(const QString& subreportName)
{
    for (auto& sub : subreports)
        if (sub->name.compare(subreportName, Qt::CaseInsensitive) == 0)
            return *sub;
    throw ReportError(QStringLiteral("The report \"%1\" has no subreport \"%2\".").arg(name, subreportName));
}

// --- Values ---------------------------------------------------------------------------

QDateTime readReportDate(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    case QMetaType::QDateTime:
        return value.toDateTime();
    default:
        break;
    }
    if (value.isNull())
        return {};
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?)?\\s*$"));
    const auto m = re.match(value.toString());
    if (!m.hasMatch())
        return {};
    const QDate d(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (!d.isValid())
        return {};
    int h = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int mi = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int s = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    const QString ap = m.captured(7).toUpper();
    if (!ap.isEmpty()) {
        if (h < 1 || h > 12)
            return {};
        h = (h % 12) + (ap == u"PM" ? 12 : 0);
    }
    const QTime t(h, mi, s);
    if (!t.isValid())
        return {};
    return QDateTime(d, t);
}

QVariant Report::bindValue(const QString& field, const QString& modifier, const QString& where) const
{
    for (const ParameterField& f : ParameterFields) {
        if (f.name.compare(field, Qt::CaseInsensitive) != 0)
            continue;
        QVariant v = f.value;
        const bool isDate = v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
        if (f.type == FieldType::Date && v.typeId() == QMetaType::QDateTime)
            v = v.toDateTime().date();
        if (modifier.isEmpty())
            return v;
        // nextDay: the day after a date, for "before the end of the end date".
        if (!isDate)
            return v;
        return v.typeId() == QMetaType::QDate ? QVariant(v.toDate().addDays(1))
                                              : QVariant(v.toDateTime().date().addDays(1));
    }
    throw ReportError(QStringLiteral("%1 names the parameter \"%2\", which the report \"%3\" does not have.")
                          .arg(where, field, name));
}

QString Report::formatValue(const QString& column, const QVariant& v) const
{
    if (v.isNull())
        return {};
    const QString pattern = formats.value(column.toLower());
    // Rich-text markup as formatted HTML (its texts escaped), inserted with {{{...}}}.
    if (pattern == QStringLiteral("richtext"))
        return RichTextToHtml(v.toString());
    const bool datePattern = pattern.contains(QStringLiteral("yy")) || pattern.contains(QStringLiteral("dd")) ||
                             pattern.contains(QStringLiteral("hh"));
    if (datePattern && v.typeId() == QMetaType::QString) {
        // Dates that reach us as text (a compound query has no declared column type).
        const QDateTime t = db::toDateTime(v);
        if (t.isValid())
            return t.toString(pattern);
    }
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(pattern.isEmpty() ? QStringLiteral("MM/dd/yyyy") : pattern);
    case QMetaType::QDateTime:
        return v.toDateTime().toString(pattern.isEmpty() ? QStringLiteral("MM/dd/yyyy hh:mm AP") : pattern);
    default:
        break;
    }
    if (!pattern.isEmpty() && (pattern.contains(u'0') || pattern.contains(u'#'))) {
        if (const auto m = core::Money::fromVariant(v))
            return m->format(pattern);
    }
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// --- Rendering ------------------------------------------------------------------------

namespace {

struct Rows {
    QStringList fields;
    QList<QVariantList> rows;
};

} // namespace

QString Report::renderHtml(db::Connection& conn) const
{
    mu::data root{mu::data::type::object};
    root.set("ReportTitle", utf8(ReportTitle));
    root.set("PrintedOn", utf8(conn.serverNow().toString(QStringLiteral("MM/dd/yyyy hh:mm AP"))));
    for (const ParameterField& f : ParameterFields) {
        QVariant v = f.value;
        if (f.type == FieldType::Date && v.typeId() == QMetaType::QDateTime)
            v = v.toDateTime().date();
        const QString text = formatValue(f.name, v);
        root.set(utf8(f.name), utf8(text));
        root.set(utf8(QStringLiteral("has_") + f.name), !text.isEmpty());
    }

    QHash<QString, Rows> results;
    for (const GivenRows& g : givenRows)
        results.insert(g.name.toLower(), Rows{g.fields, g.rows});

    // Queries: {Table} becomes the table's SQL name, :Field (or :Field.nextDay) a bound value.
    for (const QueryDef& q : queries) {
        const QString where = QStringLiteral("The query \"%1\" of the report \"%2\"").arg(q.name, name);
        QString sql;
        QVariantList params;
        const QString& s = q.sql;
        for (qsizetype i = 0; i < s.size();) {
            const QChar c = s[i];
            if (c == u'\'') { // a literal, copied whole
                qsizetype j = i + 1;
                while (j < s.size()) {
                    if (s[j] == u'\'') {
                        if (j + 1 < s.size() && s[j + 1] == u'\'') {
                            j += 2;
                            continue;
                        }
                        break;
                    }
                    ++j;
                }
                sql += s.mid(i, j + 1 - i);
                i = j + 1;
            } else if (c == u'-' && i + 1 < s.size() && s[i + 1] == u'-') {
                const qsizetype end = s.indexOf(u'\n', i);
                i = end < 0 ? s.size() : end;
            } else if (c == u'{') {
                const qsizetype end = s.indexOf(u'}', i);
                if (end < 0)
                    throw ReportError(where + QStringLiteral(" has an unclosed {."));
                const QString alias = s.mid(i + 1, end - i - 1).trimmed();
                const ReportTable* table = nullptr;
                for (const ReportTable& t : Tables)
                    if (t.name.compare(alias, Qt::CaseInsensitive) == 0)
                        table = &t;
                if (!table)
                    throw ReportError(
                        QStringLiteral("%1 names the table \"%2\", which the report does not list.").arg(where, alias));
                sql += table->sqlName(name);
                i = end + 1;
            } else if (c == u':' && i + 1 < s.size() && (s[i + 1].isLetter() || s[i + 1] == u'_')) {
                qsizetype j = i + 1;
                while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_'))
                    ++j;
                const QString field = s.mid(i + 1, j - i - 1);
                QString modifier;
                if (s.mid(j, 8).compare(u".nextDay", Qt::CaseInsensitive) == 0) {
                    modifier = QStringLiteral("nextDay");
                    j += 8;
                }
                params.append(bindValue(field, modifier, where));
                sql += u'?';
                i = j;
            } else {
                sql += c;
                ++i;
            }
        }
        db::Recordset rs = conn.query(sql, params);
        results.insert(q.name.toLower(), Rows{rs.fields(), rs.rows()});
    }

    auto rowObject = [this](const QStringList& fields, const QVariantList& row) {
        mu::data o{mu::data::type::object};
        for (int c = 0; c < fields.size(); ++c) {
            const QString text = formatValue(fields[c], row.value(c));
            o.set(utf8(fields[c]), utf8(text));
            o.set(utf8(QStringLiteral("has_") + fields[c]), !text.isEmpty()); // for {{#has_X}}...{{/has_X}}
        }
        return o;
    };
    auto rowList = [&](const Rows& r, const QList<int>& which) {
        mu::data list{mu::data::type::list};
        for (int i : which)
            list.push_back(rowObject(r.fields, r.rows[i]));
        return list;
    };
    auto setList = [&](const QString& listName) {
        const Rows& r = results[listName.toLower()];
        QList<int> all;
        for (int i = 0; i < r.rows.size(); ++i)
            all.append(i);
        root.set(utf8(listName), rowList(r, all));
    };
    for (const GivenRows& g : givenRows)
        setList(g.name);
    for (const QueryDef& q : queries)
        setList(q.name);

    for (const GroupDef& g : groups) {
        const QString where = QStringLiteral("The group \"%1\" of the report \"%2\"").arg(g.name, name);
        if (!results.contains(g.from.toLower()))
            throw ReportError(
                QStringLiteral("%1 reads the query \"%2\", which the report does not have.").arg(where, g.from));
        const Rows& r = results[g.from.toLower()];
        auto column = [&](const QString& col) {
            for (int c = 0; c < r.fields.size(); ++c)
                if (r.fields[c].compare(col, Qt::CaseInsensitive) == 0)
                    return c;
            throw ReportError(
                QStringLiteral("%1 names the column \"%2\", which the query does not give.").arg(where, col));
        };
        QList<int> byCols, sumCols;
        for (const QString& b : g.by)
            byCols.append(column(b));
        for (const QString& s : g.sums)
            sumCols.append(column(s));
        // Groups in the order their first row comes.
        QList<QList<int>> members;
        QHash<QString, int> index;
        for (int i = 0; i < r.rows.size(); ++i) {
            QStringList key;
            for (int c : byCols)
                key.append(formatValue(r.fields[c], r.rows[i].value(c))); // as shown: a day groups its times
            const QString k = key.join(QChar(0x1f));
            auto it = index.find(k);
            if (it == index.end()) {
                it = index.insert(k, int(members.size()));
                members.append(QList<int>());
            }
            members[*it].append(i);
        }
        if (byCols.isEmpty() && members.isEmpty())
            members.append(QList<int>()); // the grand total of no rows
        mu::data list{mu::data::type::list};
        for (const QList<int>& m : members) {
            mu::data o = m.isEmpty() ? mu::data{mu::data::type::object} : rowObject(r.fields, r.rows[m.first()]);
            o.set("rows", rowList(r, m));
            o.set("count", utf8(QString::number(m.size())));
            for (int k = 0; k < sumCols.size(); ++k) {
                core::Money total;
                for (int i : m)
                    total += core::Money::fromVariant(r.rows[i].value(sumCols[k])).value_or(core::Money());
                const QString col = r.fields[sumCols[k]];
                const QString pattern = formats.value(col.toLower(), QStringLiteral("#,##0.00"));
                o.set(utf8(QStringLiteral("sum_") + g.sums[k]), utf8(total.format(pattern)));
            }
            list.push_back(o);
        }
        root.set(utf8(g.name), list);
    }

    for (const auto& sub : subreports)
        root.set(utf8(sub->name), utf8(sub->renderHtml(conn)));

    mu::mustache tmpl{utf8(layout)};
    if (!tmpl.is_valid())
        throw ReportError(QStringLiteral("The layout of the report \"%1\" cannot be read: %2.")
                              .arg(name, QString::fromStdString(tmpl.error_message())));
    const std::string out = tmpl.render(root);
    if (!tmpl.is_valid())
        throw ReportError(QStringLiteral("The layout of the report \"%1\" cannot be rendered: %2.")
                              .arg(name, QString::fromStdString(tmpl.error_message())));
    return QString::fromStdString(out);
}

void Report::setRows(const QString& rowsName, const QList<QVariantList>& rows)
{
    for (GivenRows& g : givenRows)
        if (g.name.compare(rowsName, Qt::CaseInsensitive) == 0) {
            g.rows = rows;
            for (QVariantList& r : g.rows)
                while (r.size() < g.fields.size())
                    r.append(QVariant());
            return;
        }
    throw ReportError(QStringLiteral("The report \"%1\" has no rows \"%2\".").arg(name, rowsName));
}

std::unique_ptr<QTextDocument> Report::layOut(const QString& html)
{
    auto doc = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    doc->setDefaultFont(font);
    doc->setHtml(html);
    return doc;
}

void Report::print(QTextDocument& doc, QPagedPaintDevice& device)
{
    // Laid out once in the document's own units (the screen's resolution),
    // cut into pages of the device's paintable area with a margin, and drawn
    // scaled to the device, with the page number at the foot of each page.
    QPainter painter(&device);
    if (!painter.isActive())
        throw ReportError(QStringLiteral("The report could not be printed: the printer cannot be opened."));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal sourceDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const qreal scale = device.logicalDpiY() / sourceDpi;
    const qreal margin = sourceDpi * 0.6; // about 1.5 cm
    QTextFrameFormat frame = doc.rootFrame()->frameFormat();
    frame.setMargin(margin);
    doc.rootFrame()->setFrameFormat(frame);
    const QSizeF page(device.width() / scale, device.height() / scale);
    doc.setPageSize(page);
    const int pages = doc.pageCount();
    QFont footer = doc.defaultFont();
    footer.setPixelSize(qRound(8 * sourceDpi / 72)); // 8 points in the document's units
    painter.scale(scale, scale);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        const QRectF clip(0, i * page.height(), page.width(), page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        painter.setClipRect(clip);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(footer);
        painter.drawText(QRectF(0, page.height() - margin, page.width(), margin * 0.8), Qt::AlignCenter,
                         QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages));
    }
}

QList<std::pair<QString, int>> Report::outline(const QTextDocument& doc)
{
    QList<std::pair<QString, int>> out;
    const qreal pageHeight = doc.pageSize().height();
    if (pageHeight <= 0)
        return out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QStringList names = it.fragment().charFormat().anchorNames();
            if (names.isEmpty())
                continue;
            const qreal y = doc.documentLayout()->blockBoundingRect(b).top();
            for (const QString& n : names)
                out.append({n, int(y / pageHeight) + 1});
        }
    }
    return out;
}

QByteArray Report::toPdf(QTextDocument& doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setResolution(96);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Hemodialysis"));
        print(doc, writer);
    }
    buffer.close();
    return bytes;
}

} // namespace shared::reports
