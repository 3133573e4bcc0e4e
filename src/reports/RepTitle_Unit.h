#pragma once

#include "platform/forms/forms.h"

#include <memory>
#include <string>
#include <vector>

class Program;

// The report heading: one of the installation's preset headings replaces the main
// window's when this window closes.
class TfrmRepTitle final : public forms::Form {
public:
    explicit TfrmRepTitle(Program& prog);

    // The presets: section RepTitles of the main window's settings file, keys 1, 2, ...
    static constexpr const char* kPresetSection = "RepTitles";

    forms::GroupBox GroupBox1 { *this, "GroupBox1" };
    // One radio button per preset, its caption the heading itself; built at first show.
    std::vector<std::unique_ptr<forms::RadioButton>> presets;
    forms::Button btnOk { *this, "btnOk" };

    void FormShow();
    void FormClose(forms::CloseAction& action);

private:
    void lay_out();
    void wire_events();
    void load_presets();

    bool m_loaded = false;
    Program& prog;
};
