#pragma once

#include "platform/ui/services.h"

#include <string>

namespace gui {

// Hands a request of the system to the desktop: fixed programs started directly (never
// through a shell), addresses and files opened by the desktop's own handlers.
void ask_desktop(ui::DesktopRequest request, const std::string& argument);

}  // namespace gui
