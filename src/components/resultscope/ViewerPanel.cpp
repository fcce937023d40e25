#include "components/resultscope/ViewerPanel.h"

#include "core/AppContext.h"
#include "db/Connection.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/PrintModule.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cstdio>

namespace components {

namespace {

const QStringList kColumns = {QStringLiteral("Examination"), QStringLiteral("Result"), QStringLiteral("Unit"),
                              QStringLiteral("Normal Values"), QStringLiteral("Result Date")};

QString dateTimeText(const QVariant& v)
{
    if (v.isNull())
        return {};
    const QDateTime d = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime()
                        : v.metaType().id() == QMetaType::QDate   ? QDateTime(v.toDate(), QTime(0, 0))
                                                                  : QDateTime();
    if (!d.isValid())
        return v.toString();
    const QTime t = d.time();
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    char buf[40];
    const int n = std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d %s", d.date().month(), d.date().day(),
                                d.date().year(), hour12, t.minute(), t.hour() < 12 ? "AM" : "PM");
    return QString::fromLatin1(buf, n);
}

QString field(db::Recordset& rs, const QString& name)
{
    return rs.hasField(name) ? rs.text(name) : QString();
}

} // namespace

ViewerPanel& ViewerPanel::instance(core::AppContext& ctx)
{
    if (!ctx.gViewerPanel) {
        ctx.gViewerPanel = std::make_shared<ViewerPanel>(ctx);
        ctx.gViewerPanel->sqlconnection = ctx.session.gConnection;
    }
    return *ctx.gViewerPanel;
}

QList<QStringList> ViewerPanel::RequestRows(db::Recordset& rs, const QString& requestNum, const QString& csNumber)
{
    QList<QStringList> byRequest;
    QList<QStringList> byReference;
    const QString request = requestNum.trimmed();
    const QString reference = csNumber.trimmed();
    for (rs.moveFirst(); !rs.eof(); rs.next()) {
        const QStringList row = {field(rs, QStringLiteral("LabExam")).trimmed(),
                                 field(rs, QStringLiteral("Result")).trimmed(), field(rs, QStringLiteral("Unit")),
                                 field(rs, QStringLiteral("NormalValues")),
                                 dateTimeText(rs.value(QStringLiteral("ResultDate")))};
        if (!request.isEmpty() && field(rs, QStringLiteral("RequestNum")).trimmed() == request)
            byRequest << row;
        else if (!reference.isEmpty() && field(rs, QStringLiteral("Reference")).trimmed() == reference)
            byReference << row;
    }
    return byRequest.isEmpty() ? byReference : byRequest;
}

std::unique_ptr<QTextDocument> ViewerPanel::document(const QList<QStringList>& rows) const
{
    auto esc = [](const QString& s) { return s.toHtmlEscaped(); };
    QString html = QStringLiteral("<html><body><p align=\"center\"><b><span style=\"font-size:14pt\">%1</span></b>"
                                  "<br/>%2</p><p align=\"center\"><b>LABORATORY RESULT</b></p>")
                       .arg(esc(ctx_.hospital.gCompany), esc(ctx_.hospital.gAddress1));
    html += QStringLiteral("<table width=\"100%\" cellpadding=\"2\">"
                           "<tr><td>Name: <b>%1</b></td><td>Hospital No.: %2</td></tr>"
                           "<tr><td>Admission No.: %3</td><td>Room: %4</td></tr>"
                           "<tr><td>Age / Sex: %5 / %6</td><td>Request No.: %7 &nbsp; Ref.: %8</td></tr></table><hr/>")
                .arg(esc(PatientName), esc(HospitalNumber), esc(IDNumber), esc(RoomNumber), esc(Age), esc(Sex),
                     esc(RequestNum), esc(CSNumber));
    html += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (const QString& c : kColumns)
        html += QStringLiteral("<th align=\"left\">%1</th>").arg(esc(c));
    html += QStringLiteral("</tr>");
    for (const QStringList& row : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += QStringLiteral("<td>%1</td>").arg(esc(cell));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p><span style=\"font-size:8pt\">%1 &middot; %2</span></p></body></html>")
                .arg(esc(StationID), esc(UserId));
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html);
    return doc;
}

void ViewerPanel::print(const QList<QStringList>& rows) const
{
    QString why;
    const std::unique_ptr<QPagedPaintDevice> printer =
        ui::makePrinter(ctx_.report.printToFile, QStringLiteral("LABORATORY Result"), &why);
    if (!printer) {
        ctx_.messages->show(window, QStringLiteral("The result could not be printed: ") + why,
                            QStringLiteral("Laboratory Result"), ui::Icon::Critical, ui::Buttons::Ok);
        return;
    }
    document(rows)->print(printer.get());
}

void ViewerPanel::Show_Results()
{
    db::Recordset* rs = Recordset;
    Recordset = nullptr; // the rows are read below and not kept
    if (!rs || rs->isEmpty())
        return;
    const QList<QStringList> rows = RequestRows(*rs, RequestNum, CSNumber);

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Laboratory Result"));
    dialog.resize(900, 520);
    auto* v = new QVBoxLayout(&dialog);
    auto* header = new QLabel(&dialog);
    header->setTextFormat(Qt::PlainText);
    header->setText(QStringLiteral("%1    Hospital No. %2    Admission No. %3    Room %4\nAge %5    Sex %6    "
                                   "Request No. %7    Ref. %8")
                        .arg(PatientName, HospitalNumber, IDNumber, RoomNumber, Age, Sex, RequestNum, CSNumber));
    v->addWidget(header);
    auto* grid = new QTableWidget(int(rows.size()), int(kColumns.size()), &dialog);
    grid->setObjectName(QStringLiteral("grdResults"));
    grid->setHorizontalHeaderLabels(kColumns);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setVisible(false);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < kColumns.size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(rows.at(r).value(c)));
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->resizeColumnsToContents();
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    v->addWidget(grid);
    auto* buttons = new QHBoxLayout;
    auto* cmdPrint = new QPushButton(QStringLiteral("&Print"), &dialog);
    auto* cmdClose = new QPushButton(QStringLiteral("&Close"), &dialog);
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    v->addLayout(buttons);
    QObject::connect(cmdPrint, &QPushButton::clicked, &dialog, [this, rows] { print(rows); });
    QObject::connect(cmdClose, &QPushButton::clicked, &dialog, &QDialog::accept);
    window = &dialog;
    ui::runModal(ctx_, dialog);
    window = nullptr;
}

} // namespace components
