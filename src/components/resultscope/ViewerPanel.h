#pragma once

// The laboratory result viewer component: the caller sets the patient, the
// request and the results, and Show_Results shows that request's results in a
// window of their own, which prints them by itself.

#include "db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QDialog;
class QTableWidget;
class QTextDocument;

namespace core {
class AppContext;
}
namespace db {
class Connection;
}

namespace components {

class ViewerPanel {
public:
    explicit ViewerPanel(core::AppContext& ctx) : ctx_(ctx) {}
    // The one instance of the run, created on first use (ctx.gViewerPanel),
    // its connection the session's.
    static ViewerPanel& instance(core::AppContext& ctx);

    QString CSNumber;   // the result's reference (cs number)
    QString RequestNum; // the request whose results are shown
    bool AutoPrint = false;
    qint16 ViewMode = 0;
    db::Connection* sqlconnection = nullptr;
    QString HospitalNumber;
    QString IDNumber;
    QString RoomNumber;
    QString PatientName;
    QString Age;
    QString Sex;
    QString Status;
    QString StationID;
    QString UserId;
    // The results as GetResults of the ward-work result component gives them.
    // Show_Results reads them and lets go: the pointer is null once it returns.
    db::Recordset* Recordset = nullptr;

    // Shows the results of RequestNum (or, when no row carries it, those of
    // the reference CSNumber) for the patient; nothing without records.
    void Show_Results();

    // The rows Show_Results would show: exam, result, unit, normal values,
    // result date, in the order delivered.
    static QList<QStringList> RequestRows(db::Recordset& rs, const QString& requestNum, const QString& csNumber);
    // The printable page of those rows for the patient set on the panel.
    std::unique_ptr<QTextDocument> document(const QList<QStringList>& rows) const;
    // Prints the page on the workstation's printer (a PDF file when the
    // report state asks for one).
    void print(const QList<QStringList>& rows) const;

    // The window of the last Show_Results while it is open (tests).
    QDialog* window = nullptr;

private:
    core::AppContext& ctx_;
};

} // namespace components
