#pragma once

#include <QString>

namespace core {

// A version as "major.minor.revision", each part a plain decimal number
// without leading zeros: the parts "8", "00", "0165" give "8.0.165". A part
// that is not a decimal number counts as 0.
QString versionText(const QString& major, const QString& minor, const QString& revision);

// The program's own version, from the build's version parts. The caption, the
// application version and --version all show this text.
QString programVersion();

} // namespace core

// The version of parts as the build hands them to the compiler, read as text:
// HD_VERSION_OF(8, 00, 0165) is "8.0.165" (as C literals 0165 would be octal).
// Macro arguments are expanded first.
#define HD_VERSION_OF(major, minor, revision) HD_VERSION_OF_TEXT(major, minor, revision)
#define HD_VERSION_OF_TEXT(major, minor, revision)                                                                     \
    ::core::versionText(QStringLiteral(#major), QStringLiteral(#minor), QStringLiteral(#revision))
