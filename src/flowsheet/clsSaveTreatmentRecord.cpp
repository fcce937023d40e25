#include "flowsheet/clsSaveTreatmentRecord.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"

#include <QLocale>
#include <stdexcept>

namespace flowsheet {

namespace {

const QString kHemodialysis = QStringLiteral("HEMODIALYSIS");
const QString kSaveProcedure = QStringLiteral("spKidney_SaveHemodialysisTreatMentRecord");

// A loaded column as the record holds it: Null gives the empty text.
QString loadedText(TreatmentField f, const QVariant& v)
{
    if (v.isNull())
        return {};
    if (fieldInfo(f).kind == FieldKind::Date) {
        const QDateTime t = db::toDateTime(v);
        if (t.isValid())
            return resultDateText(t);
    }
    return v.toString();
}

} // namespace

QString resultDateText(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    const QLocale c = QLocale::c();
    QString text = c.toString(value.date(), QStringLiteral("MM/dd/yyyy"));
    if (value.time() != QTime(0, 0))
        text += c.toString(value.time(), QStringLiteral(" hh:mm:ss AP"));
    return text;
}

QDateTime resultDateValue(const QString& text)
{
    const QLocale c = QLocale::c();
    const QString t = text.trimmed();
    const QDateTime withTime = c.toDateTime(t, QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    if (withTime.isValid())
        return withTime;
    const QDate date = c.toDate(t, QStringLiteral("MM/dd/yyyy"));
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime();
}

clsSaveTreatmentRecord& clsSaveTreatmentRecord::instance(core::AppContext& ctx)
{
    if (!ctx.gTreatmentRecord)
        ctx.gTreatmentRecord = std::make_shared<clsSaveTreatmentRecord>(ctx);
    return *ctx.gTreatmentRecord;
}

int clsSaveTreatmentRecord::fieldIndex(TreatmentField f)
{
    const int i = int(f);
    if (i < 0 || i >= kTreatmentFieldCount)
        throw std::out_of_range("no such flow-sheet field");
    return i;
}

void clsSaveTreatmentRecord::clear()
{
    values_.fill(QString());
}

QVariantList clsSaveTreatmentRecord::saveValues() const
{
    QVariantList out;
    out.reserve(kTreatmentSaveCount);
    for (int p = 1; p <= kTreatmentSaveCount; ++p) {
        const TreatmentField f = fieldAtSavePosition(p);
        if (fieldInfo(f).kind == FieldKind::Date) {
            const QDateTime t = resultDateValue(get(f));
            out << (t.isValid() ? QVariant(t) : QVariant(QMetaType::fromType<QDateTime>()));
        } else {
            out << get(f);
        }
    }
    return out;
}

void clsSaveTreatmentRecord::SaveDialysisTreatmentRecord()
{
    QList<db::ProcArg> args;
    args.reserve(kTreatmentSaveCount);
    for (const QVariant& v : saveValues())
        args << db::ProcArg(v);
    ctx_.db().callProcedure(kHemodialysis, kSaveProcedure, args);
}

const QString& clsSaveTreatmentRecord::loadStatement()
{
    static const QString sql =
        QStringLiteral("SELECT A.*, B.Description FROM HEMODIALYSIS..tbHemodialysisResultEntry A "
                       "LEFT OUTER JOIN HEMODIALYSIS..tbHemoMachine B ON A.MachineNumber = B.Code "
                       "WHERE A.IdNum = ? AND A.RequestNum = ?");
    return sql;
}

bool clsSaveTreatmentRecord::UpdateDialysisTreatmentRecord(const QString& strIdnum, const QString& strRequestnum)
{
    const db::Recordset rs = ctx_.db().firstRows(loadStatement(), 1, {strIdnum, strRequestnum});
    if (rs.eof())
        return false;
    // Read every column first, so that a missing one leaves the record as it was.
    std::array<QString, kTreatmentFieldCount> loaded;
    for (const TreatmentFieldInfo& info : treatmentFields())
        loaded[size_t(int(info.field))] = loadedText(info.field, rs.value(loaderColumn(info.field)));
    values_ = loaded;
    return true;
}

} // namespace flowsheet
