#pragma once

namespace ui {

// Settles an access key (Alt and a letter) that several commands of one window claim, where
// Qt would only move the focus between them: the command of the page or window in front wins,
// that is the one inside the most nested page shown (a tab's page, a stacked page, a window of
// the work area); at the same depth the menu bar's title wins over the window's buttons. Keys
// that one command alone claims are left to Qt. Installed once for the application.
void installAccessKeyScopes();

} // namespace ui
