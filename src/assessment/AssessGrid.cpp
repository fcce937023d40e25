#include "assessment/AssessGrid.h"
#include "components/session/SessionContext.h"
#include "shared/clsBuildPack.h"

#include "assessment/AssessmentGrid.h"
#include "components/codefinder/CodeDialog.h"
#include "components/pharmapick/DrugItem.h"
#include "components/pharmapick/DrugListing.h"
#include "core/AppContext.h"
#include "db/Error.h"
#include "shared/ChargePricing.h"
#include "shared/ItemLines.h"
#include "shared/TextHelpers.h"
#include "shared/clsRevenueCode.h"
#include "ui/Messages.h"

#include <stdexcept>

namespace assessment {

using core::Money;

namespace {

const QString kAssessmentTitle = QStringLiteral("Assessment");

const shared::ItemLineColumns kLine = {AssessGrid::Department, AssessGrid::Code,      AssessGrid::Particular,
                                       AssessGrid::Price,      AssessGrid::Quantity,  AssessGrid::WithItems,
                                       AssessGrid::ZeroPrice,  AssessGrid::Inventory, AssessGrid::Location};

} // namespace

bool IsNoCurrentRecord(const db::Error& e)
{
    return e.driverText().startsWith(QStringLiteral("Either BOF or EOF is True"));
}

AssessGrid::AssessGrid(core::AppContext& ctx, ui::EntryGridModel& model) : ctx_(ctx), m_(model)
{
    m_.keyDown = [this](int key) { return KeyDown(key); };
    m_.keyPress = [this](int key) { return KeyPress(key); };
    m_.cellChanged = [this](int row, int col) { UserMovedTo(row, col); };
    m_.columns = {Department, Code, Quantity, Price, Amount};
    InitAssessGrid();
}

AssessGrid::~AssessGrid() = default;

void AssessGrid::InitAssessGrid()
{
    SkipColumns.fill(false);
    LookupColumns.fill(false);
    KeyKinds.fill(0);
    for (int c : {PackageMark, Particular, Price, WithItems, ZeroPrice, Inventory, Location})
        SkipColumns[c] = true; // the fixed column never takes the editor either
    LookupColumns[Code] = true;
    KeyKinds[Department] = 1;
    KeyKinds[Code] = 1;
    KeyKinds[Quantity] = 2;
    KeyKinds[Price] = 3;
    m_.reset({QString(), QStringLiteral("Department"), QStringLiteral("Code"), QStringLiteral("Particular"),
              QStringLiteral("Price"), QStringLiteral("Quantity"), QStringLiteral("Amount"),
              QStringLiteral("With Items"), QString(), QString(), QString(), QString(), QString(), QString(),
              QString()},
             kColumns);
    m_.setCell(1, PackageMark, QString()); // the fixed column marks package rows only
    m_.setCurrent(1, Department);
    m_.box = {};
    m_.total.clear();
}

// --- the editor -----------------------------------------------------------------

void AssessGrid::EnterCell()
{
    const int row = m_.row();
    const int col = m_.col();
    if (SkipColumns[col]) {
        HideEditor();
        return;
    }
    m_.openBox();
    if (focusEditor)
        focusEditor();
    // The focus rule: a known price, and an amount whose with-items flag is the
    // unit's slip suffix, are passed over.
    const QString suffix = ctx_.unit.gSlipNumberSuffix;
    const bool passPrice = col == Price && m_.cell(row, ZeroPrice) == u"N";
    const bool passAmount = col == Amount && !suffix.isEmpty() && m_.cell(row, WithItems) == suffix;
    if ((passPrice || passAmount) && MoveToNextCell())
        EnterCell();
}

void AssessGrid::HideEditor()
{
    m_.box.visible = false;
}

void AssessGrid::EditorChanged(const QString& text)
{
    m_.box.text = text;
    if (m_.box.visible)
        m_.setCell(m_.box.row, m_.box.col, text);
}

void AssessGrid::setEditor(const QString& text)
{
    m_.box.text = text;
    m_.storeBox();
}

void AssessGrid::emptyCurrentCell()
{
    setEditor(QString());
}

void AssessGrid::UserMovedTo(int row, int col)
{
    m_.setCurrent(row, col);
    if (m_.cell(row, col).isEmpty())
        m_.setCurrent(row, Department);
    EnterCell();
}

// --- keys -----------------------------------------------------------------------

bool AssessGrid::KeyDown(int keyCode)
{
    return m_.itemKeyDown(
        keyCode, [this] { enter(); }, [this] { EnterCell(); });
}

int AssessGrid::KeyPress(int keyAscii)
{
    const int key = shared::FilterItemKey(KeyKinds[m_.col()], keyAscii, QStringLiteral("1234567890."));
    if (keyHandled)
        keyHandled();
    return key;
}

void AssessGrid::enter()
{
    const int row = m_.row();
    switch (m_.col()) {
    case Department: {
        bool packageLoaded = false;
        departmentStep(packageLoaded);
        if (!packageLoaded)
            return;
        break;
    }
    case Price:
        m_.setCell(row, Price, shared::AmountText(ui::leadingNumber(m_.cell(row, Price))));
        break;
    case Quantity:
        if (m_.box.text.isEmpty()) {
            ctx_.messages->show(parent, QStringLiteral("Input quantity."), QString(), ui::Icon::Warning,
                                ui::Buttons::Ok);
            m_.setCurrent(row, Quantity);
            EnterCell();
            return;
        }
        ComputeRowAmount();
        ComputeGrandTotal();
        break;
    case Amount:
        m_.setCell(row, Amount, shared::AmountText(ui::leadingNumber(m_.cell(row, Amount))));
        ComputeGrandTotal();
        break;
    default:
        break;
    }
    if (LookupColumns[m_.col()]) {
        LookupAssessCode(m_.cell(m_.row(), m_.col()), m_.cell(m_.row(), Department) == u"MD");
    } else {
        MoveToNextCell();
        EnterCell();
    }
    if (keyHandled)
        keyHandled();
}

bool AssessGrid::loadPackageEntry(const QString& text)
{
    if (!components::SessionContext::instance(ctx_).IsPackageCode(text, 0))
        return false;
    shared::clsBuildPack::instance(ctx_).LoadAssessPackage(text, m_, parent);
    return true;
}

void AssessGrid::departmentStep(bool& packageLoaded)
{
    const int row = m_.row();
    const QString text = m_.cell(row, Department);
    if (loadPackageEntry(text)) {
        HideEditor();
        packageLoaded = true;
        return;
    }
    if (shared::clsBuildPack::instance(ctx_).blnCheckCode)
        return;
    if (!revenueCode_)
        revenueCode_ = std::make_unique<shared::clsRevenueCode>(ctx_);
    const shared::clsRevenueCode& r = *revenueCode_;
    if (!revenueCode_->ValidateRevenue(text, parent)) {
        m_.setCurrent(row, Department);
        EnterCell();
        return;
    }
    shared::WriteDepartmentLine(m_, row, kLine, r);
    m_.setCell(row, Quantity, QStringLiteral("1"));
    m_.setCell(row, PackageCode, QString());
    m_.setCell(row, PackageName, QString());
    m_.setCell(row, PackageAmount, QStringLiteral("0"));
    rememberedDepartment = r.RevenueID();
    ++ctx_.flow.gEnteredRowCount;
    m_.setCurrent(row, shared::DepartmentTakesCode(r) ? Code : Amount);
    EnterCell();
}

bool AssessGrid::MoveToNextCell()
{
    const auto addRow = [this] {
        if (!firstWrap) {
            firstWrap = true;
            return false;
        }
        m_.appendRow();
        return true;
    };
    return m_.moveToNextOpenCell(SkipColumns, addRow, m_.col() == Amount);
}

// --- lookups --------------------------------------------------------------------

void AssessGrid::invalidCode()
{
    ctx_.messages->show(parent, QStringLiteral("Invalid Code"), QString(), ui::Icon::None, ui::Buttons::Ok);
}

bool AssessGrid::retrying(QString& code, const std::function<void(const QString&)>& step)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            step(code);
            return true;
        } catch (const db::Error& e) {
            if (!IsNoCurrentRecord(e))
                throw;
            code.clear();
        }
    }
    return false;
}

void AssessGrid::LookupAssessCode(const QString& code, bool doctorRow)
{
    const ui::DoctorRowColumns doctorColumns(SkipColumns, m_.columns, doctorRow);

    if (m_.col() != Code)
        return;
    const int row = m_.row();
    if (doctorRow) {
        if (LookupAssessDoctor(code)) {
            MoveToNextCell();
            EnterCell();
        } else {
            invalidCode();
        }
    } else if (LookupAssessItem(code)) {
        MoveToNextCell();
        EnterCell();
    }
    if (m_.cell(row, Inventory) == u"Y") {
        if (LookupAssessSupply(code)) {
            MoveToNextCell();
            EnterCell();
        } else {
            invalidCode();
        }
    }
}

bool AssessGrid::LookupAssessDoctor(const QString& code)
{
    components::CodeDialog& d = shared::CodeSearch(ctx_);
    if (!d.SearchListing(code, 1))
        return false;
    shared::WriteDoctorLine(m_, m_.row(), kLine, d.DoctorRecord(), QString());
    return true;
}

bool AssessGrid::LookupAssessItem(const QString& code)
{
    const int row = m_.row();
    components::CodeDialog& d = shared::CodeSearch(ctx_);
    d.SearchMode = true;
    bool found = false;
    QString foundCode;
    QString name;
    Money price;
    try {
        const bool h2 = rememberedDepartment == u"H2";
        if (h2 || rememberedDepartment == u"HC") {
            QString text = m_.box.text;
            const bool ran = retrying(text, [&](const QString& searched) {
                ctx_.flow.gLocationID = h2 ? QStringLiteral("46") : QStringLiteral("45");
                QString location = ctx_.flow.gLocationID;
                setEditor(components::DrugListing::instance(ctx_).ShowList(searched, false, location));
                components::Drug& drug = components::DrugItem::instance(ctx_).Drug;
                if (!drug.SearchDrug(m_.box.text, location))
                    return;
                setEditor(drug.DrugCode);
                if (Check_Code(drug.DrugCode)) {
                    ctx_.messages->show(parent, QStringLiteral("Can't charge the same Medicine/Supply !"), QString(),
                                        ui::Icon::None, ui::Buttons::Ok);
                    m_.setCell(row, Particular, QString());
                    return;
                }
                found = true;
                foundCode = drug.DrugCode;
                name = drug.DrugName;
                price = drug.Invent.SellingPriceIn;
            });
            if (!ran) {
                invalidCode();
                return false;
            }
        }
        QString searched = code;
        const bool ran = retrying(searched, [&](const QString& text) {
            d.OtherSectionID = m_.cell(row, Department);
            if (!d.SearchListing(text, 21))
                return;
            const auto& r = d.OtherRevenueRecord();
            found = true;
            foundCode = r.ResultCode;
            name = r.OtherRevenue;
            ctx_.patient.gRoomClassID = Validate_RoomClassID(admissionNumber ? admissionNumber() : QString());
            if (const auto rate = shared::RoomClassRate(r, ctx_.patient.gRoomClassID, false))
                price = *rate;
        });
        if (!ran) {
            invalidCode();
            return false;
        }
    } catch (const db::Error& e) {
        ctx_.messages->show(parent, e.userMessage(), QString(), ui::Icon::Critical, ui::Buttons::Ok);
        return false;
    } catch (const std::exception& e) {
        ctx_.messages->show(parent, QString::fromStdString(e.what()), QString(), ui::Icon::Critical, ui::Buttons::Ok);
        return false;
    }
    return found && takeItem(row, foundCode, name, price, QStringLiteral("Exam already selected."));
}

bool AssessGrid::LookupAssessSupply(const QString& code)
{
    const int row = m_.row();
    bool found = false;
    QString foundCode;
    QString name;
    Money price;
    try {
        QString location = m_.cell(row, Location);
        components::DrugListing& listing = components::DrugListing::instance(ctx_);
        listing.ListTitle = shared::ProperCase(m_.cell(row, Particular));
        QString searched = code;
        const bool ran = retrying(searched, [&](const QString& text) {
            QString item = text;
            if (!shared::StrictNumber(item)) {
                listing.DrugsORCSR = false;
                item = listing.ShowList(item, false, location);
            }
            components::Drug& drug = components::DrugItem::instance(ctx_).Drug;
            if (!drug.SearchDrug(item, location))
                return;
            found = true;
            foundCode = drug.DrugCode;
            name = drug.DrugName;
            const bool inPatientPrice = seniorChecked && seniorChecked() && ctx_.hospital.gScdgetipdprice;
            price = inPatientPrice ? drug.Invent.SellingPriceIn : drug.Invent.SellingPriceOut;
        });
        if (!ran)
            return false;
    } catch (const std::exception&) {
        ctx_.messages->show(parent, QStringLiteral("Unknown error occurred."), QString(), ui::Icon::None,
                            ui::Buttons::Ok);
        return false;
    }
    return found && takeItem(row, foundCode, name, price, QStringLiteral("Supply already selected."));
}

bool AssessGrid::takeItem(int row, const QString& code, const QString& name, const Money& price,
                          const QString& duplicateText)
{
    if (m_.IsItemInOtherRow(row, m_.cell(row, Department), code)) {
        ctx_.messages->show(parent, duplicateText, kAssessmentTitle, ui::Icon::Warning, ui::Buttons::Ok);
        emptyCurrentCell();
        EnterCell();
        return false;
    }
    shared::WriteItemLine(m_, row, kLine, code, name, price, price.isZero());
    return true;
}

bool AssessGrid::Check_Code(const QString& code) const
{
    const int current = m_.row();
    for (int r = 1; r <= m_.rows() - 2; ++r)
        if (r != current && m_.cell(r, Code).trimmed() == code.trimmed())
            return true;
    return false;
}

QString AssessGrid::Validate_RoomClassID(const QString& idNum)
{
    return AssessmentRoomClass(ctx_, idNum);
}

// --- totals ---------------------------------------------------------------------

void AssessGrid::ComputeRowAmount()
{
    m_.ComputeRowAmount(m_.row());
}

void AssessGrid::ComputeGrandTotal()
{
    m_.ComputeGrandTotal();
}

} // namespace assessment
