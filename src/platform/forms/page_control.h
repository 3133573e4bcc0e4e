#pragma once

#include "platform/forms/control.h"

namespace forms {

class TabSheet;

// Tabbed pages; its children are TabSheets, and only the active one shows.
class PageControl final : public Control, public Container {
public:
    PageControl(Container& parent, std::string name);
    ComponentKind kind() const override { return ComponentKind::PageControl; }
    Form& container_form() override { return owner(); }
    Control* as_control() override { return this; }

    std::vector<TabSheet*> pages() const;
    int page_count() const { return static_cast<int>(children().size()); }
    TabSheet* active_page() const { return m_active_page; }
    // Without handlers, as the platform does for a set from code.
    void set_active_page(TabSheet* page);
    int active_page_index() const;
    void set_active_page_index(int index);
    // The user picks a tab: on_changing may refuse, then the page changes and on_change.
    void choose_page(TabSheet& page);

    std::function<void(bool& allow)> on_changing;

protected:
    bool wants_key(Key key, Shift shift) const override;
    void key_down_event(KeyEvent& e) override;   // Ctrl+Tab and arrows change the page

private:
    friend class TabSheet;
    void sheet_added(TabSheet& sheet);
    TabSheet* m_active_page = nullptr;
};

}  // namespace forms
