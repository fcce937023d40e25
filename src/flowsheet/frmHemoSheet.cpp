#include "flowsheet/frmHemoSheet.h"

#include "components/finder/FinderDialog.h"
#include "components/session/SessionContext.h"
#include "core/AppContext.h"
#include "db/Recordset.h"
#include "flowsheet/FlowSheetStore.h"
#include "flowsheet/RecordGrid.h"
#include "flowsheet/clsSaveTreatmentRecord.h"
#include "flowsheet/frmSearcher.h"
#include "shared/TextHelpers.h"
#include "shared/reports/ReportFrame.h"
#include "ui/CellEditor.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"
#include "ui/Modal.h"
#include "ui/WindowFit.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace flowsheet {

namespace {

const QColor kLightYellow(255, 255, 192);

QString variantText(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// The day of a date as the header gives it to the picker; invalid stays invalid.
QDateTime dayOf(const QDateTime& value)
{
    return value.isValid() ? QDateTime(value.date(), QTime(0, 0)) : QDateTime();
}

// A cash transaction date as the session context holds it: "mm/dd/yyyy" (with
// its time) or the database's own form.
QDateTime cashDate(const QString& text)
{
    const QDateTime held = resultDateValue(text);
    return dayOf(held.isValid() ? held : db::toDateTime(QVariant(text)));
}

QLabel* caption(const QString& text)
{
    return new QLabel(text);
}

// One line of a finding: its caption, then its boxes left to right, the text
// boxes taking the room that is left.
void addFindingLine(QGridLayout* grid, int line, const char* label, std::initializer_list<QWidget*> widgets)
{
    grid->addWidget(caption(QString::fromLatin1(label)), line, 0);
    auto* l = new QHBoxLayout;
    l->setSpacing(6);
    for (QWidget* w : widgets)
        l->addWidget(w, qobject_cast<QLineEdit*>(w) ? 1 : 0);
    grid->addLayout(l, line, 1);
}

// The patient header's values, whatever their source.
struct HeaderValues {
    QString lastName, firstName, middleName, sex, civilStatus, age, hospNum, idNum, room, doctor;
    QDateTime date;
};

} // namespace

frmHemoSheet::frmHemoSheet(core::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    // No control box: the window is left through its own buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Hemodialysis Sheet"));
    setObjectName(QStringLiteral("frmHemoSheet"));
    build();
    ui::fitToScreen(*this, QSize(px(14940), px(8820)).expandedTo(sizeHint()));
    if (const QScreen* s = screen()) { // centred on the screen
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
    ui::guarded(ctx_, this, QStringLiteral("open the flow sheet"), [this] { Form_Load(); });
}

frmHemoSheet::~frmHemoSheet() = default;

// --- layout ------------------------------------------------------------------

void frmHemoSheet::build()
{
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // The header's boxes are filled only by the window; the others are free text.
    auto readOnlyBox = [](const QString& name) {
        auto* box = new QLineEdit;
        box->setObjectName(name);
        box->setReadOnly(true);
        return box;
    };
    for (int i = 0; i < 3; ++i)
        txtName[i] = readOnlyBox(QStringLiteral("txtName(%1)").arg(i));
    for (int i = 0; i < 7; ++i)
        txtHospital[i] = readOnlyBox(QStringLiteral("txtHospital(%1)").arg(i));
    for (int i = 0; i < 41; ++i) {
        txtPreDialysis[i] = new QLineEdit;
        txtPreDialysis[i]->setObjectName(QStringLiteral("txtPreDialysis(%1)").arg(i));
    }
    txtPreDialysis[40]->setReadOnly(true);

    auto* tabsAndButtons = new QHBoxLayout;
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildOrderTab(), QStringLiteral("PHYSICIAN'S ORDER"));
    SSTab1->addTab(buildAssessmentTab(), QStringLiteral("PRE-DIALYSIS ASSESSMENT"));
    SSTab1->addTab(buildPostTab(), QStringLiteral("Intradialytic/Post Dialysis"));
    SSTab1->setCurrentIndex(0);
    tabsAndButtons->addWidget(SSTab1, 1);

    auto* buttons = new QVBoxLayout;
    const char* names[] = {"cmdDialysis(0)", "cmdDialysis(1)", "cmdDialysis(2)"};
    const QString texts[] = {QStringLiteral("&Close"), QStringLiteral("&Save"), QStringLiteral("&Print")};
    const QStyle::StandardPixmap icons[] = {QStyle::SP_DialogCloseButton, QStyle::SP_DialogSaveButton,
                                            QStyle::SP_FileDialogDetailedView};
    for (int i = 0; i < 3; ++i) {
        cmdDialysis[i] = new QPushButton(style()->standardIcon(icons[i]), texts[i]);
        cmdDialysis[i]->setObjectName(QString::fromLatin1(names[i]));
        cmdDialysis[i]->setFixedSize(px(1335), px(615));
        cmdDialysis[i]->setAutoDefault(false);
        ui::connectGuarded(
            ctx_, cmdDialysis[i], &QPushButton::clicked, this,
            i == 0 ? QStringLiteral("close the flow sheet")
                   : (i == 1 ? QStringLiteral("save the flow sheet") : QStringLiteral("save and print the flow sheet")),
            [this, i] { cmdDialysis_Click(i); });
    }
    buttons->addStretch(1);
    buttons->addWidget(cmdDialysis[2]);
    buttons->addWidget(cmdDialysis[1]);
    buttons->addWidget(cmdDialysis[0]);
    tabsAndButtons->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(buildTitleBand());
    layout->addWidget(buildHeader());
    layout->addWidget(buildTreatmentBlock());
    layout->addLayout(tabsAndButtons, 1);
}

QWidget* frmHemoSheet::buildTitleBand()
{
    auto* band = new QWidget;
    band->setFixedHeight(px(600));
    Picture1 = new QLabel(band);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
    Picture1->setGeometry(0, 4, 32, 32);
    QFont titleFont(QStringLiteral("Verdana"), 18);
    titleFont.setBold(true);
    const QString title = QStringLiteral("HEMODIALYSIS SHEET");
    // A dark copy 45 twips to the right, behind the yellow title, as its shadow.
    Label3 = new QLabel(title, band);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(titleFont);
    Label3->setStyleSheet(QStringLiteral("color: #404040;"));
    Label3->move(44 + px(45), 2);
    Label3->adjustSize();
    Label2 = new QLabel(title, band);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(titleFont);
    Label2->setStyleSheet(QStringLiteral("color: #FFD800;"));
    Label2->move(44, 2);
    Label2->adjustSize();
    return band;
}

QWidget* frmHemoSheet::buildHeader()
{

    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);

    fraName = new QGroupBox(QStringLiteral("Patient Name"));
    fraName->setObjectName(QStringLiteral("fraName"));
    {
        auto* g = new QGridLayout(fraName);
        g->setVerticalSpacing(2);
        const QString labels[] = {QStringLiteral("Last Name"), QStringLiteral("First Name"),
                                  QStringLiteral("Middle Name")};
        for (int i = 0; i < 3; ++i) {
            g->addWidget(caption(labels[i]), i, 0);
            g->addWidget(txtName[i], i, 1);
        }
    }
    h->addWidget(fraName, 3);

    fraInf = new QGroupBox;
    fraInf->setObjectName(QStringLiteral("fraInf"));
    {
        dtpDate[0] = new QDateTimeEdit;
        dtpDate[0]->setObjectName(QStringLiteral("dtpDate(0)"));
        dtpDate[0]->setCalendarPopup(true);
        dtpDate[0]->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        const QDateTime now =
            ctx_.session.gServerDateTime.isValid() ? ctx_.session.gServerDateTime : QDateTime::currentDateTime();
        dtpDate[0]->setDateTime(QDateTime(now.date(), QTime(0, 0)));
        auto* g = new QGridLayout(fraInf);
        g->setVerticalSpacing(2);
        g->addWidget(caption(QStringLiteral("Date")), 0, 0);
        g->addWidget(dtpDate[0], 0, 1);
        g->addWidget(caption(QStringLiteral("Age:")), 1, 0);
        g->addWidget(txtHospital[6], 1, 1);
        g->addWidget(caption(QStringLiteral("Sex:")), 2, 0);
        g->addWidget(txtHospital[5], 2, 1);
    }
    h->addWidget(fraInf, 2);

    fraHospital = new QGroupBox;
    fraHospital->setObjectName(QStringLiteral("fraHospital"));
    {
        auto* g = new QGridLayout(fraHospital);
        g->setVerticalSpacing(2);
        g->addWidget(caption(QStringLiteral("Hospital No.")), 0, 0);
        g->addWidget(txtHospital[0], 0, 1);
        g->addWidget(caption(QStringLiteral("Admission No.")), 0, 2);
        g->addWidget(txtHospital[1], 0, 3);
        g->addWidget(caption(QStringLiteral("Doctor")), 1, 0);
        g->addWidget(txtHospital[2], 1, 1, 1, 3);
        g->addWidget(caption(QStringLiteral("Room.:")), 2, 0);
        g->addWidget(txtHospital[3], 2, 1);
        g->addWidget(caption(QStringLiteral("Status.:")), 2, 2);
        g->addWidget(txtHospital[4], 2, 3);
        g->addWidget(caption(QStringLiteral("Dialysis No.")), 3, 0);
        g->addWidget(txtPreDialysis[39], 3, 1);
        g->addWidget(caption(QStringLiteral("Machine No.")), 3, 2);
        // The code box lies behind the wider description box: a machine is
        // chosen through the button, not typed.
        auto* machine = new QHBoxLayout;
        machine->setSpacing(2);
        txtPreDialysis[38]->hide();
        machine->addWidget(txtPreDialysis[38]);
        machine->addWidget(txtPreDialysis[40], 1);
        cmdSearch = new QPushButton(QStringLiteral("..."));
        cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
        cmdSearch->setFixedWidth(28);
        cmdSearch->setAutoDefault(false);
        ui::connectGuarded(ctx_, cmdSearch, &QPushButton::clicked, this, QStringLiteral("look up the machine"),
                           [this] { cmdSearch_Click(); });
        machine->addWidget(cmdSearch);
        g->addLayout(machine, 3, 3);
    }
    h->addWidget(fraHospital, 5);
    return row;
}

QWidget* frmHemoSheet::buildTreatmentBlock()
{
    for (int i = 0; i < 20; ++i) {
        auto* box = new QLineEdit;
        box->setObjectName(QStringLiteral("txtHemodialysis(%1)").arg(i));
        txtHemodialysis[i] = box;
    }
    auto* block = new QWidget;
    auto* g = new QGridLayout(block);
    g->setContentsMargins(0, 0, 0, 0);
    g->setVerticalSpacing(2);
    // Each entry: caption, first box, second box (-1: none), grid row, column pair, pairs spanned.
    struct Entry {
        const char* caption;
        int box;
        int second;
        int row;
        int pair;
        int span;
    };
    const Entry entries[] = {
        {"HD START: Time:", 0, -1, 0, 0, 1},
        {"HD END:     Time:", 1, -1, 0, 1, 1},
        {"Dry Weight:", 2, -1, 0, 2, 1},
        {"Wt. Pre HD:", 3, -1, 0, 3, 1},
        {"Wt. Post HD:", 4, -1, 0, 4, 1},
        {"Post HD Remarks:", 5, -1, 1, 0, 3},
        {"HD Nurse @ patient:", 6, 7, 1, 3, 2},
        {"UFG:", 8, -1, 2, 0, 1},
        {"BFR:", 9, -1, 2, 1, 1},
        {"DFR:", 10, -1, 2, 2, 1},
        {"HD Nurse @ machine:", 11, 12, 2, 3, 2},
        {"Duration:", 13, -1, 3, 0, 1},
        {"Bath:", 14, -1, 3, 1, 1},
        {"Heparin:", 15, -1, 3, 2, 1},
        {"Tx Parameters:", 16, -1, 3, 3, 2},
        {"Dialyzer Type:", 17, -1, 4, 0, 1},
        {"Dialyzer Use:", 18, -1, 4, 1, 1},
        {"Blood Line Use:", 19, -1, 4, 2, 1},
    };
    for (const Entry& e : entries) {
        g->addWidget(caption(QString::fromLatin1(e.caption)), e.row, e.pair * 2, Qt::AlignRight);
        if (e.second < 0) {
            g->addWidget(txtHemodialysis[e.box], e.row, e.pair * 2 + 1, 1, e.span * 2 - 1);
        } else {
            auto* two = new QHBoxLayout;
            two->addWidget(txtHemodialysis[e.box]);
            two->addWidget(txtHemodialysis[e.second]);
            g->addLayout(two, e.row, e.pair * 2 + 1, 1, e.span * 2 - 1);
        }
    }
    for (int c = 1; c < 10; c += 2)
        g->setColumnStretch(c, 1);
    return block;
}

QWidget* frmHemoSheet::buildGridFrame(QTableWidget*& grid, QLineEdit*& box, QCheckBox*& autoReturn, int rows,
                                      const QStringList& headings, const char* gridName, const char* boxName,
                                      const char* checkName, bool yellow, ui::CellEditor*& editor)
{
    auto* frame = new QGroupBox;
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(2);
    grid = new QTableWidget(rows, int(headings.size()));
    grid->setObjectName(QString::fromLatin1(gridName));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    for (int c = 0; c < headings.size(); ++c) {
        auto* heading = new QTableWidgetItem(headings.at(c));
        heading->setFlags(Qt::ItemIsEnabled);
        heading->setBackground(palette().button());
        heading->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->setItem(0, c, heading);
        for (int r = 1; r < rows; ++r) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            grid->setItem(r, c, item);
        }
    }
    box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(boxName));
    autoReturn = new QCheckBox(QStringLiteral("Auto Return to Col. 1"));
    autoReturn->setObjectName(QString::fromLatin1(checkName));
    autoReturn->setChecked(true);
    ui::CellEditorOptions options;
    if (yellow)
        options.enteringColour = kLightYellow;
    editor = new ui::CellEditor(grid, box, autoReturn, options);
    v->addWidget(grid, 1);
    v->addWidget(autoReturn);
    return frame;
}

QWidget* frmHemoSheet::buildOrderTab()
{
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    const QString captions[] = {QStringLiteral("Physician's Order"), QStringLiteral("Significant Data")};
    for (int i = 0; i < 2; ++i) {
        auto* memo = new QPlainTextEdit;
        memo->setObjectName(QStringLiteral("txtHemodialysis(%1)").arg(20 + i));
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setTabChangesFocus(true);
        txtHemodialysis[20 + i] = memo;
        left->addWidget(caption(captions[i]));
        left->addWidget(memo, 1);
    }
    h->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildGridFrame(flxDialysis, T1, AutoReturn, 11, {"TIME", "BFR", "AP", "VP", "TMP"}, "flxDialysis",
                                    "T1", "AutoReturn", false, editor_));
    right->addWidget(buildGridFrame(flxDialysis1, T2, AutoReturn1, 11, {"TIME", "BP", "CR", "RR", "Temp"},
                                    "flxDialysis1", "T2", "AutoReturn1", true, editor1_));
    h->addLayout(right, 1);
    return page;
}

QWidget* frmHemoSheet::buildAssessmentTab()
{
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    h->setContentsMargins(4, 2, 4, 2);

    auto checks = [](QCheckBox** array, int count, const char* name, std::initializer_list<const char*> captions) {
        int i = 0;
        for (const char* c : captions) {
            array[i] = new QCheckBox(QString::fromLatin1(c));
            array[i]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i));
            ++i;
        }
        for (; i < count; ++i) { // the other choice: no caption
            array[i] = new QCheckBox;
            array[i]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i));
        }
    };
    checks(chkArrived, 3, "chkArrived", {"Ambulatory", "Wheel Chair"});
    checks(chkGait, 3, "chkGait", {"Steady", "Assisted"});
    checks(chkLOC, 5, "chkLOC", {"Alert", "Confused", "Drowsy", "Stupor"});
    checks(chkNVE, 3, "chkNVE", {"None", "Prominent"});
    checks(CHKBreathing, 3, "CHKBreathing", {"Normal", "Dyspneic"});
    checks(chkLungs, 3, "chkLungs", {"Clear", "Rales"});
    checks(chkHeart, 3, "chkHeart", {"Regular", "Irregular"});
    checks(chkEdema, 5, "chkEdema", {"None", "Face/Eyes", "Ascites", "Upper Ext.", "Lower Ext."});
    checks(chkEmotional, 3, "chkEmotional", {"Appropriate", "Indifferent"});
    checks(chkSleep, 3, "chkSleep", {"Good", "Fair", "Poor"});
    checks(chkAppetite, 3, "chkAppetite", {"Good", "Fair", "Poor"});
    checks(chkAccess, 2, "chkAccess", {"Good"});
    checks(chkcomplaints, 2, "chkcomplaints", {"None"});

    auto* rows = new QGridLayout;
    rows->setVerticalSpacing(1);
    int line = 0;
    auto addLine = [&](const char* label, std::initializer_list<QWidget*> widgets) {
        addFindingLine(rows, line++, label, widgets);
    };
    QLineEdit* const* t = txtPreDialysis;
    t[6]->setMaximumWidth(80);
    t[9]->setMaximumWidth(80);
    addLine("Arrived:", {t[0], chkArrived[0], chkArrived[1], chkArrived[2], t[1]});
    addLine("Gait:", {chkGait[0], chkGait[1], chkGait[2], t[2]});
    addLine("LOC", {chkLOC[0], chkLOC[1], chkLOC[2], chkLOC[3], chkLOC[4], t[3]});
    addLine("NVE:", {chkNVE[0], chkNVE[1], chkNVE[2], t[4]});
    addLine("Breathing:", {CHKBreathing[0], CHKBreathing[1], CHKBreathing[2], t[5]});
    addLine("Lungs:", {chkLungs[0], chkLungs[1], t[6], chkLungs[2], t[7]});
    addLine("Heart Rhythm:", {chkHeart[0], chkHeart[1], chkHeart[2], t[8]});
    addLine("Edema:", {chkEdema[0], chkEdema[1], chkEdema[2], chkEdema[3], chkEdema[4], t[9]});
    addLine("Emotional Status:", {chkEmotional[0], chkEmotional[1], chkEmotional[2], t[10]});
    {
        auto* stretch = new QWidget;
        stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        addLine("Sleep:", {chkSleep[0], chkSleep[1], chkSleep[2], stretch});
    }
    {
        auto* stretch = new QWidget;
        stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        addLine("Appetite", {chkAppetite[0], chkAppetite[1], chkAppetite[2], stretch});
    }
    addLine("Access Condition:", {chkAccess[0], chkAccess[1], t[11]});
    addLine("Complaints:", {chkcomplaints[0], chkcomplaints[1], t[12]});
    addLine("HD Nurse:", {t[13]});
    rows->setRowStretch(line, 1);
    h->addLayout(rows, 3);

    auto* right = new QVBoxLayout;
    auto labelled = [](QGroupBox* group, QLineEdit* const* boxes, std::initializer_list<const char*> labels) {
        auto* g = new QGridLayout(group);
        g->setVerticalSpacing(1);
        int i = 0;
        for (const char* l : labels) {
            g->addWidget(caption(QString::fromLatin1(l)), i / 2, (i % 2) * 2);
            g->addWidget(boxes[i], i / 2, (i % 2) * 2 + 1);
            ++i;
        }
    };
    auto* safety = new QGroupBox(QStringLiteral("Safety Checks"));
    labelled(safety, t + 14, {"COND", "TEMP", "INTRLK", "BYPASS", "BLEAK", "AIRDTK"});
    right->addWidget(safety);
    auto* dialysate = new QGroupBox(QStringLiteral("Dialysate"));
    labelled(dialysate, t + 20, {"Na", "BIC", "K", "Ca", "Dex", "T", "COND"});
    right->addWidget(dialysate);
    auto* rest = new QGroupBox;
    labelled(rest, t + 27, {"Prime", "Resid", "ID", "ID"});
    right->addWidget(rest);
    right->addStretch(1);
    h->addLayout(right, 2);
    return page;
}

QWidget* frmHemoSheet::buildPostTab()
{
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    h->setContentsMargins(4, 2, 4, 2);

    auto* events = new QGroupBox(QStringLiteral("Intradialytic Events"));
    {
        auto* v = new QVBoxLayout(events);
        auto* treatment = new QHBoxLayout;
        treatment->addWidget(caption(QStringLiteral("Treatment was:")));
        const QString captions[] = {QStringLiteral("Uneventful"), QStringLiteral("Eventful")};
        for (int i = 0; i < 2; ++i) {
            chkTreatment[i] = new QCheckBox(captions[i]);
            chkTreatment[i]->setObjectName(QStringLiteral("chkTreatment(%1)").arg(i));
            treatment->addWidget(chkTreatment[i]);
        }
        treatment->addStretch(1);
        v->addLayout(treatment);
        v->addWidget(buildGridFrame(flxDialysis2, T3, AutoReturn2, 7, {"TIME", "Event"}, "flxDialysis2", "T3",
                                    "AutoReturn2", true, editor2_),
                     1);
    }
    h->addWidget(events, 1);

    auto* evaluation = new QGroupBox(QStringLiteral("Post Dialysis Evaluation"));
    {
        auto named = [](QCheckBox* box, const QString& name) {
            box->setObjectName(name);
            return box;
        };
        chkAccessCare = named(new QCheckBox, QStringLiteral("chkAccessCare"));
        chkEPO = named(new QCheckBox, QStringLiteral("chkEPO"));
        chkPX[0] = named(new QCheckBox(QStringLiteral("Fair")), QStringLiteral("chkPX(0)"));
        chkPX[1] = named(new QCheckBox, QStringLiteral("chkPX(1)"));
        CHKBreathing[3] = named(new QCheckBox(QStringLiteral("Normal")), QStringLiteral("CHKBreathing(3)"));
        CHKBreathing[4] = named(new QCheckBox(QStringLiteral("Dyspneic")), QStringLiteral("CHKBreathing(4)"));
        CHKBreathing[5] = named(new QCheckBox, QStringLiteral("CHKBreathing(5)"));
        chkDischarge[0] = named(new QCheckBox(QStringLiteral("Ambulatory")), QStringLiteral("chkDischarge(0)"));
        chkDischarge[1] = named(new QCheckBox(QStringLiteral("Wheel Chair")), QStringLiteral("chkDischarge(1)"));
        chkDischarge[2] = named(new QCheckBox, QStringLiteral("chkDischarge(2)"));

        auto* g = new QGridLayout(evaluation);
        g->setVerticalSpacing(2);
        int line = 0;
        auto addLine = [&](const char* label, std::initializer_list<QWidget*> widgets) {
            addFindingLine(g, line++, label, widgets);
        };
        QLineEdit* const* t = txtPreDialysis;
        addLine("Access Care", {chkAccessCare, t[31]});
        addLine("EPO Dose", {chkEPO, t[32]});
        addLine("Px Condition", {chkPX[0], chkPX[1], t[33]});
        addLine("Breathing", {CHKBreathing[3], CHKBreathing[4], CHKBreathing[5], t[34]});
        addLine("Discharge", {t[35], chkDischarge[0], chkDischarge[1], chkDischarge[2], t[36]});
        addLine("HD Nurse", {t[37]});
        g->setRowStretch(line, 1);
    }
    h->addWidget(evaluation, 1);
    return page;
}

// --- the sheet's controls ------------------------------------------------------

QTableWidget* frmHemoSheet::gridOf(SheetControl grid) const
{
    switch (grid) {
    case SheetControl::flxDialysis:
        return flxDialysis;
    case SheetControl::flxDialysis1:
        return flxDialysis1;
    case SheetControl::flxDialysis2:
        return flxDialysis2;
    default:
        return nullptr;
    }
}

ui::CellEditor* frmHemoSheet::editorOf(SheetControl grid) const
{
    switch (grid) {
    case SheetControl::flxDialysis:
        return editor_;
    case SheetControl::flxDialysis1:
        return editor1_;
    case SheetControl::flxDialysis2:
        return editor2_;
    default:
        return nullptr;
    }
}

QCheckBox* frmHemoSheet::checkBoxOf(SheetControl box, int index) const
{
    auto at = [index](QCheckBox* const* array, int count) -> QCheckBox* {
        return index >= 0 && index < count ? array[index] : nullptr;
    };
    switch (box) {
    case SheetControl::chkArrived:
        return at(chkArrived, 3);
    case SheetControl::chkGait:
        return at(chkGait, 3);
    case SheetControl::chkLOC:
        return at(chkLOC, 5);
    case SheetControl::chkNVE:
        return at(chkNVE, 3);
    case SheetControl::CHKBreathing:
        return at(CHKBreathing, 6);
    case SheetControl::chkLungs:
        return at(chkLungs, 3);
    case SheetControl::chkHeart:
        return at(chkHeart, 3);
    case SheetControl::chkEdema:
        return at(chkEdema, 5);
    case SheetControl::chkEmotional:
        return at(chkEmotional, 3);
    case SheetControl::chkSleep:
        return at(chkSleep, 3);
    case SheetControl::chkAppetite:
        return at(chkAppetite, 3);
    case SheetControl::chkAccess:
        return at(chkAccess, 2);
    case SheetControl::chkcomplaints:
        return at(chkcomplaints, 2);
    case SheetControl::chkTreatment:
        return at(chkTreatment, 2);
    case SheetControl::chkPX:
        return at(chkPX, 2);
    case SheetControl::chkDischarge:
        return at(chkDischarge, 3);
    case SheetControl::chkAccessCare:
        return chkAccessCare;
    case SheetControl::chkEPO:
        return chkEPO;
    default:
        return nullptr;
    }
}

QString frmHemoSheet::text(SheetControl box, int index) const
{
    switch (box) {
    case SheetControl::txtHospital:
        return index >= 0 && index < 7 ? txtHospital[index]->text() : QString();
    case SheetControl::txtPreDialysis:
        return index >= 0 && index < 41 ? txtPreDialysis[index]->text() : QString();
    case SheetControl::txtHemodialysis:
        if (index < 0 || index >= 22)
            return {};
        if (auto* memo = qobject_cast<QPlainTextEdit*>(txtHemodialysis[index]))
            return memo->toPlainText();
        return static_cast<QLineEdit*>(txtHemodialysis[index])->text();
    default:
        return {};
    }
}

void frmHemoSheet::setText(SheetControl box, int index, const QString& value)
{
    switch (box) {
    case SheetControl::txtHospital:
        if (index >= 0 && index < 7)
            txtHospital[index]->setText(value);
        break;
    case SheetControl::txtPreDialysis:
        if (index >= 0 && index < 41)
            txtPreDialysis[index]->setText(value);
        break;
    case SheetControl::txtHemodialysis:
        if (index < 0 || index >= 22)
            break;
        if (auto* memo = qobject_cast<QPlainTextEdit*>(txtHemodialysis[index]))
            memo->setPlainText(value);
        else
            static_cast<QLineEdit*>(txtHemodialysis[index])->setText(value);
        break;
    default:
        break;
    }
}

Qt::CheckState frmHemoSheet::checkState(SheetControl box, int index) const
{
    const QCheckBox* c = checkBoxOf(box, index);
    return c ? c->checkState() : Qt::Unchecked;
}

void frmHemoSheet::setChecked(SheetControl box, int index, bool checked)
{
    if (QCheckBox* c = checkBoxOf(box, index))
        c->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QString frmHemoSheet::cell(SheetControl grid, int row, int column) const
{
    const ui::CellEditor* e = editorOf(grid);
    return e ? e->cellText(row, column) : QString();
}

void frmHemoSheet::setCell(SheetControl grid, int row, int column, const QString& value)
{
    if (ui::CellEditor* e = editorOf(grid))
        e->setCellText(row, column, value);
}

QDateTime frmHemoSheet::date() const
{
    return dtpDate[0]->dateTime();
}

void frmHemoSheet::setDate(const QDateTime& value)
{
    if (value.isValid())
        dtpDate[0]->setDateTime(value);
}

// --- loading -------------------------------------------------------------------

void frmHemoSheet::Form_Load()
{
    auto& session = components::SessionContext::instance(ctx_);
    inquiry_ = !session.Dialysis();
    cmdDialysis[1]->setText(inquiry_ ? QStringLiteral("&Update") : QStringLiteral("&Save"));
    FillHeader();
    openFlowSheet(ctx_, *this, inquiry_);
    SetUpGrids();
    QString age;
    if (patientMasterAge(ctx_, txtHospital[0]->text(), age))
        txtHospital[6]->setText(age);
}

void frmHemoSheet::FillHeader()
{
    auto& session = components::SessionContext::instance(ctx_);
    const QString type = session.strGlobalPatientType();
    HeaderValues h;
    auto fromPatient = [&h](const components::FinderPatient& p) {
        h.lastName = p.LastName;
        h.firstName = p.FirstName;
        h.middleName = p.MiddleName;
        h.sex = p.Sex;
        h.civilStatus = p.CivilStatus.Description;
    };
    components::FinderDialog* finder = ctx_.gFinderDialog;
    if (type == QLatin1String("I")) {
        if (!finder || !finder->ValidateAdmission(session.strGlobalIdnum()))
            return;
        const components::FinderAdmission& a = finder->Admission();
        fromPatient(a.Patient);
        h.age = variantText(a.Age);
        h.hospNum = a.HospitalNumber;
        h.idNum = a.IDNumber;
        h.room = a.Room.RoomID;
        h.doctor = a.AttendingDoctor1.completename;
        h.date = dayOf(a.AdmissionDate);
    } else if (type == QLatin1String("O")) {
        if (!finder)
            return;
        components::FinderOutPatient& visit = finder->PatientClass().clsOutPatient;
        // The admission number first, then the hospital number.
        if (!visit.OpenOutPatient(session.strGlobalIdnum(), session.strGlobalHospnum()))
            return;
        // The visit's own patient: a patient of an earlier visit must not show.
        if (visit.Patient.LoadPatient(visit.HospitalNumber))
            fromPatient(visit.Patient);
        h.age = variantText(finder->Admission().Age);
        h.hospNum = session.strGlobalHospnum();
        h.idNum = session.strGlobalIdnum();
        h.room = QStringLiteral("OPD");
        h.doctor = visit.doctor1.completename;
        h.date = dayOf(visit.AdmissionDate);
    } else if (type == QLatin1String("C")) {
        session.LoadCashPatient(session.strGlobalHospnum(), session.strRequestNumber());
        h.lastName = session.strLastName();
        h.firstName = session.strFirstName();
        h.middleName = session.strMiddleName();
        h.sex = session.strSex();
        h.civilStatus = variantText(session.strCivilStatus());
        h.age = session.strAge();
        h.hospNum = session.strHospnum();
        h.idNum = variantText(session.strIdnum());
        h.room = session.strRoom();
        h.doctor = session.strDoctor();
        h.date = cashDate(session.strTransdate());
    } else {
        return;
    }
    txtName[0]->setText(shared::RTrim(h.lastName));
    txtName[1]->setText(shared::RTrim(h.firstName));
    txtName[2]->setText(shared::RTrim(h.middleName));
    txtHospital[5]->setText(h.sex);
    txtHospital[4]->setText(h.civilStatus);
    txtHospital[6]->setText(h.age);
    txtHospital[0]->setText(h.hospNum);
    txtHospital[1]->setText(h.idNum);
    txtHospital[3]->setText(h.room);
    txtHospital[2]->setText(h.doctor);
    setDate(h.date); // a date the picker cannot take leaves it as it is
}

void frmHemoSheet::SetUpGrids()
{
    const struct {
        QTableWidget* grid;
        QStringList headings;
    } grids[] = {{flxDialysis, {"TIME", "BFR", "AP", "VP", "TMP"}},
                 {flxDialysis1, {"TIME", "BP", "CR", "RR", "Temp"}},
                 {flxDialysis2, {"TIME", "Event"}}};
    for (const auto& g : grids) {
        for (int c = 0; c < g.headings.size(); ++c) {
            g.grid->item(0, c)->setText(g.headings.at(c));
            for (int r = 0; r < g.grid->rowCount(); ++r)
                if (QTableWidgetItem* item = g.grid->item(r, c))
                    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Entering row 1, column 0 afresh takes its (loaded) text as the cell's tag.
        g.grid->setCurrentCell(-1, -1);
        g.grid->setCurrentCell(1, 0);
    }
    flxDialysis2->setColumnWidth(1, px(4500));
}

// --- buttons -------------------------------------------------------------------

void frmHemoSheet::cmdDialysis_Click(int index)
{
    switch (index) {
    case 0:
        done(QDialog::Rejected); // nothing saved, nothing asked
        break;
    case 1:
        Save(false);
        break;
    case 2:
        Save(true);
        break;
    default:
        break;
    }
}

void frmHemoSheet::Save(bool print)
{
    if (saveFlowSheet(ctx_, *this) == FlowSheetSave::KeysMissing) {
        ctx_.messages->warning(this, kFlowSheetKeysNeeded, kFlowSheetTitle);
        return;
    }
    // Committed: no transaction is open while the message or the viewer waits.
    ctx_.messages->information(this, kFlowSheetSaved, kFlowSheetTitle);
    if (print) {
        auto& session = components::SessionContext::instance(ctx_);
        shared::LoadHemoReport(ctx_, shared::ReportPath(ctx_, QStringLiteral("\\Reports\\DialysisLoadReport.RPT")),
                               {txtHospital[1]->text(), session.strRequestNumber(), shared::ReportEmployeeName(ctx_)});
        shared::ShowReportViewer(ctx_, false, QStringLiteral("Print ChargeSlip"), false, this);
    }
    done(QDialog::Accepted);
}

void frmHemoSheet::cmdSearch_Click()
{
    ctx_.flow.gSearcherMachineMode = true;
    frmSearcher lookup(ctx_, this);
    connect(&lookup, &frmSearcher::machinePicked, this, [this](const QString& code, const QString& description) {
        txtPreDialysis[38]->setText(code);
        txtPreDialysis[40]->setText(description);
    });
    ui::runModal(ctx_, lookup);
}

int OpenHemoSheet(core::AppContext& ctx, QWidget* parent, const HemoSheetOpening& opening)
{
    auto& session = components::SessionContext::instance(ctx);
    session.Dialysis(opening.dialysis);
    session.strGlobalPatientType(opening.patientType);
    session.strGlobalIdnum(opening.idNum);
    session.strGlobalHospnum(opening.hospNum);
    session.strRequestNumber(opening.requestNumber);
    frmHemoSheet sheet(ctx, parent);
    return ui::runModal(ctx, sheet);
}

} // namespace flowsheet
