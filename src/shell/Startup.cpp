#include "shell/Startup.h"

#include "components/claims/ClaimEntry.h"
#include "components/codefinder/CodeDialog.h"
#include "components/diagnosis/CodeLookup.h"
#include "components/dispenselog/IssuedItems.h"
#include "components/finder/FinderDialog.h"
#include "components/keyfilter/KeyFilter.h"
#include "components/patientcore/PatientLoader.h"
#include "components/pharmapick/DrugItem.h"
#include "components/pharmapick/DrugListing.h"
#include "components/resultscope/ViewerPanel.h"
#include "components/session/SessionContext.h"
#include "components/slipledger/SlipList.h"
#include "components/statement/StatementPrinter.h"
#include "components/wardwork/RequestList.h"
#include "components/wardwork/ResultList.h"
#include "components/wardwork/StayList.h"
#include "components/wardwork/StayResultList.h"
#include "core/AppContext.h"
#include "core/Version.h"
#include "db/Connection.h"
#include "db/DataFolder.h"
#include "db/Error.h"
#include "db/Open.h"
#include "db/Schema.h"
#include "patients/frmHemoPatients.h"
#include "shared/StartupReadings.h"
#include "shared/clsUserLogs.h"
#include "shell/Announcer.h"
#include "shell/SingleInstance.h"
#include "shell/StartupSettings.h"
#include "shell/UserRights.h"
#include "shell/frmMain.h"
#include "ui/ErrorBoundary.h"
#include "ui/Messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <exception>
#include <utility>

namespace shell {

Startup::Startup(core::AppContext& ctx, components::ActiveUser::Connector connect)
    : ctx_(ctx), connect_(std::move(connect))
{
    if (!connect_)
        // The log-in's connection follows the folder's preparation, which has checked it.
        connect_ = [this, &ctx] { return db::open(ctx.local, std::exchange(folderPrepared_, false)); };
    if (ctx_.local.programFolder.isEmpty())
        ctx_.local.programFolder = QCoreApplication::applicationDirPath();
}

Startup::~Startup()
{
    // The window and its children first, then the components and the connection.
    main_.reset();
    if (ctx_.gFinderDialog == finder_.get())
        ctx_.gFinderDialog = nullptr;
    finder_.reset();
    if (ctx_.gCodeDialog == codeDialog_.get())
        ctx_.gCodeDialog = nullptr;
    codeDialog_.reset();
    if (ctx_.session.gActiveUser == activeUser_.get()) {
        ctx_.session.gActiveUser = nullptr;
        ctx_.session.gConnection = nullptr;
    }
    activeUser_.reset();
}

QString Startup::versionCaption()
{
    return QStringLiteral("KELVOR - Hemodialysis. Version: ") + core::programVersion();
}

QString Startup::characterFile() const
{
    return QDir(ctx_.local.programFolder).filePath(QStringLiteral("merlin.acs"));
}

bool Startup::run()
{
    try {
        return steps();
    } catch (const db::Error& e) {
        ctx_.messages->critical(main_.get(), e.userMessage());
    } catch (const std::exception& e) {
        ctx_.messages->critical(main_.get(), QString::fromLocal8Bit(e.what()));
    }
    return end(1);
}

bool Startup::end(int code)
{
    exitCode_ = code;
    if (main_)
        main_->hide();
    shutDown();
    return false;
}

std::shared_ptr<void> Startup::CreateComponent(const QString& progId)
{
    using Factory = std::function<std::shared_ptr<void>()>;
    const QHash<QString, Factory> factories{
        {"KelvorLogon.ActiveUser", [this] { return std::make_shared<components::ActiveUser>(ctx_, connect_); }},
        {"ResultScope.ViewerPanel", [this] { return std::make_shared<components::ViewerPanel>(ctx_); }},
        {"PharmaPick.DrugItem", [this] { return std::make_shared<components::DrugItem>(ctx_); }},
        {"PatientFinder.FinderDialog", [] { return std::make_shared<components::FinderDialog>(); }},
        {"PharmaPick.DrugListing", [this] { return std::make_shared<components::DrugListing>(ctx_); }},
        {"InputGuard.KeyFilter", [] { return std::make_shared<components::KeyFilter>(); }},
        {"CodeFinder.CodeDialog", [this] { return std::make_shared<components::CodeDialog>(ctx_); }},
        {"AccountStatement.StatementPrinter", [] { return std::make_shared<components::StatementPrinter>(); }},
        {"DiagnosisCodes.CodeLookup", [this] { return std::make_shared<components::CodeLookup>(ctx_); }},
        {"InsurerClaims.ClaimEntry", [] { return std::make_shared<components::ClaimEntry>(); }},
        {"WardWork.RequestList", [] { return std::make_shared<components::RequestList>(); }},
        {"WardWork.ResultList", [] { return std::make_shared<components::ResultList>(); }},
        {"WardWork.StayResultList", [] { return std::make_shared<components::StayResultList>(); }},
        {"WardWork.StayList", [] { return std::make_shared<components::StayList>(); }},
        {"SlipLedger.SlipList", [] { return std::make_shared<components::SlipList>(); }},
        {"DispenseLog.IssuedItems", [this] { return std::make_shared<components::IssuedItems>(ctx_); }},
        {"PatientCore.PatientLoader", [this] { return std::make_shared<components::PatientLoader>(ctx_); }},
        {"DialysisContext.SessionContext", [this] { return std::make_shared<components::SessionContext>(ctx_); }},
    };
    // A ProgID names its class without regard to case.
    for (auto it = factories.begin(); it != factories.end(); ++it)
        if (it.key().compare(progId, Qt::CaseInsensitive) == 0)
            return it.value()();
    ctx_.messages->show(main_.get(),
                        QStringLiteral("Cannot create object ") + progId + QStringLiteral(". Register this DLL."),
                        QStringLiteral("Notification"), ui::Icon::Information, ui::Buttons::Ok);
    end(1);
    return nullptr;
}

bool Startup::steps()
{
    // The window whose load this is; shown once the session is set up.
    main_ = std::make_unique<frmMain>(ctx_);
    main_->setUnloadHandler([this] { shutDown(); });

    // 1. One copy per user and data folder (or server and database); a second copy touches nothing.
    instance_ = std::make_unique<SingleInstance>(ctx_.local);
    if (!instance_->acquire()) {
        ctx_.messages->show(main_.get(), QStringLiteral("Program Already Open"), QStringLiteral("Message"),
                            ui::Icon::Information, ui::Buttons::Ok);
        return end(0);
    }

    // The embedded data folder, before anyone is asked to log in.
    if (ctx_.local.serverConnection.isEmpty() && !prepareDataFolder())
        return end(1);

    // 2. Station constants.
    InitStationInfo(ctx_, QStringLiteral("8"));

    // 3. The user component and the log-in dialog.
    activeUser_ = std::make_unique<components::ActiveUser>(ctx_, connect_);
    ctx_.session.gActiveUser = activeUser_.get();
    activeUser_->PasswordDeptCode = ctx_.station.gPasswordDeptCode;
    activeUser_->hwndParentForm = main_.get();
    activeUser_->ShowMain();
    ctx_.session.gLoginEmployeeCode = activeUser_->EmployeeCode();

    // 4. No log-in, no program; a connection that failed, or giving up after an error, is a
    //    failed start.
    if (!activeUser_->Connected())
        return end(!activeUser_->sqlconnection() || activeUser_->failedToLogIn() ? 1 : 0);

    // 5. The companion components, in their order (the patient finder and the
    //    code search are those of them that the program has).
    finder_ = std::make_unique<components::FinderDialog>();
    ctx_.gFinderDialog = finder_.get();
    codeDialog_ = std::make_unique<components::CodeDialog>(ctx_);
    ctx_.gCodeDialog = codeDialog_.get();
    keyFilter2_ = std::make_unique<components::KeyFilter>();
    statementPrinter_ = std::make_unique<components::StatementPrinter>();
    components::CodeLookup::instance(ctx_);
    slipList_ = std::make_unique<components::SlipList>();

    // 7. The shared connection.
    ctx_.session.gConnection = activeUser_->sqlconnection();
    ctx_.db().setDefaultDatabase(QStringLiteral("HEMODIALYSIS"));

    // 8.
    ctx_.station.gDepartmentCode = QStringLiteral("KS");
    ctx_.station.gDeptTitle = QStringLiteral("Visual Kelvor - Kidney Service");

    // 9.
    main_->setStatusPanelText(activeUser_->EmployeeName());

    // 10. Hospital information.
    ReadHospitalInfo(ctx_);

    // 15.
    activeUser_->sqlconnection()->commandTimeout = 120;

    // 16. Settings, server date and the user's rights.
    shared::LoadMarkupSettings(ctx_);
    if (LoadKidneySettings(ctx_))
        main_->mnuAssessment->setEnabled(ctx_.unit.gEnableAssessment);
    GetHospitalInfo(ctx_);
    shared::LoadServerDate(ctx_);
    ApplyUserRights(ctx_, *main_, activeUser_->EmployeeCode());

    // 17. The code search.
    codeDialog_->MTS_Server.clear();
    codeDialog_->SearchMode = true;
    codeDialog_->Initialize_Classes();
    codeDialog_->Connection = activeUser_->sqlconnection();

    // 18.
    ctx_.unit.gSlipNumberSuffix = ctx_.unit.gChargeslipSuffix;
    main_->mnuMLedger->setEnabled(false);
    codeDialog_->CompanyName = ctx_.hospital.gHospitalName;

    // 19. The connection chain: its first link is the patient finder's.
    QString serverName;
    finder_->InitConnection(serverName, activeUser_->sqlconnection());

    // 20.
    ctx_.session.gConnection = activeUser_->sqlconnection();

    // 21.
    loadBackgroundPicture();

    // 22.
    main_->setWindowTitle(QStringLiteral("KELVOR - Hemodialysis"));

    // 23. The announcer character.
    const QString character = characterFile();
    if (!shared::DoesFileExist(character)) {
        ctx_.messages->show(main_.get(), QStringLiteral("Verify ") + character, QString(), ui::Icon::None,
                            ui::Buttons::Ok);
        return end(1);
    }
    QString why;
    std::unique_ptr<Announcer> agent = Announcer::load(character, &why);
    if (!agent) {
        ctx_.messages->show(main_.get(), QStringLiteral("Verify ") + character, QString(), ui::Icon::None,
                            ui::Buttons::Ok);
        return end(1);
    }
    main_->setAnnouncer(std::move(agent));

    // 24. The patient list, a maximised child without control box. It is put in the main
    // window before the window shows, so that the window and the list are laid out and
    // painted once.
    // Without a window manager a maximise request is ignored: start at the screen's size.
    if (QScreen* screen = main_->screen())
        main_->setGeometry(screen->availableGeometry());
    auto* list = new patients::frmHemoPatients(ctx_, main_->controls());
    auto* sub = qobject_cast<QMdiSubWindow*>(list->parentWidget());
    if (!sub)
        sub = main_->mdiArea->addSubWindow(list, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    else
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    main_->setPatientList(list);
    sub->showMaximized();
    main_->showMaximized();

    // 25.
    main_->setWindowTitle(versionCaption());

    // 26. This run's log-in row.
    shared::WriteLoginRow(ctx_);
    loginRowWritten_ = true;

    // 27.
    main_->lblStatus->clear();
    return true;
}

bool Startup::prepareDataFolder()
{
    // A fault of the folder or of one of its files is a db::Error naming it (see run()).
    const QString& folder = ctx_.local.dataFolder;
    db::Schema::prepare(folder, ctx_.local.demo);
    if (db::datafolder::holdsEmployees(folder))
        return folderPrepared_ = true;
    const QString where = QDir::toNativeSeparators(folder);
    QString text = QStringLiteral("The data folder %1 holds no employee, so nobody can log in.\n\n").arg(where);
    if (db::datafolder::holdsPatients(folder))
        text += QStringLiteral("Add the unit's employees to it, or start the program with --demo --data and a new "
                               "folder to try it with the demo data.");
    else
        text += QStringLiteral("To load the demo data into it, start the program with --demo --data %1.").arg(where);
    ctx_.messages->critical(main_.get(), text);
    return false;
}

void Startup::loadBackgroundPicture()
{
    const QDir folder(ctx_.local.programFolder);
    const QString here = folder.filePath(QStringLiteral("background.jpg"));
    const QString above = folder.filePath(QStringLiteral("../background.jpg"));
    if (shared::DoesFileExist(here))
        main_->setBackgroundPicture(here);
    else if (shared::DoesFileExist(above))
        main_->setBackgroundPicture(QDir::cleanPath(above));
}

void Startup::shutDown()
{
    if (shutDownDone_)
        return;
    shutDownDone_ = true;

    // Only this run's own row is closed: a run that never wrote one leaves
    // every other open row alone.
    components::ActiveUser* user = ctx_.session.gActiveUser;
    const bool open = user && user->sqlconnection() && ctx_.session.gConnection;
    if (loginRowWritten_ && open) {
        const QString code = ctx_.session.gLoginEmployeeCode;
        ui::guarded(ctx_, main_.get(), QStringLiteral("record the end of the session"),
                    [&] { shared::clsUserLogs::Update_LogFile(ctx_, code, QStringLiteral("Exit program;")); });
        ui::guarded(ctx_, main_.get(), QStringLiteral("log out"), [&] { shared::UserLogOut(ctx_, code); });
    }
    ended_ = true;
    if (onEnded_)
        onEnded_();
}

} // namespace shell
