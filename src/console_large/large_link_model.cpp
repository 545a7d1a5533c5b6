#include "console_large/large_link_model.h"

namespace console_large {

// The large model is the reference link: its description is the default one.
console::LinkModel largeLinkModel()
{
    return console::LinkModel();
}

} // namespace console_large
