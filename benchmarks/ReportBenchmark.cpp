// Rendering a report of twenty pages as the viewer does: the template's query
// on the embedded database, the layout, and the PDF.

#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "shared/reports/Report.h"

#include <QBuffer>
#include <QDir>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

using shared::reports::Report;

constexpr int kRows = 1000; // about twenty Letter pages of the daily transaction report

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<db::EmbeddedConnection> conn;
    std::shared_ptr<Report> report;

    Fixture()
    {
        db::Schema::initialise(dir.path(), false);
        conn = std::make_unique<db::EmbeddedConnection>(dir.path());
        auto tx = conn->transaction();
        const QDateTime start(QDate(2026, 2, 1), QTime(7, 0));
        for (int i = 0; i < kRows; ++i)
            conn->execute(QStringLiteral("INSERT INTO HEMODIALYSIS..tbHemoCharging (HospNum, IdNum, RefNum, RevenueID, "
                                         "ItemID, Description, Quantity, Amount, TransDate, PatientType) "
                                         "VALUES (?, ?, ?, 'HD', 'HD01', 'HEMODIALYSIS TREATMENT', 1, ?, ?, 'O')"),
                          {QString::number(10000000 + i % 40), QStringLiteral("%1B").arg(5000 + i % 40),
                           QStringLiteral("C%1K").arg(1000 + i / 6), 2500.0 + i, start.addSecs(qint64(i) * 2700)});
        tx.commit();
        report = Report::open(QStringLiteral(HD_SOURCE_DIR "/reports/DailyTransactionReport.rpt"));
        const QVariantList values = {QDate(2026, 2, 1),
                                     QDate(2026, 2, 28),
                                     QStringLiteral("K"),
                                     QStringLiteral("1200 MAHARLIKA HIGHWAY"),
                                     QStringLiteral("KELVOR GENERAL HOSPITAL"),
                                     QStringLiteral("HEMODIALYSIS TRANSACTION REPORT")};
        for (int i = 0; i < values.size(); ++i) {
            report->ParameterFields[i].value = values[i];
            report->ParameterFields[i].hasValue = true;
        }
    }
};

void BM_RenderTwentyPageReport(benchmark::State& state)
{
    Fixture f;
    QByteArray pdf;
    for (auto _ : state) {
        const QString html = f.report->renderHtml(*f.conn);
        auto doc = Report::layOut(html);
        pdf = Report::toPdf(*doc);
        benchmark::DoNotOptimize(pdf.data());
    }
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument rendered;
    rendered.load(&buffer);
    const int pages = rendered.pageCount();
    state.counters["pages"] = pages;
    if (pages < 20)
        state.SkipWithError("the report has fewer than twenty pages");
}
BENCHMARK(BM_RenderTwentyPageReport)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
