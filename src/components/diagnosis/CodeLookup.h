#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace components {

// "Diagnosis Codes": the search of BUILD_FILE..tbCoICD10 by the first
// characters of a code or of a description, case-blind; the list shows at
// most MaxRows rows. It only looks codes up: nothing is taken back.
class CodeLookupWindow : public QDialog {
    Q_OBJECT
public:
    CodeLookupWindow(core::AppContext& ctx, QWidget* parent = nullptr);

    static constexpr int MaxRows = 200;

    // Lists the codes the search box's text begins (empty: the first rows).
    void Search();

    QLineEdit* txtSearch = nullptr;
    QTableWidget* grdCodes = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    core::AppContext& ctx_;
};

// The diagnosis-code component (DiagnosisCodes.CodeLookup), created at start-up.
class CodeLookup {
public:
    // The one instance of the run (ctx.gCodeLookup), created when start-up has not.
    static CodeLookup& instance(core::AppContext& ctx);

    explicit CodeLookup(core::AppContext& ctx) : ctx_(ctx) {}

    // Shows the diagnosis-code search modally.
    void ValidateICDCode(QWidget* parent = nullptr);

private:
    core::AppContext& ctx_;
};

} // namespace components
