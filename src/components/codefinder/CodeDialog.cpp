#include "components/codefinder/CodeDialog.h"

#include "components/codefinder/CodeLists.h"
#include "components/codefinder/CodeSearchWindow.h"
#include "db/Error.h"
#include "ui/Modal.h"

#include <QApplication>
#include <stdexcept>

namespace components {

using namespace codefinder;

namespace {

// Reads the named columns of one row of a list's result.
class RowReader {
public:
    RowReader(const db::Recordset* rows, int row) : rows_(rows), row_(row) {}

    QString text(const QString& column) const
    {
        return rows_ ? rows_->at(row_, column).toString().trimmed() : QString();
    }
    core::Money rate(const QString& column) const
    {
        if (!rows_)
            return {};
        return core::Money::fromVariant(rows_->at(row_, column)).value_or(core::Money());
    }
    void rates(ExamRates& r) const
    {
        r.RateA = rate(QStringLiteral("RateA"));
        r.RateB = rate(QStringLiteral("RateB"));
        r.RateC = rate(QStringLiteral("RateC"));
        r.RateD = rate(QStringLiteral("RateD"));
        r.RateE = rate(QStringLiteral("RateE"));
        r.RateF = rate(QStringLiteral("RateF"));
        r.RateG = rate(QStringLiteral("RateG"));
    }
    template <typename Exam>
    Exam exam(const CodeList& list, QString Exam::*description) const
    {
        Exam e;
        e.ResultCode = text(list.codeColumn);
        e.*description = text(list.nameColumn);
        rates(e);
        return e;
    }

private:
    const db::Recordset* rows_;
    int row_;
};

} // namespace

CodeDialog::CodeDialog(core::AppContext& ctx) : ctx_(ctx) {}

void CodeDialog::Initialize_Classes()
{
    for (const CodeList& list : codeLists())
        take(list, nullptr, 0);
}

bool CodeDialog::SearchListing(const QString& searchText, int listNumber)
{
    const CodeList* list = findCodeList(listNumber);
    if (!list)
        throw std::invalid_argument("the code search has no list " + std::to_string(listNumber));
    take(*list, nullptr, 0);
    if (!Connection)
        throw db::Error(QStringLiteral("search the codes"), list->title,
                        QStringLiteral("the code search has no connection"));

    const QString section = list->sectionColumn.isEmpty() ? QString() : OtherSectionID.trimmed();
    const QString text = searchText.trimmed();
    if (SearchMode && !text.isEmpty()) {
        // Enough rows to hold every row with this code ahead of the longer codes.
        const db::Recordset rows = searchRows(*Connection, *list, text, section, 20, SearchBy::Code);
        const QList<int> exact = rowsWithCode(rows, *list, text);
        if (exact.size() == 1) {
            take(*list, &rows, exact.first());
            return true;
        }
    }

    CodeSearchWindow window(ctx_, *Connection, *list, section, QApplication::activeWindow());
    window.search(text);
    if (ui::runModal(ctx_, window) != QDialog::Accepted || window.pickedRow() < 0)
        return false;
    take(*list, &window.rows(), window.pickedRow());
    return true;
}

void CodeDialog::take(const CodeList& list, const db::Recordset* rows, int row)
{
    const RowReader r(rows, row);
    const QString code = r.text(list.codeColumn);
    switch (list.number) {
    case 0:
        address_ = {code, r.text(QStringLiteral("Town")), r.text(QStringLiteral("Province"))};
        break;
    case 1:
        doctor_ = {code, r.text(QStringLiteral("LastName")), r.text(QStringLiteral("FirstName")),
                   r.text(QStringLiteral("MiddleName"))};
        break;
    case 2:
        religion_ = {code, r.text(QStringLiteral("Religion"))};
        break;
    case 3:
        company_ = {code, code, r.text(QStringLiteral("Company"))};
        break;
    case 6:
        diet_ = {code, r.text(QStringLiteral("Diet")), r.text(QStringLiteral("Remarks"))};
        break;
    case 7:
        nationality_ = {code, r.text(QStringLiteral("Nationality"))};
        break;
    case 12:
        audio_ = r.exam(list, &codefinder::AudioExamRecord::AudioExam);
        break;
    case 13:
        civilStatus_ = {code, r.text(QStringLiteral("CivilStatus"))};
        break;
    case 14:
        ct_ = r.exam(list, &codefinder::CTExamRecord::ctExam);
        break;
    case 16:
        dosage_ = {code, r.text(QStringLiteral("Dosage")), r.text(QStringLiteral("Frequency"))};
        break;
    case 17:
        hs_ = r.exam(list, &codefinder::HSExamRecord::hsExam);
        break;
    case 18:
        lab_ = r.exam(list, &codefinder::LABExamRecord::LabExam);
        lab_.LabSectionID = r.text(QStringLiteral("LabSectionID"));
        break;
    case 20:
        nuclear_ = r.exam(list, &codefinder::NuclearExamRecord::nuclearExam);
        break;
    case 21: {
        codefinder::OtherRevenueRecord o;
        o.ResultCode = code;
        o.OtherRevenue = r.text(QStringLiteral("OtherRevenue"));
        o.Fixrate = r.text(QStringLiteral("FixRate"));
        codefinder::fillRates(o, [&](int i) { return r.rate(QStringLiteral("Rate") + QChar(u'A' + i)); });
        otherRevenue_ = o;
        break;
    }
    case 23:
        pt_ = r.exam(list, &codefinder::PTExamRecord::PTExam);
        break;
    case 25:
        rts_ = r.exam(list, &codefinder::RTSExamRecord::RtsExam);
        break;
    case 27:
        ultra_ = r.exam(list, &codefinder::UltraSoundRecord::Ultraexam);
        break;
    case 29:
        xray_ = r.exam(list, &codefinder::XRayExamRecord::XrayExam);
        break;
    default:
        break;
    }
}

} // namespace components
