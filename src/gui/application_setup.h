#pragma once

class QApplication;

namespace gui {

// The look of the whole program: Persian and right to left down to the toolkit's own
// dialogs, the Persian font of the desktop's Noto families, one widget style everywhere, and no quitting behind the model's back
// when its windows hide in turn.
void setup_application(QApplication& app);

}  // namespace gui
