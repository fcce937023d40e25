// Rendering a report of twenty pages as the viewer does: the template's query
// on the embedded database, the layout, and the PDF; and the template stage
// alone (query, cell formatting and the HTML, before layout) against bare SQLite
// running the same query into HTML built by hand, the two outputs compared.

#include "BareSqlite.h"
#include "Ratio.h"

#include "db/EmbeddedConnection.h"
#include "db/Schema.h"
#include "shared/reports/Report.h"

#include <QBuffer>
#include <QDir>
#include <QLocale>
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
    static Fixture& get()
    {
        static Fixture f;
        return f;
    }
};

// The output without its last lines, which carry the minute it was printed.
QString undated(const QString& html)
{
    return html.left(html.lastIndexOf(QStringLiteral("<p>Printed: ")));
}

QString projectHtml; // the template stage's output, for the bare side to match

void BM_ReportTemplateStage(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    QString html;
    for (auto _ : state) {
        html = f.report->renderHtml(*f.conn);
        benchmark::DoNotOptimize(html.constData());
    }
    projectHtml = html;
    state.counters["KiB"] = double(html.size() * 2) / 1024;
}
BENCHMARK(BM_ReportTemplateStage)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Escaped as the template's {{...}} escapes.
void appendEscaped(QString& out, const char* text)
{
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        default: {
            const char* q = p;
            while (q[1] && q[1] != '&' && q[1] != '<' && q[1] != '>' && q[1] != '"')
                ++q;
            out += QString::fromUtf8(p, q + 1 - p);
            p = q;
        }
        }
    }
}

// An amount with thousands separators and two decimals.
QString money(double v)
{
    static const QLocale c = [] {
        QLocale l = QLocale::c();
        l.setNumberOptions(QLocale::DefaultNumberOptions);
        return l;
    }();
    return c.toString(v, 'f', 2);
}

// A stored "yyyy-MM-dd HH:mm:ss[.zzz]" read by hand, as fast as the bare side can.
struct Stamp {
    int year = 0, month = 0, dayOfMonth = 0, hour = 0, minute = 0;
    QString day() const
    {
        static const QLocale c = QLocale::c();
        const QDate d(year, month, dayOfMonth);
        return c.dayName(d.dayOfWeek()) + QStringLiteral(", %1/%2/%3")
                                              .arg(month, 2, 10, QLatin1Char('0'))
                                              .arg(dayOfMonth, 2, 10, QLatin1Char('0'))
                                              .arg(year);
    }
    QString time() const
    {
        const int h12 = hour % 12 == 0 ? 12 : hour % 12;
        return QStringLiteral("%1:%2 %3")
            .arg(h12, 2, 10, QLatin1Char('0'))
            .arg(minute, 2, 10, QLatin1Char('0'))
            .arg(hour < 12 ? QLatin1String("AM") : QLatin1String("PM"));
    }
};

Stamp stamp(const char* t)
{
    auto number = [t](int from, int length) {
        int n = 0;
        for (int i = from; i < from + length; ++i)
            n = n * 10 + (t[i] - '0');
        return n;
    };
    return {number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2)};
}

void BM_ReportTemplateStageBare(benchmark::State& state)
{
    Fixture& f = Fixture::get();
    const QDir dir(f.dir.path());
    bench::Bare hd(dir.filePath(QStringLiteral("HEMODIALYSIS.sqlite")));
    const QByteArray attach =
        "ATTACH DATABASE '" +
        QFile::encodeName(dir.filePath(QStringLiteral("PATIENT_DATA.sqlite"))).replace("'", "''") + "' AS PATIENT_DATA";
    hd.exec(attach.constData());
    sqlite3_stmt* s = hd.prepare(
        "SELECT c.TransDate, c.RefNum, c.IdNum, m.LastName, m.FirstName, c.RevenueID, c.Description, c.Quantity, "
        "c.Amount, c.Status FROM tbHemoCharging c LEFT JOIN PATIENT_DATA.tbMaster m ON m.HospNum = c.HospNum "
        "WHERE c.TransDate >= ?1 AND c.TransDate < ?2 ORDER BY c.TransDate, c.RefNum");
    const QString head = QStringLiteral(
        "<html><head><style>\nth { background-color: #d9d9d9; text-align: left; }\ntd.num, th.num { text-align: "
        "right; }\n</style></head><body><p align=\"center\"><b><span style=\"font-size:13pt\">KELVOR GENERAL "
        "HOSPITAL</span></b><br/>1200 MAHARLIKA HIGHWAY<br/>\n<b><span style=\"font-size:11pt\">HEMODIALYSIS "
        "TRANSACTION REPORT</span></b><br/>For the period 02/01/2026 to 02/28/2026</p>\n");
    const QString tableHead = QStringLiteral(
        "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<thead><tr><th>Time</th><th>Slip "
        "#</th><th>Adm. #</th><th>Patient</th><th>Dept.</th><th>Particulars</th>\n<th class=\"num\">Qty</th><th "
        "class=\"num\">Amount</th></tr></thead>\n");
    auto text = [s](int c) { return reinterpret_cast<const char*>(sqlite3_column_text(s, c)); };
    QString html;
    for (auto _ : state) {
        html.clear();
        html += head;
        bench::bindText(s, 1, "2026-02-01");
        bench::bindText(s, 2, "2026-03-01");
        QString day;
        int dayCount = 0, count = 0;
        double dayTotal = 0, total = 0;
        auto closeDay = [&] {
            html += QStringLiteral("<tr><td colspan=\"7\"><b>Total of the day (%1 lines)</b></td><td "
                                   "class=\"num\"><b>%2</b></td></tr>\n</table>\n")
                        .arg(dayCount)
                        .arg(money(dayTotal));
        };
        while (sqlite3_step(s) == SQLITE_ROW) {
            const Stamp when = stamp(text(0));
            const QString thisDay = when.day();
            if (thisDay != day) {
                if (!day.isEmpty())
                    closeDay();
                day = thisDay;
                dayCount = 0;
                dayTotal = 0;
                html += QStringLiteral("<p><a name=\"%1\"></a><b>%1</b></p>\n").arg(day);
                html += tableHead;
            }
            const double amount = sqlite3_column_double(s, 8);
            ++dayCount;
            ++count;
            dayTotal += amount;
            total += amount;
            html += QStringLiteral("<tr><td>") + when.time() + QStringLiteral("</td><td>");
            appendEscaped(html, text(1));
            html += QStringLiteral("</td><td>");
            appendEscaped(html, text(2));
            html += QStringLiteral("</td>\n<td>");
            if (const char* last = text(3))
                appendEscaped(html, last);
            if (const char* first = text(4); first && *first) {
                html += QStringLiteral(", ");
                appendEscaped(html, first);
            }
            html += QStringLiteral("</td><td>");
            appendEscaped(html, text(5));
            html += QStringLiteral("</td>\n<td>");
            appendEscaped(html, text(6));
            if (const char* status = text(9); status && *status)
                html += QStringLiteral(" (CANCELLED)");
            html += QStringLiteral("</td><td class=\"num\">") + QString::number(sqlite3_column_int64(s, 7)) +
                    QStringLiteral("</td><td class=\"num\">") + money(amount) + QStringLiteral("</td></tr>\n");
        }
        sqlite3_reset(s);
        if (day.isEmpty())
            html += QStringLiteral("<p>No transactions in the period.</p>");
        else
            closeDay();
        html += QStringLiteral("\n<p><b>GRAND TOTAL: %1</b> (%2 lines)</p>\n<p>Charge slips of the unit (suffix "
                               "K).</p>\n<p>Printed: %3</p>\n</body></html>\n")
                    .arg(money(total))
                    .arg(count)
                    .arg(QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm AP")));
        benchmark::DoNotOptimize(html.constData());
    }
    sqlite3_finalize(s);
    if (!projectHtml.isEmpty() && undated(html) != undated(projectHtml)) {
        QFile out(QDir::temp().filePath(QStringLiteral("hd-bench-report-bare.html")));
        QFile ours(QDir::temp().filePath(QStringLiteral("hd-bench-report-project.html")));
        if (out.open(QIODevice::WriteOnly) && ours.open(QIODevice::WriteOnly)) {
            out.write(html.toUtf8());
            ours.write(projectHtml.toUtf8());
        }
        state.SkipWithError("the hand-built HTML differs from the report's (both written to /tmp)");
    }
}
BENCHMARK(BM_ReportTemplateStageBare)->Unit(benchmark::kMillisecond)->MinTime(1.0);

const bool registered = hdbench::registerRatio("report template stage / hand-built HTML", "BM_ReportTemplateStage",
                                               "BM_ReportTemplateStageBare", 2.0);

void BM_RenderTwentyPageReport(benchmark::State& state)
{
    Fixture& f = Fixture::get();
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
