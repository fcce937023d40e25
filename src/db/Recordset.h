#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace db {

// A client-side result: every row read at once. Fields are found by name without
// regard to case; a Null stays a Null QVariant.
class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList fields, QList<QVariantList> rows);
    // Rows laid out one after the other in a single list (fields.size() values a row):
    // the form a backend fills without an allocation per row.
    static Recordset fromFlat(QStringList fields, QVariantList values);

    // Where each field is found by name: the results of one statement can share it.
    struct FieldIndex {
        QHash<QString, int> folded; // lower-case name -> column, the first of that name
        QHash<QString, int> exact;  // each name as given -> its folded answer
    };
    static std::shared_ptr<const FieldIndex> indexFields(const QStringList& fields);
    // fromFlat() with the index of these fields.
    static Recordset fromFlat(QStringList fields, QVariantList values, std::shared_ptr<const FieldIndex> index);

    int fieldCount() const { return int(fields_.size()); }
    const QStringList& fields() const { return fields_; }
    int fieldIndex(const QString& name) const; // -1 when absent
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }

    int recordCount() const { return int(rowCount_); }
    bool isEmpty() const { return rowCount_ == 0; }
    bool eof() const { return pos_ >= rowCount_; }
    bool bof() const { return rowCount_ == 0 || pos_ < 0; }
    void next() { ++pos_; }
    void moveFirst() { pos_ = 0; }
    int position() const { return int(pos_); }

    // Values of the current row; an unknown field throws db::Error.
    QVariant value(const QString& field) const;
    QVariant value(int column) const;
    // Values of any row.
    QVariant at(int row, const QString& field) const;
    QVariant at(int row, int column) const;

    // Conveniences on the current row.
    QString text(const QString& field) const; // Null gives ""
    bool isNull(const QString& field) const { return value(field).isNull(); }

    // Every row as a list (built on first use when the rows are held flat).
    const QList<QVariantList>& rows() const;

    // Output values of a procedure call, by name without '@' and regardless of case.
    QVariant output(const QString& name) const;
    void setOutput(const QString& name, const QVariant& value);

    void appendRow(QVariantList row);

private:
    int requireField(const QString& name) const;
    void buildIndex();
    const QVariant& cell(qsizetype row, int column) const;

    QStringList fields_;
    std::shared_ptr<const FieldIndex> index_;
    mutable QList<QVariantList> rows_;
    QVariantList flat_;   // when flat: rowCount_ * fields_.size() values
    bool isFlat_ = false; // the rows are held in flat_ (rows_ is a cache)
    mutable bool rowsBuilt_ = false;
    qsizetype rowCount_ = 0;
    qsizetype pos_ = 0;
    QHash<QString, QVariant> outputs_;
};

// Reading dates the way both backends hand them over (QDateTime, or ISO text).
QDateTime toDateTime(const QVariant& v);
QDate toDate(const QVariant& v);
// A switch column: False for 0 / "0" / "false" / empty, True otherwise.
// Null is handled by the caller (rules differ).
bool toBool(const QVariant& v);

} // namespace db
