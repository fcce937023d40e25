// The workbench's Send Requests page: the exam lists, the account and
// clearance checks before an order, the order grid, the Other Departments
// list with its pickers, and the three search buttons.

#include "workbench/frmFinal.h"

#include "components/finder/FinderDialog.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Recordset.h"
#include "shared/PatientLookups.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "workbench/ExamCheckList.h"
#include "workbench/frmExamPicker.h"
#include "workbench/frmRemarks.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace workbench {

namespace {

constexpr int kTwipsPerPixel = 15;
const QString kMessage = QStringLiteral("Message");
const QString kNotification = QStringLiteral("Notification");
const QString kCashBasis = QStringLiteral("The patient's account has been placed under cash basis ");
const QString kReferBilling = QStringLiteral("Please refer to Billing Department for further instructions.");
const QString kReferCredit = QStringLiteral("Please refer to Credit & Collection Department for further instructions.");
const QString kCR = QStringLiteral("\r");

const QString kClosed = QStringLiteral("The patient's account has already been closed . ") +
                        QStringLiteral("If you have charges to make, notify the Billing staff") +
                        QStringLiteral(" immediateley for further instructions.....");
const QString kBillingCashBasis = kCashBasis + QStringLiteral("by the Billing Officer. ") + kReferBilling;
const QString kUltrasoundCashBasis =
    kCashBasis + QStringLiteral("for ( Ultrasound Charges ) by the Billing Officer. ") + kReferBilling;
const QString kAudiometryCashBasis =
    kCashBasis + QStringLiteral("for ( Audiometry Charges ) by the Credit & Collection Officer. ") + kReferCredit;

QString creditCashBasis(const QString& charges)
{
    return kCashBasis + kCR + QStringLiteral("for ( ") + charges +
           QStringLiteral(" ) by the Credit & Collection Officer. ") + kCR + kReferCredit;
}

} // namespace

// What the three lists differ in.
struct frmFinal::ListCheck {
    QString dept;      // "LB", "XR", "US"
    QString listName;  // the LIST cell of its rows
    QString clearance; // the column of PATIENT_DATA..tbpatient2 and the admission's member
    bool laboratory;   // the line's layout, the SECTION cell and the remarks dialog's exam
    QString refusal;   // the message of a refused department clearance
};

namespace {

const frmFinal::ListCheck* listCheck(int which)
{
    static const frmFinal::ListCheck checks[] = {
        {QStringLiteral("LB"), QStringLiteral("lstListLaboratory"), QStringLiteral("Okeylab"), true, kBillingCashBasis},
        {QStringLiteral("XR"), QStringLiteral("lstListXray"), QStringLiteral("Okeyxray"), false, kBillingCashBasis},
        {QStringLiteral("US"), QStringLiteral("lstListUltra"), QStringLiteral("Okeyultra"), false,
         kUltrasoundCashBasis},
    };
    return &checks[which];
}

} // namespace

// --- Wiring -----------------------------------------------------------------------

void frmFinal::connectOrders()
{
    auto list = [this](QListWidget* widget, void (frmFinal::*handler)(int)) {
        auto* l = static_cast<ExamCheckList*>(widget);
        connect(l, &ExamCheckList::lineClicked, this, [this, l, handler](int index) {
            runListClick(ctx_, this, l, index, QStringLiteral("order the exam"), [&] { (this->*handler)(index); });
        });
    };
    list(lstListLaboratory, &frmFinal::lstListLaboratory_Click);
    list(lstListXray, &frmFinal::lstListXray_Click);
    list(lstListUltra, &frmFinal::lstListUltra_Click);
    list(lstListOthers, &frmFinal::lstListOthers_Click);
    ui::connectGuarded(ctx_, cmdLabMore, &QPushButton::clicked, this, QStringLiteral("search the laboratory exams"),
                       [this] { cmdLabMore_Click(); });
    ui::connectGuarded(ctx_, cmdUltraMore, &QPushButton::clicked, this, QStringLiteral("search the ultrasound exams"),
                       [this] { cmdUltraMore_Click(); });
    ui::connectGuarded(ctx_, cmdXrayMore, &QPushButton::clicked, this, QStringLiteral("search the x-ray exams"),
                       [this] { cmdXrayMore_Click(); });
    ui::connectGuarded(ctx_, mshflexOrders, &QTableWidget::cellDoubleClicked, this,
                       QStringLiteral("withdraw the order"), [this] { mshflexOrders_DblClick(); });
    ui::connectGuarded(ctx_, cmdDelete, &QPushButton::clicked, this, QStringLiteral("withdraw the order"),
                       [this] { mshflexOrders_DblClick(); });
    mshflexOrders->setSelectionBehavior(QAbstractItemView::SelectRows);
    mshflexOrders->setSelectionMode(QAbstractItemView::SingleSelection);
}

// --- The order grid -----------------------------------------------------------------

void frmFinal::Init_OrderGrid()
{
    mshflexOrders->setVisible(false);
    mshflexOrders->setUpdatesEnabled(false);
    orders.reset();
    mshflexOrders->clear();
    mshflexOrders->setColumnCount(kOrderColumns);
    QStringList headings = OrderGrid::captions();
    while (headings.size() < kOrderColumns)
        headings.append(QString());
    mshflexOrders->setHorizontalHeaderLabels(headings);
    mshflexOrders->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mshflexOrders->horizontalHeader()->setMinimumSectionSize(1);

    // Widths in twips of the grid's width; a grid not laid out yet takes the window's.
    const int widthTwips = std::max(mshflexOrders->width(), width() - 48) * kTwipsPerPixel;
    auto setTwips = [this](int column, int twips) {
        mshflexOrders->setColumnHidden(column, false);
        mshflexOrders->setColumnWidth(column, std::max(1, twips / kTwipsPerPixel));
    };
    setTwips(0, 1);
    setTwips(3, 1 + 4000);
    for (int c : {1, 2, 4, 6, 7})
        setTwips(c, widthTwips / 13 + 500);
    setTwips(8, widthTwips / 13 + 3000);
    mshflexOrders->setColumnHidden(5, true);
    for (int c = 9; c < kOrderColumns; ++c)
        mshflexOrders->setColumnHidden(c, true);
    showOrders();
    mshflexOrders->setUpdatesEnabled(true);
    mshflexOrders->setVisible(true);
}

void frmFinal::showOrders()
{
    const int rows = orders.dataRowCount();
    mshflexOrders->setRowCount(rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < kOrderColumns; ++c) {
            QTableWidgetItem* item = mshflexOrders->item(r - 1, c);
            if (!item) {
                item = new QTableWidgetItem;
                mshflexOrders->setItem(r - 1, c, item);
            }
            item->setText(orders.cell(r, c));
        }
}

int frmFinal::addOrder(const OrderRow& order)
{
    const int row = orders.add(order);
    showOrders();
    return row;
}

bool frmFinal::IsExamOrdered(const QString& line) const
{
    return orders.isOrdered(line);
}

void frmFinal::RemoveExamOrder(const QString& line)
{
    if (orders.remove(line))
        showOrders();
}

ExamCheckList* frmFinal::othersList() const
{
    return static_cast<ExamCheckList*>(lstListOthers);
}

ExamCheckList* frmFinal::examList(const QString& name) const
{
    if (name == QStringLiteral("lstListUltra"))
        return static_cast<ExamCheckList*>(lstListUltra);
    if (name == QStringLiteral("lstListXray"))
        return static_cast<ExamCheckList*>(lstListXray);
    if (name == QStringLiteral("lstListLaboratory"))
        return static_cast<ExamCheckList*>(lstListLaboratory);
    for (frmExamPicker* p :
         std::initializer_list<frmExamPicker*>{audioPicker, ctPicker, heartPicker, nuclearPicker, ptPicker, rtPicker})
        if (p && p->setup().listName == name)
            return p->list;
    return nullptr;
}

void frmFinal::mshflexOrders_DblClick()
{
    const int row = mshflexOrders->currentRow() + 1;
    if (row < 1 || row > orders.dataRowCount())
        return;
    if (ExamCheckList* list = examList(orders.cell(row, colList))) {
        bool ok = false;
        const int index = orders.cell(row, colIndex).toInt(&ok);
        if (ok && index >= 0 && index < list->count())
            list->replaceLine(index, orders.cell(row, colString));
    }
    orders.withdraw(row);
    showOrders();
}

// --- The lists ------------------------------------------------------------------------

void frmFinal::loadPickers()
{
    if (audioPicker)
        return;
    audioPicker = new frmAudio(ctx_, *this);
    heartPicker = new frmHeart(ctx_, *this);
    nuclearPicker = new frmNuclear(ctx_, *this);
    ptPicker = new frmPTFile(ctx_, *this);
    rtPicker = new frmRTfile(ctx_, *this);
    ctPicker = new frmCTfile(ctx_, *this);
}

void frmFinal::Load_ExamLists()
{
    loadPickers();
    for (frmExamPicker* p :
         std::initializer_list<frmExamPicker*>{audioPicker, heartPicker, nuclearPicker, ptPicker, rtPicker, ctPicker})
        p->list->clear();
    for (QListWidget* l : {lstListLaboratory, lstListXray, lstListUltra, lstListOthers})
        l->clear();

    db::Connection& c = ctx_.db();
    auto source = [&c](const char* name) {
        return c.callProcedure(QStringLiteral("STATION"), QString::fromLatin1(name), {});
    };
    auto is = [](const QVariant& v, const char* want) { return !v.isNull() && v.toString() == QLatin1String(want); };
    const QString status = QStringLiteral("Status");
    const QString common = QStringLiteral("Common");
    const QString description = QStringLiteral("Description");
    const QString code = QStringLiteral("Code");

    const db::Recordset lab = source("LaboratoryExams");
    for (int r = 0; r < lab.recordCount(); ++r)
        if (is(lab.at(r, status), "A") && is(lab.at(r, common), "Y"))
            static_cast<ExamCheckList*>(lstListLaboratory)
                ->addLine(LaboratoryExamLine(lab.at(r, description), lab.at(r, code),
                                             lab.at(r, QStringLiteral("sectioncode"))));
    struct Common {
        const char* name;
        QListWidget* list;
        const char* dept;
    };
    for (const Common& s : {Common{"XrayExams", lstListXray, "XR"}, Common{"UltraExams", lstListUltra, "US"}}) {
        const db::Recordset rs = source(s.name);
        for (int r = 0; r < rs.recordCount(); ++r)
            if (is(rs.at(r, status), "A") && is(rs.at(r, common), "Y"))
                static_cast<ExamCheckList*>(s.list)->addLine(
                    DepartmentExamLine(rs.at(r, description), rs.at(r, code), QString::fromLatin1(s.dept)));
    }
    const db::Recordset others = source("OtherExams");
    for (int r = 0; r < others.recordCount(); ++r)
        othersList()->addLine(
            OtherDepartmentsLine(others.at(r, QStringLiteral("ItemName")), others.at(r, QStringLiteral("RevenueID"))));
    struct Picker {
        const char* name;
        frmExamPicker* picker;
        const char* dept;
    };
    for (const Picker& s : {Picker{"PTExams", ptPicker, "PT"}, Picker{"CTExams", ctPicker, "CT"},
                            Picker{"RTSExams", rtPicker, "PA"}, Picker{"AudioExams", audioPicker, "AU"},
                            Picker{"HSExams", heartPicker, "HS"}, Picker{"NuclearExams", nuclearPicker, "NU"}}) {
        const db::Recordset rs = source(s.name);
        for (int r = 0; r < rs.recordCount(); ++r)
            if (is(rs.at(r, status), "A"))
                s.picker->list->addLine(
                    DepartmentExamLine(rs.at(r, description), rs.at(r, code), QString::fromLatin1(s.dept)));
    }
}

// --- The checks -------------------------------------------------------------------

bool frmFinal::bannerAccountClosed(bool& found)
{
    components::FinderDialog* finder = ctx_.gFinderDialog;
    if (!finder)
        throw db::Error(QStringLiteral("check the account"), QString(),
                        QStringLiteral("the patient finder is not open"));
    // The banner's own admission or visit, whatever the finder last held.
    const QString id = txtId->text().trimmed();
    if (shared::IsNumericText(id)) {
        components::FinderAdmission& a = finder->Admission();
        found = a.InPatient && a.IDNumber == id ? a.Refresh()
                                                : finder->ValidateAdmission(id) && finder->Admission().InPatient;
        return found && finder->Admission().BillingDate.isValid();
    }
    components::FinderOutPatient& visit = finder->PatientClass().clsOutPatient;
    found = visit.IDNumber == id ? visit.Refresh() : visit.OpenOutPatient(id, txtPno->text());
    return found && visit.BillingDate.isValid();
}

bool frmFinal::departmentCleared(const QString& member)
{
    // Only an admission carries them: the caller has made it the banner's.
    const components::FinderAdmission& a = ctx_.gFinderDialog->Admission();
    if (!a.InPatient || a.IDNumber != txtId->text().trimmed())
        return false;
    const std::pair<const char*, bool> members[] = {
        {"Okeylab", a.Okeylab}, {"Okeyxray", a.Okeyxray}, {"Okeyultra", a.Okeyultra},
        {"OkeyPT", a.OkeyPT},   {"OkeyCT", a.OkeyCT},     {"OkeyRTS", a.OkeyRTS},
        {"OkeyAU", a.OkeyAU},   {"OkeyNU", a.OkeyNU},     {"OkeyHS", a.OkeyHS}};
    for (const auto& m : members)
        if (member == QLatin1String(m.first))
            return m.second;
    return false;
}

void frmFinal::lstListLaboratory_Click(int index)
{
    examListClick(static_cast<ExamCheckList*>(lstListLaboratory), index, *listCheck(0));
}

void frmFinal::lstListXray_Click(int index)
{
    examListClick(static_cast<ExamCheckList*>(lstListXray), index, *listCheck(1));
}

void frmFinal::lstListUltra_Click(int index)
{
    examListClick(static_cast<ExamCheckList*>(lstListUltra), index, *listCheck(2));
}

void frmFinal::examListClick(ExamCheckList* list, int index, const ListCheck& check)
{
    if (index < 0 || index >= list->count())
        return;
    const bool ticked = list->isTicked(index);
    const QString line = list->lineText(index);
    const QString id = txtId->text();
    const bool inPatient = shared::IsNumericText(id.trimmed());
    // After a refusal a line is ticked exactly when its order row exists.
    auto refuse = [&](const QString& text) {
        ctx_.messages->warning(this, text, kMessage);
        if (IsExamOrdered(line))
            list->setTicked(index, true);
        else if (list->isTicked(index))
            list->untick(index);
    };

    if (HasBillingDate()) {
        refuse(kClosed);
        return;
    }
    if (inPatient) {
        const db::Recordset rs =
            ctx_.db().firstRows(QStringLiteral("select ") + check.clearance +
                                    QStringLiteral(" from patient_data..tbpatient2 where idnum = ?"),
                                1, {id});
        // A missing row is no clearance.
        ChargeClearance = !rs.isEmpty() && db::toBool(rs.value(0));
        if (!ChargeClearance) {
            refuse(kBillingCashBasis);
            return;
        }
    }
    bool found = false;
    if (bannerAccountClosed(found)) {
        refuse(kClosed);
        return;
    }
    if (inPatient && !departmentCleared(check.clearance)) {
        refuse(check.refusal);
        return;
    }

    clickedLine = line;
    if (!ticked) {
        RemoveExamOrder(line);
        return;
    }
    const bool ordered = IsExamOrdered(line);
    const QString code = LineCode(line, check.laboratory).trimmed();
    if (const std::optional<QString> date = PendingRequestDate(ctx_.db(), id, code, check.dept)) {
        auto& w = ctx_.workbench;
        ctx_.messages->show(this, PendingMessage(w.gPendingExamText, *date, w.gPendingExamSuffix),
                            QStringLiteral("Message "), ui::Icon::None, ui::Buttons::Ok);
        list->untick(index);
        return;
    }
    if (ordered)
        return;

    {
        frmRemarks remarks(ctx_, this);
        if (check.laboratory) {
            remarks.setExamID(code);
            remarks.setDeptID(QStringLiteral("LB"));
        }
        ui::runModal(ctx_, remarks);
    }
    const QString amount = ExamAmount(ctx_.db(), LineDepartment(line).trimmed(), ctx_.patient.gRoomClassID, code);
    addOrder(OrderRowFromLine(line, check.laboratory, check.listName, index, amount, ctx_.workbench.gRequestStat,
                              ctx_.workbench.gRequestRemarks));
}

// --- Other Departments --------------------------------------------------------------

void frmFinal::lstListOthers_Click(int index)
{
    ExamCheckList* list = othersList();
    if (index < 0 || index >= list->count())
        return;
    const bool ticked = list->isTicked(index);
    const QString line = list->lineText(index);
    bool found = false;
    if (HasBillingDate() || bannerAccountClosed(found)) {
        ctx_.messages->warning(this, kClosed, kMessage);
        return;
    }
    if (!ticked)
        return;
    clickedLine = line;
    const QString id = txtId->text().trimmed();
    const bool inPatient = shared::IsNumericText(id);
    const QString code = OtherDepartmentCode(line);

    struct Branch {
        const char* code;
        frmExamPicker* picker;
        const char* clearance;
        QString refusal;
    };
    const Branch branches[] = {
        {"PT", ptPicker, "OkeyPT", kBillingCashBasis},      {"CT", ctPicker, "OkeyCT", kBillingCashBasis},
        {"PA", rtPicker, "OkeyRTS", kBillingCashBasis},     {"AU", audioPicker, "OkeyAU", kAudiometryCashBasis},
        {"NU", nuclearPicker, "OkeyNU", kBillingCashBasis}, {"HS", heartPicker, "OkeyHS", kBillingCashBasis}};
    for (const Branch& b : branches) {
        if (code != QLatin1String(b.code))
            continue;
        b.picker->txtDept->setText(line);
        // An outpatient visit has no department clearances to refuse it on.
        if (!inPatient || departmentCleared(QString::fromLatin1(b.clearance))) {
            ui::runModal(ctx_, *b.picker); // its Exit unticks the line
        } else {
            ctx_.messages->warning(this, b.refusal, kMessage);
            list->untick(index);
        }
        return;
    }

    const bool mri = code == QStringLiteral("MR") || code == QStringLiteral("MI");
    if (mri || code == QStringLiteral("WC")) {
        const db::Recordset rs = ctx_.db().firstRows(
            mri ? QStringLiteral("Select isnull(okeymri,0) OkeyMRI from patient_data..tbpatient2 where idnum = ?")
                : QStringLiteral("Select isnull(okeymammo,0) OkeyMRI from patient_data..tbpatient2 where idnum = ?"),
            1, {id});
        if (rs.isEmpty())
            return;
        if (!db::toBool(rs.value(QStringLiteral("OkeyMRI"))))
            ctx_.messages->warning(
                this, creditCashBasis(mri ? QStringLiteral("MRI Charges") : QStringLiteral("Center For Women Charges")),
                kNotification);
        else
            openRequestWindow(
                mri ? QStringLiteral("MRI Request Entry") : QStringLiteral("Centre for Women Request Entry"), code);
        list->untick(index);
        return;
    }

    const db::Recordset rs = ctx_.db().callProcedure(
        QStringLiteral("STATION"), QStringLiteral("sp_Nurse_Check_OtherDept_If_CashBasis"), {id, code.trimmed()});
    if (rs.isEmpty())
        return;
    if (db::toBool(rs.value(QStringLiteral("CashBasis")))) {
        ctx_.messages->warning(this, creditCashBasis(rs.text(QStringLiteral("Department")).trimmed()), kNotification);
    } else {
        const QString trimmed = line.trimmed();
        openRequestWindow(trimmed.left(trimmed.size() - 2), code);
    }
    list->untick(index);
}

// --- The search buttons -----------------------------------------------------------

void frmFinal::searchButton(const QString& member, const QString& refusal, const QString& caption, const QString& dept)
{
    bool found = false;
    if (HasBillingDate() || bannerAccountClosed(found)) {
        ctx_.messages->warning(this, kClosed, kMessage);
        return;
    }
    if (shared::IsNumericText(txtId->text().trimmed()) && !departmentCleared(member)) {
        ctx_.messages->warning(this, refusal, kMessage);
        return;
    }
    openRequestWindow(caption, dept);
}

void frmFinal::cmdLabMore_Click()
{
    searchButton(QStringLiteral("Okeylab"), kBillingCashBasis, QStringLiteral("Laboratory Request Entry"),
                 QStringLiteral("LB"));
}

void frmFinal::cmdUltraMore_Click()
{
    searchButton(QStringLiteral("Okeyultra"), kUltrasoundCashBasis, QStringLiteral("Ultrasound Request Entry"),
                 QStringLiteral("US"));
}

void frmFinal::cmdXrayMore_Click()
{
    searchButton(QStringLiteral("Okeyxray"), kBillingCashBasis, QStringLiteral("Xray Request Entry"),
                 QStringLiteral("XR"));
}

} // namespace workbench
