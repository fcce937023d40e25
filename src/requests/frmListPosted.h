#pragma once

// The posted medicines (or supplies) of one admission with their returns and
// adjustments, their totals by kind, and the reprint of a returned line's credit
// memo. Opened by the returns window, one shared instance of the run.

#include "core/Money.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace requests {

// The sums of the posted list by kind: "ISSUED" to posted, "ADJUSTED" to
// adjusted, every other kind (an empty one too) to returned; kinds compare
// trimmed and upper-cased. An amount is read with its commas removed, from its
// leading number (none counts 0).
struct PostedTotals {
    core::Money posted;
    core::Money returned;
    core::Money adjusted;
    core::Money total() const { return posted - adjusted - returned; }
    void add(const QString& kind, const QString& amount);
};
core::Money PostedAmount(const QString& text);
QString FormatPostedTotal(const core::Money& value); // "###,###,##0.00"

// The description of a credit-memo line's item: the generic name, the
// description and the name in brackets (or, without a generic, the name and the
// description), and " (" classification ")" for classification code "I".
QString CreditMemoDescription(const QString& genericName, const QString& description, const QString& drugName,
                              const QString& classificationCode, const QString& classification);

class frmListPosted : public QDialog {
    Q_OBJECT
public:
    explicit frmListPosted(core::AppContext& ctx, QWidget* parent = nullptr);
    static frmListPosted& instance(core::AppContext& ctx);

    // Set by the opener before showing.
    bool isCSRMode = false; // True lists supplies
    QString IdNum;          // the admission to show; empty: no search

    void Form_Load();
    void Search();
    void cmdPrint_Click();
    // Rewrites the credit-memo lines of a reference and shows its slip (kind 1
    // the credit-memo slip, any other the adjustment slip).
    void GetChargeRecords(const QString& admission, const QString& reference, int slipKind);
    // The prints whose buttons stay hidden.
    void cdmPrintPosted_Click();
    void cmdDrugProfile_Click();

    QGroupBox* fraPatInfo;
    std::array<QLabel*, 8> lblPatInfo{};
    QGroupBox* fraList;
    QTableWidget* flexMSHList;
    QLabel* lblTotalPosted;
    QLabel* lblTotalReturn;
    QLabel* lblAdjusted;
    QLabel* lblTotal;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;
    QLineEdit* txtFind;
    QPushButton* cmdFind;
    QCheckBox* chkSenior;
    QLabel* lblDiscount;
    QPushButton* cdmPrintPosted;
    QPushButton* cmdDrugProfile;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Layout();
    void ComputeTotals();
    void flexMSHList_Click(int row);
    QString cell(int row, int column) const;
    QString label(int index) const;

    core::AppContext& ctx_;
};

} // namespace requests
