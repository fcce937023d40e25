#pragma once

#include <QString>
#include <QStringList>

namespace core {
class AppContext;
}

namespace shared {

// Validates a department code against a fixed list of eight departments,
// offering the list in frmSearch when the code is not one of them.
class clsDepartmentCode {
public:
    explicit clsDepartmentCode(core::AppContext& ctx);

    // True when the code (compared exactly, case counts), or the department
    // picked from the list, is one of the eight; False when the list is cancelled.
    bool ValidateDepartment(const QString& code);

    QString RevenueID() const { return revenueId_; }
    QString Revenue() const { return revenue_; }
    QString WithItems() const { return withItems_; } // never filled

private:
    int indexOf(const QString& code) const; // 1 to 8, 0 when absent

    core::AppContext& ctx_;
    QStringList codes_;        // index 1 to 8 (element 0 unused)
    QStringList descriptions_; // index 1 to 8
    QString revenueId_;
    QString revenue_;
    QString withItems_;
};

} // namespace shared
