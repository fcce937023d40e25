#pragma once

class QLineEdit;
class QLabel;
class QWidget;
class QAbstractButton;
class QMenu;
class QMdiArea;

namespace shared {

// The main window's controls that working windows read and write (the
// selected-patient strip, its hidden billing date, the Datasheet button and
// the "&Data Entries" pop-up). The main window owns them; tests make their own.
struct MainWindowControls {
    QMdiArea* mdiArea = nullptr;
    QWidget* fraPat = nullptr; // the selected-patient strip
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtIDNum = nullptr;
    QLineEdit* txtPatName = nullptr;
    QLineEdit* txtPatInOut = nullptr;
    QLineEdit* txtBillingDate = nullptr; // in the invisible frame fraHidden
    QLabel* lblStatus = nullptr;
    QAbstractButton* cmdDatasheet = nullptr;
    QMenu* mnuEntries = nullptr; // "&Data Entries", shown only as a pop-up
};

} // namespace shared
