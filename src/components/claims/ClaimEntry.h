#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <memory>

class QLabel;
class QPushButton;

namespace core {
class AppContext;
}

namespace components {

// The window of the claim-form stand-in: what the entry was handed.
class ClaimEntryWindow : public QDialog {
    Q_OBJECT
public:
    explicit ClaimEntryWindow(QWidget* parent = nullptr);

    QLabel* lblIdNum = nullptr;
    QLabel* lblHospital = nullptr;
    QLabel* lblAddress = nullptr;
    QLabel* lblEmployee = nullptr;
    QLabel* lblStation = nullptr;
    QPushButton* cmdClose = nullptr;
};

// The insurer's claim-form entry (InsurerClaims.ClaimEntry). The claim form
// itself belongs to the insurer's own system; this stand-in takes the same
// properties and ShowEntry opens a window that names the admission, hospital
// and employee it was handed, without waiting for it.
class ClaimEntry {
public:
    ClaimEntry() = default;
    ~ClaimEntry();
    ClaimEntry(const ClaimEntry&) = delete;
    ClaimEntry& operator=(const ClaimEntry&) = delete;

    // The one instance of the run (ctx.gClaimEntry), created on first use.
    static ClaimEntry& instance(core::AppContext& ctx);

    QString IdNum;
    QString StationID;
    QString Title;
    QString HospitalName;
    QString HospitalAddress;
    QString ReportPath;
    QString EmployeeCode;

    // Shows the entry of IdNum; a second call brings the open window up again,
    // refilled from the properties.
    void ShowEntry();

    // The entry window while it is open (tests read it).
    ClaimEntryWindow* window() const { return window_.data(); }

private:
    QPointer<ClaimEntryWindow> window_;
};

} // namespace components
