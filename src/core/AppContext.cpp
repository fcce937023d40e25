#include "core/AppContext.h"

#include <stdexcept>

namespace core {

db::Connection& AppContext::db() const
{
    if (!session.gConnection)
        throw std::logic_error("no database connection");
    return *session.gConnection;
}

} // namespace core
