#include "workbench/ExamOrders.h"

#include "core/Money.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "shared/ChargePricing.h"

namespace workbench {

namespace {

constexpr int kFillerWidth = 5;
const QString kBlank = QStringLiteral(" ");

QString rtrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// The description part: the trimmed description's first character upper
// case and its next 44 lower case, then blanks to 45 and the 5 blanks.
QString descriptionPart(const QVariant& description)
{
    const QString d = description.isNull() ? QString() : description.toString().trimmed();
    // A cut that ends on a blank is trimmed too, so the positions never shift.
    const QString part = rtrim(d.left(1).toUpper() + d.mid(1, kDescriptionWidth - 1).toLower());
    return part + QString(kDescriptionWidth - part.size() + kFillerWidth, QLatin1Char(' '));
}

// The code right-aligned in four places; a longer code as it is.
QString codePart(const QVariant& code)
{
    const QString c = code.isNull() ? QString() : code.toString();
    return c.size() < 4 ? QString(4 - c.size(), QLatin1Char(' ')) + c : c;
}

QString requestDateText(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDateTime d = db::toDateTime(v);
    if (!d.isValid())
        return v.toString().trimmed();
    if (d.time() == QTime(0, 0))
        return d.toString(QStringLiteral("M/d/yyyy"));
    return d.toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
}

} // namespace

// --- Lines ----------------------------------------------------------------------

QString LaboratoryExamLine(const QVariant& description, const QVariant& code, const QVariant& section)
{
    // The section in three places: a short one blank-filled, a longer one cut,
    // so that the code keeps its place.
    const QString s = section.isNull() ? QString() : section.toString().trimmed();
    const QString sectionPart = s.size() < 3 ? s + QString(3 - s.size(), QLatin1Char(' ')) : s.left(3);
    return descriptionPart(description) + QStringLiteral("LB") + sectionPart + codePart(code);
}

QString DepartmentExamLine(const QVariant& description, const QVariant& code, const QString& department)
{
    return descriptionPart(description) + department.left(2) + kBlank + codePart(code);
}

QString OtherDepartmentsLine(const QVariant& itemName, const QVariant& revenueId)
{
    const QString name = itemName.isNull() ? QString() : itemName.toString().trimmed();
    const QString code = revenueId.isNull() ? QString() : revenueId.toString().trimmed();
    return name + QString(30, QLatin1Char(' ')) + code;
}

QString LineDescription(const QString& line)
{
    return line.left(kDescriptionWidth);
}

QString LineDepartment(const QString& line)
{
    return line.mid(50, 2);
}

QString LineSection(const QString& line)
{
    return line.mid(52, 3);
}

QString LineCode(const QString& line, bool laboratory)
{
    return line.mid(laboratory ? 55 : 53);
}

QString OtherDepartmentCode(const QString& line)
{
    return line.right(2);
}

OrderRow OrderRowFromLine(const QString& line, bool laboratory, const QString& listName, int index,
                          const QString& amount, const QString& stat, const QString& remarks)
{
    OrderRow r;
    r.dept = LineDepartment(line);
    r.code = LineCode(line, laboratory);
    r.description = LineDescription(line);
    r.amount = amount;
    r.section = laboratory ? LineSection(line) : QString();
    r.stat = stat;
    r.remarks = remarks;
    r.list = listName;
    r.string = line;
    r.index = QString::number(index);
    return r;
}

// --- The order grid -----------------------------------------------------------

OrderGrid::OrderGrid()
{
    reset();
}

const QStringList& OrderGrid::captions()
{
    static const QStringList c = {
        QStringLiteral(" "),        QStringLiteral("DEPT"),
        QStringLiteral("CODE"),     QStringLiteral("DESCRIPTION                                      "),
        QStringLiteral("QTY"),      QStringLiteral("AMOUNT"),
        QStringLiteral("SECTION"),  QStringLiteral("STAT"),
        QStringLiteral("REMARKS"),  QStringLiteral("LIST"),
        QStringLiteral("STRING"),   QStringLiteral("INDEX"),
        QStringLiteral("SPECIMEN"), QStringLiteral("TRANSPLANT"),
        QStringLiteral("DIALYSIS")};
    return c;
}

void OrderGrid::reset()
{
    QStringList heading = captions();
    while (heading.size() < kOrderColumns)
        heading.append(QString());
    rows_ = {heading, QStringList(QList<QString>(kOrderColumns))};
}

QString OrderGrid::cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= kOrderColumns)
        return {};
    return rows_.at(row).at(column);
}

void OrderGrid::setCell(int row, int column, const QString& text)
{
    if (row < 1 || row >= rowCount() || column < 0 || column >= kOrderColumns)
        return;
    rows_[row][column] = text;
}

bool OrderGrid::isEmpty() const
{
    return dataRowCount() == 1 && rows_.at(1).at(colDept).isEmpty();
}

int OrderGrid::add(const OrderRow& order)
{
    int row = 1;
    if (!rows_.at(1).at(colDept).isEmpty()) {
        rows_.append(QStringList(QList<QString>(kOrderColumns)));
        row = rowCount() - 1;
    } else {
        // The empty row 1 is written afresh: nothing of a withdrawn order stays.
        rows_[1] = QStringList(QList<QString>(kOrderColumns));
    }
    QStringList& r = rows_[row];
    r[colDept] = order.dept;
    r[colCode] = order.code;
    r[colDescription] = order.description;
    r[colQty] = order.qty;
    r[colAmount] = order.amount;
    r[colSection] = order.section;
    r[colStat] = order.stat;
    r[colRemarks] = order.remarks;
    r[colList] = order.list;
    r[colString] = order.string;
    r[colIndex] = order.index;
    r[colSpecimen] = order.specimen;
    return row;
}

bool OrderGrid::isOrdered(const QString& line) const
{
    for (int r = 1; r < rowCount(); ++r)
        if (rows_.at(r).at(colString) == line)
            return true;
    return false;
}

bool OrderGrid::remove(const QString& line)
{
    for (int r = 1; r < rowCount(); ++r)
        if (rows_.at(r).at(colString) == line) {
            withdraw(r);
            return true;
        }
    return false;
}

void OrderGrid::withdraw(int row)
{
    if (row < 1 || row >= rowCount())
        return;
    if (dataRowCount() > 1) {
        rows_.removeAt(row);
        return;
    }
    for (int c :
         {colDept, colCode, colDescription, colQty, colSection, colStat, colRemarks, colList, colString, colIndex})
        rows_[row][c].clear();
}

// --- The ward's look-ups --------------------------------------------------------

QString OrderAmountText(const QVariant& amount)
{
    if (amount.isNull())
        return {};
    const std::optional<core::Money> m = core::Money::fromVariant(amount);
    if (!m)
        return {};
    return (m->isNegative() ? QString() : kBlank) + shared::PlainDecimal(*m);
}

QString ExamAmount(db::Connection& c, const QString& department, const QString& roomClass, const QString& code)
{
    const db::Recordset rs = c.callProcedure(QStringLiteral("STATION"), QStringLiteral("Nurse_GetExamAmount"),
                                             {department, roomClass, code});
    if (rs.isEmpty() || !rs.hasField(QStringLiteral("Amount")))
        return {};
    return OrderAmountText(rs.value(QStringLiteral("Amount")));
}

std::optional<QString> PendingRequestDate(db::Connection& c, const QString& admission, const QString& code,
                                          const QString& department)
{
    const db::Recordset rs = c.callProcedure(QStringLiteral("STATION"), QStringLiteral("Nurse_CheckExamStatus"),
                                             {admission, code, department});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.hasField(QStringLiteral("Requestdate")) ? requestDateText(rs.value(QStringLiteral("Requestdate")))
                                                      : QString();
}

std::optional<QString> PendingLogBookDate(db::Connection& c, const QString& admission, const QString& code)
{
    const db::Recordset rs = c.firstRows(QStringLiteral("Select * from STATION..tbNurseLogBook where idnum = ? and "
                                                        "ItemID = ? and RecordStatus IN ('', ' ')"),
                                         1, {admission, code});
    if (rs.isEmpty())
        return std::nullopt;
    return requestDateText(rs.value(QStringLiteral("Requestdate")));
}

QString PendingMessage(const QString& text, const QString& date, const QString& suffix)
{
    return text + date.trimmed() + suffix;
}

} // namespace workbench
