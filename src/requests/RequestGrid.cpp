#include "requests/RequestGrid.h"

#include "components/codefinder/CodeDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "components/pharmapick/DrugItem.h"
#include "components/pharmapick/DrugListing.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/PatientLookups.h"
#include "ui/Messages.h"

#include <QLineEdit>

namespace requests {

namespace {

const QString kNoStock = QStringLiteral(" has no stocks left. The system can't process the specified item.");

bool asSwitch(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v != 0;
}

// Plain decimal text: "780", "265.5".
QString plain(const core::Money& value)
{
    QString text = value.toString();
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

} // namespace

double leadingDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (c == u' ')
            continue;
        if (c < u'0' || c > u'9')
            break;
        digits += c;
    }
    return digits.isEmpty() ? 0 : digits.toDouble();
}

RequestLayout RequestLayout::pharmacy()
{
    RequestLayout l;
    l.kind = QStringLiteral("PH");
    l.location = QStringLiteral("20");
    l.caption = QStringLiteral("Pharmacy Request Entry");
    l.cols = 8;
    l.headers = {QStringLiteral("#"),
                 QStringLiteral("Code"),
                 QStringLiteral("Item Description    "),
                 QStringLiteral("Dosage"),
                 QStringLiteral("Quantity"),
                 QStringLiteral("Amount"),
                 QStringLiteral("Remarks    "),
                 QString()};
    l.maxLength = {0, 6, 35, 8, 5, 5, 30, 0};
    l.closedAtOpen = {0, 0, 0, 5, 0, 0};
    l.dosage = true;
    l.flagColumn = true;
    l.codeOpensOnFirstItem = true;
    l.duplicateMessage = QStringLiteral("Can't Request the Same Medicine!");
    l.lastQualifyingColumn = 7;
    return l;
}

RequestLayout RequestLayout::supply()
{
    RequestLayout l;
    l.kind = QStringLiteral("CS");
    l.location = QStringLiteral("21");
    l.caption = QStringLiteral("Central Supply Request Entry");
    l.cols = 7;
    l.headers = {QStringLiteral("#"),      QStringLiteral("Code"),     QStringLiteral("Item Description    "),
                 QStringLiteral("Dosage"), QStringLiteral("Quantity"), QStringLiteral("Amount"),
                 QStringLiteral("Remarks")};
    l.maxLength = {0, 6, 35, 8, 5, 5, 30};
    l.closedAtOpen = {0, 2, 3, 5, 0, 0};
    l.duplicateMessage = QStringLiteral("Can't Request the Same Supply!");
    l.duplicateEmptiesCode = true;
    l.lastQualifyingColumn = 6;
    return l;
}

RequestGrid::RequestGrid(core::AppContext& ctx, ui::EntryGridModel& model, RequestLayout layout)
    : ctx_(ctx), m_(model), layout_(std::move(layout))
{
    m_.keyDown = [this](int key) { return KeyDown(key); };
    m_.keyPress = [this](int key) { return KeyPress(key); };
    m_.cellChanged = [this](int row, int col) { CellChanged(row, col); };
    m_.ordinalPrefix = QStringLiteral(" ");
    closed = layout_.closedAtOpen;
    Open();
}

bool RequestGrid::stockChecking() const
{
    return asSwitch(ctx_.hospital.gAllowZeroOnHand);
}

void RequestGrid::Open()
{
    // The supply window sets its whole list; the pharmacy window keeps entry 1.
    const int kept = closed[1];
    closed = layout_.closedAtOpen;
    if (layout_.codeOpensOnFirstItem)
        closed[1] = kept;
    QStringList headers = layout_.headers;
    headers.append(QString()); // the unit price
    m_.reset(headers, layout_.cols + 1);
    m_.setCell(1, kOrdinal, QStringLiteral(" 1"));
    m_.RowCounter = 1;
    stockOnHand = 0;
    m_.setCurrent(1, kCode);
    m_.box = {};
    m_.message = QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>....");
    enterCell();
}

bool RequestGrid::closedFor(int col, int row) const
{
    if (col <= kOrdinal || col >= layout_.cols)
        return true;
    if (layout_.flagColumn && col == kFlag)
        return true; // the hidden flag never takes the box
    if (layout_.kind == QLatin1String("PH") && m_.cell(row, kCode) == QLatin1String("00"))
        return false;
    for (int c : closed)
        if (c == col)
            return true;
    return false;
}

bool RequestGrid::ExcemptCol(int intCol) const
{
    return closedFor(intCol, m_.row());
}

void RequestGrid::PutTextBox(int intCol, int introw)
{
    if (ExcemptCol(intCol))
        return;
    m_.box.row = introw;
    m_.box.col = intCol;
    m_.box.visible = true;
    m_.box.text = m_.cell(introw, intCol);
}

bool RequestGrid::CompleteRow(int r) const
{
    auto filled = [&](int c) { return !m_.cell(r, c).isEmpty(); };
    return filled(kCode) && (!layout_.dosage || filled(kDosage)) && filled(kQuantity) && filled(kAmount);
}

void RequestGrid::AddRow(int introw)
{
    m_.addRowAfter(introw, [this](int r) { return CompleteRow(r); });
}

void RequestGrid::DeleteRow(int introw)
{
    if (!m_.removeDataRow(introw)) {
        for (int c = kCode; c <= kRemarks; ++c)
            m_.setCell(m_.row(), c, QString());
        m_.setCell(m_.row(), layout_.priceColumn(), QString());
    }
    const int last = m_.rows() - 1;
    m_.setCurrent(last, kCode);
    m_.box.maxLength = layout_.maxLength.value(kCode);
    PutTextBox(kCode, last);
    m_.box.focus = true;
}

void RequestGrid::F3()
{
    DeleteRow(m_.row());
}

bool RequestGrid::Check_Code(const QString& strCode) const
{
    const QString code = strCode.trimmed();
    for (int i = 1; i <= m_.rows() - 2; ++i)
        if (m_.cell(i, kCode).trimmed() == code)
            return true;
    return false;
}

bool RequestGrid::Check_IfHMO(const QString& idNum) const
{
    const db::Recordset rs = ctx_.db().firstRows(
        QStringLiteral("Select Accountnum from PATIENT_DATA..tboutpatient where IDNum = ?"), 1, {idNum});
    return !rs.isEmpty() && !shared::IsNumericText(rs.text(QStringLiteral("Accountnum")));
}

bool RequestGrid::QualifiedRow(int introw) const
{
    return m_.QualifiedRow(introw, layout_.lastQualifyingColumn);
}

void RequestGrid::Renumber()
{
    m_.Renumber(); // the ordinal column
}

core::Money RequestGrid::unitPrice(int row) const
{
    return core::Money::fromString(m_.cell(row, layout_.priceColumn())).value_or(core::Money());
}

double StockOnHand(db::Connection& c, const QString& code, const QString& location)
{
    const db::Recordset rs = c.firstRows(QStringLiteral("SELECT COALESCE(OnHand, 0) AS Onhand FROM INVENTORY..tbinvent "
                                                        "WHERE ItemID = ? AND LocationID = ?"),
                                         1, {code, location});
    return rs.isEmpty() ? 0 : rs.value(QStringLiteral("Onhand")).toDouble();
}

double RequestGrid::GetStockOnHand(const QString& code)
{
    stockOnHand = StockOnHand(ctx_.db(), code, layout_.location);
    return stockOnHand;
}

void RequestGrid::hint()
{
    switch (m_.col()) {
    case kCode:
        m_.message = QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>....");
        break;
    case kDosage:
        m_.message = QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>....");
        break;
    case kQuantity:
        m_.message = QStringLiteral("Type Quantity to request then Press <Enter>....");
        break;
    case kRemarks:
        m_.message = QStringLiteral("Type Addition Remarks and then Press <Enter>....");
        break;
    default:
        break;
    }
}

void RequestGrid::leaveCell()
{
    m_.box.visible = false;
    m_.box.text.clear();
    if (CompleteRow(m_.row()) && m_.col() < 7)
        AddRow(m_.row());
}

void RequestGrid::enterCell()
{
    m_.box.maxLength = layout_.maxLength.value(m_.col());
    m_.box.visible = false;
    PutTextBox(m_.col(), m_.row());
    m_.box.focus = m_.box.visible;
    hint();
}

void RequestGrid::CellChanged(int row, int col)
{
    if (row == m_.row() && col == m_.col())
        return;
    leaveCell();
    m_.setCurrent(row, col);
    enterCell();
}

bool RequestGrid::KeyDown(int keyCode)
{
    const int row = m_.row();
    const int col = m_.col();
    int toRow = row;
    int toCol = col;
    switch (keyCode) {
    case ui::kKeyHome:
        if (toCol > 1) {
            --toCol;
            while (toCol > 1 && closedFor(toCol, row))
                --toCol;
        }
        break;
    case ui::kKeyEnd: {
        const int stop = layout_.cols - 3;
        int c = col;
        if (c < stop) {
            ++c;
            while (c < stop && closedFor(c, row))
                ++c;
        }
        // A closed column at the end of the search keeps the cell where it is.
        if (!closedFor(c, row))
            toCol = c;
        break;
    }
    case ui::kKeyUp:
        if (row > 1)
            --toRow;
        break;
    case ui::kKeyDown:
        if (row < m_.rows() - 1)
            ++toRow;
        break;
    case ui::kKeyLeft:
    case ui::kKeyRight:
        return false; // the caret moves inside the box
    case ui::kKeyEnter:
        enter();
        return true;
    default:
        hint();
        return false;
    }
    CellChanged(toRow, toCol);
    return true;
}

int RequestGrid::KeyPress(int keyAscii)
{
    if (layout_.dosage)
        components::DrugItem::instance(ctx_).Drug.Invent.stockOnhand = 0;
    hint();
    const int col = m_.col();
    if (col == kQuantity || col == kAmount) {
        if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || (col == kAmount && keyAscii == '.'))
            return keyAscii;
        return 0;
    }
    return components::KeyFilter().AllUppers(keyAscii);
}

void RequestGrid::clearCells(int from, int to)
{
    for (int c = from; c <= to; ++c)
        m_.setCell(m_.row(), c, QString());
    m_.setCell(m_.row(), layout_.priceColumn(), QString());
}

void RequestGrid::setPrice(const core::Money& price)
{
    m_.setCell(m_.row(), layout_.priceColumn(), plain(price));
    m_.setCell(m_.row(), kAmount, plain(price));
}

void RequestGrid::enter()
{
    const int row = m_.row();
    const int col = m_.col();
    bool ok = true;
    switch (col) {
    case kCode:
        ok = itemStep();
        break;
    case kDescription:
    case kRemarks:
        m_.setCell(row, col, m_.box.text);
        break;
    case kDosage:
        ok = dosageStep();
        break;
    case kQuantity:
        ok = quantityStep();
        break;
    default:
        break; // Amount: nothing is stored
    }
    if (!ok)
        return;
    if (CompleteRow(m_.row()))
        AddRow(m_.row());
    int toRow = m_.row();
    int toCol = col;
    if (col == kRemarks) {
        toCol = kCode;
        if (toRow < m_.rows() - 1)
            ++toRow;
    } else if (toCol < layout_.cols - 1) {
        ++toCol;
        while (toCol < layout_.cols - 1 && closedFor(toCol, toRow))
            ++toCol;
    }
    leaveCell();
    m_.setCurrent(toRow, toCol);
    enterCell();
}

bool RequestGrid::noStock(const QString& code, const QString& name)
{
    if (!stockChecking() || GetStockOnHand(code) > 0)
        return false;
    ctx_.messages->show(parent, name + kNoStock, QString(), ui::Icon::Information, ui::Buttons::Ok);
    clearCells(kCode, kAmount);
    return true;
}

bool RequestGrid::formularyRefused()
{
    auto& drug = components::DrugItem::instance(ctx_).Drug;
    if (!shared::IsValidPhicPatient(ctx_, admission) || shared::IsPnfListed(ctx_, drug.DrugCode))
        return false;
    if (ctx_.messages->show(parent, drug.DrugName + QStringLiteral(" is not under PNF List. Do you want to Proceed?"),
                            QString(), ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes)
        return false;
    clearCells(kCode, kAmount);
    return true;
}

bool RequestGrid::brandFill(bool defaults)
{
    auto& drug = components::DrugItem::instance(ctx_).Drug;
    m_.box.text = drug.DrugCode;
    if (Check_Code(drug.DrugCode)) {
        ctx_.messages->show(parent, layout_.duplicateMessage, QString(), ui::Icon::None, ui::Buttons::Ok);
        m_.box.text.clear();
        if (layout_.duplicateEmptiesCode)
            m_.setCell(m_.row(), kCode, QString());
        return false;
    }
    const int r = m_.row();
    m_.setCell(r, kCode, drug.DrugCode);
    m_.setCell(r, kDescription, drug.DrugName);
    setPrice(admission.trimmed().endsWith(u'B') ? drug.Invent.SellingPriceOut : drug.Invent.SellingPriceIn);
    if (defaults) {
        m_.setCell(r, kDosage, QStringLiteral("PRN"));
        m_.setCell(r, kQuantity, QStringLiteral("1"));
    } else if (layout_.flagColumn) {
        m_.setCell(r, kFlag, QStringLiteral("0"));
    }
    return true;
}

void RequestGrid::genericFill()
{
    auto& generic = components::DrugItem::instance(ctx_).Drug.Generic;
    const int r = m_.row();
    m_.setCell(r, kCode, m_.box.text);
    m_.setCell(r, kDescription, generic.GenericName + u'(' + generic.ClassificationName + u')');
    m_.setCell(r, layout_.priceColumn(), QStringLiteral("0"));
    m_.setCell(r, kAmount, QStringLiteral("0"));
    m_.setCell(r, kFlag, QStringLiteral("1"));
}

QString RequestGrid::picked(bool generic)
{
    // The brand-name lists show the window's own location (a generic list has none).
    QLineEdit box(m_.box.text);
    QString location = layout_.location;
    if (generic)
        return components::DrugListing::picker(ctx_).ShowList(&box, false, location);
    return components::DrugListing::instance(ctx_).ShowList(&box, false, location);
}

bool RequestGrid::notFound()
{
    ctx_.messages->show(parent, QStringLiteral("Code Not Exists!"), QString(), ui::Icon::None, ui::Buttons::Ok);
    return false;
}

bool RequestGrid::inactive()
{
    ctx_.messages->show(parent, QStringLiteral("Record is inactive...please reenter..."), QStringLiteral("Message"),
                        ui::Icon::Warning, ui::Buttons::Ok);
    return false;
}

bool RequestGrid::itemStep()
{
    return layout_.kind == QLatin1String("PH") ? pharmacyItem(m_.box.text) : supplyItem(m_.box.text);
}

bool RequestGrid::pharmacyItem(const QString& text)
{
    auto& drug = components::DrugItem::instance(ctx_).Drug;
    const int r = m_.row();
    if (text.trimmed() == QLatin1String("00")) {
        m_.setCell(r, kCode, text);
        m_.setCell(r, layout_.priceColumn(), QStringLiteral("0"));
        return true;
    }
    closed[1] = kDescription;
    if (m_.cell(r, kCode).isEmpty())
        m_.setCell(r, kCode, text);
    const bool byGeneric = ctx_.hospital.gPharmacyByGeneric;
    // Items are found at the pharmacy, where their stock is checked and their list shows
    // them; the same code at another location (a unit's own stock) is another item.
    const QString location = layout_.location;
    QString code = text;
    if (leadingDigits(text) <= 0) {
        code = picked(true);
        m_.box.text = code;
        if (code.isEmpty()) {
            ctx_.messages->show(parent, QStringLiteral("Please Enter Quantity!"), QString(), ui::Icon::Information,
                                ui::Buttons::Ok);
            return false;
        }
        if (stockChecking()) {
            const QString name = drug.SearchDrug(code, location, QVariant(), QString()) ? drug.DrugName : code;
            if (noStock(code, name))
                return false;
        }
    }
    if (byGeneric) {
        if (drug.Generic.search(code)) {
            genericFill();
            return true;
        }
        if (!drug.SearchDrug(code, location, QVariant(), QString()))
            return notFound();
        if (drug.Status)
            return inactive();
        return brandFill(true);
    }
    if (!drug.SearchDrug(code, location, QVariant(), QString()))
        return notFound();
    if (code == text && noStock(code, drug.DrugName))
        return false;
    if (formularyRefused())
        return false;
    if (drug.Status)
        return inactive();
    return brandFill(false);
}

bool RequestGrid::supplyItem(const QString& text)
{
    auto& drug = components::DrugItem::instance(ctx_).Drug;
    const int r = m_.row();
    if (m_.cell(r, kCode).isEmpty())
        m_.setCell(r, kCode, text);
    QString location = layout_.location;
    if (leadingDigits(text) > 0) {
        if (!drug.SearchDrug(text, location))
            return notFound();
        if (noStock(text, drug.DrugName))
            return false;
        if (drug.Status)
            return inactive();
        return brandFill(false);
    }
    const QString code = picked(false);
    m_.box.text = code;
    if (code.isEmpty())
        return false;
    if (stockChecking()) {
        const QString name = drug.SearchDrug(code, location) ? drug.DrugName : code;
        if (noStock(code, name))
            return false;
    }
    if (!drug.SearchDrug(code, location))
        return notFound();
    if (drug.Status)
        return inactive();
    return brandFill(false);
}

bool RequestGrid::dosageStep()
{
    std::unique_ptr<components::CodeDialog> own;
    components::CodeDialog* dialog = ctx_.gCodeDialog;
    if (!dialog) {
        own = std::make_unique<components::CodeDialog>(ctx_);
        dialog = own.get();
    }
    if (!dialog->SearchListing(m_.box.text, 16)) {
        ctx_.messages->show(parent, QStringLiteral("Dosage Code Does not Exist !"), QString(), ui::Icon::None,
                            ui::Buttons::Ok);
        return false;
    }
    m_.setCell(m_.row(), kDosage, dialog->DosageRecord().ResultCode);
    m_.setCell(m_.row(), kQuantity, dialog->DosageRecord().Frequency);
    return true;
}

bool RequestGrid::quantityStep()
{
    const QString text = m_.box.text;
    const double quantity = leadingDigits(text);
    if (quantity <= 0) {
        ctx_.messages->show(parent, QStringLiteral("Quantity should be greater than zero!"), QString(), ui::Icon::None,
                            ui::Buttons::Ok);
        return false;
    }
    const int r = m_.row();
    // A free row ("00") names no stock item.
    if (stockChecking() && m_.cell(r, kCode).trimmed() != QLatin1String("00")) {
        GetStockOnHand(m_.cell(r, kCode).trimmed());
        if (quantity > stockOnHand) {
            ctx_.messages->show(parent,
                                QStringLiteral("Available stockOnhand for this item is : (") +
                                    QString::number(stockOnHand) + QStringLiteral(") ") + u'\n' +
                                    QStringLiteral(" Please enter quantity not greater than the stock onhand"),
                                QString(), ui::Icon::Information, ui::Buttons::Ok);
            m_.setCell(r, kQuantity, QStringLiteral("1"));
            return false;
        }
    }
    m_.setCell(r, kQuantity, text);
    m_.setCell(r, kAmount, plain(unitPrice(r) * std::int64_t(quantity)));
    return true;
}

} // namespace requests
