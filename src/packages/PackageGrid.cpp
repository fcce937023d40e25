#include "packages/PackageGrid.h"

#include "components/codefinder/CodeDialog.h"
#include "components/pharmapick/DrugItem.h"
#include "components/pharmapick/DrugListing.h"
#include "core/AppContext.h"
#include "shared/ChargePricing.h"
#include "shared/ItemLines.h"
#include "shared/TextHelpers.h"
#include "shared/clsRevenueCode.h"
#include "ui/Messages.h"

namespace packages {

using core::Money;

namespace {

const QString kInvalidCode = QStringLiteral("Invalid Code");
const QString kZero = QStringLiteral("0.00");

const shared::ItemLineColumns kLine = {kDepartment, kCode,      kParticular, kPrice,   kQuantity,
                                       kWithItems,  kZeroPrice, kStockFlag,  kLocation};

} // namespace

void PackageEntryState::BuildColumnTables()
{
    ExemptColumns.fill(false);
    LookupColumns.fill(false);
    ColumnKeyKinds.fill(0);
    ExemptColumns[0] = true; // the fixed column
    for (int c : {kParticular, kWithItems, kZeroPrice, kStockFlag, kLocation})
        ExemptColumns[c] = true;
    LookupColumns[kCode] = true;
    ColumnKeyKinds[kDepartment] = 1;
    ColumnKeyKinds[kCode] = 1;
    ColumnKeyKinds[kQuantity] = 2;
    ColumnKeyKinds[kPrice] = 3;
}

PackageGrid::PackageGrid(core::AppContext& ctx, ui::EntryGridModel& model, PackageEntryState& state, bool editGrid)
    : ctx_(ctx), m_(model), s_(state), edit_(editGrid)
{
    m_.keyDown = [this](int key) { return KeyDown(key); };
    m_.keyPress = [this](int key) { return KeyPress(key); };
    m_.cellChanged = [this](int row, int col) { CellChanged(row, col); };
    m_.columns = {kDepartment, kCode, kQuantity, kPrice, kAmount, kWithItems};
    Init();
}

void PackageGrid::Init()
{
    m_.reset({QString(), QStringLiteral("Department"), QStringLiteral("Code"), QStringLiteral("Particular"),
              QStringLiteral("Price"), QStringLiteral("Quantity"), QStringLiteral("Amount"),
              QStringLiteral("With Items"), QString(), QString(), QString()},
             kColumnCount);
    m_.setCell(1, 0, QString()); // the rows are not numbered
    if (!edit_)
        while (m_.rows() < 9)
            m_.appendRow();
    m_.setCurrent(1, kDepartment);
    m_.box = {};
    boxHasFocus_ = false;
    s_.BuildColumnTables();
}

// --- the box ------------------------------------------------------------------

void PackageGrid::EnterCell()
{
    if (s_.ExemptColumns[m_.col()])
        return;
    m_.openBox();
    if (boxHasFocus_)
        return;
    boxHasFocus_ = true; // the box gains the focus: the skip rules run
    if (skipped()) {
        LeaveCell();
        MoveToNextEntryCell();
        EnterCell();
    }
}

bool PackageGrid::skipped()
{
    const int row = m_.row();
    if (m_.col() == kPrice) {
        const bool zero = m_.cell(row, kPrice) == kZero;
        const QString zeroPriced = m_.cell(row, kZeroPrice);
        return (zero && zeroPriced == u"N") || (!zero && zeroPriced == u"Y");
    }
    if (m_.col() == kAmount)
        return m_.cell(row, kWithItems) == u"Y";
    return false;
}

void PackageGrid::LeaveCell()
{
    m_.box.visible = false;
    m_.box.focus = false;
    boxHasFocus_ = false; // the grid takes the focus
}

void PackageGrid::CellChanged(int row, int col)
{
    LeaveCell();
    m_.setCurrent(row, col);
    if (m_.cell(m_.row(), m_.col()).isEmpty())
        m_.setCurrent(m_.row(), kDepartment);
    if (m_.col() == kCode || m_.col() == kPrice || m_.col() == kAmount) {
        m_.setCurrent(m_.row(), kDepartment);
        return; // the box stays hidden
    }
    if (edit_)
        ctx_.flow.gSelectedPackageItemCode = m_.cell(m_.row(), kCode);
    EnterCell();
}

bool PackageGrid::MoveToNextEntryCell()
{
    const auto addRow = [this] {
        if (!s_.RowAddArmed) {
            s_.RowAddArmed = true;
            return false;
        }
        m_.appendRow();
        m_.setCell(m_.rows() - 1, 0, QString());
        return true;
    };
    return m_.moveToNextOpenCell(s_.ExemptColumns, addRow);
}

void PackageGrid::nextCell()
{
    LeaveCell();
    MoveToNextEntryCell();
    EnterCell();
}

bool PackageGrid::IsQuantityEntered(int /*row*/) const
{
    return !m_.box.text.isEmpty();
}

// --- keys ---------------------------------------------------------------------

bool PackageGrid::KeyDown(int keyCode)
{
    return m_.itemKeyDown(
        keyCode, [this] { enter(); }, [this] { EnterCell(); }, [this] { LeaveCell(); });
}

int PackageGrid::KeyPress(int keyAscii)
{
    if (keyAscii == 27) {
        LeaveCell();
        return keyAscii;
    }
    if (keyAscii == ui::kKeyEnter)
        return keyAscii;
    return shared::FilterItemKey(s_.ColumnKeyKinds[m_.col()], keyAscii, QStringLiteral("1234567890."));
}

void PackageGrid::enter()
{
    m_.storeBox(); // the cell follows the box at every change
    const int row = m_.row();
    switch (m_.col()) {
    case kDepartment:
        departmentStep();
        break;
    case kCode:
        EnterItemCode(m_.cell(row, kCode), m_.cell(row, kDepartment) == u"MD");
        break;
    case kPrice:
        m_.setCell(row, kPrice, shared::AmountCellText(m_.cell(row, kPrice)));
        nextCell();
        break;
    case kQuantity:
        if (IsQuantityEntered(row)) {
            ComputeRowAmount();
            ComputePackageTotal();
            nextCell();
        } else {
            ctx_.messages->show(parent, QStringLiteral("Input quantity."), QString(), ui::Icon::Warning,
                                ui::Buttons::Ok);
            LeaveCell();
            m_.setCurrent(row, kQuantity);
            EnterCell();
        }
        break;
    case kAmount:
        m_.setCell(row, kAmount, shared::AmountCellText(m_.cell(row, kAmount)));
        ComputePackageTotal();
        nextCell();
        break;
    default:
        break;
    }
}

void PackageGrid::departmentStep()
{
    const int row = m_.row();
    if (!s_.revenueCode)
        s_.revenueCode = std::make_shared<shared::clsRevenueCode>(ctx_);
    int next = kDepartment;
    const shared::clsRevenueCode& r = *s_.revenueCode;
    if (s_.revenueCode->ValidateRevenue(m_.cell(row, kDepartment), parent)) {
        s_.CurrentDepartment = r.RevenueID();
        shared::WriteDepartmentLine(m_, row, kLine, r);
        m_.setCell(row, kQuantity, QStringLiteral("1"));
        next = shared::DepartmentTakesCode(r) ? kCode : kAmount;
    }
    m_.setCurrent(row, next);
    EnterCell();
}

// --- the code step ------------------------------------------------------------

void PackageGrid::EnterItemCode(const QString& code, bool doctorRow)
{
    const ui::DoctorRowColumns doctorColumns(s_.ExemptColumns, m_.columns, doctorRow);
    if (m_.col() == kCode) {
        if (doctorRow) {
            if (LookupPackageDoctor(code))
                nextCell();
            else
                ctx_.messages->show(parent, kInvalidCode, QString(), ui::Icon::None, ui::Buttons::Ok);
        } else {
            QString typed = code;
            if (LookupPackageItem(typed))
                nextCell();
            else if (!edit_)
                ctx_.messages->show(parent, kInvalidCode, QString(), ui::Icon::None, ui::Buttons::Ok);
        }
    }
}

bool PackageGrid::LookupPackageDoctor(const QString& code)
{
    components::CodeDialog& d = shared::CodeSearch(ctx_);
    d.SearchMode = true;
    if (!d.SearchListing(code, 1))
        return false;
    shared::WriteDoctorLine(m_, m_.row(), kLine, d.DoctorRecord(), QString());
    return true;
}

bool PackageGrid::LookupPackageItem(QString& code)
{
    const int row = m_.row();
    components::CodeDialog& d = shared::CodeSearch(ctx_);
    d.SearchMode = true;
    bool found = false;
    QString foundCode;
    QString name;
    Money price;

    const QString current = s_.CurrentDepartment;
    if (current == u"KM" || current == u"KU") {
        ctx_.flow.gLocationID = current == u"KM" ? QStringLiteral("199") : QStringLiteral("200");
        m_.box.text = components::DrugListing::instance(ctx_).ShowList(m_.box.text, false, ctx_.flow.gLocationID);
        components::Drug& drug = components::DrugItem::instance(ctx_).Drug;
        if (drug.SearchDrug(m_.box.text, ctx_.flow.gLocationID)) {
            m_.box.text = drug.DrugCode;
            if (Check_Code(drug.DrugCode)) {
                ctx_.messages->show(parent, QStringLiteral("Can't charge the same Medicine/Supply !"), QString(),
                                    ui::Icon::None, ui::Buttons::Ok);
                m_.setCell(row, kParticular, QString());
            } else {
                found = true;
                foundCode = drug.DrugCode;
                name = drug.DrugName;
                price = drug.Invent.SellingPriceIn;
            }
        }
    }

    // The department's own items, medicines and supplies too; a pick replaces a drug found above.
    d.OtherSectionID = m_.cell(row, kDepartment);
    if (d.SearchListing(code, 21)) {
        const components::codefinder::OtherRevenueRecord& r = d.OtherRevenueRecord();
        found = true;
        foundCode = r.ResultCode;
        name = r.OtherRevenue;
        price = r.RateA;
    }

    if (!found)
        return false;
    if (IsItemInOtherRow(row, m_.cell(row, kDepartment), foundCode)) {
        ctx_.messages->show(parent, QStringLiteral("Exam already selected."), QStringLiteral("Assessment"),
                            ui::Icon::Warning, ui::Buttons::Ok);
        LeaveCell();
        m_.setCell(row, m_.col(), QString());
        EnterCell();
        return false;
    }
    shared::WriteItemLine(m_, row, kLine, foundCode, name, price, price.isZero());
    return true;
}

// --- duplicates and amounts ---------------------------------------------------

bool PackageGrid::Check_Code(const QString& code) const
{
    return m_.Check_Code(code); // columns 1 and 2, rows 1 to Rows - 2
}

bool PackageGrid::IsItemInOtherRow(int row, const QString& department, const QString& code) const
{
    return m_.IsItemInOtherRow(row, department, code);
}

void PackageGrid::ComputeRowAmount()
{
    m_.ComputeRowAmount(m_.row());
}

void PackageGrid::ComputePackageTotal()
{
    Money sum;
    for (int r = 1; r <= m_.rows() - 1; ++r)
        sum += ui::leadingNumber(m_.cell(r, kAmount));
    if (setTotal)
        setTotal(shared::AmountText(sum));
}

} // namespace packages
