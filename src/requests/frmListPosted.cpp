#include "requests/frmListPosted.h"

#include "requests/PatientPanel.h"

#include "components/patientcore/PatientLoader.h"
#include "components/pharmapick/DrugItem.h"
#include "core/AppContext.h"
#include "db/Connection.h"
#include "shared/StockLookups.h"
#include "shared/reports/ReportFrame.h"
#include "ui/BoundGrid.h"
#include "ui/EntryGrid.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/WindowFit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

namespace requests {

namespace {

constexpr int kColumns = 14;
constexpr int kReference = 1;
constexpr int kKind = 5;
constexpr int kAmount = 7;
constexpr int kRemark = 13;
constexpr int kDesignedGridWidth = 10515; // twips
const QString kReturned = QStringLiteral("Returned");

QString notFound()
{
    return QStringLiteral("Patient number not found.");
}

} // namespace

core::Money PostedAmount(const QString& text)
{
    QString plain = text;
    plain.remove(u',');
    return ui::leadingNumber(plain);
}

QString FormatPostedTotal(const core::Money& value)
{
    return value.format(QStringLiteral("###,###,##0.00"));
}

void PostedTotals::add(const QString& kind, const QString& amount)
{
    const QString k = kind.trimmed().toUpper();
    const core::Money value = PostedAmount(amount);
    if (k == QStringLiteral("ISSUED"))
        posted = posted + value;
    else if (k == QStringLiteral("ADJUSTED"))
        adjusted = adjusted + value;
    else
        returned = returned + value;
}

QString CreditMemoDescription(const QString& genericName, const QString& description, const QString& drugName,
                              const QString& classificationCode, const QString& classification)
{
    QString text = !genericName.isEmpty() ? genericName.trimmed() + u' ' + description.trimmed() +
                                                QStringLiteral(" (") + drugName.trimmed() + u')'
                                          : drugName.trimmed() + u' ' + description.trimmed();
    if (classificationCode == QStringLiteral("I"))
        text += QStringLiteral(" (") + classification + u')';
    return text;
}

frmListPosted& frmListPosted::instance(core::AppContext& ctx)
{
    if (!ctx.gFrmListPosted)
        ctx.gFrmListPosted = std::make_shared<frmListPosted>(ctx);
    return static_cast<frmListPosted&>(*ctx.gFrmListPosted);
}

frmListPosted::frmListPosted(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("List of Posted Medicines ( INPATIENT )"));
    setModal(true);
    setFixedSize(ui::twipsToPixels(10905),
                 ui::twipsToPixels(6405) + 60); // the designed size, with room for the larger fonts

    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);

    // Admission, hospital, room, name, doctor, station, age, sex.
    fraPatInfo = makePatientPanel(this, lblPatInfo.data(), {7, 0, 4, 1, 2, 3, 5, 6});

    fraList = new QGroupBox(QStringLiteral("&List of Posted Medicines"), this);
    fraList->setFont(bold);
    flexMSHList = new QTableWidget(fraList);
    flexMSHList->setObjectName(QStringLiteral("flexMSHList"));
    QFont plain = flexMSHList->font();
    plain.setBold(false);
    flexMSHList->setFont(plain);
    flexMSHList->verticalHeader()->setDefaultSectionSize(20);
    flexMSHList->setWordWrap(false);
    flexMSHList->verticalHeader()->hide();
    flexMSHList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexMSHList->setSelectionMode(QAbstractItemView::SingleSelection);
    flexMSHList->setSelectionBehavior(QAbstractItemView::SelectItems);
    flexMSHList->setMouseTracking(true);
    // The current cell shows in the tooltip colour, its text in the window text colour.
    QPalette pal = flexMSHList->palette();
    pal.setColor(QPalette::Highlight, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::HighlightedText, pal.color(QPalette::WindowText));
    flexMSHList->setPalette(pal);
    auto* list = new QVBoxLayout(fraList);
    list->addWidget(flexMSHList);

    // The totals: each caption above its value, the buttons at the right.
    auto* totals = new QGridLayout;
    totals->setHorizontalSpacing(10);
    totals->setVerticalSpacing(1);
    int column = 0;
    auto makeTotal = [&](const QString& caption, QLabel*& value, const char* name) {
        auto* l = new QLabel(caption, this);
        l->setFont(bold);
        value = new QLabel(this);
        value->setObjectName(QString::fromLatin1(name));
        value->setFrameShape(QFrame::Box);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumSize(110, 22);
        value->setFont(bold);
        totals->addWidget(l, 0, column);
        totals->addWidget(value, 1, column++);
    };
    makeTotal(QStringLiteral("Total Posted:"), lblTotalPosted, "lblTotalPosted");
    makeTotal(QStringLiteral("Total Returned:"), lblTotalReturn, "lblTotalReturn");
    makeTotal(QStringLiteral("Total Adjusted:"), lblAdjusted, "lblAdjusted");
    makeTotal(QStringLiteral("Total:"), lblTotal, "lblTotal");
    totals->setColumnStretch(column++, 1);

    cmdPrint = new QPushButton(QStringLiteral("&Reprint CM"), this);
    cmdPrint->setToolTip(QStringLiteral("Print Charge Slip/Credit Memo"));
    cmdPrint->setEnabled(false);
    cmdPrint->setAutoDefault(false);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setToolTip(QStringLiteral("Close this Window"));
    cmdClose->setAutoDefault(false);
    totals->addWidget(cmdPrint, 1, column++);
    totals->addWidget(cmdClose, 1, column);

    // Controls the window keeps hidden: the search serves only the load.
    txtFind = new QLineEdit(this);
    txtFind->setVisible(false);
    cmdFind = new QPushButton(this);
    cmdFind->setVisible(false);
    cmdFind->setEnabled(false);
    chkSenior = new QCheckBox(QStringLiteral("&Senior Citizen"), this);
    chkSenior->setVisible(false);
    lblDiscount = new QLabel(this);
    lblDiscount->setVisible(false);
    cdmPrintPosted = new QPushButton(QStringLiteral("&Print List"), this);
    cdmPrintPosted->setToolTip(QStringLiteral("Print Posted Drugs"));
    cdmPrintPosted->setVisible(false);
    cdmPrintPosted->setEnabled(false);
    cmdDrugProfile = new QPushButton(QStringLiteral("Print &Drug Profile"), this);
    cmdDrugProfile->setToolTip(QStringLiteral("Print Posted Drugs"));
    cmdDrugProfile->setVisible(false);
    cmdDrugProfile->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraPatInfo);
    layout->addWidget(fraList, 1);
    layout->addLayout(totals);

    connect(flexMSHList, &QTableWidget::cellClicked, this, [this](int row, int) { flexMSHList_Click(row); });
    ui::connectGuarded(ctx_, cmdPrint, &QPushButton::clicked, this, QStringLiteral("reprint the credit memo"),
                       [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject); // Escape too
    connect(txtFind, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int at = txtFind->cursorPosition();
        txtFind->setText(text.toUpper());
        txtFind->setCursorPosition(at);
        cmdFind->setEnabled(true);
    });
    ui::connectGuarded(ctx_, txtFind, &QLineEdit::returnPressed, this, QStringLiteral("list the posted items"),
                       [this] { Search(); });
    ui::connectGuarded(ctx_, cmdFind, &QPushButton::clicked, this, QStringLiteral("list the posted items"),
                       [this] { Search(); });
    ui::connectGuarded(ctx_, cdmPrintPosted, &QPushButton::clicked, this, QStringLiteral("print the posted list"),
                       [this] { cdmPrintPosted_Click(); });
    ui::connectGuarded(ctx_, cmdDrugProfile, &QPushButton::clicked, this, QStringLiteral("print the drug profile"),
                       [this] { cmdDrugProfile_Click(); });
}

void frmListPosted::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded(ctx_, this, QStringLiteral("list the posted items"), [this] { Form_Load(); });
}

QString frmListPosted::cell(int row, int column) const
{
    return ui::cellText(flexMSHList, row, column);
}

QString frmListPosted::label(int index) const
{
    return lblPatInfo[size_t(index)]->text();
}

void frmListPosted::Layout()
{
    const QStringList headings =
        isCSRMode
            ? QStringList{QStringLiteral("Trans. Date "), QStringLiteral("Ref. # "),    QStringLiteral("Issued by "),
                          QStringLiteral("Supply Name "), QStringLiteral("Item Code "), QStringLiteral("Transaction "),
                          QStringLiteral("Quantity "),    QStringLiteral("Encoder")}
            : QStringList{QStringLiteral("Trans. Date "), QStringLiteral("Ref. # "),    QStringLiteral("Issued by "),
                          QStringLiteral("Drug Name "),   QStringLiteral("Drug Code "), QStringLiteral("Transaction "),
                          QStringLiteral("Quantity "),    QStringLiteral("Encoder")};
    const QString caption =
        isCSRMode ? QStringLiteral("List of Posted Supplies") : QStringLiteral("List of Posted Medicines");
    setWindowTitle(caption);
    fraList->setTitle(caption);
    ui::setEmptyLayout(flexMSHList, headings, kColumns);
    for (int c = 0; c < kColumns; ++c)
        flexMSHList->setColumnHidden(c, false);
    // Widths derive from the grid's designed width in twips.
    const int a = int(std::lround(kDesignedGridWidth / 11.0));
    const int widths[kColumns] = {a, a + 100, 3 * a - 100, 3 * a - 100, a, a + 100, a,
                                  a, a,       3 * a - 100, 3 * a - 100, a, 0,       0};
    for (int c = 0; c < kColumns; ++c)
        flexMSHList->setColumnWidth(c, ui::twipsToPixels(widths[c]));
    flexMSHList->setColumnWidth(0, ui::twipsToPixels(a + 200));
    flexMSHList->setColumnHidden(12, true);
    flexMSHList->setColumnHidden(13, true);
}

void frmListPosted::Form_Load()
{
    // Each opening starts afresh, as a window loaded anew.
    txtFind->clear();
    txtFind->setEnabled(true);
    for (QLabel* l : lblPatInfo)
        l->clear();
    for (QLabel* l : {lblTotalPosted, lblTotalReturn, lblAdjusted, lblTotal})
        l->clear();
    cmdPrint->setEnabled(false);
    chkSenior->setChecked(false);
    Layout();
    if (!IdNum.isEmpty()) {
        txtFind->setText(IdNum.trimmed());
        txtFind->setEnabled(false);
        Search();
    }
    chkSenior->setEnabled(false);
}

void frmListPosted::Search()
{
    if (txtFind->text().isEmpty())
        return;
    components::PatientLoader& patient = components::PatientLoader::instance(ctx_);
    if (!patient.LoadInfo(txtFind->text().trimmed())) {
        ctx_.messages->information(this, notFound(), QStringLiteral("Notification"));
        return;
    }
    txtFind->clear();
    for (QLabel* l : lblPatInfo)
        l->clear();
    Layout();
    flexMSHList->setUpdatesEnabled(false);
    struct Redraw {
        QTableWidget* grid;
        ~Redraw() { grid->setUpdatesEnabled(true); }
    } redraw{flexMSHList};

    txtFind->setText(u' ' + patient.AdmissionNumber);
    const auto show = [this](int index, const QString& value) { lblPatInfo[size_t(index)]->setText(u' ' + value); };
    show(7, patient.AdmissionNumber);
    show(0, patient.HospitalNumber);
    show(4, patient.RoomNumber + QStringLiteral(" - ") + patient.Room);
    show(1, patient.PatientName);
    show(2, patient.Doctor);
    show(3, patient.StationID + QStringLiteral(" - ") + patient.Station);
    show(5, patient.Age);
    show(6, patient.Sex.left(1));
    cmdFind->setEnabled(false);

    components::Drug& drug = components::DrugItem::instance(ctx_).Drug;
    const db::Recordset rs = isCSRMode ? drug.ListPostedCSR(txtFind->text().trimmed(), 2)
                                       : drug.ListPostedDrugs(txtFind->text().trimmed(), 2);
    if (rs.recordCount() < 1) {
        Layout();
        chkSenior->setEnabled(false);
    } else {
        ui::bindRecordset(flexMSHList, rs, 0);
        for (int r = 0; r < flexMSHList->rowCount(); ++r) // amounts with their thousands separated
            if (QTableWidgetItem* item = flexMSHList->item(r, kAmount))
                if (const auto value = core::Money::fromString(item->text()))
                    item->setText(value->format(QStringLiteral("#,##0.00")));
        ui::widenToContents(flexMSHList);
        for (int r = 0; r < flexMSHList->rowCount(); ++r) {
            const QString remark = cell(r, kRemark);
            for (int c = 0; c < flexMSHList->columnCount(); ++c)
                if (QTableWidgetItem* item = flexMSHList->item(r, c))
                    item->setToolTip(remark);
        }
        chkSenior->setEnabled(true);
        ComputeTotals();
    }

    const db::Recordset senior = ctx_.db().firstRows(
        QStringLiteral("Select PharmaSeniorDiscounted from Patient_Data..tbPatient Where IdNum = ?"), 1,
        {patient.AdmissionNumber.trimmed()});
    chkSenior->setChecked(!senior.isEmpty() && db::toBool(senior.value(QStringLiteral("PharmaSeniorDiscounted"))) &&
                          !senior.isNull(QStringLiteral("PharmaSeniorDiscounted")));
    if (flexMSHList->rowCount() > 0)
        flexMSHList->setCurrentCell(0, 0);
}

void frmListPosted::ComputeTotals()
{
    PostedTotals totals;
    for (int r = 0; r < flexMSHList->rowCount(); ++r)
        totals.add(cell(r, kKind), cell(r, kAmount));
    lblTotalPosted->setText(FormatPostedTotal(totals.posted));
    lblTotalReturn->setText(FormatPostedTotal(totals.returned));
    lblAdjusted->setText(FormatPostedTotal(totals.adjusted));
    lblTotal->setText(FormatPostedTotal(totals.total()));
}

void frmListPosted::flexMSHList_Click(int row)
{
    cmdPrint->setEnabled(cell(row, kKind).trimmed() == kReturned);
}

void frmListPosted::cmdPrint_Click()
{
    cmdPrint->setEnabled(false);
    struct Enable {
        QPushButton* button;
        ~Enable() { button->setEnabled(true); }
    } enable{cmdPrint};
    const int row = flexMSHList->currentRow();
    if (row >= 0 && cell(row, kKind).trimmed() == kReturned)
        GetChargeRecords(txtFind->text().trimmed(), cell(row, kReference).trimmed(), 1);
}

void frmListPosted::GetChargeRecords(const QString& admission, const QString& reference, int slipKind)
{
    db::Connection& c = ctx_.db();
    const db::Recordset remarksRs = c.firstRows(
        QStringLiteral("Select Isnull(Remarks,'') As Remarks From BILLING..tbBillAdjustInfo Where Refnum = ?"), 1,
        {reference.trimmed()});
    const QString remarks = remarksRs.isEmpty() ? QString() : remarksRs.text(QStringLiteral("Remarks"));

    const db::Recordset lines = c.callProcedure(QStringLiteral("INVENTORY"), QStringLiteral("Pharma_GetCMPrint"),
                                                {admission.trimmed(), reference.trimmed()});
    if (lines.isEmpty())
        return;
    const QString dispenser = lines.at(0, QStringLiteral("DispenserName")).toString();
    const QString encoder = lines.at(0, QStringLiteral("Encoder")).toString();

    // Every line's description first: a line whose item is gone stops the reprint
    // before anything is rewritten.
    components::Drug& drug = components::DrugItem::instance(ctx_).Drug;
    QString location = isCSRMode ? QStringLiteral("21") : QStringLiteral("20");
    QStringList descriptions;
    for (int r = 0; r < lines.recordCount(); ++r) {
        const QString item = lines.at(r, QStringLiteral("ItemID")).toString();
        if (!drug.SearchDrug(item, location)) {
            ctx_.messages->information(this,
                                       QStringLiteral("The item ") + item.trimmed() +
                                           QStringLiteral(" of this credit memo is no longer found. The credit memo "
                                                          "was not reprinted."),
                                       QStringLiteral("Notification"));
            return;
        }
        descriptions.append(CreditMemoDescription(drug.GenericName, drug.Description, drug.DrugName,
                                                  drug.ClassificationCode, drug.Classification));
    }

    const QString user = shared::ReportEmployeeCode(ctx_);
    const QString idNum = txtFind->text().trimmed();
    {
        auto tx = c.transaction();
        shared::EraseCreditMemo(ctx_, user, idNum, reference.trimmed());
        for (int r = 0; r < lines.recordCount(); ++r)
            shared::AppendCreditMemo(
                ctx_, user, reference, descriptions[r], std::abs(lines.at(r, QStringLiteral("Quantity")).toDouble()),
                core::Money::fromVariant(lines.at(r, QStringLiteral("Amount"))).value_or(core::Money()),
                lines.at(r, QStringLiteral("RefNum")).toString(), 0, idNum);
        tx.commit();
    }

    components::PatientLoader& patient = components::PatientLoader::instance(ctx_);
    if (!patient.LoadInfo(admission))
        return;
    QVariantList values{patient.PatientName.trimmed(),
                        patient.AdmissionNumber.trimmed(),
                        patient.RoomNumber.trimmed(),
                        patient.HospitalNumber.trimmed(),
                        dispenser.trimmed(),
                        encoder.trimmed(),
                        user.trimmed(),
                        reference.trimmed(),
                        ctx_.patient.gSelectedHospNum,
                        ctx_.hospital.gHospitalAddress};
    if (slipKind == 1) {
        values.append(remarks);
        shared::LoadReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\CMSlip.rpt")), values);
        shared::ShowReportViewer(ctx_, false, QStringLiteral("Reprint Credit Memo Slip"), false, this);
    } else {
        shared::LoadReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\AdjustSlip_2.rpt")), values);
        shared::ShowReportViewer(ctx_, false, QStringLiteral("Reprint Adjustment Slip"), false, this);
    }
}

void frmListPosted::cdmPrintPosted_Click()
{
    const auto number = [](const QLabel* l) { return PostedAmount(l->text()).toString().toDouble(); };
    shared::LoadReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\PostedByIndividual.rpt")),
                       {txtFind->text().trimmed(), number(lblTotalPosted), number(lblTotalReturn), number(lblDiscount),
                        number(lblAdjusted), ctx_.patient.gSelectedHospNum, ctx_.hospital.gHospitalAddress});
    shared::ShowReportViewer(ctx_, false, QStringLiteral("List of Posted Medicines"), false, this);
}

void frmListPosted::cmdDrugProfile_Click()
{
    shared::LoadReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\DrugProfile.rpt")),
                       {txtFind->text().trimmed(), label(1).trimmed(), label(2).trimmed(), txtFind->text().trimmed(),
                        label(4).trimmed(), label(0).trimmed(), label(3).trimmed()});
    shared::ShowReportViewer(ctx_, false, QStringLiteral("Drug Profile"), false, this);
}

} // namespace requests
