#include "shared/reports/PdfPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace shared::reports {

namespace {

// The module's file name: the library the build makes beside the program.
const QString kModule = QStringLiteral("libhd_pdfpages.so");

} // namespace

CreatePdfPages findPdfPages(const QStringList& folders, QString* why)
{
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(kModule);
        if (!QFile::exists(path))
            continue;
        QLibrary lib(path); // not unloaded when this goes
        if (const auto create = reinterpret_cast<CreatePdfPages>(lib.resolve(kCreatePdfPages)))
            return create;
        if (why)
            *why = lib.errorString();
        return nullptr;
    }
    if (why)
        *why = QStringLiteral("%1 is not in the program's folder %2.")
                   .arg(kModule, QDir::toNativeSeparators(folders.value(0)));
    return nullptr;
}

std::unique_ptr<PdfPages> makePdfPages(QWidget* parent, QString* why)
{
    static QString fault;
    static const CreatePdfPages create = [] {
        QStringList folders{QCoreApplication::applicationDirPath()};
#ifdef HD_MODULE_DIR
        folders.append(QStringLiteral(HD_MODULE_DIR)); // the build's own folder, for its tests
#endif
        return findPdfPages(folders, &fault);
    }();
    if (!create) {
        if (why)
            *why = fault;
        return nullptr;
    }
    return std::unique_ptr<PdfPages>(create(parent));
}

} // namespace shared::reports
