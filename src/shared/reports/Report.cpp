#include "shared/reports/Report.h"

#include "core/DateText.h"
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

#include <deque>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <vector>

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
    // Most texts of a report are ASCII: copied straight, without an intermediate array.
    std::string out(size_t(s.size()), '\0');
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x80)
            return s.toStdString();
        out[size_t(i)] = char(c);
    }
    return out;
}

// The engine's escaping, which copies a text without a character to escape as it is.
std::string escapeHtml(const std::string& s)
{
    if (s.find_first_of("&<>\"'") == std::string::npos)
        return s;
    return mu::html_escape<std::string>(s);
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

namespace {

// A display pattern with what it asks for, worked out once.
struct CellFormat {
    QString pattern;
    bool richText = false; // rich-text markup shown as HTML
    bool date = false;     // a date pattern, which also reads dates given as text
    bool number = false;   // a number pattern
    CellFormat() = default;
    explicit CellFormat(const QString& p)
        : pattern(p), richText(p == QStringLiteral("richtext")),
          date(p.contains(QStringLiteral("yy")) || p.contains(QStringLiteral("dd")) ||
               p.contains(QStringLiteral("hh"))),
          number(!p.isEmpty() && (p.contains(u'0') || p.contains(u'#')))
    {
    }
};

// A value as shown under a display pattern (none: the type's own form).
QString formatText(const CellFormat& f, const QVariant& v)
{
    if (v.isNull())
        return {};
    // Rich-text markup as formatted HTML (its texts escaped), inserted with {{{...}}}.
    if (f.richText)
        return RichTextToHtml(v.toString());
    if (f.date && v.typeId() == QMetaType::QString) {
        // Dates that reach us as text (a compound query has no declared column type), or a
        // parameter given as text in the mm/dd/yyyy form.
        QDateTime t = db::toDateTime(v);
        if (!t.isValid())
            t = readReportDate(v);
        if (t.isValid())
            return core::formatDateTime(t, f.pattern);
    }
    switch (v.typeId()) {
    case QMetaType::QDate:
        return core::formatDate(v.toDate(), f.pattern.isEmpty() ? QStringLiteral("MM/dd/yyyy") : f.pattern);
    case QMetaType::QDateTime:
        return core::formatDateTime(v.toDateTime(),
                                    f.pattern.isEmpty() ? QStringLiteral("MM/dd/yyyy hh:mm AP") : f.pattern);
    default:
        break;
    }
    if (f.number) {
        if (const auto m = core::Money::fromVariant(v))
            return m->format(f.pattern);
    }
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

} // namespace

QString Report::formatValue(const QString& column, const QVariant& v) const
{
    return formatText(CellFormat(formats.value(column.toLower())), v);
}

// --- Rendering ------------------------------------------------------------------------

namespace {

// The data of a render, resolved by name as the layout asks for it: nothing is
// built for a list, a column or a has_X that the layout never reaches, and each
// cell is formatted at most once, however many lists show its row. A name is
// looked up from the innermost section outwards, as in a tree of objects where
// a row holds each column X as its text and has_X as whether the text is
// non-empty, a group holds the columns of its first row, rows, count and
// sum_X, and the root holds the title, PrintedOn, the parameters (with has_X),
// the lists and the subreports; within one object a later name wins.
class RenderData : public mu::basic_context<std::string> {
public:
    // Rows of a query or a [rows] section.
    struct RowSet {
        QStringList fields;
        QList<QVariantList> rows;
        std::vector<CellFormat> patterns;                   // each column's display pattern
        std::unordered_map<std::string, int> names;         // column c as c, has_ of it as ~c
        mutable std::vector<std::optional<mu::data>> cells; // row * columns + column, once formatted
    };
    struct GroupSet {
        const RowSet* rows = nullptr;
        std::vector<QList<int>> members;
        std::unordered_map<std::string, int> names; // "count" -1, "rows" -2, sum_X its index
        std::vector<mu::data> counts;
        std::vector<std::vector<mu::data>> sums; // per group, per sum
        mutable std::vector<int> rowLists;       // per group, its rows list once built (-1 before)
    };

    explicit RenderData(const Report& report) : report_(report) { push(&root_); }

    // Sets a value of the root; a later one of the same name replaces it.
    void setRoot(const std::string& name, mu::data value) { rootValues_[name] = {std::move(value), -1}; }
    void setRootList(const std::string& name, int list) { rootValues_[name] = {mu::data(false), list}; }

    RowSet& addRows(const QStringList& fields, const QList<QVariantList>& rows)
    {
        auto set = std::make_unique<RowSet>();
        set->fields = fields;
        set->rows = rows;
        for (qsizetype c = 0; c < fields.size(); ++c) {
            set->patterns.emplace_back(report_.formats.value(fields[c].toLower()));
            set->names[utf8(fields[c])] = int(c);
            set->names["has_" + utf8(fields[c])] = ~int(c);
        }
        set->cells.resize(size_t(rows.size()) * size_t(fields.size()));
        rowSets_.push_back(std::move(set));
        return *rowSets_.back();
    }
    GroupSet& addGroups()
    {
        groupSets_.push_back(std::make_unique<GroupSet>());
        return *groupSets_.back();
    }
    // A list of the rows (each an index into set.rows) or of the groups.
    int addList(const RowSet* set, QList<int> which) const
    {
        const qsizetype count = which.size();
        List l;
        l.rows = set;
        l.which = std::move(which);
        return addList(std::move(l), count);
    }
    int addList(const GroupSet* groups) const
    {
        const auto count = qsizetype(groups->members.size());
        List l;
        l.groups = groups;
        return addList(std::move(l), count);
    }

    // The text of a cell as shown.
    const std::string& cell(const RowSet& set, int row, int column) const
    {
        return cellData(set, row, column).string_value();
    }

    void push(const mu::data* data) override { frames_.push_back(frameOf(data)); }
    void pop() override { frames_.pop_back(); }

    const mu::data* get(const std::string& name) const override
    {
        if (name.size() == 1 && name[0] == '.')
            return frames_.back().data;
        if (name.find('.') != std::string::npos) {
            // x.y names a member of an object; no value here is an object.
            const auto names = mu::split<std::string>(name, '.');
            return names.size() == 1 ? find(names[0]) : nullptr;
        }
        return find(name);
    }
    const mu::data* get_partial(const std::string& name) const override { return find(name); }

private:
    struct List {
        mu::data items{mu::data::type::list}; // one placeholder per entry: a section pushes each
        const RowSet* rows = nullptr;
        QList<int> which;
        const GroupSet* groups = nullptr;
    };
    struct Frame {
        const mu::data* data = nullptr;   // what the section pushed
        const RowSet* rows = nullptr;     // a row: of this set
        const GroupSet* groups = nullptr; // a group: of this set
        int index = -1;                   // the row's index in rows->rows, or the group's
        bool root = false;
    };
    struct RootValue {
        mu::data value;
        int list = -1;
    };

    int addList(List l, qsizetype count) const
    {
        for (qsizetype i = 0; i < count; ++i)
            l.items.push_back(mu::data(true));
        lists_.push_back(std::move(l));
        return int(lists_.size()) - 1;
    }

    Frame frameOf(const mu::data* data) const
    {
        Frame f;
        f.data = data;
        if (data == &root_) {
            f.root = true;
            return f;
        }
        for (auto l = lists_.rbegin(); l != lists_.rend(); ++l) {
            const auto& items = l->items.list_value();
            if (items.empty() || data < items.data() || data >= items.data() + items.size())
                continue;
            const int i = int(data - items.data());
            if (l->rows) {
                f.rows = l->rows;
                f.index = l->which[i];
            } else {
                f.groups = l->groups;
                f.index = i;
            }
            break;
        }
        return f;
    }

    const mu::data* find(const std::string& name) const
    {
        for (auto f = frames_.rbegin(); f != frames_.rend(); ++f)
            if (const mu::data* v = lookUp(*f, name))
                return v;
        return nullptr;
    }

    const mu::data* lookUp(const Frame& f, const std::string& name) const
    {
        if (f.rows)
            return lookUpRow(*f.rows, f.index, name);
        if (f.groups) {
            const GroupSet& g = *f.groups;
            const auto it = g.names.find(name);
            if (it != g.names.end()) {
                if (it->second == -1)
                    return &g.counts[f.index];
                if (it->second == -2) {
                    int& list = g.rowLists[f.index];
                    if (list < 0)
                        list = addList(g.rows, g.members[f.index]);
                    return &lists_[list].items;
                }
                return &g.sums[f.index][it->second];
            }
            const QList<int>& m = g.members[f.index];
            return m.isEmpty() ? nullptr : lookUpRow(*g.rows, m.first(), name);
        }
        if (f.root) {
            const auto it = rootValues_.find(name);
            if (it == rootValues_.end())
                return nullptr;
            return it->second.list < 0 ? &it->second.value : &lists_[it->second.list].items;
        }
        return f.data->get(name);
    }

    const mu::data* lookUpRow(const RowSet& set, int row, const std::string& name) const
    {
        const auto it = set.names.find(name);
        if (it == set.names.end())
            return nullptr;
        if (it->second >= 0)
            return &cellData(set, row, it->second);
        return cell(set, row, ~it->second).empty() ? &false_ : &true_;
    }

    const mu::data& cellData(const RowSet& set, int row, int column) const
    {
        std::optional<mu::data>& c = set.cells[size_t(row) * size_t(set.fields.size()) + size_t(column)];
        if (!c)
            c.emplace(utf8(formatText(set.patterns[column], set.rows[row].value(column))));
        return *c;
    }

    const Report& report_;
    const mu::data root_{mu::data::type::object};
    const mu::data true_{true};
    const mu::data false_{false};
    std::unordered_map<std::string, RootValue> rootValues_;
    std::vector<std::unique_ptr<RowSet>> rowSets_;
    std::vector<std::unique_ptr<GroupSet>> groupSets_;
    mutable std::deque<List> lists_; // a deque: a section holds on to its list while more are added
    std::vector<Frame> frames_;
};

} // namespace

struct Report::ParsedLayout {
    QString text;
    mu::mustache tmpl;
};

QString Report::renderHtml(db::Connection& conn) const
{
    RenderData data(*this);
    data.setRoot("ReportTitle", utf8(ReportTitle));
    data.setRoot("PrintedOn", utf8(conn.serverNow().toString(QStringLiteral("MM/dd/yyyy hh:mm AP"))));
    for (const ParameterField& f : ParameterFields) {
        QVariant v = f.value;
        if (f.type == FieldType::Date && v.typeId() == QMetaType::QDateTime)
            v = v.toDateTime().date();
        const QString text = formatValue(f.name, v);
        data.setRoot(utf8(f.name), utf8(text));
        data.setRoot(utf8(QStringLiteral("has_") + f.name), !text.isEmpty());
    }

    QHash<QString, RenderData::RowSet*> results;
    for (const GivenRows& g : givenRows)
        results.insert(g.name.toLower(), &data.addRows(g.fields, g.rows));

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
        results.insert(q.name.toLower(), &data.addRows(rs.fields(), rs.rows()));
    }

    auto setList = [&](const QString& listName) {
        const RenderData::RowSet* r = results.value(listName.toLower());
        QList<int> all(r->rows.size());
        std::iota(all.begin(), all.end(), 0);
        data.setRootList(utf8(listName), data.addList(r, std::move(all)));
    };
    for (const GivenRows& g : givenRows)
        setList(g.name);
    for (const QueryDef& q : queries)
        setList(q.name);

    for (const GroupDef& g : groups) {
        const QString where = QStringLiteral("The group \"%1\" of the report \"%2\"").arg(g.name, name);
        const RenderData::RowSet* r = results.value(g.from.toLower());
        if (!r)
            throw ReportError(
                QStringLiteral("%1 reads the query \"%2\", which the report does not have.").arg(where, g.from));
        auto column = [&](const QString& col) {
            for (int c = 0; c < r->fields.size(); ++c)
                if (r->fields[c].compare(col, Qt::CaseInsensitive) == 0)
                    return c;
            throw ReportError(
                QStringLiteral("%1 names the column \"%2\", which the query does not give.").arg(where, col));
        };
        QList<int> byCols, sumCols;
        for (const QString& b : g.by)
            byCols.append(column(b));
        for (const QString& s : g.sums)
            sumCols.append(column(s));
        RenderData::GroupSet& set = data.addGroups();
        set.rows = r;
        // Groups in the order their first row comes.
        std::unordered_map<std::string, int> index;
        std::string key;
        for (int i = 0; i < r->rows.size(); ++i) {
            key.clear();
            for (int c : byCols) {
                key += data.cell(*r, i, c); // as shown: a day groups its times
                key += '\x1f';
            }
            const auto [it, added] = index.try_emplace(key, int(set.members.size()));
            if (added)
                set.members.emplace_back();
            set.members[size_t(it->second)].append(i);
        }
        if (byCols.isEmpty() && set.members.empty())
            set.members.emplace_back(); // the grand total of no rows
        set.names["rows"] = -2;
        set.names["count"] = -1;
        for (int k = 0; k < sumCols.size(); ++k)
            set.names[utf8(QStringLiteral("sum_") + g.sums[k])] = k;
        for (const QList<int>& m : set.members) {
            set.counts.emplace_back(utf8(QString::number(m.size())));
            std::vector<mu::data>& sums = set.sums.emplace_back();
            for (int k = 0; k < sumCols.size(); ++k) {
                core::Money total;
                for (int i : m)
                    total += core::Money::fromVariant(r->rows[i].value(sumCols[k])).value_or(core::Money());
                const QString pattern = formats.value(r->fields[sumCols[k]].toLower(), QStringLiteral("#,##0.00"));
                sums.emplace_back(utf8(total.format(pattern)));
            }
        }
        set.rowLists.assign(set.members.size(), -1);
        data.setRootList(utf8(g.name), data.addList(&set));
    }

    for (const auto& sub : subreports)
        data.setRoot(utf8(sub->name), utf8(sub->renderHtml(conn)));

    // The layout is parsed once for its text.
    if (!parsedLayout_ || parsedLayout_->text != layout) {
        parsedLayout_ = std::make_shared<ParsedLayout>(ParsedLayout{layout, mu::mustache(utf8(layout))});
        parsedLayout_->tmpl.set_custom_escape(escapeHtml);
    }
    mu::mustache& tmpl = parsedLayout_->tmpl;
    if (!tmpl.is_valid())
        throw ReportError(QStringLiteral("The layout of the report \"%1\" cannot be read: %2.")
                              .arg(name, QString::fromStdString(tmpl.error_message())));
    const std::string out = tmpl.render(data);
    if (!tmpl.is_valid()) {
        const QString error = QString::fromStdString(tmpl.error_message());
        parsedLayout_.reset(); // the template keeps its error: parse it afresh next time
        throw ReportError(QStringLiteral("The layout of the report \"%1\" cannot be rendered: %2.").arg(name, error));
    }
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
