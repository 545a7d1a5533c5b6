#include "console_compact/compact_model_parts.h"

namespace console_compact {

console::ProfileLayout compactProfileLayout()
{
    console::ProfileLayout l;
    l.modelName = QStringLiteral("NOX-7400PE");
    return l;
}

} // namespace console_compact
