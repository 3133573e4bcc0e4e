/*
 * Declares a page that is both a control, placed in a page control, and a container for further
 * controls. As a container it answers with its own form and itself, so its children reach the form
 * through it.
 */
#pragma once

#include "platform/forms/control.h"

namespace forms {

class PageControl;

class TabSheet final : public Control, public Container {
public:
    TabSheet(PageControl& pages, std::string name);
    ComponentKind kind() const override { return ComponentKind::TabSheet; }
    Form& container_form() override { return owner(); }
    Control* as_control() override { return this; }

    PageControl& page_control() const { return m_pages; }
    const std::string& caption() const { return m_caption; }
    void set_caption(std::string caption);
    bool tab_visible() const { return m_tab_visible; }
    void set_tab_visible(bool on);
    int page_index() const;

    std::function<void()> on_show;
    std::function<void()> on_hide;

protected:
    bool accepts_focus() const override { return false; }

private:
    friend class PageControl;
    // A reference, so a sheet cannot be moved to another page control.
    PageControl& m_pages;
    std::string m_caption;
    bool m_tab_visible = true;
};

}  // namespace forms
