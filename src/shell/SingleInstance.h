#pragma once

#include <QString>
#include <memory>

namespace shell {

// One running copy of the program per user and data folder.
class SingleInstance {
public:
    explicit SingleInstance(const QString& dataFolder);
    ~SingleInstance();
    // True when this is the only copy; the claim lasts as long as the object.
    bool acquire();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace shell
