#include "ui/PrintModule.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLibrary>
#include <QPagedPaintDevice>

namespace ui {

namespace {

// The module's file name: the library the build makes beside the program.
const QString kModule = QStringLiteral("libhd_printing.so");

} // namespace

const PrintModule* findPrintModule(const QStringList& folders, QString* why)
{
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(kModule);
        if (!QFile::exists(path))
            continue;
        QLibrary lib(path); // not unloaded when this goes
        if (const auto entry = reinterpret_cast<PrintModuleEntry>(lib.resolve(kPrintModuleEntry)))
            return entry();
        if (why)
            *why = lib.errorString();
        return nullptr;
    }
    if (why)
        *why = QStringLiteral("%1 is not in the program's folder %2.")
                   .arg(kModule, QDir::toNativeSeparators(folders.value(0)));
    return nullptr;
}

const PrintModule* printModule(QString* why)
{
    static QString fault;
    static const PrintModule* const module = [] {
        QStringList folders{QCoreApplication::applicationDirPath()};
#ifdef HD_MODULE_DIR
        folders.append(QStringLiteral(HD_MODULE_DIR)); // the build's own folder, for its tests
#endif
        return findPrintModule(folders, &fault);
    }();
    if (!module && why)
        *why = fault;
    return module;
}

std::unique_ptr<PdfPages> makePdfPages(QWidget* parent, QString* why)
{
    const PrintModule* m = printModule(why);
    return m ? std::unique_ptr<PdfPages>(m->createPages(parent)) : nullptr;
}

std::unique_ptr<QPagedPaintDevice> makePrinter(const QString& pdfFile, const QString& docName, QString* why)
{
    const PrintModule* m = printModule(why);
    return m ? std::unique_ptr<QPagedPaintDevice>(m->createPrinter(pdfFile, docName)) : nullptr;
}

std::unique_ptr<QDialog> makePrintDialog(QPagedPaintDevice& printer, QWidget* parent, QString* why)
{
    const PrintModule* m = printModule(why);
    return m ? std::unique_ptr<QDialog>(m->createPrintDialog(&printer, parent)) : nullptr;
}

} // namespace ui
