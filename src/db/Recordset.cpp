#include "db/Recordset.h"

#include "db/Error.h"

namespace db {

Recordset::Recordset(QStringList fields, QList<QVariantList> rows)
    : fields_(std::move(fields)), rows_(std::move(rows)), rowCount_(rows_.size())
{
    buildIndex();
}

Recordset Recordset::fromFlat(QStringList fields, QVariantList values)
{
    Recordset rs;
    rs.fields_ = std::move(fields);
    rs.flat_ = std::move(values);
    rs.isFlat_ = true;
    rs.rowCount_ = rs.fields_.isEmpty() ? 0 : rs.flat_.size() / rs.fields_.size();
    rs.buildIndex();
    return rs;
}

Recordset Recordset::fromFlat(QStringList fields, QVariantList values, std::shared_ptr<const FieldIndex> index)
{
    Recordset rs;
    rs.fields_ = std::move(fields);
    rs.flat_ = std::move(values);
    rs.isFlat_ = true;
    rs.rowCount_ = rs.fields_.isEmpty() ? 0 : rs.flat_.size() / rs.fields_.size();
    rs.index_ = std::move(index);
    return rs;
}

std::shared_ptr<const Recordset::FieldIndex> Recordset::indexFields(const QStringList& fields)
{
    auto index = std::make_shared<FieldIndex>();
    index->folded.reserve(fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        const QString key = fields[i].toLower();
        if (!index->folded.contains(key))
            index->folded.insert(key, i);
    }
    for (const QString& name : fields)
        index->exact.insert(name, index->folded.value(name.toLower()));
    return index;
}

void Recordset::buildIndex()
{
    index_ = indexFields(fields_);
}

const QVariant& Recordset::cell(qsizetype row, int column) const
{
    static const QVariant null;
    if (isFlat_)
        return flat_[row * fields_.size() + column];
    const QVariantList& r = rows_[row];
    return column < r.size() ? r[column] : null;
}

const QList<QVariantList>& Recordset::rows() const
{
    if (isFlat_ && !rowsBuilt_) {
        const qsizetype n = fields_.size();
        rows_.clear();
        rows_.reserve(rowCount_);
        for (qsizetype r = 0; r < rowCount_; ++r)
            rows_.append(flat_.mid(r * n, n));
        rowsBuilt_ = true;
    }
    return rows_;
}

void Recordset::appendRow(QVariantList row)
{
    if (isFlat_) { // from now on held as lists
        rows();
        flat_.clear();
        isFlat_ = false;
    }
    rows_.append(std::move(row));
    rowCount_ = rows_.size();
}

int Recordset::fieldIndex(const QString& name) const
{
    if (!index_)
        return -1;
    const auto exact = index_->exact.constFind(name);
    return exact != index_->exact.constEnd() ? *exact : index_->folded.value(name.toLower(), -1);
}

int Recordset::requireField(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("read a field"), QString(),
                    QStringLiteral("Item cannot be found in the collection: %1").arg(name));
    return i;
}

QVariant Recordset::value(const QString& field) const
{
    return value(requireField(field));
}

QVariant Recordset::value(int column) const
{
    if (eof() || pos_ < 0)
        throw Error(QStringLiteral("read a field"), QString(),
                    QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    if (column < 0 || column >= fields_.size())
        throw Error(QStringLiteral("read a field"), QString(), QStringLiteral("Column %1 out of range").arg(column));
    return cell(pos_, column);
}

QVariant Recordset::at(int row, const QString& field) const
{
    return at(row, requireField(field));
}

QVariant Recordset::at(int row, int column) const
{
    if (row < 0 || row >= rowCount_ || column < 0 || column >= fields_.size())
        throw Error(QStringLiteral("read a field"), QString(),
                    QStringLiteral("Row %1, column %2 out of range").arg(row).arg(column));
    return cell(row, column);
}

QString Recordset::text(const QString& field) const
{
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

QVariant Recordset::output(const QString& name) const
{
    QString key = name.toLower();
    if (key.startsWith(u'@'))
        key.remove(0, 1);
    return outputs_.value(key);
}

void Recordset::setOutput(const QString& name, const QVariant& value)
{
    QString key = name.toLower();
    if (key.startsWith(u'@'))
        key.remove(0, 1);
    outputs_.insert(key, value);
}

QDateTime toDateTime(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    const QString s = v.toString().trimmed();
    for (const char* fmt : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss.zzz",
                            "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
        const QDateTime d = QDateTime::fromString(s, QString::fromLatin1(fmt));
        if (d.isValid())
            return d;
    }
    return {};
}

QDate toDate(const QVariant& v)
{
    return toDateTime(v).date();
}

bool toBool(const QVariant& v)
{
    if (v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toLongLong() != 0;
    case QMetaType::Double:
        return v.toDouble() != 0.0;
    default: {
        const QString s = v.toString().trimmed().toLower();
        if (s.isEmpty() || s == QLatin1String("0") || s == QLatin1String("false") || s == QLatin1String("n"))
            return false;
        bool ok = false;
        const double d = s.toDouble(&ok);
        return ok ? d != 0.0 : true;
    }
    }
}

} // namespace db
