#pragma once

#include <QString>

namespace test {

// Makes a folder and its files (or, given a file, that file alone) read-only for
// this process while the object lives. An ordinary account gets the permissions
// taken away; the super-user, whom permissions do not stop, gets the folder (or
// file) mounted read-only over itself. When neither can be done, ok() is false
// and why() tells (the test skips).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool ok() const { return ok_; }
    const QString& why() const { return why_; }

private:
    QString folder_;
    bool ok_ = false;
    bool mounted_ = false;
    QString why_;
};

} // namespace test
