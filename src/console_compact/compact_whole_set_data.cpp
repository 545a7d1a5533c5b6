#include "console_compact/compact_model_parts.h"

namespace console_compact {

console::WholeSetDescription compactWholeSet()
{
    return {};
}

} // namespace console_compact
