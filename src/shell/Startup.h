#pragma once

#include "components/logon/ActiveUser.h"

#include <QString>
#include <functional>
#include <memory>

namespace core {
class AppContext;
}
namespace components {
class CodeDialog;
class FinderDialog;
class KeyFilter;
class SlipList;
class StatementPrinter;
} // namespace components

namespace shell {

class frmMain;
class SingleInstance;

// The program's start-up and shut-down around the main window. run() goes
// through the start-up steps in order; when it answers true the main window
// is up and the event loop may run, otherwise the program ends with
// exitCode(). Closing the main window runs shutDown().
class Startup {
public:
    // `connect` opens the session's connection for the user component; the
    // default opens what the workstation settings name.
    explicit Startup(core::AppContext& ctx, components::ActiveUser::Connector connect = {});
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    bool run();
    int exitCode() const { return exitCode_; }

    // Closes this run's log-in row; runs once, whatever closes the window.
    void shutDown();
    // Called after the shut-down (the application quits its event loop).
    void setOnEnded(std::function<void()> f) { onEnded_ = std::move(f); }

    frmMain* mainWindow() const { return main_.get(); }
    components::ActiveUser* activeUser() const { return activeUser_.get(); }
    components::FinderDialog* finderDialog() const { return finder_.get(); }
    components::CodeDialog* codeDialog() const { return codeDialog_.get(); }
    bool loginRowWritten() const { return loginRowWritten_; }
    bool ended() const { return ended_; }

    // Creates a companion component by its ProgID ("InputGuard.KeyFilter", ...).
    // One this program does not have shows "Cannot create object <ProgID>.
    // Register this DLL." and ends the start (exit code 1); nullptr then.
    // Nothing calls it: the start-up creates its components directly.
    std::shared_ptr<void> CreateComponent(const QString& progId);

    // The second key filter, the statement printer and the slip list, which
    // start-up creates with the other components and nothing uses.
    components::KeyFilter* secondKeyFilter() const { return keyFilter2_.get(); }
    components::StatementPrinter* statementPrinter() const { return statementPrinter_.get(); }
    components::SlipList* slipList() const { return slipList_.get(); }

    // The caption of the running program.
    static QString versionCaption();
    // The character file and the background pictures looked for.
    QString characterFile() const;

private:
    bool steps();
    bool end(int code);
    // Creates a new data folder, or checks and upgrades an existing one; false (the
    // user told) when nobody could log in to it.
    bool prepareDataFolder();
    void loadBackgroundPicture();

    core::AppContext& ctx_;
    components::ActiveUser::Connector connect_;
    // Released in reverse: the window before the components, the user
    // component (which owns the connection) after them.
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<components::ActiveUser> activeUser_;
    std::unique_ptr<components::FinderDialog> finder_;
    std::unique_ptr<components::CodeDialog> codeDialog_;
    std::unique_ptr<components::KeyFilter> keyFilter2_;
    std::unique_ptr<components::StatementPrinter> statementPrinter_;
    std::unique_ptr<components::SlipList> slipList_;
    std::unique_ptr<frmMain> main_;
    bool loginRowWritten_ = false;
    bool shutDownDone_ = false;
    bool folderPrepared_ = false; // checked just now: the next connection need not check it again
    bool ended_ = false;
    int exitCode_ = 0;
    std::function<void()> onEnded_;
};

} // namespace shell
