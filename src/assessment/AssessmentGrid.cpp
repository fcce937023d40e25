#include "assessment/AssessmentGrid.h"

#include "components/codefinder/CodeDialog.h"
#include "components/finder/FinderDialog.h"
#include "components/pharmapick/DrugItem.h"
#include "components/pharmapick/DrugListing.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "shared/ChargePricing.h"
#include "shared/ItemLines.h"
#include "shared/PatientLookups.h"
#include "shared/SurchargeRules.h"
#include "shared/TextHelpers.h"
#include "shared/clsRevenueCode.h"
#include "ui/Messages.h"
#include "ui/Modal.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace assessment {

using core::Money;

namespace {

const QString kAssessment = QStringLiteral("Assessment");
const QString kInformation = QStringLiteral("Information");
const QString kInvalidCode = QStringLiteral("Invalid Code");

const shared::ItemLineColumns kLine = {kDepartment, kCode,      kParticular, kPrice,   kQuantity,
                                       kWithItems,  kOpenPrice, kStockFlag,  kLocation};

// Departments whose Enter in Department leads to Code even without an item list.
const QStringList kCodeDepartments = {"LB", "XR", "CT", "US", "HS", "AU", "PA",
                                      "NU", "PT", "DA", "DZ", "MN", "UR", "HQ"};
// Departments only the stock path resolves.
const QStringList kStockOnlyDepartments = {"PH", "DA", "MN", "EM", "LM", "LC", "RS", "UR"};
// Departments whose code step also asks the drug components.
const QStringList kDrugDepartments = {"DZ", "DA", "CS", "PH"};

// The exam found in the code search list of a department.
struct ExamPick {
    QString code;
    QString description;
    Money rateA;
    Money rateG;
};

// The list number of an exam department; 0 for any other department.
int examList(const QString& department)
{
    static const QList<QPair<QString, int>> lists = {{"LB", 18}, {"PA", 25}, {"PT", 23}, {"XR", 29}, {"CT", 14},
                                                     {"US", 27}, {"AU", 12}, {"NU", 20}, {"HS", 17}};
    for (const auto& [dept, list] : lists)
        if (dept == department)
            return list;
    return 0;
}

ExamPick examPick(const components::CodeDialog& d, int list)
{
    auto from = [](const components::codefinder::ExamRates& r, const QString& description) {
        return ExamPick{r.ResultCode, description, r.RateA, r.RateG};
    };
    switch (list) {
    case 18:
        return from(d.LABExamRecord(), d.LABExamRecord().LabExam);
    case 25:
        return from(d.RTSExamRecord(), d.RTSExamRecord().RtsExam);
    case 23:
        return from(d.PTExamRecord(), d.PTExamRecord().PTExam);
    case 29:
        return from(d.XRayExamRecord(), d.XRayExamRecord().XrayExam);
    case 14:
        return from(d.CTExamRecord(), d.CTExamRecord().ctExam);
    case 27:
        return from(d.UltraSoundRecord(), d.UltraSoundRecord().Ultraexam);
    case 12:
        return from(d.AudioExamRecord(), d.AudioExamRecord().AudioExam);
    case 20:
        return from(d.NuclearExamRecord(), d.NuclearExamRecord().nuclearExam);
    default:
        return from(d.HSExamRecord(), d.HSExamRecord().hsExam);
    }
}

} // namespace

AssessmentGrid::AssessmentGrid(core::AppContext& ctx, ui::EntryGridModel& model) : ctx_(ctx), m_(model)
{
    m_.keyDown = [this](int key) { return KeyDown(key); };
    m_.keyPress = [this](int key) { return KeyPress(key); };
    m_.cellChanged = [this](int row, int col) { CellChanged(row, col); };
    m_.columns = {kDepartment, kCode, kQuantity, kPrice, kAmount, kStat};
    specimenStep = [this](const QString& exam) { return PickLabSpecimen(ctx_, exam, parent); };
    InitAssessmentGrid();
}

AssessmentGrid::~AssessmentGrid() = default;

void AssessmentGrid::InitAssessmentGrid()
{
    m_.reset({QString(), QStringLiteral("Department"), QStringLiteral("Code"), QStringLiteral("Particular"),
              QStringLiteral("Price"), QStringLiteral("Quantity"), QStringLiteral("Amount"), QString(), QString(),
              QString(), QString(), QStringLiteral("Stat"), QString(), QString()},
             kColumnCount);
    m_.setCell(1, kRowNumber, QString()); // the editor's rows are not numbered
    m_.setCurrent(1, kDepartment);
    m_.box = {};
    m_.total.clear();
    ExemptColumns.fill(false);
    ColumnKeyKinds.fill(0);
    LookupColumns.fill(false);
    for (int c :
         {kParticular, kPrice, kAmount, kWithItems, kOpenPrice, kStockFlag, kLocation, kStat, kSpecimen, kUnused})
        ExemptColumns[c] = true;
    ExemptColumns[kRowNumber] = true; // the fixed column
    ColumnKeyKinds[kDepartment] = 1;
    ColumnKeyKinds[kCode] = 1;
    ColumnKeyKinds[kQuantity] = 2;
    ColumnKeyKinds[kPrice] = 3;
    LookupColumns[kCode] = true;
    StockItemFound = false;
    StockOnHand = 0;
    stockRefused_ = false;
    boxHasFocus_ = false;
}

// --- the box ------------------------------------------------------------------

void AssessmentGrid::PlaceEntryBox()
{
    m_.openBox();
}

void AssessmentGrid::EnterCell()
{
    if (ExemptColumns[m_.col()])
        return;
    PlaceEntryBox();
    if (boxHasFocus_)
        return;
    boxHasFocus_ = true;
    // The skip rules run when the box gains the focus from another control.
    const int row = m_.row();
    if (m_.col() == kPrice) {
        if (shared::IsVariableRateItem(ctx_, m_.cell(row, kDepartment), m_.cell(row, kCode))) {
            ExemptColumns[kPrice] = false;
        } else {
            ExemptColumns[kPrice] = true;
            if (m_.cell(row, kOpenPrice) == u"N")
                moveOn();
        }
    } else if (m_.col() == kAmount && m_.cell(row, kWithItems) == u"Y") {
        moveOn();
    }
}

void AssessmentGrid::HideEntryBox()
{
    m_.box.visible = false;
    boxHasFocus_ = false; // the grid has the focus
}

void AssessmentGrid::GridGotFocus()
{
    boxHasFocus_ = false;
    EnterCell();
}

void AssessmentGrid::CellChanged(int row, int col)
{
    m_.setCurrent(row, col);
    if (ExemptColumns[m_.col()]) {
        // A closed column takes no box; what was typed stays unstored.
        HideEntryBox();
        return;
    }
    boxHasFocus_ = false; // a click gives the focus to the grid first
    EnterCell();
}

bool AssessmentGrid::MoveToNextEntryCell()
{
    const auto addRow = [this] {
        if (m_.row() == kMaxEntryRows) {
            ctx_.messages->show(parent, QStringLiteral("Data entry is limited to 8 items only."), QString(),
                                ui::Icon::Information, ui::Buttons::Ok);
            m_.box.focus = false;
            boxHasFocus_ = false;
            if (focusSave)
                focusSave();
            return false;
        }
        m_.appendRow();
        return true;
    };
    return m_.moveToNextOpenCell(ExemptColumns, addRow);
}

void AssessmentGrid::moveOn()
{
    if (MoveToNextEntryCell())
        EnterCell();
}

void AssessmentGrid::MoveToPriceCell()
{
    ExemptColumns[kPrice] = false;
    m_.setCurrent(m_.row(), kPrice);
}

void AssessmentGrid::storeBox()
{
    m_.storeBox();
}

// --- keys ---------------------------------------------------------------------

bool AssessmentGrid::KeyDown(int keyCode)
{
    return m_.itemKeyDown(
        keyCode, [this] { enter(); }, [this] { EnterCell(); });
}

int AssessmentGrid::KeyPress(int keyAscii)
{
    if (keyAscii == 39 || keyAscii == 27)
        return 0; // the apostrophe is dropped; Escape stores and moves nothing
    return shared::FilterItemKey(ColumnKeyKinds[m_.col()], keyAscii, QStringLiteral("0123456789"));
}

void AssessmentGrid::enter()
{
    switch (m_.col()) {
    case kDepartment:
        departmentStep();
        break;
    case kCode:
        storeBox();
        EnterItemCode(m_.cell(m_.row(), kCode), m_.cell(m_.row(), kDepartment) == u"MD");
        break;
    case kPrice:
        priceStep();
        break;
    case kQuantity:
        quantityStep();
        break;
    case kAmount:
        amountStep();
        break;
    case kStat:
        statStep();
        break;
    default:
        break;
    }
}

void AssessmentGrid::departmentStep()
{
    const int row = m_.row();
    ExemptColumns[kAmount] = true;
    storeBox();
    if (!revenueCode_)
        revenueCode_ = std::make_unique<shared::clsRevenueCode>(ctx_);
    int next = kDepartment;
    if (revenueCode_->ValidateRevenue(m_.cell(row, kDepartment), parent)) {
        const shared::clsRevenueCode& r = *revenueCode_;
        shared::WriteDepartmentLine(m_, row, kLine, r);
        if (!shared::DepartmentTakesCode(r) && !kCodeDepartments.contains(r.RevenueID())) {
            ExemptColumns[kAmount] = false;
            next = kAmount;
        } else {
            next = kCode;
        }
    }
    m_.setCurrent(row, next);
    EnterCell();
}

void AssessmentGrid::priceStep()
{
    const int row = m_.row();
    storeBox();
    m_.setCell(row, kPrice, shared::AmountCellText(m_.cell(row, kPrice)));
    const QString q = m_.cell(row, kQuantity);
    const Money quantity = q.isEmpty() ? Money(1) : ui::leadingNumber(q);
    m_.setCell(row, kAmount, shared::AmountText(ui::leadingNumber(m_.cell(row, kPrice)) * quantity));
    moveOn();
}

void AssessmentGrid::quantityStep()
{
    const int row = m_.row();
    const Money quantity = ui::leadingNumber(m_.box.text);
    if (quantity <= Money()) {
        ctx_.messages->show(parent, QStringLiteral("Invalid Quantity.."), kInformation, ui::Icon::Critical,
                            ui::Buttons::Ok);
        return;
    }
    if (ui::leadingNumber(m_.cell(row, kPrice)) <= Money()) {
        ctx_.messages->show(
            parent, QStringLiteral("Unable to proceed with Zero(0) amount Please Contact EDP for further instruction."),
            kInformation, ui::Icon::Question, ui::Buttons::Ok);
        return;
    }
    if (shared::ReadsAsTrue(ctx_.hospital.gAllowZeroOnHand) && Check_LocationID(m_.cell(row, kDepartment).trimmed())) {
        GetStockOnHand(m_.cell(row, kCode), ctx_.flow.gLocationID);
        if (quantity.toString().toDouble() > StockOnHand) {
            ctx_.messages->show(parent,
                                QStringLiteral("Available stockOnhand for this item is : (") +
                                    QString::number(StockOnHand) + QStringLiteral(") ") + QStringLiteral("\n") +
                                    QStringLiteral(" Please enter quantity not greater than the stock onhand"),
                                QString(), ui::Icon::Information, ui::Buttons::Ok);
            m_.setCell(row, kQuantity, QStringLiteral("1"));
            // The amount follows the quantity put back; the box keeps the typed text.
            reprice(false);
            ComputeGrandTotal();
            return;
        }
    }
    ExemptColumns[kStat] = false;
    ExemptColumns[kPrice] = !shared::IsVariableRateItem(ctx_, m_.cell(row, kDepartment), m_.cell(row, kCode));
    storeBox();
    ApplyStatMarkup();
    ComputeGrandTotal();
    moveOn();
}

void AssessmentGrid::amountStep()
{
    storeBox();
    m_.setCell(m_.row(), kAmount, shared::AmountCellText(m_.cell(m_.row(), kAmount)));
    ComputeGrandTotal();
    moveOn();
}

void AssessmentGrid::statStep()
{
    storeBox();
    ApplyStatMarkup();
    ComputeGrandTotal();
    moveOn();
}

// --- the code step ------------------------------------------------------------

void AssessmentGrid::EnterItemCode(const QString& code, bool doctorRow)
{
    if (m_.col() != kCode)
        return;
    if (doctorRow) {
        if (LookupDoctorFee(code)) {
            MoveToPriceCell();
            PlaceEntryBox();
        } else {
            ctx_.messages->show(parent, kInvalidCode, QString(), ui::Icon::None, ui::Buttons::Ok);
        }
        return;
    }
    const int row = m_.row();
    QString typed = code;
    const bool resolved = LookupChargeItem(typed) || StockItemFound;
    bool drugFound = false;
    const QString dept = m_.cell(row, kDepartment);
    if (!stockRefused_ && kDrugDepartments.contains(dept) && m_.cell(row, kStockFlag) == u"Y") {
        // The drug lookup takes the code the first lookup resolved, else the typed one.
        QString drugCode = StockItemFound ? m_.cell(row, kCode).trimmed() : typed;
        drugFound = LookupDrugOrSupply(drugCode);
        if (!resolved && !drugFound)
            ctx_.messages->show(parent, kInvalidCode, QString(), ui::Icon::None, ui::Buttons::Ok);
    }
    if (resolved || drugFound) {
        HideEntryBox();
        moveOn();
    }
}

bool AssessmentGrid::LookupDoctorFee(const QString& code)
{
    components::CodeDialog& d = shared::CodeSearch(ctx_);
    d.SearchMode = true;
    if (!d.SearchListing(code, 1))
        return false;
    shared::WriteDoctorLine(m_, m_.row(), kLine, d.DoctorRecord(), QStringLiteral("1"));
    return true;
}

bool AssessmentGrid::LookupChargeItem(QString& code)
{
    StockItemFound = false;
    stockRefused_ = false;
    const int row = m_.row();
    components::CodeDialog& d = shared::CodeSearch(ctx_);
    d.SearchMode = true;
    d.OtherSectionID = m_.cell(row, kDepartment);
    const QString dept = m_.cell(row, kDepartment);

    bool found = false;
    QString foundCode;
    QString description;
    Money price;
    bool zeroPrice = false;
    const int list = examList(dept);
    if (list != 0) {
        if (d.SearchListing(code, list)) {
            const ExamPick pick = examPick(d, list);
            found = true;
            foundCode = pick.code;
            description = pick.description;
            const Money listPrice = ctx_.surcharge.gIsAllowAssessmentRateG ? pick.rateG : pick.rateA;
            zeroPrice = listPrice.isZero();
            ctx_.surcharge.gMarkupBasePrice = listPrice;
            price = ctx_.surcharge.gIsAllowNewHemoStatRate ? shared::ComputeMarkedUpPrice(ctx_) : listPrice;
        }
    } else if (!kStockOnlyDepartments.contains(dept)) {
        if (d.SearchListing(code, 21)) {
            const components::codefinder::OtherRevenueRecord& r = d.OtherRevenueRecord();
            found = true;
            foundCode = r.ResultCode;
            description = r.OtherRevenue;
            Money listPrice;
            if (ctx_.surcharge.gIsAllowAssessmentRateG || admissionNumber.endsWith(u'B')) {
                listPrice = r.RateG;
            } else {
                ctx_.patient.gRoomClassID = Validate_RoomClassID(admissionNumber).trimmed();
                listPrice = shared::RoomClassRate(r, ctx_.patient.gRoomClassID, true).value_or(Money());
            }
            zeroPrice = listPrice.isZero();
            ctx_.surcharge.gMarkupBasePrice = listPrice;
            price = ctx_.surcharge.gIsAssesmentMarkUp ? shared::ComputeMarkedUpPrice(ctx_) : listPrice;
        }
    }

    // The stock path, for every department with a stock location.
    if (Check_LocationID(dept)) {
        ctx_.flow.gLocationID = m_.cell(row, kLocation);
        components::Drug& drug = components::DrugItem::instance(ctx_).Drug;
        m_.box.text = components::DrugListing::instance(ctx_).ShowList(m_.box.text, false, ctx_.flow.gLocationID);
        if (drug.SearchDrug(m_.box.text, ctx_.flow.gLocationID)) {
            m_.box.text = drug.DrugCode;
            m_.setCell(row, kQuantity, QStringLiteral("1"));
            bool refused = false;
            if (shared::ReadsAsTrue(ctx_.hospital.gAllowZeroOnHand)) {
                GetStockOnHand(m_.box.text, ctx_.flow.gLocationID);
                if (!(StockOnHand > 0)) {
                    ctx_.messages->show(
                        parent,
                        drug.DrugName +
                            QStringLiteral(" has no stocks left. The system can't process the specified item."),
                        QString(), ui::Icon::Information, ui::Buttons::Ok);
                    m_.box.text.clear();
                    for (int c = kCode; c <= kWithItems; ++c)
                        m_.setCell(row, c, QString());
                    stockRefused_ = true;
                    return false;
                }
            }
            if (Check_Code(m_.box.text)) {
                ctx_.messages->show(parent, QStringLiteral("Can't charge the same Medicine/Supply !"), QString(),
                                    ui::Icon::None, ui::Buttons::Ok);
                // The duplicate is refused: the code is emptied and the box stays on it.
                m_.setCell(row, kParticular, QString());
                m_.setCell(row, kCode, QString());
                m_.setCell(row, kQuantity, QString());
                m_.box.text.clear();
                stockRefused_ = true;
                refused = true;
            } else {
                m_.setCell(row, kCode, drug.DrugCode);
                m_.setCell(row, kParticular, drug.DrugName);
                m_.setCell(row, kPrice, shared::PlainDecimal(drug.Invent.SellingPriceOut));
                m_.setCell(row, kWithItems, ctx_.flow.gLocationID);
                StockItemFound = true;
            }
            if (refused && !found) {
                PlaceEntryBox();
                return false;
            }
        } else {
            ctx_.messages->show(parent, QStringLiteral("Code Not Exists!"), QString(), ui::Icon::None, ui::Buttons::Ok);
        }
    }

    if (found) {
        if (IsAlreadySelected(dept, foundCode, row)) {
            ctx_.messages->show(parent, QStringLiteral("Exam already selected."), kAssessment, ui::Icon::Warning,
                                ui::Buttons::Ok);
            m_.setCell(row, kCode, QString());
            PlaceEntryBox();
            return false;
        }
        shared::WriteItemLine(m_, row, kLine, foundCode, description, price, zeroPrice);
        m_.setCell(row, kQuantity, QStringLiteral("1"));
        if (dept == u"LB" && ctx_.surcharge.gIsAllowOPDShowLabSpecimen)
            m_.setCell(row, kSpecimen, specimenStep ? specimenStep(m_.cell(row, kCode)) : QString());
    }
    return found;
}

bool AssessmentGrid::LookupDrugOrSupply(QString& code)
{
    const int row = m_.row();
    QString location = m_.cell(row, kLocation);
    bool found = false;
    QString drugCode;
    QString name;
    Money price;
    try {
        if (!shared::StrictNumber(code)) {
            components::DrugListing& picker = components::DrugListing::picker(ctx_);
            picker.DrugsORCSR = false;
            code = picker.ShowList(code, false, location);
        }
        components::Drug& drug = components::DrugItem::instance(ctx_).Drug;
        if (drug.SearchDrug(code, location)) {
            drugCode = drug.DrugCode;
            name = drug.DrugName;
            // The price follows this window's admission: a visit ("B") takes the outpatient price.
            price = admissionNumber.trimmed().endsWith(u'B') ? drug.Invent.SellingPriceOut : drug.Invent.SellingPriceIn;
            found = true;
        }
    } catch (const db::Error&) {
        throw;
    } catch (const std::exception&) {
        ctx_.messages->show(parent, QStringLiteral("Unknown error occurred."), QString(), ui::Icon::None,
                            ui::Buttons::Ok);
        return false;
    }
    if (!found)
        return false;
    if (IsAlreadySelected(m_.cell(row, kDepartment), drugCode, row)) {
        ctx_.messages->show(parent, QStringLiteral("Supply already selected."), kAssessment, ui::Icon::Warning,
                            ui::Buttons::Ok);
        m_.setCell(row, m_.col(), QString());
        PlaceEntryBox();
        return false;
    }
    shared::WriteItemLine(m_, row, kLine, drugCode, name, price, price.isZero());
    return true;
}

bool AssessmentGrid::Check_Code(const QString& code) const
{
    return m_.Check_Code(code);
}

bool AssessmentGrid::Check_LocationID(const QString& revenueId)
{
    const db::Recordset rs = shared::UserConnection(ctx_).firstRows(
        QStringLiteral(
            "Select isnull(locationid,'') AS LocationID, StockCardRevenueid from BUILD_FILE..tbCoRevenueCode "
            "where revenueid = ?"),
        1, {revenueId.trimmed()});
    if (rs.isEmpty() || rs.text(QStringLiteral("LocationID")).isEmpty())
        return false;
    ctx_.flow.gLocationID = rs.text(QStringLiteral("LocationID"));
    return true;
}

QString AssessmentRoomClass(core::AppContext& ctx, const QString& idNum)
{
    if (idNum.isEmpty() || idNum.trimmed().endsWith(u'B'))
        return QStringLiteral("A");
    if (!shared::IsNumericText(ctx.patient.gSelectedHospNum))
        return QStringLiteral("A");
    if (ctx.gFinderDialog && ctx.gFinderDialog->ValidateAdmission(idNum))
        return ctx.gFinderDialog->Admission().Room.RoomClassID;
    return QString();
}

QString AssessmentGrid::Validate_RoomClassID(const QString& idNum)
{
    return AssessmentRoomClass(ctx_, idNum);
}

void AssessmentGrid::GetStockOnHand(const QString& itemId, const QString& locationId)
{
    StockOnHand = shared::GetStockOnHand(ctx_, itemId, locationId);
}

bool AssessmentGrid::IsAlreadySelected(const QString& department, const QString& code, int row) const
{
    return m_.IsItemInOtherRow(row, department, code);
}

// --- totals, rows, delete -----------------------------------------------------

void AssessmentGrid::ComputeGrandTotal()
{
    m_.ComputeGrandTotal();
}

bool AssessmentGrid::QualifiedRow(int introw) const
{
    return m_.QualifiedRow(introw);
}

void AssessmentGrid::DeleteCurrentRow()
{
    const QString title = QStringLiteral("MESSAGE");
    if (!QualifiedRow(m_.row())) {
        ctx_.messages->show(parent, QStringLiteral("Row cannot be deleted because there are no entries yet."), title,
                            ui::Icon::Information, ui::Buttons::Ok);
    } else {
        if (ctx_.messages->askYesNo(parent, QStringLiteral("Are you sure to delete the request?"), title))
            m_.removeCurrentRow();
        m_.Renumber();
    }
    ComputeGrandTotal();
}

// --- the stat rules -----------------------------------------------------------

void AssessmentGrid::ApplyStatMarkup()
{
    reprice(true);
}

void AssessmentGrid::reprice(bool storeEditor)
{
    const db::Recordset rs = ctx_.db().firstRows(QStringLiteral("Select * from HEMODIALYSIS..tbHemo_settings"), 1);
    auto rate = [&rs](const char* field) {
        const QString f = QString::fromLatin1(field);
        return rs.isEmpty() || !rs.hasField(f) ? Money() : Money::fromVariant(rs.value(f)).value_or(Money());
    };
    const Money hemoStat = rate("HemoStatRate");
    const Money statAfterFive = rate("StatAndAfterFivePmRate");
    const Money statWeekend = rate("StatAndWeekendRate");
    const Money maxMarkup = rate("MaxMarkupRate");

    for (int r = 1; r < m_.rows(); ++r) {
        if (m_.cell(r, kCode).isEmpty())
            continue;
        const QString dept = m_.cell(r, kDepartment);
        const Money quantity = ui::leadingNumber(m_.cell(r, kQuantity));
        if (statChecked) {
            if (dept == u"MD") {
                m_.setCell(r, kAmount, shared::StatAmountText(ui::leadingNumber(m_.cell(r, kAmount))));
            } else {
                const QString category = shared::GetRateCategory(ctx_);
                Money base = ui::leadingNumber(m_.cell(r, kPrice));
                Money pct = hemoStat;
                if (category == u"2") {
                    pct = statAfterFive;
                } else if (category == u"3") {
                    pct = statWeekend;
                } else if (category != u"X") {
                    // The holiday and combined categories charge the item's first rate.
                    base = shared::GetFirstRate(ctx_, dept, m_.cell(r, kCode));
                    pct = maxMarkup;
                }
                const Money amount = base * quantity;
                m_.setCell(r, kAmount, shared::StatAmountText(amount + amount.percent(pct)));
            }
            m_.setCell(r, kStat, QStringLiteral("Y"));
        } else {
            if (storeEditor && m_.box.visible && m_.box.row == m_.row() && m_.box.col == m_.col())
                m_.setCell(m_.row(), m_.col(), m_.box.text);
            if (dept == u"MD") {
                m_.setCell(r, kAmount, shared::AmountText(ui::leadingNumber(m_.cell(r, kAmount))));
                continue;
            }
            const QString flag = m_.cell(r, kStat);
            const bool stat = flag == u"Y" || flag == u"y";
            m_.setCell(r, kAmount, shared::StatAmount(m_.cell(r, kQuantity), m_.cell(r, kPrice), hemoStat, stat));
            m_.setCell(r, kStat, stat ? QStringLiteral("Y") : QStringLiteral("N"));
        }
    }
}

// --- the specimen step --------------------------------------------------------

QString PickLabSpecimen(core::AppContext& ctx, const QString& examCode, QWidget* parent)
{
    const db::Recordset rs = shared::UserConnection(ctx).query(
        QStringLiteral("Select A.SpecimenID, B.Specimen from Build_File..tbcoLabSpecimenExam A "
                       "Left Outer Join Build_File..tbcoLabSpecimen B on A.SpecimenID = B.SpecimenID "
                       "where A.LabExamID = ? order by Specimen"),
        {examCode});
    if (rs.isEmpty())
        return QString();
    if (rs.recordCount() == 1)
        return rs.text(QStringLiteral("SpecimenID"));

    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("frmSpecimenEntry"));
    dialog.setWindowTitle(QStringLiteral("Specimen"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("lstSpecimen"));
    db::Recordset rows = rs;
    for (rows.moveFirst(); !rows.eof(); rows.next()) {
        auto* item = new QListWidgetItem(rows.text(QStringLiteral("Specimen")), list);
        item->setData(Qt::UserRole, rows.text(QStringLiteral("SpecimenID")));
    }
    auto* ok = new QPushButton(QStringLiteral("&Enter"), &dialog);
    layout->addWidget(list);
    layout->addWidget(ok);
    QString picked;
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog,
                     [&picked](QListWidgetItem* item) { picked = item->data(Qt::UserRole).toString(); });
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    ui::runModal(ctx, dialog);
    return picked;
}

} // namespace assessment
