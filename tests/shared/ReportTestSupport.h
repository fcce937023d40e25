#pragma once

// Report tests: a TestContext whose program folder holds the templates of
// reports/ (as Reports/), and the text of a rendered report.

#include "support/TestDatabase.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QString>

namespace test {

inline void copyReports(const QString& programFolder)
{
    const QDir source(QStringLiteral(HD_SOURCE_DIR "/reports"));
    QDir(programFolder).mkpath(QStringLiteral("Reports"));
    for (const QString& f : source.entryList(QDir::Files))
        QFile::copy(source.filePath(f), QDir(programFolder).filePath(QStringLiteral("Reports/") + f));
}

// Writes a template of the test's own into the program folder's Reports.
inline void writeTemplate(const QString& programFolder, const QString& fileName, const QString& text)
{
    QDir(programFolder).mkpath(QStringLiteral("Reports"));
    QFile f(QDir(programFolder).filePath(QStringLiteral("Reports/") + fileName));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(text.toUtf8());
}

// Every page's text of a PDF.
inline QString pdfText(const QByteArray& pdf)
{
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    QString text;
    for (int p = 0; p < doc.pageCount(); ++p)
        text += doc.getAllText(p).text() + u'\n';
    return text;
}

class ReportContext : public TestContext {
public:
    explicit ReportContext(bool demo = true) : TestContext(demo)
    {
        copyReports(ctx.local.programFolder);
        ctx.hospital.gCompany = QStringLiteral("KELVOR GENERAL HOSPITAL");
        ctx.hospital.gAddress1 = QStringLiteral("1200 MAHARLIKA HIGHWAY, SAN JOSE, NUEVA ECIJA");
        ctx.unit.gChargeslipSuffix = QStringLiteral("K");
        ctx.session.gLoginEmployeeCode = QStringLiteral("DEMO");
    }
};

} // namespace test
