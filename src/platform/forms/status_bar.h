/*
 * Holds a status bar's two contents side by side, a list of panels and one simple text, with a
 * flag beside them. Setting one leaves the others as they were, so switching the flag loses
 * nothing.
 */
#pragma once

#include "platform/forms/control.h"

#include <vector>

namespace forms {

struct StatusPanel {
    std::string text;
    int width = 50;
    Alignment alignment = Alignment::Left;
    // Compares text, width and alignment together, member by member.
    bool operator==(const StatusPanel&) const = default;
};

class StatusBar final : public Control {
public:
    StatusBar(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::StatusBar; }

    const std::vector<StatusPanel>& panels() const { return m_panels; }
    // The reference points into m_panels, so add_panel or set_panels can leave it dangling.
    const StatusPanel& panel(int index) const;     // std::out_of_range outside
    void add_panel(int width, std::string text = {});
    void set_panels(std::vector<StatusPanel> panels);
    void set_panel_text(int index, std::string text);
    void set_panel_width(int index, int width);
    bool simple_panel() const { return m_simple_panel; }
    void set_simple_panel(bool on);
    const std::string& simple_text() const { return m_simple_text; }
    void set_simple_text(std::string text);

protected:
    bool accepts_focus() const override { return false; }

private:
    std::vector<StatusPanel> m_panels;
    bool m_simple_panel = false;
    std::string m_simple_text;
};

}  // namespace forms
