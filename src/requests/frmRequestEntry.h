#pragma once

// The pharmacy and supply request entries: one window class configured by the
// request layout (frmPHEntry for medicines at the pharmacy, frmCSREntry for
// supplies at the central supply), each one shared instance of the run.

#include "requests/RequestGrid.h"

#include <QDialog>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace core {
class AppContext;
}

namespace requests {

class frmRequestEntry : public QDialog {
    Q_OBJECT
public:
    frmRequestEntry(core::AppContext& ctx, RequestLayout layout, QWidget* parent = nullptr);
    ~frmRequestEntry() override;

    // The patient (the main window's strip, or the workbench's banner).
    QString txtHospNum;
    QString txtIDNum;

    // Loads the window for the patient: one empty row, the box over its Code.
    void Form_Load();

    // Buttons.
    void Save();
    void Reprint();
    void Delete();
    // The older buttons below the window's designed area, by index: 0 the
    // validated save (after the request right), 1 the close (the pharmacy
    // entry asks first), 2 Delete without its first test.
    void cmdMedOption_Click(int index);

    ui::EntryGrid* entryGrid;
    QTableWidget* mshflexEntry;
    QLineEdit* txtEntry;
    QLabel* lblMessage;
    QPushButton* cmdReprint;
    QPushButton* cmdSave; // vkCommand1 (pharmacy), vkcmdSave (supplies)
    QPushButton* vkcmdDelete;
    QPushButton* vkcmdClose;
    std::array<QPushButton*, 3> cmdMedOption{};
    RequestGrid& grid() { return *grid_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The entry box has the focus from the start.
    void showEvent(QShowEvent* event) override;
    // No button is the default: Enter away from the buttons does nothing, and what is typed
    // away from the grid goes to the entry box.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void afterCommit(const QString& requestNumber);
    bool noData();
    void deleteQualifiedRow();
    QString title() const;

    core::AppContext& ctx_;
    RequestLayout layout_;
    std::unique_ptr<RequestGrid> grid_;
};

// The rights test of the openers: the signed-in employee's isPHRequest (kind
// "PH") or isCSRReqeust ("CS") in HEMODIALYSIS..tbHemoUserSetting; refuses
// with "You don't have enough rights to perform this operation.".
bool HasRequestRight(core::AppContext& ctx, const QString& kind, QWidget* parent);

// The one window of each kind, created on first use.
frmRequestEntry& frmPHEntry(core::AppContext& ctx);
frmRequestEntry& frmCSREntry(core::AppContext& ctx);

// Openers (main window, workbench, menu): test the signed-in employee's right,
// then load the window for the patient and show it modally.
void OpenPharmacyRequest(core::AppContext& ctx, const QString& hospNum, const QString& idNum);
void OpenSupplyRequest(core::AppContext& ctx, const QString& hospNum, const QString& idNum);

// "Reprint Request Form": the numbered request forms of gListIdNum of one kind.
class frmReprintRequestForm : public QDialog {
    Q_OBJECT
public:
    explicit frmReprintRequestForm(core::AppContext& ctx, QWidget* parent = nullptr);

    QString WhatRevenueID; // "PH" or "CS", set before the window is shown
    void Form_Load();
    void Reprint();

    QTableWidget* grdList;
    QPushButton* cmdReprint;
    QPushButton* cmdClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    core::AppContext& ctx_;
};

} // namespace requests
