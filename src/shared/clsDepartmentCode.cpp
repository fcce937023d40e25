#include "shared/clsDepartmentCode.h"

#include "shared/frmSearch.h"

namespace shared {

clsDepartmentCode::clsDepartmentCode(core::AppContext& ctx) : ctx_(ctx)
{
    codes_ = {QString(),
              QStringLiteral("HS"),
              QStringLiteral("CS"),
              QStringLiteral("CT"),
              QStringLiteral("LB"),
              QStringLiteral("PH"),
              QStringLiteral("PT"),
              QStringLiteral("US"),
              QStringLiteral("XR")};
    descriptions_ = {QString(),
                     QStringLiteral("HEART STATION"),
                     QStringLiteral("CENTRAL SUPPLIES"),
                     QStringLiteral("CT-SCAN"),
                     QStringLiteral("LABORATORY"),
                     QStringLiteral("PHARMACY"),
                     QStringLiteral("REHAB"),
                     QStringLiteral("ULTRASOUND"),
                     QStringLiteral("X-RAY")};
}

int clsDepartmentCode::indexOf(const QString& code) const
{
    for (int i = 1; i < codes_.size(); ++i)
        if (codes_[i] == code)
            return i;
    return 0;
}

bool clsDepartmentCode::ValidateDepartment(const QString& code)
{
    int index = indexOf(code);
    if (index == 0) {
        frmSearch& search = frmSearch::instance(ctx_);
        search.setSearchCaption(QStringLiteral("Departments"));
        search.setDisableSearch(true);
        QList<QStringList> rows;
        for (int i = 1; i < codes_.size(); ++i)
            rows.append({descriptions_[i], codes_[i]});
        search.FillGrid({QStringLiteral("Description"), QStringLiteral("Code")}, rows);
        const bool picked = search.ShowModal();
        search.setDisableSearch(false);
        if (!picked)
            return false;
        index = indexOf(search.ResultCode());
        if (index == 0)
            return false;
    }
    revenueId_ = codes_[index];
    revenue_ = descriptions_[index];
    return true;
}

} // namespace shared
