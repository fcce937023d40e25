#pragma once

// Stock locations, credit memos and the procedure-version probe, on the user
// component's connection fetched at each call.

#include "core/Money.h"

#include <QString>

namespace core {
class AppContext;
}

namespace shared {

// The revenue code whose stock card records a location's movements; empty when none.
QString GetStockCardRevenueID(core::AppContext& ctx, const QString& locationId);
// The location's own inventory type as read when not blank; else "P" for a
// "PH" stock card, "C" for "CS", or the blank value read.
QString GetInventoryType(core::AppContext& ctx, const QString& locationId);
// True when a stock-card line already carries the credit-memo number.
bool CreditMemoExists(core::AppContext& ctx, const QString& creditMemoNum);

// Inventory.dbo.Pharma_AppendCM: one credit-memo line; the description is cut to 90 characters.
void AppendCreditMemo(core::AppContext& ctx, const QString& userId, const QString& refNum, const QString& description,
                      double quantity, const core::Money& amount, const QString& chargeSlip, int quantityIssued,
                      const QString& idNum);
// Inventory.dbo.Pharma_EraseCM: erases the credit memo of an admission.
void EraseCreditMemo(core::AppContext& ctx, const QString& userId, const QString& idNum, const QString& refNum);

// The number of parameters of a stored procedure of a database, 0 when the
// procedure is unknown. The connection's current database is left as it was.
int GetProcParamCount(core::AppContext& ctx, const QString& database, const QString& procedure);

} // namespace shared
