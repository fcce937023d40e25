#include "charges/ChargeLineEntry.h"

#include "charges/frmCharge.h"
#include "components/codefinder/CodeDialog.h"
#include "components/finder/FinderDialog.h"
#include "components/pharmapick/DrugItem.h"
#include "components/pharmapick/DrugListing.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "shared/ChargePricing.h"
#include "shared/PatientLookups.h"
#include "shared/SurchargeRules.h"
#include "shared/clsBuildPack.h"

#include <QLineEdit>
#include <QPushButton>

namespace charges {

namespace {

using core::Money;
using ui::StepResult;

const QString kDoctor = QStringLiteral("MD");
const QString kDiscount = QStringLiteral("SM");
const QString kUnit = QStringLiteral("KS");
const QString kSameService = QStringLiteral("Can't charge the same Service !");
const QString kQuantityNotAboveZero = QStringLiteral("Quantity should be greater than Zero!");

} // namespace

ChargeLineEntry::ChargeLineEntry(core::AppContext& ctx, frmCharge& window) : ctx_(ctx), w_(window) {}

ui::EntryGridModel& ChargeLineEntry::grid() const
{
    return w_.entryGrid->model;
}

void ChargeLineEntry::message(const QString& text, const QString& title, ui::Icon icon) const
{
    ctx_.messages->show(&w_, text, title, icon, ui::Buttons::Ok);
}

void ChargeLineEntry::disableSave() const
{
    for (int index : {0, 5}) {
        w_.vkCommand1[index]->setEnabled(false);
        w_.Command1[index]->setEnabled(false);
    }
}

void ChargeLineEntry::emptyColumns(int row, int from, int to) const
{
    for (int c = from; c <= to; ++c)
        grid().setCell(row, c, QString());
}

StepResult ChargeLineEntry::step(int column)
{
    const ui::EntryGridColumns& k = grid().columns;
    if (column == k.department)
        return departmentStep();
    if (column == k.item)
        return itemStep();
    if (column == k.quantity)
        return quantityStep();
    if (column == k.unitPrice)
        return unitPriceStep();
    if (column == k.stat)
        return statStep();
    return StepResult::Accept;
}

// --- Dept.Code ---------------------------------------------------------------

StepResult ChargeLineEntry::departmentStep()
{
    ui::EntryGridModel& m = grid();
    const int r = m.row();
    const QString typed = m.box.text;
    m.message = QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key");

    if (components::SessionContext::instance(ctx_).IsPackageCode(typed, 0)) {
        QString code = typed;
        shared::clsBuildPack& gBuildPack = shared::clsBuildPack::instance(ctx_);
        gBuildPack.LoadPackage(code, m);
        w_.PackageName = gBuildPack.strDescription();
        message(QStringLiteral("You have selected ") + w_.PackageName, QStringLiteral("Notification"),
                ui::Icon::Information);
        m.box.text.clear();
        m.box.visible = false;
        m.PutTextBox(m.columns.amount, r);
        m.Renumber();
        m.RowCounter = m.rows() - 1;
        m.box.text.clear();
        m.box.visible = false;
        m.ComputeGrandTotal();
        return StepResult::Stop;
    }

    m.setCell(r, m.columns.department, typed);
    if (!m.CheckDepartment(typed.trimmed())) {
        message(QStringLiteral("Department Code Not Exist!!!"));
        return StepResult::Stop;
    }
    m.DepartmentAccepted(typed.trimmed());
    m.ComputeGrandTotal();
    m.setCell(r, m.columns.department, typed);
    if (m.cell(r, m.columns.department).isEmpty()) {
        w_.vkcmdOption[0]->setVisible(false);
        w_.vkcmdOption[1]->setVisible(false);
        if (w_.isReceivable())
            m.EnterCell(); // the receivable window's click brings the box back
        return StepResult::Stop;
    }
    m.LockedColumns[m.columns.stat] = false;
    return StepResult::Accept;
}

// --- Item Code ---------------------------------------------------------------

StepResult ChargeLineEntry::itemStep()
{
    ui::EntryGridModel& m = grid();
    m.message = QStringLiteral("Type how many quantity to charge...");
    const QString flag =
        w_.GetIpdPriceFlag(ctx_.flow.gUseMainWindowPatient && !w_.isReceivable() ? ctx_.patient.gPostingIdNum
                                                                                 : w_.txtIDNum->text().trimmed());
    components::DrugListing::instance(ctx_).ListTitle.clear();

    const QString dept = m.cell(m.row(), m.columns.department);
    if (!m.CheckDepartment(dept))
        return StepResult::Accept;
    if (w_.Check_LocationID(dept.trimmed()))
        return stockItem(flag);
    if (dept.trimmed() == kDoctor)
        return doctor();
    if (dept.trimmed() == kDiscount)
        return patientDiscount();
    return service();
}

StepResult ChargeLineEntry::stockItem(const QString& ipdPriceFlag)
{
    ui::EntryGridModel& m = grid();
    const ui::EntryGridColumns& k = m.columns;
    const int r = m.row();
    QString& location = ctx_.flow.gLocationID;
    const bool typedPath = ui::leadingNumber(m.box.text) > Money();

    if (!typedPath) {
        m.box.text = components::DrugListing::instance(ctx_).ShowList(m.box.text, false, location);
        if (m.box.text.isEmpty())
            return StepResult::Stop;
    }
    components::Drug& drug = components::DrugItem::instance(ctx_).Drug;
    if (!drug.SearchDrug(m.box.text, location)) {
        message(QStringLiteral("Code Not Exists!"));
        return StepResult::Stop;
    }
    m.box.text = drug.DrugCode;
    const QString code = drug.DrugCode;
    const QString idNum = w_.txtIDNum->text();

    if (shared::HasClassificationType(ctx_, code) && shared::IsValidPhicPatient(ctx_, idNum) &&
        !shared::IsPnfListed(ctx_, code)) {
        if (!ctx_.messages->askYesNo(
                &w_, drug.DrugName + QStringLiteral(" is not under PNF List. Do you want to Proceed?"), QString())) {
            emptyColumns(r, k.item, k.unitPrice);
            return StepResult::Stop;
        }
    }
    if (shared::ReadsAsTrue(ctx_.hospital.gAllowZeroOnHand) && shared::GetStockOnHand(ctx_, code, location) <= 0) {
        message(drug.DrugName + QStringLiteral(" has no stocks left. The system can't process the specified item."),
                QString(), ui::Icon::Information);
        m.box.text.clear();
        emptyColumns(r, k.item, k.amount);
        return StepResult::Stop;
    }
    if (m.Check_Code(code)) {
        message(QStringLiteral("Can't charge the same Medicine/Supply !"));
        m.setCell(r, 3, QString());
        return StepResult::Stop;
    }
    m.setCell(r, k.item, drug.DrugCode);
    m.setCell(r, 3, drug.DrugName);

    const Money provisional =
        shared::ProvisionalStockPrice(ipdPriceFlag, drug.Invent.SellingPriceIn, drug.Invent.SellingPriceOut);
    if (!typedPath) {
        m.setCell(r, k.unitPrice, shared::PlainDecimal(provisional));
        m.setCell(r, k.quantity, QStringLiteral("1"));
    } else if (w_.isReceivable() || !ctx_.surcharge.gIsAllowSocializedPricingForstocks) {
        m.setCell(r, k.unitPrice, shared::PlainDecimal(provisional));
        if (provisional.isZero()) {
            ctx_.messages->show(&w_, QStringLiteral("Cant proceed with zero amount. Please contact MIS department."),
                                QStringLiteral("Information"), ui::Icon::Question, ui::Buttons::Ok);
            return StepResult::Stop;
        }
    } else {
        m.setCell(r, k.unitPrice, shared::GetSocializedPrice(ctx_, location, code, idNum.trimmed()));
    }
    shared::PricingPatient patient;
    patient.admissionNumber = idNum;
    patient.hmo = shared::Check_IfPatientHMO(ctx_, idNum);
    m.setCell(r, k.unitPrice,
              shared::PlainDecimal(
                  shared::StockSellingPrice(patient, drug.Invent.SellingPriceIn, drug.Invent.SellingPriceOut)));
    m.setCell(r, 8, location);
    return StepResult::Accept;
}

StepResult ChargeLineEntry::doctor()
{
    ui::EntryGridModel& m = grid();
    const ui::EntryGridColumns& k = m.columns;
    const int r = m.row();
    components::CodeDialog& dialog = *ctx_.gCodeDialog;
    if (!dialog.SearchListing(m.box.text.trimmed(), 1))
        return StepResult::Accept;
    const auto& doc = dialog.DoctorRecord();
    m.box.text = doc.ResultCode;
    if (m.Check_Code(doc.ResultCode)) {
        message(kSameService);
        return StepResult::Stop;
    }
    m.setCell(r, k.item, doc.ResultCode);
    m.setCell(r, 3, QStringLiteral("DR. ") + doc.FirstName + QStringLiteral(" ") + doc.LastName);
    m.setCell(r, k.quantity, QStringLiteral("1"));
    m.setCell(r, k.unitPrice, QStringLiteral("0"));
    m.setCell(r, k.amount, QStringLiteral("0"));
    return StepResult::Accept;
}

StepResult ChargeLineEntry::patientDiscount()
{
    ui::EntryGridModel& m = grid();
    const int r = m.row();
    m.setCurrent(r, 3);
    m.setCell(r, 3, QStringLiteral("PATIENT DISCOUNT "));
    m.PutTextBox(m.columns.amount, r);
    m.AddRow1();
    return StepResult::Accept;
}

StepResult ChargeLineEntry::service()
{
    ui::EntryGridModel& m = grid();
    const ui::EntryGridColumns& k = m.columns;
    const int r = m.row();
    const QString dept = m.cell(r, k.department).trimmed();
    components::CodeDialog& dialog = *ctx_.gCodeDialog;
    dialog.OtherSectionID = dept;
    if (!dialog.SearchListing(m.box.text.trimmed(), 21))
        return StepResult::Stop;
    const auto record = dialog.OtherRevenueRecord();
    m.box.text = record.ResultCode;
    if (m.Check_Code(record.ResultCode)) {
        message(kSameService);
        return StepResult::Stop;
    }
    m.setCell(r, k.item, record.ResultCode);
    m.setCell(r, 3, record.OtherRevenue);
    m.FixRateItem = record.Fixrate == QStringLiteral("Y");
    m.setCell(r, k.quantity, QStringLiteral("1"));
    m.setCell(r, k.stat, QStringLiteral("N"));
    if (ctx_.gFinderDialog)
        ctx_.gFinderDialog->Admission().Refresh();

    // No earlier item's price may stay.
    m.setCell(r, k.unitPrice, QString());
    const shared::PricingPatient patient = shared::LoadPricingPatient(ctx_, w_.txtIDNum->text());
    if (const auto price = shared::PriceOtherRevenue(ctx_, patient, dept, record.ResultCode, record))
        m.setCell(r, k.unitPrice, *price);
    return StepResult::Accept;
}

// --- Quantity ----------------------------------------------------------------

StepResult ChargeLineEntry::discountAmount()
{
    // The discount typed into Quantity is the discount row's amount; the row ends there.
    ui::EntryGridModel& m = grid();
    const int r = m.row();
    m.setCell(r, m.columns.amount, m.box.text);
    if (r + 1 >= m.rows())
        m.AddRow1();
    m.setCurrent(r + 1, m.columns.department);
    m.ComputeGrandTotal();
    m.EnterCell();
    return StepResult::Stop;
}

StepResult ChargeLineEntry::quantityStep()
{
    ui::EntryGridModel& m = grid();
    const ui::EntryGridColumns& k = m.columns;
    const int r = m.row();
    const QString typed = m.box.text;
    const QString dept = m.cell(r, k.department);
    m.message = QStringLiteral(
        "Type the Charging Code..(See Department Codes for the list) click View help Code to view list of code");

    if (dept == kDiscount)
        return discountAmount();
    if (dept != kDoctor && !shared::PositiveWholeQuantity(typed)) {
        message(kQuantityNotAboveZero);
        disableSave();
        return StepResult::Stop;
    }
    if (shared::ReadsAsTrue(ctx_.hospital.gAllowZeroOnHand) && w_.Check_LocationID(dept.trimmed())) {
        const double onHand = shared::GetStockOnHand(ctx_, m.cell(r, k.item), ctx_.flow.gLocationID);
        if (double(*shared::PositiveWholeQuantity(typed)) > onHand) {
            message(QStringLiteral("Available stockOnhand for this item is : (") + QString::number(onHand, 'g', 15) +
                        QStringLiteral(") \r\n Please enter quantity not greater than the stock onhand"),
                    QString(), ui::Icon::Information);
            m.setCell(r, k.quantity, QStringLiteral("1"));
            return StepResult::Stop;
        }
    }
    if (dept != kDoctor) {
        const auto price = shared::StrictNumber(m.cell(r, k.unitPrice));
        if (!price || *price <= Money()) {
            message(QStringLiteral("Unable to proceed Zero Unit Price, Please Contact MIS Department \r\n for further "
                                   "instruction!"),
                    QString(), ui::Icon::Information);
            return StepResult::Stop;
        }
    }
    if (const auto amount = shared::LineAmount(dept, typed, m.cell(r, k.unitPrice), w_.txtVisa->text()))
        m.setCell(r, k.amount, *amount);
    m.setCell(r, k.quantity, typed);
    return StepResult::Accept;
}

// --- Unit Price --------------------------------------------------------------

StepResult ChargeLineEntry::unitPriceStep()
{
    ui::EntryGridModel& m = grid();
    const ui::EntryGridColumns& k = m.columns;
    const int r = m.row();
    const QString typed = m.box.text;
    const auto price = shared::StrictNumber(typed);
    if (!price || *price <= Money()) {
        message(kQuantityNotAboveZero, QStringLiteral("Message"));
        disableSave();
        return StepResult::Stop;
    }
    const auto current = shared::StrictNumber(m.cell(r, k.unitPrice));
    if (current && *current > *price) {
        message(QStringLiteral("Quantity should be greater than original value!"));
        disableSave();
        m.box.text = m.cell(r, k.unitPrice);
        return StepResult::Stop;
    }
    m.setCell(r, k.unitPrice, typed);
    if (const auto amount = shared::LineAmount(QString(), m.cell(r, k.quantity), typed, QString()))
        m.setCell(r, k.amount, *amount);
    const QString dept = m.cell(r, k.department);
    if (dept == kDoctor)
        m.LockedColumns[k.unitPrice] = false;
    else if (dept != kUnit)
        m.LockedColumns[k.unitPrice] = true;
    m.ComputeGrandTotal();
    return StepResult::Accept;
}

// --- Stat --------------------------------------------------------------------

StepResult ChargeLineEntry::statStep()
{
    ui::EntryGridModel& m = grid();
    const int r = m.row();
    const QString typed = m.box.text;
    m.setCell(r, m.columns.stat, typed);
    if (typed != QStringLiteral("N") && typed != QStringLiteral("Y")) {
        ctx_.messages->show(&w_, QStringLiteral("Invalid Stat Code!"), QStringLiteral("Information"),
                            ui::Icon::Question, ui::Buttons::Ok);
        m.setCell(r, m.columns.stat, QStringLiteral("N"));
        return StepResult::Stop;
    }
    shared::RecomputeAmounts(ctx_, m);
    return StepResult::Accept;
}

} // namespace charges
