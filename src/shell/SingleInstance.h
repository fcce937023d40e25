#pragma once

#include <QString>
#include <memory>

namespace core {
struct LocalSettings;
}

namespace shell {

// One running copy of the program per user and data folder, or, for a run on
// SQL Server, per user and the connection's server, database and log-in name.
// The claim is an advisory lock on a file of the temporary folder, held while
// the object lives and released by the system when the process ends, so an
// empty, torn or stale lock file (its process gone) never blocks a start.
class SingleInstance {
public:
    explicit SingleInstance(const core::LocalSettings& settings);
    explicit SingleInstance(const QString& dataFolder);
    ~SingleInstance();
    // True when this is the only copy; the claim lasts as long as the object.
    bool acquire();

    // The text the lock file's name is derived from (never a password).
    static QString keyOf(const core::LocalSettings& settings);
    QString lockFile() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace shell
